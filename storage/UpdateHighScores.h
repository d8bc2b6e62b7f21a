// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering a human win into the high-score table. The two dialogs belong to the window.

#include <cstdint>
#include <string>

class IHighScoreDialogs {
  public:
    virtual ~IHighScoreDialogs() = default;
    // The record dialog, modal. False when it was closed without OK; otherwise
    // utf8Name holds the text typed (possibly empty).
    virtual bool AskWinnerName(std::string& utf8Name) = 0;
    // The best-games window, modal; it reads the file afresh.
    virtual void ShowBestGames() = 0;
};

// Ranks MoveCount in the table of Arrangement at path (creating the default file if missing).
// Without a place nothing is shown. Otherwise asks for the name; on OK records the win,
// rewrites the file and shows the best games. TIOError stops the flow where it happens: a
// failure to get the table comes before any dialog, a failed write shows no table.
void UpdateHighScores(const std::string& path, int32_t MoveCount, int32_t Arrangement,
                      IHighScoreDialogs& Dialogs);
