// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/Textures.h"

#include "game/Board.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Value noise on an integer lattice with a fixed hash: no random generator, so every run
// and every machine draws the same texture.
double Lattice(int x, int y, uint32_t seed) {
    uint32_t h =
        seed ^ (static_cast<uint32_t>(x) * 0x8da6b343u) ^ (static_cast<uint32_t>(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h / 4294967295.0;
}

double ValueNoise(double x, double y, uint32_t seed) {
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double sx = smooth(x - fx0), sy = smooth(y - fy0);
    const double top = Lattice(x0, y0, seed) * (1 - sx) + Lattice(x0 + 1, y0, seed) * sx;
    const double bottom = Lattice(x0, y0 + 1, seed) * (1 - sx) + Lattice(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// Sum of octaves, 0..1.
double Fractal(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + 977u * static_cast<uint32_t>(i));
        total += amplitude;
        x *= 2;
        y *= 2;
        amplitude /= 2;
    }
    return sum / total;
}

int Channel(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// An opaque picture of logical size w x h at the given ratio, each device pixel coloured
// by shade(u, v) at its centre in logical coordinates, so the pattern does not depend on
// the ratio.
template <typename Shade> QImage RenderTexture(int w, int h, qreal ratio, Shade shade) {
    assert(ratio > 0);
    QImage image(qRound(w * ratio), qRound(h * ratio), QImage::Format_RGB888);
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i)
            image.setPixel(i, j, shade((i + 0.5) / ratio, (j + 0.5) / ratio));
    image.setDevicePixelRatio(ratio);
    return image;
}

QRgb MarbleShade(double u, double v) {
    // Veins: bands of a sine wave bent by turbulence, dark where the sine crosses zero.
    const double bend = Fractal(u / 18.0, v / 18.0, 0x5eed1u, 5);
    const double band = std::sin(2 * std::numbers::pi * (u * 0.022 + v * 0.015) + 9.0 * bend);
    const double vein = std::pow(std::abs(band), 0.45);
    const double grain = Fractal(u / 2.5, v / 2.5, 0x9a1cu, 2) - 0.5;
    const int grey = Channel(112 + 118 * vein + 22 * grain);
    return qRgb(grey, grey, grey);
}

QRgb BlueShade(double u, double v) {
    const double cloud = Fractal(u / 22.0, v / 22.0, 0xb10e5u, 4);
    const double grain = Fractal(u / 3.0, v / 3.0, 0x77u, 2) - 0.5;
    const double t = cloud + 0.25 * grain;
    return qRgb(Channel(176 + 50 * t), Channel(206 + 34 * t), Channel(240 + 15 * t));
}

enum class TArrangementIcon { Square, Triangle };

// The owner of square (x, y) at the start: cComputer, cHuman or cEmpty.
int32_t StartingPiece(TArrangementIcon arrangement, int x, int y) {
    auto inCorner = [arrangement](int cx, int cy) {
        return arrangement == TArrangementIcon::Triangle ? cx + cy <= 5 : cx <= 3 && cy <= 3;
    };
    if (inCorner(x, y)) return cComputer;
    if (inCorner(9 - x, 9 - y)) return cHuman;
    return cEmpty;
}

QImage BoardIcon(TArrangementIcon arrangement, qreal ratio) {
    assert(ratio > 0);
    const int pixels = qRound(IconSize * ratio);
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(IconKeyColor);
    image.setDevicePixelRatio(ratio);

    constexpr qreal board = 8 * IconCellSize;
    QPainter painter(&image);
    // The board's edges stay hard: a blend with the key colour would leave a pink fringe.
    painter.fillRect(QRectF(1, 1, board, board), QColor(40, 40, 48));
    const QColor dark(92, 92, 100), light(168, 168, 176);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            painter.fillRect(
                QRectF((x - 1) * IconCellSize, (y - 1) * IconCellSize, IconCellSize, IconCellSize),
                (x + y) % 2 == 0 ? dark : light);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The board's own sides: the computer's olive dark, the human's green light.
    const QColor olive(82, 82, 14), oliveLight(165, 165, 60);
    const QColor green(60, 200, 60), greenLight(170, 245, 170);
    constexpr qreal radius = IconCellSize * 0.42;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int32_t piece = StartingPiece(arrangement, x, y);
            if (piece == cEmpty) continue;
            const QPointF centre((x - 0.5) * IconCellSize, (y - 0.5) * IconCellSize);
            QRadialGradient ball(centre, radius * 1.3, centre - QPointF(radius, radius) * 0.5);
            ball.setColorAt(0, piece == cComputer ? oliveLight : greenLight);
            ball.setColorAt(0.6, piece == cComputer ? olive : green);
            painter.setBrush(ball);
            painter.drawEllipse(centre, radius, radius);
        }
    return image;
}

} // namespace

QImage MarbleTexture(qreal devicePixelRatio) {
    return RenderTexture(MarbleWidth, MarbleHeight, devicePixelRatio, MarbleShade);
}

QImage BlueTexture(qreal devicePixelRatio) {
    return RenderTexture(BlueTextureWidth, BlueTextureHeight, devicePixelRatio, BlueShade);
}

QImage TriangleBoardIcon(qreal devicePixelRatio) {
    return BoardIcon(TArrangementIcon::Triangle, devicePixelRatio);
}

QImage SquareBoardIcon(qreal devicePixelRatio) {
    return BoardIcon(TArrangementIcon::Square, devicePixelRatio);
}
