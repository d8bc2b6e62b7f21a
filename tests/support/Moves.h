// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every move of one side, for the seeded players, the engine's differential test and the tools.

#include "game/GameModel.h"
#include "reference/MoveGen.h"

#include <vector>

// The moves of side's pieces, x outer, y inner for both the piece and its destination, read
// off the reference's move generation: it marks a piece's whole reach at once and agrees with
// the human's move test (a property test holds them to it), which would be asked 64 times a
// piece. context is scratch space.
inline std::vector<TMoveRec> MovesOf(const TBoard& board, int32_t side, TSearchContext& context) {
    std::vector<TMoveRec> moves;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) != side) continue;
            context.SearchLayers[0] = board;
            context.LayerIndex = 0;
            context.FirstExpansion = 1;
            MarkReachable(context, x, y);
            for (int tx = 1; tx <= 8; ++tx)
                for (int ty = 1; ty <= 8; ++ty)
                    if (context.SearchLayers[0](tx, ty) == cReachable)
                        moves.push_back({x, tx, y, ty});
        }
    return moves;
}
