// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's side as the play flow sees it: a choice of move on the game in progress.
// The engine implements it; tests give scripted moves.

#include "game/GameModel.h"

class IComputerPlayer {
  public:
    virtual ~IComputerPlayer() = default;
    // The move for the computer on game.Board, or false when it has none. The hint asks it for
    // the human's move on the game turned half round (game/HalfTurn.h).
    virtual bool ChooseMove(const TGameModel& game, TMoveRec& move) = 0;
};
