// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HalfTurn.h"

#include <cassert>

// Builds the game as the opposite side sees it, so that a search for the computer's move can
// answer for the human. The play flow's hint turns the game, has a move chosen on that copy and
// turns the move back with the same reflection. Pieces, goals, records and turn must all swap
// together, or the copy would contradict itself.
int32_t OtherSide(int32_t code) {
    return code == cComputer ? cHuman : code == cHuman ? cComputer : code;
}

TBoard HalfTurned(const TBoard& board) {
    TBoard turned;
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) turned(9 - x, 9 - y) = OtherSide(board(x, y));
    return turned;
}

TMoveRec HalfTurned(const TMoveRec& move) {
    // Reflecting the 0 would give FromX 9, which no longer reads as an empty record.
    if (move.FromX == 0) return move;
    // A move from (2, 3) to (2, 4) becomes one from (7, 6) to (7, 5).
    return {9 - move.FromX, 9 - move.ToX, 9 - move.FromY, 9 - move.ToY};
}

namespace {

int32_t OtherFirstMover(int32_t firstMover) {
    assert(firstMover == fmHuman || firstMover == fmComputer);
    return firstMover == fmHuman ? fmComputer : fmHuman;
}

TGameState OtherSideToMove(TGameState state) {
    switch (state) {
    case gsHumanPick:
    case gsHumanTarget:
        return gsComputerTurn;
    case gsComputerTurn:
        return gsHumanPick;
    default:
        return state;
    }
}

} // namespace

TGameModel HalfTurned(const TGameModel& game) {
    assert(game.GameState != gsHumanAnim && game.GameState != gsComputerAnim);
    // Fields not set below, such as CurrentMove and the path, keep their defaults.
    TGameModel turned;
    turned.Board = HalfTurned(game.Board);
    turned.GoalMap = HalfTurned(game.GoalMap);
    turned.LastHumanMove = HalfTurned(game.LastComputerMove);
    turned.LastComputerMove = HalfTurned(game.LastHumanMove);
    turned.GameState = OtherSideToMove(game.GameState);
    turned.Arrangement = game.Arrangement;
    turned.Level = game.Level;
    turned.FirstMover = OtherFirstMover(game.FirstMover);
    turned.MoveCount = game.MoveCount;
    turned.SearchDepth = game.SearchDepth;
    return turned;
}
