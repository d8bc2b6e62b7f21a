// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keyboard: the frame, its moves, Space and Enter as clicks, whole moves and a whole
// game with key presses alone, and the frame's pixels.

#include "WindowFixture.h"
#include "support/Positions.h"
#include "support/SeededHuman.h"
#include "ui/board/BoardKeyboard.h"
#include "ui/board/FocusFrame.h"
#include "ui/windows/Unit6.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QWindow>

#include <cmath>
#include <map>
#include <utility>

namespace {

QWidget* Board(const TForm1& form) {
    return form.Board->Keyboard()->Frame()->parentWidget();
}

// A real key press: through the window system, the shortcuts and the focus widget.
void Press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

QPoint FramedSquare(const TForm1& form) {
    return form.Board->Keyboard()->FrameShown() ? form.Board->Keyboard()->Square() : QPoint();
}

// Brings the frame onto (x, y) with the arrow keys, showing it first if need be.
void FrameTo(TForm1& form, int x, int y) {
    if (!form.Board->Keyboard()->FrameShown()) Press(form, Qt::Key_Up);
    QPoint at = form.Board->Keyboard()->Square();
    for (; at.x() < x; at.rx()++) Press(form, Qt::Key_Right);
    for (; at.x() > x; at.rx()--) Press(form, Qt::Key_Left);
    for (; at.y() < y; at.ry()++) Press(form, Qt::Key_Down);
    for (; at.y() > y; at.ry()--) Press(form, Qt::Key_Up);
    QCOMPARE(FramedSquare(form), QPoint(x, y));
}

// What a click or key press can change on the window.
struct TSeen {
    int State;
    TMoveRec Move;
    std::string Pictures;
    bool Timer2;
    int Interval;
    bool operator==(const TSeen&) const = default;
};

TSeen Seen(const TForm1& form) {
    return {form.Game.GameState, form.Game.CurrentMove, PictureRows(form), form.Timer2->Enabled(),
            form.Timer2->Interval()};
}

char* toString(const TSeen& s) {
    return qstrdup(QString("state %1, move %2,%3 -> %4,%5, timer2 %6/%7\n%8")
                       .arg(s.State)
                       .arg(s.Move.FromX)
                       .arg(s.Move.FromY)
                       .arg(s.Move.ToX)
                       .arg(s.Move.ToY)
                       .arg(s.Timer2)
                       .arg(s.Interval)
                       .arg(QString::fromStdString(s.Pictures))
                       .toUtf8());
}

// The board as grabbed, in device pixels.
QImage Grab(const TForm1& form) {
    return Board(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rectangle of pixels that differ between two grabs; empty when they are the same.
QRect Difference(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
}

double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    // The board takes the focus with the window, also when a modal window hands it back.
    void boardHoldsTheFocus() {
        TTestForm1 form;
        TForm6 rules(&form);
        form.Forms.Form6 = &rules;
        QVERIFY(ShowActive(form));
        QCOMPARE(QApplication::focusWidget(), Board(form));
        {
            TModalAnswer answer;
            Press(form, Qt::Key_F1);
            QVERIFY(answer.Seen == &rules);
        }
        QVERIFY(ShowActive(form));
        // The window hands the focus back as it becomes active again, which may take a turn
        // of the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), Board(form));
        ClickSquare(form, 8, 5);
        QCOMPARE(QApplication::focusWidget(), Board(form));
        Press(form, Qt::Key_Left);
        QCOMPARE(FramedSquare(form), QPoint(8, 8));
    }

    void firstArrowShowsTheFrameOnTheBottomRightSquare_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            for (Qt::KeyboardModifier m : {Qt::NoModifier, Qt::KeypadModifier})
                QTest::addRow("%s%s", qPrintable(QKeySequence(key).toString()),
                              m == Qt::KeypadModifier ? " on the keypad" : "")
                    << int(key) << int(m);
    }

    void firstArrowShowsTheFrameOnTheBottomRightSquare() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        QVERIFY(form.Board->Keyboard()->Frame()->isHidden());
        Press(form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(FramedSquare(form), QPoint(8, 8));
        QVERIFY(form.Board->Keyboard()->Frame()->isVisible());
        QCOMPARE(form.Board->Keyboard()->Frame()->geometry(), form.PieceImage(8, 8)->geometry());
        QCOMPARE(Seen(form).Pictures, Joined(TriangleStart)); // nothing else happened
        QCOMPARE(form.Game.GameState, gsHumanPick);
    }

    void arrowsMoveOneSquareAndStopAtTheEdge_data() {
        QTest::addColumn<QString>("keys"); // after the first arrow: L, R, U, D
        QTest::addColumn<QPoint>("square");
        QTest::newRow("left") << "L" << QPoint(7, 8);
        QTest::newRow("up twice") << "UU" << QPoint(8, 6);
        QTest::newRow("right at the right edge") << "R" << QPoint(8, 8);
        QTest::newRow("down at the bottom edge") << "D" << QPoint(8, 8);
        QTest::newRow("past the left edge") << "LLLLLLLLLL" << QPoint(1, 8);
        QTest::newRow("past the top edge") << "UUUUUUUUUUU" << QPoint(8, 1);
        QTest::newRow("to the top-left corner and on") << "LLLLLLLUUUUUUULU" << QPoint(1, 1);
        QTest::newRow("there and back") << "LLUUURDD" << QPoint(7, 7);
    }

    void arrowsMoveOneSquareAndStopAtTheEdge() {
        QFETCH(QString, keys);
        QFETCH(QPoint, square);
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        Press(form, Qt::Key_Down);
        const std::map<QChar, Qt::Key> arrows = {
            {u'L', Qt::Key_Left}, {u'R', Qt::Key_Right}, {u'U', Qt::Key_Up}, {u'D', Qt::Key_Down}};
        for (QChar k : keys) Press(form, arrows.at(k));
        QCOMPARE(FramedSquare(form), square);
        QCOMPARE(form.Board->Keyboard()->Frame()->geometry(),
                 form.PieceImage(square.x(), square.y())->geometry());
    }

    // The same squares acted on by key and by mouse leave the window alike, in every state.
    void spaceAndEnterActAsAClick_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<QPoint>>("squares");
        QTest::addColumn<int>("after");
        const QPoint own(7, 7), other(8, 6), computer(2, 2), empty(5, 5);
        QTest::newRow("own piece") << 1 << QList<QPoint>{own} << 2;
        QTest::newRow("computer piece") << 1 << QList<QPoint>{computer} << 1;
        QTest::newRow("empty square") << 1 << QList<QPoint>{empty} << 1;
        QTest::newRow("change the pick") << 1 << QList<QPoint>{own, other} << 2;
        QTest::newRow("the picked piece again") << 1 << QList<QPoint>{own, own} << 2;
        QTest::newRow("out of reach") << 1 << QList<QPoint>{own, QPoint(6, 6)} << 2;
        QTest::newRow("a step") << 1 << QList<QPoint>{QPoint(6, 7), QPoint(6, 6)} << 4;
        QTest::newRow("a jump") << 1 << QList<QPoint>{own, QPoint(7, 5)} << 4;
        for (int state : {0, 3, 4, 5})
            QTest::addRow("state %d", state) << state << QList<QPoint>{own, empty} << state;
    }

    void spaceAndEnterActAsAClick() {
        QFETCH(int, state);
        QFETCH(QList<QPoint>, squares);
        QFETCH(int, after);
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Enter, Qt::KeypadModifier}};
        for (auto [key, modifiers] : keys) {
            TTestForm1 byMouse, byKey;
            QVERIFY(ShowActive(byKey));
            for (TForm1* form : {static_cast<TForm1*>(&byMouse), static_cast<TForm1*>(&byKey)})
                WritableGame(*form).GameState = TGameState(state);
            for (QPoint s : squares) {
                ClickSquare(byMouse, s.x(), s.y());
                FrameTo(byKey, s.x(), s.y());
                Press(byKey, key, modifiers);
            }
            QCOMPARE(Seen(byKey), Seen(byMouse));
            QCOMPARE(int(byKey.Game.GameState), after);
            QVERIFY(byKey.Board->Keyboard()->FrameShown()); // keys never hide the frame
        }
    }

    // Without the frame there is no square to act on: Space or Enter shows it where it
    // stands, as an arrow would, and the next one acts.
    void spaceWithoutTheFrameShowsIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void spaceWithoutTheFrameShowsIt() {
        QFETCH(int, key);
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        const TSeen before = Seen(form);
        Press(form, Qt::Key(key));
        QCOMPARE(Seen(form), before);
        QVERIFY(form.Board->Keyboard()->FrameShown());
        QCOMPARE(FramedSquare(form), QPoint(8, 8));
        Press(form, Qt::Key(key));
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        QCOMPARE(form.Game.CurrentMove.FromX, 8);
        QCOMPARE(form.Game.CurrentMove.FromY, 8);
    }

    void aClickHidesTheFrameUntilTheNextArrow() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        FrameTo(form, 6, 7);
        ClickSquare(form, 2, 2); // a computer piece: nothing else happens
        QVERIFY(form.Board->Keyboard()->Frame()->isHidden());
        const TSeen before = Seen(form);
        Press(form, Qt::Key_Space);
        QCOMPARE(Seen(form), before);
        QCOMPARE(FramedSquare(form), QPoint(6, 7)); // back where it was
        ClickSquare(form, 2, 2);
        Press(form, Qt::Key_Right);
        QCOMPARE(FramedSquare(form), QPoint(6, 7)); // where it was, not moved
        Press(form, Qt::Key_Right);
        QCOMPARE(FramedSquare(form), QPoint(7, 7));
        // A click that picks a piece hides it too; the keys then go on from the frame.
        ClickSquare(form, 8, 5);
        QVERIFY(form.Board->Keyboard()->Frame()->isHidden());
        Press(form, Qt::Key_Up);
        Press(form, Qt::Key_Up);
        Press(form, Qt::Key_Space);
        QCOMPARE(form.Game.CurrentMove.FromX, 7);
        QCOMPARE(form.Game.CurrentMove.FromY, 6);
    }

    // On screen: nothing until the first arrow, only the framed square changes, and nothing
    // again after a click.
    void theFrameOnScreen() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        const QImage plain = Grab(form);
        Press(form, Qt::Key_F5); // a key the board does not use
        QCOMPARE(Grab(form), plain);
        Press(form, Qt::Key_Left);
        const QImage framed = Grab(form);
        const QRect square = form.PieceImage(8, 8)->geometry();
        QCOMPARE(Difference(plain, framed), square);
        ClickSquare(form, 4, 4); // an empty square: nothing else changes
        QCOMPARE(Grab(form), plain);
    }

    // Over every picture the frame is the same three opaque lines, dark, light, dark: one of
    // them stands out from whatever lies beneath.
    void theFrameStandsOutOnEveryPicture_data() {
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<QString>("picture");
        QTest::newRow("dark tile") << QPoint(4, 4) << ".";
        QTest::newRow("light tile") << QPoint(5, 4) << ".";
        QTest::newRow("human piece") << QPoint(8, 8) << "2";
        QTest::newRow("computer piece") << QPoint(1, 1) << "1";
        QTest::newRow("picked piece") << QPoint(7, 7) << "H";
        QTest::newRow("moving computer piece") << QPoint(2, 1) << "C";
    }

    void theFrameStandsOutOnEveryPicture() {
        QFETCH(QPoint, square);
        QFETCH(QString, picture);
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        ClickSquare(form, 7, 7);
        form.PieceImage(2, 1)->SetPicture(form.Image4->Picture());
        QCOMPARE(PictureRows(form)[size_t((square.y() - 1) * 9 + square.x() - 1)],
                 picture.toStdString()[0]);
        const QImage plain = Grab(form);
        FrameTo(form, square.x(), square.y());
        const QImage framed = Grab(form);
        const QRect r = form.PieceImage(square.x(), square.y())->geometry();
        QCOMPARE(Difference(plain, framed).united(r), r);
        const QRgb ring[] = {FocusFrame::Dark.rgb(), FocusFrame::Light.rgb(),
                             FocusFrame::Dark.rgb()};
        // Across each edge at its middle and near a corner: the three lines, then the picture.
        for (int along : {r.width() / 2, 4}) {
            for (int depth = 0; depth < 3; ++depth) {
                QCOMPARE(framed.pixel(r.left() + along, r.top() + depth), ring[depth]);
                QCOMPARE(framed.pixel(r.left() + along, r.bottom() - depth), ring[depth]);
                QCOMPARE(framed.pixel(r.left() + depth, r.top() + along), ring[depth]);
                QCOMPARE(framed.pixel(r.right() - depth, r.top() + along), ring[depth]);
            }
            QCOMPARE(framed.pixel(r.left() + along, r.top() + 3),
                     plain.pixel(r.left() + along, r.top() + 3)); // thin: three pixels
        }
        const double dark = Luminance(FocusFrame::Dark), light = Luminance(FocusFrame::Light);
        QVERIFY((light + 0.05) / (dark + 0.05) >= 7); // so one is 3:1 from any colour
    }

    // Painted at any scale, the frame's lines are whole device pixels of the two colours
    // only, as wide on every side.
    void theFrameIsCrispAtAnyScale_data() {
        QTest::addColumn<double>("scale");
        for (double s : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) QTest::addRow("%g", s) << s;
    }

    void theFrameIsCrispAtAnyScale() {
        QFETCH(double, scale);
        const QRgb background = qRgb(255, 0, 255);
        QImage image(int(std::ceil(4 * 54 * scale)), int(std::ceil(4 * 54 * scale)),
                     QImage::Format_RGB32);
        image.fill(background);
        image.setDevicePixelRatio(scale);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing); // the frame turns it off itself
            FocusFrame::Paint(painter, QRect(2 * 54, 54, 54, 54));
        }
        const int line = std::max(1, int(std::lround(scale)));
        QRect ring;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY2(p == background || p == FocusFrame::Dark.rgb() ||
                             p == FocusFrame::Light.rgb(),
                         qPrintable(QString("blended pixel at %1, %2").arg(x).arg(y)));
                if (p != background) ring |= QRect(x, y, 1, 1);
            }
        // Where the square lies on the device, within a pixel.
        const QRectF expected(2 * 54 * scale, 54 * scale, 54 * scale, 54 * scale);
        QVERIFY(std::abs(ring.left() - expected.left()) <= 1);
        QVERIFY(std::abs(ring.right() + 1 - expected.right()) <= 1);
        QVERIFY(std::abs(ring.top() - expected.top()) <= 1);
        QVERIFY(std::abs(ring.bottom() + 1 - expected.bottom()) <= 1);
        // From each side inwards: dark, light, dark, each `line` pixels, then untouched.
        const QPoint mid = ring.center();
        const QPoint inwards[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const QPoint starts[] = {{ring.left(), mid.y()},
                                 {ring.right(), mid.y()},
                                 {mid.x(), ring.top()},
                                 {mid.x(), ring.bottom()}};
        for (int side = 0; side < 4; ++side) {
            QPoint p = starts[side];
            for (QRgb colour :
                 {FocusFrame::Dark.rgb(), FocusFrame::Light.rgb(), FocusFrame::Dark.rgb()})
                for (int i = 0; i < line; ++i, p += inwards[side]) QCOMPARE(image.pixel(p), colour);
            QCOMPARE(image.pixel(p), background);
        }
        // The outer line is closed all round.
        for (int x = ring.left(); x <= ring.right(); ++x) {
            QCOMPARE(image.pixel(x, ring.top()), FocusFrame::Dark.rgb());
            QCOMPARE(image.pixel(x, ring.bottom()), FocusFrame::Dark.rgb());
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            QCOMPARE(image.pixel(ring.left(), y), FocusFrame::Dark.rgb());
            QCOMPARE(image.pixel(ring.right(), y), FocusFrame::Dark.rgb());
        }
    }

    // The menu's keys keep their meaning while the frame is shown and a piece picked, and
    // keys with Ctrl, Alt or Shift leave the board alone.
    void menuKeysKeepTheirMeaning() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        // Play a pair by keys, then pick a piece.
        FrameTo(form, 6, 7);
        Press(form, Qt::Key_Space);
        Press(form, Qt::Key_Up);
        Press(form, Qt::Key_Return);
        RunDisplay(form);
        form.Timer1Timer();
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QVERIFY(form.N12->isEnabled());
        FrameTo(form, 8, 5);
        Press(form, Qt::Key_Space);
        QCOMPARE(form.Game.GameState, gsHumanTarget);

        const TSeen picked = Seen(form);
        for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return})
                Press(form, key, m);
        }
        QCOMPARE(Seen(form), picked);
        QCOMPARE(FramedSquare(form), QPoint(8, 5));

        Press(form, Qt::Key_Delete); // undo
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        FrameTo(form, 8, 6);
        Press(form, Qt::Key_Space);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        Press(form, Qt::Key_F2); // new game
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
        QCOMPARE(FramedSquare(form), QPoint(8, 6)); // the frame stays where it was
    }

    // Alt, pressed and released alone, puts the keyboard on the menu bar: the arrows go
    // over the menus, Down opens one, Enter on an item runs it, and Escape hands the board its
    // keys back, from the open menu as from the bar. The board takes no key meanwhile.
    void altReachesTheMenus() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        QMenuBar* bar = form.menuBar();
        FrameTo(form, 8, 8);
        Press(form, Qt::Key_Space);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        const TSeen picked = Seen(form);

        Press(form, Qt::Key_Alt);
        QCOMPARE(QApplication::focusWidget(), bar);
        QCOMPARE(bar->activeAction(), form.N1->menuAction());
        Press(form, Qt::Key_Right);
        QCOMPARE(bar->activeAction(), form.N2->menuAction());
        Press(form, Qt::Key_Left);
        QCOMPARE(bar->activeAction(), form.N1->menuAction());
        Press(form, Qt::Key_Down);
        QTRY_COMPARE(QApplication::activePopupWidget(), form.N1);
        QCOMPARE(form.N1->activeAction(), form.N4);
        QTest::keyClick(form.N1, Qt::Key_Escape);
        QTRY_VERIFY(!form.N1->isVisible());
        QCOMPARE(QApplication::focusWidget(), Board(form));
        QCOMPARE(bar->activeAction(), nullptr);
        // The window system hands the window its activation back from the menu's.
        QTRY_COMPARE(QGuiApplication::focusWindow(), form.windowHandle());
        Press(form, Qt::Key_Alt);
        Press(form, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), bar);
        Press(form, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), Board(form));
        QCOMPARE(bar->activeAction(), nullptr);
        QCOMPARE(Seen(form), picked);
        QCOMPARE(FramedSquare(form), QPoint(8, 8));

        // "Новая", the third item: the picked piece is dropped.
        Press(form, Qt::Key_Alt);
        Press(form, Qt::Key_Down);
        QTRY_COMPARE(QApplication::activePopupWidget(), form.N1);
        for (int i = 0; i < 2; ++i) QTest::keyClick(form.N1, Qt::Key_Down);
        QCOMPARE(form.N1->activeAction(), form.N3);
        QTest::keyClick(form.N1, Qt::Key_Return);
        QTRY_VERIFY(!form.N1->isVisible());
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QTRY_COMPARE(QApplication::focusWidget(), Board(form));

        // Alt with another key is that key's, and the shortcuts work as before.
        Press(form, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Board(form));
        Press(form, Qt::Key_Up);
        Press(form, Qt::Key_Space);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        Press(form, Qt::Key_F2);
        QCOMPARE(form.Game.GameState, gsHumanPick);
    }

    // A menu opened by the mouse, by Alt and an arrow or by Alt and the caption's letter, and
    // closed by Escape or by a click outside it, leaves the keys with the board: an arrow
    // moves the frame, Space acts on the square, Delete and H reach the board and the hint.
    void theBoardHasTheKeysAfterAMenu_data() {
        QTest::addColumn<QString>("open"); // "mouse", "Alt", "letter"
        QTest::addColumn<bool>("help");    // the "?" menu, else "Игра"
        QTest::addColumn<bool>("escape");  // else a click outside
        for (const char* open : {"mouse", "Alt", "letter"})
            for (bool help : {false, true})
                for (bool escape : {true, false})
                    QTest::addRow("%s opens %s, %s", open, help ? "?" : "Игра",
                                  escape ? "Escape" : "a click outside")
                        << QString::fromLatin1(open) << help << escape;
    }

    void theBoardHasTheKeysAfterAMenu() {
        QFETCH(QString, open);
        QFETCH(bool, help);
        QFETCH(bool, escape);
        TTestForm1 form;
        // The menus' letters are underlined with Alt: "&Игра", "&?".
        if (open == u"letter") {
            form.N1->setTitle(QStringLiteral("&Игра"));
            form.N2->setTitle(QStringLiteral("&?"));
        }
        QVERIFY(ShowActive(form));
        QMenuBar* bar = form.menuBar();
        QMenu* menu = help ? form.N2 : form.N1;
        QWindow* window = form.windowHandle();
        if (open == u"mouse") {
            const QRect entry = bar->actionGeometry(menu->menuAction());
            QTest::mouseClick(window, Qt::LeftButton, {}, bar->mapTo(&form, entry.center()));
        } else if (open == u"Alt") {
            Press(form, Qt::Key_Alt);
            if (help) Press(form, Qt::Key_Right);
            Press(form, Qt::Key_Down);
        } else {
            QTest::sendKeyEvent(QTest::Click, window, help ? Qt::Key_Question : Qt::Key(0x0418),
                                help ? QStringLiteral("?") : QStringLiteral("И"), Qt::AltModifier);
        }
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        if (escape)
            Press(form, Qt::Key_Escape);
        else // on an empty square, which a click leaves as it is
            QTest::mouseClick(window, Qt::LeftButton, {},
                              form.PieceImage(4, 4)->mapTo(&form, QPoint(27, 27)));
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), Board(form));
        QCOMPARE(bar->activeAction(), nullptr);

        Press(form, Qt::Key_Left); // shows the frame, on h1
        Press(form, Qt::Key_Left);
        QCOMPARE(FramedSquare(form), QPoint(7, 8));
        Press(form, Qt::Key_Space);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        QCOMPARE(form.Game.CurrentMove.FromX, 7);
        QCOMPARE(form.Game.CurrentMove.FromY, 8);
        QSignalSpy undo(form.Board, &TBoardView::UndoAsked);
        Press(form, Qt::Key_Delete); // nothing to take back: the board asks, the flow refuses
        QCOMPARE(undo.count(), 1);
        QSignalSpy hint(form.N17, &QAction::triggered);
        Press(form, Qt::Key_H);
        QCOMPARE(hint.count(), 1);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        QVERIFY(form.Board->Keyboard()->FrameShown());
    }

    // While the bar holds the keys, the entry they stand on is drawn as when its menu is open,
    // and nothing else changes; with the keys back on the board the bar is as it was.
    void theBarShowsWhereTheKeysStand() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        QMenuBar* bar = form.menuBar();
        auto grab = [bar] { return bar->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        auto entry = [bar](QMenu* menu) {
            const QRect r = bar->actionGeometry(menu->menuAction());
            return QRect(r.topLeft() * bar->devicePixelRatio(), r.size() * bar->devicePixelRatio());
        };
        const QImage plain = grab();
        Press(form, Qt::Key_Alt);
        const QRect first = Difference(plain, grab());
        QVERIFY(!first.isEmpty());
        QCOMPARE(first.united(entry(form.N1)), entry(form.N1));
        Press(form, Qt::Key_Right);
        const QRect second = Difference(plain, grab());
        QVERIFY(!second.isEmpty());
        QCOMPARE(second.united(entry(form.N2)), entry(form.N2));
        Press(form, Qt::Key_Escape);
        QCOMPARE(grab(), plain);
    }

    // With a screen reader, Qt's bridge holds each key back until the reader has seen it and
    // then posts it again; the menu bar has acted on Alt already, and the copies change
    // nothing, whether Alt went to the bar or back to the board.
    void altOnceUnderAScreenReader() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        QMenuBar* bar = form.menuBar();
        for (bool fromBar : {false, true}) {
            Press(form, Qt::Key_Alt);
            QCOMPARE(QApplication::focusWidget(),
                     fromBar ? static_cast<QWidget*>(Board(form)) : bar);
            // The window system's Alt: pressed with no modifier down yet, released with Alt
            // down. The bridge copies what each reads.
            for (auto [type, down] : {std::pair{QEvent::KeyPress, Qt::NoModifier},
                                      std::pair{QEvent::KeyRelease, Qt::AltModifier}}) {
                const QKeyEvent key(type, Qt::Key_Alt, down);
                QCoreApplication::postEvent(form.windowHandle(),
                                            new QKeyEvent(type, key.key(), key.modifiers()));
            }
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(),
                     fromBar ? static_cast<QWidget*>(Board(form)) : bar);
        }
    }

    // A whole game in which the human uses nothing but the keyboard.
    void aWholeGameByKeys() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        TSeededHuman human(THumanStyle::Heading, 5);
        int humanMoves = 0, keys = 0;
        while (form.Game.GameState != gsGameOver && humanMoves < 300) {
            if (form.Game.GameState == gsComputerTurn) {
                form.Timer1Timer();
                RunDisplay(form);
                continue;
            }
            QCOMPARE(form.Game.GameState, gsHumanPick);
            TMoveRec m;
            QVERIFY(human.Choose(form.Game, m));
            const QPoint before = FramedSquare(form);
            FrameTo(form, m.FromX, m.FromY);
            Press(form, Qt::Key_Space);
            QCOMPARE(form.Game.GameState, gsHumanTarget);
            FrameTo(form, m.ToX, m.ToY);
            Press(form, humanMoves % 2 ? Qt::Key_Return : Qt::Key_Space);
            QCOMPARE(form.Game.GameState, gsHumanAnim);
            keys += std::abs(before.x() - m.FromX) + std::abs(before.y() - m.FromY) +
                    std::abs(m.FromX - m.ToX) + std::abs(m.FromY - m.ToY) + 2;
            ++humanMoves;
            RunDisplay(form);
            QCOMPARE(form.Game.CurrentMove, m);
        }
        QCOMPARE(form.Game.GameState, gsGameOver);
        QVERIFY(form.ResultImage->isVisible());
        QCOMPARE(PictureRows(form), RowsOf(form.Game.Board));
        qInfo("game over after %d human moves, about %d key presses", humanMoves, keys);
    }
};

QTEST_MAIN(TestKeyboardPlay)
#include "KeyboardPlayTest.moc"
