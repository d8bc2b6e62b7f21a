// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample game's file content.

#include "storage/SavedGame.h"
#include "support/SampleGame.h"

#include "StorageSupport.h"

inline TBytes SampleGameBytes() {
    const TSavedGameBytes b = EncodeSavedGame(SampleGame());
    return TBytes(b.begin(), b.end());
}
