// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn as the window runs it on a tick of Timer1.

#include "WindowFixture.h"
#include "support/Positions.h"

class TestComputerTurn : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    // Square start, computer first, normal level: twelve candidates, two of them best; one
    // draw decides between (2, 3) -> (4, 3) and (3, 2) -> (3, 4).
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
        form.Timer1Timer();

        QCOMPARE(form.Draw.Reseeds, 1);
        QCOMPARE(form.Draw.Draws, 1);
        QCOMPARE(form.Game.CurrentMove, (TMoveRec{from.x(), to.x(), from.y(), to.y()}));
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

    // A tick in any state but the computer's turn paints nothing and asks the computer
    // nothing, and Timer1 keeps running.
    void aTickInAnotherStateDoesNothing() {
        for (TGameState state :
             {gsGameOver, gsHumanPick, gsHumanTarget, gsHumanAnim, gsComputerAnim}) {
            TTestForm1 form;
            WritableGame(form).GameState = state;
            form.Timer1->SetEnabled(true);
            form.Timer2->SetEnabled(state == gsHumanAnim || state == gsComputerAnim);
            const std::string pictures = PictureRows(form);
            form.Timer1Timer();
            QVERIFY(form.Timer1->Enabled());
            QCOMPARE(form.Timer2->Enabled(), state == gsHumanAnim || state == gsComputerAnim);
            QCOMPARE(PictureRows(form), pictures);
            QCOMPARE(form.Draw.Reseeds, 0);
        }
    }
};

QTEST_MAIN(TestComputerTurn)
#include "ComputerTurnTest.moc"
