// The computer's whole turn on fixed positions: time per turn, nodes per turn, ns per node.

#include "ai/ClockRandom.h"
#include "ai/ComputerTurn.h"

#include "ai/AiSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The heaviest computer turn tovra_find_heaviest found in seeded random play.
// Seeded random play from the triangle, game 533, ply 62.
const TRows HeaviestMiddleGame = {"........", "..1.11..", "..11....", "..1.2.2.",
                                  ".2.1.1..", "...1..21", "....2.2.", ".22.2.2."};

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
    state.counters["ns_per_node"] =
        benchmark::Counter(nodes * static_cast<double>(state.iterations()) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
