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

// The fields a saved game keeps, copied between the game and a record in either direction,
// so that a save and a load take the same list.
template <class TTo, class TFrom> void CopyRecordFields(TTo& to, const TFrom& from) {
    to.Board = from.Board;
    to.GoalMap = from.GoalMap;
    to.LastComputerMove = from.LastComputerMove;
    to.LastHumanMove = from.LastHumanMove;
    to.MoveCount = from.MoveCount;
    to.FirstMover = from.FirstMover;
    to.Level = from.Level;
    to.Arrangement = from.Arrangement;
}

inline TGameRecord RecordOf(const TGameModel& game) {
    TGameRecord r;
    CopyRecordFields(r, game);
    return r;
}
