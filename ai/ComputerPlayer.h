// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's side of the play flow: its turn chosen by the engine.

#include "ai/Choice.h"
#include "game/IComputerPlayer.h"

class TComputerPlayer : public IComputerPlayer {
  public:
    // The tie-break draws; random must outlive the player.
    explicit TComputerPlayer(IRandomDraw& random) : random_(&random) {}
    void SetRandomDraw(IRandomDraw& random) { random_ = &random; }

    bool ChooseMove(const TGameModel& game, TMoveRec& move) override;

  private:
    IRandomDraw* random_;
};
