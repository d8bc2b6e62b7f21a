// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test a loaded record passes before it becomes the game. The rules, the undo and the
// move display all rely on what it checks: a border of 9 around the board, only the three
// cell codes inside, the goal map of the arrangement, and moves that stay on the board.

#include "storage/SavedGame.h"

#include <optional>
#include <string>

// Nothing when the record is sound, else a short reason (Russian, one sentence) to show
// under the warning text.
std::optional<std::string> CheckSavedGame(const TSavedGame& Saved);

inline const char* const ReasonSettings = "Неверные параметры игры.";
inline const char* const ReasonMoveCount = "Неверный счётчик ходов.";
inline const char* const ReasonBoard = "Повреждена доска.";
inline const char* const ReasonGoalMap = "Повреждена карта целей.";
inline const char* const ReasonPieceCount = "Неверное число фишек.";
inline const char* const ReasonMoveRecord = "Повреждена запись последнего хода.";
inline const char* const ReasonMovesMismatch = "Последние ходы не совпадают с доской.";
