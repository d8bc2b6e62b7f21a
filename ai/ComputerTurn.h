// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's choice of its move.

#include "ai/SearchContext.h"
#include "game/GameModel.h"

// Source of the tie-break draws. Reseed runs once at the start of every turn.
class IRandomDraw {
  public:
    virtual ~IRandomDraw() = default;
    virtual void Reseed() = 0;
    virtual int Draw() = 0; // 0 or 1, equally likely
};

// Told about every candidate in the order it is tried (for tests and tools).
class ICandidateObserver {
  public:
    virtual ~ICandidateObserver() = default;
    virtual void Candidate(const TMoveRec& move, TSearchResult result, bool taken) = 0;
};

// Scores every legal move of the computer on Game.Board with the three-ply search and
// writes the best to Best. Returns false when no candidate was taken (the computer has no
// move): Best is then left alone. Reads Board, GoalMap, Level and SearchDepth of Game.
bool ChooseComputerMove(const TGameModel& Game, TSearchContext& Context, IRandomDraw& Random,
                        TMoveRec& Best, ICandidateObserver* Observer = nullptr);
