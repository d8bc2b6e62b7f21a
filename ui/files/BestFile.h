// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "best.ok" on disk: where it lives, and reading and writing its table under a lock that every
// copy of the game respects. Every failure raises TIOError, which names the file by its full
// path.

#include "storage/HighScoreTable.h"
#include "storage/UpdateHighScores.h"

#include <QString>

#include <chrono>
#include <functional>

// The table of one file, as UpdateHighScores and the best-games window use it. The game owns
// the file: a link at its place, or anything else but a regular file, is refused and left as
// it is.
class TBestFile : public IHighScoreFile {
  public:
    explicit TBestFile(QString path) : path_(std::move(path)) {}

    // An existing file must be one this user may write and hold at least 96 bytes, of which
    // only those are read; a missing one is created holding the default table.
    THighScoreTable GetTable() override;
    // Rewrites the first 96 bytes and keeps the rest of the file as it is.
    void UpdateTable(const std::function<bool(THighScoreTable&)>& enter) override;

    // How long a use of the file waits for another copy of the game to be done with it.
    static inline std::chrono::milliseconds LockWait{5000};

  private:
    QString path_;
};

// Whether a new file can be made in dir: makes one and removes it again.
bool FolderTakesNewFiles(const QString& dir);

// Where "best.ok" lives: beside the executable when a file can be made there and the program
// is not an installed copy (its folder is called bin or games), else in the per-user data folder,
// which is then made if missing. An empty userDataDir keeps the executable's folder.
QString
ChooseBestFilePath(const QString& exeDir, const QString& userDataDir,
                   const std::function<bool(const QString&)>& takesNewFiles = FolderTakesNewFiles);
