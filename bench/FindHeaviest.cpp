// SPDX-License-Identifier: GPL-3.0-or-later
// Plays seeded random games from both starts and prints the computer turn on which the engine
// looks at the most positions, as rows for the benchmark, with the plain turn's count there.
// Usage: tovra_find_heaviest [games] [plies per game]

#include "ai/ClockRandom.h"
#include "ai/ComputerTurn.h"
#include "ai/MoveGen.h"
#include "game/NewGame.h"

#include "support/Positions.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

// Every move of side, read off the move generation.
int MovesOf(const TBoard& board, int32_t side, TSearchContext& context, TMoveRec* out) {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) != side) continue;
            context.SearchLayers[0] = board;
            context.LayerIndex = 0;
            context.FirstExpansion = 1;
            MarkReachable(context, x, y);
            for (int tx = 1; tx <= 8; ++tx)
                for (int ty = 1; ty <= 8; ++ty)
                    if (context.SearchLayers[0](tx, ty) == cReachable) out[n++] = {x, tx, y, ty};
        }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int plies = argc > 2 ? std::atoi(argv[2]) : 200;
    auto context = std::make_unique<TSearchContext>();
    auto plain = std::make_unique<TSearchContext>();
    TClockRandom draws;
    TMoveRec moves[64 * 19];
    uint64_t heaviest = 0;
    for (int game = 0; game < games; ++game) {
        const TRows& start = game % 2 ? TriangleStart : SquareStart;
        std::mt19937 random(game);
        TGameModel g = GameOf(start, start);
        int32_t side = game % 4 < 2 ? cComputer : cHuman;
        for (int ply = 0; ply < plies && CheckGameEnd(g.Board, g.GoalMap) == geNone; ++ply) {
            if (side == cComputer && ply >= 6) {
                TMoveRec best;
                ChooseComputerMove(g, *context, draws, best);
                if (context->NodeCount > heaviest) {
                    heaviest = context->NodeCount;
                    ChoosePlainComputerMove(g, *plain, draws, best);
                    std::printf("%llu nodes (plain turn %llu), game %d ply %d, %s:\n%s\n",
                                static_cast<unsigned long long>(heaviest),
                                static_cast<unsigned long long>(plain->NodeCount), game, ply,
                                game % 2 ? "triangle" : "square", RowsOf(g.Board).c_str());
                }
            }
            const int n = MovesOf(g.Board, side, *context, moves);
            if (n == 0) break;
            const TMoveRec m = moves[random() % n];
            g.Board(m.FromX, m.FromY) = cEmpty;
            g.Board(m.ToX, m.ToY) = side;
            side = 3 - side;
        }
    }
}
