// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference search: plain minimax over every line, no pruning, no ordering, no memory,
// moves generated cell by cell and leaves scored on bit sets. The engine must make its choice
// with the same draws; the cell-by-cell search must match it call for call.

#include "ai/Choice.h"
#include "game/GameModel.h"
#include "reference/SearchContext.h"

#include <cstdint>

// Judges SearchBoard with side to move at depth (at least 1): the evaluation when depth has
// reached SearchDepth or a side has all its pieces home, otherwise the best child for side
// (the computer, 1, maximises; the human, 2, minimises), equal scores going to the line
// that ends sooner. A side without a move gets ±NoMoveScore. SearchBoard is restored on
// return; layers depth and above are overwritten. Counts every call in NodeCount.
void SearchPosition(TSearchContext& context, int depth, int side, TSearchResult& out);

// The computer's turn by SearchPosition(1, human) of every candidate, at Game.SearchDepth,
// whatever it is: every result exact. Returns false, leaving Best alone, when no candidate
// was taken. Nodes, when given, receives the number of SearchPosition calls.
bool ChooseReferenceMove(const TGameModel& game, IRandomDraw& random, TMoveRec& best,
                         ICandidateObserver* observer = nullptr, uint64_t* nodes = nullptr);
