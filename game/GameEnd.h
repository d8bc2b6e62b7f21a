// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What follows a completed move: the pair counted, the game-end test, and who moves next or
// how the game ended. The play flow applies them; the load check and the tools ask the end
// test too.

#include "game/GameModel.h"

// Results of CheckGameEnd: which sides have all their pieces on their goal squares.
inline constexpr int geNone = 0;
inline constexpr int geComputerDone = 1;
inline constexpr int geHumanDone = 2;
inline constexpr int geBothDone = 3;

// geNone, geComputerDone, geHumanDone or geBothDone. Reads board and goalMap only.
int CheckGameEnd(const TBoard& board, const TBoard& goalMap);

// Counts the move of a side into game.MoveCount: a pair is complete when the side that moves
// second has moved. The count stops at MaxMoveCount.
void CountMove(TGameModel& game, bool humanMoved);

// What follows a completed move, given its side, CheckGameEnd's result after it and the first
// mover.
enum class TAfterMove { HandToComputer, HandToHuman, HumanWins, ComputerWins, Draw };
TAfterMove AfterMove(bool humanMoved, int r, int32_t firstMover);
