// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Play without a mouse. The board holds the keyboard focus; the arrow keys move a frame over
// its squares, and Space or Enter act on the framed square exactly as a click there.

#include "ui/board/SquareImages.h"

#include <QObject>
#include <QPoint>

class QWidget;
class TFocusFrame;

class TBoardKeyboard : public QObject {
    Q_OBJECT
  public:
    // board: the widget that holds the squares' pictures.
    TBoardKeyboard(QWidget& board, const TSquareImages& squares);

    // The square (x, y) under the frame, kept while the frame is hidden.
    QPoint Square() const { return square_; }
    bool FrameShown() const { return shown_; }
    TFocusFrame* Frame() const { return frame_; }
    // Moves the frame to square (x, y) and shows it there.
    void FrameAt(int x, int y);

  signals:
    // The frame appeared, moved or was hidden.
    void FrameChanged();
    // An arrow would take the frame off the board; it stays where it is.
    void EdgeReached();
    // Delete: it reaches the board only while the menu's undo is off.
    void UndoAsked();
    // H while the menu's hint is off, and the key of H with the Russian layout where the
    // window system does not also read it as H.
    void HintAsked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyPress(int key, bool autoRepeat);
    void ShowFrame(bool shown);

    QWidget& board_;
    const TSquareImages& squares_;
    TFocusFrame* frame_;
    QPoint square_{8, 8}; // bottom-right, among the human's own pieces
    bool shown_ = false;
};
