// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step of play tells the window to show, in the game's own words. The window maps
// each word to its own pictures, menu items and timers.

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

struct TSquareChange {
    int8_t X = 0, Y = 0;
    TSquarePicture Picture = TSquarePicture::Empty;
    bool operator==(const TSquareChange&) const = default;
};

// Everything one step changed on the screen. Squares are listed in the order they were
// shown; a field left empty stays as it was. The record name comes last, once the clocks
// have stopped: asking it opens modal windows.
struct TPlayReport {
    std::array<TSquareChange, 64> Squares{};
    int SquareCount = 0;
    std::optional<TGameResult> Result;
    std::optional<bool> UndoAvailable;
    std::optional<bool> SaveAvailable;
    std::optional<TClockRun> Clock;
    bool AskRecordName = false; // a human win on the normal level, to be ranked

    void Show(int x, int y, TSquarePicture picture) {
        assert(SquareCount < int(Squares.size()));
        Squares[static_cast<std::size_t>(SquareCount++)] = {static_cast<int8_t>(x),
                                                            static_cast<int8_t>(y), picture};
    }
    bool Empty() const {
        return SquareCount == 0 && !Result && !UndoAvailable && !SaveAvailable && !Clock &&
               !AskRecordName;
    }
};

// What the window shows after the steps so far: the sum of every report.
struct TScreen {
    std::array<TSquarePicture, 64> Squares{}; // index (x - 1) * 8 + (y - 1)
    TGameResult Result = TGameResult::None;
    bool UndoAvailable = false;
    bool SaveAvailable = false;
    TClockRun Clock;

    TSquarePicture At(int x, int y) const {
        return Squares[static_cast<std::size_t>((x - 1) * 8 + (y - 1))];
    }
    void Take(const TPlayReport& Report) {
        for (int i = 0; i < Report.SquareCount; ++i) {
            const TSquareChange& c = Report.Squares[static_cast<std::size_t>(i)];
            Squares[static_cast<std::size_t>((c.X - 1) * 8 + (c.Y - 1))] = c.Picture;
        }
        if (Report.Result) Result = *Report.Result;
        if (Report.UndoAvailable) UndoAvailable = *Report.UndoAvailable;
        if (Report.SaveAvailable) SaveAvailable = *Report.SaveAvailable;
        if (Report.Clock) Clock = *Report.Clock;
    }
    bool operator==(const TScreen&) const = default;
};
