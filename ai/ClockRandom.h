// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tie-break generator of a real game: reseeded from the time of day every turn.

#include "ai/Choice.h"

#include <cstdint>

class TClockRandom : public IRandomDraw {
  public:
    void Reseed() override;
    int Draw() override; // 0 or 1, equally likely

    // For a reproducible sequence in tools and tests; Reseed replaces it.
    void Seed(uint64_t seed) { state_ = seed; }

  private:
    uint64_t state_ = 0;
};
