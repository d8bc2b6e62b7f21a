// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's choice of its move.

#include "ai/SearchContext.h"
#include "game/GameModel.h"

#include <cstdint>
#include <limits>

// Source of the tie-break draws. Reseed runs once at the start of every turn.
class IRandomDraw {
  public:
    virtual ~IRandomDraw() = default;
    virtual void Reseed() = 0;
    virtual int Draw() = 0; // 0 or 1, equally likely
};

// Told about every candidate in the order it is tried (for tests and tools). A result that is
// not exact belongs to a candidate whose true score is below the best score so far, and says
// no more: the pruned search stopped as soon as that was certain.
class ICandidateObserver {
  public:
    virtual ~ICandidateObserver() = default;
    virtual void Candidate(const TMoveRec& move, TSearchResult result, bool taken, bool exact) = 0;
};

// The best candidate so far, and the rule that replaces it: a higher score, or the same score
// with a line that ends sooner, or the same score and end depth and a draw of 1. One draw per
// exact tie, and only then, so every turn consumes the draws the same way.
struct TCandidateChoice {
    int32_t BestScore = -30000;
    // Above every depth, so that even a candidate scoring exactly -30000 is taken.
    int32_t BestEndDepth = std::numeric_limits<int32_t>::max();
    bool Taken = false;

    // True when the candidate with result R becomes the choice; Best is then set to move.
    bool Offer(const TMoveRec& move, TSearchResult R, IRandomDraw& Random, TMoveRec& Best) {
        const bool replace =
            R.Score > BestScore ||
            (R.Score == BestScore &&
             (R.EndDepth < BestEndDepth || (R.EndDepth == BestEndDepth && Random.Draw() == 1)));
        if (replace) {
            BestScore = R.Score;
            BestEndDepth = R.EndDepth;
            Best = move;
            Taken = true;
        }
        return replace;
    }
};

// Scores every legal move of the computer on Game.Board with the three-ply search and
// writes the best to Best. Returns false when no candidate was taken (the computer has no
// move): Best is then left alone. Reads Board, GoalMap, Level and SearchDepth of Game.
// At SearchDepth 3, the game's own, the pruned search of PrunedTurn.h makes the choice.
bool ChooseComputerMove(const TGameModel& Game, TSearchContext& Context, IRandomDraw& Random,
                        TMoveRec& Best, ICandidateObserver* Observer = nullptr);

// The same choice by plain minimax of every candidate: every result exact, NodeCount the
// number of SearchPosition calls. The yardstick of the pruned search, and its stand-in at
// other depths.
bool ChoosePlainComputerMove(const TGameModel& Game, TSearchContext& Context, IRandomDraw& Random,
                             TMoveRec& Best, ICandidateObserver* Observer = nullptr);
