// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the evaluation and the search, in one place for the engine and the reference.

#include <cstdint>

// A side to move without a move: +NoMoveScore when it is the human, -NoMoveScore when it is
// the computer. Also the start value of a search node and of the candidate loop.
inline constexpr int32_t NoMoveScore = 30000;
// Every piece of a side home: added for the computer, taken off for the human.
inline constexpr int32_t AllHomeBonus = 10000;
// A computer piece home, before any of its pieces on its start area in the scan.
inline constexpr int32_t HomeBonus = 24;
// Once for any computer piece left in the corner block x <= 4, y <= 4.
inline constexpr int32_t CornerPenalty = 20;
// The neighbour bonus: an empty goal square right of or below the piece, an own piece there,
// and a piece of either side there with a goal square beyond it.
inline constexpr int32_t EmptyGoalNeighbour = 3;
inline constexpr int32_t OwnGoalNeighbour = 1;
inline constexpr int32_t JumpInNeighbour = 1;
