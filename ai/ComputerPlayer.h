// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's side of the play flow: its turn chosen by the three-ply search.

#include "ai/ComputerTurn.h"
#include "game/PlayFlow.h"

#include <memory>

class TComputerPlayer : public IComputerPlayer {
  public:
    // The tie-break draws; Random must outlive the player.
    explicit TComputerPlayer(IRandomDraw& Random);
    void SetRandomDraw(IRandomDraw& Random) { Random_ = &Random; }
    // Told about every candidate of the following turns; null for none.
    void SetObserver(ICandidateObserver* Observer) { Observer_ = Observer; }

    bool ChooseMove(const TGameModel& Game, TMoveRec& Move) override;

    // The scratch state of the last turn, for tools that weigh it.
    const TSearchContext& LastContext() const { return *Context_; }

  private:
    IRandomDraw* Random_;
    ICandidateObserver* Observer_ = nullptr;
    std::unique_ptr<TSearchContext> Context_; // allocated once, not on every turn
};
