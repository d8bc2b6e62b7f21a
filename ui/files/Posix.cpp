// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/Posix.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Posix {

namespace {

// The system call runs as the argument, so errno is read right after it; put nothing between them
// that could change errno.
int Errno(int result) {
    return result == -1 ? errno : 0;
}

void Fill(const struct stat& st, TStatus& status) {
    status.Regular = S_ISREG(st.st_mode);
    status.Link = S_ISLNK(st.st_mode);
    status.Size = st.st_size;
    status.Device = st.st_dev;
    status.Inode = st.st_ino;
}

} // namespace

int StatusOf(const QString& path, bool followLink, TStatus& status) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    // On failure status keeps what it held, since Fill runs only after the call has succeeded.
    if (const int e =
            Errno(followLink ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)))
        return e;
    Fill(st, status);
    return 0;
}

int StatusOf(int fd, TStatus& status) {
    struct stat st {};
    if (const int e = Errno(::fstat(fd, &st))) return e;
    Fill(st, status);
    return 0;
}

int AccessForWriting(const QString& path) {
    return Errno(::access(QFile::encodeName(path).constData(), W_OK));
}

TFd& TFd::operator=(TFd&& other) noexcept {
    if (this != &other) {
        // The previous descriptor moves into a local that closes it at the end of this block, when
        // fd_ already holds the new one.
        TFd old(std::exchange(fd_, other.Release()));
    }
    return *this;
}

TFd::~TFd() {
    if (fd_ != -1) ::close(fd_);
}

int OpenExisting(const QString& path, bool forWriting, bool followLink, TFd& fd) {
    // O_CLOEXEC matters for the lock too: a child process that inherited the descriptor would keep
    // a flock held after this process closed its own.
    const int flags =
        (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const int opened = ::open(QFile::encodeName(path).constData(), flags);
    if (opened == -1) return errno;
    fd = TFd(opened);
    return 0;
}

int OpenUnnamedFile(const QString& folder, TFd& fd) {
    // Such a file is named through /proc; without it a named file is made instead.
    if (::access("/proc/self/fd", X_OK) != 0) return EOPNOTSUPP;
    const int opened =
        ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (opened == -1) return errno;
    fd = TFd(opened);
    return 0;
}

bool NoUnnamedFiles(int error) {
    // A kernel that does not know O_TMPFILE sees only its directory bit and reports EISDIR for
    // opening a folder to write. Other errors, such as EACCES, are real failures, and ReplaceWhole
    // then tries no named file.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

int CreateNewFile(const QString& path, TFd& fd) {
    const int opened = ::open(QFile::encodeName(path).constData(),
                              O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (opened == -1) return errno;
    fd = TFd(opened);
    return 0;
}

int NameUnnamedFile(int fd, const QString& path) {
    // The entry under /proc is a symbolic link to the open file, so linkat needs AT_SYMLINK_FOLLOW
    // to link the file itself and not that entry.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return Errno(::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                          AT_SYMLINK_FOLLOW));
}

int Rename(const QString& from, const QString& to) {
    return Errno(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()));
}

int Sync(int fd) {
    return Errno(::fsync(fd));
}

int SyncFolder(const QString& folder) {
    TFd dir;
    const int opened =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened == -1) return errno;
    dir = TFd(opened);
    const int e = Errno(::fsync(dir.Get()));
    // A file system that cannot sync a folder says so; its renames last as they do.
    return e == EINVAL ? 0 : e;
}

int64_t NextData(int fd, int64_t from) {
    // This moves the descriptor's offset, so CopyTail seeks again before it reads.
    const off_t data = ::lseek(fd, from, SEEK_DATA);
    if (data != -1) return data;
    // ENXIO means no data from here on: with 4096 bytes of data in a file of 1000000, asking from
    // 8192 gives 1000000. Any other error returns from, and the caller simply reads the bytes
    // there.
    if (errno != ENXIO) return from;
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? std::max<int64_t>(from, st.st_size) : from;
}

int LockWithoutWaiting(int fd) {
    // The lock belongs to this opening of the file, so a second open of it in the same process is
    // refused as well.
    return Errno(::flock(fd, LOCK_EX | LOCK_NB));
}

} // namespace Posix
