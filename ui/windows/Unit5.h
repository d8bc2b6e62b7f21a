// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record dialog: asks the winner of a game that entered the high-score table for a name.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TAnnouncer;
class TImage;

class TForm5 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm5(QWidget* parent = nullptr);

    // The picture the dialog shows at each opening: the main window's winner's face.
    void SetFaceSource(const TImage* source) { faceSource_ = source; }

    QFrame* Bevel1 = nullptr;
    TImage* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr; // the name, at most 10 characters
    QPushButton* BitBtn1 = nullptr;
    TAnnouncer* Announcer = nullptr; // says how to go on when Esc leaves the dialog open

    // Shows the face, empties the name and puts the cursor in it.
    void FormActivate();

  protected:
    void showEvent(QShowEvent* event) override;
    // Without a cancel button Esc keeps the dialog open and says how to go on; only the close
    // box dismisses it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const TImage* faceSource_ = nullptr;
};
