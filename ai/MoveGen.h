#pragma once
// Where one piece can go in one move, for the computer's search.

#include "ai/SearchContext.h"

// Marks with cReachable every square the piece on (x, y) reaches by a step or a chain of
// jumps, on SearchLayers[LayerIndex]. The caller copies SearchBoard into that layer, sets
// LayerIndex and sets FirstExpansion to 1 before the first call for a piece; the marks are
// then read back x outer, y inner. Writes only that layer and FirstExpansion.
void MarkReachable(TSearchContext& Context, int x, int y);
