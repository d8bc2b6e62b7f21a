// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving the play flow in tests: games set up on a position, computers that make a given move
// or none, and whole moves run from the first click or the computer's turn to the end of their
// display.

#include "game/NewGame.h"
#include "game/PlayFlow.h"
#include "support/BoardText.h"

#include <vector>

// The events of a report, in order.
inline std::vector<TPlayEvent> EventsOf(const TPlayReport& r) {
    return {r.Events.begin(), r.Events.begin() + r.EventCount};
}

// A triangle game on the given position, in the given state, five pairs into the game.
inline TGameModel TriangleGame(const TRows& rows, int32_t firstMover, int32_t level,
                               TGameState state) {
    TGameModel g;
    g.Arrangement = arTriangle;
    g.Board = BoardFromRows(rows);
    g.GoalMap = GoalMapOf(arTriangle);
    g.FirstMover = firstMover;
    g.Level = level;
    g.GameState = state;
    g.MoveCount = 5;
    return g;
}

// A computer that makes the move it is given.
class TGivenMove : public IComputerPlayer {
  public:
    explicit TGivenMove(TMoveRec move) : Move(move) {}
    bool ChooseMove(const TGameModel&, TMoveRec& chosen) override {
        chosen = Move;
        return true;
    }
    TMoveRec Move;
};

// A computer without a move.
class TNoMove : public IComputerPlayer {
  public:
    bool ChooseMove(const TGameModel&, TMoveRec&) override { return false; }
};

// Ticks the move display until the move is complete; returns the last tick's report.
inline TPlayReport RunDisplay(TPlayFlow& flow) {
    TPlayReport last;
    for (int ticks = 0; ticks < 40; ++ticks) {
        const TGameState s = flow.Game().GameState;
        if (s != gsHumanAnim && s != gsComputerAnim) break;
        last = flow.Tick();
    }
    return last;
}

// The human's two clicks and the display of the move.
inline TPlayReport RunHumanMove(TPlayFlow& flow, TMoveRec m) {
    flow.Click(m.FromX, m.FromY);
    flow.Click(m.ToX, m.ToY);
    return RunDisplay(flow);
}

// The computer's turn with the given move and its display.
inline TPlayReport RunComputerMove(TPlayFlow& flow, TMoveRec m) {
    TGivenMove computer(m);
    flow.ComputerTurn(computer);
    return RunDisplay(flow);
}
