// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the window's own handlers: the computer against a simple human who
// heads for its goal corner, clicking the board like a user, until a face is shown.

#include "WindowFixture.h"
#include "game/HumanMove.h"
#include "game/NewGame.h"

#include <QDebug>

#include <random>
#include <vector>

namespace {

// Reproducible tie-breaks for the computer.
class TSeededDraw : public IRandomDraw {
  public:
    explicit TSeededDraw(unsigned seed) : Engine(seed) {}
    void Reseed() override {}
    int Draw() override { return int(Engine() & 1u); }

  private:
    std::mt19937 Engine;
};

// How far a human piece on (x, y) is from home: the goal cells are exactly the cells of
// least value, so bringing the sum down fills the goal; every step towards the corner counts.
int Distance(int32_t arrangement, int x, int y) {
    return arrangement == arSquare ? 16 * std::max(x, y) + x + y : x + y;
}

// The human's move: a gaining move of the piece furthest from home, so that no piece is left
// behind to be walled in by the computer's arriving pieces; among those the largest gain,
// ties broken at random. With no gain possible, any legal move.
bool ChooseHumanMove(const TGameModel& game, std::mt19937& engine, TMoveRec& chosen) {
    std::vector<TMoveRec> best, all;
    std::pair<int, int> bestKey{0, 0}; // how far back the source lies, gain
    for (int fx = 1; fx <= 8; ++fx)
        for (int fy = 1; fy <= 8; ++fy) {
            if (game.Board(fx, fy) != cHuman) continue;
            for (int tx = 1; tx <= 8; ++tx)
                for (int ty = 1; ty <= 8; ++ty) {
                    if (game.Board(tx, ty) != cEmpty) continue;
                    const TMoveRec m{fx, tx, fy, ty};
                    if (IsHumanMoveLegal(game.Board, m) != 1) continue;
                    all.push_back(m);
                    const int gain =
                        Distance(game.Arrangement, fx, fy) - Distance(game.Arrangement, tx, ty);
                    if (gain <= 0) continue;
                    const std::pair<int, int> key{fx + fy, gain};
                    if (key > bestKey) best.clear(), bestKey = key;
                    if (key == bestKey) best.push_back(m);
                }
        }
    const std::vector<TMoveRec>& pool = best.empty() ? all : best;
    if (pool.empty()) return false;
    chosen = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(engine)];
    return true;
}

int Count(const TBoard& b, int32_t code) {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) n += b(x, y) == code;
    return n;
}

} // namespace

class TestWholeGame : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    void playsToTheEnd_data() {
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<int>("firstMover");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("triangle, human first") << 1 << 0 << 7u;
        QTest::newRow("triangle, computer first") << 1 << 1 << 11u;
        QTest::newRow("square, human first") << 0 << 0 << 5u;
        QTest::newRow("square, computer first") << 0 << 1 << 3u;
    }

    void playsToTheEnd() {
        QFETCH(int, arrangement);
        QFETCH(int, firstMover);
        QFETCH(unsigned, seed);
        constexpr int MoveCap = 300;

        TTestForm1 form;
        TSeededDraw computerDraws(seed);
        form.SetRandomDraw(computerDraws);
        std::mt19937 human(seed);
        StartGame(form, arrangement, firstMover);
        const int pieces = Count(form.Game.Board, cHuman);

        int humanMoves = 0, computerMoves = 0, ticks = 0;
        while (form.Game.GameState != gsGameOver && humanMoves < MoveCap) {
            switch (form.Game.GameState) {
            case gsHumanPick: {
                QCOMPARE(PictureRows(form), RowsOf(form.Game.Board));
                TMoveRec m;
                QVERIFY2(ChooseHumanMove(form.Game, human, m), "the human has no move");
                ClickSquare(form, m.FromX, m.FromY);
                ClickSquare(form, m.ToX, m.ToY);
                QCOMPARE(form.Game.GameState, gsHumanAnim);
                ++humanMoves;
                break;
            }
            case gsComputerTurn:
                QCOMPARE(PictureRows(form), RowsOf(form.Game.Board));
                QVERIFY(form.Timer1->Enabled());
                form.Timer1Timer();
                QCOMPARE(form.Game.GameState, gsComputerAnim);
                ++computerMoves;
                break;
            case gsHumanAnim:
            case gsComputerAnim:
                QVERIFY(form.Timer2->Enabled());
                form.Timer2Timer();
                ++ticks;
                break;
            default:
                QFAIL("unexpected state");
            }
            QCOMPARE(Count(form.Game.Board, cHuman), pieces);
            QCOMPARE(Count(form.Game.Board, cComputer), pieces);
        }
        if (humanMoves >= MoveCap)
            QWARN(qPrintable(QString("move cap of %1 human moves reached:\n%2")
                                 .arg(MoveCap)
                                 .arg(QString::fromStdString(RowsOf(form.Game.Board)))));

        QCOMPARE(form.Game.GameState, gsGameOver);
        QVERIFY(!form.ResultImage->isHidden());
        QVERIFY(!form.Timer1->Enabled() && !form.Timer2->Enabled());
        QVERIFY(!form.N5->isEnabled() && !form.N12->isEnabled());
        QCOMPARE(PictureRows(form), RowsOf(form.Game.Board));

        // The face agrees with who is home, and both sides made as many moves.
        const int r = CheckGameEnd(form.Game.Board, form.Game.GoalMap);
        const QImage& face = form.ResultImage->Picture();
        const char* result = face == form.Image11->Picture()   ? "human won"
                             : face == form.Image10->Picture() ? "computer won"
                             : face == form.Image7->Picture()  ? "draw"
                                                               : nullptr;
        QVERIFY(result);
        if (face == form.Image11->Picture()) QCOMPARE(r, geHumanDone);
        if (face == form.Image10->Picture()) QCOMPARE(r, geComputerDone);
        if (face == form.Image7->Picture()) QCOMPARE(r, geBothDone);
        QCOMPARE(form.HighScoreCalls, face == form.Image11->Picture() ? 1 : 0);
        QVERIFY(std::abs(humanMoves - computerMoves) <= 1);
        QCOMPARE(form.Game.MoveCount, std::min(humanMoves, computerMoves));
        qInfo("%s after %d human and %d computer moves, %d display ticks, MoveCount %d", result,
              humanMoves, computerMoves, ticks, form.Game.MoveCount);
    }
};

QTEST_MAIN(TestWholeGame)
#include "WholeGameTest.moc"
