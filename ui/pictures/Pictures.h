// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures, drawn in code. Each is drawn at the given device pixel ratio so it
// stays crisp on HiDPI screens; the sizes named are logical pixels.
//
// Pieces and faces are meant to be shown transparently, keyed on their bottom-left pixel:
// their background is one opaque key colour (black around the balls, white around the
// faces), while the antialiased rim keeps partial alpha of its own colour, so a ball blends
// cleanly into whatever tile lies below it.

#include <QIcon>
#include <QImage>

class QPainter;

namespace Pictures {

QImage DarkTile(qreal dpr);  // 49 x 48
QImage LightTile(qreal dpr); // 49 x 48

QImage OliveBall(qreal dpr);      // 45 x 45, the computer's piece at rest
QImage GreenBall(qreal dpr);      // 45 x 45, the human's piece at rest
QImage LargeOliveBall(qreal dpr); // 49 x 49, the computer's piece moving
QImage LargeGreenBall(qreal dpr); // 49 x 49, the human's piece picked or moving

QImage Empty(qreal dpr); // 50 x 50 plain white: shown transparently it leaves the tile bare

enum class TFace { Smiling, Sad, Neutral };
QImage Face(TFace face, qreal dpr); // 34 x 34 on white

// A 2 x 2 board of dark blue squares with yellow lines, an olive ball top-left and a green
// ball bottom-right; size x size device pixels.
QImage ProgramIcon(int size);
// The icon at the usual sizes from 16 to the largest given, at most 256.
QIcon ProgramIcons(int largest = 256);

// A saved game's file: a page with a turned-down corner and the program's board below it;
// size x size device pixels, at least 16.
QImage SavedGameIcon(int size);

// The same two icons painted on any paint device, over the square from (0, 0) to (size, size)
// with nothing behind them: the icon theme's PNGs and SVGs are drawn by these.
void PaintProgramIcon(QPainter& p, int size);
void PaintSavedGameIcon(QPainter& p, int size);

} // namespace Pictures
