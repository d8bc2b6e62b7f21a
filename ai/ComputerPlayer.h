// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's side of the play flow: its turn chosen by the engine.

#include "ai/Choice.h"
#include "game/IComputerPlayer.h"

class TComputerPlayer : public IComputerPlayer {
  public:
    // The tie-break draws; Random must outlive the player.
    explicit TComputerPlayer(IRandomDraw& Random) : Random_(&Random) {}
    void SetRandomDraw(IRandomDraw& Random) { Random_ = &Random; }

    bool ChooseMove(const TGameModel& Game, TMoveRec& Move) override;

  private:
    IRandomDraw* Random_;
};
