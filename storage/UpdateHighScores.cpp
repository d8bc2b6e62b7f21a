// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UpdateHighScores.h"

// Ranks a win against two readings of the table, one before the name dialog and one inside the
// locked update.
void UpdateHighScores(IHighScoreFile& file, int32_t moveCount, int32_t arrangement,
                      IHighScoreDialogs& dialogs) {
    if (HighScorePlace(file.GetTable(), moveCount, arrangement) == 0) return;
    std::string name;
    if (!dialogs.AskWinnerName(name)) return;
    int place = 0;
    file.UpdateTable([&](THighScoreTable& now) {
        place = HighScorePlace(now, moveCount, arrangement);
        // False skips the write, and place stays 0, so the window opens on the table's first
        // entry.
        if (place == 0) return false;
        EnterHighScore(now, arrangement, place, name, moveCount);
        return true;
    });
    dialogs.ShowBestGames(arrangement, place);
}
