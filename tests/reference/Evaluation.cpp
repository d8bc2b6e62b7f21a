// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/Evaluation.h"

#include "ai/Scores.h"

#include <cassert>

namespace {

// A mark left by MarkReachable would pass as a piece here, so this must be given a position, not a
// marked search layer.
inline bool HoldsPiece(int32_t cell) {
    return cell != cEmpty && cell != cBorder;
}

} // namespace

int32_t NeighbourBonus(const TBoard& board, const TBoard& goalMap, int x, int y) {
    assert(IsPlayingSquare(x, y));
    const int32_t r = board(x + 1, y), d = board(x, y + 1);
    const int32_t gR = goalMap(x + 1, y), gD = goalMap(x, y + 1);
    int32_t bonus = 0;
    // A piece is never on the border, so the cells two away are read only inside the array.
    const bool jumpInRight = HoldsPiece(r) && gR == cComputer && goalMap(x + 2, y) == cComputer;
    const bool jumpInDown = HoldsPiece(d) && gD == cComputer && goalMap(x, y + 2) == cComputer;
    // Paid once even when both directions qualify, while the two goal neighbours below add up.
    if (jumpInRight || jumpInDown) bonus += JumpInNeighbour;
    // A human piece on the goal square adds nothing here, though it can still have earned the
    // jump-in bonus above.
    if (gR == cComputer)
        bonus += r == cEmpty ? EmptyGoalNeighbour : r == cComputer ? OwnGoalNeighbour : 0;
    if (gD == cComputer)
        bonus += d == cEmpty ? EmptyGoalNeighbour : d == cComputer ? OwnGoalNeighbour : 0;
    return bonus;
}

TEvaluation Evaluate(const TBoard& board, const TBoard& goalMap, int32_t level) {
    TEvaluation e;
    bool startAreaSeen = false;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int32_t c = board(x, y), g = goalMap(x, y);
            if (c == cComputer) {
                if (x <= 4 && y <= 4) e.ComputerInCorner = true;
                if (g == cComputer && !startAreaSeen) {
                    e.Score += HomeBonus;
                } else {
                    if (!startAreaSeen) e.Score += NeighbourBonus(board, goalMap, x, y);
                    const int diff = x > y ? x - y : y - x;
                    // Progress towards (8, 8), less half the distance from the diagonal, rounded
                    // down: (3, 6) gives 3 + 6 + 4 - 3 / 2 = 12.
                    e.Score += x + y + 4 - diff / 2;
                    // A piece at home also lands here once startAreaSeen is set; the flag is then
                    // already false, cleared by the piece on the start area.
                    e.AllComputerHome = false;
                }
                // Set after the piece is scored, so the first one found on the start area still
                // gets its neighbour bonus.
                if (g == cHuman) startAreaSeen = true;
            } else if (c == cHuman) {
                if (g != cHuman) e.AllHumanHome = false;
                // From -2 on (8, 8) down to -16 on (1, 1): the further the human has come, the
                // lower the score.
                if (level == lvNormal) e.Score += x + y - 18;
            }
        }
    }
    if (e.AllComputerHome) e.Score += AllHomeBonus;
    if (e.AllHumanHome) e.Score -= AllHomeBonus;
    if (e.ComputerInCorner) e.Score -= CornerPenalty;
    return e;
}
