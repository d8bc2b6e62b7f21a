// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How GoogleTest prints a move and a square in a failure: as squares, not as bytes.

#include "game/Board.h"
#include "game/Square.h"

#include <ostream>

inline void PrintTo(const TMoveRec& m, std::ostream* os) {
    *os << "(" << m.FromX << "," << m.FromY << ")-(" << m.ToX << "," << m.ToY << ")";
}
inline void PrintTo(const TSquare& s, std::ostream* os) {
    *os << "(" << s.X << "," << s.Y << ")";
}
