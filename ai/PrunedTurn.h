// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's turn at search depth 3 with alpha-beta pruning on bit sets. It makes the
// same choice as the plain turn for every sequence of draws: a candidate that beats or ties
// the best so far gets its exact score and end depth, and one that loses only needs to be
// shown to lose, which is where the pruning comes from.

#include "ai/ComputerTurn.h"

// As ChooseComputerMove, for Game.SearchDepth 3 only. Context.NodeCount counts the positions
// this search looked at, far fewer than the plain search visits.
bool ChoosePrunedComputerMove(const TGameModel& Game, TSearchContext& Context, IRandomDraw& Random,
                              TMoveRec& Best, ICandidateObserver* Observer);
