// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the board: picking a piece, changing the pick, choosing a destination.

#include "WindowFixture.h"

namespace {

const TRows TriangleStart = {"1111....", "111.....", "11......", "1.......",
                             ".......2", "......22", ".....222", "....2222"};

// Rows of text from a table column.
std::string Joined(const QStringList& rows) {
    std::string out;
    for (const QString& row : rows) (out += row.toStdString()) += '\n';
    return out;
}

const TMoveRec Untouched{3, 4, 3, 4};

} // namespace

class TestHumanInput : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    void clicks_data() {
        QTest::addColumn<int>("state");   // before the clicks
        QTest::addColumn<QPoint>("pick"); // clicked first, in state 1; (0, 0) for none
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QPoint>("from"); // CurrentMove afterwards
        QTest::addColumn<QPoint>("to");

        const QStringList start = {"1111....", "111.....", "11......", "1.......",
                                   ".......2", "......22", ".....222", "....2222"};
        const QStringList picked77 = {"1111....", "111.....", "11......", "1.......",
                                      ".......2", "......22", ".....2H2", "....2222"};
        const QPoint none(0, 0), untouchedFrom(3, 3), untouchedTo(4, 4);

        QTest::newRow("1: a computer piece")
            << 1 << none << QPoint(1, 1) << 1 << start << untouchedFrom << untouchedTo;
        QTest::newRow("1: an empty square")
            << 1 << none << QPoint(5, 5) << 1 << start << untouchedFrom << untouchedTo;
        QTest::newRow("1: own piece")
            << 1 << none << QPoint(7, 7) << 2 << picked77 << QPoint(7, 7) << untouchedTo;
        QTest::newRow("1: Tag 58 is square (5, 8)")
            << 1 << none << QPoint(5, 8) << 2
            << QStringList{"1111....", "111.....", "11......", "1.......",
                           ".......2", "......22", ".....222", "....H222"}
            << QPoint(5, 8) << untouchedTo;
        QTest::newRow("2: another own piece")
            << 1 << QPoint(7, 7) << QPoint(8, 6) << 2
            << QStringList{"1111....", "111.....", "11......", "1.......",
                           ".......2", "......2H", ".....222", "....2222"}
            << QPoint(8, 6) << untouchedTo;
        QTest::newRow("2: the picked piece again")
            << 1 << QPoint(7, 7) << QPoint(7, 7) << 2 << picked77 << QPoint(7, 7) << untouchedTo;
        QTest::newRow("2: a computer piece")
            << 1 << QPoint(7, 7) << QPoint(2, 2) << 2 << picked77 << QPoint(7, 7) << untouchedTo;
        QTest::newRow("2: a diagonal neighbour, out of reach")
            << 1 << QPoint(7, 7) << QPoint(6, 6) << 2 << picked77 << QPoint(7, 7) << QPoint(6, 6);
        QTest::newRow("2: three squares up, out of reach")
            << 1 << QPoint(7, 7) << QPoint(7, 4) << 2 << picked77 << QPoint(7, 7) << QPoint(7, 4);
        QTest::newRow("2: a jump over own piece")
            << 1 << QPoint(7, 7) << QPoint(7, 5) << 4 << picked77 << QPoint(7, 7) << QPoint(7, 5);
        QTest::newRow("2: a step") << 1 << QPoint(6, 7) << QPoint(6, 6) << 4
                                   << QStringList{"1111....", "111.....", "11......", "1.......",
                                                  ".......2", "......22", ".....H22", "....2222"}
                                   << QPoint(6, 7) << QPoint(6, 6);
        for (int state : {0, 3, 4, 5})
            QTest::newRow(qPrintable(QString("%1: own piece").arg(state)))
                << state << none << QPoint(7, 7) << state << start << untouchedFrom << untouchedTo;
    }

    void clicks() {
        QFETCH(int, state);
        QFETCH(QPoint, pick);
        QFETCH(QPoint, click);
        QFETCH(int, after);
        QFETCH(QStringList, pictures);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);

        TTestForm1 form;
        WritableGame(form).CurrentMove = Untouched;
        WritableGame(form).GameState = TGameState(state);
        const TBoard board = form.Game.Board;
        const TBoard path = form.Game.PathBoard;
        if (!pick.isNull()) {
            ClickSquare(form, pick.x(), pick.y());
            QCOMPARE(form.Game.GameState, gsHumanTarget);
        }
        ClickSquare(form, click.x(), click.y());

        QCOMPARE(int(form.Game.GameState), after);
        QCOMPARE(PictureRows(form), Joined(pictures));
        QCOMPARE(QPoint(form.Game.CurrentMove.FromX, form.Game.CurrentMove.FromY), from);
        QCOMPARE(QPoint(form.Game.CurrentMove.ToX, form.Game.CurrentMove.ToY), to);
        QCOMPARE(RowsOf(form.Game.Board), RowsOf(board)); // moves apply when shown
        QVERIFY(!form.Timer1->Enabled());
        if (after != gsHumanAnim || state == gsHumanAnim) {
            QVERIFY(!form.Timer2->Enabled());
            QVERIFY(form.Game.PathBoard == path);
            return;
        }
        QVERIFY(form.Timer2->Enabled());
        QCOMPARE(form.Timer2->Interval(), HumanFirstTick);
        QCOMPARE(form.Game.AnimStep, 11);
        QCOMPARE(form.Game.AnimSide, cHuman);
        QCOMPARE(form.Game.PathEnd, 12);
        QCOMPARE(form.Game.PathBoard(from.x(), from.y()), 11);
        QCOMPARE(form.Game.PathBoard(to.x(), to.y()), 12);
    }

    // The click reaches the square's piece image wherever inside the square it lands.
    void clickAnywhereInsideTheSquare() {
        for (QPoint at : {QPoint(1, 1), QPoint(52, 52), QPoint(27, 3)}) {
            TTestForm1 form;
            QTest::mouseClick(form.PieceImage(8, 5), Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(form.Game.GameState, gsHumanTarget);
            QCOMPARE(form.Game.CurrentMove.FromX, 8);
            QCOMPARE(form.Game.CurrentMove.FromY, 5);
        }
    }

    // The right button, or a press that is dragged off the square, picks nothing.
    void onlyAReleasedLeftClickCounts() {
        TTestForm1 form;
        QTest::mouseClick(form.PieceImage(8, 5), Qt::RightButton);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QTest::mousePress(form.PieceImage(8, 5), Qt::LeftButton);
        QTest::mouseRelease(form.PieceImage(8, 5), Qt::LeftButton, Qt::NoModifier, QPoint(80, 20));
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(PictureRows(form), Joined(TriangleStart));
    }
};

QTEST_MAIN(TestHumanInput)
#include "HumanInputTest.moc"
