// SPDX-License-Identifier: GPL-3.0-or-later
// Plays seeded random games from both starts through the play flow and prints the computer
// turn on which the engine looks at the most positions, as rows for the benchmark, with the
// reference's count there. Both sides move at random; every computer turn is weighed first.
// A game stops at the first side home or without a move, or after the given plies.
// Usage: tovra_find_heaviest [games] [plies per game]

#include "ai/ClockRandom.h"
#include "ai/Engine.h"
#include "game/GameEnd.h"
#include "game/NewGame.h"
#include "game/PlayFlow.h"
#include "reference/MoveGen.h"
#include "reference/Search.h"

#include "support/Moves.h"
#include "support/Positions.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

// Weighs the engine's turn on the position, then plays the move the game's random draw picks.
class TWeighingPlayer : public IComputerPlayer {
  public:
    TMoveRec Move; // the random move to make
    int Game = 0;  // for the report
    int Ply = 0;
    bool Weigh = false;

    bool ChooseMove(const TGameModel& g, TMoveRec& move) override {
        if (Weigh) {
            TMoveRec best;
            uint64_t nodes = 0;
            ChooseEngineMove(g, draws_, best, nullptr, &nodes);
            if (nodes > heaviest_) {
                heaviest_ = nodes;
                uint64_t referenceNodes = 0;
                ChooseReferenceMove(g, draws_, best, nullptr, &referenceNodes);
                std::printf("%llu nodes (reference %llu), game %d ply %d, %s:\n%s\n",
                            static_cast<unsigned long long>(heaviest_),
                            static_cast<unsigned long long>(referenceNodes), Game, Ply,
                            Game % 2 ? "triangle" : "square", RowsOf(g.Board).c_str());
            }
        }
        move = Move;
        return true;
    }

  private:
    TClockRandom draws_;
    uint64_t heaviest_ = 0;
};

// Shows the move being displayed to its end.
void RunDisplay(TPlayFlow& flow) {
    while (flow.Game().GameState == gsHumanAnim || flow.Game().GameState == gsComputerAnim)
        flow.Tick();
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int plies = argc > 2 ? std::atoi(argv[2]) : 200;
    auto context = std::make_unique<TSearchContext>();
    TWeighingPlayer computer;
    TPlayFlow flow;
    const TGameModel& g = flow.Game();
    for (int game = 0; game < games; ++game) {
        std::mt19937 random(static_cast<uint32_t>(game));
        flow.NewGame(
            {game % 2 ? arTriangle : arSquare, game % 4 < 2 ? fmComputer : fmHuman, lvNormal});
        for (int ply = 0; ply < plies && CheckGameEnd(g.Board, g.GoalMap) == geNone; ++ply) {
            const bool computerMoves = g.GameState == gsComputerTurn;
            const std::vector<TMoveRec> moves =
                MovesOf(g.Board, computerMoves ? cComputer : cHuman, *context);
            if (moves.empty()) break;
            const TMoveRec m = moves[random() % moves.size()];
            if (computerMoves) {
                computer.Move = m, computer.Game = game, computer.Ply = ply;
                computer.Weigh = ply >= 6;
                flow.ComputerTurn(computer);
            } else {
                flow.Click(m.FromX, m.FromY);
                flow.Click(m.ToX, m.ToY);
            }
            RunDisplay(flow);
        }
    }
}
