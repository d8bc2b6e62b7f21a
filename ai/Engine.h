// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine: the computer's turn, a search three plies deep with alpha-beta pruning on bit
// sets. It makes the choice of the exhaustive search of every line for every sequence of
// draws: a candidate that beats or ties the best so far gets its exact score and end depth,
// and one that loses only needs to be shown to lose, which is where the pruning comes from.

#include "ai/Choice.h"
#include "game/GameModel.h"

#include <cstdint>

// Scores every legal move of the computer on game.Board and writes the best to best. Returns
// false when no candidate was taken (the computer has no move): best is then left alone.
// Reads Board, GoalMap and Level of game. Searches exactly three plies, the game's only
// SearchDepth: its pruning rests on every leaf lying at depth 3, so other depths are refused.
// nodes, when given, receives the number of positions the turn looked at.
bool ChooseEngineMove(const TGameModel& game, IRandomDraw& random, TMoveRec& best,
                      ICandidateObserver* observer = nullptr, uint64_t* nodes = nullptr);
