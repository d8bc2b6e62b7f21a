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
void MarkJumpReach(TBoard& WorkBoard, uint8_t& Legal, int x, int y) {
    if (WorkBoard(x, y) == mkTarget) {
        Legal = 1;
        return;
    }
    WorkBoard(x, y) = mkVisited;
    for (int d = 0; d < 4; ++d) {
        const int mx = x + DirX[d], my = y + DirY[d];
        if (!IsPiece(WorkBoard(mx, my))) continue;
        // A piece is never on the border, so the square beyond is still inside the array.
        const int lx = mx + DirX[d], ly = my + DirY[d];
        const int32_t landing = WorkBoard(lx, ly);
        if (landing == cEmpty || landing == mkTarget) MarkJumpReach(WorkBoard, Legal, lx, ly);
    }
}

} // namespace

int IsHumanMoveLegal(const TBoard& Board, TMoveRec move) {
    assert(IsPlayingSquare(move.FromX, move.FromY) && IsPlayingSquare(move.ToX, move.ToY));
    uint8_t Legal = 0;
    TBoard WorkBoard = Board;
    WorkBoard(move.ToX, move.ToY) = mkTarget;
    for (int d = 0; d < 4; ++d)
        if (WorkBoard(move.FromX + DirX[d], move.FromY + DirY[d]) == mkTarget) Legal = 1;
    MarkJumpReach(WorkBoard, Legal, move.FromX, move.FromY);
    return Legal;
}
