// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/HighScoreFile.h"

#include <algorithm>

// Converts between raw file bytes and the table through a fixed-size array, leaving the entry
// layout to the codec.
std::optional<THighScoreTable> HighScoreTableOf(std::span<const uint8_t> fileBytes) {
    if (fileBytes.size() < HighScoreTableSize) return std::nullopt;
    THighScoreBytes bytes{};
    std::copy_n(fileBytes.begin(), HighScoreTableSize, bytes.begin());
    return DecodeHighScoreTable(bytes);
}

std::vector<uint8_t> RewrittenBestFile(const THighScoreTable& table,
                                       std::span<const uint8_t> oldFileBytes) {
    std::vector<uint8_t> file(oldFileBytes.begin(), oldFileBytes.end());
    // Only grows: 40 old bytes become 96, while 120 stay 120 and keep their last 24. Without it
    // the copy below would overrun a short file.
    if (file.size() < HighScoreTableSize) file.resize(HighScoreTableSize);
    const THighScoreBytes head = EncodeHighScoreTable(table);
    std::copy(head.begin(), head.end(), file.begin());
    return file;
}
