// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/ComputerPlayer.h"

#include "ai/Engine.h"

bool TComputerPlayer::ChooseMove(const TGameModel& Game, TMoveRec& Move) {
    return ChooseEngineMove(Game, *Random_, Move);
}
