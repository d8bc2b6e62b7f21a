// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/Image.h"

#include <QMouseEvent>
#include <QPainter>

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
    drawn_ = picture_;
    if (transparent_ && !picture_.isNull()) {
        drawn_ = picture_.convertToFormat(QImage::Format_ARGB32);
        // Read before the loop, which clears this very pixel too; the match below includes alpha.
        const QRgb key = drawn_.pixel(0, drawn_.height() - 1);
        for (int y = 0; y < drawn_.height(); ++y) {
            // scanLine detaches drawn_ from data shared with picture_, so the source keeps its key
            // colour.
            auto* line = reinterpret_cast<QRgb*>(drawn_.scanLine(y));
            for (int x = 0; x < drawn_.width(); ++x)
                if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
        }
        drawn_.setDevicePixelRatio(picture_.devicePixelRatio());
    }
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
