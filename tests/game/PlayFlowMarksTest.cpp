// SPDX-License-Identifier: GPL-3.0-or-later
// The marks over the board as the play flow reports them, step by step through the games that
// decide them: the last move's mark through moves, passes, undo, loads, new games and the end,
// and the pick's mark through picks, a move's start, undo, loads and hints.

#include "game/HalfTurn.h"
#include "game/PlayFlow.h"
#include "support/BoardText.h"
#include "support/FlowAccess.h"
#include "support/PlayDriver.h"
#include "support/Positions.h"
#include "support/Printers.h"
#include "support/SampleGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using TStep = std::function<TPlayReport(TPlayFlow&)>;

// One step and the marks the screen shows after it.
struct TMarkStep {
    const char* What;
    TStep Step;
    // Left out of a row, this expects no last-move mark on the screen after the step, as when a
    // move has begun but is not yet shown.
    TMoveRec LastMove = NoMove;
    // Left out of a row, this expects no pick, which is the case after the steps that start a
    // move, undo, load or open a new game.
    TSquare Picked = NoSquare;
};

// The steps run in order on one flow, so a row's expected marks depend on the rows before it;
// inserting or moving a step changes what later ones must expect.
struct TMarkCase {
    const char* What;
    std::function<void(TPlayFlow&)> SetUp; // the game before the first step
    std::vector<TMarkStep> Steps;
};

// The coordinates are captured by value because the step runs long after this function has
// returned, when references to its parameters would dangle.
TStep Click(int x, int y) {
    return [=](TPlayFlow& f) { return f.Click(x, y); };
}
// One tick finishes the moves the table shows this way, since they are single steps, such as (4,2)
// to (4,1). A chain of jumps needs more ticks.
TStep Tick() {
    return [](TPlayFlow& f) { return f.Tick(); };
}
// Only starts the computer's move, leaving it on its way until a tick shows it. Rows that want the
// move played to its end use RunComputerMove instead.
TStep Computer(TMoveRec m) {
    return [=](TPlayFlow& f) {
        TGivenMove computer(m);
        return f.ComputerTurn(computer);
    };
}
TStep Pass() {
    return [](TPlayFlow& f) {
        TNoMove computer;
        return f.ComputerTurn(computer);
    };
}
TStep Undo() {
    return [](TPlayFlow& f) { return f.Undo(); };
}
// The computer is asked about the game turned half round, so the human's move is turned before it
// is given as the answer: (5,2) to (5,1) becomes (4,7) to (4,8). The table can then name hints in
// the board's own coordinates.
TStep Hint(TMoveRec suggested) {
    return [=](TPlayFlow& f) {
        TGivenMove computer(HalfTurned(suggested));
        return f.Hint(computer);
    };
}
TStep NewGame(int32_t firstMover) {
    return [=](TPlayFlow& f) { return f.NewGame({arTriangle, firstMover, lvNormal}); };
}
// Holds its own copy of the record, so the same step can be run without the caller keeping the
// record alive.
TStep Load(TGameRecord saved) {
    return [=](TPlayFlow& f) { return f.Resume(saved); };
}

// Puts the position straight into the model without a step of play, so no move or pick comes
// before the first row of the case.
void SetGame(TPlayFlow& flow, const TRows& rows, int32_t firstMover, TGameState state) {
    WritableGame(flow) = TriangleGame(rows, firstMover, lvNormal, state);
}

// On NeitherNear, the human to move.
const TMoveRec H1{4, 4, 2, 1}, C1{6, 6, 6, 5}, H2{5, 5, 2, 1}, C2{5, 5, 6, 5};
// From the triangle's start, the computer first.
const TMoveRec StartC1{4, 5, 1, 1}, StartH1{6, 6, 7, 6}, StartC2{3, 4, 2, 2};
// On ComputerNear: a move within the computer's home, then its last piece jumps home over it.
const TMoveRec WithinHome{8, 8, 6, 5}, JumpHome{8, 8, 4, 6}, HumanLast{5, 5, 2, 1};
const TMoveRec StepHome{8, 8, 4, 5};
// On SampleGame(): the human's move after the load and the computer's reply.
const TMoveRec AfterLoad{8, 8, 4, 3}, ReplyAfterLoad{2, 2, 3, 4};

// A source column of 0 is how a record says that there is no such move; the other fields keep the
// sample's values, so a mark must not be drawn from them.
TGameRecord SampleWithoutComputerMove() {
    TGameRecord s = SampleGame();
    s.LastComputerMove.FromX = 0;
    return s;
}

// Must stay above the table: the rows copy this value while the file's constants are being
// initialised, which happens in order of definition.
const TMoveRec Loaded = SampleGame().LastComputerMove;

// The rule behind the undo rows is that the mark returns to what stood before the pair, not simply
// to the latest move left. After H1, C1, H2, C2 an undo marks C1 again; after H1, a pass, H2 and
// C1 it marks H1, because the pass left that mark standing. With nothing before the pair, or only
// a loaded file's own pair, no mark remains. A refused undo leaves the mark as it is.
const TMarkCase MarkCases[] = {
    {"a pair, human first, and its undo",
     [](TPlayFlow& f) { SetGame(f, NeitherNear, fmHuman, gsHumanPick); },
     {
         {"pick", Click(4, 2), NoMove, {4, 2}},
         {"another pick", Click(5, 2), NoMove, {5, 2}},
         {"the same piece again", Click(5, 2), NoMove, {5, 2}},
         {"back to the first", Click(4, 2), NoMove, {4, 2}},
         {"a square out of reach", Click(8, 8), NoMove, {4, 2}},
         {"the human's move begins", Click(4, 1)},
         {"and is shown", Tick(), H1},
         {"the computer's move begins", Computer(C1)},
         {"and is shown", Tick(), C1},
         {"a pick", Click(3, 3), C1, {3, 3}},
         {"undo: nothing stood before the pair", Undo()},
         {"undo refused", Undo()},
     }},
    {"two pairs and an undo of the second",
     [](TPlayFlow& f) { SetGame(f, NeitherNear, fmHuman, gsHumanPick); },
     {
         {"the first pair", [](TPlayFlow& f) { return RunHumanMove(f, H1); }, H1},
         {"", [](TPlayFlow& f) { return RunComputerMove(f, C1); }, C1},
         {"the human's second move", [](TPlayFlow& f) { return RunHumanMove(f, H2); }, H2},
         {"the reply", [](TPlayFlow& f) { return RunComputerMove(f, C2); }, C2},
         {"undo: the first reply again", Undo(), C1},
     }},
    {"the computer first",
     [](TPlayFlow&) {},
     {
         {"a new game", NewGame(fmComputer)},
         {"its first move", [](TPlayFlow& f) { return RunComputerMove(f, StartC1); }, StartC1},
         {"the human's move", [](TPlayFlow& f) { return RunHumanMove(f, StartH1); }, StartH1},
         {"the reply begins", Computer(StartC2)},
         {"and is shown", Tick(), StartC2},
         {"undo: the computer's first move again", Undo(), StartC1},
     }},
    {"a pass keeps the human's move marked",
     [](TPlayFlow& f) { SetGame(f, NeitherNear, fmHuman, gsHumanPick); },
     {
         {"the human's move", [](TPlayFlow& f) { return RunHumanMove(f, H1); }, H1},
         {"the computer passes", Pass(), H1},
         {"a hint", Hint(H2), H1, {5, 2}},
         {"the human's next move begins", Click(5, 1)},
         {"and is shown", Tick(), H2},
         {"the reply", [](TPlayFlow& f) { return RunComputerMove(f, C1); }, C1},
         {"undo: the move before the pass", Undo(), H1},
     }},
    {"the computer home first, and the human's extra move taken back",
     [](TPlayFlow& f) { SetGame(f, ComputerNear, fmComputer, gsComputerTurn); },
     {
         {"within its home", [](TPlayFlow& f) { return RunComputerMove(f, WithinHome); },
          WithinHome},
         {"the human's move", [](TPlayFlow& f) { return RunHumanMove(f, H1); }, H1},
         {"the last piece home", [](TPlayFlow& f) { return RunComputerMove(f, JumpHome); },
          JumpHome},
         {"undo", Undo(), WithinHome},
     }},
    {"the human's extra move ends the game",
     [](TPlayFlow& f) { SetGame(f, ComputerNear, fmComputer, gsComputerTurn); },
     {
         {"the computer home", [](TPlayFlow& f) { return RunComputerMove(f, StepHome); }, StepHome},
         {"the extra move", [](TPlayFlow& f) { return RunHumanMove(f, HumanLast); }, HumanLast},
         {"undo refused at the end", Undo(), HumanLast},
         {"a new game", NewGame(fmHuman)},
     }},
    {"the human home first and the computer without its last move",
     [](TPlayFlow& f) { SetGame(f, HumanNear, fmHuman, gsHumanPick); },
     {
         {"home", [](TPlayFlow& f) { return RunHumanMove(f, HumanHomeStep); }, HumanHomeStep},
         {"no last move: the end", Pass(), HumanHomeStep},
     }},
    {"loads",
     [](TPlayFlow& f) { SetGame(f, NeitherNear, fmHuman, gsHumanPick); },
     {
         {"a move", [](TPlayFlow& f) { return RunHumanMove(f, H1); }, H1},
         {"", [](TPlayFlow& f) { return RunComputerMove(f, C1); }, C1},
         {"a load marks the file's last computer move", Load(SampleGame()), Loaded},
         {"a pick", Click(8, 8), Loaded, {8, 8}},
         {"a file without one leaves no mark, nor the pick", Load(SampleWithoutComputerMove())},
         {"the first file again", Load(SampleGame()), Loaded},
         {"undo: the file keeps nothing before its pair", Undo()},
         {"", Load(SampleGame()), Loaded},
         {"a move after the load", [](TPlayFlow& f) { return RunHumanMove(f, AfterLoad); },
          AfterLoad},
         {"", [](TPlayFlow& f) { return RunComputerMove(f, ReplyAfterLoad); }, ReplyAfterLoad},
         {"undo: the loaded move again", Undo(), Loaded},
         {"a pick", Click(8, 8), Loaded, {8, 8}},
         {"a new game drops both", NewGame(fmHuman)},
     }},
};

TEST(PlayFlowMarks, FollowEachStepOfPlay) {
    for (const TMarkCase& c : MarkCases) {
        SCOPED_TRACE(c.What);
        TPlayFlow flow;
        c.SetUp(flow);
        for (const TMarkStep& s : c.Steps) {
            SCOPED_TRACE(s.What);
            // A copy taken before the step, since the step changes the flow's screen and the
            // report is checked against the difference.
            const TScreen before = flow.Screen();
            const TPlayReport r = s.Step(flow);
            // A fatal assertion inside a helper such as RunHumanMove leaves only that helper, so
            // the test has to stop here itself rather than compare marks after a step that went
            // wrong.
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            EXPECT_EQ(flow.Screen().LastMove, s.LastMove);
            EXPECT_EQ(flow.Screen().Picked, s.Picked);
            // A report carries a mark only when it changes.
            EXPECT_EQ(r.LastMove,
                      s.LastMove == before.LastMove ? std::nullopt : std::optional(s.LastMove));
            // An empty field means unchanged, while NoSquare means the mark was taken away.
            // Picking (5,2) twice reports it the first time and nothing the second; starting the
            // move then reports NoSquare.
            EXPECT_EQ(r.Picked, s.Picked == before.Picked ? std::nullopt : std::optional(s.Picked));
            // The pick's mark stands on the enlarged piece, and only while it waits.
            if (s.Picked != NoSquare) {
                EXPECT_EQ(flow.Game().GameState, gsHumanTarget);
                EXPECT_EQ(flow.Screen().At(s.Picked.X, s.Picked.Y), TSquarePicture::HumanPicked);
            } else {
                // Together with the branch above this makes the two equivalent: a pick is marked
                // exactly when the game waits for a target.
                EXPECT_NE(flow.Game().GameState, gsHumanTarget);
            }
        }
    }
}

// The mark of a step that starts a move goes with the start, while the move is shown; a tick
// in the middle of a chain changes no mark.
TEST(PlayFlowMarks, StayAwayWhileAChainIsShown) {
    TPlayFlow flow;
    // Rows are y from the top and characters are x, so the human's piece on (1,8) has three jumps
    // ahead: over (1,7) to (1,6), over (2,6) to (3,6), and over (3,5) to (3,4). It takes a chain
    // this long for one tick to leave the move unfinished.
    SetGame(flow,
            {"........", "........", "........", "........", "..1.....", ".2......", "1.......",
             "2......."},
            fmHuman, gsHumanPick);
    flow.Click(1, 8);
    const TPlayReport start = flow.Click(3, 4);
    EXPECT_FALSE(start.LastMove) << "no mark stood";
    // The pick did stand, so its removal is reported, unlike the last move's mark, which was
    // absent before and after.
    EXPECT_EQ(start.Picked, NoSquare);
    const TPlayReport middle = flow.Tick();
    // Guards the premise: if the chain were already over, the two checks below would not be
    // looking at its middle.
    ASSERT_EQ(flow.Game().GameState, gsHumanAnim);
    EXPECT_FALSE(middle.LastMove);
    EXPECT_FALSE(middle.Picked);
    // The mark names the whole chain from its start (1,8) to its end (3,4), not the last jump.
    EXPECT_EQ(RunDisplay(flow).LastMove, (TMoveRec{1, 3, 8, 4}));
}

} // namespace
