// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one game in progress. The play flow owns the single instance and changes it only in its
// steps; the rules, the computer player and the files read it or work on copies.

#include "game/Board.h"
#include "game/GameState.h"

struct TGameModel {
    TBoard Board;     // the position: only 0, 1, 2 and the border's 9
    TBoard GoalMap;   // 1 on the computer's goal squares, 2 on the human's
    TBoard PathBoard; // the numbered path of the move being shown

    TMoveRec CurrentMove;
    TMoveRec LastHumanMove;
    TMoveRec LastComputerMove;

    TGameState GameState = gsGameOver;

    int32_t Arrangement = arTriangle;
    int32_t Level = lvNormal;
    int32_t FirstMover = fmHuman;

    int32_t MoveCount = 0;   // completed move pairs, held at MaxMoveCount
    int32_t SearchDepth = 3; // the computer's search depth; the engine searches 3 only

    int32_t PathEnd = 0;  // path number of the destination on PathBoard
    int32_t AnimStep = 0; // path number of the square the moving piece is shown on
    int32_t AnimSide = 0; // 2 while a human move is shown, 1 for the computer

    // A hint was given in this game: it enters no best games. Saved games have no room for it,
    // so a loaded game starts without it, as a new one does.
    bool HintGiven = false;
};
