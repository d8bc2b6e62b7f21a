// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scratch state of one turn of the reference search, and of the move generation of tests and
// tools. The search itself allocates nothing.

#include "ai/Choice.h"
#include "game/Board.h"
#include "game/GameState.h"

#include <array>
#include <cstdint>

inline constexpr int MaxSearchLayers = 9;

struct TSearchContext {
    TBoard SearchBoard;                               // the position being searched
    std::array<TBoard, MaxSearchLayers> SearchLayers; // layer d: the moves of depth d
    int32_t LayerIndex = 0;                           // the layer MarkReachable writes
    int32_t FirstExpansion = 0;                       // 1: next MarkReachable is a piece's first

    // What the search reads of the game, copied in at the start of a turn.
    TBoard GoalMap;
    int32_t Level = lvNormal;
    int32_t SearchDepth = 3;

    uint64_t NodeCount = 0; // calls of SearchPosition since the turn began
};
