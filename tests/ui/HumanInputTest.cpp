// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the board as the window takes them: which square an image is, where inside it a
// click may land, which button counts, and the picked piece and the start of a move painted.

#include "WindowFixture.h"
#include "support/Positions.h"

namespace {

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
        QTest::addColumn<QPoint>("pick"); // clicked first; (0, 0) for none
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QPoint>("from"); // CurrentMove afterwards
        QTest::addColumn<QPoint>("to");

        const QStringList picked77 = {"1111....", "111.....", "11......", "1.......",
                                      ".......2", "......22", ".....2H2", "....2222"};
        const QPoint none(0, 0), untouchedTo(4, 4);

        QTest::newRow("own piece")
            << none << QPoint(7, 7) << 2 << picked77 << QPoint(7, 7) << untouchedTo;
        QTest::newRow("Tag 58 is square (5, 8)")
            << none << QPoint(5, 8) << 2
            << QStringList{"1111....", "111.....", "11......", "1.......",
                           ".......2", "......22", ".....222", "....H222"}
            << QPoint(5, 8) << untouchedTo;
        QTest::newRow("another own piece")
            << QPoint(7, 7) << QPoint(8, 6) << 2
            << QStringList{"1111....", "111.....", "11......", "1.......",
                           ".......2", "......2H", ".....222", "....2222"}
            << QPoint(8, 6) << untouchedTo;
        QTest::newRow("a step") << QPoint(6, 7) << QPoint(6, 6) << 4
                                << QStringList{"1111....", "111.....", "11......", "1.......",
                                               ".......2", "......22", ".....H22", "....2222"}
                                << QPoint(6, 7) << QPoint(6, 6);
    }

    void clicks() {
        QFETCH(QPoint, pick);
        QFETCH(QPoint, click);
        QFETCH(int, after);
        QFETCH(QStringList, pictures);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);

        TTestForm1 form;
        WritableGame(form).CurrentMove = Untouched;
        if (!pick.isNull()) ClickSquare(form, pick.x(), pick.y());
        ClickSquare(form, click.x(), click.y());

        QCOMPARE(int(form.Game.GameState), after);
        QCOMPARE(PictureRows(form), Joined(pictures));
        QCOMPARE(QPoint(form.Game.CurrentMove.FromX, form.Game.CurrentMove.FromY), from);
        QCOMPARE(QPoint(form.Game.CurrentMove.ToX, form.Game.CurrentMove.ToY), to);
        QVERIFY(!form.Timer1->Enabled());
        QCOMPARE(form.Timer2->Enabled(), after == gsHumanAnim);
        if (after == gsHumanAnim) QCOMPARE(form.Timer2->Interval(), HumanFirstTick);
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
