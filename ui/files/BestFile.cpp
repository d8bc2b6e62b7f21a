// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/BestFile.h"

#include "storage/HighScoreFile.h"
#include "ui/files/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {

// A folder called bin or games is an install prefix's (/usr/games where the package and
// `cmake --install` put the game, /usr/local/bin, ~/.local/bin): shared with other programs and
// owned by the package manager, so never ours to write, even for root.
bool IsInstalledCopy(const QString& exeDir) {
    const QString name = QFileInfo(QDir::cleanPath(exeDir)).fileName();
    return name == QStringLiteral("bin") || name == QStringLiteral("games");
}

} // namespace

THighScoreTable TBestFile::GetTable() {
    if (std::optional<TReadBytes> read = ReadExistingFile(path_, -1, true)) {
        if (!read->Failure.isEmpty()) throw TIOError(ReadFailed(), path_, read->Failure);
        const std::optional<THighScoreTable> table = HighScoreTableOf(BytesOf(read->Bytes));
        if (!table)
            throw TIOError(ReadFailed(), path_,
                           QCoreApplication::translate("FileAccess", "файл короче 96 байт"));
        read_ = std::move(read->Bytes);
        return *table;
    }
    read_.clear();
    const THighScoreTable table = DefaultHighScoreTable();
    WriteTable(table);
    return table;
}

void TBestFile::WriteTable(const THighScoreTable& Table) {
    ReplaceFile(path_, RewrittenBestFile(Table, BytesOf(read_)));
}

bool FolderTakesNewFiles(const QString& dir) {
    QTemporaryFile probe(dir + QStringLiteral("/.tovra-XXXXXX"));
    return probe.open();
}

QString ChooseBestFilePath(const QString& exeDir, const QString& userDataDir,
                           const std::function<bool(const QString&)>& takesNewFiles) {
    const QString name = QString::fromLatin1(BestFileName);
    if (userDataDir.isEmpty() || (!IsInstalledCopy(exeDir) &&
                                  takesNewFiles(exeDir.isEmpty() ? QStringLiteral(".") : exeDir)))
        return QDir(exeDir).filePath(name);
    // A failure here shows up as a TIOError at the first use of the file.
    QDir().mkpath(userDataDir);
    return QDir(userDataDir).filePath(name);
}
