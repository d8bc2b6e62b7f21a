// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UpdateHighScores.h"

// Works on a local copy of the table, so a cancelled name dialog leaves the win unrecorded.
void UpdateHighScores(IHighScoreFile& File, int32_t MoveCount, int32_t Arrangement,
                      IHighScoreDialogs& Dialogs) {
    THighScoreTable table = File.GetTable();
    const int place = HighScorePlace(table, MoveCount, Arrangement);
    if (place == 0) return;
    std::string name;
    if (!Dialogs.AskWinnerName(name)) return;
    EnterHighScore(table, Arrangement, place, name, MoveCount);
    // Must come before ShowBestGames, which would otherwise read the old table.
    File.WriteTable(table);
    Dialogs.ShowBestGames(Arrangement, place);
}
