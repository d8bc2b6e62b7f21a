// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal results of the dialogs, and where a window opens.

#include <QDialog>

#include <functional>

inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// Shows the dialog modally. Accept gives mrOk, reject (also Esc and the title-bar close
// button) mrCancel; a dialog ending with done(n) of another value gives n.
inline int ShowModal(QDialog& dialog) {
    const int result = dialog.exec();
    if (result == QDialog::Accepted) return mrOk;
    if (result == QDialog::Rejected) return mrCancel;
    return result;
}

// Position poScreenCenter, called as the window is shown: its frame in the middle of the
// available area of its screen, in each direction in which it fits; where it is wider or
// taller than that area, its left or top edge on the area's, so that its title bar and its
// menu stay within reach. Until the window manager has framed the window, its frame is taken
// to be as wide as the program's other windows' frames, or a title bar and thin edges when
// none is on screen.
void CentreOnScreen(QWidget* window);

// Runs make once, as the window is first shown, before its own showEvent sees it: what only
// the eye needs of a window that may never open (pictures, icons, fonts fitted to the texts)
// is not made at start, where it cost the program's memory and time.
void OnFirstShow(QWidget* window, std::function<void()> make);
