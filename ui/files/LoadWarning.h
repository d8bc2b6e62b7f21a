// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warning box's text for a saved game the program refuses to load.

#include "storage/SavedGameCheck.h"

#include <QString>

#include <optional>

// "Не удалось открыть файл" and the file's bare name, then what is damaged, if the record
// was read whole, on a line of its own.
QString LoadWarningText(const QString& bareName, std::optional<TDamage> damage);
