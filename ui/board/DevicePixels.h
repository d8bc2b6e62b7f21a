// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's marks are painted in whole device pixels, so that they stay sharp at fractional
// screen scales too.

#include <QPainter>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>

struct TDeviceSquare {
    QRect Rect;  // the square's edges rounded to whole device pixels
    qreal Scale; // device pixels to a logical one
    int Line;    // the whole number of device pixels nearest one logical pixel, at least one
    int Pixels(qreal logical) const {
        return std::max(1, static_cast<int>(std::lround(logical * Scale)));
    }
};

// Switches the painter to device pixels, without antialiasing, and gives the square there.
inline TDeviceSquare InDevicePixels(QPainter& painter, const QRect& square) {
    const QTransform toDevice = painter.deviceTransform();
    const QRect r = toDevice.mapRect(QRectF(square)).toRect();
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
    return {r, scale, std::max(1, static_cast<int>(std::lround(scale)))};
}
