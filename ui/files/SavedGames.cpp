// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/SavedGames.h"

#include "ui/files/FileAccess.h"
#include "ui/files/FileSteps.h"
#include "ui/files/Posix.h"
#include "ui/files/Rewrite.h"

#include <QFile>
#include <QFileInfo>

#include <cassert>
#include <cerrno>

// Reads a saved game into memory and writes one back: Posix calls check and open the file, and a
// QFile over the same descriptor moves the bytes. Both ways look at the path first and look again
// at the opened descriptor. Saving takes one of three routes: a new file where nothing stands, a
// replacement where the folder can be written, and otherwise a rewrite in place. WatchedStep is
// asked before an open or a read, and a non-zero answer counts as that step's own failure.
std::optional<TReadBytes> ReadExistingFile(const QString& path, int64_t maxBytes) {
    assert(maxBytes > 0);
    auto fail = [&](int error) { throw TIOError(OpenFailed(), path, SystemReason(error)); };
    Posix::TStatus status;
    if (const int error = Posix::StatusOf(path, true, status)) {
        if (error == ENOENT || error == ENOTDIR) return std::nullopt;
        fail(error);
    }
    // Checked again once open: what stands there may change meanwhile.
    if (!status.Regular) throw TIOError(OpenFailed(), path, NotRegularFile());
    Posix::TFd fd;
    if (const int error = WatchedStep(TFileStep::Open)) fail(error);
    if (const int error = Posix::OpenExisting(path, false, true, fd)) fail(error);
    if (const int error = Posix::StatusOf(fd.Get(), status)) fail(error);
    if (!status.Regular) throw TIOError(OpenFailed(), path, NotRegularFile());

    QFile file;
    // DontCloseHandle keeps QFile from closing the descriptor. It stays with fd, which is declared
    // first and so outlives file.
    if (!file.open(fd.Get(), QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle))
        throw TIOError(OpenFailed(), path, file.errorString());
    TReadBytes read;
    // From here on a failure is returned, not thrown, so bytes already read still reach the
    // caller.
    if (const int error = WatchedStep(TFileStep::Read)) {
        read.Failure = SystemReason(error);
        return read;
    }
    // A file longer than maxBytes is cut without a Failure; a caller that must notice this has to
    // ask for one byte more than it accepts.
    read.Bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) read.Failure = file.errorString();
    return read;
}

void SaveFile(const QString& path, std::span<const uint8_t> bytes) {
    auto fail = [&](const QString& reason) { throw TIOError(WriteFailed(), path, reason); };
    Posix::TStatus status;
    // The link itself is looked at here, so a link to nothing does not pass for a free path.
    if (const int error = Posix::StatusOf(path, false, status)) {
        if (error != ENOENT) fail(SystemReason(error));
        TNewFile contents;
        contents.Head = bytes;
        ReplaceWhole(path, contents, path, TNaming::BareName);
        return;
    }
    QString target = path;
    if (status.Link) {
        if (const int error = Posix::StatusOf(path, true, status))
            fail(error == ENOENT ? ALinkToNothing() : SystemReason(error));
        // Without the resolved path the replacement would take the link's place. The result is
        // empty if the file has vanished since the check above.
        target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty()) fail(ALinkToNothing());
    }
    if (!status.Regular) fail(NotRegularFile());
    // Replacing a file needs only its folder; one the user keeps from writing is kept.
    if (const int error = Posix::AccessForWriting(target)) fail(SystemReason(error));

    // A refusal here is no error: it selects the rewrite in place below.
    if (Posix::AccessForWriting(FolderOf(target)) == 0) {
        TNewFile contents;
        contents.Head = bytes;
        contents.Permissions = QFile::permissions(target);
        ReplaceWhole(target, contents, path, TNaming::BareName);
        return;
    }
    Posix::TFd fd;
    if (const int error = WatchedStep(TFileStep::Open)) fail(SystemReason(error));
    if (const int error = Posix::OpenExisting(target, true, false, fd)) fail(SystemReason(error));
    if (const int error = Posix::StatusOf(fd.Get(), status)) fail(SystemReason(error));
    if (!status.Regular) fail(NotRegularFile());
    QFile file;
    // ReadWrite carries no truncation, so this open leaves the old bytes for RewriteInPlace to
    // write over.
    if (!file.open(fd.Get(), QIODevice::ReadWrite | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle))
        fail(file.errorString());
    RewriteInPlace(file, path, bytes, int64_t(bytes.size()), TNaming::BareName);
}
