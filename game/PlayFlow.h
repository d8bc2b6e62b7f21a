// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play flow: the human's clicks, the computer's turn, the move display with the hand-over
// between the sides and the end of the game, undo, a new game and the resume after a load.
// Each step changes the game and reports what the window must show; a step that does not
// apply in the current state changes nothing and reports nothing.

#include "game/GameModel.h"
#include "game/PlayReport.h"

// The computer's choice of its move; the computer player implements it.
class IComputerPlayer {
  public:
    virtual ~IComputerPlayer() = default;
    // The move for the computer on Game.Board, or false when it has none.
    virtual bool ChooseMove(const TGameModel& Game, TMoveRec& Move) = 0;
};

inline constexpr int ComputerTurnInterval = 50; // ms until the computer's turn starts
inline constexpr int HumanFirstTick = 50;       // ms from the destination click to the first square
inline constexpr int ComputerFirstTick = 400;   // ms from the computer's choice to the first square
inline constexpr int TickInterval = 400;        // ms between the squares of a move

class TPlayFlow {
  public:
    explicit TPlayFlow(TGameModel& Game) : Game_(Game) {}
    TPlayFlow(const TPlayFlow&) = delete;
    TPlayFlow& operator=(const TPlayFlow&) = delete;

    TGameModel& Game() { return Game_; }
    const TGameModel& Game() const { return Game_; }
    // What the window shows, as the reports so far have set it.
    const TScreen& Screen() const { return Screen_; }

    // New game, settings and load act only between moves; save and undo on the human's turn.
    bool BetweenMoves() const;
    bool HumansTurn() const;

    // A fresh game of the game's settings; the commands call it only between moves.
    TPlayReport NewGame();
    // A click on square (x, y): pick a piece, pick another, or choose where it goes.
    TPlayReport Click(int x, int y);
    // The computer chooses and starts its move, or passes when it has none.
    TPlayReport ComputerTurn(IComputerPlayer& Computer);
    // One tick of the move display; the last one applies the move and decides what follows.
    TPlayReport Tick();
    // Takes back the human's last move and the computer's reply.
    TPlayReport Undo();
    // The game now holds a loaded record: show it and give the human the move.
    TPlayReport ResumeAfterLoad();

  private:
    void Show(TPlayReport& Report, int x, int y, TSquarePicture Picture);
    void ShowAll(TPlayReport& Report);
    void StartMove(TPlayReport& Report, int32_t Side, int FirstTick);
    void CompleteMove(TPlayReport& Report, int ToX, int ToY);
    void EndWith(TPlayReport& Report, TGameResult Result);
    TPlayReport Finish(TPlayReport Report);

    TGameModel& Game_;
    TScreen Screen_;
};
