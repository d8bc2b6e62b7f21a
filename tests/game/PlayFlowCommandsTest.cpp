// SPDX-License-Identifier: GPL-3.0-or-later
// The play flow between moves: a new game, the resume of a loaded game and undo of a pair, and
// each step refused outside its states.

#include "game/NewGame.h"
#include "game/PlayFlow.h"
#include "support/BoardText.h"
#include "support/FlowAccess.h"
#include "support/PlayDriver.h"
#include "support/SampleGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(PlayFlowNewGame, HidesTheFaceSwitchesUndoOffSaveOnAndPaintsEverySquare) {
    TPlayFlow flow;
    TGameModel& g = WritableGame(flow);
    g.Arrangement = arTriangle;
    g.GameState = gsGameOver;
    const TPlayReport r = flow.NewGame();
    EXPECT_EQ(r.Result, TGameResult::None);
    EXPECT_EQ(r.UndoAvailable, false);
    EXPECT_EQ(r.SaveAvailable, true);
    EXPECT_FALSE(r.AskRecordName);
    EXPECT_EQ(r.SquareCount, 64);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const TSquarePicture expected = g.Board(x, y) == cComputer
                                                ? TSquarePicture::ComputerPiece
                                            : g.Board(x, y) == cHuman ? TSquarePicture::HumanPiece
                                                                      : TSquarePicture::Empty;
            EXPECT_EQ(flow.Screen().At(x, y), expected) << x << "," << y;
        }
}

// A load takes exactly the saved fields into the game; the play flow then shows it and gives
// the human the move.
TEST(PlayFlowResume, TakesExactlyTheSavedFields) {
    TPlayFlow flow;
    TGameModel& g = WritableGame(flow);
    g.GameState = gsHumanTarget;
    g.CurrentMove = {.FromX = 8, .ToX = 7, .FromY = 8, .ToY = 8};
    g.PathEnd = 14;
    flow.Resume(SampleGame());

    EXPECT_EQ(RecordOf(g), SampleGame());
    EXPECT_EQ(g.CurrentMove, (TMoveRec{.FromX = 8, .ToX = 7, .FromY = 8, .ToY = 8}));
    EXPECT_EQ(g.PathEnd, 14);
}

TEST(PlayFlowResume, TakesTheRecordRepaintsAndGivesTheHumanTheMove) {
    TPlayFlow flow;
    const TGameModel& g = flow.Game();
    ASSERT_EQ(g.GameState, gsGameOver);
    const TPlayReport r = flow.Resume(SampleGame());

    EXPECT_EQ(RecordOf(g), SampleGame());
    EXPECT_EQ(g.GameState, gsHumanPick);
    EXPECT_EQ(r.Result, TGameResult::None);
    EXPECT_EQ(r.SaveAvailable, true);
    EXPECT_FALSE(r.Clock) << "a load leaves the clocks alone";
    EXPECT_FALSE(r.AskRecordName);
    ASSERT_EQ(r.SquareCount, 64);
    EXPECT_EQ(flow.Screen().At(1, 5), TSquarePicture::ComputerPiece);
    EXPECT_EQ(flow.Screen().At(1, 4), TSquarePicture::Empty);
    EXPECT_EQ(flow.Screen().At(8, 4), TSquarePicture::HumanPiece);
}

TEST(PlayFlowResume, DropsAPickedPieceAndOffersUndoOnlyWhenBothMovesArePresent) {
    struct Case {
        int32_t humanFromX, computerFromX;
        bool undo;
    };
    for (const Case c :
         {Case{8, 1, true}, Case{0, 1, false}, Case{8, 0, false}, Case{0, 0, false}}) {
        TGameRecord s = SampleGame();
        s.LastHumanMove.FromX = c.humanFromX;
        s.LastComputerMove.FromX = c.computerFromX;
        TPlayFlow flow;
        const TGameModel& g = flow.Game();
        flow.Resume(s);
        flow.Click(8, 8);
        ASSERT_EQ(flow.Screen().At(8, 8), TSquarePicture::HumanPicked);
        const TPlayReport r = flow.Resume(s);
        EXPECT_EQ(r.UndoAvailable, c.undo) << c.humanFromX << " " << c.computerFromX;
        EXPECT_EQ(flow.Screen().At(8, 8), TSquarePicture::HumanPiece);
        EXPECT_EQ(g.GameState, gsHumanPick);
    }
}

// A pair on a board where nobody is near home: the human stepped (4,5) -> (5,5), and the
// computer's reply (4,4) -> (4,5) landed on the square the human left.
const TRows BeforeThePair = {"........", "........", "........", "...1....",
                             "...2....", "........", "........", "........"};
const TMoveRec HumanStep{4, 5, 5, 5};
const TMoveRec Reply{4, 4, 4, 5};

void PlayThePair(TPlayFlow& flow) {
    TGameModel& g = WritableGame(flow);
    g = TriangleGame(BeforeThePair, fmHuman, lvNormal, gsHumanPick);
    g.GoalMap = GoalMapOf(arSquare); // nobody is near home
    g.MoveCount = 5;
    RunHumanMove(flow, HumanStep);
    RunComputerMove(flow, Reply);
}

// Undo gives the square the human left back to the human and the computer's piece its own
// start, whatever piece is picked meanwhile; the records lose their sources only.
TEST(PlayFlowUndo, RestoresThePairInTheRightOrder) {
    for (const bool picked : {false, true}) {
        TPlayFlow flow;
        const TGameModel& g = flow.Game();
        PlayThePair(flow);
        ASSERT_EQ(g.GameState, gsHumanPick);
        if (picked) flow.Click(5, 5);
        const TPlayReport r = flow.Undo();
        EXPECT_EQ(RowsOf(g.Board), RowsOf(BoardFromRows(BeforeThePair)));
        EXPECT_EQ(flow.Screen().At(4, 5), TSquarePicture::HumanPiece);
        EXPECT_EQ(flow.Screen().At(4, 4), TSquarePicture::ComputerPiece);
        EXPECT_EQ(flow.Screen().At(5, 5), TSquarePicture::Empty);
        EXPECT_EQ(r.UndoAvailable, false);
        EXPECT_EQ(g.GameState, gsHumanPick);
        EXPECT_EQ(g.MoveCount, 5);
        EXPECT_EQ(g.LastHumanMove, (TMoveRec{0, HumanStep.ToX, HumanStep.FromY, HumanStep.ToY}));
        EXPECT_EQ(g.LastComputerMove, (TMoveRec{0, Reply.ToX, Reply.FromY, Reply.ToY}));
        const TPlayReport again = flow.Undo();
        EXPECT_EQ(again.SquareCount, 0) << "one pair only";
        ASSERT_EQ(again.EventCount, 1);
        EXPECT_EQ(again.Events[0], TPlayEvent::NothingToTakeBack());
        EXPECT_EQ(RowsOf(g.Board), RowsOf(BoardFromRows(BeforeThePair)));
    }
}

// Undo acts on the human's turn with both moves of the pair on record; records that point off
// the board come only from a damaged saved game.
struct TRefusedUndo {
    const char* what;
    TGameState state;
    std::function<void(TMoveRec& human, TMoveRec& computer)> damage;
};

const TRefusedUndo RefusedUndos[] = {
    {"game over", gsGameOver, {}},
    {"the computer to move", gsComputerTurn, {}},
    {"the human's move shown", gsHumanAnim, {}},
    {"the computer's move shown", gsComputerAnim, {}},
    {"no human move on record", gsHumanPick, [](TMoveRec& h, TMoveRec&) { h.FromX = 0; }},
    {"a negative source", gsHumanTarget, [](TMoveRec& h, TMoveRec&) { h.FromX = -3; }},
    {"no computer move on record", gsHumanPick, [](TMoveRec&, TMoveRec& c) { c.FromX = 0; }},
    {"a source off the board", gsHumanPick, [](TMoveRec& h, TMoveRec&) { h.FromY = 12; }},
    {"a destination off the board", gsHumanPick, [](TMoveRec&, TMoveRec& c) { c.ToX = 9; }},
};

TEST(PlayFlowUndo, IsRefusedOutsideTheHumansTurnAndOnDamagedRecords) {
    for (const TRefusedUndo& c : RefusedUndos) {
        SCOPED_TRACE(c.what);
        TPlayFlow flow;
        TGameModel& g = WritableGame(flow);
        PlayThePair(flow);
        if (c.damage) c.damage(g.LastHumanMove, g.LastComputerMove);
        g.GameState = c.state;
        const TGameRecord record = RecordOf(g);
        const TScreen screen = flow.Screen();
        // Between moves the human asked for it, and hears why nothing happens.
        TPlayReport told;
        if (c.state == gsGameOver) told.Tell(TPlayEvent::Over(screen.Result));
        if (c.state == gsHumanPick || c.state == gsHumanTarget)
            told.Tell(TPlayEvent::NothingToTakeBack());
        EXPECT_EQ(flow.Undo(), told);
        EXPECT_EQ(RecordOf(g), record);
        EXPECT_EQ(g.GameState, c.state);
        EXPECT_TRUE(flow.Screen() == screen);
    }
}

} // namespace
