// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/MenuKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

namespace {

// A key from the keyboard reaches the window spontaneously; only the bridge posts it again.
class TRepostedAltFilter : public QObject {
  public:
    explicit TRepostedAltFilter(QMenuBar* bar) : QObject(bar), bar_(bar) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        return !event->spontaneous() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt &&
               watched == bar_->window()->windowHandle();
    }

  private:
    QMenuBar* bar_;
};

} // namespace

void KeepAltForMenuBar(QMenuBar* bar) {
    qApp->installEventFilter(new TRepostedAltFilter(bar));
}
