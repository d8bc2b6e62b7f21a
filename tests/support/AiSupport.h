// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and test doubles shared by the computer player's tests and its benchmark.

#include "ai/Choice.h"
#include "ai/Engine.h"
#include "reference/Search.h"
#include "support/BoardText.h"
#include "support/Positions.h"

#include <stdexcept>
#include <vector>

// A layer as rows: like BoardFromRows, with '*' for a square marked cReachable.
inline TBoard LayerFromRows(TRows rows) {
    std::array<std::string, 8> plain;
    for (std::size_t y = 0; y < 8; ++y) {
        plain[y] = std::string(rows[y]);
        for (char& c : plain[y])
            if (c == '*') c = '.';
    }
    TBoard layer = BoardFromRows(
        {plain[0], plain[1], plain[2], plain[3], plain[4], plain[5], plain[6], plain[7]});
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            if (rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] == '*')
                layer(x, y) = cReachable;
    return layer;
}

inline std::string LayerRows(const TBoard& layer) {
    std::string out;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int32_t c = layer(x, y);
            out += c == cReachable  ? '*'
                   : c == cEmpty    ? '.'
                   : c == cComputer ? '1'
                   : c == cHuman    ? '2'
                                    : '?';
        }
        out += '\n';
    }
    return out;
}

// Plays back a fixed list of draws and fails loudly when asked for more.
class TScriptedDraws : public IRandomDraw {
  public:
    explicit TScriptedDraws(std::vector<int> draws) : Draws(std::move(draws)) {}
    void Reseed() override { ++Reseeds; }
    int Draw() override {
        if (Used >= Draws.size()) throw std::logic_error("more draws than scripted");
        return Draws[Used++];
    }
    std::vector<int> Draws;
    size_t Used = 0;
    int Reseeds = 0;
};

// The game's engine and the reference it must agree with.
using TChooseMove = bool (*)(const TGameModel&, IRandomDraw&, TMoveRec&, ICandidateObserver*,
                             uint64_t* nodes);
struct TTurnKind {
    const char* Name;
    TChooseMove Choose;
    bool AllExact;      // every candidate gets its exact result, losers too
    bool DrawsAtTheEnd; // draws only over the final best set, not on every tie on the way
};
inline const TTurnKind Turns[] = {{"reference", ChooseReferenceMove, true, false},
                                  {"engine", ChooseEngineMove, false, true}};

struct TCandidate {
    TMoveRec Move;
    TSearchResult Result;
    bool Taken;
    size_t DrawsSoFar; // draws made up to and including this candidate
    bool Exact = true;
    bool operator==(const TCandidate&) const = default;
};

class TRecordingObserver : public ICandidateObserver {
  public:
    explicit TRecordingObserver(const TScriptedDraws* draws = nullptr) : drawsSeen_(draws) {}
    void Candidate(const TMoveRec& move, TSearchResult result, bool taken, bool exact) override {
        Seen.push_back({move, result, taken, drawsSeen_ ? drawsSeen_->Used : 0, exact});
    }
    std::vector<TCandidate> Seen;

  private:
    const TScriptedDraws* drawsSeen_;
};

// The choice from every candidate's exact result, drawn only at the end: the best set (the
// highest score, then the soonest end), and the draws over it in the candidates' order, the
// first taken and each later one on a draw of 1. Ties on the way that a better candidate beats
// get no draw; they would decide nothing.
struct TBestSetChoice {
    TSearchResult Best{-NoMoveScore, 0};
    std::vector<bool> InBestSet, Taken;
    std::vector<size_t> DrawsSoFar;
    TMoveRec Move;
    size_t Draws = 0;
};
inline TBestSetChoice ChoiceOverBestSet(const std::vector<TCandidate>& exact,
                                        const std::vector<int>& draws) {
    TBestSetChoice c;
    for (size_t i = 0; i < exact.size(); ++i) {
        const TSearchResult r = exact[i].Result;
        if (i == 0 || r.Score > c.Best.Score ||
            (r.Score == c.Best.Score && r.EndDepth < c.Best.EndDepth))
            c.Best = r;
    }
    bool first = true;
    for (const TCandidate& e : exact) {
        const bool member = e.Result == c.Best;
        bool taken = member && first;
        if (member && !first) taken = draws.at(c.Draws++) == 1;
        if (taken) c.Move = e.Move;
        first = first && !member;
        c.InBestSet.push_back(member);
        c.Taken.push_back(taken);
        c.DrawsSoFar.push_back(c.Draws);
    }
    return c;
}
