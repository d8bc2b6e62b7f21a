// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/Glyphs.h"

#include "ui/pictures/Canvas.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace Pictures {

namespace {

// Each glyph is drawn in a 16 x 16 logical grid; a pen of width 1 on a half-pixel line is
// one device pixel wide at ratio 1 and stays sharp at higher ratios.

// A shaft bent from `from` towards `bend` that ends at `to`, and a filled head.
void BentArrow(QPainter& p, const QColor& color, QPointF from, QPointF bend, QPointF to,
               const QPolygonF& head) {
    // The shaft is stroked with no brush, as a brush would fill the area between the curve and its
    // chord. The head is filled with no pen, so its corners stay where the caller put them.
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shaft;
    shaft.moveTo(from);
    shaft.quadTo(bend, to);
    p.drawPath(shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
}

// Painted from back to front: the rear wall with its tab, the slanted front over it, the arrow
// last.
void OpenFolder(QPainter& p) {
    const QColor edge(120, 85, 10);
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(215, 170, 50));
    p.drawPolygon(
        QPolygonF({{0.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {11.5, 4.5}, {11.5, 13.5}, {0.5, 13.5}}));
    QLinearGradient front(0, 7, 0, 14);
    front.setColorAt(0, QColor(255, 230, 120));
    front.setColorAt(1, QColor(235, 190, 60));
    p.setBrush(front);
    // The upper edge lies 3 units further right than the lower one, 3.5 against 0.5, which makes
    // the front look tilted open.
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {0.5, 13.5}}));
    // The arrow leaves the folder up and to the right.
    BentArrow(p, QColor(20, 140, 40), {7, 6.5}, {8.5, 2.5}, {12.5, 2.2},
              {{15.5, 2.2}, {11.5, -0.3}, {11.8, 4.8}});
}

// Later shapes cover earlier ones, so the body has to come first. Its top right corner is cut by
// one unit.
void Diskette(QPainter& p) {
    p.setPen(QPen(QColor(10, 25, 70), 1));
    p.setBrush(QColor(40, 70, 160));
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(13.5, 1.5);
    body.lineTo(14.5, 2.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.drawPath(body);
    // The sliding metal shutter with its window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    // Filled without a pen from y = 1.5, the middle of the body's outline, so it hides the lower
    // half of that line.
    p.drawRect(QRectF(4, 1.5, 8, 4.5));
    // The window is no hole: it is painted over the shutter in the body's blue, and the two
    // colours must stay equal.
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(9, 2.5, 2, 2.5));
    // The label with two written lines.
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(3.5, 8.5, 9, 6));
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
    p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
}

void LightBulb(QPainter& p) {
    // The focal point (6.5, 4.5) lies up and left of the centre (8, 6), which moves the bright
    // spot there.
    QRadialGradient glass(QPointF(8, 6), 5.5, QPointF(6.5, 4.5));
    glass.setColorAt(0, QColor(255, 255, 225));
    glass.setColorAt(0.5, QColor(255, 235, 90));
    glass.setColorAt(1, QColor(230, 180, 0));
    p.setPen(QPen(QColor(150, 110, 0), 0.9));
    p.setBrush(glass);
    QPainterPath bulb;
    // The outline starts at the neck's left side, (6, 11), and comes back at (10, 11), mirrored
    // about x = 8.
    bulb.moveTo(6, 11);
    bulb.cubicTo(6, 9, 2.5, 8.5, 2.5, 5.8);
    bulb.cubicTo(2.5, 2.6, 5, 0.6, 8, 0.6);
    bulb.cubicTo(11, 0.6, 13.5, 2.6, 13.5, 5.8);
    bulb.cubicTo(13.5, 8.5, 10, 9, 10, 11);
    bulb.closeSubpath();
    p.drawPath(bulb);
    // Screw base.
    p.setPen(QPen(QColor(80, 80, 90), 0.8));
    p.setBrush(QColor(175, 175, 185));
    // Spans x from 5.8 to 10.2, a little wider than the neck's 6 to 10, and so covers the line
    // that closes the bulb. The base and the tip below it share the middle x = 8.
    p.drawRect(QRectF(5.8, 11, 4.4, 3.2));
    p.drawLine(QPointF(5.8, 12.6), QPointF(10.2, 12.6));
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(6.8, 14.2, 2.4, 1.2));
}

// A page with its top right corner cut by 4 units and a grey triangle as the fold. The sides
// should lie on half pixels to stay sharp. The pen and brush are left changed, so callers set
// their own afterwards.
void Sheet(QPainter& p, qreal left, qreal right) {
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF({{left, 0.5}, {right - 4, 0.5}, {right, 4.5}, {right, 15.5}, {left, 15.5}}));
    p.setBrush(QColor(215, 215, 225));
    p.drawPolygon(QPolygonF({{right - 4, 0.5}, {right - 4, 4.5}, {right, 4.5}}));
}

void SheetHash(QPainter& p) {
    Sheet(p, 2.5, 13.5);
    // Flat caps end each stroke exactly at its given point. The uprights at 6.5 and 9.5 lie evenly
    // about x = 8, the middle of the sheet.
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(6.5, 5), QPointF(6.5, 13));
    p.drawLine(QPointF(9.5, 5), QPointF(9.5, 13));
    p.drawLine(QPointF(4.5, 7.5), QPointF(11.5, 7.5));
    p.drawLine(QPointF(4.5, 10.5), QPointF(11.5, 10.5));
}

void UndoArrow(QPainter& p) {
    const QColor red(210, 30, 30);
    // Flat caps keep the arc from running on past its ends, one of which lies under the head.
    p.setPen(QPen(red, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Three quarters of a circle, running anticlockwise from the top round to the right.
    p.drawArc(QRectF(3, 3.5, 10, 10), 90 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    // The head sits where the arc starts, at the circle's top (8, 3.5), and points right into the
    // open quarter, against the direction in which the arc is drawn.
    p.drawPolygon(QPolygonF({{8.2, 0.6}, {12.2, 3.5}, {8.2, 6.6}}));
}

// The human's green piece, a curved arrow from it and the keyboard's black and yellow frame
// round the square it points to.
void HintArrow(QPainter& p) {
    QRadialGradient ball(QPointF(4.5, 11.5), 3.8, QPointF(3.4, 10.3));
    ball.setColorAt(0, QColor(200, 255, 200));
    ball.setColorAt(1, QColor(50, 190, 50));
    p.setPen(QPen(QColor(3, 38, 3), 0.8));
    p.setBrush(ball);
    p.drawEllipse(QPointF(4.5, 11.5), 3.6, 3.6);
    // Without this the ball's gradient would fill both frames. The yellow frame lies one unit
    // inside the black one, so the two lines touch without overlapping.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(9.5, 0.5, 6, 6));
    p.setPen(QPen(QColor(255, 221, 0), 1));
    p.drawRect(QRectF(10.5, 1.5, 4, 4));
    // Drawn last, since its tip at x = 10.6 reaches over the frame's left side.
    BentArrow(p, QColor(210, 30, 30), {4.5, 7.2}, {4.8, 3.6}, {8.2, 3.5},
              {{10.6, 3.5}, {7.4, 1.0}, {7.4, 6.0}});
}

void CrossBox(QPainter& p) {
    QLinearGradient face(0, 1, 0, 15);
    face.setColorAt(0, QColor(225, 225, 228));
    face.setColorAt(1, QColor(165, 165, 170));
    p.setPen(QPen(QColor(95, 95, 100), 1));
    p.setBrush(face);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap));
    // Both strokes run between 5 and 11 and cross at (8, 8), the centre of the box.
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
}

void RulesBook(QPainter& p) {
    // Pages showing at the right and bottom edges, then the cover over them.
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(245, 245, 235));
    // The pages reach to 14.5 and 15.5, the cover to 13 and 14, so a strip of 1.5 units shows at
    // the right and at the bottom.
    p.drawRect(QRectF(3.5, 1.5, 11, 14));
    p.setPen(QPen(QColor(15, 35, 95), 1));
    QLinearGradient cover(2, 0, 14, 0);
    cover.setColorAt(0, QColor(30, 70, 170));
    cover.setColorAt(1, QColor(60, 110, 210));
    p.setBrush(cover);
    p.drawRect(QRectF(1.5, 0.5, 11.5, 13.5));
    p.setPen(QPen(QColor(15, 35, 95), 1));
    // The spine's fold, begun at y = 1, where the cover's top outline ends.
    p.drawLine(QPointF(3.5, 1), QPointF(3.5, 13.5));
    // A red question mark on the cover.
    const QColor red(225, 30, 30);
    p.setPen(QPen(red, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // An open path, stroked without a brush. It ends at x = 8.2, and the dot below is centred on
    // the same x.
    QPainterPath hook;
    hook.moveTo(5.6, 4.8);
    hook.cubicTo(5.6, 2.2, 10.6, 2.2, 10.6, 4.8);
    hook.cubicTo(10.6, 6.6, 8.2, 6.8, 8.2, 8.8);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QPointF(8.2, 11.4), 1.1, 1.1);
}

void WritingHand(QPainter& p) {
    // The sheet stops at 11.5 to leave room on the right for the hand and pencil, which are
    // painted over it.
    Sheet(p, 0.5, 11.5);
    p.setPen(QPen(QColor(120, 120, 200), 1));
    for (qreal y : {4.5, 7.5, 10.5}) p.drawLine(QPointF(2.5, y), QPointF(8.5, y));
    // The pencil, held slanted, its tip on the last line.
    p.setPen(QPen(QColor(90, 60, 10), 0.8));
    p.setBrush(QColor(245, 200, 40));
    p.drawPolygon(QPolygonF({{14.8, 3.2}, {15.8, 4.2}, {9.4, 10.6}, {8.4, 9.6}}));
    p.setBrush(QColor(235, 205, 160));
    // Shares the edge from (8.4, 9.6) to (9.4, 10.6) with the shaft; if one is moved, the other
    // has to follow.
    p.drawPolygon(QPolygonF({{8.4, 9.6}, {9.4, 10.6}, {7.2, 11.8}}));
    // The hand round the pencil.
    p.setPen(QPen(QColor(150, 90, 50), 0.8));
    p.setBrush(QColor(245, 195, 150));
    QPainterPath hand;
    hand.moveTo(10.2, 9.8);
    hand.cubicTo(11.5, 8.4, 14.8, 8.6, 15.6, 10.8);
    hand.cubicTo(16.2, 13.2, 14.2, 15.6, 11.6, 15.4);
    hand.cubicTo(9.8, 15.2, 9.2, 13.4, 10.6, 12.6);
    // The last curve ends at the starting point, which closes the outline without closeSubpath.
    hand.cubicTo(9.4, 12.0, 9.4, 10.6, 10.2, 9.8);
    p.drawPath(hand);
}

} // namespace

// The painter works in 16 x 16 units at any ratio: at 1.5 the image has 24 x 24 pixels. The switch
// has no default, so a compiler can warn of a glyph without a case; such a glyph would come out
// fully transparent.
QImage Glyph(TGlyph glyph, qreal dpr) {
    QImage image = Canvas(16, 16, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case TGlyph::OpenFolder:
        OpenFolder(p);
        break;
    case TGlyph::Diskette:
        Diskette(p);
        break;
    case TGlyph::LightBulb:
        LightBulb(p);
        break;
    case TGlyph::SheetHash:
        SheetHash(p);
        break;
    case TGlyph::UndoArrow:
        UndoArrow(p);
        break;
    case TGlyph::HintArrow:
        HintArrow(p);
        break;
    case TGlyph::CrossBox:
        CrossBox(p);
        break;
    case TGlyph::RulesBook:
        RulesBook(p);
        break;
    case TGlyph::WritingHand:
        WritingHand(p);
        break;
    }
    return image;
}

namespace {

// Answers as the icon of the drawn glyph does, drawing it on the first question that needs
// its pixels.
class TGlyphEngine : public QIconEngine {
  public:
    // Just notes what to draw. The ratio is fixed here, so a later request at a higher scale still
    // starts from pixels drawn at this one.
    TGlyphEngine(TGlyph glyph, qreal dpr) : Which(glyph), Dpr(dpr) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Drawn().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Drawn().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The size comes in device pixels, while QIcon::pixmap with a ratio takes logical ones: 32
        // x 32 at scale 2 asks for 16 x 16 at ratio 2. Without the division the scale would count
        // twice.
        return Drawn().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Drawn().availableSizes(mode, state);
    }
    // Answered without Drawn(), so that asking whether the icon is empty does not cause the
    // drawing.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TGlyphEngine"); }
    // Copies Icon as well, so a clone of a drawn glyph does not draw it again.
    QIconEngine* clone() const override { return new TGlyphEngine(*this); }

  private:
    // The way to the pixels for all the methods above. Icon is null until the first call and
    // filled from then on, so one engine draws its glyph at most once.
    const QIcon& Drawn() {
        if (Icon.isNull()) Icon = QIcon(QPixmap::fromImage(Glyph(Which, Dpr)));
        return Icon;
    }

    TGlyph Which;
    qreal Dpr;
    QIcon Icon;
};

} // namespace

QIcon GlyphIcon(TGlyph glyph, qreal dpr) {
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new TGlyphEngine(glyph, dpr));
}

} // namespace Pictures
