// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/ClockRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draws(TClockRandom& random, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(random.Draw());
    return out;
}

TEST(TClockRandom, DrawsZeroOrOneEvenly) {
    for (const uint64_t seed : {0ull, 1ull, 1734270000123456789ull}) {
        TClockRandom random;
        random.Seed(seed);
        int ones = 0, runsOfTen = 0, run = 0, last = -1;
        for (int i = 0; i < 20000; ++i) {
            const int d = random.Draw();
            ASSERT_TRUE(d == 0 || d == 1);
            ones += d;
            // The first draw never equals the initial -1, so it opens a run of length 1.
            run = d == last ? run + 1 : 1;
            last = d;
            // Testing for exactly ten counts a longer run once: a run of 14 adds one, not five.
            if (run == 10) ++runsOfTen;
        }
        // For 20000 fair draws the standard deviation is about 71, so 300 allows a little over
        // four of them.
        EXPECT_NEAR(ones, 10000, 300) << "seed " << seed;
        EXPECT_LT(runsOfTen, 60) << "seed " << seed; // about 20000 / 1024 expected
    }
}

// Seeds a few nanoseconds apart, as successive turns' clock readings are, start differently.
TEST(TClockRandom, NeighbouringSeedsGiveDifferentDraws) {
    TClockRandom a, b;
    a.Seed(1000);
    b.Seed(1001);
    EXPECT_NE(Draws(a, 64), Draws(b, 64));
}

TEST(TClockRandom, ReseedTakesTheClock) {
    TClockRandom a, b;
    a.Seed(5);
    b.Seed(5);
    // Both generators hold the same seed up to here, so only this call can set their draws apart.
    b.Reseed();
    EXPECT_NE(Draws(a, 64), Draws(b, 64));
}

} // namespace
