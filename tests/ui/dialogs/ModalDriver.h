// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a modal dialog the way a user does: waits until it is up and active, then clicks
// and types into it through real mouse and key events.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

// What exec() gives when the actions left the dialog open; no dialog returns it by itself.
inline constexpr int StillOpen = -100;

// Runs dialog.exec() and, once the dialog is the active modal window, calls act(). A dialog
// that act() leaves open is closed with StillOpen, so a test never hangs on it.
template <typename Act> int ExecWith(QDialog& dialog, Act act) {
    bool acted = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (acted || QApplication::activeModalWidget() != &dialog) return;
        acted = true;
        poll.stop();
        if (QTest::qWaitForWindowActive(&dialog))
            act();
        else
            QTest::qFail("the dialog never became active", __FILE__, __LINE__);
        if (dialog.isVisible()) dialog.done(StillOpen);
    });
    poll.start();
    const int result = dialog.exec();
    if (!acted) QTest::qFail("the dialog closed before anyone acted", __FILE__, __LINE__);
    return result;
}

// A key pressed on the keyboard reaches the widget that has the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QVERIFY2(target, "no widget to take the key");
    QTest::keyClick(target, key, modifiers);
}

// A click on a radio button's round mark, where a user aims; the middle of a wide button
// may lie beyond its text and miss it.
inline void ClickRadio(QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect mark =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, mark.center());
}

inline void ClickButton(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}
