// SPDX-License-Identifier: GPL-3.0-or-later
// The board turned half round with the sides swapped: square by square, the starts, the moves,
// the game as the other side sees it, and the rules, which must give each side's moves to the
// other on the turned board.

#include "game/HalfTurn.h"
#include "game/NewGame.h"

#include "support/Moves.h"
#include "support/Positions.h"
#include "support/SampleGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace {

// clang-format off
const TRows Lopsided = {"1.......", "..2.....", "........", ".....1..",
                        "........", "........", "2......1", ".......2"};
// By hand: the last row first, each row read from the right, 1 and 2 exchanged.
const TRows LopsidedTurned = {"1.......", "2......1", "........", "........",
                              "..2.....", "........", ".....1..", ".......2"};
// clang-format on

TEST(HalfTurn, TurnsEverySquareAndSwapsTheSides) {
    const TBoard board = BoardFromRows(Lopsided);
    const TBoard turned = HalfTurned(board);
    EXPECT_EQ(RowsOf(turned), RowsOf(BoardFromRows(LopsidedTurned)));
    EXPECT_EQ(turned, BoardFromRows(LopsidedTurned)) << "the border stays the border";
    EXPECT_EQ(HalfTurned(turned), board);
    EXPECT_EQ(OtherSide(cComputer), cHuman);
    EXPECT_EQ(OtherSide(cHuman), cComputer);
    EXPECT_EQ(OtherSide(cEmpty), cEmpty);
    EXPECT_EQ(OtherSide(cBorder), cBorder);
}

// So the game turned is a game of the same arrangement, the human's pieces the computer's.
TEST(HalfTurn, EachStartIsItsOwnTurn) {
    for (const int32_t arrangement : {arSquare, arTriangle}) {
        EXPECT_EQ(HalfTurned(StartBoardOf(arrangement)), StartBoardOf(arrangement)) << arrangement;
        EXPECT_EQ(HalfTurned(GoalMapOf(arrangement)), GoalMapOf(arrangement)) << arrangement;
    }
}

TEST(HalfTurn, TurnsAMoveAndKeepsNoMove) {
    EXPECT_EQ(HalfTurned(TMoveRec{8, 8, 5, 4}), (TMoveRec{1, 1, 4, 5}));
    EXPECT_EQ(HalfTurned(TMoveRec{2, 6, 3, 3}), (TMoveRec{7, 3, 6, 6}));
    // Undo clears only the source: the rest of the record stays as it was.
    const TMoveRec none{0, 3, 4, 5};
    EXPECT_EQ(HalfTurned(none), none);
}

// The human's turn becomes the computer's, its moves and first move the computer's.
TEST(HalfTurn, ShowsTheGameAsTheOtherSideSeesIt) {
    TGameModel game;
    CopyRecordFields(game, SampleGame());
    // A goal map of no arrangement, since the arrangements' own are their own turns.
    game.GoalMap = BoardFromRows(Lopsided);
    game.SearchDepth = 5;
    for (const auto& [state, turnedState] :
         {std::tuple{gsHumanPick, gsComputerTurn}, std::tuple{gsHumanTarget, gsComputerTurn},
          std::tuple{gsComputerTurn, gsHumanPick}, std::tuple{gsGameOver, gsGameOver}}) {
        game.GameState = state;
        const TGameModel turned = HalfTurned(game);
        EXPECT_EQ(turned.GameState, turnedState) << int(state);
        EXPECT_EQ(turned.Board, HalfTurned(game.Board));
        EXPECT_EQ(turned.GoalMap, BoardFromRows(LopsidedTurned));
        EXPECT_EQ(turned.LastHumanMove, HalfTurned(game.LastComputerMove));
        EXPECT_EQ(turned.LastComputerMove, HalfTurned(game.LastHumanMove));
        EXPECT_EQ(turned.FirstMover, fmComputer);
        EXPECT_EQ(turned.Arrangement, arTriangle);
        EXPECT_EQ(turned.Level, lvNormal);
        EXPECT_EQ(turned.MoveCount, 17);
        EXPECT_EQ(turned.SearchDepth, 5);
        EXPECT_EQ(RecordOf(HalfTurned(turned)), RecordOf(game));
    }
}

// Seeded random play from both starts: every position's moves of each side, turned, are the
// other side's moves on the turned board.
TEST(HalfTurn, GivesEachSidesMovesToTheOther) {
    TSearchContext context;
    const auto sorted = [](std::vector<TMoveRec> moves) {
        const auto key = [](const TMoveRec& m) {
            return std::tuple{m.FromX, m.FromY, m.ToX, m.ToY};
        };
        std::sort(moves.begin(), moves.end(),
                  [&](const TMoveRec& a, const TMoveRec& b) { return key(a) < key(b); });
        return moves;
    };
    int positions = 0;
    for (uint32_t g = 0; g < 6; ++g) {
        std::mt19937 random(g);
        TBoard board = StartBoardOf(g % 2 ? arTriangle : arSquare);
        int32_t side = cHuman;
        for (int ply = 0; ply < 60; ++ply, ++positions) {
            const TBoard turned = HalfTurned(board);
            for (const int32_t s : {cHuman, cComputer}) {
                std::vector<TMoveRec> moved;
                for (const TMoveRec& m : MovesOf(board, s, context)) moved.push_back(HalfTurned(m));
                ASSERT_EQ(sorted(moved), sorted(MovesOf(turned, OtherSide(s), context)))
                    << RowsOf(board) << "side " << s;
            }
            const std::vector<TMoveRec> moves = MovesOf(board, side, context);
            if (moves.empty()) break;
            const TMoveRec m = moves[random() % moves.size()];
            board(m.FromX, m.FromY) = cEmpty;
            board(m.ToX, m.ToY) = side;
            side = OtherSide(side);
        }
    }
    EXPECT_GT(positions, 300);
}

} // namespace
