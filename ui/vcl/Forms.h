// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal results of the dialogs, and where a window opens.

#include <QDialog>

class QPoint;
class QRect;
class QSize;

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

// Where a frame of the given size stands in the middle of area: centred in each direction in
// which it fits, and where it is wider or taller than area, with its left or top edge on
// area's, so that its title bar and its menu stay within reach.
QPoint CentredFramePosition(const QRect& area, const QSize& frame);

// Position poScreenCenter, called as the window is shown: its frame in the middle of the
// available area of its screen, by CentredFramePosition. Until the window manager has framed
// the window, its frame is taken to be as wide as the program's other windows' frames, or a
// title bar and thin edges when none is on screen.
void CentreOnScreen(QWidget* window);
