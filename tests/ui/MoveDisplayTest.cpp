// SPDX-License-Identifier: GPL-3.0-or-later
// The move display as the window paints it: the moving piece enlarged square by square on the
// clock of the move display, then the end of the move as the flow reports it: the face, the
// menu items, the clocks and the record of a win.

#include "WindowFixture.h"

namespace {

// Near-finished triangle games. The human's goal is the top-left triangle, the computer's
// the bottom-right one.
const TRows HumanOneAwayComputerOut = {"2222....", "222.....", "22......", ".2......",
                                       "....1...", "......11", ".....111", "....1111"};
// The computer's ten pieces are all home. The human lacks only the step from (2, 4) to (1, 4).
const TRows ComputerHomeHumanOneAway = {"2222....", "222.....", "22......", ".2......",
                                        ".......1", "......11", ".....111", "....1111"};
// The computer's last piece stands at (8, 4), one step above its goal square (8, 5), and the
// human's at (2, 4).
const TRows BothOneAway = {"2222....", "222.....", "22......", ".2.....1",
                           "........", "......11", ".....111", "....1111"};

// The order matters: everything from HumanWins on ends the game, and the test below compares with
// >= to tell.
enum TOutcome { HandToComputer, HandToHuman, HumanWins, ComputerWins, Draw };

// A chain of two jumps and the board after each tick: 'H' and 'C' the enlarged piece.
struct TChainShown {
    // Names the case in a failure message.
    const char* what;
    int32_t side;
    TRows position;
    // The initialiser order is FromX, ToX, FromY, ToY, so {1, 3, 8, 4} goes from (1, 8) to (3, 4).
    TMoveRec move;
    // The clock's interval before the first tick, which has a constant of its own for each side.
    // After it every tick uses TickInterval.
    int firstTick;
    // The start square empties with the first tick. The last entry shows an ordinary piece again:
    // the human's passes (1, 6) and (3, 6) as 'H' and stands on (3, 4) as '2'.
    std::array<TRows, 3> ticks;
};

// clang-format off
const TChainShown Chains[] = {
    {"the human's", cHuman,
     {"........", "........", "........", "........", "..1.....", ".2......", "1.......", "2......."},
     {1, 3, 8, 4}, HumanFirstTick,
     {{{"........", "........", "........", "........", "..1.....", "H2......", "1.......", "........"},
       {"........", "........", "........", "........", "..1.....", ".2H.....", "1.......", "........"},
       {"........", "........", "........", "..2.....", "..1.....", ".2......", "1.......", "........"}}}},
    {"the computer's", cComputer,
     {".......1", ".......2", "......1.", ".....2..", "........", "........", "........", "........"},
     {8, 6, 1, 5}, ComputerFirstTick,
     {{{"........", ".......2", "......1C", ".....2..", "........", "........", "........", "........"},
       {"........", ".......2", ".....C1.", ".....2..", "........", "........", "........", "........"},
       {"........", ".......2", "......1.", ".....2..", ".....1..", "........", "........", "........"}}}},
};
// clang-format on

} // namespace

// Both tests set up a position, start a move as its side would and then drive the display by hand,
// comparing the pictures with the expected rows. The first looks at each tick on the way, the
// second only at what is left when the display has run out. Each case gets a new form.
class TestMoveDisplay : public QObject {
    Q_OBJECT
  private slots:
    // With ticks by hand the board can be compared between any two of them, without waiting on
    // real time.
    void initTestCase() { TTimer::ManualTicks = true; }

    void aChainIsPaintedSquareBySquare() {
        for (const TChainShown& c : Chains) {
            TTestForm1 form;
            SetPosition(form, c.position);
            // The human's move goes through the two clicks a player would make, naming only its
            // start and end, so the squares between must come from the program.
            if (c.side == cHuman) {
                ClickSquare(form, c.move.FromX, c.move.FromY);
                ClickSquare(form, c.move.ToX, c.move.ToY);
            } else {
                StartComputerMove(form, c.move);
            }
            QVERIFY2(form.Timer2->Enabled(), c.what);
            QCOMPARE(form.Timer2->Interval(), c.firstTick);
            for (const TRows& expected : c.ticks) {
                QVERIFY2(form.Timer2->Enabled(), c.what);
                // One tick moves the piece one square of its path. The clock must still be running
                // before each of the three and stopped after the last.
                form.Timer2Timer();
                QCOMPARE(form.Timer2->Interval(), TickInterval);
                QCOMPARE(PictureRows(form), Joined(expected));
            }
            QVERIFY2(!form.Timer2->Enabled(), c.what);
            // The game's own board must agree with the last picture, not just the view.
            QCOMPARE(RowsOf(form.Game.Board), Joined(c.ticks[2]));
        }
    }

    // Plain ints spare the enums a metatype declaration. The position column is an index into the
    // array in the test, and the mover is 2 for the human and 1 for the computer, as on the
    // boards.
    void theEndOfAMoveIsPainted_data() {
        QTest::addColumn<int>("mover");
        QTest::addColumn<int>("firstMover");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("moveCount"); // from 5 before the move

        // The human steps sideways, away from the goal square (1, 4), so nobody has finished. The
        // human also began, so the pair is still open and the count stays 5.
        QTest::newRow("the human's move hands over")
            << 2 << 0 << 1 << 0 << QPoint(2, 4) << QPoint(3, 4) << int(HandToComputer) << 5;
        // The computer moves second here, so its move closes the pair: 5 becomes 6.
        QTest::newRow("the computer's move hands over")
            << 1 << 0 << 1 << 0 << QPoint(5, 5) << QPoint(6, 5) << int(HandToHuman) << 6;
        // With the computer as first mover the human's move closes the pair, so the win counts 6.
        QTest::newRow("the human wins")
            << 2 << 1 << 1 << 0 << QPoint(2, 4) << QPoint(1, 4) << int(HumanWins) << 6;
        // The same win on level 0: the window looks alike, but nothing may be ranked.
        QTest::newRow("the human wins on the easy level")
            << 2 << 1 << 0 << 0 << QPoint(2, 4) << QPoint(1, 4) << int(HumanWins) << 6;
        // The computer gets home while the human's piece still stands at (2, 4).
        QTest::newRow("the computer wins")
            << 1 << 0 << 1 << 2 << QPoint(8, 4) << QPoint(8, 5) << int(ComputerWins) << 6;
        // The computer was home already and the human, who began, arrives with this move, so both
        // are finished. The pair stays open and the count is 5.
        QTest::newRow("a draw") << 2 << 0 << 1 << 1 << QPoint(2, 4) << QPoint(1, 4) << int(Draw)
                                << 5;
    }

    void theEndOfAMoveIsPainted() {
        QFETCH(int, mover);
        QFETCH(int, firstMover);
        QFETCH(int, level);
        QFETCH(int, position);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, outcome);
        QFETCH(int, moveCount);

        TTestForm1 form;
        StartGame(form, arTriangle, firstMover, level);
        const TRows* positions[] = {&HumanOneAwayComputerOut, &ComputerHomeHumanOneAway,
                                    &BothOneAway};
        // The new game supplies the first mover and level. The position then replaces its board.
        SetPosition(form, *positions[position]);
        WritableGame(form).MoveCount = 5;
        if (mover == cHuman) {
            // The clicks need a game that waits for the human's pick, also in the rows where the
            // computer began.
            WritableGame(form).GameState = gsHumanPick;
            ClickSquare(form, from.x(), from.y());
            ClickSquare(form, to.x(), to.y());
        } else {
            form.N12->setEnabled(true); // as after the human move that handed over
            StartComputerMove(form, {from.x(), to.x(), from.y(), to.y()});
        }
        RunDisplay(form);

        // No enlarged piece may be left behind: the pictures match the board exactly.
        QCOMPARE(PictureRows(form), RowsOf(form.Game.Board));
        QCOMPARE(form.Game.MoveCount, moveCount);
        QVERIFY(!form.Timer2->Enabled());
        const bool over = outcome >= HumanWins;
        QCOMPARE(form.ResultImage->isHidden(), !over);
        // Saving and undo go off together when the game ends and stay on after a plain hand-over.
        QCOMPARE(form.N5->isEnabled(), !over);
        QCOMPARE(form.N12->isEnabled(), !over);
        // Only a hand-over to the computer starts its clock. After its own move, or at the end, it
        // must be still.
        QCOMPARE(form.Timer1->Enabled(), outcome == HandToComputer);
        if (over) {
            TImage* face = outcome == HumanWins      ? form.Image11
                           : outcome == ComputerWins ? form.Image10
                                                     : form.Image7;
            QCOMPARE(form.ResultImage->Picture(), face->Picture());
            // The face keeps its place, and its size follows from the 34 x 34 picture.
            QCOMPARE(form.ResultImage->geometry(), QRect(200, 200, 34, 34));
        }
        // The win is ranked with its final count, after the display has stopped.
        const int calls = outcome == HumanWins && level == lvNormal ? 1 : 0;
        QCOMPARE(form.HighScoreCalls, calls);
        // The count seen at the call must already include the winning move: 6, not the 5 set
        // before it.
        if (calls) QCOMPARE(form.MoveCountAtHighScores, moveCount);
    }
};

// The forms are real widgets, so the tests need the QApplication this macro sets up.
QTEST_MAIN(TestMoveDisplay)
#include "MoveDisplayTest.moc"
