// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions written as rows for the tests and the benchmarks: the two starts, the heaviest
// middle game found, and games set up on them.

#include "game/NewGame.h"
#include "support/BoardText.h"

#include <array>
#include <stdexcept>
#include <string_view>

inline const TRows SquareStart = {"111.....", "111.....", "111.....", "........",
                                  "........", ".....222", ".....222", ".....222"};
inline const TRows TriangleStart = {"1111....", "111.....", "11......", "1.......",
                                    ".......2", "......22", ".....222", "....2222"};

// The human, second to move, is one step from home: (3, 3) -> (2, 3) wins. The computer
// still has one piece off its goal.
inline const TRows HumanWinsNext = {"2222....", "222.....", "2.2.....", "2.......",
                                    "......1.", "......11", ".....111", "....1111"};

// Triangle games on their way. Neither side is near home.
inline const TRows NeitherNear = {"........", "...22...", "..222...", "..222...",
                                  "..22....", "...111..", "...111..", "...1111."};
// The human is one step from home: HumanHomeStep brings the last of its ten pieces home, while
// four of the computer's are home.
inline const TRows HumanNear = {"2222....", "222.....", "22......", "........",
                                "2.......", "...111..", "...111..", "...1111."};
inline const TMoveRec HumanHomeStep{1, 1, 5, 4};
// The computer is one step from home: (8, 4) -> (8, 5); no human piece is home.
inline const TRows ComputerNear = {"........", "...22...", "..222...", "..222..1",
                                   "..22....", "......11", ".....111", "....1111"};

// The heaviest computer turn that seeded random play from the triangle reached (game 533, ply
// 62 of bench/FindHeaviest): 154,215 calls of the search.
inline const TRows HeaviestMiddleGame = {"........", "..1.11..", "..11....", "..1.2.2.",
                                         ".2.1.1..", "...1..21", "....2.2.", ".22.2.2."};

// The turn that cost the engine most in 4,000 seeded random games of up to 300 plies (game
// 3047, ply 97, of bench/FindHeaviest), when the engine searched the candidates in the
// reference's order and looked at 3,046 positions; the reference searches 95,781 on it.
inline const TRows HeaviestPrunedGame = {"....1.2.", ".1.11.22", "...1.1..", "......1.",
                                         ".122...2", "......2.", "....112.", "..2.2..."};

// The goal map of the arrangement that starts with these rows, as the game sets it up.
inline TBoard GoalMapOf(const TRows& start) {
    const TBoard board = BoardFromRows(start);
    for (const int32_t arrangement : {arSquare, arTriangle})
        if (board == StartBoardOf(arrangement)) return GoalMapOf(arrangement);
    throw std::invalid_argument("not the start of an arrangement");
}

inline TGameModel GameOf(const TRows& rows, const TRows& start, int32_t level = lvNormal) {
    TGameModel game;
    game.Board = BoardFromRows(rows);
    game.GoalMap = GoalMapOf(start);
    game.Level = level;
    game.SearchDepth = 3;
    game.GameState = gsComputerTurn;
    return game;
}
