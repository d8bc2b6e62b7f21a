// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved game: one fixed record of 848 bytes, the whole game needed to play on.

#include "game/GameRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The game's record, as the file holds it.
using TSavedGame = TGameRecord;

inline constexpr std::size_t SavedGameSize = 848;
using TSavedGameBytes = std::array<uint8_t, SavedGameSize>;

// The file's bytes, little-endian on every host. See SavedGame.cpp for the layout.
TSavedGameBytes EncodeSavedGame(const TSavedGame& saved);
TSavedGame DecodeSavedGame(const TSavedGameBytes& bytes);
// A save takes RecordOf(the game); a checked load goes to the play flow's Resume.
