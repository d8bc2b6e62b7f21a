// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test a loaded record passes before it becomes the game. The rules, the undo and the
// move display all rely on what it checks: a border of 9 around the board, only the three
// cell codes inside, the goal map of the arrangement, and moves that stay on the board.

#include "storage/SavedGame.h"

#include <optional>

// What is wrong with a record, the first fault found in this order; the window says it in
// words under its warning.
enum class TDamage {
    Settings,      // arrangement, first mover or level not 0 or 1
    MoveCount,     // below 0 or above the most a game can count
    Board,         // a border cell not 9, or an inner cell not empty or a piece
    GoalMap,       // not the goal map of the arrangement
    PieceCount,    // a side without exactly its arrangement's pieces
    MoveRecord,    // a move record off the board
    MovesMismatch, // the last pair does not end where the board shows it
};

// Nothing when the record is sound.
std::optional<TDamage> CheckSavedGame(const TSavedGame& saved);
