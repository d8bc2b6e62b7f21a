// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "best.ok" on disk. Every failure raises TIOError.

#include "storage/HighScoreTable.h"
#include "storage/SafeFile.h"

#include <functional>
#include <string>

inline constexpr const char* BestFileName = "best.ok";

// Reads the table from its first 96 bytes. A missing file is first created holding the default
// table. A file shorter than 96 bytes, a directory and every read failure raise TIOError.
THighScoreTable GetHighScoreTable(const std::string& path);

// Replaces the first 96 bytes through a temporary file and a rename, keeping any bytes after
// them, so a write that fails part-way leaves the old table whole.
void WriteHighScoreTable(const std::string& path, const THighScoreTable& Table);

// The best-games window's labels, read afresh (the file is created when missing).
TBestGamesTexts ReadBestGamesTexts(const std::string& path);

// Where "best.ok" lives: beside the executable when a file can be created there and the
// program is not an installed copy (its folder is called bin or games), else in the per-user data
// folder, which is then created if missing. An empty userDataDir keeps the
// executable's folder. isWritable is there for tests.
std::string
ChooseBestFilePath(const std::string& exeDir, const std::string& userDataDir,
                   const std::function<bool(const std::string&)>& isWritable = DirectoryIsWritable);
