// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's hand-made judgement of a position scanned cell by cell, as the rules state
// it: the yardstick of the engine's evaluation on bit sets. Higher is better for the computer.

#include "ai/BitEvaluation.h"
#include "game/Board.h"

#include <cstdint>

// 0..7 for a computer piece on (x, y) that stands just left of or above its goal squares.
int32_t NeighbourBonus(const TBoard& board, const TBoard& goalMap, int x, int y);

// Scans board row by row, top to bottom and left to right: once a computer piece on its own
// start area has been passed, later computer pieces earn neither home nor neighbour bonus,
// so the order changes the score. Human pieces count only on level 1.
TEvaluation Evaluate(const TBoard& board, const TBoard& goalMap, int32_t level);
