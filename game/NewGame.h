// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of a game: the start position and goal map of each arrangement. Everything that
// needs a start position or a goal map takes it from here.

#include "game/GameModel.h"

// The pieces of both sides at the start of arrangement, and each side's goal squares: the
// other side's start squares. Both boards are filled afresh, border included.
void PlaceStart(int32_t arrangement, TBoard& board, TBoard& goalMap);
TBoard StartBoardOf(int32_t arrangement);
TBoard GoalMapOf(int32_t arrangement);

// Sets up a fresh game of game.Arrangement: the start position, no move records, no pairs, no
// hint given, and the first move for game.FirstMover. The window's side of it comes from the
// play flow.
void NewGame(TGameModel& game);
