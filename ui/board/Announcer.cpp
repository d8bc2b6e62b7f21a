// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>

namespace {

void Send(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

// The announcer has no picture of its own: a notification whose name is the last text. It
// stands apart from the windows, under the application: Orca speaks a notification inside a
// dialog after the dialog's name and every label shown in it, the text itself among them.
class TAnnouncerInterface : public QAccessibleObject {
  public:
    explicit TAnnouncerInterface(TAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QString();
        return static_cast<const TAnnouncer*>(object())->Text();
    }
    QAccessible::State state() const override { return {}; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TAnnouncer"))
        return new TAnnouncerInterface(static_cast<TAnnouncer*>(object));
    return nullptr;
}

} // namespace

// Known before anyone asks for an announcer's interface, which Qt then keeps.
TAnnouncer::TAnnouncer(QObject* parent) : QObject(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
}

// A reader that keeps names hears of the new text before it is shown.
void TAnnouncer::Announce(const QString& text) {
    text_ = text;
    Send(this, QAccessible::NameChanged);
    Send(this, QAccessible::ObjectShow);
    Send(this, QAccessible::Alert);
}
