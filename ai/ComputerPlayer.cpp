// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/ComputerPlayer.h"

#include "ai/Engine.h"

// Hands the turn to ChooseEngineMove with the current draw source.
bool TComputerPlayer::ChooseMove(const TGameModel& game, TMoveRec& move) {
    return ChooseEngineMove(game, *random_, move);
}
