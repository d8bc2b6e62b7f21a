// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step of play tells the window to show and what happened, in the game's own words.
// The window maps each word to its own pictures, menu items and timers; the screen reader
// speaks the events.

#include "game/Board.h"
#include "game/GameState.h"
#include "game/Square.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

// The picture of one square.
enum class TSquarePicture : uint8_t {
    Empty,
    ComputerPiece,
    ComputerMoving, // enlarged, while its move is shown
    HumanPiece,
    HumanPicked, // enlarged: picked, or while its move is shown
};

// The face over the board; None hides it.
enum class TGameResult : uint8_t { None, HumanWon, ComputerWon, Draw };

// The one clock that runs, if any: the computer's turn starts on its tick, the move display
// moves the shown piece one square per tick.
enum class TClock : uint8_t { Stopped, ComputerTurn, MoveDisplay };

struct TClockRun {
    TClock Which = TClock::Stopped;
    int IntervalMs = 0; // of the clock that runs
    bool operator==(const TClockRun&) const = default;
};

// What happened in a step, in the order it happened. Each kind fills only its own fields:
//   PiecePicked        X, Y   the human's piece there is picked
//   PieceDropped       X, Y   a pick given up: another piece picked, or the pick lost to an
//                             undo, a new game or a load
//   MoveShown          Side, Move   a move shown to its end and made on the board
//   ComputerPassed            the computer had no move; the human moves again
//   PairTakenBack      Move, Reply  the human's last move and the computer's reply taken back
//   GameEnded          Result
//   NewGameStarted     Settings
//   LoadedGameResumed  Settings, MoveCount, Side   a loaded game of so many pairs, Side (the
//                             human) to move
//   MoveRefused        Move   the picked piece cannot go from Move.From to Move.To; it stays
//                             picked
//   UndoRefused               there is no pair to take back
//   HintGiven          Move, OffTheRecord   the computer's search suggests Move to the human,
//                             whose piece is picked as a click on it picks it (told just
//                             before); OffTheRecord on the first hint of a game on the normal
//                             level, which can no longer enter the best games
//   NoHint                    a hint asked for, and the human has no move at all
//   PickRefused        X, Y   a click, with nothing picked, on a square without the human's
//                             piece
//   GameIsOver         Result   a click, an undo or a hint asked for once the game is over
// A move that starts has no event of its own: the pick becomes the moving piece, and the move
// is told once it is shown to its end.
enum class TPlayEventKind : uint8_t {
    PiecePicked,
    PieceDropped,
    MoveShown,
    ComputerPassed,
    PairTakenBack,
    GameEnded,
    NewGameStarted,
    LoadedGameResumed,
    MoveRefused,
    UndoRefused,
    HintGiven,
    NoHint,
    PickRefused,
    GameIsOver,
};

struct TPlayEvent {
    TPlayEventKind Kind = TPlayEventKind::PiecePicked;
    int8_t X = 0, Y = 0;
    int32_t Side = cHuman; // cComputer or cHuman
    TMoveRec Move;
    TMoveRec Reply;
    TGameResult Result = TGameResult::None;
    TGameSettings Settings;
    bool OffTheRecord = false;
    int32_t MoveCount = 0;
    bool operator==(const TPlayEvent&) const = default;

    static TPlayEvent Picked(int x, int y) { return OnSquare(TPlayEventKind::PiecePicked, x, y); }
    static TPlayEvent Dropped(int x, int y) { return OnSquare(TPlayEventKind::PieceDropped, x, y); }
    static TPlayEvent Shown(int32_t side, TMoveRec move) {
        assert(side == cComputer || side == cHuman);
        TPlayEvent e = Of(TPlayEventKind::MoveShown);
        e.Side = side, e.Move = move;
        return e;
    }
    static TPlayEvent Passed() { return Of(TPlayEventKind::ComputerPassed); }
    static TPlayEvent TakenBack(TMoveRec human, TMoveRec reply) {
        TPlayEvent e = Of(TPlayEventKind::PairTakenBack);
        e.Move = human, e.Reply = reply;
        return e;
    }
    static TPlayEvent Ended(TGameResult result) {
        TPlayEvent e = Of(TPlayEventKind::GameEnded);
        e.Result = result;
        return e;
    }
    static TPlayEvent Started(TGameSettings settings) {
        TPlayEvent e = Of(TPlayEventKind::NewGameStarted);
        e.Settings = settings;
        return e;
    }
    static TPlayEvent Resumed(TGameSettings settings, int32_t moveCount) {
        TPlayEvent e = Of(TPlayEventKind::LoadedGameResumed);
        e.Settings = settings, e.MoveCount = moveCount, e.Side = cHuman;
        return e;
    }

    static TPlayEvent Refused(TMoveRec move) {
        TPlayEvent e = Of(TPlayEventKind::MoveRefused);
        e.Move = move;
        return e;
    }
    static TPlayEvent NothingToTakeBack() { return Of(TPlayEventKind::UndoRefused); }
    static TPlayEvent Hinted(TMoveRec move, bool offTheRecord) {
        TPlayEvent e = Of(TPlayEventKind::HintGiven);
        e.Move = move, e.OffTheRecord = offTheRecord;
        return e;
    }
    static TPlayEvent NoMoveToHint() { return Of(TPlayEventKind::NoHint); }
    static TPlayEvent NothingPicked(int x, int y) {
        return OnSquare(TPlayEventKind::PickRefused, x, y);
    }
    static TPlayEvent Over(TGameResult result) {
        TPlayEvent e = Of(TPlayEventKind::GameIsOver);
        e.Result = result;
        return e;
    }

  private:
    static TPlayEvent Of(TPlayEventKind kind) {
        TPlayEvent e;
        e.Kind = kind;
        return e;
    }
    static TPlayEvent OnSquare(TPlayEventKind kind, int x, int y) {
        assert(x >= 1 && x <= 8 && y >= 1 && y <= 8);
        TPlayEvent e = Of(kind);
        e.X = static_cast<int8_t>(x), e.Y = static_cast<int8_t>(y);
        return e;
    }
};

struct TSquareChange {
    int8_t X = 0, Y = 0;
    TSquarePicture Picture = TSquarePicture::Empty;
    bool operator==(const TSquareChange&) const = default;
};

// The marks over the board. The last move's mark stands on the start and end squares of the
// move whose display ended last, from that end until the next move's display begins; an undo
// gives back the mark that stood before the pair it takes back, and a load marks the file's
// last computer move. The pick's mark stands on the picked piece while it waits for its
// destination.
inline constexpr TMoveRec NoMove{};  // no last move marked
inline constexpr TSquare NoSquare{}; // nothing picked

// Everything one step changed on the screen, and what happened. Squares and events are
// listed in the order they were shown or happened; a field left empty stays as it was. The
// record name comes last, once the clocks have stopped: asking it opens modal windows.
struct TPlayReport {
    std::array<TSquareChange, 64> Squares{};
    int SquareCount = 0;
    std::array<TPlayEvent, 4> Events{}; // a step has three at most
    int EventCount = 0;
    std::optional<TGameResult> Result;
    std::optional<bool> UndoAvailable;
    std::optional<bool> SaveAvailable;
    std::optional<bool> HintAvailable; // the hint acts: the human's turn
    std::optional<TClockRun> Clock;
    std::optional<TMoveRec> LastMove; // the last move's mark, or NoMove for none
    std::optional<TSquare> Picked;    // the pick's mark, or NoSquare for none
    bool AskRecordName = false; // a human win on the normal level without a hint, to be ranked

    void Show(int x, int y, TSquarePicture picture) {
        assert(SquareCount < int(Squares.size()));
        Squares[static_cast<std::size_t>(SquareCount++)] = {static_cast<int8_t>(x),
                                                            static_cast<int8_t>(y), picture};
    }
    void Tell(const TPlayEvent& event) {
        assert(EventCount < int(Events.size()));
        Events[static_cast<std::size_t>(EventCount++)] = event;
    }
    bool operator==(const TPlayReport&) const = default;
    bool Empty() const {
        return SquareCount == 0 && EventCount == 0 && !Result && !UndoAvailable && !SaveAvailable &&
               !HintAvailable && !Clock && !LastMove && !Picked && !AskRecordName;
    }
};

// What the window shows after the steps so far: the sum of every report.
struct TScreen {
    std::array<TSquarePicture, TSquare::Count> Squares{}; // by TSquare::Index
    TGameResult Result = TGameResult::None;
    bool UndoAvailable = false;
    bool SaveAvailable = false;
    bool HintAvailable = false;
    TClockRun Clock;
    TMoveRec LastMove = NoMove;
    TSquare Picked = NoSquare;

    TSquarePicture At(int x, int y) const { return Squares[TSquare{x, y}.Index()]; }
    void Take(const TPlayReport& report) {
        for (int i = 0; i < report.SquareCount; ++i) {
            const TSquareChange& c = report.Squares[static_cast<std::size_t>(i)];
            Squares[TSquare{c.X, c.Y}.Index()] = c.Picture;
        }
        if (report.Result) Result = *report.Result;
        if (report.UndoAvailable) UndoAvailable = *report.UndoAvailable;
        if (report.SaveAvailable) SaveAvailable = *report.SaveAvailable;
        if (report.HintAvailable) HintAvailable = *report.HintAvailable;
        if (report.Clock) Clock = *report.Clock;
        if (report.LastMove) LastMove = *report.LastMove;
        if (report.Picked) Picked = *report.Picked;
    }
    bool operator==(const TScreen&) const = default;
};
