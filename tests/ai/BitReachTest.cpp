// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's bit-set destinations against the reference's MarkReachable, and the promise
// the engine's store of destinations rests on: changing a square the fill did not look at
// changes nothing; and the one its bound over all chains at once rests on: a piece's landings
// are among those of its side's chains together, on squares of its own parity.

#include "ai/BitReach.h"
#include "ai/BitEvaluation.h"
#include "reference/MoveGen.h"

#include "support/AiSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <random>

namespace {

// Gathers the playing squares whose cell passes the test into one word, at the bit RowBit gives
// each, so a scanned board compares directly with a BitReach result. The test is a plain function
// pointer, so only lambdas without captures fit.
uint64_t BitsOf(const TBoard& board, bool (*holds)(int32_t)) {
    uint64_t bits = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (holds(board(x, y))) bits |= uint64_t{1} << RowBit(x, y);
    return bits;
}

// The fill writes its marks into layer 0, so it runs on a copy and the caller's board stays as it
// was. The context is reused, hence board, LayerIndex and FirstExpansion are all set again before
// every fill.
uint64_t Marked(TSearchContext& context, const TBoard& board, int x, int y) {
    context.SearchLayers[0] = board;
    context.LayerIndex = 0;
    context.FirstExpansion = 1;
    MarkReachable(context, x, y);
    return BitsOf(context.SearchLayers[0], [](int32_t c) { return c == cReachable; });
}

TEST(BitReach, FindsWhatMarkReachableMarks) {
    std::mt19937 random(5);
    auto context = std::make_unique<TSearchContext>();
    int pieces = 0, chains = 0;
    for (int i = 0; i < 4000; ++i) {
        // From sparse to crowded, so chains of every length turn up.
        TBoard board = BoardFromRows({"........", "........", "........", "........", "........",
                                      "........", "........", "........"});
        const uint32_t percent = 10 + static_cast<uint32_t>(random() % 60);
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (random() % 100 < percent) board(x, y) = random() % 2 ? cComputer : cHuman;
        const uint64_t occupied =
            BitsOf(board, [](int32_t c) { return c == cComputer || c == cHuman; });
        const BitReach::TJumps jumps(occupied);
        const uint64_t sideLandings[2] = {
            BitReach::Landings(BitsOf(board, [](int32_t c) { return c == cComputer; }), jumps),
            BitReach::Landings(BitsOf(board, [](int32_t c) { return c == cHuman; }), jumps)};
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                if (board(x, y) == cEmpty) continue;
                uint64_t looked = 0;
                const uint64_t to = BitReach::Destinations(RowBit(x, y), jumps, looked);
                ASSERT_EQ(to, Marked(*context, board, x, y)) << RowsOf(board) << x << "," << y;
                ++pieces;
                const uint64_t landed = to & ~BitReach::Neighbours(uint64_t{1} << RowBit(x, y));
                if (std::popcount(landed) > 1) ++chains;
                EXPECT_EQ(landed & ~(sideLandings[board(x, y) == cHuman] &
                                     BitReach::JumpClass(RowBit(x, y))),
                          0u)
                    << RowsOf(board) << x << "," << y;
                // Any square outside what the fill looked at, emptied or filled.
                for (int tx = 1; tx <= 8; ++tx)
                    for (int ty = 1; ty <= 8; ++ty) {
                        const uint64_t bit = uint64_t{1} << RowBit(tx, ty);
                        if ((looked & bit) || (tx == x && ty == y)) continue;
                        uint64_t ignored = 0;
                        ASSERT_EQ(BitReach::Destinations(RowBit(x, y),
                                                         BitReach::TJumps(occupied ^ bit), ignored),
                                  to)
                            << RowsOf(board) << x << "," << y << " with " << tx << "," << ty
                            << " changed";
                    }
            }
    }
    EXPECT_GT(pieces, 50000);
    EXPECT_GT(chains, 2000);
}

} // namespace
