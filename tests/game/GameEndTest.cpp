// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameEnd.h"
#include "game/NewGame.h"

#include "support/BoardText.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckGameEnd, TellsWhichSidesAreHome) {
    // The computer's goal is bottom-right.
    const TBoard goal = GoalMapOf(arTriangle);
    struct Case {
        const char* what;
        TBoard board;
        int expected;
    };
    // Each board holds ten pieces a side, as the triangle start does. On the first, the human's
    // tenth piece stands on (2,5) while its goal square (1,4) is empty, so only the computer is
    // done. On the last, the computer's piece on (2,3) holds a human goal square and the human's
    // tenth piece is on (8,5), so neither side is home.
    const Case cases[] = {
        {"computer home, one human piece still out",
         BoardFromRows({"2222....", "222.....", "22......", "........", ".2.....1", "......11",
                        ".....111", "....1111"}),
         geComputerDone},
        {"both home",
         BoardFromRows({"2222....", "222.....", "22......", "2.......", ".......1", "......11",
                        ".....111", "....1111"}),
         geBothDone},
        {"human home, computer piece next to its goal",
         BoardFromRows({"2222....", "222.....", "22......", "2.......", "......11", "......1.",
                        ".....111", "....1111"}),
         geHumanDone},
        {"a computer piece left on a human goal square keeps the human from being done",
         BoardFromRows({"2222....", "222.....", "21......", "2.......", ".......2", "......11",
                        ".....111", "....1111"}),
         geNone},
    };
    // The same goal map serves every case; only the pieces differ.
    for (const Case& c : cases) EXPECT_EQ(CheckGameEnd(c.board, goal), c.expected) << c.what;
}

} // namespace
