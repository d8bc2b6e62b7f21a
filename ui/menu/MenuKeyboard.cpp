// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/MenuKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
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

// Qt's menu closes on Escape and hands the keys to the bar in the state Alt gives it, with the
// menu's entry chosen. The bar's own Escape then leaves that state and gives the keys back to
// the widget that had them before.
class TEscapeFilter : public QObject {
  public:
    explicit TEscapeFilter(QMenuBar* bar) : QObject(bar), bar_(bar) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || closing_) return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) return false;
        const auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || !bar_->actions().contains(menu->menuAction())) return false;
        closing_ = true;
        QCoreApplication::sendEvent(watched, event);
        closing_ = false;
        if (bar_->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar_, &escape);
        }
        return true;
    }

  private:
    QMenuBar* bar_;
    bool closing_ = false;
};

// The application's style, but for the bar's chosen entry while the bar has the keys.
class TMenuBarStyle : public QProxyStyle {
  public:
    explicit TMenuBarStyle(QMenuBar* bar)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(bar);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem open = *item;
            open.state |= State_Sunken;
            QProxyStyle::drawControl(element, &open, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void KeepAltForMenuBar(QMenuBar* bar) {
    qApp->installEventFilter(new TRepostedAltFilter(bar));
}

void GiveKeysBackAfterMenus(QMenuBar* bar) {
    // Each menu of the bar is its child but shown as a window of its own: the application
    // sees its keys first.
    qApp->installEventFilter(new TEscapeFilter(bar));
    bar->setStyle(new TMenuBarStyle(bar));
}
