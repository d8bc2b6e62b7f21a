// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering a human win into the high-score table. The file and the two dialogs belong to the
// window.

#include "storage/HighScoreTable.h"

#include <cstdint>
#include <functional>
#include <string>

class IHighScoreDialogs {
  public:
    virtual ~IHighScoreDialogs() = default;
    // The record dialog, modal. False when it was closed without OK; otherwise
    // utf8Name holds the text typed (possibly empty).
    virtual bool AskWinnerName(std::string& utf8Name) = 0;
    // The best-games window, modal, opened on the new entry: place (1..3) of the arrangement's
    // table, or that table's first entry for 0, when the win found no place after all. It reads
    // the file afresh.
    virtual void ShowBestGames(int32_t arrangement, int place) = 0;
};

// "best.ok" for one update. Every copy of the game shares it, so each call holds the file's
// lock while it runs. Both raise on any failure of the file, a lock not had in time included.
class IHighScoreFile {
  public:
    virtual ~IHighScoreFile() = default;
    // Getting the table: read from the file, which must be one this user may write, or, when
    // there is no file, the default table written to a new one.
    virtual THighScoreTable GetTable() = 0;
    // Reads the table as the file holds it now (the default table, when there is no file),
    // hands it to Enter and, when Enter says it changed it, writes it over the file's first 96
    // bytes; all under one lock, so no other copy writes in between.
    virtual void UpdateTable(const std::function<bool(THighScoreTable&)>& enter) = 0;
};

// Ranks moveCount in the table of arrangement. Without a place nothing is shown. Otherwise asks
// for the name; on OK ranks the win again in the table as it is now, since another copy of the
// game may have entered one while the dialog was up, records it there and shows the best games
// at it. A failure of the file stops the flow where it happens: one in getting the table comes
// before any dialog, a failed write shows no table.
void UpdateHighScores(IHighScoreFile& file, int32_t moveCount, int32_t arrangement,
                      IHighScoreDialogs& dialogs);
