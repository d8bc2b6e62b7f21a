#include "ai/ComputerTurn.h"
#include "ai/ClockRandom.h"

#include "ai/AiSupport.h"

#include <gtest/gtest.h>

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

TEST(ChooseComputerMove, SquareStartTriesTwelveCandidatesInOrder) {
    for (const int32_t level : {lvNormal, lvEasy}) {
        const int32_t shift = level == lvEasy ? 38 : 0;
        for (const int lastDraw : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", last draw " << lastDraw);
            const TGameModel game = GameOf(SquareStart, SquareStart, level);
            TSearchContext context;
            TScriptedDraws draws({1, 0, 1, lastDraw});
            TRecordingObserver observer(&draws);
            TMoveRec best;
            ASSERT_TRUE(ChooseComputerMove(game, context, draws, best, &observer));

            ASSERT_EQ(observer.Seen.size(), std::size(SquareCandidates));
            for (size_t i = 0; i < observer.Seen.size(); ++i) {
                EXPECT_EQ(observer.Seen[i].Move, SquareCandidates[i].move) << "candidate " << i + 1;
                EXPECT_EQ(observer.Seen[i].Result.Score, SquareCandidates[i].score + shift)
                    << "candidate " << i + 1;
                EXPECT_EQ(observer.Seen[i].Result.EndDepth, 3) << "candidate " << i + 1;
            }
            // Draws only on exact ties with the best so far: candidates 2, 3, 5 and 9.
            const size_t drawsSoFar[] = {0, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
            for (size_t i = 0; i < observer.Seen.size(); ++i)
                EXPECT_EQ(observer.Seen[i].DrawsSoFar, drawsSoFar[i]) << "candidate " << i + 1;
            EXPECT_EQ(draws.Used, 4u);
            EXPECT_EQ(draws.Reseeds, 1);
            const TMoveRec chosen = lastDraw == 0 ? TMoveRec{2, 4, 3, 3} : TMoveRec{3, 3, 2, 4};
            EXPECT_EQ(best, chosen);
        }
    }
}

} // namespace
