// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as the player sees, keys and hears it: 64 tiles with a picture over each, the
// result face above them, the keyboard's frame, and the screen reader's board with its
// announcers. It shows what the play flow reports, as the window hands it each report and the
// flow's screen, and tells the window what the player did. It never changes the game.

#include "game/PlayReport.h"
#include "ui/board/SquareImages.h"

#include <QWidget>

class QLabel;
class QString;
class TBoardAccessibility;
class TBoardKeyboard;
class TImage;
class TSquareMark;

class TBoardView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int SquareSize = 54;

    // Shows screen, the board as it stands, without a word to the reader: the keyboard and the
    // reader start from there.
    TBoardView(QWidget* parent, const TScreen& screen);
    ~TBoardView() override;

    // The tiles and the pictures over them, by TSquare::Index; the face lies above them all.
    TSquareImages BackImages{};
    TSquareImages PieceImages{};
    TImage* ResultImage = nullptr;
    // The marks over the squares, below the face and the keyboard's frame: the last move's
    // start and end, and the picked piece, where the flow's screen puts them.
    TSquareMark* PickMark = nullptr;
    TSquareMark* LastMoveFromMark = nullptr;
    TSquareMark* LastMoveToMark = nullptr;
    // The note that a hint keeps the game out of the best games: shown with the first hint of
    // a game on the normal level until the next step, never over the suggested square: over
    // rows without a piece, or where every row holds one, over the half of the board without
    // that square.
    QLabel* HintNote = nullptr;

    // Hidden stores of the pictures that the board's images copy.
    TImage* Image2 = nullptr;  // dark tile
    TImage* Image3 = nullptr;  // light tile
    TImage* Image4 = nullptr;  // computer's piece, enlarged
    TImage* Image5 = nullptr;  // computer's piece
    TImage* Image6 = nullptr;  // empty square
    TImage* Image7 = nullptr;  // draw
    TImage* Image8 = nullptr;  // human's piece
    TImage* Image9 = nullptr;  // human's piece, enlarged
    TImage* Image10 = nullptr; // the computer won
    TImage* Image11 = nullptr; // the human won

    TImage* PieceImage(int x, int y) const;
    TImage* Template(TSquarePicture picture) const; // Image4, Image5, Image6, Image8, Image9
    TImage* Template(TGameResult result) const;     // Image7, Image10, Image11

    // The screen as the last report left it.
    const TScreen& Screen() const { return screen_; }

    TBoardKeyboard* Keyboard() const { return keyboard_; }
    TBoardAccessibility* Accessibility() const { return accessibility_; }

    // Shows what a step reports, screen being the flow's screen after it. The reader is told
    // first, so that its words come before any window the step goes on to open. A hint frames
    // the square it suggests, so that one Space or Enter plays it.
    void Show(const TPlayReport& report, const TScreen& screen);
    // Has the screen reader speak a text of the window's own, one that no report carries (what
    // a file command did, say).
    void Announce(const QString& text);

  signals:
    // A square's picture was clicked, or pressed by Space, Enter or a screen reader.
    void SquareClicked(TImage* square);
    // Delete, while the menu's undo is off.
    void UndoAsked();
    // The hint's key where the window system did not read it as the menu's H.
    void HintAsked();

  private:
    void CreateTemplates();
    void CreateSquares();
    void CreateMarks();
    void ShowMarks(const TScreen& screen);
    void CreateResultImage();
    void CreateHintNote();
    void ShowHintNote(bool shown, int targetY);

    TScreen screen_;
    TBoardKeyboard* keyboard_ = nullptr;
    TBoardAccessibility* accessibility_ = nullptr;
};
