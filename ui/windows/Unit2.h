// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: arrangement, who moves first, difficulty.

#include "game/Board.h"
#include "game/GameState.h"
#include "ui/vcl/RadioGroup.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TAnnouncer;

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    // The settings in force, which the dialog shows each time it opens. exec() gives mrOk from
    // the OK button or Enter, mrCancel from any other way out; after mrOk, Chosen() holds the
    // settings chosen.
    void SetSettings(const TGameSettings& settings) { settings_ = settings; }
    TGameSettings Chosen() const;

    QFrame* Bevel1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr; // Arrangement
    TRadioGroup* RadioGroup3 = nullptr; // Level
    TRadioGroup* RadioGroup2 = nullptr; // FirstMover
    QPushButton* BitBtn1 = nullptr;     // OK
    QPushButton* BitBtn2 = nullptr;     // Cancel
    QLabel* Label1 = nullptr;           // the easy level's note
    TAnnouncer* Announcer = nullptr;    // speaks the note as it appears

    void FormActivate();
    void RadioGroup3Click();

    // Every way of dismissing the dialog other than OK (Esc, the close box) ends here.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TGameSettings settings_;
};
