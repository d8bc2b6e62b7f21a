// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board turned half round with the two sides swapped. Square (x, y) becomes (9 - x, 9 - y)
// and each side's pieces and goal squares become the other side's, so the human's position is
// a computer's position: its pieces start top-left and head for the bottom-right corner. Both
// start positions are their own turns. Turning twice gives back what was turned.

#include "game/GameModel.h"

// cComputer and cHuman swapped; any other code kept.
int32_t OtherSide(int32_t code);

TBoard HalfTurned(const TBoard& board);
// No move (FromX 0) stays no move.
TMoveRec HalfTurned(const TMoveRec& move);

// The game as the other side sees it: board, goal map and last moves turned, each side's
// moves in the other's record, the first mover swapped and the other side to move. The
// arrangement, level, pair count and search depth stay. A game whose move is being shown has
// no such view; a picked piece is not part of it.
TGameModel HalfTurned(const TGameModel& game);
