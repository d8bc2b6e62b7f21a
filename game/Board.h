// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board, its cell codes and move records, shared by every layer. storage/ writes them to
// the files field by field, in its own documented layout.

#include <array>
#include <cassert>
#include <cstdint>

// Cell codes. The same numbers serve as side numbers: the opponent of side s is 3 - s.
inline constexpr int32_t cEmpty = 0;
inline constexpr int32_t cComputer = 1;
inline constexpr int32_t cHuman = 2;
inline constexpr int32_t cBorder = 9;

// Markers that only ever appear on private working copies of a board.
inline constexpr int32_t cReachable = -1;      // destination found by the reference move generation
inline constexpr int32_t mkVisited = 5;        // landing square of the human move test
inline constexpr int32_t mkTarget = 7;         // destination of the move being tested or traced
inline constexpr int32_t FirstPathNumber = 11; // path numbers count up from here

// 10 x 10 cells, column-major: cell (x, y) is Cells[x * 10 + y]. Row and column 0 and 9
// form a border holding cBorder, so every rule test may look two cells ahead of a piece.
struct TBoard {
    std::array<int32_t, 100> Cells{};

    static constexpr int Index(int x, int y) { return x * 10 + y; }

    int32_t& operator()(int x, int y) {
        assert(x >= 0 && x <= 9 && y >= 0 && y <= 9);
        return Cells[static_cast<std::size_t>(Index(x, y))];
    }
    int32_t operator()(int x, int y) const {
        assert(x >= 0 && x <= 9 && y >= 0 && y <= 9);
        return Cells[static_cast<std::size_t>(Index(x, y))];
    }
    bool operator==(const TBoard&) const = default;
};
static_assert(sizeof(TBoard) == 400);

constexpr bool IsBorderCell(int x, int y) {
    return x == 0 || x == 9 || y == 0 || y == 9;
}
constexpr bool IsPlayingSquare(int x, int y) {
    return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}

// Both X fields come before both Y fields, in the order the files hold them.
// FromX 0 stands for "no move".
struct TMoveRec {
    int32_t FromX = 0;
    int32_t ToX = 0;
    int32_t FromY = 0;
    int32_t ToY = 0;
    bool operator==(const TMoveRec&) const = default;
};
static_assert(sizeof(TMoveRec) == 16);

// The rule tests look two cells beyond a piece: only the border's 9 keeps them in the array,
// and only the codes 0, 1 and 2 may stand inside. Checked before every computer turn, so
// without a branch per cell.
inline bool IsSoundBoard(const TBoard& b) {
    bool sound = true;
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) {
            const int32_t c = b.Cells[static_cast<std::size_t>(TBoard::Index(x, y))];
            sound &= IsBorderCell(x, y) ? c == cBorder : c >= cEmpty && c <= cHuman;
        }
    return sound;
}

// How many playing squares hold the code.
inline int CountCells(const TBoard& b, int32_t code) {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) n += b(x, y) == code;
    return n;
}
