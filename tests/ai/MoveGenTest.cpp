// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/MoveGen.h"

#include "support/AiSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs MarkReachable on hand-drawn boards and compares the search layer it leaves behind with a
// drawing of the expected marks. Before a call, a test loads the position into one of
// SearchLayers, points LayerIndex at it and sets FirstExpansion; the function then writes its
// marks into that same layer. The table of cases covers whole expansions from a piece and also
// checks that nothing outside the chosen layer changes. Two further tests start from states that
// occur inside a chain: a layer that already carries marks, and a call on an empty landing square.
struct Case {
    const char* what;
    TRows board;
    int x, y;     // the piece to expand
    TRows marked; // the layer afterwards, '*' for cReachable
};

// In a drawing the string is y and the character is x, both counted from 1. In the chain of five,
// the piece on (4,4) jumps to (4,2), (6,2), (6,4), (6,6) and (4,6); the next jump, over (4,5),
// would land on its own square, which still holds its code and so counts as occupied. The steps to
// (3,4) and (5,4) are marked as well.
const Case Cases[] = {
    {"a lone piece steps to its four neighbours",
     {"........", "........", "........", "........", "....1...", "........", "........",
      "........"},
     5,
     5,
     {"........", "........", "........", "....*...", "...*1*..", "....*...", "........",
      "........"}},
    {"a corner piece marks no border cell",
     {"1.......", "........", "........", "........", "........", "........", "........",
      "........"},
     1,
     1,
     {"1*......", "*.......", "........", "........", "........", "........", "........",
      "........"}},
    {"a jump over a piece of the other side",
     {"........", "........", "........", "...12...", "........", "........", "........",
      "........"},
     4,
     4,
     {"........", "........", "...*....", "..*12*..", "...*....", "........", "........",
      "........"}},
    {"a jump over an own piece",
     {"........", "........", "........", "...21...", "........", "........", "........",
      "........"},
     4,
     4,
     {"........", "........", "...*....", "..*21*..", "...*....", "........", "........",
      "........"}},
    {"no jump onto an occupied square",
     {"........", "........", "........", "...122..", "........", "........", "........",
      "........"},
     4,
     4,
     {"........", "........", "...*....", "..*122..", "...*....", "........", "........",
      "........"}},
    {"a chain turns a corner",
     {"........", ".1......", ".2......", "..2.....", "........", "........", "........",
      "........"},
     2,
     2,
     {".*......", "*1*.....", ".2......", ".*2*....", "........", "........", "........",
      "........"}},
    {"no jump onto the border",
     {"........", "........", "........", "........", "......12", "........", "........",
      "........"},
     7,
     5,
     {"........", "........", "........", "......*.", ".....*12", "......*.", "........",
      "........"}},
    {"a chain of five jumps that cannot come back over the moving piece",
     {"........", "....2...", "...2.2..", "...1....", "...2.2..", "....2...", "........",
      "........"},
     4,
     4,
     {"........", "...*2*..", "...2.2..", "..*1**..", "...2.2..", "...*2*..", "........",
      "........"}},
    {"the square start: the piece on (2,2) only jumps",
     {"111.....", "111.....", "111.....", "........", "........", ".....222", ".....222",
      ".....222"},
     2,
     2,
     {"111.....", "111*....", "111.....", ".*......", "........", ".....222", ".....222",
      ".....222"}},
    {"the square start: the piece on (3,3)",
     {"111.....", "111.....", "111.....", "........", "........", ".....222", ".....222",
      ".....222"},
     3,
     3,
     {"111.....", "111.....", "111*....", "..*.....", "........", ".....222", ".....222",
      ".....222"}},
    {"the triangle start: the piece on (1,3) jumps down and right, not up",
     {"1111....", "111.....", "11......", "1.......", ".......2", "......22", ".....222",
      "....2222"},
     1,
     3,
     {"1111....", "111.....", "11*.....", "1.......", "*......2", "......22", ".....222",
      "....2222"}},
};

TEST(MarkReachable, MarksStepsAndEveryChainLanding) {
    for (const Case& c : Cases) {
        TSearchContext context;
        context.SearchBoard = BoardFromRows(c.board);
        // Fills the layers with a value the drawings never use, so a write to a wrong layer shows
        // up in the comparison with the copy taken next.
        for (TBoard& layer : context.SearchLayers) layer.Cells.fill(77);
        const TSearchContext before = context;

        // The position has to be in the layer itself, because the expansion reads pieces and empty
        // squares there; the later tests fill only a layer.
        context.SearchLayers[2] = context.SearchBoard;
        context.LayerIndex = 2;
        // With 1 the square counts as the piece's own: it keeps its code and single steps are
        // allowed. The call must leave 0, so that the landings it goes on to expand only jump.
        context.FirstExpansion = 1;
        MarkReachable(context, c.x, c.y);

        EXPECT_EQ(LayerRows(context.SearchLayers[2]), LayerRows(LayerFromRows(c.marked))) << c.what;
        // Compares all the cells, border included, where the line above gives a readable picture
        // of the rows.
        EXPECT_EQ(context.SearchLayers[2], LayerFromRows(c.marked)) << c.what << ": border changed";
        EXPECT_EQ(context.FirstExpansion, 0) << c.what;
        EXPECT_EQ(context.SearchBoard, before.SearchBoard) << c.what;
        for (std::size_t d = 0; d < MaxSearchLayers; ++d) {
            if (d == 2) continue;
            EXPECT_EQ(context.SearchLayers[d], before.SearchLayers[d]) << c.what << ", layer " << d;
        }
    }
}

// Marks already on the layer are neither pieces nor empty: no jump over one, none onto one.
TEST(MarkReachable, NeitherJumpsOverNorLandsOnAMark) {
    TSearchContext context;
    // Downwards, the jump over (4,5) would land on the mark at (4,6), so the chain stops and (4,8)
    // stays empty. To the right, the mark on (5,4) is no piece to jump over, so (6,4) stays empty
    // too.
    context.SearchLayers[0] = LayerFromRows({"........", "........", "........", "...1*...",
                                             "...2....", "...*....", "...2....", "........"});
    context.LayerIndex = 0;
    context.FirstExpansion = 1;
    MarkReachable(context, 4, 4);
    EXPECT_EQ(LayerRows(context.SearchLayers[0]),
              LayerRows(LayerFromRows({"........", "........", "...*....", "..*1*...", "...2....",
                                       "...*....", "...2....", "........"})));
}

// Called on a landing (FirstExpansion 0), the square itself is marked and the chain goes on.
TEST(MarkReachable, ALaterCallMarksItsOwnSquare) {
    TSearchContext context;
    // The jump over (5,5) lands on (5,6). The free neighbours (4,4), (6,4) and (5,3) stay
    // unmarked, since a step may not follow a jump.
    context.SearchLayers[1] = BoardFromRows({"........", "........", "........", "........",
                                             "....2...", "........", "........", "........"});
    context.LayerIndex = 1;
    context.FirstExpansion = 0;
    MarkReachable(context, 5, 4);
    EXPECT_EQ(LayerRows(context.SearchLayers[1]),
              LayerRows(LayerFromRows({"........", "........", "........", "....*...", "....2...",
                                       "....*...", "........", "........"})));
}

} // namespace
