// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of a small window as it opens. Orca reads a dialog's name, then
// each label in it that has three words or more and is tied to nothing, and only when there
// is none, the dialog's description. A label tied to another object by a relation stays out
// of that reading, and a relation holds where a state would not: the reader's library keeps
// states as the window's show and hide events set them.

#include <QLabel>
#include <QList>
#include <QPointer>

class QDialog;

// A label for the eye alone: a reader reads what it says in the object given, or by default
// in its window's description, and is told so by the label's relation to it.
class TEyeOnlyLabel : public QLabel {
    Q_OBJECT
  public:
    TEyeOnlyLabel(const QString& text, QWidget* parent);
    QPointer<QWidget> ReadIn; // null: the window
};

// A label that is a keyboard stop: read as it takes the focus, not with the window; it reads
// for the eye-only labels that name it as theirs. It draws nothing but a navy frame round
// itself while it has the focus, so that the eye finds the stop too.
class TFocusStopLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TFocusStopLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The window reads as its name and then these lines as they stand now, shorter ones too.
void ReadAsItOpens(QDialog* dialog, const QList<TEyeOnlyLabel*>& lines);
