// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/FocusFrame.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace FocusFrame {

// Paints three nested rings just inside a square, measured in physical pixels, and has a
// transparent widget repaint them over its whole area. Paint maps the square to device pixels,
// cancels the painter's transform and fills each ring as four plain rectangles, then restores the
// painter for its caller.
void Paint(QPainter& painter, const QRect& square) {
    painter.save();
    // Work in device pixels: the square's edges rounded to whole pixels, and lines of a
    // whole number of pixels each.
    const QTransform toDevice = painter.deviceTransform();
    const QRect r = toDevice.mapRect(QRectF(square)).toRect();
    // Composed with the painter's remaining transform this gives the identity, so the fills below
    // count in device pixels.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
    // Scale 1.5 gives 2 pixels; 0.3 rounds to 0 and is raised to 1, so a line never vanishes.
    const int line = std::max(1, static_cast<int>(std::lround(scale)));
    const QColor rings[] = {Dark, Light, Dark};
    for (int i = 0; i < 3; ++i) {
        const QRect outer = r.adjusted(i * line, i * line, -i * line, -i * line);
        const QColor& c = rings[i];
        painter.fillRect(outer.left(), outer.top(), outer.width(), line, c);
        painter.fillRect(outer.left(), outer.bottom() - line + 1, outer.width(), line, c);
        painter.fillRect(outer.left(), outer.top() + line, line, outer.height() - 2 * line, c);
        painter.fillRect(outer.right() - line + 1, outer.top() + line, line,
                         outer.height() - 2 * line, c);
    }
    painter.restore();
}

} // namespace FocusFrame

TFocusFrame::TFocusFrame(QWidget* board) : QWidget(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TFocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FocusFrame::Paint(painter, rect());
}
