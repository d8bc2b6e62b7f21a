// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HumanMove.h"

namespace {

constexpr int DirX[4] = {1, -1, 0, 0}; // right, left, down, up
constexpr int DirY[4] = {0, 0, 1, -1};

bool IsPiece(int32_t cell) {
    return cell == cComputer || cell == cHuman;
}

// Flood fill over jump landings. Marks are never removed, so each square is entered once;
// the start square is marked first and so is never jumped over or landed on again.
void MarkJumpReach(TBoard& workBoard, uint8_t& legal, int x, int y) {
    if (workBoard(x, y) == mkTarget) {
        legal = 1;
        return;
    }
    workBoard(x, y) = mkVisited;
    for (int d = 0; d < 4; ++d) {
        const int mx = x + DirX[d], my = y + DirY[d];
        if (!IsPiece(workBoard(mx, my))) continue;
        // A piece is never on the border, so the square beyond is still inside the array.
        const int lx = mx + DirX[d], ly = my + DirY[d];
        const int32_t landing = workBoard(lx, ly);
        if (landing == cEmpty || landing == mkTarget) MarkJumpReach(workBoard, legal, lx, ly);
    }
}

} // namespace

int IsHumanMoveLegal(const TBoard& board, TMoveRec move) {
    assert(IsPlayingSquare(move.FromX, move.FromY) && IsPlayingSquare(move.ToX, move.ToY));
    uint8_t legal = 0;
    TBoard workBoard = board;
    workBoard(move.ToX, move.ToY) = mkTarget;
    for (int d = 0; d < 4; ++d)
        if (workBoard(move.FromX + DirX[d], move.FromY + DirY[d]) == mkTarget) legal = 1;
    MarkJumpReach(workBoard, legal, move.FromX, move.FromY);
    return legal;
}
