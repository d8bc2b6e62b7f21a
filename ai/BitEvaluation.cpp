// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/BitEvaluation.h"

// Turns a goal map into bit masks and per-square tables, then sums a board's pieces against them,
// so that EvaluateBits can score a position without scanning cells. The tables must exist first,
// because the piece sums read Distance and Level from them. Both loops number squares with RowBit,
// which keeps masks and piece sets aligned.
TEvalTables::TEvalTables(const TBoard& goalMap, int32_t level) : Level(level) {
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int s = RowBit(x, y);
            const uint64_t bit = uint64_t{1} << s;
            if (goalMap(x, y) == cComputer) ComputerGoal |= bit;
            if (goalMap(x, y) == cHuman) StartArea |= bit;
            if (x <= 4 && y <= 4) Corner |= bit;
            const int diff = x > y ? x - y : y - x;
            // The halving truncates: (8, 1) gives 13 - 7 / 2 = 10, and (8, 8) gives 20.
            Distance[s] = static_cast<int8_t>(x + y + 4 - diff / 2);
            // Beyond the edge the neighbour is border, neither empty nor an own piece, so a
            // goal mark there could add nothing.
            uint8_t kind = 0;
            if (x < 8 && goalMap(x + 1, y) == cComputer) {
                kind |= GoalRight;
                if (goalMap(x + 2, y) == cComputer) kind |= JumpInRight;
            }
            if (y < 8 && goalMap(x, y + 1) == cComputer) {
                kind |= GoalBelow;
                if (goalMap(x, y + 2) == cComputer) kind |= JumpInBelow;
            }
            BonusKind[s] = kind;
            if (kind) BonusSquares |= bit;
        }
    }
}

TPieceBits::TPieceBits(const TBoard& board, const TEvalTables& t) {
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int s = RowBit(x, y);
            const int32_t c = board.Cells[static_cast<std::size_t>(TBoard::Index(x, y))];
            if (c == cComputer) {
                Computer |= uint64_t{1} << s;
                ComputerDistance += t.Distance[s];
            } else if (c == cHuman) {
                Human |= uint64_t{1} << s;
                // From -16 at (1, 1) to -2 at (8, 8): human pieces nearer (1, 1) lower the score
                // more.
                if (t.Level == lvNormal) HumanTerm += x + y - 18;
            }
        }
    }
}
