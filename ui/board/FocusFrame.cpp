// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/FocusFrame.h"

#include "ui/board/DevicePixels.h"

#include <QPainter>

namespace FocusFrame {

void Paint(QPainter& painter, const QRect& square) {
    // InDevicePixels changes the painter's transform and turns antialiasing off; the restore at
    // the end gives the caller its own state back.
    painter.save();
    const TDeviceSquare device = InDevicePixels(painter, square);
    const QRect& r = device.Rect;
    const int line = device.Line;
    const QColor rings[] = {Dark, Light, Dark};
    for (int i = 0; i < 3; ++i) {
        // Each ring starts where the one outside it ends: with a line of 2 device pixels the rings
        // begin 0, 2 and 4 pixels in, 6 pixels thick together.
        const QRect outer = r.adjusted(i * line, i * line, -i * line, -i * line);
        const QColor& c = rings[i];
        painter.fillRect(outer.left(), outer.top(), outer.width(), line, c);
        // QRect::bottom() and right() name the last pixel inside, hence the + 1.
        painter.fillRect(outer.left(), outer.bottom() - line + 1, outer.width(), line, c);
        // The sides leave out the rows that the top and bottom lines have already filled.
        painter.fillRect(outer.left(), outer.top() + line, line, outer.height() - 2 * line, c);
        painter.fillRect(outer.right() - line + 1, outer.top() + line, line,
                         outer.height() - 2 * line, c);
    }
    painter.restore();
}

} // namespace FocusFrame

TFocusFrame::TFocusFrame(QWidget* board) : QWidget(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing is filled behind the ring, so the picture beneath shows through the middle.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TFocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FocusFrame::Paint(painter, rect());
}
