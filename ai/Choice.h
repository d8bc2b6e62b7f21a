// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a computer turn shares with its callers: the result of a candidate, the source of the
// tie-break draws, the observer of the candidates and the rule that chooses among them.

#include "ai/Scores.h"
#include "game/Board.h"

#include <cstdint>
#include <limits>

// The score of the line a search chose, and the depth at which that line ended.
struct TSearchResult {
    int32_t Score = 0;
    int32_t EndDepth = 0;
    bool operator==(const TSearchResult&) const = default;
};

// Source of the tie-break draws. Reseed runs once at the start of every turn.
class IRandomDraw {
  public:
    virtual ~IRandomDraw() = default;
    virtual void Reseed() = 0;
    virtual int Draw() = 0; // 0 or 1, equally likely
};

// Told about every candidate in the order of the choice (for tests and tools), after the
// search. A result that is not exact belongs to a candidate whose true score is below the best
// score, and says no more: the engine stopped as soon as that was certain.
class ICandidateObserver {
  public:
    virtual ~ICandidateObserver() = default;
    virtual void Candidate(const TMoveRec& move, TSearchResult result, bool taken, bool exact) = 0;
};

// The best candidate so far, and the rule that replaces it: a higher score, or the same score
// with a line that ends sooner, or the same score and end depth and a draw of 1. One draw per
// exact tie, and only then, so every turn consumes the draws the same way.
struct TCandidateChoice {
    int32_t BestScore = -NoMoveScore;
    // Above every depth, so that even a candidate scoring exactly -NoMoveScore is taken.
    int32_t BestEndDepth = std::numeric_limits<int32_t>::max();
    bool Taken = false;

    // True when the candidate with result r becomes the choice; best is then set to move.
    bool Offer(const TMoveRec& move, TSearchResult r, IRandomDraw& random, TMoveRec& best) {
        const bool replace =
            r.Score > BestScore ||
            (r.Score == BestScore &&
             (r.EndDepth < BestEndDepth || (r.EndDepth == BestEndDepth && random.Draw() == 1)));
        if (replace) {
            BestScore = r.Score;
            BestEndDepth = r.EndDepth;
            best = move;
            Taken = true;
        }
        return replace;
    }
};
