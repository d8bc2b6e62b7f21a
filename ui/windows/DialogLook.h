// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common make of the small fixed windows: frame, fonts, centring and the flat OK button.
// Header only, so that any window can use it without a build change.

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QScreen>
#include <QString>
#include <QToolButton>

// The platform's own sans-serif or serif family at a character height in pixels.
inline QFont DialogFont(int pixels, bool bold, QFont::StyleHint family = QFont::SansSerif) {
    QFont font;
    font.setStyleHint(family);
    font.setFamily(font.defaultFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A window that cannot be resized, with a title and only a close button, and the client
// area given.
inline void FixDialogFrame(QDialog* dialog, const QString& caption, int clientWidth,
                           int clientHeight) {
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(clientWidth, clientHeight);
    dialog->setFont(DialogFont(11, false));
}

// Call as the window is shown: it opens in the middle of its screen, not over its parent.
inline void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// A flat button that shows its edge only under the pointer and never takes the focus,
// captioned in bold navy.
inline QToolButton* FlatButton(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(DialogFont(13, true));
    QPalette navy = button->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(navy);
    button->setGeometry(geometry);
    return button;
}

// The fixed label boxes were measured for a narrower typeface than most platforms' sans-serif.
// Narrows the labels' font, all alike so they still look one, until every word-wrapped label
// holds its whole text in its box; labels sized to their text then take their new width.
inline void NarrowToFit(const QList<QLabel*>& labels) {
    auto fits = [&labels] {
        for (const QLabel* label : labels)
            if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
                return false;
        return true;
    };
    constexpr int narrowest = 60; // percent; narrower is no longer readable
    for (int stretch = 100; !fits() && stretch > narrowest;) {
        stretch -= 4;
        for (QLabel* label : labels) {
            QFont font = label->font();
            font.setStretch(stretch);
            label->setFont(font);
        }
    }
    for (QLabel* label : labels)
        if (!label->wordWrap()) label->adjustSize();
}
