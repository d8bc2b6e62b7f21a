// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/ClockRandom.h"

#include <chrono>

void TClockRandom::Reseed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    state_ =
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// splitmix64: every output bit is well mixed, so its top bit is a fair coin even for seeds
// that differ only in their low bits, as successive clock readings do.
int TClockRandom::Draw() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>(z >> 63);
}
