// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessible interfaces of the menus' items: Qt's own give a screen reader the shortcut
// where Orca finds no key binding, and a menu's name only as its caption.

class QAction;
class QString;

// Installs the factory once; later calls do nothing.
void InstallMenuInterfaces();
// The name a screen reader gives an item whose caption it cannot speak.
void SetAccessibleMenuName(QAction* item, const QString& name);
