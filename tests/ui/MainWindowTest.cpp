// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it stands after start: its frame, board view, pictures and menu.

#include "WindowFixture.h"
#include "support/Positions.h"
#include "ui/pictures/Glyphs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// Divides the pixel size by the image's device pixel ratio, so the expected sizes hold on any
// screen: a 98 x 96 picture at ratio 2 gives 49 x 48.
QSize LogicalSize(const QImage& image) {
    return (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
}

// Reduces a colour to one grey value from 0 to 255, so that tests can compare light and dark
// without fixing exact colours.
int Brightness(QRgb c) {
    return qGray(c);
}

// A caption as the menu shows it: '&' marks the mnemonic's letter.
QString Shown(const QString& caption) {
    // Works on a copy, because QString::remove changes the string it is called on.
    return QString(caption).remove(u'&');
}

// Qt's key codes for letters are the Unicode values of the capitals, so a Cyrillic letter serves
// as a key without an enumerator of its own. The letter must be passed as a capital to equal what
// QKeySequence::mnemonic returns.
QKeySequence Alt(char16_t letter) {
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter)));
}

} // namespace

// Each test that needs a window builds its own form, so clicks, menu states and positions do not
// carry over from one test to the next.
class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this once before the first test. The flag is static, so it is set before any
    // form here is built and holds for them all.
    void initTestCase() { TTimer::ManualTicks = true; }

    void frameIsFixedAndHoldsTheBoard() {
        TTestForm1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Товра2000"));
        QCOMPARE(form.centralWidget()->size(), QSize(432, 432));
        QVERIFY(ShowActive(form));
        // Equal minimum and maximum sizes are what fix the window: Qt clamps each resize to them,
        // which the 600 x 600 request below relies on.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.centralWidget()->size(), QSize(432, 432));
        QCOMPARE(form.size().width(), 432);
        // The menu bar's height depends on style and font, so it is read from the bar. The board's
        // own 432 is eight squares of 54.
        QCOMPARE(form.size().height(), 432 + form.menuBar()->height());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        form.resize(600, 600);
        QCOMPARE(form.centralWidget()->size(), QSize(432, 432));
    }

    void startsATriangleGameWithTheHumanToMove() {
        TTestForm1 form;
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
        QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(form.Game.SearchDepth, 3);
        QCOMPARE(form.Game.Level, lvNormal);
        QCOMPARE(form.Game.FirstMover, fmHuman);
        // The human is to move, so neither timer may run; Timer1 must still have its interval
        // already.
        QVERIFY(!form.Timer1->Enabled());
        QCOMPARE(form.Timer1->Interval(), ComputerTurnInterval);
        QVERIFY(!form.Timer2->Enabled());
        QVERIFY(!form.N12->isEnabled());
        QVERIFY(form.N5->isEnabled());
        // isHidden() and not !isVisible(): the form is never shown in this test, so every child
        // would count as not visible, hidden on purpose or not.
        QVERIFY(form.ResultImage->isHidden());
    }

    void boardViewLaysSquaresOutColumnByColumn() {
        TTestForm1 form;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                // Squares count from 1 and the arrays from 0, with y running fastest: square (3,
                // 7) is 2 * 8 + 6 = 22, the index checked by hand after the loop.
                const auto index = static_cast<std::size_t>((x - 1) * 8 + (y - 1));
                TImage* piece = form.PieceImages[index];
                TImage* tile = form.BackImages[index];
                const QRect square((x - 1) * 54, (y - 1) * 54, 54, 54);
                QCOMPARE(piece->geometry(), square);
                QCOMPARE(tile->geometry(), square);
                // Both coordinates stay within 1 to 8, so the two decimal digits give the square
                // back without ambiguity: 37 is x 3, y 7.
                QCOMPARE(piece->Tag, x * 10 + y);
                QVERIFY(piece->Transparent() && piece->Center() && !piece->Stretch());
                QVERIFY(!tile->Transparent() && tile->Stretch());
                QCOMPARE(tile->Picture(),
                         ((x + y) % 2 == 0 ? form.Image2 : form.Image3)->Picture());
                // Each piece image lies above its own tile.
                const auto stack = form.centralWidget()->findChildren<TImage*>(
                    QString(), Qt::FindDirectChildrenOnly);
                // Qt keeps child widgets in stacking order and paints later ones over earlier
                // ones, so a higher index in this list means lying above.
                QVERIFY(stack.indexOf(piece) > stack.indexOf(tile));
            }
        TImage* p37 = form.PieceImages[22];
        QCOMPARE(p37, form.PieceImage(3, 7));
        QCOMPARE(p37->Tag, 37);
        QCOMPARE(p37->x(), 108);
        QCOMPARE(p37->y(), 324);
        // The face lies above the whole board.
        QCOMPARE(form.centralWidget()
                     ->findChildren<TImage*>(QString(), Qt::FindDirectChildrenOnly)
                     .last(),
                 form.ResultImage);
        QCOMPARE(form.ResultImage->pos(), QPoint(200, 200));
        QVERIFY(form.ResultImage->Transparent() && form.ResultImage->AutoSize());
    }

    void tilesAlternateDarkAndLight() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        struct Case {
            int x, y;
            bool dark;
        };
        // Index 8 is (2 - 1) * 8 + 0, a square whose coordinates add up to an odd 3, hence a light
        // one. Its middle pixel is the reference for the tiles below.
        const int light = Brightness(form.BackImages[8]->grab().toImage().pixel(27, 27)); // (2, 1)
        for (const Case c : {Case{1, 1, true}, Case{2, 1, false}, Case{8, 8, true},
                             Case{5, 4, false}, Case{4, 4, true}}) {
            TImage* tile = form.BackImages[static_cast<std::size_t>((c.x - 1) * 8 + (c.y - 1))];
            QCOMPARE(tile->Picture(), (c.dark ? form.Image2 : form.Image3)->Picture());
            const QImage shown = tile->grab().toImage();
            const int b = Brightness(shown.pixel(27, 27));
            // A dark tile must be darker by more than 40 grey levels, so a difference too faint to
            // see fails; a light tile must match the reference exactly.
            if (c.dark)
                QVERIFY2(b < light - 40, qPrintable(QString("dark tile %1,%2").arg(c.x).arg(c.y)));
            else
                QCOMPARE(b, light);
        }
    }

    void templatesHaveTheirSizesAndStayHidden() {
        TTestForm1 form;
        struct Case {
            TImage* image;
            QSize size;
        };
        for (const Case& c :
             {Case{form.Image2, {49, 48}}, Case{form.Image3, {49, 48}}, Case{form.Image5, {45, 45}},
              Case{form.Image8, {45, 45}}, Case{form.Image9, {49, 49}}, Case{form.Image4, {49, 49}},
              Case{form.Image6, {50, 50}}, Case{form.Image11, {34, 34}},
              Case{form.Image10, {34, 34}}, Case{form.Image7, {34, 34}}}) {
            QCOMPARE(LogicalSize(c.image->Picture()), c.size);
            QVERIFY(c.image->isHidden());
        }
        // Ten different pictures.
        const QList<TImage*> all = {form.Image2,  form.Image3, form.Image4, form.Image5,
                                    form.Image6,  form.Image7, form.Image8, form.Image9,
                                    form.Image10, form.Image11};
        // Starting j at i + 1 compares each pair once and never a picture with itself: 45
        // comparisons for ten pictures.
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j)
                QVERIFY(all[i]->Picture() != all[j]->Picture());
    }

    // Keyed transparency: the tile shows round a ball and the ball in the middle; an empty
    // square shows the bare tile.
    void piecesAreDrawnOverTheirTile() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        struct Case {
            int x, y;
            TImage* ball;
        };
        for (const Case& c :
             {Case{1, 1, form.Image5}, Case{8, 8, form.Image8}, Case{4, 1, form.Image5}}) {
            const auto index = static_cast<std::size_t>((c.x - 1) * 8 + (c.y - 1));
            // Grabbing from the central widget gives tile and piece painted together, while the
            // grab of the tile alone gives the background to compare with.
            const QImage square =
                form.centralWidget()->grab(QRect((c.x - 1) * 54, (c.y - 1) * 54, 54, 54)).toImage();
            const QImage tile = form.BackImages[index]->grab().toImage();
            // The ball's 45 x 45 picture is centred: its corner (0, 0), the key colour, sits
            // at (4, 4) of the square.
            for (QPoint corner : {QPoint(4, 4), QPoint(2, 50), QPoint(48, 5)})
                QCOMPARE(square.pixel(corner), tile.pixel(corner));
            // The centred picture starts at 4, half of 54 - 45 rounded down, so pixel 27 of the
            // square is pixel 23 of the ball.
            const QRgb middle = square.pixel(27, 27);
            QCOMPARE(middle, c.ball->Picture().pixel(23, 23));
            // Without this, a ball whose middle had the tile's colour would pass even if it were
            // not drawn.
            QVERIFY(middle != tile.pixel(27, 27));
        }
        // Square (5, 4) is empty at the start: its corner is at 216, 162 and its tile has index
        // 35. The whole square is compared, not just single pixels.
        const QImage empty = form.centralWidget()->grab(QRect(4 * 54, 3 * 54, 54, 54)).toImage();
        QCOMPARE(empty, form.BackImages[(5 - 1) * 8 + (4 - 1)]->grab().toImage());
    }

    void menuHasEveryItemInOrder() {
        TTestForm1 form;
        QCOMPARE(form.menuBar()->actions(),
                 (QList<QAction*>{form.N1->menuAction(), form.N2->menuAction()}));
        QCOMPARE(Shown(form.N1->title()), QStringLiteral("Игра"));
        QCOMPARE(QKeySequence::mnemonic(form.N1->title()), Alt(u'И'));
        QCOMPARE(Shown(form.N2->title()), QStringLiteral("?"));
        QCOMPARE(QKeySequence::mnemonic(form.N2->title()), Alt(u'?'));
        QCOMPARE(form.N1->actions(),
                 (QList<QAction*>{form.N4, form.N5, form.N6, form.N3, form.N9, form.N7, form.N12,
                                  form.N17, form.N13, form.N14, form.N15, form.N8}));
        QCOMPARE(form.N2->actions(), (QList<QAction*>{form.N10, form.N16, form.N11}));

        // Each caption with its mnemonic, a letter of its own in its menu.
        struct Case {
            QAction* item;
            const char* caption;
            // The capital form, as Alt() needs it. The same letter may serve in both menus, as О
            // does, since only one of them is open at a time.
            char16_t mnemonic;
            QKeySequence shortcut;
            bool glyph;
        };
        const Case cases[] = {
            {form.N4, "Открыть...", u'О', QKeySequence(QStringLiteral("Ctrl+O")), true},
            {form.N5, "Сохранить...", u'С', QKeySequence(QStringLiteral("Ctrl+S")), true},
            {form.N3, "Новая", u'Н', QKeySequence(QStringLiteral("F2")), true},
            {form.N9, "Параметры...", u'П', QKeySequence(QStringLiteral("F10")), true},
            {form.N12, "Отмена хода", u'Х', QKeySequence(QStringLiteral("Del")), true},
            {form.N17, "Подсказка", u'Д', QKeySequence(QStringLiteral("H")), true},
            {form.N14, "Лучшие игры...", u'Л', QKeySequence(QStringLiteral("F9")), false},
            {form.N8, "Выход", u'В', QKeySequence(), true},
            {form.N10, "Об игре", u'О', QKeySequence(QStringLiteral("F1")), true},
            {form.N11, "Автор", u'А', QKeySequence(QStringLiteral("Ctrl+F1")), true},
        };
        QList<QImage> glyphs;
        for (const Case& c : cases) {
            QCOMPARE(Shown(c.item->text()), QString::fromUtf8(c.caption));
            QCOMPARE(QKeySequence::mnemonic(c.item->text()), Alt(c.mnemonic));
            QCOMPARE(c.item->shortcut(), c.shortcut);
            QVERIFY(!c.item->isSeparator());
            // The icon must be missing exactly where the table says so; such an item then skips
            // the picture checks.
            QCOMPARE(c.item->icon().isNull(), !c.glyph);
            if (!c.glyph) continue;
            QCOMPARE(c.item->icon().availableSizes(), QList<QSize>{QSize(16, 16)});
            // Drawn, not blank, and each its own.
            const QImage image = c.item->icon().pixmap(16, 16).toImage();
            // QImage compares by content, so a picture drawn alike for two items is caught even
            // when the icons are separate objects.
            QVERIFY2(!glyphs.contains(image), c.caption);
            glyphs.append(image);
            // Counts the pixels that are more than half opaque; over 25 of the 256, about a tenth,
            // must be.
            int opaque = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
            QVERIFY2(opaque > 25, c.caption);
        }
        for (QAction* separator : {form.N6, form.N7, form.N13, form.N15, form.N16})
            QVERIFY(separator->isSeparator());
        // The two items left out depend on the state of the game;
        // startsATriangleGameWithTheHumanToMove checks how they stand at the start.
        for (const Case& c : cases)
            if (c.item != form.N5 && c.item != form.N12) QVERIFY(c.item->isEnabled());
        // Ctrl+Q is the exit's second key; the menu shows its first, none.
        QCOMPARE(form.N8->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(), QKeySequence(QStringLiteral("Ctrl+Q"))}));
    }

    // Alt and a menu's letter open the menu, a letter chooses an item in it, and Ctrl+Q
    // quits: real key presses on the window.
    // An item's picture, drawn when a menu first asks for it, is the glyph as a plain icon of
    // it shows, greyed too while the item is off, and crisp at twice the density.
    void menuPicturesAreTheGlyphsAsDrawn() {
        using Pictures::TGlyph;
        for (const qreal dpr : {1.0, 2.0})
            for (const TGlyph glyph : {TGlyph::UndoArrow, TGlyph::WritingHand}) {
                // The yardstick is an icon built directly from the finished image, so sizes,
                // greying and density come from Qt's own handling of a pixmap.
                const QIcon plain(QPixmap::fromImage(Pictures::Glyph(glyph, dpr)));
                const QIcon item = Pictures::GlyphIcon(glyph, dpr);
                QVERIFY(!item.isNull());
                QCOMPARE(item.availableSizes(), plain.availableSizes());
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                    const QPixmap shown = item.pixmap(QSize(16, 16), dpr, mode);
                    const QPixmap expected = plain.pixmap(QSize(16, 16), dpr, mode);
                    QCOMPARE(shown.devicePixelRatio(), expected.devicePixelRatio());
                    QCOMPARE(shown.toImage(), expected.toImage());
                }
            }
    }

    void mnemonicsAndCtrlQ() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        // Picking a ball first moves the state off gsHumanPick. Otherwise the later check for a
        // new game would hold even if the menu had done nothing.
        ClickSquare(form, 8, 8);
        QCOMPARE(form.Game.GameState, gsHumanTarget);

        // The key code is the capital's and the text the small letter, as a keyboard sends them,
        // so the text is passed explicitly.
        QTest::sendKeyEvent(QTest::Click, &form, Qt::Key(u'И'), QStringLiteral("и"),
                            Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), form.N1);
        QVERIFY(QTest::qWaitForWindowExposed(form.N1));
        // The key goes to the open menu and without Alt, since an open popup takes the keyboard
        // and picks items by the bare letter.
        QTest::sendKeyEvent(QTest::Click, form.N1, Qt::Key(u'Н'), QStringLiteral("н"),
                            Qt::NoModifier);
        QTRY_VERIFY(!form.N1->isVisible());
        QCOMPARE(form.Game.GameState, gsHumanPick); // a new game

        QVERIFY(ShowActive(form));
        QTest::keyClick(&form, Qt::Key_Question, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), form.N2);
        form.N2->close();
        // An open popup keeps the window's shortcuts from matching, so the test waits until it is
        // gone before pressing Ctrl+Q.
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QVERIFY(ShowActive(form));
        QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!form.isVisible());
    }

    // A separator is a bare line: no caption of its own is drawn beside it.
    void separatorsAreBareLines() {
        TTestForm1 form;
        for (QMenu* menu : {form.N1, form.N2}) {
            // popup() returns at once, where exec() would block the test. The wait lets the menu
            // be laid out before its geometry is read.
            menu->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            const QImage shown = menu->grab().toImage();
            const qreal ratio = shown.devicePixelRatio();
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator()) continue;
                const QRect r = menu->actionGeometry(item);
                // Text in a dark colour would leave pixels below 96, while the separator's own
                // line has to stay at or above that.
                int dark = 0;
                // Geometry is in logical units and the image in device pixels. QRect::bottom() is
                // the last row inside, hence the + 1: rows 10 to 14 at ratio 2 scan pixels 20 to
                // 29.
                for (int y = int(r.top() * ratio); y < int((r.bottom() + 1) * ratio); ++y)
                    for (int x = int(r.left() * ratio); x < int((r.right() + 1) * ratio); ++x)
                        dark += Brightness(shown.pixel(x, y)) < 96;
                QVERIFY2(dark == 0, qPrintable(item->objectName()));
            }
            menu->hide();
        }
    }
};

// The widgets here need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestMainWindow)
#include "MainWindowTest.moc"
