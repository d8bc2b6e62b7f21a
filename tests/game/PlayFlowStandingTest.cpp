// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game stands, as the flow tells a player who asks: pairs made, whose move or the
// result, each side's pieces home, the arrangement and level, the piece picked; and the load's
// event, which tells the same of the game it resumes.

#include "game/PlayFlow.h"
#include "support/BoardText.h"
#include "support/FlowAccess.h"
#include "support/PlayDriver.h"
#include "support/Positions.h"
#include "support/SampleGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// clang-format off
// Each side's pieces on the other's goal squares: none of them is home.
const TRows Swapped = {"1111....", "111.....", "11......", "1.......",
                       ".......2", "......22", ".....222", "....2222"};
// clang-format on

struct TStandingCase {
    const char* what;
    std::function<void(TPlayFlow&)> reach;
    TStanding expected;
};

TStanding Expect(int32_t pairs, int32_t toMove, TGameResult result, int humanHome, int computerHome,
                 TGameSettings settings, int pieces = 10, TSquare picked = NoSquare) {
    return {pairs, toMove, result, humanHome, pieces, computerHome, pieces, settings, picked};
}

const TGameSettings TriangleHumanNormal{arTriangle, fmHuman, lvNormal};
const TGameSettings TriangleComputerEasy{arTriangle, fmComputer, lvEasy};

const TStandingCase Cases[] = {
    {"a new triangle game, the human first", [](TPlayFlow& f) { f.NewGame(TriangleHumanNormal); },
     Expect(0, cHuman, TGameResult::None, 0, 0, TriangleHumanNormal)},
    {"a new square game, the computer first",
     [](TPlayFlow& f) {
         f.NewGame({arSquare, fmComputer, lvEasy});
     },
     Expect(0, cComputer, TGameResult::None, 0, 0, {arSquare, fmComputer, lvEasy}, 9)},
    {"in the middle, a piece picked",
     [](TPlayFlow& f) {
         WritableGame(f) = TriangleGame(HumanNear, fmComputer, lvEasy, gsHumanPick);
         f.Click(1, 5);
     },
     Expect(5, cHuman, TGameResult::None, 9, 4, TriangleComputerEasy, 10, {1, 5})},
    {"the human's move on its way: nothing picked any more",
     [](TPlayFlow& f) {
         WritableGame(f) = TriangleGame(HumanNear, fmHuman, lvNormal, gsHumanPick);
         f.Click(3, 2);
         f.Click(4, 2);
     },
     Expect(5, cHuman, TGameResult::None, 9, 4, TriangleHumanNormal)},
    {"the computer to move",
     [](TPlayFlow& f) {
         WritableGame(f) = TriangleGame(HumanNear, fmHuman, lvNormal, gsHumanPick);
         RunHumanMove(f, {3, 4, 2, 2}); // a piece home steps out
     },
     Expect(5, cComputer, TGameResult::None, 8, 4, TriangleHumanNormal)},
    {"the computer's move on its way",
     [](TPlayFlow& f) {
         WritableGame(f) = TriangleGame(HumanNear, fmComputer, lvEasy, gsComputerTurn);
         TGivenMove computer({4, 4, 6, 5});
         f.ComputerTurn(computer);
     },
     Expect(5, cComputer, TGameResult::None, 9, 4, TriangleComputerEasy)},
    {"over: the human came home second and won",
     [](TPlayFlow& f) {
         WritableGame(f) = TriangleGame(HumanNear, fmComputer, lvEasy, gsHumanPick);
         RunHumanMove(f, {1, 1, 5, 4});
     },
     Expect(6, cEmpty, TGameResult::HumanWon, 10, 4, TriangleComputerEasy)},
    {"the goal squares are each side's own",
     [](TPlayFlow& f) { WritableGame(f) = TriangleGame(Swapped, fmHuman, lvNormal, gsHumanPick); },
     Expect(5, cHuman, TGameResult::None, 0, 0, TriangleHumanNormal)},
    {"a loaded game: the human to move",
     [](TPlayFlow& f) {
         TGameRecord saved = SampleGame();
         saved.MoveCount = 37;
         f.Resume(saved);
     },
     Expect(37, cHuman, TGameResult::None, -1, -1,
            {SampleGame().Arrangement, SampleGame().FirstMover, SampleGame().Level}, -1)},
};

TEST(PlayFlowStanding, TellsPairsTurnOrResultPiecesHomeAndSettings) {
    for (const TStandingCase& c : Cases) {
        SCOPED_TRACE(c.what);
        TPlayFlow flow;
        c.reach(flow);
        TStanding seen = flow.Standing();
        TStanding expected = c.expected;
        if (expected.HumanPieces < 0) {
            // The sample's counts, worked out afresh from its board and goal map.
            const TGameRecord s = SampleGame();
            expected.HumanPieces = CountCells(s.Board, cHuman);
            expected.ComputerPieces = CountCells(s.Board, cComputer);
            expected.HumanHome = expected.ComputerHome = 0;
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y) {
                    expected.HumanHome += s.Board(x, y) == cHuman && s.GoalMap(x, y) == cHuman;
                    expected.ComputerHome +=
                        s.Board(x, y) == cComputer && s.GoalMap(x, y) == cComputer;
                }
        }
        EXPECT_EQ(seen.MoveCount, expected.MoveCount);
        EXPECT_EQ(seen.ToMove, expected.ToMove);
        EXPECT_EQ(seen.Result, expected.Result);
        EXPECT_EQ(seen.HumanHome, expected.HumanHome);
        EXPECT_EQ(seen.HumanPieces, expected.HumanPieces);
        EXPECT_EQ(seen.ComputerHome, expected.ComputerHome);
        EXPECT_EQ(seen.ComputerPieces, expected.ComputerPieces);
        EXPECT_EQ(seen.Settings, expected.Settings);
        EXPECT_EQ(seen.Picked, expected.Picked);
    }
}

// The load's event tells what the game it resumes is: settings, pairs made and the human to
// move, the same as the standing right after it.
TEST(PlayFlowStanding, TheLoadsEventTellsTheResumedGame) {
    TGameRecord saved = SampleGame();
    saved.MoveCount = 37;
    saved.Level = lvEasy;
    TPlayFlow flow;
    const TPlayReport r = flow.Resume(saved);
    ASSERT_EQ(r.EventCount, 1);
    const TPlayEvent& e = r.Events[0];
    EXPECT_EQ(e.Kind, TPlayEventKind::LoadedGameResumed);
    EXPECT_EQ(e.MoveCount, 37);
    EXPECT_EQ(e.Side, cHuman);
    EXPECT_EQ(e.Settings, (TGameSettings{saved.Arrangement, saved.FirstMover, lvEasy}));
    const TStanding s = flow.Standing();
    EXPECT_EQ(s.MoveCount, e.MoveCount);
    EXPECT_EQ(s.ToMove, e.Side);
    EXPECT_EQ(s.Settings, e.Settings);
}

} // namespace
