// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UpdateHighScores.h"

void UpdateHighScores(IHighScoreFile& File, int32_t MoveCount, int32_t Arrangement,
                      IHighScoreDialogs& Dialogs) {
    if (HighScorePlace(File.GetTable(), MoveCount, Arrangement) == 0) return;
    std::string name;
    if (!Dialogs.AskWinnerName(name)) return;
    int place = 0;
    File.UpdateTable([&](THighScoreTable& now) {
        place = HighScorePlace(now, MoveCount, Arrangement);
        if (place == 0) return false;
        EnterHighScore(now, Arrangement, place, name, MoveCount);
        return true;
    });
    Dialogs.ShowBestGames(Arrangement, place);
}
