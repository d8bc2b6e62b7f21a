// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGameFile.h"

#include "storage/SavedGameCheck.h"

#include <algorithm>

// Turns raw bytes into a checked record: size first, then decoding, then the check, so a refused
// record never reaches Game.
TLoadResult LoadSavedGame(std::span<const uint8_t> fileBytes) {
    TLoadResult result;
    // The result starts out as ReadFailed, so 847 bytes or none return it unchanged.
    if (fileBytes.size() < SavedGameSize) return result;
    TSavedGameBytes bytes{};
    std::copy_n(fileBytes.begin(), SavedGameSize, bytes.begin());
    const TSavedGame saved = DecodeSavedGame(bytes);
    if (const std::optional<TDamage> damage = CheckSavedGame(saved)) {
        result.Outcome = TLoadOutcome::Damaged;
        result.Damage = damage;
        return result;
    }
    result.Outcome = TLoadOutcome::Loaded;
    result.Game = saved;
    return result;
}
