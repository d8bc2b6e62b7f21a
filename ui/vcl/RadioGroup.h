// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A captioned frame of radio buttons, known by the index of the chosen one.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// The plain panel inside a radio group's frame that holds its items; a screen reader finds it
// nameless, so that it reads the frame's caption as the frame's.
class TRadioItems : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

// A captioned frame of mutually exclusive choices, known by the index of the chosen item.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // -1 while no item is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const;

  signals:
    // The user chose an item, by mouse or keyboard; setting ItemIndex in code is silent.
    void Click();

  private:
    void UpdateTabStop();

    QButtonGroup* buttons_;
};
