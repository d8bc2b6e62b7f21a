// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's states, its settings with their values, and the bound of its move count.

#include <cstdint>

// What the game waits for: the human's pick or target, the computer's turn, a move being
// shown, or nothing once it is over.
using TGameState = uint8_t;
inline constexpr TGameState gsGameOver = 0;
inline constexpr TGameState gsHumanPick = 1;
inline constexpr TGameState gsHumanTarget = 2;
inline constexpr TGameState gsComputerTurn = 3;
inline constexpr TGameState gsHumanAnim = 4;
inline constexpr TGameState gsComputerAnim = 5;

// Values of the settings.
inline constexpr int32_t arSquare = 0;
inline constexpr int32_t arTriangle = 1;
inline constexpr int32_t lvEasy = 0;
inline constexpr int32_t lvNormal = 1;
inline constexpr int32_t fmHuman = 0;
inline constexpr int32_t fmComputer = 1;

// What the settings window chooses and a new game starts with.
struct TGameSettings {
    int32_t Arrangement = arTriangle;
    int32_t FirstMover = fmHuman;
    int32_t Level = lvNormal;
    bool operator==(const TGameSettings&) const = default;
};

// The move count stops here.
inline constexpr int32_t MaxMoveCount = 999;
