// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the game as a whole: the game a load resumed, and where the
// game stands when the player asks.

#include "game/PlayFlow.h"

#include <QString>

// "Загружена игра: треугольник, нормальный уровень, сделано ходов: 37, ваш ход."
QString LoadedGameText(const TGameSettings& settings, int32_t moveCount, TSide toMove);

// The pairs made, whose move it is or the result, each side's pieces home, the arrangement and
// the level.
QString StandingText(const TStanding& standing);

// "Игра окончена. Вы выиграли!" and the other two results.
QString ResultText(TGameResult result);
