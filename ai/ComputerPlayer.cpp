// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/ComputerPlayer.h"

TComputerPlayer::TComputerPlayer(IRandomDraw& Random)
    : Random_(&Random), Context_(std::make_unique<TSearchContext>()) {}

bool TComputerPlayer::ChooseMove(const TGameModel& Game, TMoveRec& Move) {
    *Context_ = TSearchContext{}; // every turn starts from the same scratch state
    return ChooseComputerMove(Game, *Context_, *Random_, Move, Observer_);
}
