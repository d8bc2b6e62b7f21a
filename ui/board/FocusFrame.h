// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's focus frame: a thin black-yellow-black ring over one square of the board.

#include <QColor>
#include <QWidget>

class QPainter;

namespace FocusFrame {

// Outer and inner line dark, middle line light: one of them stands out on any picture.
inline const QColor Dark{0, 0, 0};
inline const QColor Light{255, 221, 0};

// Draws the ring just inside the square, every line a whole number of device pixels, so it
// stays sharp at fractional screen scales too.
void Paint(QPainter& painter, const QRect& square);

} // namespace FocusFrame

// Lies over one square and lets every mouse event through to the picture beneath.
class TFocusFrame : public QWidget {
    Q_OBJECT
  public:
    explicit TFocusFrame(QWidget* board);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
