// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's hand-made judgement of a position. Higher is better for the computer.

#include "game/Board.h"

#include <cstdint>

struct TEvaluation {
    int32_t Score = 0;
    bool AllComputerHome = true; // every computer piece on a GoalMap 1 square
    bool AllHumanHome = true;    // every human piece on a GoalMap 2 square
    bool ComputerInCorner = false;
};

// 0..7 for a computer piece on (x, y) that stands just left of or above its goal squares.
int32_t NeighbourBonus(const TBoard& Board, const TBoard& GoalMap, int x, int y);

// Scans Board row by row, top to bottom and left to right: once a computer piece on its own
// start area has been passed, later computer pieces earn neither home nor neighbour bonus,
// so the order changes the score. Human pieces count only on Level 1.
TEvaluation Evaluate(const TBoard& Board, const TBoard& GoalMap, int32_t Level);
