// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "best.ok" as bytes: the table a file holds, and the file that writing a table back leaves.
// The window reads and writes the file itself.

#include "storage/HighScoreTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr const char* BestFileName = "best.ok";

// The table in a file's first 96 bytes; nothing when the file is shorter.
std::optional<THighScoreTable> HighScoreTableOf(std::span<const uint8_t> fileBytes);

// The file with table written over its first 96 bytes: the table, then whatever the old file
// held after them. An empty old file gives the table alone.
std::vector<uint8_t> RewrittenBestFile(const THighScoreTable& table,
                                       std::span<const uint8_t> oldFileBytes);
