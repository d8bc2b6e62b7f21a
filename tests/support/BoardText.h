// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Boards written as eight rows of text, top row first: '.' empty, '1' computer, '2' human.

#include "game/Board.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

using TRows = std::array<std::string_view, 8>;

inline TBoard BoardFromRows(const TRows& rows) {
    TBoard b;
    b.Cells.fill(cBorder);
    for (int y = 1; y <= 8; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y - 1)];
        if (row.size() != 8) throw std::invalid_argument("a row needs 8 squares");
        for (int x = 1; x <= 8; ++x) {
            const char c = row[static_cast<std::size_t>(x - 1)];
            b(x, y) = c == '1'   ? cComputer
                      : c == '2' ? cHuman
                      : c == '.' ? cEmpty
                                 : throw std::invalid_argument("unknown square");
        }
    }
    return b;
}

// The inverse, for readable failure messages and for comparing whole positions.
inline std::string RowsOf(const TBoard& b) {
    std::string out;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int32_t c = b(x, y);
            out += c == cEmpty ? '.' : c == cComputer ? '1' : c == cHuman ? '2' : '?';
        }
        out += '\n';
    }
    return out;
}
