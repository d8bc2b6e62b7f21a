// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's move generation against the human's move test and the path tracer, over
// positions reached by seeded random play from both starts.

#include "game/GameEnd.h"
#include "game/HumanMove.h"
#include "game/MovePath.h"
#include "game/NewGame.h"
#include "reference/MoveGen.h"

#include "support/AiSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The human's test asks for a human piece on the source; the rules do not depend on the side.
TBoard AsHumanPiece(const TBoard& board, int32_t side) {
    // The two piece codes are exchanged over the whole board, so the human's test sees the same
    // position with the sides swapped. Empty and border squares keep their codes.
    if (side == cHuman) return board;
    TBoard swapped = board;
    for (int32_t& c : swapped.Cells) {
        // The second test has to be an else: a cell just turned into cHuman would otherwise be
        // turned straight back.
        if (c == cComputer)
            c = cHuman;
        else if (c == cHuman)
            c = cComputer;
    }
    return swapped;
}

TBoard Marks(const TBoard& board, int x, int y) {
    TSearchContext context;
    context.SearchBoard = board;
    // The layer starts as a copy of the board, so a square left unmarked still holds the board's
    // code, which the caller compares cell by cell. The context is new on each call, so no marks
    // of another piece remain.
    context.SearchLayers[0] = board;
    context.LayerIndex = 0;
    context.FirstExpansion = 1;
    MarkReachable(context, x, y);
    return context.SearchLayers[0];
}

// Numbers 11..PathEnd once each, source first and destination last, each pair a step (only
// in a one-step move) or a jump over a piece onto a square empty on board.
testing::AssertionResult PathIsLegal(const TBoard& board, TMoveRec move) {
    TGameModel game;
    game.Board = board;
    TraceMovePath(game, move);
    const int32_t end = game.PathEnd;
    // The source is 11, so even a single step ends at 12. The upper bound must hold before the
    // scan, because numbers up to end index arrays whose last element is 26.
    if (end < 12 || end > 26) return testing::AssertionFailure() << "PathEnd " << end;
    int px[27] = {}, py[27] = {}, seen[27] = {};
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) {
            const int32_t n = game.PathBoard(x, y);
            if (n >= FirstPathNumber && n <= end) {
                ++seen[n];
                px[n] = x;
                py[n] = y;
            } else if (n != board(x, y)) {
                return testing::AssertionFailure() << "stray " << n << " at " << x << "," << y;
            }
        }
    // A missing number would leave its coordinates at 0,0 and a repeated one would keep only the
    // last square found, so the coordinates are used only after this check.
    for (int n = FirstPathNumber; n <= end; ++n)
        if (seen[n] != 1)
            return testing::AssertionFailure() << n << " seen " << seen[n] << " times";
    if (px[11] != move.FromX || py[11] != move.FromY || px[end] != move.ToX || py[end] != move.ToY)
        return testing::AssertionFailure() << "path does not run from source to destination";
    for (int n = FirstPathNumber; n < end; ++n) {
        const int dx = px[n + 1] - px[n], dy = py[n + 1] - py[n];
        // A diagonal neighbour has distance 1 + 1 = 2 and is no step; nor is it a jump, which
        // needs one of the differences to be 0.
        const bool step = std::abs(dx) + std::abs(dy) == 1;
        const bool jump = (std::abs(dx) == 2 && dy == 0) || (dx == 0 && std::abs(dy) == 2);
        if (step && end == 12 && board(px[12], py[12]) == cEmpty) continue;
        if (!jump) return testing::AssertionFailure() << "no step or jump from " << n;
        // The square halfway: from (5,3) to (3,3) dx is -2, dx / 2 is -1, and the piece jumped
        // over is looked up on (4,3).
        const int32_t over = board(px[n] + dx / 2, py[n] + dy / 2);
        if (over != cComputer && over != cHuman)
            return testing::AssertionFailure() << "jump " << n << " over no piece";
        if (board(px[n + 1], py[n + 1]) != cEmpty)
            return testing::AssertionFailure() << "jump " << n << " onto an occupied square";
    }
    return testing::AssertionSuccess();
}

struct TPlay {
    TRows start;
    int32_t firstSide;
    uint32_t seed;
};

TEST(MoveRules, GenerationTestAndTracingAgreeOnRandomPositions) {
    const TPlay plays[] = {{SquareStart, cComputer, 1},
                           {SquareStart, cHuman, 2},
                           {TriangleStart, cComputer, 3},
                           {TriangleStart, cHuman, 4}};
    int positions = 0, destinations = 0;
    for (const TPlay& play : plays) {
        std::mt19937 random(play.seed);
        const TBoard goal = GoalMapOf(play.start);
        // The count runs on across the plays, so the index of play sets the limits 900, 1800, 2700
        // and 3600. The limit is tested only between games, and the generator is not reseeded, so
        // each new game continues its sequence.
        while (positions < 900 * static_cast<int>(&play - plays + 1)) {
            TBoard board = BoardFromRows(play.start);
            int32_t side = play.firstSide;
            // Random play need not bring a side home, so a game is cut off after 120 moves.
            for (int ply = 0; ply < 120 && CheckGameEnd(board, goal) == geNone; ++ply) {
                ++positions;
                std::vector<TMoveRec> sideMoves;
                for (int x = 1; x <= 8; ++x)
                    for (int y = 1; y <= 8; ++y) {
                        const int32_t piece = board(x, y);
                        if (piece != cComputer && piece != cHuman) continue;
                        const TBoard marks = Marks(board, x, y);
                        const TBoard asHuman = AsHumanPiece(board, piece);
                        for (int tx = 1; tx <= 8; ++tx)
                            for (int ty = 1; ty <= 8; ++ty) {
                                if (board(tx, ty) != cEmpty) continue;
                                // The record's fields run FromX, ToX, FromY, ToY, so the two x
                                // values come first.
                                const TMoveRec move{x, tx, y, ty};
                                const bool marked = marks(tx, ty) == cReachable;
                                ASSERT_EQ(marked, IsHumanMoveLegal(asHuman, move) == 1)
                                    << RowsOf(board) << x << "," << y << " to " << tx << "," << ty;
                                if (!marked) continue;
                                ++destinations;
                                ASSERT_TRUE(PathIsLegal(board, move))
                                    << RowsOf(board) << x << "," << y << " to " << tx << "," << ty;
                                // Both sides' pieces are checked in every position, but only the
                                // side to move supplies candidates for the next move.
                                if (piece == side) sideMoves.push_back(move);
                            }
                        // Marks only on empty playing squares; the piece keeps its code.
                        for (std::size_t i = 0; i < 100; ++i) {
                            if (marks.Cells[i] == cReachable) continue;
                            ASSERT_EQ(marks.Cells[i], board.Cells[i]);
                        }
                    }
                // With no move the game is dropped; the remainder below would otherwise divide by
                // zero.
                if (sideMoves.empty()) break;
                const TMoveRec m = sideMoves[random() % sideMoves.size()];
                board(m.ToX, m.ToY) = side;
                board(m.FromX, m.FromY) = cEmpty;
                // This changes sides only because the two piece codes add up to 3.
                side = 3 - side;
            }
        }
    }
    EXPECT_GE(positions, 3600);
    EXPECT_GT(destinations, positions * 10); // the positions are not all blocked
}

} // namespace
