// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game model asks of the main window. The window implements it; tests record it.

// The main window's template pictures that the game puts on the board.
enum class TTemplate {
    Image4,  // computer's piece, enlarged (moving)
    Image5,  // computer's piece at rest
    Image6,  // empty square
    Image7,  // result: draw
    Image8,  // human's piece at rest
    Image9,  // human's piece, enlarged (picked or moving)
    Image10, // result: the computer won
    Image11, // result: the human won
};

class IGameView {
  public:
    virtual ~IGameView() = default;
    // PieceImages[(x - 1) * 8 + (y - 1)].Picture := picture
    virtual void ShowPicture(int x, int y, TTemplate picture) = 0;
    virtual void HideResult() = 0;
    virtual void SetSaveEnabled(bool enabled) = 0; // menu item N5
    virtual void SetUndoEnabled(bool enabled) = 0; // menu item N12
    virtual void SetTimer1Enabled(bool enabled) = 0;
};
