// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UpdateHighScores.h"

#include "storage/HighScoreFile.h"

void UpdateHighScores(const std::string& path, int32_t MoveCount, int32_t Arrangement,
                      IHighScoreDialogs& Dialogs) {
    THighScoreTable table = GetHighScoreTable(path);
    const int place = HighScorePlace(table, MoveCount, Arrangement);
    if (place == 0) return;
    std::string name;
    if (!Dialogs.AskWinnerName(name)) return;
    EnterHighScore(table, Arrangement, place, name, MoveCount);
    WriteHighScoreTable(path, table);
    Dialogs.ShowBestGames();
}
