// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's pictures, one per square: what the view makes and its keyboard and reader use.

#include "game/Square.h"

#include <array>

class TImage;

// By TSquare::Index.
using TSquareImages = std::array<TImage*, TSquare::Count>;

inline TImage* ImageAt(const TSquareImages& images, int x, int y) {
    return images[TSquare{x, y}.Index()];
}
