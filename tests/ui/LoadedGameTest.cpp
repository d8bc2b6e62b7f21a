// SPDX-License-Identifier: GPL-3.0-or-later
// What a loaded game becomes in the window: the face and the pick that a load clears, undo and
// move counting by the file, and a game that plays on to its end in a new window.

#include "FilesFixture.h"
#include "support/FolderTest.h"
#include "support/SeededHuman.h"

namespace {

void Answer(TFileDialog& dialog, const QString& path) {
    dialog.Answer = [path](TFileDialog& d) {
        d.FileName = path;
        return true;
    };
}

bool Press(TForm1& form, QKeySequence key) {
    return PressShortcut(form, key);
}
const QKeySequence Open(Qt::CTRL | Qt::Key_O);
const QKeySequence Save(Qt::CTRL | Qt::Key_S);

} // namespace

class TestLoadedGame : public TFolderTest {
    Q_OBJECT

    // A saved game of the triangle start, human first.
    QString StartFile() {
        const QString file = Path(QStringLiteral("start.tvr"));
        TProgram program(Folder());
        WriteSavedGame(file, RecordOf(program.Form1.Game));
        return file;
    }

  private slots:

    void loadAtGameOverHidesTheFaceAndEnablesSave() {
        const QString file = StartFile();
        TProgramOf<TTestForm1> program(Folder());
        TTestForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        EnterState(form, gsGameOver);
        QVERIFY(form.ResultImage->isVisible() && !form.N5->isEnabled());
        Answer(form.OpenDialog1, file);
        QVERIFY(Press(form, Open));
        QVERIFY(form.ResultImage->isHidden());
        QVERIFY(form.N5->isEnabled());
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
    }

    // The pick is gone with the load: the human picks afresh.
    void loadWhilePickedDropsThePick() {
        const QString file = StartFile();
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        ClickSquare(form, 7, 6);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        QVERIFY(PictureRows(form).find('H') != std::string::npos);
        Answer(form.OpenDialog1, file);
        QVERIFY(Press(form, Open));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
        ClickSquare(form, 7, 5); // empty: no destination without a pick
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QVERIFY(!form.Timer2->Enabled());
    }

    // Undo follows the file's move records, whatever it was before the load.
    void undoAfterALoad() {
        const QString file = Path(QStringLiteral("pair.tvr"));
        TSavedGame pair;
        {
            TProgram program(Folder());
            PlayOnePair(program.Form1);
            pair = RecordOf(program.Form1.Game);
        }
        TSavedGame noHumanMove = pair, noComputerMove = pair;
        noHumanMove.LastHumanMove.FromX = 0;
        noComputerMove.LastComputerMove.FromX = 0;
        const struct {
            const char* what;
            TSavedGame saved;
            bool undo;
        } cases[] = {{"both moves", pair, true},
                     {"no human move", noHumanMove, false},
                     {"no computer move", noComputerMove, false}};
        for (const auto& c : cases) {
            for (const bool undoBefore : {false, true}) {
                TProgram program(Folder());
                TForm1& form = program.Form1;
                QVERIFY(ShowActive(form));
                if (undoBefore) PlayOnePair(form);
                QCOMPARE(form.N12->isEnabled(), undoBefore);
                WriteSavedGame(file, c.saved);
                Answer(form.OpenDialog1, file);
                QVERIFY(Press(form, Open));
                QVERIFY2(form.N12->isEnabled() == c.undo, c.what);
                QVERIFY(Press(form, QKeySequence(Qt::Key_Delete)));
                if (c.undo) {
                    QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
                    QCOMPARE(PictureRows(form), Joined(TriangleStart));
                    QCOMPARE(form.Game.MoveCount, pair.MoveCount - 1);
                    QVERIFY(!form.N12->isEnabled());
                } else {
                    QVERIFY2(form.Game.Board == c.saved.Board, c.what);
                }
            }
        }
    }

    // Saved in a game the computer began; loaded while the settings say the human begins.
    void theFilesFirstMoverCounts() {
        const QString file = Path(QStringLiteral("computer first.tvr"));
        {
            TProgram program(Folder());
            TForm1& form = program.Form1;
            StartGame(form, arTriangle, fmComputer);
            form.Timer1Timer();
            RunDisplay(form);
            QCOMPARE(form.Game.GameState, gsHumanPick);
            WriteSavedGame(file, RecordOf(form.Game));
        }
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        QCOMPARE(form.Game.FirstMover, fmHuman);
        Answer(form.OpenDialog1, file);
        QVERIFY(Press(form, Open));
        QVERIFY(!form.N12->isEnabled());

        TModalScript script;
        int shown = -1;
        script.Then(Is<TForm2>(), [&](QWidget* w) {
            auto* form2 = static_cast<TForm2*>(w);
            shown = form2->RadioGroup2->ItemIndex();
            QCOMPARE(form2->RadioGroup2->Item(shown)->text(), QStringLiteral("Компьютер"));
            ClickButton(form2->BitBtn2);
        });
        QVERIFY(Press(form, QKeySequence(Qt::Key_F10)));
        QVERIFY(script.Done());
        QCOMPARE(shown, int(fmComputer));

        // The human's move completes the pair when the computer began.
        QCOMPARE(form.Game.MoveCount, 0);
        ClickSquare(form, 8, 5);
        ClickSquare(form, 8, 4);
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsComputerTurn);
        QCOMPARE(form.Game.MoveCount, 1);
    }

    // A game saved by the program plays on to its end in a window that never saw it.
    void aSavedGamePlaysOnInANewWindow() {
        const QString file = Path(QStringLiteral("midgame.tvr"));
        int32_t savedCount = 0;
        {
            TProgram program(Folder());
            TForm1& form = program.Form1;
            QVERIFY(ShowActive(form));
            StartGame(form, arSquare, fmComputer, lvEasy);
            TSeededHuman human(THumanStyle::Heading, 1);
            for (int pair = 0; pair < 6; ++pair) {
                form.Timer1Timer();
                RunDisplay(form);
                TMoveRec m;
                QVERIFY(human.Choose(form.Game, m));
                ClickSquare(form, m.FromX, m.FromY);
                ClickSquare(form, m.ToX, m.ToY);
                RunDisplay(form);
            }
            form.Timer1Timer();
            RunDisplay(form);
            QCOMPARE(form.Game.GameState, gsHumanPick);
            savedCount = form.Game.MoveCount;
            QCOMPARE(savedCount, 6);
            Answer(form.SaveDialog1, file);
            QVERIFY(Press(form, Save));
        }

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        Answer(form.OpenDialog1, file);
        QVERIFY(Press(form, Open));
        QCOMPARE(form.Game.MoveCount, savedCount);
        QCOMPARE(form.Game.Arrangement, arSquare);
        TModalScript script; // no window may open: the easy level records nothing
        TSeededHuman human(THumanStyle::Heading, 2);
        int humanMoves = 0, computerMoves = 0;
        while (form.Game.GameState != gsGameOver && humanMoves < 300) {
            QCOMPARE(PictureRows(form), RowsOf(form.Game.Board));
            if (form.Game.GameState == gsHumanPick) {
                TMoveRec m;
                QVERIFY2(human.Choose(form.Game, m), "the human has no move");
                ClickSquare(form, m.FromX, m.FromY);
                ClickSquare(form, m.ToX, m.ToY);
                ++humanMoves;
            } else {
                QCOMPARE(form.Game.GameState, gsComputerTurn);
                form.Timer1Timer();
                ++computerMoves;
            }
            QVERIFY(form.Game.GameState == gsHumanAnim || form.Game.GameState == gsComputerAnim);
            RunDisplay(form);
        }
        QCOMPARE(form.Game.GameState, gsGameOver);
        QVERIFY(form.ResultImage->isVisible());
        QVERIFY(!form.N5->isEnabled() && !form.N12->isEnabled());
        QVERIFY(script.Unexpected.isEmpty());
        // Counted by the file's first mover: the computer began, so each human move closes
        // a pair.
        QCOMPARE(form.Game.MoveCount, savedCount + humanMoves);
        // The loaded game went on with the human's move and ends after one.
        QCOMPARE(computerMoves, humanMoves - 1);
        QVERIFY(!QFile::exists(Path(QStringLiteral("best.ok"))));
        qInfo("over after %d human and %d computer moves from the file, MoveCount %d", humanMoves,
              computerMoves, form.Game.MoveCount);
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestLoadedGame)
#include "LoadedGameTest.moc"
