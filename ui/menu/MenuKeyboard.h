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
