// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HumanMove.h"

#include "support/BoardText.h"

#include <gtest/gtest.h>

namespace {

// One move on one position with the verdict expected for it. The table covers steps, single jumps,
// chains of jumps and near misses that differ from a legal move in one detail, such as a missing
// piece to jump over or an occupied landing.
struct Case {
    const char* what;
    // The first string is y = 1 and its first character x = 1, so "....2..." as the fifth string
    // puts a human piece on (5,5).
    TRows rows;
    // Both x values come before both y values: {2, 4, 5, 7} is the move from (2,5) to (4,7), not
    // from (2,4) to (5,7).
    TMoveRec move; // FromX, ToX, FromY, ToY
    int legal;
};

// Source pieces are human pieces ('2'); the destination is empty.
const Case Cases[] = {
    {"step right",
     {"........", "........", "........", "........", "....2...", "........", "........",
      "........"},
     {5, 6, 5, 5},
     1},
    {"step up between other pieces",
     {"........", "........", "........", "...1.1..", "...121..", "........", "........",
      "........"},
     {5, 5, 5, 4},
     1},
    {"diagonal neighbour",
     {"........", "........", "........", "....1...", "....21..", "........", "........",
      "........"},
     {5, 6, 5, 6},
     0},
    {"jump over a computer piece",
     {"........", "........", "........", "........", "....21..", "........", "........",
      "........"},
     {5, 7, 5, 5},
     1},
    {"jump over a human piece",
     {"........", "........", "........", "........", "....22..", "........", "........",
      "........"},
     {5, 7, 5, 5},
     1},
    {"two to the right over an empty square",
     {"........", "........", "........", "........", "....2...", "........", "........",
      "........"},
     {5, 7, 5, 5},
     0},
    {"two to the right over an empty square, reached by a longer chain",
     {"........", "........", ".....1..", "....1.1.", "....2...", "........", "........",
      "........"},
     {5, 7, 5, 5},
     1},
    {"three squares away in a line",
     {"........", "........", "........", "........", "....211.", "........", "........",
      "........"},
     {5, 8, 5, 5},
     0},
    {"two jumps at a right angle",
     {"........", "........", "........", "........", ".21.....", "...1....", "........",
      "........"},
     {2, 4, 5, 7},
     1},
    {"two jumps with the middle landing occupied",
     {"........", "........", "........", "........", ".212....", "...1....", "........",
      "........"},
     {2, 4, 5, 7},
     0},
    {"a jump never lands on the border",
     {"........", "........", "........", "........", "......21", "........", "........",
      "........"},
     {7, 7, 5, 3},
     0},
};

// The two assertions guard the table itself: a mistyped coordinate stops the test here instead of
// passing as a correct "illegal".
TEST(IsHumanMoveLegal, JudgesStepsAndChainsOfJumps) {
    for (const Case& c : Cases) {
        const TBoard board = BoardFromRows(c.rows);
        ASSERT_EQ(board(c.move.FromX, c.move.FromY), cHuman) << c.what;
        ASSERT_EQ(board(c.move.ToX, c.move.ToY), cEmpty) << c.what;
        EXPECT_EQ(IsHumanMoveLegal(board, c.move), c.legal) << c.what;
        // The same question must get the same answer, so a search for a chain may leave nothing
        // behind that changes the next call.
        EXPECT_EQ(IsHumanMoveLegal(board, c.move), c.legal) << c.what << " (asked again)";
    }
}

TEST(IsHumanMoveLegal, OddDistancesBeyondTheNeighboursAreNeverLegal) {
    // A crowded board where every square is a possible jump target.
    const TBoard board = BoardFromRows({"1.1.1.1.", ".2.2.2.2", "1.1.1.1.", ".2.2.2.2", "1.1.1.1.",
                                        ".2.2.2.2", "1.1.1.1.", ".2.2.2.2"});
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) != cEmpty) continue;
            const int dx = std::abs(x - 4), dy = std::abs(y - 4);
            // The moves tried start on (4,4). A jump shifts one coordinate by two, so no chain
            // changes whether dx or dy is odd, and a step covers only dx + dy == 1. The square
            // (5,4) is skipped as a step; (5,6), with dx 1 and dy 2, is out of reach for both and
            // must give 0.
            if ((dx % 2 == 0 && dy % 2 == 0) || dx + dy == 1) continue;
            EXPECT_EQ(IsHumanMoveLegal(board, {4, x, 4, y}), 0) << x << "," << y;
        }
}

} // namespace
