// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table through the windows: the best-games window (F9), the record dialog
// after a human win, and the error box when "best.ok" cannot be used.

#include "FilesFixture.h"
#include "dialogs/FirstReading.h"
#include "storage/HighScoreFile.h"
#include "support/BestGamesLabels.h"
#include "support/FolderTest.h"
#include "ui/board/Announcer.h"
#include "ui/pictures/Textures.h"
#include "ui/vcl/Forms.h"
#include "ui/windows/DialogLook.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cmath>

#include <sys/stat.h>

namespace {

// Drives the program's windows with keys, clicks and direct timer calls, then checks what they
// show and what is left in the test's folder. Tests that need a given table write the file before
// the window reads it. The script gets its answers before the step that opens the windows, and is
// checked for leftovers and surprises afterwards. Texts read from the best-games window share one
// order: triangle names at 0 to 2, square names at 3 to 5, triangle moves at 6 to 8, square moves
// at 9 to 11.
const std::array<QString, 12> DefaultTexts = {
    "1 - No name", "2 - No name", "3 - No name", "1 - No name", "2 - No name", "3 - No name",
    "- - -",       "- - -",       "- - -",       "- - -",       "- - -",       "- - -"};

// Types the name into the record dialog key by key, then leaves it as given.
TModalScript::TAct EnterName(const QString& name, bool byEnterKey) {
    // The act runs later, when the script meets the dialog, so it holds its own copies of the name
    // and the flag. A failed check in it leaves only this lambda; the test function goes on to its
    // next check.
    return [name, byEnterKey](QWidget* w) {
        auto* f = static_cast<TForm5*>(w);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Edit1));
        TypeText(f->Edit1, name);
        // Both ways of leaving have to accept the name: Return typed in the edit box, or a click
        // on the button.
        if (byEnterKey)
            QTest::keyClick(f->Edit1, Qt::Key_Return);
        else
            ClickButton(f->BitBtn1);
    };
}

} // namespace

// Each test works in the folder given by TFolderTest, and the program is pointed at that same
// folder, so "best.ok" there is the file that the windows use and that the checks look at.
class TestHighScores : public TFolderTest {
    Q_OBJECT

    QString BestFile() const { return Path(QStringLiteral("best.ok")); }

  private slots:

    void bestGamesWindowLayout() {
        TForm4 f;
        f.SetBestFilePath(BestFile());
        // Its pictures are drawn as it first opens.
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Лучшие игры"));
        // Equal minimum and maximum sizes fix the window's size, so the pixel positions below hold
        // for as long as it is open.
        QCOMPARE(f.minimumSize(), QSize(496, 242));
        QCOMPARE(f.maximumSize(), QSize(496, 242));
        QCOMPARE(f.Image1->geometry(), QRect(0, 0, 496, 242));
        QVERIFY(f.Image1->Stretch());
        // The expected picture is built for the window's own pixel ratio; one made for another
        // ratio could differ in its pixels although the design is the same.
        QVERIFY(f.Image1->Picture() == BlueTexture(f.devicePixelRatioF()));
        QCOMPARE(f.Image3->geometry(), QRect(104, 8, 33, 33));
        QVERIFY(f.Image3->Transparent());
        QVERIFY(f.Image3->Picture() == TriangleBoardIcon(f.devicePixelRatioF()));
        QCOMPARE(f.Image2->geometry(), QRect(344, 8, 33, 33));
        QVERIFY(f.Image2->Picture() == SquareBoardIcon(f.devicePixelRatioF()));
        QCOMPARE(f.Bevel1->geometry(), QRect(16, 48, 225, 145));
        QCOMPARE(f.Bevel7->geometry(), QRect(256, 48, 225, 145));

        // The square table repeats the triangle one 240 pixels to the right: names at x 32 and
        // 272, moves at 208 and 448. Rows are 48 apart. The flag marks the move counts, which
        // alone have a tooltip and a fixed size to check.
        const struct {
            QLabel* label;
            QPoint at;
            bool moves;
        } labels[] = {
            {f.Label3, {32, 64}, false},   {f.Label4, {32, 112}, false},
            {f.Label5, {32, 160}, false},  {f.Label9, {208, 64}, true},
            {f.Label10, {208, 112}, true}, {f.Label11, {208, 160}, true},
            {f.Label6, {272, 64}, false},  {f.Label7, {272, 112}, false},
            {f.Label8, {272, 160}, false}, {f.Label12, {448, 64}, true},
            {f.Label13, {448, 112}, true}, {f.Label14, {448, 160}, true},
        };
        for (const auto& l : labels) {
            // Goes into the failure message. The same text can stand in both tables, so the
            // position tells which label failed.
            const QByteArray name = l.label->text().toUtf8() + " at " +
                                    QByteArray::number(l.at.x()) + "," +
                                    QByteArray::number(l.at.y());
            QVERIFY2(l.label->pos() == l.at, name);
            QVERIFY2(l.label->font().bold() && l.label->font().pixelSize() == 13, name);
            // Names are typed by the player, so markup in them has to show as plain characters;
            // aWinEntersTheTable enters such a name.
            QVERIFY2(l.label->textFormat() == Qt::PlainText, name);
            // A label that filled its background would cover the texture, which spans the whole
            // window.
            QVERIFY2(!l.label->autoFillBackground(), name);
            QVERIFY2(l.label->toolTip() == (l.moves ? QStringLiteral("Кол-во ходов") : QString()),
                     name);
            if (l.moves) QVERIFY2(l.label->size() == QSize(25, 16), name);
        }
        // Rows of the tables in place order, as the window fills them.
        QCOMPARE(f.TriangleNameLabels, (std::array<QLabel*, 3>{f.Label3, f.Label4, f.Label5}));
        QCOMPARE(f.SquareNameLabels, (std::array<QLabel*, 3>{f.Label6, f.Label7, f.Label8}));
        QCOMPARE(f.TriangleMovesLabels, (std::array<QLabel*, 3>{f.Label9, f.Label10, f.Label11}));
        QCOMPARE(f.SquareMovesLabels, (std::array<QLabel*, 3>{f.Label12, f.Label13, f.Label14}));
        QCOMPARE(f.SpeedButton1->text(), QStringLiteral("OK"));
        QCOMPARE(f.SpeedButton1->geometry(), QRect(224, 208, 49, 25));
    }

    // The entry that has the focus is framed in navy, at 3 : 1 at least against what lies
    // round it; the other entries and their labels look as they do without the focus.
    void theFocusedEntryIsFramed() {
        TForm4 best;
        best.SetBestFilePath(BestFile());
        QList<QImage> looks; // with the focus on each entry in turn, then on the OK
        QList<QWidget*> focused;
        ExecWith(best, [&] {
            // The look is taken before Tab is pressed, so the first one shows the focus where the
            // window put it on opening. Seven rounds cover the six entries and then the button.
            for (int i = 0; i <= 6; ++i) {
                focused << QApplication::focusWidget();
                // One common format without alpha lets the looks be compared pixel by pixel.
                looks << best.grab().toImage().convertToFormat(QImage::Format_RGB32);
                PressKey(Qt::Key_Tab);
            }
        });
        QCOMPARE(focused.size(), 7);
        QCOMPARE(focused[6], static_cast<QWidget*>(best.SpeedButton1));
        // Pixels of the image are matched with widget coordinates below, which works only at a
        // ratio of 1. At 2, pixel (100, 40) would belong to widget point (50, 20).
        QCOMPARE(looks[6].devicePixelRatio(), 1.0);
        // With the focus on the button no entry has it, so this look is the baseline for the other
        // six.
        const QImage& none = looks[6];
        // The button looks different with and without the focus, so its area is left out of the
        // comparison.
        const QRect ok = best.SpeedButton1->geometry();
        // Relative luminance of an sRGB colour: each channel is made linear, then weighted by how
        // bright it appears. Black gives 0 and white gives 1.
        auto luminance = [](QRgb c) {
            auto channel = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) +
                   0.0722 * channel(qBlue(c));
        };
        for (std::size_t i = 0; i < 6; ++i) {
            QCOMPARE(focused[qsizetype(i)], static_cast<QWidget*>(best.Entries[i]));
            const QImage& look = looks[qsizetype(i)];
            // Grows from an empty rectangle to the bounding box of all changed pixels. Equality
            // with the entry's geometry then proves two things: the change reaches all four sides,
            // and nothing outside the entry changed. An entry without any focus mark leaves it
            // empty and fails.
            QRect changed;
            for (int y = 0; y < look.height(); ++y)
                for (int x = 0; x < look.width(); ++x)
                    if (!ok.contains(x, y) && look.pixel(x, y) != none.pixel(x, y))
                        changed |= QRect(x, y, 1, 1);
            const QRect entry = best.Entries[i]->geometry();
            QCOMPARE(changed, entry);
            const QPoint centre = entry.center();
            // Pairs of a point on the frame and its neighbour just outside, at the middle of each
            // side. QRect's right and bottom are the last pixels inside: left 16 and width 225
            // give right 240, so 241 is the first one outside.
            const QPoint edges[][2] = {
                {{entry.left(), centre.y()}, {entry.left() - 1, centre.y()}},
                {{entry.right(), centre.y()}, {entry.right() + 1, centre.y()}},
                {{centre.x(), entry.top()}, {centre.x(), entry.top() - 1}},
                {{centre.x(), entry.bottom()}, {centre.x(), entry.bottom() + 1}}};
            for (const auto& [mark, beside] : edges) {
                QCOMPARE(QColor(look.pixel(mark)), Navy);
                // The surroundings have to be the lighter side. If they were darker than the
                // frame, the ratio would fall below 1 and the check would fail.
                const double lighter = luminance(none.pixel(beside));
                QVERIFY((lighter + 0.05) / (luminance(Navy.rgb()) + 0.05) >= 3);
            }
        }
    }

    void recordDialogLayoutAndKeys() {
        // Needed only as the owner of the face picture. It is declared before the dialog, so it is
        // destroyed after it and the source given to SetFaceSource outlives its user.
        TForm1 form1;
        TForm5 f;
        f.SetFaceSource(form1.Image11);
        QCOMPARE(f.windowTitle(), QStringLiteral("Рекорд"));
        QCOMPARE(f.minimumSize(), QSize(231, 150));
        QCOMPARE(f.maximumSize(), QSize(231, 150));
        QCOMPARE(f.Label1->text(), QStringLiteral("Введите, пожалуйста, ваше имя"));
        QCOMPARE(f.Label1->pos(), QPoint(16, 56));
        QCOMPARE(f.Bevel1->geometry(), QRect(8, 8, 217, 105));
        QCOMPARE(f.Edit1->geometry(), QRect(44, 80, 149, 24));
        // The edit box itself cuts longer names; the "too long" row of aWinEntersTheTable shows
        // the result.
        QCOMPARE(f.Edit1->maxLength(), 10);
        QVERIFY(f.Edit1->font().bold() && f.Edit1->font().pixelSize() == 13);
        QCOMPARE(f.BitBtn1->geometry(), QRect(80, 120, 75, 25));
        // As the default button it takes Return pressed in the edit box, which is how a name is
        // accepted from the keyboard.
        QVERIFY(f.BitBtn1->isDefault());
        QCOMPARE(f.Image1->geometry(), QRect(100, 16, 33, 33));

        // Each opening shows the face and an empty box with the cursor in it; Tab goes on to
        // OK; Esc keeps the dialog open without a cancel button, and says how to go on.
        for (int opening = 1; opening <= 2; ++opening) {
            // The second round is what proves the box is emptied on opening, because the first one
            // leaves its name in it.
            const int result = ExecWith(f, [&] {
                // Fitted as the dialog opens: the whole line shows, and OK wears its icon.
                QVERIFY(f.Label1->width() >= f.Label1->sizeHint().width());
                QVERIFY(f.Bevel1->geometry().contains(f.Label1->geometry()));
                QVERIFY(f.BitBtn1->icon().pixmap(16).toImage() ==
                        f.style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
                QVERIFY(f.Image1->Picture() == form1.Image11->Picture());
                QVERIFY(f.Edit1->text().isEmpty());
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Edit1));
                TypeText(f.Edit1, QStringLiteral("Ёжик"));
                // QDialog would close on Esc by default. Here the dialog has to stay open and give
                // a hint through its announcer instead.
                QTest::keyClick(f.Edit1, Qt::Key_Escape);
                QVERIFY(f.isVisible());
                QCOMPARE(f.Announcer->Text(), QStringLiteral("Введите имя и нажмите Enter."));
                QTest::keyClick(f.Edit1, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.BitBtn1));
                QTest::keyClick(f.BitBtn1, Qt::Key_Space);
            });
            QCOMPARE(result, mrOk);
            // The name has to survive the closing of the dialog, and is cleared only at the next
            // opening.
            QCOMPARE(f.Edit1->text(), QStringLiteral("Ёжик"));
        }
        // The close box rejects: mrCancel for ShowModal.
        QCOMPARE(ExecWith(f, [&] { f.close(); }), int(QDialog::Rejected));
    }

    // Without "best.ok", F9 creates it and shows the default table.
    void f9ShowsTheDefaultTable() {
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        std::array<QString, 12> texts;
        TModalScript script;
        // The window has to be opened, read and closed while the shortcut is being handled, since
        // the script is checked right after the press. It must therefore know its answer
        // beforehand.
        script.Then(Is<TForm4>(), ReadAndClose(texts));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(texts, DefaultTexts);
        // Nothing in the test wrote the file, so its presence with this size comes from the F9
        // opening.
        QCOMPARE(QFileInfo(BestFile()).size(), 96);
    }

    // The window reads the file at every showing; when that fails it keeps its texts and
    // the error box says why.
    void theWindowRereadsTheFile() {
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        std::array<QString, 12> texts;
        TModalScript script;
        script.Then(Is<TForm4>(), ReadAndClose(texts));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done());
        QCOMPARE(texts, DefaultTexts);

        THighScoreTable table = DefaultHighScoreTable();
        EnterHighScore(table, arTriangle, 1, "Аня", 12);
        EnterHighScore(table, arSquare, 1, "Боб", 1000);
        // The file changes behind the running program, after the window has been shown once. Texts
        // kept from the first showing would fail the comparison below.
        WriteBytes(BestFile(), RewrittenBestFile(table, {}));
        script.Then(Is<TForm4>(), ReadAndClose(texts));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done());
        std::array<QString, 12> expected = DefaultTexts;
        expected[0] = QStringLiteral("1 - Аня"), expected[6] = QStringLiteral("12");
        expected[3] = QStringLiteral("1 - Боб"); // 1000 moves show as none
        QCOMPARE(texts, expected);

        // A folder in the file's place makes the next reading fail, whatever rights the test runs
        // with.
        QFile::remove(BestFile());
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("best.ok")));
        // The box comes over the open window; the window is closed after it.
        script.ThenBox().Then(Is<TForm4>(), ReadAndClose(texts));
        // Emptied so that the comparison after the press sees texts read from the window this
        // time, not those left from the showing before.
        texts = {};
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(texts, expected);
        QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Critical);
        QCOMPARE(script.Boxes.at(0).Title, QStringLiteral("Tovra2000"));
        QVERIFY(script.Boxes.at(0).Text.contains(QStringLiteral("best.ok")));
    }

    // A human win on the normal level asks for the name as typed (up to ten characters) and
    // shows it in the table at its place.
    void aWinEntersTheTable_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnterKey");
        QTest::addColumn<QList<int>>("stored"); // moves of the triangle's places 1..3
        QTest::addColumn<QStringList>("shown"); // Label3..5, then Label9..11
        // A stored count of 999 is shown as dashes, so these rows start from a table without
        // results and the win takes place 1. The 30 is the 29 moves set up in the test plus the
        // winning one.
        QTest::newRow("Cyrillic, Enter")
            << QStringLiteral("Иван") << true << QList<int>{999, 999, 999}
            << QStringList{"1 - Иван", "2 - No name", "3 - No name", "30", "- - -", "- - -"};
        QTest::newRow("markup, OK button")
            << QStringLiteral("<b>x</b>") << false << QList<int>{999, 999, 999}
            << QStringList{"1 - <b>x</b>", "2 - No name", "3 - No name", "30", "- - -", "- - -"};
        // Nineteen letters are typed and the first ten are kept.
        QTest::newRow("too long") << QStringLiteral("Константинопольский") << false
                                  << QList<int>{999, 999, 999}
                                  << QStringList{"1 - Константин", "2 - No name",
                                                 "3 - No name",    "30",
                                                 "- - -",          "- - -"};
        // An empty name is accepted and recorded; the row then shows just its number and the dash.
        QTest::newRow("empty") << QString() << true << QList<int>{999, 999, 999}
                               << QStringList{"1 - ", "2 - No name", "3 - No name",
                                              "30",   "- - -",       "- - -"};
        // A new result goes below an equal one: 30 against 25, 30, 31 comes after the stored 30
        // and takes place 3, and the 31 drops out of the table.
        QTest::newRow("third place, below an equal result")
            << QStringLiteral("Ия") << true << QList<int>{25, 30, 31}
            << QStringList{"1 - No name", "2 - No name", "3 - Ия", "25", "30", "30"};
    }
    void aWinEntersTheTable() {
        QFETCH(QString, typed);
        QFETCH(bool, byEnterKey);
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, shown);
        THighScoreTable table = DefaultHighScoreTable();
        for (int place = 1; place <= 3; ++place)
            table[HighScoreIndex(arTriangle, place)].Moves = stored[place - 1];
        // Written before the program is built, so the win below is entered into this table and not
        // into a default one.
        WriteBytes(BestFile(), RewrittenBestFile(table, {}));

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        // Stops just short of the end, so that the script can be prepared before the one tick that
        // finishes the game and opens the windows.
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        std::array<QString, 12> texts;
        TModalScript script;
        script.Then(Is<TForm5>(), EnterName(typed, byEnterKey))
            .Then(Is<TForm4>(), ReadAndClose(texts));
        // This single call ends the game and runs through both windows; it returns once the script
        // has answered them, which is why the checks can follow directly.
        form.Timer2Timer();
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(form.Game.MoveCount, 30);
        // Picks the triangle's names and then its moves out of the twelve texts, in the order of
        // the "shown" column.
        QCOMPARE((QStringList{texts[0], texts[1], texts[2], texts[6], texts[7], texts[8]}), shown);
        // The square table is untouched.
        QCOMPARE(texts[3], QStringLiteral("1 - No name"));
        QCOMPARE(texts[9], QStringLiteral("- - -"));
        QCOMPARE(form.Game.GameState, gsGameOver);
        QVERIFY(form.ResultImage->isVisible());
    }

    // After a record the best games open on the new entry, and a reader reads the window's
    // title and that entry alone; the next opening by F9 is on triangle place 1 again.
    void aRecordOpensOnItsEntry_data() {
        QTest::addColumn<QList<int>>("stored"); // moves of the triangle's places 1..3
        QTest::addColumn<int>("place");
        // The win always has 30 moves, so the stored counts decide its place: first against 999s,
        // second between 12 and 40, third after an equal 30. Places 2 and 3 are the telling ones,
        // since place 1 is also where the window opens without a record.
        QTest::newRow("place 1") << QList<int>{999, 999, 999} << 1;
        QTest::newRow("place 2") << QList<int>{12, 40, 50} << 2;
        QTest::newRow("place 3") << QList<int>{25, 30, 31} << 3;
    }
    void aRecordOpensOnItsEntry() {
        QFETCH(QList<int>, stored);
        QFETCH(int, place);
        THighScoreTable table = DefaultHighScoreTable();
        for (int p = 1; p <= 3; ++p) table[HighScoreIndex(arTriangle, p)].Moves = stored[p - 1];
        WriteBytes(BestFile(), RewrittenBestFile(table, {}));

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        QStringList reading, again;
        QWidget* focused = nullptr;
        // Makes an act that notes what a reader would hear and, when asked, which widget has the
        // focus. Both are written through to the caller's variables, which must outlive the
        // script's run. They are taken before Return closes the window.
        auto look = [](QStringList& seen, QWidget** focus = nullptr) {
            return [&seen, focus](QWidget* w) {
                QVERIFY(QTest::qWaitForWindowActive(w));
                seen = FirstReading(w);
                if (focus) *focus = QApplication::focusWidget();
                PressKey(Qt::Key_Return);
            };
        };
        TModalScript script;
        script.Then(Is<TForm5>(), EnterName(QStringLiteral("Иван"), true))
            .Then(Is<TForm4>(), look(reading, &focused));
        form.Timer2Timer();
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        TForm4& best = *form.Forms.Form4;
        QCOMPARE(focused, best.Entries[std::size_t(place - 1)]);
        // Comparing the whole list, and not just looking for the entry, is what shows that the
        // other entries are not read out.
        QCOMPARE(reading, (QStringList{"Лучшие игры",
                                       QStringLiteral("Треугольник, %1 - Иван - 30").arg(place)}));

        // The same window is opened again, now without a record behind it, so the focus must not
        // stay on the entry of the last win.
        script.Then(Is<TForm4>(), look(again));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(again.size(), 2);
        QCOMPARE(again[1], best.Entries[0]->accessibleName());
    }

    // The close box of the record dialog: nothing recorded, no table shown; the file exists
    // with the default table.
    void closingTheRecordDialogRecordsNothing() {
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        TModalScript script;
        // Only the record dialog is expected. If the best games opened after it, the script would
        // list them as unexpected and the test would fail.
        script.Then(Is<TForm5>(), [](QWidget* w) {
            auto* f = static_cast<TForm5*>(w);
            // A name is typed before closing, so the check of the file shows that closing discards
            // it and does not merely record an empty one.
            TypeText(f->Edit1, QStringLiteral("Пётр"));
            f->close();
        });
        form.Timer2Timer();
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QVERIFY(HighScoreTableOf(FileBytes(BestFile())) == DefaultHighScoreTable());
        QCOMPARE(form.Game.GameState, gsGameOver);
    }

    // "best.ok" is a folder or a pipe: the error box, no dialog, and the game stays over with
    // its face. The pipe is never opened, so nothing waits for a writer.
    void anUnusableBestFileGivesTheErrorBox_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a folder") << false;
        QTest::newRow("a pipe") << true;
    }
    void anUnusableBestFileGivesTheErrorBox() {
        QFETCH(bool, pipe);
        // Both stand under the name "best.ok" before the program starts. mkfifo takes a path in
        // the file system's encoding and returns 0 on success.
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(BestFile()).constData(), 0600), 0);
        else
            QVERIFY(QDir(Folder()).mkdir(QStringLiteral("best.ok")));
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        TModalScript script;
        script.ThenBox();
        TickFromTheEventLoop(form);
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Critical);
        QCOMPARE(script.Boxes.at(0).Format, Qt::PlainText);
        // The message has three parts: what failed, the full path, and on a new line the reason,
        // that this is not an ordinary file. It is the same for a folder and a pipe.
        QCOMPARE(script.Boxes.at(0).Text, QStringLiteral("Не удалось открыть файл ") + BestFile() +
                                              QStringLiteral("\nэто не обычный файл"));
        QCOMPARE(form.Game.GameState, gsGameOver);
        QVERIFY(form.ResultImage->isVisible());
        // The error must not disturb the end of the game: the winning face is shown, and both
        // timers are off, so no further tick can come.
        QVERIFY(form.ResultImage->Picture() == form.Image11->Picture());
        QVERIFY(!form.N5->isEnabled() && !form.N12->isEnabled());
        QVERIFY(!form.Timer1->Enabled() && !form.Timer2->Enabled());
        // Still a folder, or still not one: the program has not replaced what it found under that
        // name.
        QCOMPARE(QFileInfo(BestFile()).isDir(), !pipe);
        // QDir::System is needed for the pipe, which Qt would otherwise leave out of the list. The
        // single entry also shows that no other file was left beside it.
        QCOMPARE(QDir(Folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 QStringList{QStringLiteral("best.ok")});
    }

    // On the easy level a win opens nothing and leaves no file.
    void anEasyWinOpensNothing() {
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvEasy, 29);
        // The script is given no answers, so whichever window it meets counts as unexpected.
        TModalScript script;
        form.Timer2Timer();
        // Gives the event loop time to show a window that would open only after the tick has
        // returned.
        QTest::qWait(50);
        QVERIFY(script.Unexpected.isEmpty());
        QCOMPARE(form.Game.GameState, gsGameOver);
        QVERIFY(form.ResultImage->Picture() == form.Image11->Picture());
        // With no file there at the start, this shows that an easy win does not even create the
        // default table.
        QVERIFY(!QFile::exists(BestFile()));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included at
// its end, after the class is complete.
TOVRA_APPLICATION_TEST_MAIN(TestHighScores)
#include "HighScoresTest.moc"
