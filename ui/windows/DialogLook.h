// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common make of the small fixed windows: frame, fonts and the flat OK button; each opens
// in the middle of its screen, not over its parent (CentreOnScreen).
// Header only, so that any window can use it without a build change.

#include "ui/vcl/Forms.h"

#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStyleOptionToolButton>
#include <QStylePainter>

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

// The navy of the OK's caption, which also marks the keyboard stop that has the focus: it
// stands out from the windows' light backgrounds at better than 10 : 1.
inline const QColor Navy{0, 0, 128};

// The OK of the information windows: a flat button that shows its edge only under the pointer,
// captioned in bold navy, drawn as a flat tool button is. It is the window's default push
// button, so Enter anywhere in the window presses it and a screen reader hears that it is the
// default, and it takes the focus, so Tab and a screen reader find it.
class TFlatButton : public QPushButton {
  public:
    TFlatButton(QWidget* parent, const QString& caption, const QRect& geometry)
        : QPushButton(caption, parent) {
        setFlat(true);
        setDefault(true);
        setAttribute(Qt::WA_Hover);
        setFont(DialogFont(13, true));
        QPalette navy = palette();
        navy.setColor(QPalette::ButtonText, Navy);
        setPalette(navy);
        setGeometry(geometry);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.text = text();
        option.font = font();
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.subControls = QStyle::SC_ToolButton;
        option.activeSubControls = isDown() ? QStyle::SC_ToolButton : QStyle::SC_None;
        option.state |= QStyle::State_AutoRaise;
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
    }
    // The edge comes and goes with the pointer.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave) update();
        return QPushButton::event(e);
    }
};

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
