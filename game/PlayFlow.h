// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play flow: the human's clicks, the computer's turn, the move display with the hand-over
// between the sides and the end of the game, undo, a hint, a new game and the resume after a
// load. Each step changes the game and reports what the window must show and what happened; a
// step that does not apply in the current state changes nothing and reports nothing, but for
// those the human asks for between moves and the rules refuse, which report why: a square
// with nothing picked that holds no piece of the human's, a destination the picked piece
// cannot reach, an undo with no pair to take back, and a click, an undo or a hint once the
// game is over. The flow owns the one game and lends it out read-only: every change of the
// game goes through a step.

#include "game/GameModel.h"
#include "game/GameRecord.h"
#include "game/IComputerPlayer.h"
#include "game/PlayReport.h"

// The clocks the flow orders; the window's timers take these and no copies.
inline constexpr int ComputerTurnInterval = 50; // ms until the computer's turn starts
inline constexpr int HumanFirstTick = 50;       // ms from the destination click to the first square
inline constexpr int ComputerFirstTick = 400;   // ms from the computer's choice to the first square
inline constexpr int TickInterval = 400;        // ms between the squares of a move

// Where the game stands, as a player asks for it at any moment.
struct TStanding {
    int32_t MoveCount = 0;                  // completed pairs
    int32_t ToMove = cEmpty;                // whose move it is, or is being shown; cEmpty once over
    TGameResult Result = TGameResult::None; // once over
    int HumanHome = 0, HumanPieces = 0;     // pieces on their goal squares, of all on the board
    int ComputerHome = 0, ComputerPieces = 0;
    TGameSettings Settings;
    TSquare Picked = NoSquare; // the piece waiting for its destination
    bool operator==(const TStanding&) const = default;
};

class TPlayFlow {
  public:
    TPlayFlow() = default;
    TPlayFlow(const TPlayFlow&) = delete;
    TPlayFlow& operator=(const TPlayFlow&) = delete;

    const TGameModel& Game() const { return game_; }
    TGameSettings Settings() const;
    // What the window shows, as the reports so far have set it.
    const TScreen& Screen() const { return screen_; }

    TStanding Standing() const;

    // New game, settings and load act only between moves; save and undo on the human's turn.
    bool BetweenMoves() const;
    bool HumansTurn() const;

    // A fresh game of the given settings, or of the game's own; the commands call it only
    // between moves.
    TPlayReport NewGame(const TGameSettings& settings);
    TPlayReport NewGame();
    // A click on square (x, y): pick a piece, pick another, or choose where it goes.
    TPlayReport Click(int x, int y);
    // The computer chooses and starts its move, or passes when it has none.
    TPlayReport ComputerTurn(IComputerPlayer& computer);
    // One tick of the move display; the last one applies the move and decides what follows.
    TPlayReport Tick();
    // Takes back the human's last move and the computer's reply; between moves with no pair to
    // take back, tells so.
    TPlayReport Undo();
    // Takes a saved game that passed the load check, shows it and gives the human the move.
    TPlayReport Resume(const TGameRecord& saved);
    // On the human's turn: the computer's own choice for the human's side, its piece picked as
    // a click on it picks it; the game then enters no best games. Tells when the human has no
    // move at all, and then picks nothing.
    TPlayReport Hint(IComputerPlayer& computer);

  private:
    void Show(TPlayReport& report, int x, int y, TSquarePicture picture);
    void ShowAll(TPlayReport& report);
    void StartMove(TPlayReport& report, int32_t side, int firstTick);
    void CompleteMove(TPlayReport& report, int toX, int toY);
    void EndWith(TPlayReport& report, TGameResult result);
    void DropPick(TPlayReport& report) const;
    void Pick(TPlayReport& report, int x, int y);
    void MarkLastMove(TPlayReport& report, const TMoveRec& move) const;
    void MarkPick(TPlayReport& report, TSquare square) const;
    TPlayReport Finish(TPlayReport report);
    TPlayReport TellOver();

    // Tests set up positions through it (tests/support/FlowAccess.h); a CTest check keeps it
    // out of everything but tests/.
    friend struct TPlayFlowTestAccess;

    TGameModel game_;
    TScreen screen_;
    // The last move's mark as the human's move began, which an undo of its pair gives back.
    TMoveRec markBeforeHumanMove_ = NoMove;
};
