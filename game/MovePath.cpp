// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MovePath.h"

namespace {

constexpr int DirX[4] = {1, -1, 0, 0}; // right, left, down, up
constexpr int DirY[4] = {0, 0, 1, -1};

bool IsPiece(int32_t cell) {
    return cell == cComputer || cell == cHuman;
}

struct TTrace {
    TBoard& PathBoard;
    int32_t& PathEnd;
    int32_t PathCounter = 10;
    bool PathFound = false;
};

// Depth-first search with backtracking: a failed branch gives its square and number back,
// so after the trace only the found chain carries numbers.
void NumberJumpPath(TTrace& t, int x, int y) {
    ++t.PathCounter;
    if (t.PathBoard(x, y) == mkTarget) {
        t.PathFound = true;
        t.PathEnd = t.PathCounter;
    }
    t.PathBoard(x, y) = t.PathCounter;
    for (int d = 0; d < 4 && !t.PathFound; ++d) {
        const int mx = x + DirX[d], my = y + DirY[d];
        if (!IsPiece(t.PathBoard(mx, my))) continue;
        const int lx = mx + DirX[d], ly = my + DirY[d];
        const int32_t landing = t.PathBoard(lx, ly);
        if (landing == cEmpty || landing == mkTarget) NumberJumpPath(t, lx, ly);
    }
    if (!t.PathFound) {
        t.PathBoard(x, y) = cEmpty;
        --t.PathCounter;
    }
}

} // namespace

void TraceMovePath(TGameModel& game, TMoveRec move) {
    assert(IsPlayingSquare(move.FromX, move.FromY) && IsPlayingSquare(move.ToX, move.ToY));
    TTrace t{game.PathBoard, game.PathEnd};
    game.PathBoard = game.Board;
    game.PathEnd = 12;
    game.PathBoard(move.ToX, move.ToY) = mkTarget;
    game.PathBoard(move.FromX, move.FromY) = FirstPathNumber;
    for (int d = 0; d < 4; ++d) {
        const int nx = move.FromX + DirX[d], ny = move.FromY + DirY[d];
        if (game.PathBoard(nx, ny) == mkTarget) {
            t.PathFound = true;
            game.PathBoard(move.FromX, move.FromY) = FirstPathNumber;
            game.PathBoard(nx, ny) = FirstPathNumber + 1;
        }
    }
    if (!t.PathFound) NumberJumpPath(t, move.FromX, move.FromY);
    // A move that is neither a step nor a legal chain leaves nothing numbered but the source;
    // callers never pass one, and the display needs every number up to PathEnd.
    assert(t.PathFound);
}
