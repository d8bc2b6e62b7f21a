// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every word the board speaks or shows: its own name, the squares' names, what happened in a
// step of the play flow, the game a load resumed, where the game stands when the player asks,
// the settings as they are, and what a key that changes nothing means. Each is one whole
// sentence, so that a language words it its own way.

#include "game/PlayFlow.h"
#include "game/PlayReport.h"

#include <QString>

// A square as a chess player names it: a–h from the left, 1–8 from the bottom.
QString SquareName(int x, int y);
// "b7–b5": from where to where, whatever the jumps between.
QString MoveText(const TMoveRec& move);

// "Загружена игра: треугольник, нормальный уровень, сделано ходов: 37, ваш ход."
QString LoadedGameText(const TGameSettings& settings, int32_t moveCount, int32_t toMove);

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

// What a square shows.
enum class TSquareContent { Empty, Human, Computer, Picked };
// "h4, ваша фишка": the square's name and what stands on it.
QString SquareContentText(int x, int y, TSquareContent content);

// What the reader says of an event; nothing for the ones the board itself shows.
QString EventText(const TPlayEvent& event);

// The board's own name and how it is played.
QString BoardName();
QString BoardDescription();
