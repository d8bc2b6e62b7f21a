// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/Image.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The picture with every pixel of its bottom-left pixel's colour left out. The board shows a
// few pictures on dozens of images at once: each is keyed once, and they share it.
QImage Keyed(const QImage& picture) {
    static QHash<qint64, QImage> made;
    if (const auto it = made.constFind(picture.cacheKey()); it != made.cend()) return *it;
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    keyed.setDevicePixelRatio(picture.devicePixelRatio());
    // The game has far fewer pictures than this; pictures redrawn for a new screen replace
    // the old ones.
    if (made.size() >= 64) made.clear();
    made.insert(picture.cacheKey(), keyed);
    return keyed;
}

} // namespace

// Keeps the assigned picture untouched in picture_ and paints from drawn_, which Refresh rebuilds
// when the picture, transparency or auto-size changes. Stretch and centring matter only in
// paintEvent, so their setters just repaint. A left press and release inside the control become
// Click.
TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    Refresh();
}

void TImage::SetTransparent(bool on) {
    transparent_ = on;
    Refresh();
}

void TImage::SetStretch(bool on) {
    stretch_ = on;
    update();
}

void TImage::SetCenter(bool on) {
    center_ = on;
    update();
}

void TImage::SetAutoSize(bool on) {
    autoSize_ = on;
    Refresh();
}

QSize TImage::LogicalSize() const {
    const qreal ratio = picture_.devicePixelRatio();
    // Device pixels to logical ones: 300 pixels at ratio 1.5 give 200.
    return QSize(qRound(picture_.width() / ratio), qRound(picture_.height() / ratio));
}

void TImage::Refresh() {
    drawn_ = transparent_ && !picture_.isNull() ? Keyed(picture_) : picture_;
    if (autoSize_ && !picture_.isNull()) resize(LogicalSize());
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (drawn_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        painter.drawImage(rect(), drawn_);
        return;
    }
    QPoint origin(0, 0);
    if (center_) {
        const QSize size = LogicalSize();
        // A picture larger than the control gets a negative origin and is cropped evenly: width
        // 100 with a picture of 140 gives -20.
        origin = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    }
    painter.drawImage(origin, drawn_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left is held cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit Click(this);
}
