// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/Pictures.h"

#include "ui/pictures/Canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <initializer_list>

namespace Pictures {

namespace {

struct TShades {
    QColor highlight, light, base, dark;
};

// The sides differ in lightness, not in hue alone: a red-green blind eye sees olive and green
// as one colour. The computer's olive is dark, the human's green light, and both balls have a
// dark rim, which stands out from both tiles.
const TShades Olive{QColor(235, 235, 165), QColor(140, 140, 42), QColor(82, 82, 14),
                    QColor(30, 30, 4)};
const TShades Green{QColor(235, 255, 235), QColor(150, 242, 150), QColor(70, 210, 70),
                    QColor(3, 38, 3)};

// A raised square: a soft diagonal sheen, a lit top-left edge and a shaded bottom-right one.
QImage Tile(QColor base, qreal dpr) {
    constexpr int w = 49, h = 48;
    QImage image = Canvas(w, h, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sheen(0, 0, w, h);
    sheen.setColorAt(0, base.lighter(112));
    sheen.setColorAt(1, base.darker(108));
    p.fillRect(QRectF(0, 0, w, h), sheen);
    p.setPen(Qt::NoPen);
    p.setBrush(base.lighter(135));
    p.drawPolygon(QPolygonF({{0, 0}, {w, 0}, {w - 1.5, 1.5}, {1.5, 1.5}, {1.5, h - 1.5}, {0, h}}));
    p.setBrush(base.darker(140));
    p.drawPolygon(
        QPolygonF({{w, h}, {0, h}, {1.5, h - 1.5}, {w - 1.5, h - 1.5}, {w - 1.5, 1.5}, {w, 0}}));
    return image;
}

// A shaded sphere lit from the upper left, centred in a size x size picture on black, its rim
// in shadow all round.
QImage Ball(int size, qreal diameter, const TShades& shades, qreal dpr) {
    QImage image = Canvas(size, size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    const qreal r = diameter / 2;
    QRadialGradient light(centre, r, centre + QPointF(-r * 0.38, -r * 0.42));
    light.setColorAt(0.0, shades.highlight);
    light.setColorAt(0.22, shades.light);
    light.setColorAt(0.64, shades.base);
    light.setColorAt(0.8, shades.dark);
    light.setColorAt(1.0, shades.dark.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(centre, r, r);
    p.end();
    return KeyBackground(image, Qt::black);
}

} // namespace

QImage DarkTile(qreal dpr) {
    return Tile(QColor(118, 118, 122), dpr);
}
QImage LightTile(qreal dpr) {
    return Tile(QColor(196, 196, 200), dpr);
}

QImage OliveBall(qreal dpr) {
    return Ball(45, 41, Olive, dpr);
}
QImage GreenBall(qreal dpr) {
    return Ball(45, 41, Green, dpr);
}
QImage LargeOliveBall(qreal dpr) {
    return Ball(49, 47, Olive, dpr);
}
QImage LargeGreenBall(qreal dpr) {
    return Ball(49, 47, Green, dpr);
}

QImage Empty(qreal dpr) {
    QImage image = Canvas(50, 50, dpr);
    image.fill(Qt::white);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Face(TFace face, qreal dpr) {
    constexpr int size = 34;
    QImage image = Canvas(size, size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(17, 17);
    const QColor ink(70, 45, 0);
    QRadialGradient skin(centre, 16, QPointF(12, 11));
    skin.setColorAt(0.0, QColor(255, 248, 170));
    skin.setColorAt(0.45, QColor(250, 215, 30));
    skin.setColorAt(1.0, QColor(205, 150, 0));
    p.setPen(QPen(ink, 1.2));
    p.setBrush(skin);
    p.drawEllipse(centre, 15.8, 15.8);

    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(12, 13), 1.9, 2.6);
    p.drawEllipse(QPointF(22, 13), 1.9, 2.6);

    QPainterPath mouth;
    switch (face) {
    case TFace::Smiling:
        mouth.moveTo(10, 20);
        mouth.quadTo(17, 28.5, 24, 20);
        break;
    case TFace::Sad:
        mouth.moveTo(10.5, 26);
        mouth.quadTo(17, 19, 23.5, 26);
        break;
    case TFace::Neutral:
        mouth.moveTo(11, 23);
        mouth.lineTo(23, 23);
        break;
    }
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.end();
    return KeyBackground(image, Qt::white);
}

namespace {

// The program's mark in the square r: a 2 x 2 board of dark blue squares with yellow lines of
// the given width, an olive ball top-left and a green ball bottom-right. The lines are filled
// rectangles, not strokes clipped to r, so that an SVG file, which keeps no clip, shows them
// as a PNG does.
void DrawBoardMark(QPainter& p, const QRectF& r, qreal line) {
    const qreal half = r.width() / 2;
    const QColor squares[2] = {QColor(16, 38, 120), QColor(10, 26, 88)};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            p.fillRect(QRectF(r.left() + i * half, r.top() + j * half, half, half),
                       squares[(i + j) % 2]);
    // The frame and the two middle lines, filled as one shape so that where they cross no
    // edge is blended twice.
    const qreal w = r.width(), h = r.height();
    QPainterPath lines;
    lines.setFillRule(Qt::WindingFill);
    lines.addRect(QRectF(r.left(), r.top(), w, line));
    lines.addRect(QRectF(r.left(), r.bottom() - line, w, line));
    lines.addRect(QRectF(r.left(), r.top(), line, h));
    lines.addRect(QRectF(r.right() - line, r.top(), line, h));
    lines.addRect(QRectF(r.left() + half - line / 2, r.top(), line, h));
    lines.addRect(QRectF(r.left(), r.top() + half - line / 2, w, line));
    p.fillPath(lines, QColor(250, 215, 30));

    auto ball = [&](QPointF centre, const TShades& shades) {
        const qreal radius = half * 0.36;
        QRadialGradient light(centre, radius, centre + QPointF(-radius * 0.38, -radius * 0.42));
        light.setColorAt(0.0, shades.highlight);
        light.setColorAt(0.25, shades.light);
        light.setColorAt(0.7, shades.base);
        light.setColorAt(1.0, shades.dark);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(centre, radius, radius);
    };
    ball(r.topLeft() + QPointF(half / 2, half / 2), Olive);
    ball(r.topLeft() + QPointF(half * 1.5, half * 1.5), Green);
}

int Rounded(double v) {
    return int(std::lround(v));
}

// The closed outline through the corners, begun and ended halfway along the first edge: an SVG
// file closes a path with a line back to its start, which joins no corner there.
QPainterPath Outline(std::initializer_list<QPointF> corners) {
    assert(corners.size() >= 3);
    const QPointF start = (corners.begin()[0] + corners.begin()[1]) / 2;
    QPainterPath path(start);
    for (auto corner = corners.begin() + 1; corner != corners.end(); ++corner) path.lineTo(*corner);
    path.lineTo(corners.begin()[0]);
    path.lineTo(start);
    path.closeSubpath();
    return path;
}

QImage TransparentSquare(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void PaintProgramIcon(QPainter& p, int size) {
    assert(size >= 8);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBoardMark(p, QRectF(0, 0, size, size), std::max(1.0, size / 20.0));
}

QImage ProgramIcon(int size) {
    QImage image = TransparentSquare(size);
    QPainter p(&image);
    PaintProgramIcon(p, size);
    return image;
}

// Every edge and line covers whole pixels, so the page stays sharp at 16 pixels as at 256: the
// board's width less its line's is even, which puts the middle lines on whole pixels, and the
// page's width less the board's is even, which centres the board on the page.
void PaintSavedGameIcon(QPainter& p, int size) {
    assert(size >= 16);
    p.setRenderHint(QPainter::Antialiasing);
    const int top = Rounded(size / 16.0), bottom = size - top;
    const int edge = std::max(1, Rounded(size / 32.0));
    const int fold = Rounded(size * 0.25);
    const int gap = Rounded(size / 16.0); // below the board

    // The board below the fold.
    int board = std::min(Rounded(size * 0.52), bottom - edge - gap - (top + fold));
    const int line = std::max(1, Rounded(board / 20.0));
    if ((board - line) % 2 != 0) --board;
    int width = Rounded(size * 0.75);
    if ((width - board) % 2 != 0) ++width;
    const int left = (size - width) / 2, right = left + width;

    // The outline runs along the middle of the edge pixels.
    const qreal in = edge / 2.0;
    QLinearGradient paper(0, top, 0, bottom);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(226, 228, 234));
    p.setPen(QPen(QColor(96, 100, 112), edge, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(paper);
    p.drawPath(Outline({QPointF(left + in, top + in), QPointF(right - fold, top + in),
                        QPointF(right - in, top + fold), QPointF(right - in, bottom - in),
                        QPointF(left + in, bottom - in)}));
    // The turned-down corner: the fold's two edges are stroked alone, since a sharp corner's
    // join is cut off at another length in an SVG file than on a painter.
    const QPointF foldCorners[3] = {QPointF(right - fold, top + in),
                                    QPointF(right - fold, top + fold),
                                    QPointF(right - in, top + fold)};
    const QPen pen = p.pen();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 204, 214));
    p.drawPolygon(foldCorners, 3);
    p.setPen(pen);
    p.drawPolyline(foldCorners, 3);

    DrawBoardMark(p, QRectF(left + (width - board) / 2, bottom - edge - gap - board, board, board),
                  line);
}

QImage SavedGameIcon(int size) {
    QImage image = TransparentSquare(size);
    QPainter p(&image);
    PaintSavedGameIcon(p, size);
    return image;
}

QIcon ProgramIcons(int largest) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        if (size <= largest) icon.addPixmap(QPixmap::fromImage(ProgramIcon(size)));
    return icon;
}

} // namespace Pictures
