// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks over the board's squares: the last move's start and end, and the picked piece.
// They sit in the corners of a square, which no ball reaches, so no mark hides a piece, and
// the keyboard's frame, a ring along the edges, lies over them without hiding them either:
// the last move's mark is four open corners, the pick's four filled ones.

#include <QColor>
#include <QWidget>

class QPainter;

namespace SquareMarks {

enum class TMark { LastMove, Picked };

// The edge dark, the inside light: one of them stands out on any tile or picture.
inline const QColor Dark{0, 0, 0};
inline const QColor Light{255, 255, 255};

// Logical pixels; a ball of 47 pixels centred in its square leaves the corners free.
inline constexpr int CornerArm = 15; // the last move's corners: arm and width
inline constexpr int CornerWidth = 6;
inline constexpr int TriangleLeg = 16; // the pick's corners

// Draws the mark in the square's four corners in whole device pixels.
void Paint(QPainter& painter, const QRect& square, TMark mark);

} // namespace SquareMarks

// Lies over one square and lets every mouse event through to the picture beneath.
class TSquareMark : public QWidget {
    Q_OBJECT
  public:
    TSquareMark(QWidget* board, SquareMarks::TMark mark);
    SquareMarks::TMark Mark() const { return mark_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SquareMarks::TMark mark_;
};
