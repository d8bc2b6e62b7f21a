// SPDX-License-Identifier: GPL-3.0-or-later
// The two numbers of a square: its place among the 64 pictures and its tag.

#include "game/Square.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The board's own examples: the picture of (3, 7) is the 23rd and tagged 37; tag 58 is (5, 8).
TEST(Square, NumbersOfTheBoard) {
    struct Case {
        TSquare Square;
        std::size_t Index;
        int Tag;
    };
    for (const Case& c : {Case{{1, 1}, 0, 11}, Case{{1, 8}, 7, 18}, Case{{2, 1}, 8, 21},
                          Case{{3, 7}, 22, 37}, Case{{5, 8}, 39, 58}, Case{{8, 8}, 63, 88}}) {
        SCOPED_TRACE(c.Tag);
        EXPECT_EQ(c.Square.Index(), c.Index);
        EXPECT_EQ(c.Square.Tag(), c.Tag);
        EXPECT_EQ(TSquare::OfIndex(c.Index), c.Square);
        EXPECT_EQ(TSquare::OfTag(c.Tag), c.Square);
    }
}

// Every square has a place of its own and its tag is its cell on the board, both ways back.
TEST(Square, EverySquareRoundTrips) {
    std::set<std::size_t> places;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const TSquare square{x, y};
            places.insert(square.Index());
            EXPECT_EQ(TSquare::OfIndex(square.Index()), square);
            EXPECT_EQ(square.Tag(), TBoard::Index(x, y));
            EXPECT_EQ(TSquare::OfTag(square.Tag()), square);
        }
    EXPECT_EQ(places.size(), TSquare::Count);
    EXPECT_EQ(*places.rbegin(), TSquare::Count - 1);
}

} // namespace
