// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SearchPosition written out as the rules state it, every position scanned cell by cell:
// the reference search, which scores its leaves on bit sets and walks its moves in bit
// order, must match it result for result and call for call.

#include "ai/Scores.h"
#include "reference/Evaluation.h"
#include "reference/MoveGen.h"

inline void CellByCellSearchPosition(TSearchContext& context, int depth, int side,
                                     TSearchResult& out) {
    ++context.NodeCount;
    const TEvaluation e = Evaluate(context.SearchBoard, context.GoalMap, context.Level);
    if (depth >= context.SearchDepth || e.AllComputerHome || e.AllHumanHome) {
        out = {e.Score, depth};
        return;
    }
    TSearchResult best{side == cHuman ? NoMoveScore : -NoMoveScore, depth};
    TBoard& board = context.SearchBoard;
    TBoard& layer = context.SearchLayers[static_cast<std::size_t>(depth)];
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) != side) continue;
            layer = board;
            context.LayerIndex = depth;
            context.FirstExpansion = 1;
            MarkReachable(context, x, y);
            for (int tx = 1; tx <= 8; ++tx)
                for (int ty = 1; ty <= 8; ++ty) {
                    if (layer(tx, ty) != cReachable) continue;
                    board(x, y) = cEmpty;
                    board(tx, ty) = side;
                    TSearchResult child;
                    CellByCellSearchPosition(context, depth + 1, 3 - side, child);
                    board(tx, ty) = cEmpty;
                    board(x, y) = side;
                    const bool take =
                        side == cComputer
                            ? child.Score > best.Score ||
                                  (child.Score == best.Score && child.EndDepth < best.EndDepth)
                            : child.Score < best.Score ||
                                  (child.Score == best.Score && child.EndDepth < best.EndDepth);
                    if (take) best = child;
                }
        }
    out = best;
}
