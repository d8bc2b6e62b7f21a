// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HalfTurn.h"

#include <cassert>

int32_t OtherSide(int32_t Code) {
    return Code == cComputer ? cHuman : Code == cHuman ? cComputer : Code;
}

TBoard HalfTurned(const TBoard& Board) {
    TBoard turned;
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) turned(9 - x, 9 - y) = OtherSide(Board(x, y));
    return turned;
}

TMoveRec HalfTurned(const TMoveRec& Move) {
    if (Move.FromX == 0) return Move;
    return {9 - Move.FromX, 9 - Move.ToX, 9 - Move.FromY, 9 - Move.ToY};
}

namespace {

int32_t OtherFirstMover(int32_t FirstMover) {
    assert(FirstMover == fmHuman || FirstMover == fmComputer);
    return FirstMover == fmHuman ? fmComputer : fmHuman;
}

TGameState OtherSideToMove(TGameState State) {
    switch (State) {
    case gsHumanPick:
    case gsHumanTarget:
        return gsComputerTurn;
    case gsComputerTurn:
        return gsHumanPick;
    default:
        return State;
    }
}

} // namespace

TGameModel HalfTurned(const TGameModel& Game) {
    assert(Game.GameState != gsHumanAnim && Game.GameState != gsComputerAnim);
    TGameModel turned;
    turned.Board = HalfTurned(Game.Board);
    turned.GoalMap = HalfTurned(Game.GoalMap);
    turned.LastHumanMove = HalfTurned(Game.LastComputerMove);
    turned.LastComputerMove = HalfTurned(Game.LastHumanMove);
    turned.GameState = OtherSideToMove(Game.GameState);
    turned.Arrangement = Game.Arrangement;
    turned.Level = Game.Level;
    turned.FirstMover = OtherFirstMover(Game.FirstMover);
    turned.MoveCount = Game.MoveCount;
    turned.SearchDepth = Game.SearchDepth;
    return turned;
}
