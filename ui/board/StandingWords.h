// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the game as a whole: the game a load resumed, where the game
// stands when the player asks, the settings as they are, and what a key that changes nothing
// means.

#include "game/PlayFlow.h"

#include <QString>

// A square as a chess player names it: a–h from the left, 1–8 from the bottom.
QString SquareName(int x, int y);
// "b7–b5": from where to where, whatever the jumps between.
QString MoveText(const TMoveRec& move);

// "Загружена игра: треугольник, нормальный уровень, сделано ходов: 37, ваш ход."
QString LoadedGameText(const TGameSettings& settings, int32_t moveCount, TSide toMove);

// The pairs made, whose move it is or the result, each side's pieces home, the arrangement and
// the level.
QString StandingText(const TStanding& standing);

// "Игра окончена. Вы выиграли!" and the other two results.
QString ResultText(TGameResult result);

// "Игра окончена: вы выиграли. Новая игра: F2.": what any key that plays says once the game
// is over.
QString GameOverText(TGameResult result);

// "Сейчас: треугольник, первыми ходите вы, нормальный уровень."
QString SettingsText(const TGameSettings& settings);

// A square chosen first that holds none of the player's pieces.
QString NothingPickedText();
// An arrow that would take the keyboard's frame off the board.
QString EdgeText();
