// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warning box's text for a saved game the program refuses to load.

#include "storage/SavedGameCheck.h"

#include <QString>

// Why, in words: a file shorter than a saved game, a record the load check found damaged, or a
// read the system stopped, in the system's own words.
QString TooShortReason();
QString DamageReason(TDamage damage);
QString ReadFailureReason(const QString& systemWords);

// "Не удалось открыть файл" and the file's bare name, then the reason on a line of its own.
QString LoadWarningText(const QString& bareName, const QString& reason);
