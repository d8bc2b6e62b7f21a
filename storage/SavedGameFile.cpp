// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGameFile.h"

#include "storage/SafeFile.h"
#include "storage/SavedGameCheck.h"

TLoadResult LoadGameFile(const std::string& path) {
    TLoadResult result;
    std::optional<TReadFile> file = TReadFile::Open(path);
    if (!file) return result;

    TSavedGameBytes bytes{};
    const ssize_t got = file->ReadUpTo(bytes.data(), bytes.size());
    file->Close();
    if (got != static_cast<ssize_t>(bytes.size())) {
        result.Outcome = TLoadOutcome::ReadFailed;
        return result;
    }
    const TSavedGame saved = DecodeSavedGame(bytes);
    if (const auto reason = CheckSavedGame(saved)) {
        result.Outcome = TLoadOutcome::Damaged;
        result.Reason = *reason;
        return result;
    }
    result.Outcome = TLoadOutcome::Loaded;
    result.Game = saved;
    return result;
}

void SaveGameFile(const std::string& path, const TSavedGame& Saved) {
    const TSavedGameBytes bytes = EncodeSavedGame(Saved);
    ReplaceFile(path, bytes, false);
}

std::string LoadWarningText(const std::string& path, const std::string& reason) {
    std::string text = "Не удалось открыть файл " + FileNameOf(path);
    if (!reason.empty()) text += "\n" + reason;
    return text;
}
