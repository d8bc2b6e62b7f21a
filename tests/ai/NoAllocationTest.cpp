// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn and the hint must not touch the heap: count every allocation while they
// run.

#include "ai/ClockRandom.h"
#include "ai/ComputerPlayer.h"
#include "game/PlayFlow.h"

#include "support/AiSupport.h"
#include "support/FlowAccess.h"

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

struct {
    const char* what;
    TRows board, start;
} const Positions[] = {{"square start", SquareStart, SquareStart},
                       {"triangle start", TriangleStart, TriangleStart},
                       {"middle game", HeaviestMiddleGame, TriangleStart}};

// The counter must see an allocation, or a zero after a turn proves nothing.
void ProbeTheCounter() {
    const long probe = Allocations;
    ::operator delete(::operator new(8)); // a call, unlike a new-expression, is not elided
    ASSERT_EQ(Allocations - probe, 1);
}

TEST(ComputerTurn, AllocatesNothing) {
    for (const TTurnKind& turn : Turns)
        for (const auto& p : Positions) {
            const TGameModel game = GameOf(p.board, p.start);
            TClockRandom random;
            TMoveRec best;
            uint64_t nodes = 0;
            ASSERT_NO_FATAL_FAILURE(ProbeTheCounter());

            const long before = Allocations;
            const bool moved = turn.Choose(game, random, best, nullptr, &nodes);
            const long during = Allocations - before;
            EXPECT_TRUE(moved) << turn.Name << ", " << p.what;
            EXPECT_EQ(during, 0) << turn.Name << ", " << p.what;
            EXPECT_GT(nodes, 50u) << turn.Name << ", " << p.what;
        }
}

// The hint turns the game on the stack and runs the engine's turn on it.
TEST(Hint, AllocatesNothing) {
    for (const auto& p : Positions) {
        TPlayFlow flow;
        WritableGame(flow) = GameOf(p.board, p.start);
        WritableGame(flow).GameState = gsHumanPick;
        TClockRandom random;
        TComputerPlayer computer(random);
        ASSERT_NO_FATAL_FAILURE(ProbeTheCounter());

        const long before = Allocations;
        const TPlayReport r = flow.Hint(computer);
        const long during = Allocations - before;
        EXPECT_EQ(during, 0) << p.what;
        ASSERT_GT(r.EventCount, 0) << p.what;
        EXPECT_EQ(r.Events[static_cast<std::size_t>(r.EventCount - 1)].Kind,
                  TPlayEventKind::HintGiven)
            << p.what;
    }
}

} // namespace
