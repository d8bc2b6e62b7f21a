// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where one piece can go in one move, marked cell by cell: the move generation of the
// reference search, and of the tests and tools that need every move of a side.

#include "reference/SearchContext.h"

#include <cassert>

namespace MoveGenDetail {

// Offsets in the column-major cell array.
inline constexpr int Right = 10, Left = -10, Down = 1, Up = -1;

// A piece of either side to jump over: the -1 marks and the border do not count. The landing
// is read only after the jumped square has proved to hold a piece, which lies inside the
// playing area, so nothing beyond the border cells is ever read.
inline bool CanJump(const int32_t* l, int at, int dir) {
    return l[at + dir] > 0 && l[at + dir] != cBorder && l[at + 2 * dir] == cEmpty;
}

// Marks a landing and jumps on from it.
void Land(int32_t* l, int at);

} // namespace MoveGenDetail

// Marks with cReachable every square the piece on (x, y) reaches by a step or a chain of
// jumps, on SearchLayers[LayerIndex]. The caller copies SearchBoard into that layer, sets
// LayerIndex and sets FirstExpansion to 1 before the first call for a piece; the marks are
// then read back x outer, y inner. Writes only that layer and FirstExpansion. Inline: the
// search calls it for every piece of every inner node.
inline void MarkReachable(TSearchContext& context, int x, int y) {
    using namespace MoveGenDetail;
    assert(context.LayerIndex >= 0 && context.LayerIndex < MaxSearchLayers);
    assert(IsPlayingSquare(x, y));
    int32_t* l = context.SearchLayers[static_cast<std::size_t>(context.LayerIndex)].Cells.data();
    const int at = TBoard::Index(x, y);
    if (context.FirstExpansion == 0) {
        Land(l, at);
        return;
    }
    context.FirstExpansion = 0;
    // The piece's own square keeps its code; steps first, then the jumps from it.
    if (l[at + Right] == cEmpty) l[at + Right] = cReachable;
    if (l[at + Left] == cEmpty) l[at + Left] = cReachable;
    if (l[at + Down] == cEmpty) l[at + Down] = cReachable;
    if (l[at + Up] == cEmpty) l[at + Up] = cReachable;
    if (CanJump(l, at, Down)) Land(l, at + 2 * Down);
    if (CanJump(l, at, Up)) Land(l, at + 2 * Up);
    if (CanJump(l, at, Right)) Land(l, at + 2 * Right);
    if (CanJump(l, at, Left)) Land(l, at + 2 * Left);
}
