// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved game: one fixed record of 848 bytes, the whole game needed to play on.

#include "game/GameModel.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct TSavedGame {
    TBoard Board;
    TBoard GoalMap;
    TMoveRec LastComputerMove;
    TMoveRec LastHumanMove;
    int32_t MoveCount = 0;
    int32_t FirstMover = fmHuman;
    int32_t Level = lvNormal;
    int32_t Arrangement = arTriangle;
    bool operator==(const TSavedGame&) const = default;
};

inline constexpr std::size_t SavedGameSize = 848;
using TSavedGameBytes = std::array<uint8_t, SavedGameSize>;

// The file's bytes, little-endian on every host. See SavedGame.cpp for the layout.
TSavedGameBytes EncodeSavedGame(const TSavedGame& Saved);
TSavedGame DecodeSavedGame(const TSavedGameBytes& Bytes);

// What a save takes from the game, and what a successful load puts back. Nothing else of the
// game (state, current move, path, timers) is part of a saved game.
TSavedGame SavedGameOf(const TGameModel& Game);
void CopySavedGameInto(const TSavedGame& Saved, TGameModel& Game);
// The play flow's ResumeAfterLoad then shows the game and gives the human the move.
