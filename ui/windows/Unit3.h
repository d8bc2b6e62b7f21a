// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The author box: who made the program, over a marble background.

#include <QDialog>

#include <array>

class TEyeOnlyLabel;
class QPushButton;
class TImage;

class TForm3 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);

    TImage* Image1 = nullptr;                // the background, stretched over the whole window
    std::array<TEyeOnlyLabel*, 6> Credits{}; // the lines of credits, top to bottom
    QPushButton* SpeedButton1 = nullptr;     // OK, the default button, drawn flat

    void SpeedButton1Click();

  protected:
    void showEvent(QShowEvent* event) override;
};
