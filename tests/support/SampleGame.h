// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A triangle game after one pair of moves: the human stepped (8,5) -> (8,4), the computer
// replied (1,4) -> (1,5). It is the human's turn, as for every save.

#include "game/GameRecord.h"
#include "support/BoardText.h"

inline TGameRecord SampleGame() {
    TGameRecord s;
    s.Board = BoardFromRows({
        "1111....",
        "111.....",
        "11......",
        ".......2",
        "1.......",
        "......22",
        ".....222",
        "....2222",
    });
    s.GoalMap = BoardFromRows({
        "2222....",
        "222.....",
        "22......",
        "2.......",
        ".......1",
        "......11",
        ".....111",
        "....1111",
    });
    s.LastHumanMove = {.FromX = 8, .ToX = 8, .FromY = 5, .ToY = 4};
    s.LastComputerMove = {.FromX = 1, .ToX = 1, .FromY = 4, .ToY = 5};
    s.MoveCount = 17;
    s.FirstMover = fmHuman;
    s.Level = lvNormal;
    s.Arrangement = arTriangle;
    return s;
}
