// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a saved game keeps and a load gives back to the play flow: the position, the last pair,
// the counter and the settings. Nothing else of the game (state, current move, path, timers)
// is kept. The byte layout of the file lives in storage/.

#include "game/GameModel.h"

struct TGameRecord {
    TBoard Board;
    TBoard GoalMap;
    TMoveRec LastComputerMove;
    TMoveRec LastHumanMove;
    int32_t MoveCount = 0;
    int32_t FirstMover = fmHuman;
    int32_t Level = lvNormal;
    int32_t Arrangement = arTriangle;
    bool operator==(const TGameRecord&) const = default;
};

inline TGameRecord RecordOf(const TGameModel& Game) {
    TGameRecord r;
    r.Board = Game.Board;
    r.GoalMap = Game.GoalMap;
    r.LastComputerMove = Game.LastComputerMove;
    r.LastHumanMove = Game.LastHumanMove;
    r.MoveCount = Game.MoveCount;
    r.FirstMover = Game.FirstMover;
    r.Level = Game.Level;
    r.Arrangement = Game.Arrangement;
    return r;
}
