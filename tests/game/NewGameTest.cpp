// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NewGame.h"
#include "game/GameEnd.h"
#include "game/PlayFlow.h"

#include "support/BoardText.h"
#include "support/FlowAccess.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each string is one y from 1 to 8 and each character one x, with 1 for the computer and 2 for the
// human. The boards are written out by hand so that the expected values do not come from the code
// under test.
const TBoard TriangleStart = BoardFromRows({
    "1111....",
    "111.....",
    "11......",
    "1.......",
    ".......2",
    "......22",
    ".....222",
    "....2222",
});

const TBoard SquareStart = BoardFromRows({
    "111.....",
    "111.....",
    "111.....",
    "........",
    "........",
    ".....222",
    ".....222",
    ".....222",
});

// The goal map is the start position with the two sides' codes exchanged.
TBoard Swapped(const TBoard& b) {
    TBoard g = b;
    // The new code is chosen from the old one in a single expression, so no cell is exchanged
    // twice; empty and border cells pass through unchanged.
    for (int32_t& c : g.Cells) c = c == cComputer ? cHuman : c == cHuman ? cComputer : c;
    return g;
}

// Only the two settings are filled in; the rest keeps the model's defaults until a test or NewGame
// sets it.
TGameModel FreshModel(int32_t arrangement, int32_t firstMover) {
    TGameModel g;
    g.Arrangement = arrangement;
    g.FirstMover = firstMover;
    return g;
}

TEST(NewGame, SetsUpBothArrangementsAndTheirGoalMaps) {
    for (const auto& [arrangement, start] :
         {std::pair{arTriangle, TriangleStart}, std::pair{arSquare, SquareStart}}) {
        TGameModel g = FreshModel(arrangement, fmHuman);
        NewGame(g);
        EXPECT_EQ(RowsOf(g.Board), RowsOf(start)) << "arrangement " << arrangement;
        // The rows above make a failure readable; this compares every cell, the border included.
        EXPECT_EQ(g.Board, start);
        EXPECT_EQ(g.GoalMap, Swapped(start));
        EXPECT_EQ(CheckGameEnd(g.Board, g.GoalMap), geNone);
    }
}

TEST(NewGame, RestoresTheBorderWhateverThePreviousGameLeft) {
    TGameModel g = FreshModel(arSquare, fmHuman);
    // Every cell gets a wrong code, border included, so the checks below pass only if NewGame
    // writes the border itself.
    g.Board.Cells.fill(cHuman);
    g.GoalMap.Cells.fill(mkTarget);
    NewGame(g);
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y)
            if (IsBorderCell(x, y)) {
                EXPECT_EQ(g.Board(x, y), cBorder) << x << "," << y;
                EXPECT_EQ(g.GoalMap(x, y), cBorder) << x << "," << y;
            }
    // One square from each region: the corners of the two 3 by 3 blocks and an empty square
    // between them.
    EXPECT_EQ(g.Board(3, 3), cComputer);
    EXPECT_EQ(g.Board(4, 4), cEmpty);
    EXPECT_EQ(g.Board(6, 6), cHuman);
}

TEST(NewGame, HandsTheFirstMoveToTheRightSide) {
    struct Case {
        int32_t firstMover;
        TGameState startState;
        TGameState expectedState;
        std::optional<TClockRun> clock;
    };
    for (const Case c : {Case{fmHuman, gsGameOver, gsHumanPick, TClockRun{TClock::Stopped, 0}},
                         Case{fmComputer, gsGameOver, gsComputerTurn,
                              TClockRun{TClock::ComputerTurn, ComputerTurnInterval}}}) {
        TPlayFlow flow;
        // A reference into the flow, so the settings below reach the game that flow.NewGame()
        // starts, and the results can be read back through g.
        TGameModel& g = WritableGame(flow);
        // This replaces the whole model, so the state and the current move have to be set after
        // it.
        g = FreshModel(arTriangle, c.firstMover);
        g.GameState = c.startState;
        g.CurrentMove = {.FromX = 8, .ToX = 0, .FromY = 8, .ToY = 0}; // picked, if in the state
        const TPlayReport r = flow.NewGame();
        EXPECT_EQ(g.GameState, c.expectedState) << "first mover " << c.firstMover;
        EXPECT_EQ(r.Clock, c.clock) << "first mover " << c.firstMover;
    }
}

TEST(NewGame, ClearsOnlyTheFromXOfTheMoveRecordsAndTheCounter) {
    TGameModel g = FreshModel(arTriangle, fmHuman);
    // No field starts at 0, so any clearing beyond the expected fields would show. A FromX of 0 is
    // enough to mean no move: {6, 6, 7, 6}, from (6,7) to (6,6), becomes {0, 6, 7, 6} with the
    // rest left as it was.
    g.LastHumanMove = {6, 6, 7, 6};
    g.LastComputerMove = {2, 3, 2, 2};
    g.CurrentMove = {5, 5, 5, 4};
    g.MoveCount = 41;
    g.PathEnd = 14;
    NewGame(g);
    EXPECT_EQ(g.LastHumanMove, (TMoveRec{0, 6, 7, 6}));
    EXPECT_EQ(g.LastComputerMove, (TMoveRec{0, 3, 2, 2}));
    EXPECT_EQ(g.CurrentMove, (TMoveRec{5, 5, 5, 4}));
    EXPECT_EQ(g.MoveCount, 0);
    EXPECT_EQ(g.PathEnd, 14);
}

TEST(StartPosition, OneSourceForTheBoardAndTheGoalMap) {
    for (const auto& [arrangement, start] :
         {std::pair{arTriangle, TriangleStart}, std::pair{arSquare, SquareStart}}) {
        // The two functions are held against the handwritten boards first, then NewGame against
        // the functions, so a difference between any of the three sources fails.
        EXPECT_EQ(StartBoardOf(arrangement), start);
        EXPECT_EQ(GoalMapOf(arrangement), Swapped(start));
        TGameModel g = FreshModel(arrangement, fmComputer);
        NewGame(g);
        EXPECT_EQ(g.Board, StartBoardOf(arrangement));
        EXPECT_EQ(g.GoalMap, GoalMapOf(arrangement));
    }
}

} // namespace
