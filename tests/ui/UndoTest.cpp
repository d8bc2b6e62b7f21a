// SPDX-License-Identifier: GPL-3.0-or-later
// Undo by the Del key as the window paints it, and a disabled undo.

#include "WindowFixture.h"
#include "support/Positions.h"

#include <QAction>

namespace {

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

    // Del takes the pair back as the flow reports it, the picked piece at its normal size
    // again, or paints nothing where the flow refuses.
    void delPaintsWhatTheFlowReports_data() {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("a pair") << false << false;
        QTest::newRow("a pair with the piece that moved picked") << true << false;
        QTest::newRow("a damaged record: refused") << false << true;
    }

    void delPaintsWhatTheFlowReports() {
        QFETCH(bool, picked);
        QFETCH(bool, damaged);
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        SetUpAfterOnePair(form);
        if (damaged) WritableGame(form).LastComputerMove.FromX = 0;
        if (picked) ClickSquare(form, 6, 6);
        const std::string before = PictureRows(form);
        PressDel(form);
        QCOMPARE(PictureRows(form), damaged ? before : Joined(TriangleStart));
        QCOMPARE(RowsOf(form.Game.Board), Joined(damaged ? AfterOnePair : TriangleStart));
        QCOMPARE(form.N12->isEnabled(), damaged);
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
