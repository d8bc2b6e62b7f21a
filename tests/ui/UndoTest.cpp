// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of the human's last move and the computer's reply, by the Del key.

#include "WindowFixture.h"

#include <QAction>

namespace {

const TRows TriangleStart = {"1111....", "111.....", "11......", "1.......",
                             ".......2", "......22", ".....222", "....2222"};

// The human has moved (6, 7) -> (6, 6) and the computer replied (4, 1) -> (5, 1).
const TRows AfterOnePair = {"111.1...", "111.....", "11......", "1.......",
                            ".......2", ".....222", "......22", "....2222"};
const TMoveRec HumanPair{6, 6, 7, 6};
const TMoveRec ComputerPair{4, 5, 1, 1};

void SetUpAfterOnePair(TTestForm1& form) {
    SetPosition(form, AfterOnePair);
    WritableGame(form).LastHumanMove = HumanPair;
    WritableGame(form).LastComputerMove = ComputerPair;
    WritableGame(form).MoveCount = 1;
    WritableGame(form).GameState = gsHumanPick;
    form.N12->setEnabled(true);
}

void PressDel(TForm1& form) {
    QTest::keyClick(&form, Qt::Key_Delete);
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    void nothingToUndoAfterANewGame() {
        for (int32_t first : {fmHuman, fmComputer}) {
            TTestForm1 form;
            QVERIFY(ShowActive(form));
            StartGame(form, arTriangle, first);
            if (first == fmComputer) {
                form.Timer1Timer();
                RunDisplay(form);
                QCOMPARE(form.Game.GameState, gsHumanPick);
            }
            const TBoard board = form.Game.Board;
            QVERIFY(!form.N12->isEnabled());
            PressDel(form);
            form.N12Click(); // even if it were reached
            QVERIFY(form.Game.Board == board);
            QCOMPARE(PictureRows(form), RowsOf(board));
            QCOMPARE(form.Game.GameState, gsHumanPick);
            QCOMPARE(form.Game.MoveCount, 0);
        }
    }

    // A whole pair played through the window, then taken back with Del.
    void undoRestoresThePositionBeforeTheHumansMove() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        ClickSquare(form, 6, 7);
        ClickSquare(form, 6, 6);
        RunDisplay(form);
        QVERIFY(form.N12->isEnabled());
        form.Timer1Timer();
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(form.Game.MoveCount, 1);
        QVERIFY(RowsOf(form.Game.Board) != Joined(TriangleStart));

        PressDel(form);
        QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(form.Game.MoveCount, 0);
        QVERIFY(!form.N12->isEnabled());
        QCOMPARE(form.Game.LastHumanMove.FromX, 0);
        QCOMPARE(form.Game.LastComputerMove.FromX, 0);

        // Once only.
        form.N12Click();
        QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
        QCOMPARE(form.Game.MoveCount, 0);
    }

    // The picked piece is the one that moved last: its square ends empty and it stands on
    // its old square at its normal size.
    void undoWhileAPieceIsPicked() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        SetUpAfterOnePair(form);
        ClickSquare(form, 6, 6);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        PressDel(form);
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
        QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        // The other fields of the records stay as they were.
        QCOMPARE(form.Game.LastHumanMove, (TMoveRec{0, 6, 7, 6}));
        QCOMPARE(form.Game.LastComputerMove, (TMoveRec{0, 5, 1, 1}));
    }

    // The computer's reply landed on the square the human left: that square goes back to the
    // human, the computer's piece to its own start.
    void undoWhenTheReplyLandedWhereTheHumanStarted() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        const TRows before = {"........", "........", "........", "........",
                              "....1...", "........", "....2...", "........"};
        SetPosition(form, before);
        WritableGame(form).MoveCount = 3;
        ClickSquare(form, 5, 7);
        ClickSquare(form, 5, 6);
        RunDisplay(form);
        StartComputerMove(form, {5, 5, 5, 7}); // jumps over the human's piece onto (5, 7)
        RunDisplay(form);
        QCOMPARE(RowsOf(form.Game.Board), Joined({"........", "........", "........", "........",
                                                  "........", "....2...", "....1...", "........"}));
        QCOMPARE(form.Game.MoveCount, 4);

        PressDel(form);
        QCOMPARE(RowsOf(form.Game.Board), Joined(before));
        QCOMPARE(PictureRows(form), Joined(before));
        QCOMPARE(form.Game.MoveCount, 3);
        QCOMPARE(form.Game.GameState, gsHumanPick);
    }

    void undoIsRefused_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QPoint>("humanFrom"); // LastHumanMove's source
        QTest::addColumn<int>("computerFromX");
        for (int state : {0, 3, 4, 5})
            QTest::newRow(qPrintable(QString("state %1").arg(state))) << state << QPoint(6, 7) << 4;
        QTest::newRow("no human move on record") << 1 << QPoint(0, 7) << 4;
        QTest::newRow("a negative source") << 2 << QPoint(-3, 7) << 4;
        // Only a damaged saved game brings these.
        QTest::newRow("no computer move on record") << 1 << QPoint(6, 7) << 0;
        QTest::newRow("a source off the board") << 1 << QPoint(6, 12) << 4;
    }

    void undoIsRefused() {
        QFETCH(int, state);
        QFETCH(QPoint, humanFrom);
        QFETCH(int, computerFromX);
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        SetUpAfterOnePair(form);
        WritableGame(form).LastHumanMove.FromX = humanFrom.x();
        WritableGame(form).LastHumanMove.FromY = humanFrom.y();
        WritableGame(form).LastComputerMove.FromX = computerFromX;
        WritableGame(form).GameState = TGameState(state);
        const TMoveRec human = form.Game.LastHumanMove;
        PressDel(form);
        form.N12Click();
        QCOMPARE(RowsOf(form.Game.Board), Joined(AfterOnePair));
        QCOMPARE(PictureRows(form), Joined(AfterOnePair));
        QCOMPARE(int(form.Game.GameState), state);
        QCOMPARE(form.Game.MoveCount, 1);
        QCOMPARE(form.Game.LastHumanMove, human);
        QVERIFY(form.N12->isEnabled());
    }

    // A disabled undo runs nothing, even where the records would allow it.
    void disabledUndoIgnoresDel() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        SetUpAfterOnePair(form);
        form.N12->setEnabled(false);
        PressDel(form);
        QCOMPARE(RowsOf(form.Game.Board), Joined(AfterOnePair));
        form.N12->setEnabled(true);
        PressDel(form);
        QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
    }
};

QTEST_MAIN(TestUndo)
#include "UndoTest.moc"
