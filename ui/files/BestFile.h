// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "best.ok" on disk: where it lives, and reading and writing its table. Every failure raises
// TIOError.

#include "storage/HighScoreTable.h"
#include "storage/UpdateHighScores.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The table of one file, gotten and written back as UpdateHighScores and the best-games window
// use it.
class TBestFile : public IHighScoreFile {
  public:
    explicit TBestFile(QString path) : path_(std::move(path)) {}

    // An existing file must be a regular file this user may write and hold at least 96 bytes;
    // a missing one is created holding the default table.
    THighScoreTable GetTable() override;
    // Rewrites the first 96 bytes and keeps what the file held after them when it was read.
    void WriteTable(const THighScoreTable& Table) override;

  private:
    QString path_;
    QByteArray read_; // the file as GetTable found it
};

// Whether a new file can be made in dir: makes one and removes it again.
bool FolderTakesNewFiles(const QString& dir);

// Where "best.ok" lives: beside the executable when a file can be made there and the program
// is not an installed copy (its folder is called bin or games), else in the per-user data folder,
// which is then made if missing. An empty userDataDir keeps the executable's folder.
QString
ChooseBestFilePath(const QString& exeDir, const QString& userDataDir,
                   const std::function<bool(const QString&)>& takesNewFiles = FolderTakesNewFiles);
