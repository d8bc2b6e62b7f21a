// SPDX-License-Identifier: GPL-3.0-or-later
// The bit-set evaluation against the cell-by-cell scan, and the reference search against the
// cell-by-cell search, over positions from seeded random play and over odd goal maps.

#include "ai/BitEvaluation.h"
#include "reference/CellByCellSearch.h"
#include "reference/Evaluation.h"
#include "reference/Search.h"

#include "support/AiSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// A random position: n pieces of each side on distinct squares.
TBoard RandomBoard(std::mt19937& random, int computer, int human) {
    TBoard b = BoardFromRows({"........", "........", "........", "........", "........",
                              "........", "........", "........"});
    // Counting from one side to the other needs cHuman to follow cComputer directly.
    for (int side = cComputer; side <= cHuman; ++side)
        for (int placed = 0; placed < (side == cComputer ? computer : human);) {
            const int x = 1 + random() % 8, y = 1 + random() % 8;
            if (b(x, y) != cEmpty) continue;
            b(x, y) = side;
            ++placed;
        }
    return b;
}

// A failed ASSERT returns from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop at the first bad position instead of running through thousands more.
void ExpectSameEvaluation(const TBoard& board, const TBoard& goal, int32_t level) {
    const TEvaluation cells = Evaluate(board, goal, level);
    const TEvalTables tables(goal, level);
    // The pieces are turned into bits with the same tables that score them, so both steps use one
    // goal map and level.
    const TEvaluation bits = EvaluateBits(tables, TPieceBits(board, tables));
    ASSERT_EQ(bits.Score, cells.Score) << RowsOf(board) << "level " << level;
    ASSERT_EQ(bits.AllComputerHome, cells.AllComputerHome) << RowsOf(board);
    ASSERT_EQ(bits.AllHumanHome, cells.AllHumanHome) << RowsOf(board);
    ASSERT_EQ(bits.ComputerInCorner, cells.ComputerInCorner) << RowsOf(board);
}

TEST(EvaluateBits, MatchesTheRowByRowScan) {
    std::mt19937 random(7);
    const TBoard goals[] = {GoalMapOf(SquareStart), GoalMapOf(TriangleStart)};
    for (int i = 0; i < 20000; ++i) {
        const TBoard& goal = goals[i % 2];
        // Few pieces near home as well as crowded boards.
        const TBoard board =
            RandomBoard(random, static_cast<int>(random() % 11), static_cast<int>(random() % 11));
        // The goal map changes with every i and the level with every second i, so four successive
        // boards cover all four pairings: i = 2 is the square goal on lvNormal, i = 5 the triangle
        // goal on lvEasy.
        ASSERT_NO_FATAL_FAILURE(ExpectSameEvaluation(board, goal, i / 2 % 2 ? lvNormal : lvEasy));
    }
}

// A loaded file may bring any goal map, border included; only its 1s and 2s count.
TEST(EvaluateBits, MatchesOnOddGoalMaps) {
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        TBoard goal;
        // A quarter of the cells become 9, and the rest split evenly over 0, 1 and 2, so each of
        // the four values fills about a quarter of the map.
        for (int32_t& c : goal.Cells)
            c = static_cast<int32_t>(random() % 4 == 0 ? 9 : random() % 3);
        const TBoard board = RandomBoard(random, static_cast<int>(1 + random() % 12),
                                         static_cast<int>(random() % 12));
        ASSERT_NO_FATAL_FAILURE(
            ExpectSameEvaluation(board, goal, static_cast<int32_t>(random() % 3)));
    }
}

// The start is kept beside the board because the search test derives the goal map from it.
struct TPlayed {
    TBoard board;
    TRows start;
};

// Positions from seeded random play from both starts, every 7th ply of 70.
std::vector<TPlayed> PlayedPositions() {
    std::vector<TPlayed> out;
    std::mt19937 random(3);
    auto context = std::make_unique<TSearchContext>();
    for (int game = 0; game < 8; ++game) {
        const TRows& start = game % 2 ? TriangleStart : SquareStart;
        TBoard board = BoardFromRows(start);
        int32_t side = cComputer;
        for (int ply = 0; ply < 70; ++ply) {
            // Keeps plies 3, 10 and so on up to 66, ten positions from a full game, each taken
            // before that ply's move is made.
            if (ply % 7 == 3) out.push_back({board, start});
            std::vector<TMoveRec> moves;
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y) {
                    if (board(x, y) != side) continue;
                    // A fresh copy for each piece, because the marks of the previous one would
                    // otherwise be read as this piece's destinations.
                    context->SearchLayers[0] = board;
                    context->LayerIndex = 0;
                    context->FirstExpansion = 1;
                    MarkReachable(*context, x, y);
                    // TMoveRec holds both x values before both y values, hence the order x, tx, y,
                    // ty.
                    for (int tx = 1; tx <= 8; ++tx)
                        for (int ty = 1; ty <= 8; ++ty)
                            if (context->SearchLayers[0](tx, ty) == cReachable)
                                moves.push_back({x, tx, y, ty});
                }
            // A side without a move ends its game here, which also keeps the modulo below from
            // dividing by zero.
            if (moves.empty()) break;
            const TMoveRec m = moves[random() % moves.size()];
            board(m.FromX, m.FromY) = cEmpty;
            board(m.ToX, m.ToY) = side;
            // Swaps the sides, which works because they are 1 and 2.
            side = 3 - side;
        }
    }
    return out;
}

TEST(SearchPosition, MatchesTheCellByCellSearchCallForCall) {
    const std::vector<TPlayed> positions = PlayedPositions();
    // Eight full games give 80 positions; the floor leaves room for one that stops early.
    ASSERT_GE(positions.size(), 70u);
    // Each search gets its own context, so neither can see the boards or the node count left by
    // the other.
    auto reference = std::make_unique<TSearchContext>();
    auto cells = std::make_unique<TSearchContext>();
    int checked = 0;
    for (const TPlayed& p : positions) {
        for (const int32_t level : {lvEasy, lvNormal}) {
            // Depth and side as the turn and the search itself call it, and with a deeper limit.
            const struct {
                int searchDepth, depth, side;
            } calls[] = {{3, 1, cHuman}, {3, 2, cComputer}, {3, 1, cComputer}, {4, 2, cHuman}};
            for (const auto& c : calls) {
                // Everything the comparison depends on is set again for each call, the node count
                // above all, since it would otherwise add up over the calls.
                for (TSearchContext* ctx : {reference.get(), cells.get()}) {
                    ctx->SearchBoard = p.board;
                    ctx->GoalMap = GoalMapOf(p.start);
                    ctx->Level = level;
                    ctx->SearchDepth = c.searchDepth;
                    ctx->NodeCount = 0;
                }
                TSearchResult a, b;
                SearchPosition(*reference, c.depth, c.side, a);
                CellByCellSearchPosition(*cells, c.depth, c.side, b);
                ASSERT_EQ(a, b) << RowsOf(p.board) << "depth " << c.depth << " side " << c.side;
                // Equal counts catch a search that cuts off differently yet still arrives at the
                // same result.
                ASSERT_EQ(reference->NodeCount, cells->NodeCount) << RowsOf(p.board);
                // The search has to hand back its board as it got it, with every move it tried
                // undone.
                ASSERT_EQ(reference->SearchBoard, p.board);
                ++checked;
            }
        }
    }
    // Two levels times four calls make 8 checks per position, so 80 positions give 640.
    EXPECT_EQ(checked, static_cast<int>(positions.size()) * 8);
}

} // namespace
