// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File access shared by saved games and the high-score table: reading an existing regular file,
// and replacing a file so that a failure part-way never destroys what was there before.
// Every failure raises TIOError.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>

class TReadFile {
  public:
    // Opens the file for reading only. Nothing is returned when there is no file at the path
    // (nothing there, or the path runs through a regular file). A directory, device or pipe
    // at the path, and every other failure to open, raise TIOError.
    static std::optional<TReadFile> Open(const std::string& path);

    TReadFile(TReadFile&& other) noexcept;
    TReadFile& operator=(TReadFile&&) = delete;
    ~TReadFile();

    // Reads until size bytes are in or the file ends. Returns the count read, or -1 on a read
    // error with errno kept.
    ssize_t ReadUpTo(uint8_t* buffer, size_t size);

    void Close(); // raises TIOError when the system reports a failure

  private:
    TReadFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::string path_;
};

// Writes head, and with keepTail also whatever the current file holds after its first
// head.size() bytes, to a new file beside path, flushes it to disk and renames it over path.
// A symbolic link is followed, so the file it points to is replaced. An existing path that
// is not a regular file is refused and left alone. The temporary file never outlives a failure.
void ReplaceFile(const std::string& path, std::span<const uint8_t> head, bool keepTail);

// "name.tvr" of "/home/u/name.tvr".
std::string FileNameOf(const std::string& path);

// Whether a new file can be created in dir: tries to, and removes it again.
bool DirectoryIsWritable(const std::string& dir);

// Creates dir and every missing folder above it; false when that fails.
bool MakeDirectories(const std::string& dir);
