// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and test doubles shared by the computer player's tests.

#include "ai/ComputerTurn.h"
#include "support/BoardText.h"

#include <stdexcept>
#include <vector>

using TRows = std::array<std::string_view, 8>;

inline const TRows SquareStart = {"111.....", "111.....", "111.....", "........",
                                  "........", ".....222", ".....222", ".....222"};
inline const TRows TriangleStart = {"1111....", "111.....", "11......", "1.......",
                                    ".......2", "......22", ".....222", "....2222"};

// A layer as rows: like BoardFromRows, with '*' for a square marked cReachable.
inline TBoard LayerFromRows(TRows rows) {
    std::array<std::string, 8> plain;
    for (int y = 0; y < 8; ++y) {
        plain[y] = std::string(rows[y]);
        for (char& c : plain[y])
            if (c == '*') c = '.';
    }
    TBoard layer = BoardFromRows(
        {plain[0], plain[1], plain[2], plain[3], plain[4], plain[5], plain[6], plain[7]});
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            if (rows[y - 1][x - 1] == '*') layer(x, y) = cReachable;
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

// The heaviest computer turn that seeded random play from the triangle reached (game 533, ply
// 62 of bench/FindHeaviest): 154,215 calls of the search.
inline const TRows HeaviestMiddleGame = {"........", "..1.11..", "..11....", "..1.2.2.",
                                         ".2.1.1..", "...1..21", "....2.2.", ".22.2.2."};

// The turn that costs the engine most in 4,000 seeded random games of up to 300 plies (game
// 3047, ply 97, of bench/FindHeaviest): 3,046 positions looked at; the plain turn searches
// 95,781 on it.
inline const TRows HeaviestPrunedGame = {"....1.2.", ".1.11.22", "...1.1..", "......1.",
                                         ".122...2", "......2.", "....112.", "..2.2..."};

// The goal squares of an arrangement: each side's start squares belong to the other side.
inline TBoard GoalMapOf(const TRows& start) {
    TBoard g = BoardFromRows(start);
    for (int32_t& c : g.Cells)
        if (c == cComputer)
            c = cHuman;
        else if (c == cHuman)
            c = cComputer;
    return g;
}

inline TGameModel GameOf(const TRows& rows, const TRows& start, int32_t level = lvNormal) {
    TGameModel game;
    game.Board = BoardFromRows(rows);
    game.GoalMap = GoalMapOf(start);
    game.Level = level;
    game.SearchDepth = 3;
    game.GameState = gsComputerTurn;
    return game;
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

// The game's engine and the plain turn it must agree with.
using TChooseMove = bool (*)(const TGameModel&, TSearchContext&, IRandomDraw&, TMoveRec&,
                             ICandidateObserver*);
struct TTurnKind {
    const char* Name;
    TChooseMove Choose;
    bool AllExact; // every candidate gets its exact result, losers too
};
inline const TTurnKind Turns[] = {{"plain turn", ChoosePlainComputerMove, true},
                                  {"engine", ChooseComputerMove, false}};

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
    explicit TRecordingObserver(const TScriptedDraws* draws = nullptr) : DrawsSeen(draws) {}
    void Candidate(const TMoveRec& move, TSearchResult result, bool taken, bool exact) override {
        Seen.push_back({move, result, taken, DrawsSeen ? DrawsSeen->Used : 0, exact});
    }
    std::vector<TCandidate> Seen;

  private:
    const TScriptedDraws* DrawsSeen;
};
