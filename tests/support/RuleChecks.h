// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the game worked out afresh for the soaks, so that they check the play flow
// against them rather than against its own code: sound boards, numbered paths, who may move
// and the decision at the end of a move. Start positions and goal maps come from the game.

#include "game/GameModel.h"
#include "game/HumanMove.h"
#include "support/SeededHuman.h"

#include <array>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

inline int Count(const TBoard& b, int32_t code) {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) n += b(x, y) == code;
    return n;
}

// A border of 9, only the three cell codes inside, and each side's pieces all there.
inline bool BoardIsSound(const TBoard& b, int pieces) {
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) {
            const int32_t c = b(x, y);
            const bool border = x == 0 || x == 9 || y == 0 || y == 9;
            if (border ? c != cBorder : c != cEmpty && c != cComputer && c != cHuman) return false;
        }
    return Count(b, cComputer) == pieces && Count(b, cHuman) == pieces;
}

inline bool Adjacent(const TMoveRec& m) {
    return std::abs(m.ToX - m.FromX) + std::abs(m.ToY - m.FromY) == 1;
}

// The numbered path of the move about to be shown: 11 on its source, PathEnd on its
// destination, each number between once on the squares it lands on, every hop a step or a
// jump over a piece onto an empty square, and the rest of the board as it is.
inline bool PathIsSound(const TGameModel& g, const TMoveRec& m) {
    const int end = g.PathEnd;
    if (end < 12 || end > 26) return false;
    std::array<std::pair<int, int>, 27> at{};
    std::array<int, 27> seen{};
    const auto slot = [](int n) { return static_cast<std::size_t>(n); };
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) {
            const int32_t v = g.PathBoard(x, y);
            if (v >= 11 && v <= end && IsPlayingSquare(x, y)) {
                ++seen[slot(v)], at[slot(v)] = {x, y};
                continue;
            }
            if (v != g.Board(x, y)) return false;
        }
    for (int n = 11; n <= end; ++n)
        if (seen[slot(n)] != 1) return false;
    if (at[11] != std::pair{m.FromX, m.FromY} || at[slot(end)] != std::pair{m.ToX, m.ToY})
        return false;
    if (g.Board(m.ToX, m.ToY) != cEmpty) return false;
    if (end == 12 && Adjacent(m)) return true;
    for (int n = 11; n < end; ++n) {
        const auto [x0, y0] = at[slot(n)];
        const auto [x1, y1] = at[slot(n + 1)];
        const int dx = x1 - x0, dy = y1 - y0;
        if (!((std::abs(dx) == 2 && dy == 0) || (dx == 0 && std::abs(dy) == 2))) return false;
        const int32_t over = g.Board(x0 + dx / 2, y0 + dy / 2);
        if (over != cComputer && over != cHuman) return false;
        if (n + 1 < end && g.Board(x1, y1) != cEmpty) return false;
    }
    return true;
}

// A step to an empty neighbour, or a first jump, is open to some computer piece.
inline bool ComputerCanMove(const TBoard& b) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (b(x, y) != cComputer) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int32_t next = b(x + dx, y + dy);
                if (next == cEmpty) return true;
                if ((next == cComputer || next == cHuman) &&
                    IsPlayingSquare(x + 2 * dx, y + 2 * dy) && b(x + 2 * dx, y + 2 * dy) == cEmpty)
                    return true;
            }
        }
    return false;
}

// What follows a completed move, by who is home and who moved first: when the side that
// moves first is home, the other side still gets its move; the side that moves second wins
// at once.
enum class TAfter { ToComputer, ToHuman, HumanWins, ComputerWins, Draw };

inline TAfter AfterMove(bool humanMoved, const TBoard& b, const TBoard& goal, int32_t firstMover) {
    bool computerHome = true, humanHome = true;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (b(x, y) == cComputer && goal(x, y) != cComputer) computerHome = false;
            if (b(x, y) == cHuman && goal(x, y) != cHuman) humanHome = false;
        }
    if (computerHome && humanHome) return TAfter::Draw;
    if (humanMoved) {
        if (computerHome) return TAfter::ComputerWins;
        if (humanHome && firstMover == fmComputer) return TAfter::HumanWins;
        return TAfter::ToComputer;
    }
    if (humanHome) return TAfter::HumanWins;
    if (computerHome && firstMover == fmHuman) return TAfter::ComputerWins;
    return TAfter::ToHuman;
}

// A piece on one of the other side's goal squares keeps that side from ever finishing.
inline bool PieceParkedOnTheOtherGoal(const TBoard& b, const TBoard& goal) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (b(x, y) != cEmpty && goal(x, y) == 3 - b(x, y)) return true;
    return false;
}

// A square holding code, chosen at random.
inline std::pair<int, int> SquareHolding(const TBoard& b, int32_t code, TSeededHuman& human) {
    std::vector<std::pair<int, int>> squares;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (b(x, y) == code) squares.push_back({x, y});
    return human.Pick(squares);
}

// An empty square that the piece of m cannot reach in one move, if there is one.
inline bool UnreachableSquare(const TBoard& b, const TMoveRec& m, TSeededHuman& human, int& x,
                              int& y) {
    std::vector<std::pair<int, int>> squares;
    for (int tx = 1; tx <= 8; ++tx)
        for (int ty = 1; ty <= 8; ++ty)
            if (b(tx, ty) == cEmpty && IsHumanMoveLegal(b, {m.FromX, tx, m.FromY, ty}) == 0)
                squares.push_back({tx, ty});
    if (squares.empty()) return false;
    std::tie(x, y) = human.Pick(squares);
    return true;
}
