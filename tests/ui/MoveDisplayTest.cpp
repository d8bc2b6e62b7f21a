// SPDX-License-Identifier: GPL-3.0-or-later
// The move display: square by square along the path, then the move is applied, counted and
// the turn handed over or the game ended.

#include "WindowFixture.h"

namespace {

std::string Joined(const QStringList& rows) {
    std::string out;
    for (const QString& row : rows) (out += row.toStdString()) += '\n';
    return out;
}

TRows RowsFrom(const QStringList& rows, std::array<std::string, 8>& store) {
    TRows out;
    for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out[k] = store[k] = rows[i].toStdString();
    }
    return out;
}

// Near-finished triangle games. The human's goal is the top-left triangle, the computer's
// the bottom-right one.
const QStringList HumanOneAwayComputerOut = {"2222....", "222.....", "22......", ".2......",
                                             "....1...", "......11", ".....111", "....1111"};
const QStringList ComputerHomeHumanOneAway = {"2222....", "222.....", "22......", ".2......",
                                              ".......1", "......11", ".....111", "....1111"};
const QStringList BothOneAway = {"2222....", "222.....", "22......", ".2.....1",
                                 "........", "......11", ".....111", "....1111"};
const QStringList HumanHomeComputerOneAway = {"2222....", "222.....", "22......", "2......1",
                                              "........", "......11", ".....111", "....1111"};

enum TOutcome { HandToComputer = 3, HandToHuman = 1, HumanWins = 11, ComputerWins = 10, Draw = 7 };

} // namespace

class TestMoveDisplay : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    void humanChainIsShownSquareBySquare() {
        TTestForm1 form;
        SetPosition(form, {"........", "........", "........", "........", "..1.....", ".2......",
                           "1.......", "2......."});
        ClickSquare(form, 1, 8);
        ClickSquare(form, 3, 4);
        QCOMPARE(form.Game.GameState, gsHumanAnim);
        QCOMPARE(form.Game.PathEnd, 14);
        QCOMPARE(form.Timer2->Interval(), HumanFirstTick);
        const QStringList ticks[] = {
            {"........", "........", "........", "........", "..1.....", "H2......", "1.......",
             "........"},
            {"........", "........", "........", "........", "..1.....", ".2H.....", "1.......",
             "........"},
            {"........", "........", "........", "..2.....", "..1.....", ".2......", "1.......",
             "........"},
        };
        for (int i = 0; i < 3; ++i) {
            QVERIFY(form.Timer2->Enabled());
            form.Timer2Timer();
            QCOMPARE(form.Timer2->Interval(), TickInterval);
            QCOMPARE(form.Game.AnimStep, 12 + i);
            QCOMPARE(PictureRows(form), Joined(ticks[i]));
            if (i < 2) {
                QCOMPARE(form.Game.GameState, gsHumanAnim);
                QCOMPARE(form.Game.Board(1, 8), cHuman); // applied only at the end
            }
        }
        QVERIFY(!form.Timer2->Enabled());
        QCOMPARE(RowsOf(form.Game.Board), Joined(ticks[2]));
        QCOMPARE(form.Game.GameState, gsComputerTurn);
    }

    void computerChainIsShownSquareBySquare() {
        TTestForm1 form;
        SetPosition(form, {".......1", ".......2", "......1.", ".....2..", "........", "........",
                           "........", "........"});
        WritableGame(form).GameState = gsComputerTurn;
        StartComputerMove(form, {8, 6, 1, 5});
        QCOMPARE(form.Game.PathEnd, 14);
        const QStringList ticks[] = {
            {"........", ".......2", "......1C", ".....2..", "........", "........", "........",
             "........"},
            {"........", ".......2", ".....C1.", ".....2..", "........", "........", "........",
             "........"},
            {"........", ".......2", "......1.", ".....2..", ".....1..", "........", "........",
             "........"},
        };
        for (const QStringList& expected : ticks) {
            QVERIFY(form.Timer2->Enabled());
            form.Timer2Timer();
            QCOMPARE(PictureRows(form), Joined(expected));
        }
        QVERIFY(!form.Timer2->Enabled());
        QCOMPARE(RowsOf(form.Game.Board), Joined(ticks[2]));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(form.Game.LastComputerMove, (TMoveRec{8, 6, 1, 5}));
    }

    void aStepIsCompleteOnTheFirstTick() {
        TTestForm1 form;
        ClickSquare(form, 8, 5);
        ClickSquare(form, 8, 4);
        QCOMPARE(form.Game.PathEnd, 12);
        form.Timer2Timer();
        QVERIFY(!form.Timer2->Enabled());
        QCOMPARE(PictureRows(form), RowsOf(form.Game.Board));
        QCOMPARE(form.Game.Board(8, 4), cHuman);
        QCOMPARE(form.Game.Board(8, 5), cEmpty);
    }

    void endOfMove_data() {
        QTest::addColumn<int>("mover");
        QTest::addColumn<int>("firstMover");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("position");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("moveCount"); // from 5 before the move

        const QPoint h24(2, 4), h34(3, 4), h14(1, 4), c84(8, 4), c85(8, 5), c74(7, 4);
        for (int fm : {0, 1}) {
            const QString f = QString(" first %1").arg(fm);
            const int humanCount = fm == 1 ? 6 : 5, computerCount = fm == 0 ? 6 : 5;
            auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(what + f));
            };
            row("human, none done") << 2 << fm << 1 << HumanOneAwayComputerOut << h24 << h34
                                    << int(HandToComputer) << humanCount;
            row("human, computer done") << 2 << fm << 1 << ComputerHomeHumanOneAway << h24 << h34
                                        << int(ComputerWins) << humanCount;
            row("human, both done") << 2 << fm << 1 << ComputerHomeHumanOneAway << h24 << h14
                                    << int(Draw) << humanCount;
            row("computer, none done") << 1 << fm << 1 << HumanOneAwayComputerOut << QPoint(5, 5)
                                       << QPoint(6, 5) << int(HandToHuman) << computerCount;
            row("computer, human done") << 1 << fm << 1 << HumanHomeComputerOneAway << c84 << c74
                                        << int(HumanWins) << computerCount;
            row("computer, human done, easy") << 1 << fm << 0 << HumanHomeComputerOneAway << c84
                                              << c74 << int(HumanWins) << computerCount;
            row("computer, both done") << 1 << fm << 1 << HumanHomeComputerOneAway << c84 << c85
                                       << int(Draw) << computerCount;
        }
        QTest::newRow("human done, human first: the computer's last move")
            << 2 << 0 << 1 << HumanOneAwayComputerOut << h24 << h14 << int(HandToComputer) << 5;
        QTest::newRow("human done, computer first: human wins")
            << 2 << 1 << 1 << HumanOneAwayComputerOut << h24 << h14 << int(HumanWins) << 6;
        QTest::newRow("human done, computer first, easy: human wins")
            << 2 << 1 << 0 << HumanOneAwayComputerOut << h24 << h14 << int(HumanWins) << 6;
        QTest::newRow("computer done, computer first: the human's last move")
            << 1 << 1 << 1 << BothOneAway << c84 << c85 << int(HandToHuman) << 5;
        QTest::newRow("computer done, human first: computer wins")
            << 1 << 0 << 1 << BothOneAway << c84 << c85 << int(ComputerWins) << 6;
        // A first mover that only a damaged file brings: play goes on, nothing is counted.
        QTest::newRow("human done, unknown first mover")
            << 2 << 7 << 1 << HumanOneAwayComputerOut << h24 << h14 << int(HandToComputer) << 5;
        QTest::newRow("computer done, unknown first mover")
            << 1 << 7 << 1 << BothOneAway << c84 << c85 << int(HandToHuman) << 5;
    }

    void endOfMove() {
        QFETCH(int, mover);
        QFETCH(int, firstMover);
        QFETCH(int, level);
        QFETCH(QStringList, position);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, outcome);
        QFETCH(int, moveCount);

        TTestForm1 form;
        StartGame(form, arTriangle, fmHuman, level);
        WritableGame(form).FirstMover = firstMover;
        std::array<std::string, 8> store;
        SetPosition(form, RowsFrom(position, store));
        WritableGame(form).MoveCount = 5;
        const TMoveRec move{from.x(), to.x(), from.y(), to.y()};
        const TMoveRec earlierHuman{6, 6, 6, 5}, earlierComputer{2, 2, 2, 3};
        WritableGame(form).LastHumanMove = earlierHuman;
        WritableGame(form).LastComputerMove = earlierComputer;
        if (mover == cHuman) {
            WritableGame(form).GameState = gsHumanPick;
            ClickSquare(form, from.x(), from.y());
            ClickSquare(form, to.x(), to.y());
            QCOMPARE(form.Game.GameState, gsHumanAnim);
        } else {
            form.N12->setEnabled(true); // as after the human move that handed over
            StartComputerMove(form, move);
        }
        QCOMPARE(RunDisplay(form), 1);

        TBoard after = form.Game.Board;
        QCOMPARE(after(from.x(), from.y()), cEmpty);
        QCOMPARE(after(to.x(), to.y()), mover);
        QCOMPARE(PictureRows(form), RowsOf(after));
        QCOMPARE(form.Game.MoveCount, moveCount);
        QVERIFY(!form.Timer2->Enabled());

        const bool over = outcome >= Draw;
        QCOMPARE(form.ResultImage->isHidden(), !over);
        if (over) {
            QCOMPARE(form.Game.GameState, gsGameOver);
            TImage* face = outcome == HumanWins      ? form.Image11
                           : outcome == ComputerWins ? form.Image10
                                                     : form.Image7;
            QCOMPARE(form.ResultImage->Picture(), face->Picture());
            QCOMPARE(form.ResultImage->geometry(), QRect(200, 200, 34, 34));
            QVERIFY(!form.N5->isEnabled());
            QVERIFY(!form.N12->isEnabled());
            QVERIFY(!form.Timer1->Enabled());
            QCOMPARE(form.Game.LastHumanMove, earlierHuman);
            QCOMPARE(form.Game.LastComputerMove, earlierComputer);
            const int calls = outcome == HumanWins && level == lvNormal ? 1 : 0;
            QCOMPARE(form.HighScoreCalls, calls);
            if (calls) QCOMPARE(form.MoveCountAtHighScores, moveCount);
        } else if (outcome == HandToComputer) {
            QCOMPARE(form.Game.GameState, gsComputerTurn);
            QCOMPARE(form.Game.LastHumanMove, move);
            QCOMPARE(form.Game.LastComputerMove, earlierComputer);
            QVERIFY(form.N12->isEnabled());
            QVERIFY(form.Timer1->Enabled());
        } else {
            QCOMPARE(form.Game.GameState, gsHumanPick);
            QCOMPARE(form.Game.LastComputerMove, move);
            QCOMPARE(form.Game.LastHumanMove, earlierHuman);
            QVERIFY(form.N12->isEnabled()); // left alone
            QVERIFY(!form.Timer1->Enabled());
        }
        if (!over) QCOMPARE(form.HighScoreCalls, 0);
        QVERIFY(over || form.N5->isEnabled());
    }

    void moveCountIsHeldAt999() {
        struct Case {
            const char* what;
            int32_t firstMover;
            int before, after;
        };
        for (const Case c : {Case{"a counted pair at the cap", fmHuman, 999, 999},
                             Case{"a counted pair below the cap", fmHuman, 998, 999},
                             Case{"an uncounted move above the cap", fmComputer, 1500, 999}}) {
            TTestForm1 form;
            StartGame(form, arTriangle, c.firstMover);
            WritableGame(form).GameState = gsComputerTurn;
            WritableGame(form).MoveCount = c.before;
            StartComputerMove(form, {4, 5, 1, 1});
            RunDisplay(form);
            QVERIFY2(form.Game.MoveCount == c.after, c.what);
        }
    }
};

QTEST_MAIN(TestMoveDisplay)
#include "MoveDisplayTest.moc"
