// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's whole turn on fixed positions: time per turn, nodes per turn, ns per node.

#include "ai/ClockRandom.h"
#include "ai/ComputerTurn.h"

#include "ai/AiSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The heaviest computer turn tovra_find_heaviest found in seeded random play.
void Turn(benchmark::State& state, const TRows& rows, const TRows& start) {
    const TGameModel game = GameOf(rows, start);
    auto context = std::make_unique<TSearchContext>();
    TClockRandom random;
    TMoveRec best;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChooseComputerMove(game, *context, random, best));
        benchmark::DoNotOptimize(best);
    }
    const double nodes = static_cast<double>(context->NodeCount);
    state.counters["nodes"] = nodes;
    // Time per node: the inverse of nodes per second.
    state.counters["per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SquareOpening(benchmark::State& state) {
    Turn(state, SquareStart, SquareStart);
}
void TriangleOpening(benchmark::State& state) {
    Turn(state, TriangleStart, TriangleStart);
}
void HeaviestMiddle(benchmark::State& state) {
    Turn(state, HeaviestMiddleGame, TriangleStart);
}

} // namespace

BENCHMARK(SquareOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeaviestMiddle)->Unit(benchmark::kMicrosecond);
