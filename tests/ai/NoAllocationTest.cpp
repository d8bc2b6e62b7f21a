// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn must not touch the heap: count every allocation while it runs.

#include "ai/ClockRandom.h"

#include "support/AiSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> Allocations{0};
}

void* operator new(std::size_t size) {
    ++Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(ComputerTurn, AllocatesNothing) {
    struct {
        const char* what;
        TRows board, start;
    } const Positions[] = {{"square start", SquareStart, SquareStart},
                           {"triangle start", TriangleStart, TriangleStart},
                           {"middle game", HeaviestMiddleGame, TriangleStart}};
    for (const TTurnKind& turn : Turns)
        for (const auto& p : Positions) {
            const TGameModel game = GameOf(p.board, p.start);
            TClockRandom random;
            TMoveRec best;
            uint64_t nodes = 0;

            // The counter must see an allocation, or a zero below proves nothing.
            const long probe = Allocations;
            ::operator delete(::operator new(8)); // a call, unlike a new-expression, is not elided
            ASSERT_EQ(Allocations - probe, 1);

            const long before = Allocations;
            const bool moved = turn.Choose(game, random, best, nullptr, &nodes);
            const long during = Allocations - before;
            EXPECT_TRUE(moved) << turn.Name << ", " << p.what;
            EXPECT_EQ(during, 0) << turn.Name << ", " << p.what;
            EXPECT_GT(nodes, 50u) << turn.Name << ", " << p.what;
        }
}

} // namespace
