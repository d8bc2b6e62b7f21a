// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules window: how the game is played, in a few sentences.

#include <QDialog>

class QLabel;
class QPushButton;

class TForm6 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm6(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr; // the title
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* SpeedButton1 = nullptr; // OK, the default button, drawn flat

    void SpeedButton1Click();

  protected:
    void showEvent(QShowEvent* event) override;
};
