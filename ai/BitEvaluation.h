// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's hand-made judgement of a position, on bit sets for the engine's inner loop.
// Higher is better for the computer. It gives the same score and flags as the reference's
// cell-by-cell scan for every board of 0, 1, 2 and the border's 9.
//
// Squares are bits in row order, bit (y - 1) * 8 + (x - 1), so counting up from bit 0 is the
// evaluation's own scan order: row by row, left to right. Once a computer piece on its own
// start area has been passed, later computer pieces earn neither home nor neighbour bonus, so
// the order changes the score. Human pieces count only on Level 1.

#include "ai/Scores.h"
#include "game/Board.h"
#include "game/GameState.h"

#include <bit>
#include <cstdint>

struct TEvaluation {
    int32_t Score = 0;
    bool AllComputerHome = true; // every computer piece on a GoalMap 1 square
    bool AllHumanHome = true;    // every human piece on a GoalMap 2 square
    bool ComputerInCorner = false;
};

inline constexpr int RowBit(int x, int y) {
    return (y - 1) * 8 + (x - 1);
}

struct TEvalTables {
    uint64_t ComputerGoal = 0; // GoalMap 1
    uint64_t StartArea = 0;    // GoalMap 2
    uint64_t Corner = 0;       // x <= 4 and y <= 4
    uint64_t BonusSquares = 0; // a GoalMap 1 square to the right or below
    int8_t Distance[64] = {};  // x + y + 4 - |x - y| div 2
    uint8_t BonusKind[64] = {};
    int32_t Level = lvNormal;

    // BonusKind bits.
    static constexpr uint8_t GoalRight = 1, JumpInRight = 2, GoalBelow = 4, JumpInBelow = 8;

    TEvalTables(const TBoard& goalMap, int32_t level);
};

// The pieces of both sides with the sums the evaluation adds up.
struct TPieceBits {
    uint64_t Computer = 0;
    uint64_t Human = 0;
    int32_t ComputerDistance = 0; // sum of Distance over the computer's pieces
    int32_t HumanTerm = 0;        // sum of x + y - 18 over the human's pieces on Level 1

    TPieceBits(const TBoard& board, const TEvalTables& tables);
};

namespace BitEvaluationDetail {

// The neighbour bonus of a computer piece on bit s: only right and lower neighbours count.
[[gnu::always_inline]] inline int32_t Bonus(const TEvalTables& t, int s, uint64_t computer,
                                            uint64_t occupied) {
    const uint8_t kind = t.BonusKind[s];
    int32_t bonus = 0;
    bool jumpIn = false;
    if (kind & TEvalTables::GoalRight) {
        const bool piece = (occupied >> (s + 1)) & 1;
        jumpIn = piece && (kind & TEvalTables::JumpInRight);
        bonus += !piece ? EmptyGoalNeighbour : ((computer >> (s + 1)) & 1) ? OwnGoalNeighbour : 0;
    }
    if (kind & TEvalTables::GoalBelow) {
        const bool piece = (occupied >> (s + 8)) & 1;
        jumpIn = jumpIn || (piece && (kind & TEvalTables::JumpInBelow));
        bonus += !piece ? EmptyGoalNeighbour : ((computer >> (s + 8)) & 1) ? OwnGoalNeighbour : 0;
    }
    return bonus + (jumpIn ? JumpInNeighbour : 0);
}

} // namespace BitEvaluationDetail

// Inlined into the search's leaf loops, where it runs once per leaf.
[[gnu::always_inline]] inline TEvaluation EvaluateBits(const TEvalTables& t, uint64_t computer,
                                                       uint64_t human, int32_t computerDistance,
                                                       int32_t humanTerm) {
    TEvaluation e;
    // The first computer piece on its start area ends both bonuses for the pieces after it.
    uint64_t early = computer;
    if (const uint64_t seen = computer & t.StartArea) {
        const int first = std::countr_zero(seen);
        early = first == 63 ? computer : computer & ((uint64_t{2} << first) - 1);
    }
    // Home pieces before it earn the home bonus instead of their distance.
    int32_t score = computerDistance + humanTerm;
    for (uint64_t home = early & t.ComputerGoal; home; home &= home - 1)
        score += HomeBonus - t.Distance[std::countr_zero(home)];
    const uint64_t occupied = computer | human;
    for (uint64_t b = early & ~t.ComputerGoal & t.BonusSquares; b; b &= b - 1)
        score += BitEvaluationDetail::Bonus(t, std::countr_zero(b), computer, occupied);

    e.AllComputerHome = (computer & ~t.ComputerGoal) == 0;
    e.AllHumanHome = (human & ~t.StartArea) == 0;
    e.ComputerInCorner = (computer & t.Corner) != 0;
    if (e.AllComputerHome) score += AllHomeBonus;
    if (e.AllHumanHome) score -= AllHomeBonus;
    if (e.ComputerInCorner) score -= CornerPenalty;
    e.Score = score;
    return e;
}

inline TEvaluation EvaluateBits(const TEvalTables& t, const TPieceBits& p) {
    return EvaluateBits(t, p.Computer, p.Human, p.ComputerDistance, p.HumanTerm);
}
