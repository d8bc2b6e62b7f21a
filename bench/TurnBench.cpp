// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's whole turn on fixed positions: time per turn, positions per turn, and how
// many times faster the engine is than the plain search of every candidate. The plain search
// also has lines of its own, named Plain..., with its own position counts.

#include "ai/ClockRandom.h"
#include "ai/ComputerTurn.h"

#include "support/AiSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor seconds per turn of the fastest of several rounds: the machine is shared, and
// only the quietest round shows what the code itself costs.
double FastestTurn(TChooseMove choose, const TGameModel& game, TSearchContext& context,
                   int turnsPerRound) {
    TClockRandom random;
    TMoveRec best;
    double fastest = 1e9;
    for (int round = 0; round < 15; ++round) {
        const double start = ThreadSeconds();
        for (int i = 0; i < turnsPerRound; ++i) {
            benchmark::DoNotOptimize(choose(game, context, random, best, nullptr));
            benchmark::DoNotOptimize(best);
        }
        fastest = std::min(fastest, (ThreadSeconds() - start) / turnsPerRound);
    }
    return fastest;
}

void Turn(benchmark::State& state, TChooseMove choose, const TRows& rows, const TRows& start) {
    const TGameModel game = GameOf(rows, start);
    auto context = std::make_unique<TSearchContext>();
    TClockRandom random;
    TMoveRec best;
    for (auto _ : state) {
        benchmark::DoNotOptimize(choose(game, *context, random, best, nullptr));
        benchmark::DoNotOptimize(best);
    }
    const double nodes = static_cast<double>(context->NodeCount);
    state.counters["nodes"] = nodes;
    // Time per node: the inverse of nodes per second.
    state.counters["per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The engine's turn, with its speed-up over the plain turn measured side by side in rounds
// of about the same length.
void EngineTurn(benchmark::State& state, const TRows& rows, const TRows& start) {
    Turn(state, ChooseComputerMove, rows, start);
    const TGameModel game = GameOf(rows, start);
    auto context = std::make_unique<TSearchContext>();
    const double plain = FastestTurn(ChoosePlainComputerMove, game, *context, 3);
    const int engineTurns = std::clamp(static_cast<int>(plain * 3 / 1e-5), 3, 3000);
    const double engine = FastestTurn(ChooseComputerMove, game, *context, engineTurns);
    state.counters["x_faster"] = plain / engine;
}

void SquareOpening(benchmark::State& state) {
    EngineTurn(state, SquareStart, SquareStart);
}
void TriangleOpening(benchmark::State& state) {
    EngineTurn(state, TriangleStart, TriangleStart);
}
void HeaviestMiddle(benchmark::State& state) {
    EngineTurn(state, HeaviestMiddleGame, TriangleStart);
}

void HeaviestPruned(benchmark::State& state) {
    EngineTurn(state, HeaviestPrunedGame, TriangleStart);
}

void PlainSquareOpening(benchmark::State& state) {
    Turn(state, ChoosePlainComputerMove, SquareStart, SquareStart);
}
void PlainTriangleOpening(benchmark::State& state) {
    Turn(state, ChoosePlainComputerMove, TriangleStart, TriangleStart);
}
void PlainHeaviestMiddle(benchmark::State& state) {
    Turn(state, ChoosePlainComputerMove, HeaviestMiddleGame, TriangleStart);
}
void PlainHeaviestPruned(benchmark::State& state) {
    Turn(state, ChoosePlainComputerMove, HeaviestPrunedGame, TriangleStart);
}

} // namespace

BENCHMARK(SquareOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeaviestMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeaviestPruned)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainSquareOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainTriangleOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainHeaviestMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainHeaviestPruned)->Unit(benchmark::kMicrosecond);
