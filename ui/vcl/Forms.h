// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal results of the dialogs.

#include <QDialog>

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
