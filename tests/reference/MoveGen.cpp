// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/MoveGen.h"

namespace MoveGenDetail {

// Marked on entry, and only empty squares are entered: a flood fill that enters each square
// once. Jumps change a coordinate by two, so a chain never stands beside the start square:
// it can neither jump the moving piece nor land on a step square.
void Land(int32_t* l, int at) {
    l[at] = cReachable;
    if (CanJump(l, at, Down)) Land(l, at + 2 * Down);
    if (CanJump(l, at, Up)) Land(l, at + 2 * Up);
    if (CanJump(l, at, Right)) Land(l, at + 2 * Right);
    if (CanJump(l, at, Left)) Land(l, at + 2 * Left);
}

} // namespace MoveGenDetail
