// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved games on disk. Nothing here touches the game: the window takes a loaded record
// into the game only when the load says Loaded.

#include "storage/SavedGame.h"

#include <string>

enum class TLoadOutcome {
    Loaded,     // Game holds the checked record
    Missing,    // no file of that name: nothing to do, nothing to say
    ReadFailed, // the file is shorter than a record, or reading it failed
    Damaged,    // read whole, but refused by CheckSavedGame; Reason says why
};

struct TLoadResult {
    TLoadOutcome Outcome = TLoadOutcome::Missing;
    TSavedGame Game; // meaningful only when Loaded
    std::string Reason;
};

// Opens for reading only, so a read-only saved game loads. A longer file loads from its first
// 848 bytes. Failing to open an existing path (a directory or device included) raises TIOError.
TLoadResult LoadGameFile(const std::string& path);

// Writes the record to a temporary file beside path and renames it over path, so a failed save
// leaves the previous file as it was. Raises TIOError on every failure, and when path exists
// but is not a regular file.
void SaveGameFile(const std::string& path, const TSavedGame& Saved);

// The warning box text for ReadFailed and Damaged: "Не удалось открыть файл " and the file's
// bare name, then the reason, if any, on a line of its own.
std::string LoadWarningText(const std::string& path, const std::string& reason = {});
