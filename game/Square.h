// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A playing square and the two numbers it goes by. The board view and the screen hold the 64
// squares column by column, index (x - 1) * 8 + (y - 1); the square's picture is tagged with
// x * 10 + y, its cell on a TBoard, from which the click handler reads it back.

#include "game/Board.h"

#include <cassert>
#include <cstddef>

struct TSquare {
    int X = 0; // column, 1..8 from the left
    int Y = 0; // row, 1..8 from the top

    static constexpr std::size_t Count = 64;

    constexpr std::size_t Index() const {
        assert(IsPlayingSquare(X, Y));
        return static_cast<std::size_t>((X - 1) * 8 + (Y - 1));
    }
    static constexpr TSquare OfIndex(std::size_t index) {
        assert(index < Count);
        return {static_cast<int>(index / 8) + 1, static_cast<int>(index % 8) + 1};
    }

    constexpr int Tag() const {
        assert(IsPlayingSquare(X, Y));
        return TBoard::Index(X, Y);
    }
    // The column is the tag's quotient by ten, the row what is left; for tags 11..88 exact.
    static constexpr TSquare OfTag(int tag) {
        const int x = tag / 10;
        return {x, tag - 10 * x};
    }

    bool operator==(const TSquare&) const = default;
};
