// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/ComputerTurn.h"

#include "ai/MoveGen.h"
#include "ai/PrunedTurn.h"
#include "ai/Search.h"

#include <cassert>

// Picks the computer's move: each candidate is played on a board, scored by search and offered to
// a running best. Depth 3 goes to the pruned search, other depths to the plain loop, which works
// on a copy in Context.
bool ChooseComputerMove(const TGameModel& Game, TSearchContext& Context, IRandomDraw& Random,
                        TMoveRec& Best, ICandidateObserver* Observer) {
    if (Game.SearchDepth == 3)
        return ChoosePrunedComputerMove(Game, Context, Random, Best, Observer);
    return ChoosePlainComputerMove(Game, Context, Random, Best, Observer);
}

// Pieces and destinations both run column by column, which fixes which tie uses which draw.
bool ChoosePlainComputerMove(const TGameModel& Game, TSearchContext& Context, IRandomDraw& Random,
                             TMoveRec& Best, ICandidateObserver* Observer) {
    assert(Game.SearchDepth >= 1 && Game.SearchDepth <= MaxSearchLayers);
    assert(IsSoundBoard(Game.Board));
    Context.SearchBoard = Game.Board;
    Context.GoalMap = Game.GoalMap;
    Context.Level = Game.Level;
    Context.SearchDepth = Game.SearchDepth;
    Context.NodeCount = 0;
    Random.Reseed();

    TCandidateChoice choice;

    TBoard& board = Context.SearchBoard;
    TBoard& layer = Context.SearchLayers[0];
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) != cComputer) continue;
            // A fresh copy drops the previous piece's marks, which would otherwise be tried as
            // destinations of this one.
            layer = board;
            Context.LayerIndex = 0;
            Context.FirstExpansion = 1;
            MarkReachable(Context, x, y);
            for (int tx = 1; tx <= 8; ++tx) {
                for (int ty = 1; ty <= 8; ++ty) {
                    if (layer(tx, ty) != cReachable) continue;
                    board(x, y) = cEmpty;
                    board(tx, ty) = cComputer;
                    TSearchResult R;
                    SearchPosition(Context, 1, cHuman, R);
                    // Undone at once, since the loops go on reading board as the root position.
                    board(tx, ty) = cEmpty;
                    board(x, y) = cComputer;

                    // Both columns come first, then both rows: (3, 2) to (4, 2) is {3, 4, 2, 2}.
                    const TMoveRec move{x, tx, y, ty};
                    const bool replace = choice.Offer(move, R, Random, Best);
                    if (Observer) Observer->Candidate(move, R, replace, true);
                }
            }
        }
    }
    return choice.Taken;
}
