// SPDX-License-Identifier: GPL-3.0-or-later
// Menu commands of the main window reached by their shortcuts: new game, exit and the
// information windows.

#include "WindowFixture.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

namespace {

const TRows TriangleStart = {"1111....", "111.....", "11......", "1.......",
                             ".......2", "......22", ".....222", "....2222"};
const TRows Midgame = {"111.1...", "111.....", "11......", "1.......",
                       ".......2", ".....222", "......22", "....2222"};

// The main window with its five other windows, as the program creates them.
struct TProgram {
    TTestForm1 Form1;
    TForm2 Form2{&Form1};
    TForm3 Form3{&Form1};
    TForm4 Form4{&Form1};
    TForm5 Form5{&Form1};
    TForm6 Form6{&Form1};
    QTemporaryDir BestDir; // the best-games window creates its file here, not beside the test
    TProgram() {
        Form1.Forms = {&Form2, &Form3, &Form4, &Form5, &Form6};
        Form2.SetGame(&Form1.Game);
        Form1.SetBestFilePath(BestDir.filePath("best.ok"));
    }
};

// Puts the game into the given state the way play reaches it, with a shown move under way
// in states 4 and 5.
void EnterState(TTestForm1& form, TGameState state) {
    SetPosition(form, Midgame);
    WritableGame(form).MoveCount = 1;
    WritableGame(form).GameState = gsHumanPick;
    switch (state) {
    case gsHumanTarget:
        ClickSquare(form, 8, 5);
        break;
    case gsHumanAnim:
        ClickSquare(form, 8, 5);
        ClickSquare(form, 8, 4);
        break;
    case gsComputerTurn:
        WritableGame(form).GameState = gsComputerTurn, form.Timer1->SetEnabled(true);
        break;
    case gsComputerAnim:
        WritableGame(form).GameState = gsComputerTurn;
        StartComputerMove(form, {5, 6, 1, 1});
        break;
    case gsGameOver:
        WritableGame(form).GameState = gsGameOver;
        break;
    default:
        break;
    }
    QCOMPARE(form.Game.GameState, state);
}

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
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    void newGameActsBetweenMovesOnly_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("acts");
        QTest::newRow("game over") << 0 << true;
        QTest::newRow("human to pick") << 1 << true;
        QTest::newRow("piece picked") << 2 << true;
        QTest::newRow("computer to move") << 3 << false;
        QTest::newRow("human move shown") << 4 << false;
        QTest::newRow("computer move shown") << 5 << false;
    }

    void newGameActsBetweenMovesOnly() {
        QFETCH(int, state);
        QFETCH(bool, acts);
        TProgram program;
        TTestForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        EnterState(form, TGameState(state));
        form.ResultImage->setVisible(state == gsGameOver);
        form.N5->setEnabled(state != gsGameOver);
        const TSnapshot before = Snap(form);
        QTest::keyClick(&form, Qt::Key_F2);
        if (!acts) {
            QVERIFY(Snap(form) == before);
            return;
        }
        QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(form.Game.MoveCount, 0);
        QVERIFY(form.ResultImage->isHidden());
        QVERIFY(form.N5->isEnabled());
        QVERIFY(!form.N12->isEnabled());
    }

    // New game works again once the move has been shown and handed back.
    void newGameAfterTheComputersMove() {
        TProgram program;
        TTestForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        EnterState(form, gsComputerAnim);
        QTest::keyClick(&form, Qt::Key_F2);
        QCOMPARE(RowsOf(form.Game.Board), Joined(Midgame));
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
                TProgram program;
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
            TProgram program;
            TTestForm1& form = program.Form1;
            QVERIFY(ShowActive(form));
            EnterState(form, state);
            form.N8->trigger();
            QVERIFY(!form.isVisible());
        }
    }
};

QTEST_MAIN(TestCommands)
#include "CommandsTest.moc"
