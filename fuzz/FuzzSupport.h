// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a check that fails the run and a tally of accepted inputs for
// the replay of the seed corpora.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// libFuzzer's entry point, which each target defines; the replay calls it too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

// Little-endian signed 32-bit number at p, read byte by byte.
inline int32_t LittleEndian32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[3]) << 24);
}
