// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameModel.h"
#include "game/GameView.h"

// Sets up a fresh game of Game.Arrangement and hands the first move to Game.FirstMover.
void NewGame(TGameModel& Game, IGameView& View);

// Gives every piece image the picture of its cell's code; other codes keep their picture.
void PaintPieces(const TBoard& Board, IGameView& View);

// geNone, geComputerDone, geHumanDone or geBothDone. Reads Board and GoalMap only.
int CheckGameEnd(const TBoard& Board, const TBoard& GoalMap);
