// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few system calls that Qt's file classes do not offer, each returning 0 or the errno it
// met, so that a failure is told in the system's own words. Everything else of the file layer
// goes through QFile.
//
// - opening without following a link (O_NOFOLLOW) and without blocking on a pipe, and fstat:
//   "best.ok" is refused when it is a link, and nothing is opened that is not a regular file;
// - a new file with no name (O_TMPFILE), given its name only when it is whole, so that a crash
//   leaves no temporary file behind, and rename(2), which replaces the target and never
//   follows a link there (QFile::rename refuses an existing target);
// - fsync of a file with its error (QSaveFile ignores it) and of a folder, which makes a rename
//   last;
// - flock, the lock of a file written in place, whose folder takes no lock file;
// - SEEK_DATA, so that copying a sparse file reads none of its holes.

#include <QString>

#include <cstdint>

namespace Posix {

struct TStatus {
    bool Regular = false;
    bool Link = false;
    int64_t Size = 0;
    uint64_t Device = 0, Inode = 0;
};

// lstat(2) or stat(2) of path.
int StatusOf(const QString& path, bool followLink, TStatus& status);
// fstat(2).
int StatusOf(int fd, TStatus& status);
// access(2) for writing.
int AccessForWriting(const QString& path);

// An open file descriptor, closed at the end of its scope.
class TFd {
  public:
    TFd() = default;
    explicit TFd(int fd) : fd_(fd) {}
    TFd(TFd&& other) noexcept : fd_(other.Release()) {}
    TFd& operator=(TFd&& other) noexcept;
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd();

    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_ = -1;
};

// An existing file, for reading or for reading and writing. Never blocks: a pipe or device
// opens at once, for the caller to refuse. With followLink false, a link at path is not
// opened (ELOOP).
int OpenExisting(const QString& path, bool forWriting, bool followLink, TFd& fd);

// A new file in folder for reading and writing with no name yet, with the mode a new file
// gets (0666 less the umask). It vanishes if the program ends before it is named.
int OpenUnnamedFile(const QString& folder, TFd& fd);
// Whether OpenUnnamedFile's error says only that the file system has no unnamed files.
bool NoUnnamedFiles(int error);
// A new file of that name, which must not exist yet, with the same mode.
int CreateNewFile(const QString& path, TFd& fd);
// Gives an unnamed file the name path, which must not exist.
int NameUnnamedFile(int fd, const QString& path);
// rename(2): to is replaced, whatever it is, in one step.
int Rename(const QString& from, const QString& to);

// fsync(2) of an open file, and of a folder after a name in it changed.
int Sync(int fd);
int SyncFolder(const QString& folder);

// Where the next bytes of data at or after from begin (lseek with SEEK_DATA); from itself on a
// file system that keeps no holes, and the end of the file when only a hole follows.
int64_t NextData(int fd, int64_t from);

// flock(2), exclusive, without waiting: EWOULDBLOCK while another process holds it. Released
// when the file is closed.
int LockWithoutWaiting(int fd);

} // namespace Posix
