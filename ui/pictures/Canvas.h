// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blank images to draw the pictures on.

#include <QColor>
#include <QImage>

#include <cmath>

namespace Pictures {

// A fully transparent image of w x h logical pixels at the given device pixel ratio.
// A painter on it works in logical pixels.
inline QImage Canvas(int w, int h, qreal dpr) {
    QImage image(int(std::ceil(w * dpr)), int(std::ceil(h * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    return image;
}

// Gives every fully transparent pixel the opaque key colour and leaves the partly covered
// rim pixels as they are, so keying removes exactly the background.
inline QImage KeyBackground(const QImage& drawn, QColor key) {
    QImage out = drawn.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key.rgba();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(line[x]) == 0) line[x] = keyRgb;
    }
    out.setDevicePixelRatio(drawn.devicePixelRatio());
    return out;
}

} // namespace Pictures
