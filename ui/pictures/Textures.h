// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background pictures and small icons of the information windows, drawn in code.
// Every picture is rendered at the given device pixel ratio and carries it, so it stays
// crisp on high-density screens while keeping the logical size listed below. The same
// ratio always gives the same pixels.

#include <QImage>
#include <QRgb>

// Grey marble behind the author box; 100 x 80, opaque, stretched over the window.
inline constexpr int MarbleWidth = 100;
inline constexpr int MarbleHeight = 80;
QImage MarbleTexture(qreal devicePixelRatio = 1.0);

// Light blue texture behind the best-games tables; 120 x 60, opaque, stretched.
inline constexpr int BlueTextureWidth = 120;
inline constexpr int BlueTextureHeight = 60;
QImage BlueTexture(qreal devicePixelRatio = 1.0);

// 33 x 33 icons of a small board in the starting position of each arrangement: the
// computer's olive pieces top-left, the human's green ones bottom-right. The board covers
// the logical square 0..32 with cells of IconCellSize; the pixels outside it, the
// bottom-left one among them, hold IconKeyColor, so a transparent TImage leaves them out.
inline constexpr int IconSize = 33;
inline constexpr int IconCellSize = 4;
inline constexpr QRgb IconKeyColor = 0xffff00ff; // magenta: used nowhere on the board
QImage TriangleBoardIcon(qreal devicePixelRatio = 1.0);
QImage SquareBoardIcon(qreal devicePixelRatio = 1.0);
