// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain minimax over the computer's own move generation: no pruning, no ordering, no memory.

#include "ai/SearchContext.h"

// Judges SearchBoard with Side to move at Depth (at least 1): the evaluation when Depth has
// reached SearchDepth or a side has all its pieces home, otherwise the best child for Side
// (the computer, 1, maximises; the human, 2, minimises), equal scores going to the line
// that ends sooner. A side without a move gets ±30000. SearchBoard is restored on return;
// layers Depth and above are overwritten. Counts every call in NodeCount.
void SearchPosition(TSearchContext& Context, int Depth, int Side, TSearchResult& out);
