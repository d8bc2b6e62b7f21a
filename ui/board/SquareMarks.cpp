// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/SquareMarks.h"

#include "ui/board/DevicePixels.h"

#include <QPainter>

namespace SquareMarks {

namespace {

// A rectangle given from the top-left corner of r, turned into the corner given by flipX and
// flipY: mirrored there, so each corner holds the same shape.
QRect InCorner(const QRect& r, bool flipX, bool flipY, int x, int y, int w, int h) {
    const int left = flipX ? r.right() + 1 - x - w : r.left() + x;
    const int top = flipY ? r.bottom() + 1 - y - h : r.top() + y;
    return {left, top, w, h};
}

} // namespace

void Paint(QPainter& painter, const QRect& square, TMark mark) {
    painter.save();
    const TDeviceSquare device = InDevicePixels(painter, square);
    const int edge = device.Line;
    for (const bool flipX : {false, true})
        for (const bool flipY : {false, true}) {
            auto fill = [&](int x, int y, int w, int h, const QColor& c) {
                if (w > 0 && h > 0)
                    painter.fillRect(InCorner(device.Rect, flipX, flipY, x, y, w, h), c);
            };
            if (mark == TMark::LastMove) {
                // An open corner: a dark L with a light one inside.
                const int arm = device.Pixels(CornerArm), width = device.Pixels(CornerWidth);
                fill(0, 0, arm, width, Dark);
                fill(0, width, width, arm - width, Dark);
                fill(edge, edge, arm - 2 * edge, width - 2 * edge, Light);
                fill(edge, width - edge, width - 2 * edge, arm - width, Light);
            } else {
                // A filled corner: a dark right triangle, a row of pixels at a time, with a
                // light one inside; the long side's edge is wider, as a slant looks thinner.
                const int leg = device.Pixels(TriangleLeg);
                for (int row = 0; row < leg; ++row) fill(0, row, leg - row, 1, Dark);
                for (int row = edge; row < leg - 3 * edge; ++row)
                    fill(edge, row, leg - row - 3 * edge, 1, Light);
            }
        }
    painter.restore();
}

} // namespace SquareMarks

TSquareMark::TSquareMark(QWidget* board, SquareMarks::TMark mark) : QWidget(board), mark_(mark) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TSquareMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    SquareMarks::Paint(painter, rect(), mark_);
}
