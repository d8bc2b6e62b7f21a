// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn as the window runs it on a tick of Timer1.

#include "WindowFixture.h"

namespace {

const TRows SquareStart = {"111.....", "111.....", "111.....", "........",
                           "........", ".....222", ".....222", ".....222"};

} // namespace

class TestComputerTurn : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    // Square start, computer first, normal level: twelve candidates, four exact ties; only
    // the last draw decides between (2, 3) -> (4, 3) and (3, 2) -> (3, 4).
    void choosesAndStartsItsMove_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("level");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("draws 0") << 0 << 1 << QPoint(2, 3) << QPoint(4, 3);
        QTest::newRow("draws 1") << 1 << 1 << QPoint(3, 2) << QPoint(3, 4);
        QTest::newRow("draws 0, easy") << 0 << 0 << QPoint(2, 3) << QPoint(4, 3);
    }

    void choosesAndStartsItsMove() {
        QFETCH(int, draw);
        QFETCH(int, level);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);

        TTestForm1 form;
        form.Draw.Value = draw;
        StartGame(form, arSquare, fmComputer, level);
        QCOMPARE(form.Game.GameState, gsComputerTurn);
        QVERIFY(form.Timer1->Enabled());
        WritableGame(form).SearchDepth = 5;
        form.Timer1Timer();

        QCOMPARE(form.Draw.Reseeds, 1);
        QCOMPARE(form.Draw.Draws, 4);
        QCOMPARE(form.Game.CurrentMove, (TMoveRec{from.x(), to.x(), from.y(), to.y()}));
        QCOMPARE(form.Game.SearchDepth, 3);
        QCOMPARE(form.Game.GameState, gsComputerAnim);
        QCOMPARE(form.Game.AnimStep, 11);
        QCOMPARE(form.Game.AnimSide, cComputer);
        QCOMPARE(form.Game.PathBoard(from.x(), from.y()), 11);
        QVERIFY(!form.Timer1->Enabled());
        QVERIFY(form.Timer2->Enabled());
        QCOMPARE(form.Timer2->Interval(), ComputerFirstTick);
        QCOMPARE(RowsOf(form.Game.Board), Joined(SquareStart));
        QCOMPARE(form.PieceImage(from.x(), from.y())->Picture(), form.Image4->Picture());

        // Both moves are single jumps: shown and applied on the first tick.
        form.Timer2Timer();
        QCOMPARE(form.Game.Board(from.x(), from.y()), cEmpty);
        QCOMPARE(form.Game.Board(to.x(), to.y()), cComputer);
        QCOMPARE(PictureRows(form), RowsOf(form.Game.Board));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(form.Game.MoveCount, 0);
        QVERIFY(!form.N12->isEnabled()); // the computer's first move gives nothing to undo
    }

    // A tick in any state but the computer's turn changes nothing, and Timer1 keeps running.
    void aTickInAnotherStateDoesNothing() {
        for (TGameState state :
             {gsGameOver, gsHumanPick, gsHumanTarget, gsHumanAnim, gsComputerAnim}) {
            TTestForm1 form;
            WritableGame(form).GameState = state;
            WritableGame(form).CurrentMove = {8, 8, 5, 4};
            WritableGame(form).SearchDepth = 7;
            form.Timer1->SetEnabled(true);
            form.Timer2->SetEnabled(state == gsHumanAnim || state == gsComputerAnim);
            const std::string pictures = PictureRows(form);
            const TBoard board = form.Game.Board;
            form.Timer1Timer();
            QCOMPARE(form.Game.GameState, state);
            QCOMPARE(form.Game.CurrentMove, (TMoveRec{8, 8, 5, 4}));
            QCOMPARE(form.Game.SearchDepth, 7);
            QVERIFY(form.Game.Board == board);
            QVERIFY(form.Timer1->Enabled());
            QCOMPARE(form.Timer2->Enabled(), state == gsHumanAnim || state == gsComputerAnim);
            QCOMPARE(PictureRows(form), pictures);
            QCOMPARE(form.Draw.Reseeds, 0);
        }
    }

    // Every computer piece is walled in: the turn goes back to the human, and undo goes off
    // because the last computer move on record is not the reply to the last human move.
    void noMoveHandsTheTurnBack() {
        TTestForm1 form;
        const TRows walled = {"122.....", "2.......", "2.......", "........",
                              "........", "......22", ".....222", "....2222"};
        SetPosition(form, walled);
        WritableGame(form).LastHumanMove = {4, 4, 5, 4};
        WritableGame(form).LastComputerMove = {3, 3, 2, 3};
        form.N12->setEnabled(true);
        WritableGame(form).GameState = gsComputerTurn;
        form.Timer1->SetEnabled(true);
        form.Timer1Timer();

        QCOMPARE(form.Game.GameState, gsHumanPick);
        QVERIFY(!form.Timer1->Enabled());
        QVERIFY(!form.Timer2->Enabled());
        QVERIFY(!form.N12->isEnabled());
        QCOMPARE(form.Game.LastHumanMove.FromX, 0);
        QCOMPARE(RowsOf(form.Game.Board), Joined(walled));
        QCOMPARE(PictureRows(form), Joined(walled));
        QCOMPARE(form.Draw.Reseeds, 1);

        // The human plays on and hands the turn over as usual.
        ClickSquare(form, 1, 2);
        ClickSquare(form, 2, 2);
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsComputerTurn);
        QVERIFY(form.N12->isEnabled());
    }
};

QTEST_MAIN(TestComputerTurn)
#include "ComputerTurnTest.moc"
