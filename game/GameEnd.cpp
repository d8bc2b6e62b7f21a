// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameEnd.h"

#include <cassert>

int CheckGameEnd(const TBoard& Board, const TBoard& GoalMap) {
    bool computerDone = true;
    bool humanDone = true;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (Board(x, y) == cComputer && GoalMap(x, y) != cComputer) computerDone = false;
            if (Board(x, y) == cHuman && GoalMap(x, y) != cHuman) humanDone = false;
        }
    if (computerDone && humanDone) return geBothDone;
    if (computerDone) return geComputerDone;
    if (humanDone) return geHumanDone;
    return geNone;
}

void CountMove(TGameModel& Game, bool humanMoved) {
    assert(Game.FirstMover == fmHuman || Game.FirstMover == fmComputer);
    if (humanMoved == (Game.FirstMover == fmComputer)) ++Game.MoveCount;
    if (Game.MoveCount > MaxMoveCount) Game.MoveCount = MaxMoveCount;
}

// When the side that moves first is done, the other side still gets its move, so both have
// made as many moves; the side that moves second wins at once.
TAfterMove AfterMove(bool humanMoved, int r, int32_t firstMover) {
    assert((firstMover == fmHuman || firstMover == fmComputer) &&
           "the settings window and the load check let no other first mover in");
    if (humanMoved) {
        switch (r) {
        case geNone:
            return TAfterMove::HandToComputer;
        case geHumanDone:
            return firstMover == fmComputer ? TAfterMove::HumanWins : TAfterMove::HandToComputer;
        case geComputerDone:
            return TAfterMove::ComputerWins;
        default:
            return TAfterMove::Draw;
        }
    }
    switch (r) {
    case geNone:
        return TAfterMove::HandToHuman;
    case geComputerDone:
        return firstMover == fmHuman ? TAfterMove::ComputerWins : TAfterMove::HandToHuman;
    case geHumanDone:
        return TAfterMove::HumanWins;
    default:
        return TAfterMove::Draw;
    }
}
