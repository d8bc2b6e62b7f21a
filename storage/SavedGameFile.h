// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a load makes of a saved game's bytes. The window reads and writes the file; nothing
// here touches a file or the game: the window hands a loaded record to the play flow only
// when the load says Loaded.

#include "storage/SavedGame.h"

#include <cstdint>
#include <span>
#include <string>

enum class TLoadOutcome {
    Loaded,     // Game holds the checked record
    ReadFailed, // fewer bytes than a record
    Damaged,    // a whole record, refused by CheckSavedGame; Reason says why
};

struct TLoadResult {
    TLoadOutcome Outcome = TLoadOutcome::ReadFailed;
    TSavedGame Game; // meaningful only when Loaded
    std::string Reason;
};

// The record in a file's first 848 bytes; bytes after them are ignored.
TLoadResult LoadSavedGame(std::span<const uint8_t> fileBytes);

// The warning box text for ReadFailed and Damaged: "Не удалось открыть файл " and the file's
// bare name, then the reason, if any, on a line of its own.
std::string LoadWarningText(const std::string& bareName, const std::string& reason = {});
