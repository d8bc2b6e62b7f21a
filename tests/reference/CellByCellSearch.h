// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SearchPosition written out as the rules state it, every position scanned cell by cell:
// the reference search, which scores its leaves on bit sets and walks its moves in bit
// order, must match it result for result and call for call.

#include "ai/Scores.h"
#include "reference/Evaluation.h"
#include "reference/MoveGen.h"

inline void CellByCellSearchPosition(TSearchContext& Context, int Depth, int Side,
                                     TSearchResult& out) {
    ++Context.NodeCount;
    const TEvaluation e = Evaluate(Context.SearchBoard, Context.GoalMap, Context.Level);
    if (Depth >= Context.SearchDepth || e.AllComputerHome || e.AllHumanHome) {
        out = {e.Score, Depth};
        return;
    }
    TSearchResult best{Side == cHuman ? NoMoveScore : -NoMoveScore, Depth};
    TBoard& board = Context.SearchBoard;
    TBoard& layer = Context.SearchLayers[static_cast<std::size_t>(Depth)];
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) != Side) continue;
            layer = board;
            Context.LayerIndex = Depth;
            Context.FirstExpansion = 1;
            MarkReachable(Context, x, y);
            for (int tx = 1; tx <= 8; ++tx)
                for (int ty = 1; ty <= 8; ++ty) {
                    if (layer(tx, ty) != cReachable) continue;
                    board(x, y) = cEmpty;
                    board(tx, ty) = Side;
                    TSearchResult child;
                    CellByCellSearchPosition(Context, Depth + 1, 3 - Side, child);
                    board(tx, ty) = cEmpty;
                    board(x, y) = Side;
                    const bool take =
                        Side == cComputer
                            ? child.Score > best.Score ||
                                  (child.Score == best.Score && child.EndDepth < best.EndDepth)
                            : child.Score < best.Score ||
                                  (child.Score == best.Score && child.EndDepth < best.EndDepth);
                    if (take) best = child;
                }
        }
    out = best;
}
