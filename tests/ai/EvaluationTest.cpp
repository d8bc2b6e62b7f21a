// SPDX-License-Identifier: GPL-3.0-or-later
// The worked evaluations, for the reference's cell-by-cell scan and the engine's bit sets.

#include "reference/Evaluation.h"
#include "ai/BitEvaluation.h"

#include "support/AiSupport.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    TRows board;
    TRows start; // the arrangement that fixes the goal squares
    int32_t level;
    TEvaluation expected;
};

// On Level 0 human pieces add nothing; a human piece off its goal keeps AllHumanHome false.
const Case Cases[] = {
    // Computer 6+7+7 + 7+8+9 + 7+9+10 = 70, human -36, corner -20.
    {"the square start on the normal level",
     SquareStart,
     SquareStart,
     lvNormal,
     {14, false, false, true}},
    {"the square start on the easy level",
     SquareStart,
     SquareStart,
     lvEasy,
     {50, false, false, true}},
    // Computer 76, human -40, corner -20.
    {"the triangle start on the normal level",
     TriangleStart,
     TriangleStart,
     lvNormal,
     {16, false, false, true}},
    {"the triangle start on the easy level",
     TriangleStart,
     TriangleStart,
     lvEasy,
     {56, false, false, true}},
    // Neighbour bonus 3 for the empty goal square to its right, then 5 + 6 + 4 - 0.
    {"a piece left of its goal",
     {".......2", "........", "........", "........", "........", "....1...", "........",
      "........"},
     SquareStart,
     lvEasy,
     {18, false, false, false}},
    // The piece on (1,8) adds 1 + 8 + 4 - 3 = 10 in both.
    {"a piece home",
     {".......2", "........", "........", "........", "........", "........", "......1.",
      "1......."},
     SquareStart,
     lvEasy,
     {24 + 10, false, false, false}},
    // (2,2) adds 8 and starts the start area, so (7,7) gets 7 + 7 + 4; corner -20.
    {"a piece home while another is still in the start area",
     {".......2", ".1......", "........", "........", "........", "........", "......1.",
      "1......."},
     SquareStart,
     lvEasy,
     {8 + 18 + 10 - 20, false, false, true}},
    // (5,6): jump-in 1 and right term 1 for the own piece on (6,6), then 5 + 6 + 4; (6,6) home.
    {"the neighbour bonus counts an own piece on the goal and the jump in",
     {".......2", "........", "........", "........", "........", "....11..", "........",
      "........"},
     SquareStart,
     lvEasy,
     {2 + 15 + 24, false, false, false}},
    {"the corner block reaches (4,4)",
     {".......2", "........", "........", "...1....", "........", "........", "........",
      "........"},
     SquareStart,
     lvEasy,
     {4 + 4 + 4 - 20, false, false, true}},
    {"but not (4,5)",
     {".......2", "........", "........", "........", "...1....", "........", "........",
      "........"},
     SquareStart,
     lvEasy,
     {4 + 5 + 4, false, false, false}},
    {"all computer pieces home",
     {"........", "........", "........", "........", "........", ".....1..", "......11",
      "2......."},
     SquareStart,
     lvEasy,
     {3 * 24 + 10000, true, false, false}},
    // Computer (3,1): 3 + 1 + 4 - 1. Human (1,1) and (3,2) on the normal level: -16 - 13.
    {"all human pieces home",
     {"2.1.....", "..2.....", "........", "........", "........", "........", "........",
      "........"},
     SquareStart,
     lvNormal,
     {7 - 16 - 13 - 10000 - 20, false, true, true}},
    {"both sides home",
     {"2.......", "........", "........", "........", "........", "........", "........",
      ".......1"},
     SquareStart,
     lvNormal,
     {24 - 16 + 10000 - 10000, true, true, false}},
    // Levels other than 0 and 1, which no game has, count human pieces as on 0.
    {"an unknown level", SquareStart, SquareStart, 7, {50, false, false, true}},
};

TEST(Evaluate, ScoresPositionsAndSetsTheFlags) {
    for (const Case& c : Cases) {
        const TBoard board = BoardFromRows(c.board), goal = GoalMapOf(c.start);
        const TEvalTables tables(goal, c.level);
        for (const TEvaluation& e :
             {Evaluate(board, goal, c.level), EvaluateBits(tables, TPieceBits(board, tables))}) {
            EXPECT_EQ(e.Score, c.expected.Score) << c.what;
            EXPECT_EQ(e.AllComputerHome, c.expected.AllComputerHome) << c.what;
            EXPECT_EQ(e.AllHumanHome, c.expected.AllHumanHome) << c.what;
            EXPECT_EQ(e.ComputerInCorner, c.expected.ComputerInCorner) << c.what;
        }
    }
}

struct BonusCase {
    const char* what;
    TRows board;
    int x, y;
    int32_t bonus;
};

const BonusCase BonusCases[] = {
    {"empty goal square to the right",
     {"........", "........", "........", "........", "........", "....1...", "........",
      "........"},
     5,
     6,
     3},
    {"a human piece on the goal square to the right: jump-in only",
     {"........", "........", "........", "........", "........", "....12..", "........",
      "........"},
     5,
     6,
     1},
    {"an own piece on the goal square below: jump-in and 1",
     {"........", "........", "........", "........", ".....1..", ".....1..", "........",
      "........"},
     6,
     5,
     2},
    {"on its goal with empty goal squares right and below",
     {"........", "........", "........", "........", "........", "........", "......1.",
      "........"},
     7,
     7,
     6},
    {"jump-in counts once for both directions",
     {"........", "........", "........", "........", "........", ".....11.", ".....1..",
      "........"},
     6,
     6,
     3},
    // The cells beyond (8,7) and (7,8) are border, not goal.
    {"no jump-in towards the border",
     {"........", "........", "........", "........", "........", "........", "......12",
      "......1."},
     7,
     7,
     1},
    {"diagonal to the goal counts nothing",
     {"........", "........", "........", "........", "....1...", "........", "........",
      "........"},
     5,
     5,
     0},
    {"far from the goal",
     {"........", "........", "........", ".1......", "........", "........", "........",
      "........"},
     2,
     4,
     0},
};

TEST(NeighbourBonus, LooksRightAndDownAtTheGoal) {
    const TBoard goal = GoalMapOf(SquareStart);
    for (const BonusCase& c : BonusCases)
        EXPECT_EQ(NeighbourBonus(BoardFromRows(c.board), goal, c.x, c.y), c.bonus) << c.what;
}

// With goal squares that no real start produces (no game has them, the evaluation takes them), a
// piece on a goal square can come after the start area column by column but before it row by row.
TEST(Evaluate, ScansRowByRow) {
    const TBoard goal = BoardFromRows({".......2", "........", "........", "........", "........",
                                       "........", "........", "1......."});
    const TBoard board = BoardFromRows({".......1", "........", "........", "...2....", "........",
                                        "........", "........", "1......."});
    // (8,1) comes first and starts the start area: 8 + 1 + 4 - 3. Then (1,8), though home,
    // only earns 1 + 8 + 4 - 3.
    EXPECT_EQ(Evaluate(board, goal, lvEasy).Score, 10 + 10);
}

} // namespace
