// SPDX-License-Identifier: GPL-3.0-or-later
// The engine against the reference on thousands of positions: from seeded play of both
// arrangements into the end game, and odd boards where a side has no move, is already home,
// or the goal map is not one of the arrangements. Every candidate that ties or beats the best
// must get its exact score and end depth, and with the same random draws the engine must
// choose as the reference's results say: the best set, then the draws over it in order.

#include "reference/MoveGen.h"

#include "support/AiSupport.h"
#include "support/Moves.h"
#include "support/SeededHuman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <tuple>

// Fewer in the sanitizer build, whose instrumented code runs several times slower.
#ifndef TOVRA_TURN_GAMES
#define TOVRA_TURN_GAMES 40
#endif

namespace {

// What the positions brought, so that a generator gone tame cannot pass unnoticed.
struct TCoverage {
    int Turns = 0;
    int NoComputerMove = 0;   // the turn had no candidate at all
    int HumanHome = 0;        // every human piece home when the turn began
    int HumanStuck = 0;       // a candidate after which the human had no reply: +30000
    int ComputerStuck = 0;    // a candidate whose best line walls the computer in: -30000
    int EndedEarly = 0;       // a candidate whose line ended before depth 3 otherwise
    int HumanHomeReply = 0;   // a candidate whose line ends with the human's reply home
    int Ties = 0;             // exact ties in the best set, each with its draw
    int Pruned = 0;           // candidates the engine left inexact
    int PrunedOutOfOrder = 0; // of them, those that beat or tie the best before them in order
    int ExactCandidates = 0;
};

bool AllHome(const TBoard& board, const TBoard& goal, int32_t side) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (board(x, y) == side && goal(x, y) != side) return false;
    return true;
}

// One turn by both searches, compared candidate by candidate.
void ExpectSameTurn(const TGameModel& game, uint32_t seed, TCoverage& seen) {
    std::mt19937 random(seed);
    std::vector<int> draws(400);
    for (int& d : draws) d = static_cast<int>(random() & 1);
    TScriptedDraws referenceDraws(draws), engineDraws(draws);
    TRecordingObserver reference(&referenceDraws), engine(&engineDraws);
    TMoveRec referenceBest{9, 9, 9, 9}, engineBest{9, 9, 9, 9};
    const bool referenceMoved =
        ChooseReferenceMove(game, referenceDraws, referenceBest, &reference);
    const bool engineMoved = ChooseEngineMove(game, engineDraws, engineBest, &engine);

    const std::string where = RowsOf(game.Board) + "level " + std::to_string(game.Level) +
                              ", draws seed " + std::to_string(seed);
    ASSERT_EQ(engineMoved, referenceMoved) << where;
    ASSERT_EQ(engine.Seen.size(), reference.Seen.size()) << where;
    // The engine's choice: the reference's best set, then the draws over it in the same order.
    const TBestSetChoice expected = ChoiceOverBestSet(reference.Seen, draws);
    ASSERT_EQ(engineBest, engineMoved ? expected.Move : (TMoveRec{9, 9, 9, 9})) << where;
    ASSERT_EQ(engineDraws.Used, expected.Draws) << where;

    int32_t bestScore = -30000, bestEndDepth = INT32_MAX;
    for (size_t i = 0; i < reference.Seen.size(); ++i) {
        const TCandidate& r = reference.Seen[i];
        const TCandidate& e = engine.Seen[i];
        const std::string which = where + "\ncandidate " + std::to_string(i + 1);
        ASSERT_EQ(e.Move, r.Move) << which;
        ASSERT_EQ(e.Taken, expected.Taken[i]) << which;
        ASSERT_EQ(e.DrawsSoFar, expected.DrawsSoFar[i]) << which;
        if (expected.InBestSet[i]) {
            EXPECT_TRUE(e.Exact) << which;
        }
        if (e.Exact) {
            ASSERT_EQ(e.Result, r.Result) << which;
            ++seen.ExactCandidates;
        } else {
            // The engine only claims that the candidate loses.
            ASSERT_LT(r.Result.Score, expected.Best.Score) << which;
            ++seen.Pruned;
            // Searched after a better one, though in this order it beats or ties the best so far.
            if (r.Result.Score > bestScore ||
                (r.Result.Score == bestScore && r.Result.EndDepth <= bestEndDepth))
                ++seen.PrunedOutOfOrder;
        }
        if (r.Result.Score == 30000) ++seen.HumanStuck;
        if (r.Result.Score == -30000) ++seen.ComputerStuck;
        if (r.Result.EndDepth < 3 && r.Result.Score != 30000 && r.Result.Score != -30000)
            ++seen.EndedEarly;
        if (r.Result.EndDepth == 2 && r.Result.Score < -AllHomeBonus / 2 &&
            r.Result.Score != -30000)
            ++seen.HumanHomeReply;
        if (r.Taken) {
            bestScore = r.Result.Score;
            bestEndDepth = r.Result.EndDepth;
        }
    }
    seen.Ties += static_cast<int>(expected.Draws);
    ++seen.Turns;
    if (!referenceMoved) ++seen.NoComputerMove;
    if (AllHome(game.Board, game.GoalMap, cHuman)) ++seen.HumanHome;
}

// Games in which both sides mostly head for their goals, each ply's board a position for the
// computer's turn, until both sides are home or the side to move is walled in.
TEST(Engine, ChoosesAsTheReferenceThroughSeededGames) {
    const int games = TOVRA_TURN_GAMES;
    TCoverage seen;
    auto context = std::make_unique<TSearchContext>();
    for (int g = 0; g < games; ++g) {
        std::mt19937 random(static_cast<uint32_t>(g));
        const TRows& start = g % 2 ? TriangleStart : SquareStart;
        TGameModel game = GameOf(start, start, g / 2 % 2 ? lvNormal : lvEasy);
        // From aimless to nearly greedy, so the games reach their ends at different speeds.
        const unsigned heading = 30 + static_cast<unsigned>(g * 37 % 65);
        int32_t side = g % 4 < 2 ? cComputer : cHuman;
        for (int ply = 0; ply < 160; ++ply) {
            ASSERT_NO_FATAL_FAILURE(
                ExpectSameTurn(game, static_cast<uint32_t>(g * 1000 + ply), seen));
            if (AllHome(game.Board, game.GoalMap, cComputer) &&
                AllHome(game.Board, game.GoalMap, cHuman))
                break;
            const std::vector<TMoveRec> moves = MovesOf(game.Board, side, *context);
            if (moves.empty()) break;
            TMoveRec m = moves[random() % moves.size()];
            if (random() % 100 < heading) {
                // The move that gains most towards the side's corner; ties by chance.
                const auto gain = [&](const TMoveRec& r) {
                    const int toward = r.ToX + r.ToY - r.FromX - r.FromY;
                    return side == cComputer ? toward : -toward;
                };
                for (const TMoveRec& r : moves)
                    if (gain(r) > gain(m) || (gain(r) == gain(m) && random() % 2)) m = r;
            }
            game.Board(m.FromX, m.FromY) = cEmpty;
            game.Board(m.ToX, m.ToY) = side;
            side = 3 - side;
        }
    }
    EXPECT_GE(seen.Turns, games * 40);
    EXPECT_GT(seen.Pruned, seen.Turns);
    EXPECT_GT(seen.PrunedOutOfOrder, seen.Turns / 10);
    EXPECT_GT(seen.Ties, seen.Turns / 10);
    EXPECT_GT(seen.HumanHome + seen.EndedEarly, 0);
    std::printf("%d turns, %d exact candidates, %d pruned (%d of them out of order), %d ties, %d "
                "lines ended early\n",
                seen.Turns, seen.ExactCandidates, seen.Pruned, seen.PrunedOutOfOrder, seen.Ties,
                seen.EndedEarly);
}

// Few pieces scattered, crowded corners, sides already home, and goal maps of any shape.
TEST(Engine, ChoosesAsTheReferenceOnOddBoards) {
    std::mt19937 random(17);
    TCoverage seen;
    const TBoard arrangements[] = {GoalMapOf(SquareStart), GoalMapOf(TriangleStart)};
    for (int i = 0; i < 3000; ++i) {
        TGameModel game = GameOf(SquareStart, SquareStart);
        game.Level = static_cast<int32_t>(random() % 3);
        const int shape = i % 6;
        if (shape == 5) {
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    game.GoalMap(x, y) = static_cast<int32_t>(random() % 3);
        } else {
            game.GoalMap = arrangements[i % 2];
        }
        TBoard& b = game.Board;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) b(x, y) = cEmpty;
        // Pieces in a block of the board: a small block walls sides in.
        const uint32_t size = 2 + static_cast<uint32_t>(random() % 7);
        const int left = 1 + static_cast<int>(random() % (9 - size));
        const int top = 1 + static_cast<int>(random() % (9 - size));
        const int computer = 1 + static_cast<int>(random() % 10);
        const int human = static_cast<int>(random() % 11);
        const auto place = [&](int32_t side, int count, bool home) {
            for (int tries = 0; count > 0 && tries < 400; ++tries) {
                int x = left + static_cast<int>(random() % size);
                int y = top + static_cast<int>(random() % size);
                if (home) {
                    x = 1 + static_cast<int>(random() % 8);
                    y = 1 + static_cast<int>(random() % 8);
                    if (game.GoalMap(x, y) != side) continue;
                }
                if (b(x, y) != cEmpty) continue;
                b(x, y) = side;
                --count;
            }
        };
        // Shapes 1 and 2 put one side home first, 3 both sides but one computer piece; shape
        // 4 walls a piece into its corner, where one move may finish the wall.
        if (shape == 4) {
            if (i / 6 % 3 == 2) {
                b(8, 8) = cHuman;
                b(7, 8) = b(6, 8) = b(8, 7) = b(8, 6) = cComputer;
            } else if (i / 6 % 3 == 1) {
                // The lone step to (2,1) lets the human close the wall behind it.
                b(1, 1) = cComputer;
                b(3, 1) = b(4, 1) = b(1, 2) = b(2, 2) = b(1, 3) = b(2, 3) = cHuman;
            } else {
                b(1, 1) = cComputer;
                b(2, 1) = b(3, 1) = b(1, 2) = b(1, 3) = cHuman;
            }
            place(cHuman, human / 3, false);
            place(cComputer, computer / 4, false);
        } else {
            place(cHuman, human, shape == 1 || shape == 3);
            place(cComputer, shape == 3 ? computer - 1 : computer, shape == 2 || shape == 3);
            if (shape == 3) place(cComputer, 1, false);
        }
        if (CountCells(b, cComputer) == 0) continue;
        ASSERT_NO_FATAL_FAILURE(ExpectSameTurn(game, static_cast<uint32_t>(i), seen));
    }
    EXPECT_GT(seen.Turns, 2500);
    EXPECT_GT(seen.NoComputerMove, 10);
    EXPECT_GT(seen.HumanHome, 100);
    EXPECT_GT(seen.HumanStuck, 10);
    EXPECT_GT(seen.ComputerStuck, 10);
    EXPECT_GT(seen.EndedEarly, 100);
    EXPECT_GT(seen.Pruned, 1000);
    std::printf("%d turns: %d without a move, %d with the human home, %d candidates leaving "
                "the human stuck, %d the computer stuck, %d ending early, %d pruned\n",
                seen.Turns, seen.NoComputerMove, seen.HumanHome, seen.HumanStuck,
                seen.ComputerStuck, seen.EndedEarly, seen.Pruned);
}

// The human one move from home: every human piece home but one, a step or a jump away from the
// one free goal square, the computer's pieces anywhere. The human's reply home ends the line
// at depth 2; the computer may block it, wall the last piece in or come home itself.
TEST(Engine, ChoosesAsTheReferenceWithTheHumanOneMoveFromHome) {
    std::mt19937 random(29);
    TCoverage seen;
    for (int i = 0; i < 400; ++i) {
        const int32_t arrangement = i % 2 ? arTriangle : arSquare;
        TGameModel game = GameOf(SquareStart, SquareStart, i / 2 % 2 ? lvNormal : lvEasy);
        game.GoalMap = GoalMapOf(arrangement);
        TBoard& b = game.Board;
        std::vector<std::pair<int, int>> goal;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                b(x, y) = cEmpty;
                if (game.GoalMap(x, y) == cHuman) goal.push_back({x, y});
            }
        // The free goal square, and where the last piece stands: a step away from it, or a
        // jump over a piece. Deep in the corner there is neither.
        int fx = 0, fy = 0;
        std::vector<std::pair<int, int>> from;
        while (from.empty()) {
            std::tie(fx, fy) = goal[random() % goal.size()];
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                for (const int far : {1, 2}) {
                    const int x = fx + far * dx, y = fy + far * dy;
                    if (IsPlayingSquare(x, y) && game.GoalMap(x, y) != cHuman)
                        from.push_back({x, y});
                }
        }
        for (const auto& [x, y] : goal)
            if (x != fx || y != fy) b(x, y) = cHuman;
        const auto [lx, ly] = from[random() % from.size()];
        b(lx, ly) = cHuman;
        if (std::abs(lx - fx) + std::abs(ly - fy) == 2 && b((lx + fx) / 2, (ly + fy) / 2) == cEmpty)
            b((lx + fx) / 2, (ly + fy) / 2) = cComputer;
        // The computer's pieces: some home, the rest scattered.
        const int computer = 1 + static_cast<int>(random() % 9);
        for (int placed = 0, tries = 0; placed < computer && tries < 400; ++tries) {
            const int x = 1 + static_cast<int>(random() % 8),
                      y = 1 + static_cast<int>(random() % 8);
            if (b(x, y) != cEmpty || (x == fx && y == fy)) continue;
            if (game.GoalMap(x, y) != cComputer && random() % 3 == 0) continue;
            b(x, y) = cComputer;
            ++placed;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSameTurn(game, static_cast<uint32_t>(i), seen));
    }
    EXPECT_GT(seen.HumanHomeReply, 1000);
    EXPECT_GT(seen.Ties, 50);
    EXPECT_GT(seen.Pruned, 1000);
    std::printf("%d turns: %d candidates answered by the human's move home, %d ties, %d pruned\n",
                seen.Turns, seen.HumanHomeReply, seen.Ties, seen.Pruned);
}

// Over many seeded draws both searches take each move of the best set with its chance: the
// last one found 1/2, the one before it 1/4, and so on, the first two 1/2^(k-1) each. The
// openings tie two and eight ways, the square's after ties that a better candidate beats.
TEST(Engine, BreaksTiesWithTheChancesOfTheReference) {
    constexpr int Turns = 2000;
    for (const TRows* start : {&SquareStart, &TriangleStart})
        for (const int32_t level : {lvNormal, lvEasy}) {
            const TGameModel game = GameOf(*start, *start, level);
            TRecordingObserver all;
            TScriptedDraws none(std::vector<int>(400, 0));
            TMoveRec best;
            ASSERT_TRUE(ChooseReferenceMove(game, none, best, &all));
            const TBestSetChoice choice = ChoiceOverBestSet(all.Seen, none.Draws);
            std::vector<TMoveRec> bestSet;
            for (size_t i = 0; i < all.Seen.size(); ++i)
                if (choice.InBestSet[i]) bestSet.push_back(all.Seen[i].Move);
            ASSERT_GE(bestSet.size(), 2u);
            for (const TChooseMove choose : {ChooseReferenceMove, ChooseEngineMove}) {
                SCOPED_TRACE(testing::Message()
                             << (choose == ChooseEngineMove ? "engine" : "reference")
                             << (start == &SquareStart ? ", square" : ", triangle") << ", level "
                             << level);
                std::vector<int> count(bestSet.size());
                for (uint32_t seed = 0; seed < Turns; ++seed) {
                    TSeededDraw draws(seed);
                    ASSERT_TRUE(choose(game, draws, best, nullptr, nullptr));
                    const auto at = std::find(bestSet.begin(), bestSet.end(), best);
                    ASSERT_NE(at, bestSet.end());
                    ++count[static_cast<size_t>(at - bestSet.begin())];
                }
                const size_t k = bestSet.size();
                for (size_t j = 0; j < k; ++j) {
                    const double chance =
                        std::ldexp(1.0, -static_cast<int>(j == 0 ? k - 1 : k - j));
                    const double mean = Turns * chance;
                    EXPECT_NEAR(count[j], mean, 4 * std::sqrt(mean * (1 - chance)) + 1)
                        << "move " << j + 1 << " of " << k;
                }
            }
        }
}

} // namespace
