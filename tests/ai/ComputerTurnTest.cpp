// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn on the worked examples, by the reference and by the engine alike.

#include "support/AiSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Expected {
    TMoveRec move; // FromX, ToX, FromY, ToY
    int32_t score;
};

// The computer's first move from the square start on Level 1, in the order tried.
const Expected SquareCandidates[] = {
    {{1, 1, 2, 4}, 15}, {{1, 1, 3, 4}, 15}, {{2, 4, 1, 1}, 15}, {{2, 2, 2, 4}, 17},
    {{2, 4, 2, 2}, 17}, {{2, 2, 3, 4}, 16}, {{2, 4, 3, 3}, 18}, {{3, 4, 1, 1}, 15},
    {{3, 3, 2, 4}, 18}, {{3, 4, 2, 2}, 16}, {{3, 3, 3, 4}, 17}, {{3, 4, 3, 3}, 17},
};

TEST(ComputerTurn, SquareStartTriesTwelveCandidatesInOrder) {
    for (const TTurnKind& turn : Turns)
        for (const int32_t level : {lvNormal, lvEasy}) {
            const int32_t shift = level == lvEasy ? 38 : 0;
            for (const int lastDraw : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << turn.Name << ", level " << level << ", last draw " << lastDraw);
                const TGameModel game = GameOf(SquareStart, SquareStart, level);
                // The reference draws on every exact tie with the best so far, the engine only
                // over the best set at the end: candidates 7 and 9.
                TScriptedDraws draws(turn.DrawsAtTheEnd ? std::vector<int>{lastDraw}
                                                        : std::vector<int>{1, 0, 1, lastDraw});
                TRecordingObserver observer(&draws);
                TMoveRec best;
                ASSERT_TRUE(turn.Choose(game, draws, best, &observer, nullptr));

                ASSERT_EQ(observer.Seen.size(), std::size(SquareCandidates));
                int32_t bestSoFar = -30000;
                for (size_t i = 0; i < observer.Seen.size(); ++i) {
                    const TCandidate& c = observer.Seen[i];
                    const int32_t score = SquareCandidates[i].score;
                    EXPECT_EQ(c.Move, SquareCandidates[i].move) << "candidate " << i + 1;
                    // Only a loser may go without its exact result: one below the best so far, or
                    // with candidates searched in another order, below the best of all, 18.
                    if (score >= (turn.DrawsAtTheEnd ? 18 : bestSoFar) || turn.AllExact) {
                        EXPECT_TRUE(c.Exact) << "candidate " << i + 1;
                        bestSoFar = std::max(bestSoFar, score);
                    }
                    if (c.Exact) {
                        EXPECT_EQ(c.Result.Score, score + shift) << "candidate " << i + 1;
                        EXPECT_EQ(c.Result.EndDepth, 3) << "candidate " << i + 1;
                    }
                }
                // Draws only on exact ties with the best so far: candidates 2, 3, 5 and 9; or
                // at the end on the best set's second, candidate 9.
                const size_t drawsSoFar[] = {0, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
                const size_t drawsAtTheEnd[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
                for (size_t i = 0; i < observer.Seen.size(); ++i)
                    EXPECT_EQ(observer.Seen[i].DrawsSoFar,
                              turn.DrawsAtTheEnd ? drawsAtTheEnd[i] : drawsSoFar[i])
                        << "candidate " << i + 1;
                EXPECT_EQ(draws.Used, turn.DrawsAtTheEnd ? 1u : 4u);
                EXPECT_EQ(draws.Reseeds, 1);
                const TMoveRec chosen = lastDraw == 0 ? TMoveRec{2, 4, 3, 3} : TMoveRec{3, 3, 2, 4};
                EXPECT_EQ(best, chosen);
            }
        }
}

// Triangle start, Level 1: fourteen candidates score 17, 18 or 19; these share the best.
const TMoveRec TriangleBest[] = {{1, 1, 3, 5}, {1, 3, 3, 3}, {1, 2, 4, 4}, {2, 3, 3, 3},
                                 {3, 3, 1, 3}, {3, 5, 1, 1}, {3, 3, 2, 3}, {4, 4, 1, 2}};

TEST(ComputerTurn, TriangleStartBreaksAnEightfoldTieByChance) {
    for (const TTurnKind& turn : Turns)
        for (const int draw : {0, 1}) {
            SCOPED_TRACE(testing::Message() << turn.Name << ", every draw " << draw);
            const TGameModel game = GameOf(TriangleStart, TriangleStart);
            TScriptedDraws draws(std::vector<int>(7, draw));
            TRecordingObserver observer(&draws);
            TMoveRec best;
            ASSERT_TRUE(turn.Choose(game, draws, best, &observer, nullptr));

            ASSERT_EQ(observer.Seen.size(), 14u);
            std::vector<TMoveRec> bestOnes;
            size_t drawsBefore = 0;
            for (const TCandidate& c : observer.Seen) {
                EXPECT_TRUE(c.Exact || !bestOnes.empty());
                if (c.Exact) {
                    EXPECT_GE(c.Result.Score, 17);
                    EXPECT_LE(c.Result.Score, 19);
                    EXPECT_EQ(c.Result.EndDepth, 3);
                }
                if (c.Exact && c.Result.Score == 19) {
                    // Every 19 after the first is an exact tie, and nothing else draws.
                    EXPECT_EQ(c.DrawsSoFar, bestOnes.empty() ? drawsBefore : drawsBefore + 1);
                    bestOnes.push_back(c.Move);
                } else {
                    EXPECT_EQ(c.DrawsSoFar, drawsBefore);
                }
                drawsBefore = c.DrawsSoFar;
            }
            EXPECT_EQ(bestOnes,
                      std::vector<TMoveRec>(std::begin(TriangleBest), std::end(TriangleBest)));
            EXPECT_EQ(draws.Used, 7u);
            EXPECT_EQ(best, draw == 0 ? TriangleBest[0] : TriangleBest[7]);
        }
}

// The reference's count of positions, the yardstick of the engine's.
TEST(ReferenceTurn, CountsEveryCallOfTheSearch) {
    struct {
        const TRows& start;
        uint64_t nodes;
    } const openings[] = {{SquareStart, 2940}, {TriangleStart, 3794}};
    for (const auto& o : openings) {
        const TGameModel game = GameOf(o.start, o.start);
        uint64_t counted = 0;
        TScriptedDraws draws(std::vector<int>(20, 0));
        TMoveRec best;
        ASSERT_TRUE(ChooseReferenceMove(game, draws, best, nullptr, &counted));
        EXPECT_EQ(counted, o.nodes);
    }
}

// The engine searches three plies only; the reference any depth the game asks for.
TEST(ReferenceTurn, SearchesTheDepthOfTheGame) {
    TGameModel game = GameOf(SquareStart, SquareStart);
    game.SearchDepth = 1; // candidates judged by the evaluation alone
    TScriptedDraws draws(std::vector<int>(20, 0));
    TRecordingObserver observer;
    TMoveRec best;
    uint64_t nodes = 0;
    ASSERT_TRUE(ChooseReferenceMove(game, draws, best, &observer, &nodes));
    EXPECT_EQ(nodes, 12u);
    ASSERT_EQ(observer.Seen.size(), 12u);
    // (1,2) to (1,4): the square start's 14, less 7 for (1,2), plus 1 + 4 + 4 - 1 for (1,4).
    EXPECT_EQ(observer.Seen[0].Result, (TSearchResult{14 - 7 + 8, 1}));
}

// No computer piece can move: no candidate, no move, and Best stays as it was.
TEST(ComputerTurn, NoMoveWhenEveryPieceIsBlocked) {
    for (const TTurnKind& turn : Turns) {
        SCOPED_TRACE(turn.Name);
        const TGameModel game = GameOf({"122.....", "2.......", "2.......", "........", "........",
                                        "........", "........", ".......2"},
                                       SquareStart);
        TScriptedDraws draws({});
        TRecordingObserver observer;
        TMoveRec best{5, 6, 7, 8};
        uint64_t nodes = 12345;
        EXPECT_FALSE(turn.Choose(game, draws, best, &observer, &nodes));
        EXPECT_EQ(best, (TMoveRec{5, 6, 7, 8}));
        EXPECT_TRUE(observer.Seen.empty());
        EXPECT_EQ(nodes, 0u);
    }
}

// The only move, (1,1) to (2,1), lets the human step into (1,1) and wall the piece in, so
// it scores exactly -30000; it is still the move to play.
TEST(ComputerTurn, TakesACandidateScoringMinus30000) {
    for (const TTurnKind& turn : Turns) {
        SCOPED_TRACE(turn.Name);
        const TGameModel game = GameOf({"1.22....", "22......", "22......", "........", "........",
                                        "........", "........", "........"},
                                       SquareStart);
        TScriptedDraws draws({});
        TRecordingObserver observer;
        TMoveRec best;
        ASSERT_TRUE(turn.Choose(game, draws, best, &observer, nullptr));
        ASSERT_EQ(observer.Seen.size(), 1u);
        EXPECT_EQ(observer.Seen[0].Result, (TSearchResult{-30000, 2}));
        EXPECT_TRUE(observer.Seen[0].Taken);
        EXPECT_EQ(best, (TMoveRec{1, 2, 1, 1}));
    }
}

// With the human already home every candidate ends at depth 1 on its own evaluation, and
// the best immediate move is taken.
TEST(ComputerTurn, HumanHomeMeansEvaluationOnly) {
    for (const TTurnKind& turn : Turns) {
        SCOPED_TRACE(turn.Name);
        const TGameModel game = GameOf({"22......", ".....1..", "........", "........", "........",
                                        "........", "........", "........"},
                                       SquareStart, lvEasy);
        TScriptedDraws draws(std::vector<int>(20, 0));
        TRecordingObserver observer;
        TMoveRec best;
        uint64_t nodes = 0;
        ASSERT_TRUE(turn.Choose(game, draws, best, &observer, &nodes));
        ASSERT_EQ(observer.Seen.size(), 4u);
        for (const TCandidate& c : observer.Seen) EXPECT_EQ(c.Result.EndDepth, 1);
        EXPECT_EQ(nodes, 4u);
        // Down to (6,3) is the nearest to the goal: 6 + 3 + 4 - 1 - 10000.
        EXPECT_EQ(best, (TMoveRec{6, 6, 2, 3}));
        EXPECT_EQ(observer.Seen[2].Result.Score, 12 - 10000);
    }
}

// On the easy level the lone piece scores 24 + 10000 wherever it is home. (6,5) and (8,5)
// get there on the next move; (7,6) gets there at once, takes over without a draw, and keeps
// its place against (8,5) without a draw either. Drawn only at the end, (6,5) is never taken.
TEST(ComputerTurn, EqualScoresGoToTheLineThatEndsSooner) {
    for (const TTurnKind& turn : Turns) {
        SCOPED_TRACE(turn.Name);
        const TGameModel game = GameOf({"........", "........", "........", "........", "......1.",
                                        "........", "........", "2......."},
                                       SquareStart, lvEasy);
        TScriptedDraws draws({});
        TRecordingObserver observer(&draws);
        TMoveRec best;
        ASSERT_TRUE(turn.Choose(game, draws, best, &observer, nullptr));
        ASSERT_EQ(observer.Seen.size(), 4u);
        const TCandidate expected[] = {
            {{7, 6, 5, 5}, {10024, 3}, !turn.DrawsAtTheEnd, 0},
            {{7, 7, 5, 4}, observer.Seen[1].Result, false, 0, observer.Seen[1].Exact},
            {{7, 7, 5, 6}, {10024, 1}, true, 0},
            {{7, 8, 5, 5}, {10024, 3}, false, 0},
        };
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(observer.Seen[i], expected[i]) << "candidate " << i + 1;
        EXPECT_LT(observer.Seen[1].Result.Score, 10000);
        EXPECT_EQ(best, (TMoveRec{7, 7, 5, 6}));
    }
}

} // namespace
