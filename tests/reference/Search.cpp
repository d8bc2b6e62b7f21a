// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/Search.h"

#include "ai/BitEvaluation.h"
#include "reference/MoveGen.h"

#include <bit>
#include <cassert>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The board stays the one truth for move generation (copied into the layer for every piece,
// as MarkReachable expects); the evaluation runs on bit sets kept in step with it. Leaves,
// the bulk of the nodes, are scored from the bit sets alone without touching the board.

namespace {

// Squares in column order, bit (x - 1) * 8 + (y - 1): counting up is the move loops' order.
constexpr int ColBit(int x, int y) {
    // (3, 5) becomes 2 * 8 + 4 = 20.
    return (x - 1) * 8 + (y - 1);
}
constexpr int CellOfColBit(int c) {
    // Back to the bordered array, where a column takes ten cells: bit 20 becomes 3 * 10 + 5 = 35,
    // the cell of (3, 5).
    return (c / 8 + 1) * 10 + c % 8 + 1;
}
constexpr int RowBitOfColBit(int c) {
    // Swaps column and row for the evaluation's sets: bit 20, column 2 and row 4 from zero,
    // becomes 4 * 8 + 2 = 34.
    return (c % 8) * 8 + c / 8;
}

// The position in both bit orders, with the running sums in Pieces. A move must change both orders
// and the board together: the column sets drive the move loops, Pieces feeds the score. Tables is
// a reference and must outlive the state.
struct TSearchState {
    const TEvalTables& Tables;
    TPieceBits Pieces;
    uint64_t ComputerCols = 0; // the same pieces in column order
    uint64_t HumanCols = 0;
};

// The layer copy of every expansion: plain vector moves beat the string copy the compiler
// picks for 400 bytes.
inline void CopyBoard(TBoard& to, const TBoard& from) {
#if defined(__SSE2__)
    // The loop copies whole 16-byte blocks, 25 for 400 bytes; a size with a remainder would lose
    // its last cells.
    static_assert(sizeof(TBoard) % sizeof(__m128i) == 0);
    auto* d = reinterpret_cast<__m128i*>(to.Cells.data());
    const auto* s = reinterpret_cast<const __m128i*>(from.Cells.data());
    for (size_t i = 0; i < sizeof(TBoard) / sizeof(__m128i); ++i)
        _mm_storeu_si128(d + i, _mm_loadu_si128(s + i));
#else
    to = from;
#endif
}

// The destinations MarkReachable left on a layer, in column order.
uint64_t ReachableCols(const TBoard& layer) {
    uint64_t mask = 0;
    const int32_t* cells = layer.Cells.data();
#if defined(__SSE2__)
    const __m128i reachable = _mm_set1_epi32(cReachable);
    for (int x = 1; x <= 8; ++x) {
        // Skips the border cell at y = 0, so that the eight playing cells of the column lie side
        // by side in two vectors.
        const int32_t* column = cells + x * 10 + 1;
        const __m128i a =
            _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(column)), reachable);
        const __m128i b = _mm_cmpeq_epi32(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + 4)), reachable);
        // Each comparison gives 0 or -1, which signed saturation keeps while narrowing from 32 to
        // 8 bits. One byte per row remains, and its sign becomes bit y - 1: a mark on (3, 5) is
        // bit 4, shifted by 16 to bit 20.
        const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_setzero_si128());
        mask |= static_cast<uint64_t>(_mm_movemask_epi8(bytes) & 0xFF) << ((x - 1) * 8);
    }
#else
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (cells[x * 10 + y] == cReachable) mask |= uint64_t{1} << ColBit(x, y);
#endif
    return mask;
}

// Side 1 maximises, side 2 minimises; both prefer the line that ends sooner.
inline bool Better(int side, TSearchResult child, TSearchResult best) {
    // Equal in score and depth is not better, so the child met first stays. The order of the move
    // loops is therefore part of the result.
    if (child.Score == best.Score) return child.EndDepth < best.EndDepth;
    return side == cComputer ? child.Score > best.Score : child.Score < best.Score;
}

// Expects the board, both bit orders and the running sums to describe the same position, and
// leaves them so on return. Each move is made, searched and taken back before the next is tried.
void Search(TSearchContext& context, TSearchState& s, int depth, int side, TSearchResult& out) {
    ++context.NodeCount;
    const TEvaluation e = EvaluateBits(s.Tables, s.Pieces);
    if (depth >= context.SearchDepth || e.AllComputerHome || e.AllHumanHome) {
        out = {e.Score, depth};
        return;
    }

    TSearchResult best{side == cHuman ? NoMoveScore : -NoMoveScore, depth};
    int32_t* board = context.SearchBoard.Cells.data();
    TBoard& layer = context.SearchLayers[static_cast<std::size_t>(depth)];
    // With SearchDepth 3, a node at depth 2 scores its children itself. They need no test for a
    // side being home, since they would return their evaluation either way.
    const bool childrenAreLeaves = depth + 1 >= context.SearchDepth;
    const int opponent = 3 - side;
    TPieceBits& p = s.Pieces;
    const TEvalTables& t = s.Tables;

    // Walks a copy of the set, clearing the lowest bit each time, so the changes made to the state
    // for a move do not disturb the loop. Rising bits mean x outer, y inner.
    for (uint64_t pieces = side == cComputer ? s.ComputerCols : s.HumanCols; pieces;
         pieces &= pieces - 1) {
        const int from = std::countr_zero(pieces);
        const int fromCell = CellOfColBit(from);
        const uint64_t fromRow = uint64_t{1} << RowBitOfColBit(from);
        // A fresh copy for each piece, or the marks of the previous one would be read as its
        // destinations.
        CopyBoard(layer, context.SearchBoard);
        // Set again for each piece, because the search of a child leaves its own deeper index
        // here.
        context.LayerIndex = depth;
        context.FirstExpansion = 1;
        MarkReachable(context, from / 8 + 1, from % 8 + 1);

        for (uint64_t targets = ReachableCols(layer); targets; targets &= targets - 1) {
            const int to = std::countr_zero(targets);
            const int toRowBit = RowBitOfColBit(to);
            // Flipping both bits moves the piece: its start bit is set and the target's is clear,
            // as only empty squares are marked.
            const uint64_t moveRows = fromRow | (uint64_t{1} << toRowBit);
            TSearchResult child;
            if (side == cComputer) {
                const int32_t distance =
                    p.ComputerDistance - t.Distance[RowBitOfColBit(from)] + t.Distance[toRowBit];
                if (childrenAreLeaves) {
                    // No call is made for a leaf, so it is counted here to keep NodeCount equal to
                    // that of the cell-by-cell search.
                    ++context.NodeCount;
                    child = {EvaluateBits(t, p.Computer ^ moveRows, p.Human, distance, p.HumanTerm)
                                 .Score,
                             depth + 1};
                } else {
                    const TPieceBits saved = p;
                    p.Computer ^= moveRows;
                    p.ComputerDistance = distance;
                    s.ComputerCols ^= (uint64_t{1} << from) | (uint64_t{1} << to);
                    // The board must follow before the call, since the opponent's moves are
                    // generated from it.
                    board[fromCell] = cEmpty;
                    board[CellOfColBit(to)] = cComputer;
                    Search(context, s, depth + 1, opponent, child);
                    board[CellOfColBit(to)] = cEmpty;
                    board[fromCell] = cComputer;
                    // The same flip a second time undoes the first; the row sets and sums come
                    // back from the saved copy.
                    s.ComputerCols ^= (uint64_t{1} << from) | (uint64_t{1} << to);
                    p = saved;
                }
            } else {
                // x + y of a square is the same in both bit orders' terms: column + row.
                const int32_t term = t.Level == lvNormal
                                         ? p.HumanTerm - (from / 8 + from % 8) + (to / 8 + to % 8)
                                         : p.HumanTerm;
                if (childrenAreLeaves) {
                    ++context.NodeCount;
                    child = {
                        EvaluateBits(t, p.Computer, p.Human ^ moveRows, p.ComputerDistance, term)
                            .Score,
                        depth + 1};
                } else {
                    const TPieceBits saved = p;
                    p.Human ^= moveRows;
                    // A step from (5, 4) to (5, 3) goes from bit 35 to bit 34: 4 + 3 becomes 4 +
                    // 2, and the term drops by one on the normal level. The constant part of each
                    // piece's share cancels out.
                    p.HumanTerm = term;
                    s.HumanCols ^= (uint64_t{1} << from) | (uint64_t{1} << to);
                    board[fromCell] = cEmpty;
                    board[CellOfColBit(to)] = cHuman;
                    Search(context, s, depth + 1, opponent, child);
                    board[CellOfColBit(to)] = cEmpty;
                    board[fromCell] = cHuman;
                    s.HumanCols ^= (uint64_t{1} << from) | (uint64_t{1} << to);
                    p = saved;
                }
            }
            if (Better(side, child, best)) best = child;
        }
    }
    out = best;
}

} // namespace

// Builds the tables and bit sets anew from SearchBoard, so a caller has only the board to keep up
// to date between calls.
void SearchPosition(TSearchContext& context, int depth, int side, TSearchResult& out) {
    assert(depth >= 1 && (side == cComputer || side == cHuman));
    // The deepest node that expands is at SearchDepth - 1: a depth of 9 uses layer 8, the last of
    // the nine.
    assert(context.SearchDepth <= MaxSearchLayers);
    const TEvalTables tables(context.GoalMap, context.Level);
    TSearchState state{tables, TPieceBits(context.SearchBoard, tables)};
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (context.SearchBoard(x, y) == cComputer)
                state.ComputerCols |= uint64_t{1} << ColBit(x, y);
            if (context.SearchBoard(x, y) == cHuman) state.HumanCols |= uint64_t{1} << ColBit(x, y);
        }
    }
    Search(context, state, depth, side, out);
}

bool ChooseReferenceMove(const TGameModel& game, IRandomDraw& random, TMoveRec& best,
                         ICandidateObserver* observer, uint64_t* nodes) {
    assert(game.SearchDepth >= 1 && game.SearchDepth <= MaxSearchLayers);
    assert(IsSoundBoard(game.Board));
    TSearchContext context;
    context.SearchBoard = game.Board;
    context.GoalMap = game.GoalMap;
    context.Level = game.Level;
    context.SearchDepth = game.SearchDepth;
    // Once, before the first Offer, so that the candidates of a turn share one run of draws.
    random.Reseed();

    TCandidateChoice choice;

    TBoard& board = context.SearchBoard;
    // Layer 0 belongs to this loop. The search below starts at depth 1 and writes from layer 1 on,
    // so the marks still to be read here survive it.
    TBoard& layer = context.SearchLayers[0];
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) != cComputer) continue;
            layer = board;
            context.LayerIndex = 0;
            context.FirstExpansion = 1;
            MarkReachable(context, x, y);
            for (int tx = 1; tx <= 8; ++tx) {
                for (int ty = 1; ty <= 8; ++ty) {
                    if (layer(tx, ty) != cReachable) continue;
                    board(x, y) = cEmpty;
                    board(tx, ty) = cComputer;
                    TSearchResult r;
                    SearchPosition(context, 1, cHuman, r);
                    board(tx, ty) = cEmpty;
                    board(x, y) = cComputer;

                    const TMoveRec move{x, tx, y, ty};
                    // Candidates are offered in scan order, x outer and y inner for piece and
                    // target alike; a different order could use the draws differently.
                    const bool replace = choice.Offer(move, r, random, best);
                    if (observer) observer->Candidate(move, r, replace, true);
                }
            }
        }
    }
    // Holds only if each move, here and in the search, was taken back completely.
    assert(context.SearchBoard == game.Board);
    if (nodes) *nodes = context.NodeCount;
    return choice.Taken;
}
