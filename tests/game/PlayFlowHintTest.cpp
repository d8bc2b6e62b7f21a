// SPDX-License-Identifier: GPL-3.0-or-later
// The hint in the play flow: what the computer is asked, the pick it makes, the human without
// a move, when it is available, and the best games it keeps a game out of.

#include "game/HalfTurn.h"
#include "game/NewGame.h"
#include "game/PlayFlow.h"
#include "support/BoardText.h"
#include "support/FlowAccess.h"
#include "support/PlayDriver.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

const TMoveRec HumanStep{4, 4, 2, 1};  // on NeitherNear
const TMoveRec HumanAside{1, 2, 5, 5}; // on HumanNear, not home
const TMoveRec Reply{4, 4, 6, 5};      // on HumanNear after HumanAside

// A computer that answers with the move it is given, in the coordinates of the game it is
// asked about, and keeps that game.
class TAsked : public IComputerPlayer {
  public:
    explicit TAsked(std::optional<TMoveRec> answer) : Answer(answer) {}
    bool ChooseMove(const TGameModel& game, TMoveRec& chosen) override {
        ++Calls;
        Seen = game;
        if (Answer) chosen = *Answer;
        return Answer.has_value();
    }
    std::optional<TMoveRec> Answer;
    int Calls = 0;
    TGameModel Seen;
};

// A computer that suggests the human's move m on the turned game.
TAsked Suggesting(TMoveRec m) {
    return TAsked(HalfTurned(m));
}

TEST(PlayFlowHint, AsksTheComputerOnTheGameTurnedHalfRoundThreePliesDeep) {
    for (const int32_t level : {lvNormal, lvEasy}) {
        TPlayFlow flow;
        TGameModel& g = WritableGame(flow);
        g = TriangleGame(NeitherNear, fmHuman, level, gsHumanPick);
        g.SearchDepth = 5;
        TAsked computer = Suggesting(HumanStep);
        const TPlayReport r = flow.Hint(computer);
        ASSERT_EQ(computer.Calls, 1);
        EXPECT_EQ(RowsOf(computer.Seen.Board), RowsOf(HalfTurned(BoardFromRows(NeitherNear))));
        EXPECT_EQ(computer.Seen.GoalMap, GoalMapOf(arTriangle)) << "the arrangement's own";
        EXPECT_EQ(computer.Seen.Level, level);
        EXPECT_EQ(computer.Seen.SearchDepth, 3);
        EXPECT_EQ(computer.Seen.GameState, gsComputerTurn);
        EXPECT_EQ(EventsOf(r), (std::vector{TPlayEvent::Picked(4, 2),
                                            TPlayEvent::Hinted(HumanStep, level == lvNormal)}));
        EXPECT_EQ(g.Board, BoardFromRows(NeitherNear)) << "a hint moves nothing";
        EXPECT_EQ(g.SearchDepth, 5);
        EXPECT_EQ(g.GameState, gsHumanTarget);
    }
}

// The report of the hint is the report of a click on the suggested piece, and its event.
TEST(PlayFlowHint, PicksTheSuggestedPieceAsAClickOnItWould) {
    struct Case {
        const char* what;
        std::optional<std::pair<int, int>> pickedBefore;
    };
    for (const Case& c : {Case{"nothing picked", {}}, Case{"another piece picked", {{3, 3}}},
                          Case{"the suggested piece picked", {{4, 2}}}}) {
        SCOPED_TRACE(c.what);
        TPlayFlow hinted, clicked;
        for (TPlayFlow* f : {&hinted, &clicked}) {
            WritableGame(*f) = TriangleGame(NeitherNear, fmHuman, lvEasy, gsHumanPick);
            if (c.pickedBefore) {
                f->Click(c.pickedBefore->first, c.pickedBefore->second);
                f->Click(8, 8); // out of reach, kept as the destination
            }
        }
        TAsked computer = Suggesting(HumanStep);
        TPlayReport hint = hinted.Hint(computer);
        const TPlayReport click = clicked.Click(HumanStep.FromX, HumanStep.FromY);
        ASSERT_GT(hint.EventCount, 0);
        EXPECT_EQ(hint.Events[static_cast<std::size_t>(hint.EventCount - 1)],
                  TPlayEvent::Hinted(HumanStep, false));
        --hint.EventCount;
        hint.Events[static_cast<std::size_t>(hint.EventCount)] = {};
        EXPECT_EQ(hint, click);
        EXPECT_TRUE(hinted.Screen() == clicked.Screen());
        EXPECT_EQ(hinted.Game().CurrentMove, clicked.Game().CurrentMove);
        EXPECT_EQ(hinted.Game().GameState, gsHumanTarget);

        // A click on the target then plays the suggestion.
        hinted.Click(HumanStep.ToX, HumanStep.ToY);
        EXPECT_EQ(hinted.Game().GameState, gsHumanAnim);
        EXPECT_EQ(EventsOf(RunDisplay(hinted)),
                  (std::vector{TPlayEvent::Shown(cHuman, HumanStep)}));
    }
}

// A human walled in has no move to suggest: the hint says so, and nothing else changes, not
// even the pick. No hint was given, so the game stays on the record.
TEST(PlayFlowHint, TellsWhenTheHumanHasNoMoveAndChangesNothing) {
    for (const bool picked : {false, true}) {
        TPlayFlow flow;
        TGameModel& g = WritableGame(flow);
        g = TriangleGame(NeitherNear, fmHuman, lvNormal, gsHumanPick);
        if (picked) flow.Click(3, 3);
        const TGameModel before = g;
        const TScreen screen = flow.Screen();
        TNoMove computer;
        TPlayReport told;
        told.Tell(TPlayEvent::NoMoveToHint());
        EXPECT_EQ(flow.Hint(computer), told);
        EXPECT_EQ(RecordOf(g), RecordOf(before));
        EXPECT_EQ(g.GameState, before.GameState);
        EXPECT_EQ(g.CurrentMove, before.CurrentMove);
        EXPECT_FALSE(g.HintGiven);
        EXPECT_TRUE(flow.Screen() == screen);
    }
}

// After every kind of step the hint is available exactly when it acts: on the human's turn.
TEST(PlayFlowHint, IsAvailableExactlyOnTheHumansTurn) {
    TPlayFlow flow;
    const TGameModel& g = flow.Game();
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(flow.Screen().HintAvailable,
                  g.GameState == gsHumanPick || g.GameState == gsHumanTarget)
            << "state " << int(g.GameState);
    };
    flow.NewGame({arTriangle, fmComputer, lvNormal});
    check("a new game, the computer first");
    RunComputerMove(flow, {1, 1, 4, 5});
    check("the computer's move shown");
    flow.Click(8, 5);
    check("a pick");
    flow.Click(8, 4);
    check("the human's move started");
    RunDisplay(flow);
    check("the human's move shown");
    TNoMove none;
    flow.ComputerTurn(none);
    check("the computer passes");
    flow.Resume(RecordOf(g));
    check("a loaded game");
    TAsked computer = Suggesting({8, 8, 4, 5});
    flow.Hint(computer);
    check("a hint");
    flow.Undo();
    check("undo refused");
    flow.NewGame({arSquare, fmHuman, lvEasy});
    check("a new game, the human first");
    WritableGame(flow) = TriangleGame(HumanNear, fmComputer, lvNormal, gsHumanPick);
    TPlayFlowTestAccess::ShowBoard(flow);
    RunHumanMove(flow, HumanHomeStep);
    check("the game won");
    flow.NewGame();
    check("a new game after the end");
}

// A human win on the normal level asks for the record only in a game without a hint: undo keeps
// the hint on the game, a new game and a loaded game start without it.
struct TRecordCase {
    const char* what;
    std::function<void(TPlayFlow&)> before; // from HumanNear, the human to move
    bool asked;
};

void Hint(TPlayFlow& f, TMoveRec suggested = HumanHomeStep) {
    TAsked computer = Suggesting(suggested);
    f.Hint(computer);
}

// The position again, as a new game or a load leaves the game otherwise.
void BackToHumanNear(TPlayFlow& f) {
    TGameModel& g = WritableGame(f);
    g.Board = BoardFromRows(HumanNear);
    g.GoalMap = GoalMapOf(arTriangle);
    g.GameState = gsHumanPick;
    TPlayFlowTestAccess::ShowBoard(f);
}

const TRecordCase RecordCases[] = {
    {"no hint", {}, true},
    {"a hint", [](TPlayFlow& f) { Hint(f); }, false},
    {"a hint, then a pair taken back",
     [](TPlayFlow& f) {
         Hint(f);
         RunHumanMove(f, HumanAside);
         RunComputerMove(f, Reply);
         f.Undo();
     },
     false},
    {"a hint taken back with its pair",
     [](TPlayFlow& f) {
         RunHumanMove(f, HumanAside);
         RunComputerMove(f, Reply);
         Hint(f, {2, 1, 5, 5});
         f.Undo();
     },
     false},
    {"a hint, then a new game",
     [](TPlayFlow& f) {
         Hint(f);
         f.NewGame();
         BackToHumanNear(f);
     },
     true},
    {"a hint, then a loaded game",
     [](TPlayFlow& f) {
         Hint(f);
         f.Resume(RecordOf(f.Game()));
     },
     true},
    {"a hint with no move to suggest",
     [](TPlayFlow& f) {
         TNoMove computer;
         f.Hint(computer);
     },
     true},
};

TEST(PlayFlowHint, AGameWithAHintEntersNoBestGames) {
    for (const TRecordCase& c : RecordCases) {
        SCOPED_TRACE(c.what);
        TPlayFlow flow;
        WritableGame(flow) = TriangleGame(HumanNear, fmComputer, lvNormal, gsHumanPick);
        if (c.before) c.before(flow);
        ASSERT_TRUE(flow.HumansTurn());
        const TPlayReport r = RunHumanMove(flow, HumanHomeStep);
        ASSERT_EQ(r.Result, TGameResult::HumanWon);
        EXPECT_EQ(r.AskRecordName, c.asked);
    }
}

// The other road to a human win: the human moved first, came home, and the computer has no
// last move.
TEST(PlayFlowHint, NoRecordEitherWhenTheComputerHasNoLastMove) {
    for (const bool hinted : {false, true}) {
        TPlayFlow flow;
        WritableGame(flow) = TriangleGame(HumanNear, fmHuman, lvNormal, gsHumanPick);
        if (hinted) Hint(flow, HumanHomeStep);
        RunHumanMove(flow, HumanHomeStep);
        TNoMove computer;
        const TPlayReport r = flow.ComputerTurn(computer);
        ASSERT_EQ(r.Result, TGameResult::HumanWon);
        EXPECT_EQ(r.AskRecordName, !hinted);
    }
}

// The note that the game leaves the record comes with the first hint of a game on the normal
// level only: not again after undo, again in a new or loaded game, never on the easy level.
TEST(PlayFlowHint, SaysOnceAGameOnTheNormalLevelWhenItLeavesTheRecord) {
    TPlayFlow flow;
    WritableGame(flow) = TriangleGame(HumanNear, fmComputer, lvNormal, gsHumanPick);
    const auto note = [&]() {
        TAsked computer = Suggesting(HumanAside);
        const TPlayReport r = flow.Hint(computer);
        EXPECT_GT(r.EventCount, 0);
        const TPlayEvent& e = r.Events[static_cast<std::size_t>(r.EventCount - 1)];
        EXPECT_EQ(e.Kind, TPlayEventKind::HintGiven);
        return e.OffTheRecord;
    };
    EXPECT_TRUE(note()) << "the first";
    EXPECT_FALSE(note()) << "the second";
    RunHumanMove(flow, HumanAside);
    RunComputerMove(flow, Reply);
    flow.Undo();
    EXPECT_FALSE(note()) << "after undo";
    flow.Resume(RecordOf(flow.Game()));
    EXPECT_TRUE(note()) << "in a loaded game";
    flow.NewGame();
    BackToHumanNear(flow);
    EXPECT_TRUE(note()) << "in a new game";
    flow.NewGame({arTriangle, fmComputer, lvEasy});
    BackToHumanNear(flow);
    EXPECT_FALSE(note()) << "on the easy level";
}

} // namespace
