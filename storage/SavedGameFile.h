// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a load makes of a saved game's bytes. The window reads and writes the file; nothing
// here touches a file or the game: the window hands a loaded record to the play flow only
// when the load says Loaded.

#include "storage/SavedGame.h"
#include "storage/SavedGameCheck.h"

#include <cstdint>
#include <optional>
#include <span>

enum class TLoadOutcome {
    Loaded,     // Game holds the checked record
    ReadFailed, // fewer bytes than a record
    Damaged,    // a whole record, refused by CheckSavedGame; Damage says why
};

struct TLoadResult {
    TLoadOutcome Outcome = TLoadOutcome::ReadFailed;
    TSavedGame Game;               // meaningful only when Loaded
    std::optional<TDamage> Damage; // set exactly when Damaged
};

// The record in a file's first 848 bytes; bytes after them are ignored.
TLoadResult LoadSavedGame(std::span<const uint8_t> fileBytes);
