// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NewGame.h"

#include <cassert>

namespace {

// Fills everything with the border code, then clears squares 1 to 8, which leaves a ring at 0 and
// 9. Move code relies on that ring when it reads neighbours without a range check.
void FillBoards(TBoard& board, TBoard& goalMap) {
    board.Cells.fill(cBorder);
    goalMap.Cells.fill(cBorder);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            board(x, y) = cEmpty;
            goalMap(x, y) = cEmpty;
        }
}

// One start cell of the computer and, reflected through the centre, one of the human.
void PlacePair(TBoard& board, TBoard& goalMap, int x, int y) {
    board(x, y) = cComputer;
    // The goal map gets the opposite code: (1, 1) starts a computer piece and is a human goal, (8,
    // 8) the reverse.
    goalMap(x, y) = cHuman;
    board(9 - x, 9 - y) = cHuman;
    goalMap(9 - x, 9 - y) = cComputer;
}

} // namespace

void PlaceStart(int32_t arrangement, TBoard& board, TBoard& goalMap) {
    assert((arrangement == arSquare || arrangement == arTriangle) &&
           "the settings window and the load check let no other arrangement in");
    FillBoards(board, goalMap);
    if (arrangement == arSquare) {
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) PlacePair(board, goalMap, x, y);
    } else {
        // The columns shorten from four squares to one, 4 + 3 + 2 + 1, so each side gets ten
        // pieces.
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 5 - x; ++y) PlacePair(board, goalMap, x, y);
    }
}

TBoard StartBoardOf(int32_t arrangement) {
    TBoard board, goal;
    PlaceStart(arrangement, board, goal);
    return board;
}

TBoard GoalMapOf(int32_t arrangement) {
    TBoard board, goal;
    PlaceStart(arrangement, board, goal);
    return goal;
}

// Arrangement and FirstMover must be set before the call, since both are read here. CurrentMove
// and the path fields keep old values, which the next pick or move overwrites.
void NewGame(TGameModel& game) {
    game.MoveCount = 0;
    // A zero FromX alone marks a record as empty, and undo refuses it; the other coordinates may
    // stay stale.
    game.LastHumanMove.FromX = 0;
    game.LastComputerMove.FromX = 0;
    game.HintGiven = false;
    PlaceStart(game.Arrangement, game.Board, game.GoalMap);
    assert(game.FirstMover == fmHuman || game.FirstMover == fmComputer);
    game.GameState = game.FirstMover == fmHuman ? gsHumanPick : gsComputerTurn;
}
