// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/MoveGen.h"

namespace MoveGenDetail {

// Marked on entry, and only empty squares are entered: a flood fill that enters each square
// once. Jumps change a coordinate by two, so a chain never stands beside the start square:
// it can neither jump the moving piece nor land on a step square.
void Land(int32_t* L, int at) {
    L[at] = cReachable;
    if (CanJump(L, at, Down)) Land(L, at + 2 * Down);
    if (CanJump(L, at, Up)) Land(L, at + 2 * Up);
    if (CanJump(L, at, Right)) Land(L, at + 2 * Right);
    if (CanJump(L, at, Left)) Land(L, at + 2 * Left);
}

} // namespace MoveGenDetail
