// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MovePath.h"

#include "support/BoardText.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using TSquare = std::pair<int, int>;

// One traced move with the numbers it must leave on the path board: 11 on the source, then one
// more for each landing.
struct Case {
    const char* what;
    TRows rows;
    TMoveRec move;                      // FromX, ToX, FromY, ToY
    // Keyed by (x, y), unlike the move record. The source is listed too, with 11.
    std::map<TSquare, int32_t> numbers; // every numbered square after the trace
    // The number on the destination, so 11 plus the count of hops: a step or single jump ends at
    // 12, three jumps at 14.
    int32_t pathEnd;
};

// Where several chains exist, the expected numbers fix the order of the search. From (2,2) to
// (2,4) a single jump down over (2,3) would do, yet the trace goes right to (4,2), down to (4,4)
// and left to (2,4). Changing the order of directions changes the path shown.
const Case Cases[] = {
    {"a step to the right",
     {"........", "........", "........", "........", "....2...", "........", "........",
      "........"},
     {5, 6, 5, 5},
     {{{5, 5}, 11}, {{6, 5}, 12}},
     12},
    {"a single jump up",
     {"........", "........", "........", "....1...", "....2...", "........", "........",
      "........"},
     {5, 5, 5, 3},
     {{{5, 5}, 11}, {{5, 3}, 12}},
     12},
    {"the jump to the right is tried first and given back",
     {"........", "........", "........", "..121...", "........", "........", "........",
      "........"},
     {4, 2, 4, 4},
     {{{4, 4}, 11}, {{2, 4}, 12}},
     12},
    {"right comes before down, so the longer chain is shown",
     {"........", ".22.....", ".2.1....", "..1.....", "........", "........", "........",
      "........"},
     {2, 2, 2, 4},
     {{{2, 2}, 11}, {{4, 2}, 12}, {{4, 4}, 13}, {{2, 4}, 14}},
     14},
    {"the chain never comes back to its start",
     {"........", ".22.....", ".2.1....", "..1.....", "........", "........", "........",
      "........"},
     {2, 4, 2, 4},
     {{{2, 2}, 11}, {{4, 2}, 12}, {{4, 4}, 13}},
     13},
};

TEST(TraceMovePath, NumbersTheFoundChainAndNothingElse) {
    for (const Case& c : Cases) {
        TGameModel g;
        g.Board = BoardFromRows(c.rows);
        // No square may keep this filler, so the trace has to write the whole path board and not
        // just the squares of the chain.
        g.PathBoard.Cells.fill(42);
        TraceMovePath(g, c.move);
        EXPECT_EQ(g.PathEnd, c.pathEnd) << c.what;
        // Runs from 0 to 9 to take in the border, which must be copied from the board as well.
        for (int x = 0; x <= 9; ++x)
            for (int y = 0; y <= 9; ++y) {
                const auto numbered = c.numbers.find({x, y});
                const int32_t expected = numbered != c.numbers.end() ? numbered->second
                                         : TSquare{x, y} == TSquare{c.move.FromX, c.move.FromY}
                                             ? 11
                                             : g.Board(x, y);
                // A square without a number must read as on the board. That catches a number left
                // by an abandoned branch: in the third case (6,4) is tried first and must be empty
                // again.
                EXPECT_EQ(g.PathBoard(x, y), expected) << c.what << " at " << x << "," << y;
            }
    }
}

// Uses the three-jump chain, so that marks made on the board itself during a longer search would
// show up here.
TEST(TraceMovePath, LeavesTheBoardAlone) {
    TGameModel g;
    g.Board = BoardFromRows({"........", ".22.....", ".2.1....", "..1.....", "........", "........",
                             "........", "........"});
    const TBoard before = g.Board;
    TraceMovePath(g, {2, 2, 2, 4});
    EXPECT_EQ(g.Board, before);
}

} // namespace
