// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Orca reads of a window as it opens, worked out from what the window tells a screen
// reader: the window's name; then each label in it that is showing, has three words or more
// and is tied to nothing by a relation, or when there is none, the window's description; last
// the object that has the focus, unless it is the window itself.

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

inline void UnrelatedLabels(QAccessibleInterface* iface, QStringList& labels) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child) continue;
        const QString name = child->text(QAccessible::Name);
        if (child->role() == QAccessible::StaticText && child->relations().isEmpty() &&
            !child->state().invisible &&
            name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size() >= 3)
            labels << name;
        UnrelatedLabels(child, labels);
    }
}

inline QStringList FirstReading(QWidget* window) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    QStringList reading{iface->text(QAccessible::Name)};
    QStringList labels;
    UnrelatedLabels(iface, labels);
    if (!labels.isEmpty())
        reading << labels;
    else if (const QString description = iface->text(QAccessible::Description);
             !description.isEmpty())
        reading << description;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != window && window->isAncestorOf(focus))
        reading << QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
    return reading;
}
