// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar reached without a mouse, also under a screen reader.

class QMenuBar;

// Alt pressed and released alone puts the keyboard on the menu bar (Qt's own way): the arrows
// then go over the menus, Down or Enter opens one, Escape goes back. With a screen reader
// running, Qt's bridge holds each key back until the reader has seen it and then posts it
// again; the bar has acted on Alt as it came and would take the copy for a second press, and
// leave. The posted copies of Alt for the bar's window are dropped.
void KeepAltForMenuBar(QMenuBar* bar);

// The keys go back where they were once a menu of the bar closes, by Escape as by a click
// outside it, however it was opened: Qt closes it on Escape but leaves the keys on the bar,
// where Space opens a menu again. And while the bar holds the keys, after Alt, the entry they
// stand on is drawn as when its menu is open; Qt's style draws nothing then.
void GiveKeysBackAfterMenus(QMenuBar* bar);
