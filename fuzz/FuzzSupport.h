// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a check that fails the run, a tally of accepted inputs for the
// replay of the seed corpora, and an in-memory file that the real readers open by its path.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

// A broken property aborts: libFuzzer keeps the input as a crash, a replay fails.
#define FUZZ_REQUIRE(cond)                                                                         \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #cond);       \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// Inputs seen and inputs the reader took as sound; each target counts its own.
struct TFuzzTally {
    std::size_t Inputs = 0;
    std::size_t Accepted = 0;
};
extern TFuzzTally FuzzTally;

// A file that lives in memory only, reached through /proc like any other path, so the
// readers run their real open, read and close on every input without touching a disk.
class TMemoryFile {
  public:
    TMemoryFile() : fd_(::memfd_create("tovra-fuzz", MFD_CLOEXEC)) {
        if (fd_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;

    // Makes the file hold exactly these bytes.
    void Fill(const uint8_t* data, std::size_t size) {
        FUZZ_REQUIRE(::ftruncate(fd_, 0) == 0);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            FUZZ_REQUIRE(n > 0);
            done += static_cast<std::size_t>(n);
        }
    }

    // The bytes it holds now, to see that a reader wrote nothing.
    std::string Bytes() const {
        std::string out;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(fd_, buffer, sizeof buffer, at);
            FUZZ_REQUIRE(n >= 0);
            if (n == 0) return out;
            out.append(buffer, static_cast<std::size_t>(n));
            at += n;
        }
    }

    const std::string& Path() const { return path_; }

  private:
    int fd_;
    std::string path_;
};

// Little-endian signed 32-bit number at p, read byte by byte.
inline int32_t LittleEndian32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[3]) << 24);
}
