#include "ai/MoveGen.h"

#include <cassert>

namespace {

// Offsets in the column-major cell array.
constexpr int Right = 10, Left = -10, Down = 1, Up = -1;

// A piece of either side to jump over: the −1 marks and the border do not count.
inline bool CanJump(const int32_t* L, int at, int dir) {
    return L[at + dir] > 0 && L[at + dir] != cBorder && L[at + 2 * dir] == cEmpty;
}

void Land(int32_t* L, int at);

// The landing is read only after the jumped square has proved to hold a piece, which lies
// inside the playing area, so nothing beyond the border cells is ever read.
void TryJumps(int32_t* L, int at) {
    if (CanJump(L, at, Down)) Land(L, at + 2 * Down);
    if (CanJump(L, at, Up)) Land(L, at + 2 * Up);
    if (CanJump(L, at, Right)) Land(L, at + 2 * Right);
    if (CanJump(L, at, Left)) Land(L, at + 2 * Left);
}

// Marked on entry, and only empty squares are entered: a flood fill that enters each square
// once. Jumps change a coordinate by two, so a chain never stands beside the start square:
// it can neither jump the moving piece nor land on a step square.
void Land(int32_t* L, int at) {
    L[at] = cReachable;
    TryJumps(L, at);
}

} // namespace

void MarkReachable(TSearchContext& Context, int x, int y) {
    assert(Context.LayerIndex >= 0 && Context.LayerIndex < MaxSearchLayers);
    assert(IsPlayingSquare(x, y));
    int32_t* L = Context.SearchLayers[Context.LayerIndex].Cells.data();
    const int at = TBoard::Index(x, y);
    if (Context.FirstExpansion == 0) {
        Land(L, at);
        return;
    }
    Context.FirstExpansion = 0;
    if (L[at + Right] == cEmpty) L[at + Right] = cReachable;
    if (L[at + Left] == cEmpty) L[at + Left] = cReachable;
    if (L[at + Down] == cEmpty) L[at + Down] = cReachable;
    if (L[at + Up] == cEmpty) L[at + Up] = cReachable;
    TryJumps(L, at); // the piece's own square keeps its code
}
