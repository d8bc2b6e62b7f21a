// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's whole turn on fixed positions: time per turn, positions per turn, and how
// many times faster the engine is than the reference search of every line. The reference
// also has rows of its own, named Reference..., with its own position counts. The hint's rows,
// Hint..., ask the play flow for the human's move on the same positions.

#include "ai/ClockRandom.h"
#include "ai/ComputerPlayer.h"
#include "game/HalfTurn.h"
#include "game/PlayFlow.h"

#include "support/AiSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor seconds per turn of the fastest of several rounds: the machine is shared, and
// only the quietest round shows what the code itself costs.
double FastestTurn(TChooseMove choose, const TGameModel& game, int turnsPerRound) {
    TClockRandom random;
    TMoveRec best;
    double fastest = 1e9;
    for (int round = 0; round < 15; ++round) {
        const double start = ThreadSeconds();
        for (int i = 0; i < turnsPerRound; ++i) {
            benchmark::DoNotOptimize(choose(game, random, best, nullptr, nullptr));
            benchmark::DoNotOptimize(best);
        }
        fastest = std::min(fastest, (ThreadSeconds() - start) / turnsPerRound);
    }
    return fastest;
}

// Positions per turn, and the time per position: the inverse of positions per second.
void CountNodes(benchmark::State& state, uint64_t nodes) {
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(nodes),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void Turn(benchmark::State& state, TChooseMove choose, const TRows& rows, const TRows& start) {
    const TGameModel game = GameOf(rows, start);
    TClockRandom random;
    TMoveRec best;
    uint64_t nodes = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(choose(game, random, best, nullptr, &nodes));
        benchmark::DoNotOptimize(best);
    }
    CountNodes(state, nodes);
}

// The engine's turn, with its speed-up over the reference measured side by side in rounds of
// about the same length.
void EngineTurn(benchmark::State& state, const TRows& rows, const TRows& start) {
    Turn(state, ChooseEngineMove, rows, start);
    const TGameModel game = GameOf(rows, start);
    const double reference = FastestTurn(ChooseReferenceMove, game, 3);
    const int engineTurns = std::clamp(static_cast<int>(reference * 3 / 1e-5), 3, 3000);
    const double engine = FastestTurn(ChooseEngineMove, game, engineTurns);
    state.counters["x_faster_than_reference"] = reference / engine;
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

// The hint on the position with the human to move, as the window asks for it: the game turned
// half round, the engine's turn on it and the pick of the suggested piece.
void HintTurn(benchmark::State& state, const TRows& rows, const TRows& start) {
    const TGameModel game = GameOf(rows, start);
    TGameRecord saved = RecordOf(game);
    saved.Arrangement = start == SquareStart ? arSquare : arTriangle;
    TPlayFlow flow;
    flow.Resume(saved);
    TClockRandom random;
    TComputerPlayer computer(random);
    for (auto _ : state) benchmark::DoNotOptimize(flow.Hint(computer));
    TGameModel turned = HalfTurned(flow.Game());
    turned.SearchDepth = 3;
    TMoveRec best;
    uint64_t nodes = 0;
    ChooseEngineMove(turned, random, best, nullptr, &nodes);
    CountNodes(state, nodes);
}

void HintSquareOpening(benchmark::State& state) {
    HintTurn(state, SquareStart, SquareStart);
}
void HintTriangleOpening(benchmark::State& state) {
    HintTurn(state, TriangleStart, TriangleStart);
}
void HintHeaviestMiddle(benchmark::State& state) {
    HintTurn(state, HeaviestMiddleGame, TriangleStart);
}
void HintHeaviestPruned(benchmark::State& state) {
    HintTurn(state, HeaviestPrunedGame, TriangleStart);
}

void ReferenceSquareOpening(benchmark::State& state) {
    Turn(state, ChooseReferenceMove, SquareStart, SquareStart);
}
void ReferenceTriangleOpening(benchmark::State& state) {
    Turn(state, ChooseReferenceMove, TriangleStart, TriangleStart);
}
void ReferenceHeaviestMiddle(benchmark::State& state) {
    Turn(state, ChooseReferenceMove, HeaviestMiddleGame, TriangleStart);
}
void ReferenceHeaviestPruned(benchmark::State& state) {
    Turn(state, ChooseReferenceMove, HeaviestPrunedGame, TriangleStart);
}

} // namespace

BENCHMARK(SquareOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(HintSquareOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(HintTriangleOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeaviestMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(HintHeaviestMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeaviestPruned)->Unit(benchmark::kMicrosecond);
BENCHMARK(HintHeaviestPruned)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceSquareOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceTriangleOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceHeaviestMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceHeaviestPruned)->Unit(benchmark::kMicrosecond);
