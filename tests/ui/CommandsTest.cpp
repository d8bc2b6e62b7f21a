// SPDX-License-Identifier: GPL-3.0-or-later
// Menu commands of the main window reached by their shortcuts: the states in which new game,
// settings and the file commands act, exit and the information windows.

#include "FilesFixture.h"

namespace {

// A file dialog that counts its openings and is cancelled.
void CountOpenings(TFileDialog& dialog, int& openings) {
    dialog.Answer = [&openings](TFileDialog&) {
        ++openings;
        return false;
    };
}

bool Press(TForm1& form, QKeySequence key) {
    return PressShortcut(form, key);
}
const QKeySequence Open(Qt::CTRL | Qt::Key_O);
const QKeySequence Save(Qt::CTRL | Qt::Key_S);

struct TSnapshot {
    TGameState state;
    std::string board, pictures;
    bool timer1, timer2;
    int moveCount;
    bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snap(const TForm1& form) {
    return {form.Game.GameState,    RowsOf(form.Game.Board), PictureRows(form),
            form.Timer1->Enabled(), form.Timer2->Enabled(),  form.Game.MoveCount};
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT
    QTemporaryDir dir_; // the best-games window makes its file here, not beside the test

  private slots:
    // Save acts in states 1 and 2, open, new game and settings in 0, 1 and 2; elsewhere
    // nothing happens and no window opens. Save stays enabled here even at game over, where
    // the game disables it, so that only the command's own test can refuse it.
    void commandsActOnlyInTheirStates_data() {
        QTest::addColumn<int>("state");
        for (int state = gsGameOver; state <= gsComputerAnim; ++state)
            QTest::addRow("state %d", state) << state;
    }
    void commandsActOnlyInTheirStates() {
        QFETCH(int, state);
        const bool betweenMoves = state <= gsHumanTarget;
        const bool humansTurn = state == gsHumanPick || state == gsHumanTarget;
        for (const char* command : {"save", "open", "new game", "settings"}) {
            TProgramOf<TTestForm1> program(dir_.path());
            TTestForm1& form = program.Form1;
            QVERIFY(ShowActive(form));
            EnterState(form, TGameState(state));
            form.N5->setEnabled(true);
            const TWindowState before = StateOf(form);
            int openings = 0;
            CountOpenings(form.SaveDialog1, openings);
            CountOpenings(form.OpenDialog1, openings);
            TModalScript script;
            const std::string_view c = command;
            if (c == "save") QVERIFY(Press(form, Save));
            if (c == "open") QVERIFY(Press(form, Open));
            if (c == "new game") QVERIFY(Press(form, QKeySequence(Qt::Key_F2)));
            if (c == "settings") {
                if (betweenMoves)
                    script.Then(Is<TForm2>(),
                                [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
                QVERIFY(Press(form, QKeySequence(Qt::Key_F10)));
            }
            const bool acts = c == "save" ? humansTurn : betweenMoves;
            QVERIFY2(script.Done() && script.Unexpected.isEmpty(), command);
            if (c == "save" || c == "open") QVERIFY2(openings == (acts ? 1 : 0), command);
            if (c == "new game" && acts) {
                QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
                QCOMPARE(PictureRows(form), Joined(TriangleStart));
                QCOMPARE(form.Game.MoveCount, 0);
                QVERIFY(form.ResultImage->isHidden());
                QVERIFY(!form.N12->isEnabled());
            } else {
                QVERIFY2(StateOf(form) == before, command);
            }
        }
    }

    // New game works again once the move has been shown and handed back.
    void newGameAfterTheComputersMove() {
        TProgramOf<TTestForm1> program(dir_.path());
        TTestForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        EnterState(form, gsComputerAnim);
        const std::string board = RowsOf(form.Game.Board);
        QTest::keyClick(&form, Qt::Key_F2);
        QCOMPARE(RowsOf(form.Game.Board), board);
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QTest::keyClick(&form, Qt::Key_F2);
        QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
    }

    // The rules, author and best-games windows open in every state and leave the game and
    // its timers as they were.
    void informationWindowsOpenInEveryState() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* window;
        };
        const Key keys[] = {{Qt::Key_F1, Qt::NoModifier, "TForm6"},
                            {Qt::Key_F1, Qt::ControlModifier, "TForm3"},
                            {Qt::Key_F9, Qt::NoModifier, "TForm4"}};
        for (int state = 0; state <= 5; ++state)
            for (const Key& k : keys) {
                TProgramOf<TTestForm1> program(dir_.path());
                TTestForm1& form = program.Form1;
                QVERIFY(ShowActive(form));
                EnterState(form, TGameState(state));
                const TSnapshot before = Snap(form);
                TModalAnswer answer;
                QTest::keyClick(&form, k.key, k.modifiers);
                QVERIFY2(answer.Seen, k.window);
                QCOMPARE(answer.Seen->metaObject()->className(), k.window);
                QVERIFY(!answer.Seen->isVisible());
                QVERIFY(Snap(form) == before);
            }
    }

    void exitClosesTheWindowInAnyState() {
        for (TGameState state : {gsHumanPick, gsComputerAnim}) {
            TProgramOf<TTestForm1> program(dir_.path());
            TTestForm1& form = program.Form1;
            QVERIFY(ShowActive(form));
            EnterState(form, state);
            form.N8->trigger();
            QVERIFY(!form.isVisible());
        }
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestCommands)
#include "CommandsTest.moc"
