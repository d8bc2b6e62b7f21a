// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/Search.h"

#include "support/AiSupport.h"

#include <gtest/gtest.h>

namespace {

TSearchContext ContextOf(const TRows& rows, const TRows& start, int32_t level) {
    TSearchContext context;
    context.SearchBoard = BoardFromRows(rows);
    context.GoalMap = GoalMapOf(start);
    context.Level = level;
    context.SearchDepth = 3;
    return context;
}

struct Case {
    const char* what;
    TRows board;
    TRows start;
    int32_t level;
    int depth, side;
    TSearchResult expected;
};

const Case Cases[] = {
    // The square start after one computer move; the human replies at depth 1.
    {"square start, (2,3) jumped to (4,3)",
     {"111.....", "111.....", "1.11....", "........", "........", ".....222", ".....222",
      ".....222"},
     SquareStart,
     lvNormal,
     1,
     cHuman,
     {18, 3}},
    {"square start, (1,2) jumped to (1,4)",
     {"111.....", ".11.....", "111.....", "1.......", "........", ".....222", ".....222",
      ".....222"},
     SquareStart,
     lvNormal,
     1,
     cHuman,
     {15, 3}},
    {"the same jump to (4,3) on the easy level",
     {"111.....", "111.....", "1.11....", "........", "........", ".....222", ".....222",
      ".....222"},
     SquareStart,
     lvEasy,
     1,
     cHuman,
     {56, 3}},
    {"the same jump to (1,4) on the easy level",
     {"111.....", ".11.....", "111.....", "1.......", "........", ".....222", ".....222",
      ".....222"},
     SquareStart,
     lvEasy,
     1,
     cHuman,
     {53, 3}},
    {"the depth limit makes any node final",
     SquareStart,
     SquareStart,
     lvNormal,
     3,
     cComputer,
     {14, 3}},
    {"beyond the depth limit as well", SquareStart, SquareStart, lvEasy, 5, cHuman, {50, 5}},
    // Evaluated at once: 3 * 24 + 10000, the human piece at (1,8) gives -9.
    {"all computer pieces home",
     {"........", "........", "........", "........", "........", ".....1..", "......11",
      "2......."},
     SquareStart,
     lvNormal,
     1,
     cHuman,
     {72 + 10000 - 9, 1}},
    // (5,5): 5 + 5 + 4; the human piece home on (1,1): -16, and -10000.
    {"all human pieces home",
     {"2.......", "........", "........", "........", "....1...", "........", "........",
      "........"},
     SquareStart,
     lvNormal,
     2,
     cComputer,
     {14 - 16 - 10000, 2}},
    // The human piece on (8,8) is walled in: no step, and every jump lands on a piece.
    {"the human without a move",
     {"1.......", "........", "........", "........", "........", ".......1", ".......1",
      ".....112"},
     SquareStart,
     lvNormal,
     1,
     cHuman,
     {30000, 1}},
    {"the computer without a move",
     {"122.....", "2.......", "2.......", "........", "........", "........", "........",
      ".......2"},
     SquareStart,
     lvNormal,
     2,
     cComputer,
     {-30000, 2}},
};

TEST(SearchPosition, ScoresTheBestLineForTheSideToMove) {
    for (const Case& c : Cases) {
        TSearchContext context = ContextOf(c.board, c.start, c.level);
        const TBoard before = context.SearchBoard;
        TSearchResult result{-1, -1};
        SearchPosition(context, c.depth, c.side, result);
        EXPECT_EQ(result.Score, c.expected.Score) << c.what;
        EXPECT_EQ(result.EndDepth, c.expected.EndDepth) << c.what;
        EXPECT_EQ(RowsOf(context.SearchBoard), RowsOf(before)) << c.what;
        EXPECT_EQ(context.SearchBoard, before) << c.what;
    }
}

TEST(SearchPosition, FinalNodesAreOneCall) {
    for (const Case& c : Cases) {
        if (c.expected.EndDepth != c.depth) continue;
        TSearchContext context = ContextOf(c.board, c.start, c.level);
        TSearchResult result;
        SearchPosition(context, c.depth, c.side, result);
        EXPECT_EQ(context.NodeCount, 1u) << c.what;
    }
}

// A node writes its own layer and the deeper ones; the caller's layers stay as they were.
TEST(SearchPosition, LeavesTheShallowerLayersAlone) {
    TSearchContext context = ContextOf({"111.....", "111.....", "11.1....", "........", "........",
                                        ".....222", ".....222", ".....222"},
                                       SquareStart, lvNormal);
    context.SearchLayers[0].Cells.fill(77);
    const TBoard layer0 = context.SearchLayers[0];
    TSearchResult result;
    SearchPosition(context, 1, cHuman, result);
    EXPECT_EQ(context.SearchLayers[0], layer0);
    EXPECT_NE(context.SearchLayers[1], layer0);
}

// The human's step to (3,1) brings its only piece home: that line ends at depth 2 with
// (5,5) 5 + 5 + 4, the human piece 3 + 1 - 18, and -10000.
TEST(SearchPosition, AHomecomingEndsTheLine) {
    TSearchContext context = ContextOf({"...2....", "........", "........", "........", "....1...",
                                        "........", "........", "........"},
                                       SquareStart, lvNormal);
    TSearchResult result;
    SearchPosition(context, 1, cHuman, result);
    EXPECT_EQ(result.Score, 14 - 14 - 10000);
    EXPECT_EQ(result.EndDepth, 2);
}

// On the easy level every position with the lone computer piece home scores 24 + 10000.
// (5,7) to (6,7) gets there at once; (5,6) and (5,8) get there one move later.
const TRows OneStepFromHome = {"........", "........", "........", "........",
                               "........", "........", "....1...", "2......."};

TEST(SearchPosition, EqualScoresGoToTheLineThatEndsSooner) {
    TSearchContext context = ContextOf(OneStepFromHome, SquareStart, lvEasy);
    context.SearchDepth = 4; // room for the later homecoming
    TSearchResult result;
    SearchPosition(context, 1, cComputer, result);
    EXPECT_EQ(result, (TSearchResult{10024, 2}));
}

} // namespace
