// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SafeFile.h"

#include "storage/IOError.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const OpenFailed = "Не удалось открыть файл";
const char* const ReadFailed = "Не удалось прочитать файл";
const char* const WriteFailed = "Не удалось записать файл";
const char* const NotRegular = "это не обычный файл";

// EISDIR tells the most about a directory; everything else that is not a file gets EINVAL.
int NotRegularErrno(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Copies everything from offset on; false with errno set on a failure of either side.
bool CopyFrom(int from, off_t offset, int to) {
    uint8_t buffer[8192];
    for (;;) {
        const ssize_t n = ::pread(from, buffer, sizeof buffer, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!WriteAll(to, buffer, static_cast<size_t>(n))) return false;
        offset += n;
    }
}

// The file a write to path really replaces: path itself, or the file a link points to.
// Fills st when that file exists; refuses anything but a regular file.
std::string ResolveTarget(const std::string& path, std::optional<struct stat>& st) {
    struct stat lst {};
    if (::lstat(path.c_str(), &lst) != 0) {
        if (errno == ENOENT) return path;
        throw TIOError(WriteFailed, path, errno);
    }
    std::string target = path;
    struct stat tst = lst;
    if (S_ISLNK(lst.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) == nullptr) throw TIOError(WriteFailed, path, errno);
        target = resolved;
        if (::stat(target.c_str(), &tst) != 0) throw TIOError(WriteFailed, path, errno);
    }
    if (!S_ISREG(tst.st_mode))
        throw TIOError(WriteFailed, path, NotRegularErrno(tst.st_mode), NotRegular);
    st = tst;
    return target;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A temporary file that removes itself unless it was renamed into place.
class TTempFile {
  public:
    explicit TTempFile(const std::string& dir) {
        name_ = dir + "/.tovra-XXXXXX";
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) throw TIOError(WriteFailed, name_, errno);
    }
    ~TTempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    int Fd() const { return fd_; }
    void Close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throw TIOError(WriteFailed, name_, errno);
    }
    void RenameTo(const std::string& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0)
            throw TIOError(WriteFailed, target, errno);
        renamed_ = true;
    }

  private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

} // namespace

std::optional<TReadFile> TReadFile::Open(const std::string& path) {
    // O_NONBLOCK keeps a pipe at the path from hanging the program before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw TIOError(OpenFailed, path, errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throw TIOError(OpenFailed, path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw TIOError(OpenFailed, path, NotRegularErrno(st.st_mode), NotRegular);
    }
    return TReadFile(fd, path);
}

TReadFile::TReadFile(TReadFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
    other.fd_ = -1;
}

TReadFile::~TReadFile() {
    if (fd_ >= 0) ::close(fd_);
}

ssize_t TReadFile::ReadUpTo(uint8_t* buffer, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd_, buffer + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

void TReadFile::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) throw TIOError(ReadFailed, path_, errno);
}

void ReplaceFile(const std::string& path, std::span<const uint8_t> head, bool keepTail) {
    std::optional<struct stat> old;
    const std::string target = ResolveTarget(path, old);
    TTempFile temp(DirectoryOf(target));

    if (::fchmod(temp.Fd(), old ? (old->st_mode & 07777) : NewFileMode()) != 0)
        throw TIOError(WriteFailed, target, errno);
    if (old) {
        // Keep the owner of a file we rewrite for someone else; only root can, and it may fail.
        [[maybe_unused]] const int ignored = ::fchown(temp.Fd(), old->st_uid, old->st_gid);
    }
    if (!WriteAll(temp.Fd(), head.data(), head.size())) throw TIOError(WriteFailed, target, errno);

    if (keepTail && old) {
        const int src = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (src < 0) throw TIOError(ReadFailed, target, errno);
        const bool copied = CopyFrom(src, static_cast<off_t>(head.size()), temp.Fd());
        const int err = errno;
        ::close(src);
        if (!copied) throw TIOError(WriteFailed, target, err);
    }

    if (::fsync(temp.Fd()) != 0) throw TIOError(WriteFailed, target, errno);
    temp.Close();
    temp.RenameTo(target);

    // Make the rename itself durable. The new file is already in place, so a failure here
    // loses nothing and is not reported.
    const int dir = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool DirectoryIsWritable(const std::string& dir) {
    std::string name = dir + "/.tovra-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

bool MakeDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const std::string parent = DirectoryOf(dir);
    if (parent != dir && parent != "." && !MakeDirectories(parent)) return false;
    return ::mkdir(dir.c_str(), 0777) == 0 || errno == EEXIST;
}
