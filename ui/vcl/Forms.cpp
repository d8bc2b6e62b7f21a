// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStyle>

#include <utility>

namespace {

QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The window manager draws the frame in its own time; until then Qt knows none.
QMargins GuessedFrame(const QWidget* window) {
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible())
            if (const QMargins seen = FrameOf(other); !seen.isNull()) return seen;
    const int edge = 4;
    return {edge, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + edge, edge, edge};
}

// Centred where it fits, else from the start.
int Place(int start, int length, int size) {
    return size <= length ? start + (length - size) / 2 : start;
}

QPoint CentredFramePosition(const QRect& area, const QSize& frame) {
    return {Place(area.x(), area.width(), frame.width()),
            Place(area.y(), area.height(), frame.height())};
}

class TFirstShow : public QObject {
  public:
    TFirstShow(QWidget* window, std::function<void()> make)
        : QObject(window), Make(std::move(make)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            std::exchange(Make, nullptr)();
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> Make;
};

} // namespace

void OnFirstShow(QWidget* window, std::function<void()> make) {
    new TFirstShow(window, std::move(make));
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QMargins own = FrameOf(window);
    const QMargins frame = own.isNull() ? GuessedFrame(window) : own;
    QPoint at = CentredFramePosition(screen->availableGeometry(), window->size().grownBy(frame));
    // Qt places a window that the window system does not have yet by its frame's corner, which
    // the window manager then puts there; one it has, by its frame as far as Qt knows it, and
    // by its inside where Qt knows no frame yet.
    if (own.isNull() && window->testAttribute(Qt::WA_WState_Created))
        at += QPoint(frame.left(), frame.top());
    window->move(at);
}
