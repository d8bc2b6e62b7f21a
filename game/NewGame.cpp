// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NewGame.h"

#include <cassert>

namespace {

void FillBoards(TBoard& Board, TBoard& GoalMap) {
    Board.Cells.fill(cBorder);
    GoalMap.Cells.fill(cBorder);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            Board(x, y) = cEmpty;
            GoalMap(x, y) = cEmpty;
        }
}

// One start cell of the computer and, reflected through the centre, one of the human.
void PlacePair(TBoard& Board, TBoard& GoalMap, int x, int y) {
    Board(x, y) = cComputer;
    GoalMap(x, y) = cHuman;
    Board(9 - x, 9 - y) = cHuman;
    GoalMap(9 - x, 9 - y) = cComputer;
}

} // namespace

void PlaceStart(int32_t Arrangement, TBoard& Board, TBoard& GoalMap) {
    assert((Arrangement == arSquare || Arrangement == arTriangle) &&
           "the settings window and the load check let no other arrangement in");
    FillBoards(Board, GoalMap);
    if (Arrangement == arSquare) {
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) PlacePair(Board, GoalMap, x, y);
    } else {
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 5 - x; ++y) PlacePair(Board, GoalMap, x, y);
    }
}

TBoard StartBoardOf(int32_t Arrangement) {
    TBoard board, goal;
    PlaceStart(Arrangement, board, goal);
    return board;
}

TBoard GoalMapOf(int32_t Arrangement) {
    TBoard board, goal;
    PlaceStart(Arrangement, board, goal);
    return goal;
}

void NewGame(TGameModel& Game) {
    Game.MoveCount = 0;
    Game.LastHumanMove.FromX = 0;
    Game.LastComputerMove.FromX = 0;
    Game.HintGiven = false;
    PlaceStart(Game.Arrangement, Game.Board, Game.GoalMap);
    assert(Game.FirstMover == fmHuman || Game.FirstMover == fmComputer);
    Game.GameState = Game.FirstMover == fmHuman ? gsHumanPick : gsComputerTurn;
}
