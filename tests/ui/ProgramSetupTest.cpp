// SPDX-License-Identifier: GPL-3.0-or-later
// The program as main() sets it up, with a saved game named on the command line: the main
// window comes up with a new game, then the file is opened exactly as the Open command opens
// it. A file the program refuses gets the Open command's box over the main window, and the new
// game goes on.

#include "FilesFixture.h"
#include "support/FolderTest.h"
#include "ui/pictures/Pictures.h"
#include "ui/program/Program.h"

#include <QDir>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The main window of the tests: fixed tie-breaks, the high-score file in dir.
TProgramSetup::TMainWindowMaker TestMainWindow(const QString& dir) {
    return [dir] {
        auto form = std::make_unique<TTestForm1>();
        form->SetBestFilePath(dir + QStringLiteral("/best.ok"));
        return form;
    };
}

TApplication& App() {
    return static_cast<TApplication&>(*qApp);
}

// A computer-first square game on the easy level after two pairs of moves: every field of a
// saved game differs from a new game's.
void PlaySquareGame(TForm1& form) {
    StartGame(form, arSquare, fmComputer, lvEasy);
    for (const TMoveRec human : {TMoveRec{6, 6, 6, 5}, TMoveRec{7, 7, 6, 5}}) {
        form.Timer1Timer();
        RunDisplay(form);
        ClickSquare(form, human.FromX, human.FromY);
        ClickSquare(form, human.ToX, human.ToY);
        QCOMPARE(form.Game.GameState, gsHumanAnim);
        RunDisplay(form);
    }
    form.Timer1Timer();
    RunDisplay(form);
    QCOMPARE(form.Game.GameState, gsHumanPick);
    QCOMPARE(form.Game.MoveCount, 2);
}

// The Open command of a fresh window given path: the box it showed, if any, and the window
// afterwards.
void OpenByMenu(const QString& dir, const QString& path, std::optional<TBox>& box,
                TWindowState& after) {
    TProgram program(dir);
    TForm1& form = program.Form1;
    QVERIFY(ShowActive(form));
    form.OpenDialog1.Answer = [path](TFileDialog& d) {
        d.FileName = path;
        return true;
    };
    TModalScript script;
    script.ThenBox();
    QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
    QVERIFY(script.Unexpected.isEmpty());
    after = StateOf(form);
    box.reset();
    if (!script.Boxes.empty()) box = script.Boxes.front();
}

} // namespace

class TestProgramSetup : public TFolderTest {
    Q_OBJECT

  private slots:

    // The other five windows come once the main window is drawn, in their order, as its
    // children, and the program's icon at its larger sizes with them; the window shows with
    // the small ones. A key that reaches the program before that brings them at once, so that
    // the command it gives finds them.
    void theOtherWindowsAreThereForTheFirstCommand() {
        auto others = [](const TForm1& form) {
            const QList<QObject*> children = form.children();
            const TForms& f = form.Forms;
            return QList<qsizetype>{children.indexOf(f.Form2), children.indexOf(f.Form3),
                                    children.indexOf(f.Form4), children.indexOf(f.Form5),
                                    children.indexOf(f.Form6)};
        };
        auto inOrder = [](const QList<qsizetype>& at) {
            return at.front() >= 0 && std::is_sorted(at.begin(), at.end()) &&
                   std::adjacent_find(at.begin(), at.end()) == at.end();
        };
        {
            TProgramSetup program(App(), {QStringLiteral("tovra2000")}, TestMainWindow(Folder()));
            TForm1& form = program.Form1();
            QCOMPARE(form.windowIcon().availableSizes(),
                     (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTRY_VERIFY(inOrder(others(form)));
            QCOMPARE(form.windowIcon().availableSizes(), Pictures::ProgramIcons().availableSizes());
            QCOMPARE(form.Forms.Form4->windowIcon().availableSizes(),
                     Pictures::ProgramIcons().availableSizes());
        }
        {
            TProgramSetup program(App(), {QStringLiteral("tovra2000")}, TestMainWindow(Folder()));
            TForm1& form = program.Form1();
            QKeyEvent key(QEvent::ShortcutOverride, Qt::Key_F10, Qt::NoModifier);
            QCoreApplication::sendEvent(&form, &key);
            QVERIFY(inOrder(others(form)));
        }
    }

    // Board, move records, counter and settings are the file's, and so is everything else of
    // the window: the same as after the Open command.
    void aSavedGameOnTheLineIsOpened() {
        const QString file = Path(QStringLiteral("партия.tvr"));
        TSavedGame saved;
        {
            TProgram player(Folder());
            PlaySquareGame(player.Form1);
            saved = RecordOf(player.Form1.Game);
            WriteSavedGame(file, saved);
        }
        std::optional<TBox> box;
        TWindowState byMenu{};
        OpenByMenu(Folder(), file, box, byMenu);
        QVERIFY(!box && byMenu.Saved == saved);

        TModalScript script; // no window may open
        TProgramSetup program(App(), {QStringLiteral("tovra2000"), file}, TestMainWindow(Folder()));
        QVERIFY(!program.ExitCode);
        TForm1& form = program.Form1();
        // Up first with a new game; the file is opened once the event loop runs.
        QVERIFY(form.isVisible());
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
        QTRY_VERIFY(RecordOf(form.Game) == saved);
        QVERIFY(StateOf(form) == byMenu);
        QCOMPARE(PictureRows(form), RowsOf(saved.Board));
        QCOMPARE(form.Game.GameState, gsHumanPick);

        // The settings dialog, wired by the setup, shows the file's settings.
        int arrangement = -1, firstMover = -1, level = -1;
        script.Then(Is<TForm2>(), [&](QWidget* w) {
            auto* form2 = static_cast<TForm2*>(w);
            arrangement = form2->RadioGroup1->ItemIndex();
            firstMover = form2->RadioGroup2->ItemIndex();
            level = form2->RadioGroup3->ItemIndex();
            form2->reject();
        });
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F10)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(arrangement, int(arSquare));
        QCOMPARE(firstMover, int(fmComputer));
        QCOMPARE(level, int(lvEasy));
    }

    // The box of the Open command for the same file, over the main window once it is up, with
    // the new game behind it; that game goes on. A missing file, about which the Open command
    // says nothing, gets the error box.
    void aRefusedFileGivesTheBoxAndANewGame() {
        QDir(Folder()).mkdir(QStringLiteral("folder.tvr"));
        const TSavedGame sound = RecordOf(TProgram(Folder()).Form1.Game);
        const TSavedGameBytes soundBytes = EncodeSavedGame(sound);
        WriteBytes(Path(QStringLiteral("short.tvr")), {soundBytes.begin(), soundBytes.end() - 1});
        TSavedGame badLevel = sound;
        badLevel.Level = 2;
        WriteSavedGame(Path(QStringLiteral("level 2.tvr")), badLevel);
        TWindowState newGame{};
        {
            TProgram fresh(Folder());
            newGame = StateOf(fresh.Form1);
        }

        const struct {
            const char* name;
            QMessageBox::Icon icon;
        } cases[] = {{"missing.tvr", QMessageBox::Critical},
                     {"short.tvr", QMessageBox::Warning},
                     {"level 2.tvr", QMessageBox::Warning},
                     {"folder.tvr", QMessageBox::Critical}};
        for (const auto& c : cases) {
            const QString file = Path(QString::fromUtf8(c.name));
            std::optional<TBox> byMenu;
            TWindowState unused{};
            OpenByMenu(Folder(), file, byMenu, unused);
            TBox expected{QMessageBox::Critical, QStringLiteral("Tovra2000"),
                          QStringLiteral("Не удалось открыть файл missing.tvr\nнет такого файла"),
                          Qt::PlainText, 1};
            if (byMenu)
                expected = *byMenu;
            else
                QVERIFY2(QByteArray(c.name) == "missing.tvr", c.name);
            QCOMPARE(expected.Icon, c.icon);

            TModalScript script;
            QPointer<QWidget> owner;
            bool shown = false;
            std::string behind;
            script.Then(Is<QMessageBox>(), [&](QWidget* w) {
                owner = w->parentWidget();
                shown = owner && owner->isVisible();
                if (auto* form = qobject_cast<TForm1*>(owner.data())) behind = PictureRows(*form);
            });
            script.ThenBox(); // the same box, read and closed
            TProgramSetup program(App(), {QStringLiteral("tovra2000"), file},
                                  TestMainWindow(Folder()));
            TForm1& form = program.Form1();
            QTRY_VERIFY2(script.Done(), c.name);
            QVERIFY2(script.Unexpected.isEmpty(), c.name);
            QVERIFY2(owner == &form && shown, c.name);
            QCOMPARE(behind, Joined(TriangleStart));
            const TBox& box = script.Boxes.at(0);
            QCOMPARE(box.Icon, expected.Icon);
            QCOMPARE(box.Title, expected.Title);
            QCOMPARE(box.Text, expected.Text);
            QCOMPARE(box.Format, expected.Format);
            QCOMPARE(box.Buttons, expected.Buttons);
            QVERIFY2(StateOf(form) == newGame, c.name);
        }
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestProgramSetup)
#include "ProgramSetupTest.moc"
