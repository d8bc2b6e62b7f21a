// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seeded stand-ins for the human player and for the computer's tie-breaks, for whole games
// played through the window: one that plays the computer's own search from the human's side,
// one that heads for its goal corner, one that wanders at random, and one in between.

#include "ai/Choice.h"
#include "ai/Engine.h"
#include "game/GameModel.h"
#include "game/HalfTurn.h"
#include "reference/Search.h"
#include "support/Moves.h"

#include <algorithm>
#include <random>
#include <vector>

// Reproducible tie-breaks for the computer: the same seed, the same game.
class TSeededDraw : public IRandomDraw {
  public:
    explicit TSeededDraw(uint32_t seed) : engine_(seed) {}
    void Reseed() override {}
    int Draw() override { return int(engine_() >> 31); }

  private:
    std::mt19937 engine_;
};

enum class THumanStyle { Searching, Heading, Mixed, Wandering };

inline const char* StyleName(THumanStyle s) {
    switch (s) {
    case THumanStyle::Searching:
        return "searching";
    case THumanStyle::Heading:
        return "heading";
    case THumanStyle::Mixed:
        return "mixed";
    default:
        return "wandering";
    }
}

// The computer's choice made for the human on the board turned half round, as the hint makes
// it, but always judged as on the normal level. Three plies deep it is the engine's; the
// reference searches the other depths alike.
inline bool SearchedHumanMove(const TGameModel& game, IRandomDraw& draw, TMoveRec& chosen,
                              int32_t depth = 3) {
    TGameModel turned = HalfTurned(game);
    turned.Level = lvNormal;
    turned.SearchDepth = depth;
    TMoveRec m;
    const bool moved =
        depth == 3 ? ChooseEngineMove(turned, draw, m) : ChooseReferenceMove(turned, draw, m);
    if (!moved) return false;
    chosen = HalfTurned(m);
    return true;
}

class TSeededHuman {
  public:
    // depth: how many plies the searching human looks ahead.
    TSeededHuman(THumanStyle style, uint32_t seed, int32_t depth = 3)
        : style_(style), depth_(depth), engine_(seed), draws_(~seed) {}

    // A move of the human's, or false when none is left.
    bool Choose(const TGameModel& game, TMoveRec& chosen) {
        if (style_ == THumanStyle::Searching)
            return SearchedHumanMove(game, draws_, chosen, depth_);
        const TBoard& board = game.Board;
        const int32_t arrangement = game.Arrangement;
        const std::vector<TMoveRec> all = MovesOf(board, cHuman, context_);
        if (all.empty()) return false;
        const bool atRandom =
            style_ == THumanStyle::Wandering || (style_ == THumanStyle::Mixed && Chance(3, 10));
        const std::vector<TMoveRec> best = atRandom ? all : Heading(all, arrangement);
        chosen = Pick(best.empty() ? all : best);
        return true;
    }

    // True with probability num / den.
    bool Chance(int num, int den) {
        return std::uniform_int_distribution<int>(0, den - 1)(engine_) < num;
    }
    template <typename T> const T& Pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(engine_)];
    }

  private:
    // How far a human piece on (x, y) is from home. The goal squares are exactly the squares
    // of least value, so bringing the sum down fills the goal.
    static int Distance(int32_t arrangement, int x, int y) {
        return arrangement == arSquare ? 16 * std::max(x, y) + x + y : x + y;
    }

    // Gaining moves of the piece furthest from home, largest gain first, so that no piece is
    // left behind to be walled in by the computer's arriving pieces.
    static std::vector<TMoveRec> Heading(const std::vector<TMoveRec>& all, int32_t arrangement) {
        std::vector<TMoveRec> best;
        std::pair<int, int> bestKey{0, 0}; // how far back the source lies, gain
        for (const TMoveRec& m : all) {
            const int gain =
                Distance(arrangement, m.FromX, m.FromY) - Distance(arrangement, m.ToX, m.ToY);
            if (gain <= 0) continue;
            const std::pair<int, int> key{m.FromX + m.FromY, gain};
            if (key > bestKey) best.clear(), bestKey = key;
            if (key == bestKey) best.push_back(m);
        }
        return best;
    }

    THumanStyle style_;
    int32_t depth_;
    std::mt19937 engine_;
    TSeededDraw draws_; // tie-breaks of the searching human
    TSearchContext context_;
};
