// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/Evaluation.h"

#include "ai/Scores.h"

#include <cassert>

namespace {

// Any code other than empty and border counts as a piece, so a layer that carries cReachable marks
// must not be passed in.
inline bool HoldsPiece(int32_t cell) {
    return cell != cEmpty && cell != cBorder;
}

} // namespace

int32_t NeighbourBonus(const TBoard& Board, const TBoard& GoalMap, int x, int y) {
    assert(IsPlayingSquare(x, y));
    const int32_t R = Board(x + 1, y), D = Board(x, y + 1);
    const int32_t gR = GoalMap(x + 1, y), gD = GoalMap(x, y + 1);
    int32_t bonus = 0;
    // A piece is never on the border, so the cells two away are read only inside the array.
    const bool jumpInRight = HoldsPiece(R) && gR == cComputer && GoalMap(x + 2, y) == cComputer;
    const bool jumpInDown = HoldsPiece(D) && gD == cComputer && GoalMap(x, y + 2) == cComputer;
    // Two possible jumps still pay once, while the neighbour terms below add up for right and
    // down.
    if (jumpInRight || jumpInDown) bonus += JumpInNeighbour;
    if (gR == cComputer)
        bonus += R == cEmpty ? EmptyGoalNeighbour : R == cComputer ? OwnGoalNeighbour : 0;
    if (gD == cComputer)
        bonus += D == cEmpty ? EmptyGoalNeighbour : D == cComputer ? OwnGoalNeighbour : 0;
    return bonus;
}

// The two home flags are only cleared here, so they rely on starting out true in TEvaluation.
TEvaluation Evaluate(const TBoard& Board, const TBoard& GoalMap, int32_t Level) {
    TEvaluation e;
    bool StartAreaSeen = false;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int32_t c = Board(x, y), g = GoalMap(x, y);
            if (c == cComputer) {
                if (x <= 4 && y <= 4) e.ComputerInCorner = true;
                // With a piece on the start area at (1, 1), a later one on a goal square at (8, 8)
                // takes the else branch: it scores 8 + 8 + 4 = 20 instead of HomeBonus and clears
                // AllComputerHome.
                if (g == cComputer && !StartAreaSeen) {
                    e.Score += HomeBonus;
                } else {
                    if (!StartAreaSeen) e.Score += NeighbourBonus(Board, GoalMap, x, y);
                    const int diff = x > y ? x - y : y - x;
                    // The halving drops the remainder: (2, 5) has diff 3 and adds 2 + 5 + 4 - 1 =
                    // 10.
                    e.Score += x + y + 4 - diff / 2;
                    e.AllComputerHome = false;
                }
                // Set after the scoring above, so the first piece found on the start area can
                // still earn its neighbour bonus.
                if (g == cHuman) StartAreaSeen = true;
            } else if (c == cHuman) {
                if (g != cHuman) e.AllHumanHome = false;
                // Runs from -16 at (1, 1) to -2 at (8, 8), so human pieces near the top left lower
                // the score most.
                if (Level == lvNormal) e.Score += x + y - 18;
            }
        }
    }
    if (e.AllComputerHome) e.Score += AllHomeBonus;
    if (e.AllHumanHome) e.Score -= AllHomeBonus;
    if (e.ComputerInCorner) e.Score -= CornerPenalty;
    return e;
}
