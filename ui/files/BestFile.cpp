// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/BestFile.h"

#include "storage/HighScoreFile.h"
#include "ui/files/FileAccess.h"
#include "ui/files/FileSteps.h"
#include "ui/files/Posix.h"
#include "ui/files/Rewrite.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <memory>

namespace {

// A copy that ended while holding the lock leaves its lock file behind, which the next copy
// takes over at once, seeing the process gone. One older than this is taken over from a copy
// that hangs, or runs on another machine; a use of the file takes moments.
constexpr std::chrono::seconds StaleLockTime{30};

QString TooShort() {
    return QCoreApplication::translate("FileAccess", "файл короче 96 байт");
}

[[noreturn]] void Fail(const QString& action, const QString& path, const QString& reason) {
    throw TIOError(action, path, reason, TNaming::FullPath);
}

// The lock of "best.ok" for one use of it. The lock file beside it keeps copies that replace
// the file one after another, so that each reads what the last one wrote. The open file's own
// lock keeps them from a copy that writes the file in place, whose folder takes no lock file.
class TBestLock {
  public:
    TBestLock(const QString& path, QString action)
        : path_(path), action_(std::move(action)), lockFile_(path + QStringLiteral(".lock")) {
        if (const int error = WatchedStep(TFileStep::Lock))
            Fail(action_, path_, SystemReason(error));
        lockFile_.setStaleLockTime(StaleLockTime);
        if (!lockFile_.tryLock(TBestFile::LockWait) &&
            lockFile_.error() == QLockFile::LockFailedError)
            Fail(action_, path_, FileInUse());
        // Otherwise no lock file can be made in the folder, by any copy.
    }

    void LockOpenFile(int fd) {
        const QDeadlineTimer deadline(TBestFile::LockWait);
        for (;;) {
            const int error = Posix::LockWithoutWaiting(fd);
            if (error == 0) return;
            if (error != EWOULDBLOCK) {
                // A file system without such locks: the lock file is all there is.
                if (lockFile_.isLocked()) return;
                Fail(action_, path_, SystemReason(error));
            }
            if (deadline.hasExpired()) Fail(action_, path_, FileInUse());
            QThread::msleep(20);
        }
    }

    const QString& Action() const { return action_; }

  private:
    QString path_, action_;
    QLockFile lockFile_;
};

// "best.ok" open for reading and writing, and locked.
struct TOpenBest {
    Posix::TFd Fd;
    Posix::TStatus Status;
    QFile File;
};

// Nothing when there is no file.
std::unique_ptr<TOpenBest> OpenBest(const QString& path, TBestLock& lock) {
    const QString& action = lock.Action();
    for (int attempt = 1;; ++attempt) {
        Posix::TStatus status;
        if (const int error = Posix::StatusOf(path, false, status)) {
            if (error == ENOENT) return nullptr;
            Fail(action, path, SystemReason(error));
        }
        // Refused before it is opened, so that a pipe never blocks and a device is never
        // touched; checked again once open, in case something else was put there since.
        if (status.Link) Fail(action, path, ALink());
        if (!status.Regular) Fail(action, path, NotRegularFile());
        auto best = std::make_unique<TOpenBest>();
        if (const int error = WatchedStep(TFileStep::Open)) Fail(action, path, SystemReason(error));
        if (const int error = Posix::OpenExisting(path, true, false, best->Fd)) {
            if (error == ENOENT) return nullptr;
            Fail(action, path, error == ELOOP ? ALink() : SystemReason(error));
        }
        if (const int error = Posix::StatusOf(best->Fd.Get(), best->Status))
            Fail(action, path, SystemReason(error));
        if (!best->Status.Regular) Fail(action, path, NotRegularFile());
        lock.LockOpenFile(best->Fd.Get());
        // A copy that replaced the file while this one waited for its lock leaves this one
        // holding the old file: the new one is opened afresh.
        if (Posix::StatusOf(path, false, status) == 0 && status.Device == best->Status.Device &&
            status.Inode == best->Status.Inode) {
            if (!best->File.open(best->Fd.Get(), QIODevice::ReadWrite | QIODevice::Unbuffered,
                                 QFileDevice::DontCloseHandle))
                Fail(action, path, best->File.errorString());
            return best;
        }
        if (attempt == 3) Fail(action, path, FileInUse());
    }
}

// The first 96 bytes, and no more, whatever the size of the file.
THighScoreTable ReadTable(TOpenBest& best, const QString& path) {
    if (const int error = WatchedStep(TFileStep::Read))
        Fail(ReadFailed(), path, SystemReason(error));
    const QByteArray bytes = best.File.read(qint64(HighScoreTableSize));
    if (best.File.error() != QFileDevice::NoError)
        Fail(ReadFailed(), path, best.File.errorString());
    const std::optional<THighScoreTable> table = HighScoreTableOf(BytesOf(bytes));
    if (!table) Fail(ReadFailed(), path, TooShort());
    return *table;
}

// The table over the first 96 bytes of old, or as a new file when there is none. Replaced
// whole where the folder takes a new file, else written in place.
void WriteTable(const QString& path, const THighScoreTable& table, TOpenBest* old) {
    const THighScoreBytes head = EncodeHighScoreTable(table);
    if (old && Posix::AccessForWriting(FolderOf(path)) != 0) {
        RewriteInPlace(old->File, path, head, std::nullopt, TNaming::FullPath);
        return;
    }
    TNewFile contents;
    contents.Head = head;
    if (old) {
        contents.Tail = &old->File;
        contents.TailFrom = int64_t(HighScoreTableSize);
        contents.TailTo = old->Status.Size;
        contents.Permissions = old->File.permissions();
    }
    ReplaceWhole(path, contents, path, TNaming::FullPath);
}

// A folder called bin or games is an install prefix's (/usr/games where the package and
// `cmake --install` put the game, /usr/local/bin, ~/.local/bin): shared with other programs and
// owned by the package manager, so never ours to write, even for root.
bool IsInstalledCopy(const QString& exeDir) {
    const QString name = QFileInfo(QDir::cleanPath(exeDir)).fileName();
    return name == QStringLiteral("bin") || name == QStringLiteral("games");
}

} // namespace

THighScoreTable TBestFile::GetTable() {
    TBestLock lock(path_, OpenFailed());
    if (const std::unique_ptr<TOpenBest> best = OpenBest(path_, lock))
        return ReadTable(*best, path_);
    const THighScoreTable table = DefaultHighScoreTable();
    WriteTable(path_, table, nullptr);
    return table;
}

void TBestFile::UpdateTable(const std::function<bool(THighScoreTable&)>& enter) {
    TBestLock lock(path_, WriteFailed());
    const std::unique_ptr<TOpenBest> best = OpenBest(path_, lock);
    THighScoreTable table = best ? ReadTable(*best, path_) : DefaultHighScoreTable();
    if (enter(table)) WriteTable(path_, table, best.get());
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
