/*
 * Walks the game tree depth first on one shared board: a move is made in place, judged by
 * recursion for the other side and taken back. Each depth marks moves in its own layer, so a
 * parent's marks survive while its children run.
 */
#include "ai/Search.h"

#include "ai/Evaluation.h"
#include "ai/MoveGen.h"

#include <cassert>

namespace {

constexpr int32_t NoMoveScore = 30000;

// Side 1 maximises, side 2 minimises; both prefer the line that ends sooner.
inline bool Better(int Side, TSearchResult child, TSearchResult best) {
    // Strict, so on equal score and depth the move found first stays.
    if (child.Score == best.Score) return child.EndDepth < best.EndDepth;
    return Side == cComputer ? child.Score > best.Score : child.Score < best.Score;
}

} // namespace

void SearchPosition(TSearchContext& Context, int Depth, int Side, TSearchResult& out) {
    assert(Depth >= 1 && (Side == cComputer || Side == cHuman));
    // Layers are used only at depths below SearchDepth: with 3, layers 1 and 2.
    assert(Context.SearchDepth <= MaxSearchLayers);
    ++Context.NodeCount;

    const TEvaluation e = Evaluate(Context.SearchBoard, Context.GoalMap, Context.Level);
    if (Depth >= Context.SearchDepth || e.AllComputerHome || e.AllHumanHome) {
        out = {e.Score, Depth};
        return;
    }

    TSearchResult best{Side == cHuman ? NoMoveScore : -NoMoveScore, Depth};
    TBoard& board = Context.SearchBoard;
    TBoard& layer = Context.SearchLayers[Depth];
    const int32_t opponent = 3 - Side;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) != Side) continue;
            layer = board;
            // Set again for each piece, because the recursion below leaves a deeper index here.
            Context.LayerIndex = Depth;
            Context.FirstExpansion = 1;
            MarkReachable(Context, x, y);
            for (int tx = 1; tx <= 8; ++tx) {
                for (int ty = 1; ty <= 8; ++ty) {
                    if (layer(tx, ty) != cReachable) continue;
                    board(x, y) = cEmpty;
                    board(tx, ty) = Side;
                    TSearchResult child;
                    SearchPosition(Context, Depth + 1, opponent, child);
                    // Marks lie only on squares that were empty, so cEmpty restores the target
                    // exactly.
                    board(tx, ty) = cEmpty;
                    board(x, y) = Side;
                    if (Better(Side, child, best)) best = child;
                }
            }
        }
    }
    out = best;
}
