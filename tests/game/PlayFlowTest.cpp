// SPDX-License-Identifier: GPL-3.0-or-later
// The play flow: what follows a completed move, the computer without a move, the order in
// which a chain of jumps is shown, the human's clicks, the computer's turn, the states each step
// acts in, and the events of each step.

#include "game/PlayFlow.h"
#include "game/HalfTurn.h"
#include "game/NewGame.h"
#include "support/BoardText.h"
#include "support/FlowAccess.h"
#include "support/PlayDriver.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Checks the flow from click to finished move to the next turn, largely by tables whose rows give
// a position and its outcome. A test takes a fresh flow, overwrites its game through WritableGame,
// runs clicks, ticks or computer turns, and compares the game, the screen and the returned report.
// A human move is two clicks and then ticks until its display ends; a computer move is
// ComputerTurn and then ticks. Scripted computers answer with a fixed move or with none, so
// results do not hang on a search. The printer here spells out an event when GoogleTest reports a
// mismatch, and stands outside the unnamed namespace so that lookup by the event's type finds it.
static void PrintTo(const TPlayEvent& e, std::ostream* os) {
    // Indexed by the numeric value of the event's kind, so the twelve texts must keep the order of
    // that enumeration. A kind added in the middle needs its text at the same place, and one added
    // at the end without a text would read past the array.
    static const char* const kinds[] = {
        "picked", "dropped",  "shown",   "passed",  "taken back",
        "ended",  "new game", "resumed", "refused", "nothing to take back",
        "hint",   "no hint"};
    *os << kinds[static_cast<int>(e.Kind)] << " (" << int(e.X) << "," << int(e.Y) << ") side "
        << e.Side << " move " << e.Move.FromX << e.Move.FromY << e.Move.ToX << e.Move.ToY
        << " reply " << e.Reply.FromX << e.Reply.FromY << e.Reply.ToX << e.Reply.ToY << " result "
        << int(e.Result) << " settings " << e.Settings.Arrangement << e.Settings.FirstMover
        << e.Settings.Level << (e.OffTheRecord ? " off the record" : "") << " pairs "
        << e.MoveCount;
}

namespace {

using TSquare = std::pair<int, int>;

// clang-format off
const TRows HumanHome = {"2222....", "222.....", "22......", "2.......",
                         "........", "...111..", "...111..", "...1111."};
// The first string is y = 1 and the first character of a string is x = 1; 2 is a human piece and 1
// a computer piece. Here the computer fills its ten goal squares at the lower right, 1 + 2 + 3 + 4
// from the fifth row down, while the human is still on the way.
const TRows ComputerHome = {"........", "...22...", "..222...", "..222...",
                            "..22...1", "......11", ".....111", "....1111"};
// The computer is home and the human is one step short: the piece on (1,5) has to reach (1,4), the
// last free square of the human's triangle at the upper left.
const TRows ComputerHomeHumanNear = {"2222....", "222.....", "22......", "........",
                                     "2......1", "......11", ".....111", "....1111"};
// The mirror case: the human is home and the computer's piece on (8,4) lacks one step down to
// (8,5).
const TRows HumanHomeComputerNear = {"2222....", "222.....", "22......", "2......1",
                                     "........", "......11", ".....111", "....1111"};
// clang-format on

const TMoveRec HumanOtherStep{4, 4, 2, 1};
// The four numbers of a move are from x, to x, from y, to y. This one therefore goes from (8,4) to
// (8,5), not from (8,8) to (4,5).
const TMoveRec ComputerHomeStep{8, 8, 4, 5};
// From (6,6) to (7,6), a sideways step that brings nobody home. The positions it is played on need
// a computer piece on (6,6) and an empty (7,6).
const TMoveRec ComputerOtherStep{6, 7, 6, 6};

// The first two values mean that the game goes on with that side to move; the other three mean
// that it is over. The test derives its check of the screen's result from this split.
enum class TNext { Computer, Human, HumanWon, ComputerWon, Draw };

// One completed move and what must follow it. The position is the one before the move, and the
// piece named by the move must stand in it.
struct TAfterCase {
    const char* what;
    // Chooses the side that moves, and with it the state the game starts in and the helper that
    // plays the move.
    bool humanMoves;
    TRows rows;
    TMoveRec move;
    int32_t firstMover;
    int32_t level;
    TNext next;
    int countAfter;
    // With 5 pairs before the move, a result of 5 says that the move did not complete a pair and 6
    // says that it did. The rows about the cap give their own start.
    int countBefore = 5;
};

// A pair is complete when the side that moved second has moved: with the human first, the human's
// move leaves 5 and the computer's makes 6, and with the computer first it is the other way round.
// The same order decides a last move. A first mover who comes home hands the turn over, so the
// other side can still draw, while a second mover who comes home first wins at once.
const TAfterCase AfterCases[] = {
    {"human, nobody home, human first", true, NeitherNear, HumanOtherStep, fmHuman, lvNormal,
     TNext::Computer, 5},
    {"human, nobody home, computer first", true, NeitherNear, HumanOtherStep, fmComputer, lvNormal,
     TNext::Computer, 6},
    {"human home first, human first: the computer's last move", true, HumanNear, HumanHomeStep,
     fmHuman, lvNormal, TNext::Computer, 5},
    {"human home first, computer first: won at once", true, HumanNear, HumanHomeStep, fmComputer,
     lvNormal, TNext::HumanWon, 6},
    {"the same on the easy level", true, HumanNear, HumanHomeStep, fmComputer, lvEasy,
     TNext::HumanWon, 6},
    {"human moves, the computer is home", true, ComputerHome, HumanOtherStep, fmHuman, lvNormal,
     TNext::ComputerWon, 5},
    {"human comes home after the computer, human first", true, ComputerHomeHumanNear, HumanHomeStep,
     fmHuman, lvNormal, TNext::Draw, 5},
    {"human comes home after the computer, computer first", true, ComputerHomeHumanNear,
     HumanHomeStep, fmComputer, lvNormal, TNext::Draw, 6},
    {"computer, nobody home, human first", false, NeitherNear, ComputerOtherStep, fmHuman, lvNormal,
     TNext::Human, 6},
    {"computer home first, computer first: the human's last move", false, ComputerNear,
     ComputerHomeStep, fmComputer, lvNormal, TNext::Human, 5},
    {"computer home first, human first: won at once", false, ComputerNear, ComputerHomeStep,
     fmHuman, lvNormal, TNext::ComputerWon, 6},
    {"computer's last move after the human came home", false, HumanHome, ComputerOtherStep, fmHuman,
     lvNormal, TNext::HumanWon, 6},
    {"the same on the easy level", false, HumanHome, ComputerOtherStep, fmHuman, lvEasy,
     TNext::HumanWon, 6},
    {"computer comes home after the human", false, HumanHomeComputerNear, ComputerHomeStep, fmHuman,
     lvNormal, TNext::Draw, 6},
    // The count stops at 999, and a larger one, which only a file brings, falls to it.
    {"the pair that reaches the cap", false, NeitherNear, ComputerOtherStep, fmHuman, lvNormal,
     TNext::Human, 999, 998},
    {"a pair at the cap", false, NeitherNear, ComputerOtherStep, fmHuman, lvNormal, TNext::Human,
     999, 999},
    {"an uncounted move above the cap", true, NeitherNear, HumanOtherStep, fmHuman, lvNormal,
     TNext::Computer, 999, 1500},
};

// Planted as the records of earlier moves. Both differ from every move in the table, so a record
// that was overwritten cannot be mistaken for one left alone.
const TMoveRec EarlierHumanMove{6, 6, 6, 5};
const TMoveRec EarlierComputerMove{2, 2, 2, 3};

// Plays one move per row through the real clicks, turns and ticks, then checks the board, the
// screen, the records, the pair count and what the report tells the window to switch.
TEST(PlayFlow, DecidesWhatFollowsACompletedMove) {
    for (const TAfterCase& c : AfterCases) {
        SCOPED_TRACE(c.what);
        TPlayFlow flow;
        TGameModel& g = WritableGame(flow);
        g = TriangleGame(c.rows, c.firstMover, c.level,
                         c.humanMoves ? gsHumanPick : gsComputerTurn);
        // These three fields are set after the assignment above because it replaces the whole game
        // and would wipe them.
        g.MoveCount = c.countBefore;
        g.LastHumanMove = EarlierHumanMove;
        g.LastComputerMove = EarlierComputerMove;
        const TPlayReport r =
            c.humanMoves ? RunHumanMove(flow, c.move) : RunComputerMove(flow, c.move);

        EXPECT_EQ(g.Board(c.move.ToX, c.move.ToY), c.humanMoves ? cHuman : cComputer);
        EXPECT_EQ(g.Board(c.move.FromX, c.move.FromY), cEmpty);
        EXPECT_EQ(g.MoveCount, c.countAfter);
        // Once the display has ended the piece must be drawn at rest; the pictures for a picked or
        // moving piece would mean that the last tick did not finish the move.
        EXPECT_EQ(flow.Screen().At(c.move.ToX, c.move.ToY),
                  c.humanMoves ? TSquarePicture::HumanPiece : TSquarePicture::ComputerPiece);
        const bool ended = c.next != TNext::Computer && c.next != TNext::Human;
        switch (c.next) {
        case TNext::Computer:
            EXPECT_EQ(g.GameState, gsComputerTurn);
            EXPECT_EQ(g.LastHumanMove, c.move);
            EXPECT_EQ(g.LastComputerMove, EarlierComputerMove);
            // The human can take a move back as soon as it is completed, even before the computer
            // has answered. The new record is in place by then, while the computer's is still that
            // of the pair before.
            EXPECT_EQ(r.UndoAvailable, true);
            EXPECT_EQ(r.Clock, (TClockRun{TClock::ComputerTurn, ComputerTurnInterval}));
            break;
        case TNext::Human:
            EXPECT_EQ(g.GameState, gsHumanPick);
            EXPECT_EQ(g.LastComputerMove, c.move);
            EXPECT_EQ(g.LastHumanMove, EarlierHumanMove);
            // This asks whether the report says anything about undo, not whether it says no. A
            // report that set the value to false would switch undo off, which the ends of the game
            // below do require.
            EXPECT_FALSE(r.UndoAvailable) << "a hand to the human leaves undo alone";
            EXPECT_EQ(r.Clock, (TClockRun{TClock::Stopped, 0}));
            break;
        default:
            EXPECT_EQ(g.GameState, gsGameOver);
            EXPECT_EQ(r.Result, c.next == TNext::HumanWon      ? TGameResult::HumanWon
                                : c.next == TNext::ComputerWon ? TGameResult::ComputerWon
                                                               : TGameResult::Draw);
            EXPECT_EQ(r.UndoAvailable, false);
            EXPECT_EQ(r.SaveAvailable, false);
            EXPECT_EQ(r.Clock, (TClockRun{TClock::Stopped, 0}));
            EXPECT_EQ(g.LastHumanMove, EarlierHumanMove) << "an end leaves the records alone";
            EXPECT_EQ(g.LastComputerMove, EarlierComputerMove);
            break;
        }
        // The name for the records is asked for after a human win on the normal level. The same
        // win on the easy level, a draw and a computer win must not ask.
        EXPECT_EQ(r.AskRecordName, c.next == TNext::HumanWon && c.level == lvNormal);
        // The screen keeps the result after the report is gone, so it must be None as long as the
        // game goes on and something else once it has ended.
        EXPECT_EQ(ended, flow.Screen().Result != TGameResult::None);
    }
}

// The human moved first and came home; the computer has no move for its last one.
TEST(PlayFlow, AComputerWithoutItsLastMoveLosesToTheHumanWhoIsHome) {
    for (const int32_t level : {lvNormal, lvEasy}) {
        TPlayFlow flow;
        TGameModel& g = WritableGame(flow);
        // The human moves first here, so coming home does not end the game at once: the computer
        // is owed one more move, and that is the turn it cannot use.
        g = TriangleGame(HumanNear, fmHuman, level, gsHumanPick);
        RunHumanMove(flow, HumanHomeStep);
        ASSERT_EQ(g.GameState, gsComputerTurn);
        TNoMove computer;
        const TPlayReport r = flow.ComputerTurn(computer);
        EXPECT_EQ(g.GameState, gsGameOver);
        EXPECT_EQ(r.Result, TGameResult::HumanWon);
        EXPECT_EQ(r.Clock, (TClockRun{TClock::Stopped, 0}));
        EXPECT_EQ(r.UndoAvailable, false);
        EXPECT_EQ(r.SaveAvailable, false);
        EXPECT_EQ(r.AskRecordName, level == lvNormal);
        // The game starts with 5 pairs. The human's move, as the first of its pair, leaves 5, and
        // the turn without a move raises it to 6.
        EXPECT_EQ(g.MoveCount, 6) << "the pass completes the pair, as a last move would";
        const TPlayReport after = flow.Click(4, 1);
        EXPECT_EQ(after.SquareCount, 0) << "the game is over";
        EXPECT_EQ(EventsOf(after), std::vector{TPlayEvent::Over(TGameResult::HumanWon)});
    }
}

// Anywhere else the computer passes: the human moves again, and undo goes off.
TEST(PlayFlow, AComputerWithoutAMovePassesWhileTheHumanIsNotHome) {
    // Both orders of the first move are tried because the human's move completes a pair in one of
    // them and not in the other; the pass must behave alike in both.
    for (const auto& [rows, move, firstMover] :
         {std::tuple{NeitherNear, HumanOtherStep, fmHuman},
          std::tuple{NeitherNear, HumanOtherStep, fmComputer}}) {
        TPlayFlow flow;
        TGameModel& g = WritableGame(flow);
        g = TriangleGame(rows, firstMover, lvNormal, gsHumanPick);
        RunHumanMove(flow, move);
        ASSERT_EQ(g.GameState, gsComputerTurn);
        // Taken after the human's move, so that the comparison below measures the pass alone. The
        // value is 5 when the human moved first and 6 when the computer did.
        const int count = g.MoveCount;
        TNoMove computer;
        const TPlayReport r = flow.ComputerTurn(computer);
        EXPECT_EQ(g.GameState, gsHumanPick);
        EXPECT_FALSE(r.Result);
        EXPECT_EQ(r.UndoAvailable, false);
        // Columns run from 1 to 8, so 0 is no square: the pass has wiped the record of the move
        // the human just made, in step with undo going off.
        EXPECT_EQ(g.LastHumanMove.FromX, 0);
        EXPECT_EQ(r.Clock, (TClockRun{TClock::Stopped, 0}));
        EXPECT_EQ(g.MoveCount, count);
    }
}

// Two chains of jumps lead to the same square, one starting in each of two directions: the
// one shown is the one whose first jump comes first in the order right, left, down, up.
struct TChainCase {
    const char* what;
    TRows rows; // the human piece that moves stands on (4,4)
    // The destination clicked. It is reachable by two chains except in the last row. In the first
    // row the right-hand chain jumps (5,4), (6,5) and (5,6), landing on (6,4), (6,6) and (4,6);
    // the left-hand one would land on (2,4), (2,6) and (4,6).
    TSquare to;
    std::vector<TSquare> shown; // the landing squares, in the order shown
};

// clang-format off
const TChainCase ChainCases[] = {
    {"right before left",
     {"........", "........", "........", "..121...", ".1...1..", "..1.1...", "........", "........"},
     {4, 6}, {{6, 4}, {6, 6}, {4, 6}}},
    {"right before down",
     {"........", "........", "........", "...21...", "...1.1..", "....1...", "........", "........"},
     {6, 6}, {{6, 4}, {6, 6}}},
    {"right before up",
     {"........", "....1...", "...1.1..", "...21...", "........", "........", "........", "........"},
     {6, 2}, {{6, 4}, {6, 2}}},
    {"left before down",
     {"........", "........", "........", "..12....", ".1.1....", "..1.....", "........", "........"},
     {2, 6}, {{2, 4}, {2, 6}}},
    {"left before up",
     {"........", "..1.....", ".1.1....", "..12....", "........", "........", "........", "........"},
     {2, 2}, {{2, 4}, {2, 2}}},
    {"down before up",
     {"........", "....1...", "...1.1..", "...2....", "...1.1..", "....1...", "........", "........"},
     {6, 4}, {{4, 6}, {6, 6}, {6, 4}}},
    {"a step, done on the first tick",
     {"........", "........", "........", "...2....", "........", "........", "........", "........"},
     {4, 5}, {{4, 5}}},
};
// clang-format on

TEST(PlayFlow, ShowsTheChainOfTheFirstDirectionInOrder) {
    for (const TChainCase& c : ChainCases) {
        SCOPED_TRACE(c.what);
        TPlayFlow flow;
        TGameModel& g = WritableGame(flow);
        g = TriangleGame(c.rows, fmHuman, lvNormal, gsHumanPick);
        flow.Click(4, 4);
        flow.Click(c.to.first, c.to.second);
        ASSERT_EQ(g.GameState, gsHumanAnim);
        std::vector<TSquare> shown;
        // The limit of ten ends the loop if the display never finishes; the comparison of the
        // squares then fails instead of the test hanging.
        while (g.GameState == gsHumanAnim && shown.size() < 10) {
            const TPlayReport r = flow.Tick();
            // A tick reports the square left and then the square landed on. The check is fatal
            // because the lines below read both entries.
            ASSERT_EQ(r.SquareCount, 2);
            EXPECT_EQ(r.Squares[0].Picture, TSquarePicture::Empty);
            shown.push_back({r.Squares[1].X, r.Squares[1].Y});
            // The state is read after the tick, so the last landing already counts as finished:
            // the piece keeps its picked picture on the squares between and gets its resting
            // picture on the destination.
            EXPECT_EQ(r.Squares[1].Picture, g.GameState == gsHumanAnim
                                                ? TSquarePicture::HumanPicked
                                                : TSquarePicture::HumanPiece);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(g.Board(c.to.first, c.to.second), cHuman);
    }
}

// Follows one flow through a whole exchange, so each block depends on the state the one before it
// left. Moving or removing a click changes what the later ones mean.
TEST(PlayFlow, ClicksPickRepickAndStartTheMoveOnlyOnTheHumansTurn) {
    TPlayFlow flow;
    TGameModel& g = WritableGame(flow);
    g = TriangleGame(NeitherNear, fmHuman, lvNormal, gsHumanPick);
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{4, 6}}) {
        const TPlayReport refused = flow.Click(x, y);
        EXPECT_EQ(refused.SquareCount, 0) << "an empty square or a computer piece picks nothing";
        EXPECT_EQ(EventsOf(refused), std::vector{TPlayEvent::NothingPicked(x, y)});
        EXPECT_EQ(g.GameState, gsHumanPick);
    }
    flow.Click(4, 2);
    EXPECT_EQ(g.GameState, gsHumanTarget);
    EXPECT_EQ(flow.Screen().At(4, 2), TSquarePicture::HumanPicked);
    const TPlayReport onComputer = flow.Click(4, 6);
    EXPECT_EQ(onComputer.SquareCount, 0) << "a computer piece keeps the pick";
    EXPECT_EQ(onComputer.EventCount, 1);
    // Two squares change: the old piece is put down and the new one lifted. From here on the
    // moving piece is the one on (3,3).
    const TPlayReport repick = flow.Click(3, 3);
    ASSERT_EQ(repick.SquareCount, 2);
    EXPECT_EQ(flow.Screen().At(4, 2), TSquarePicture::HumanPiece);
    EXPECT_EQ(flow.Screen().At(3, 3), TSquarePicture::HumanPicked);
    const TPlayReport outOfReach = flow.Click(8, 8);
    EXPECT_EQ(outOfReach.SquareCount, 0) << "out of reach: refused, the piece stays picked";
    EXPECT_EQ(outOfReach.EventCount, 1);
    EXPECT_EQ(g.GameState, gsHumanTarget);
    EXPECT_EQ(g.CurrentMove.ToX, 8) << "yet kept as the destination";
    // One step left from (3,3). The refused click on (8,8) left its destination in the current
    // move, and this click has to replace it for the move to start.
    const TPlayReport start = flow.Click(2, 3);
    EXPECT_EQ(g.GameState, gsHumanAnim);
    EXPECT_EQ(start.Clock, (TClockRun{TClock::MoveDisplay, HumanFirstTick}));
    EXPECT_TRUE(flow.Click(4, 2).Empty()) << "no clicks while a move is shown";
    EXPECT_TRUE(flow.Undo().Empty());
    // The move is a single step, so one tick both shows it and completes it, and the clock changes
    // from the display of the move to the computer's turn.
    const TPlayReport tick = flow.Tick();
    EXPECT_EQ(g.GameState, gsComputerTurn);
    EXPECT_EQ(tick.Clock, (TClockRun{TClock::ComputerTurn, ComputerTurnInterval}));
    TGivenMove reply(ComputerOtherStep);
    const TPlayReport computer = flow.ComputerTurn(reply);
    EXPECT_EQ(computer.Clock, (TClockRun{TClock::MoveDisplay, ComputerFirstTick}));
    // (6,6) is where the reply starts. The turn marks the piece there as moving, and carrying it
    // to (7,6) is left to the ticks.
    EXPECT_EQ(flow.Screen().At(6, 6), TSquarePicture::ComputerMoving);
}

// The computer's turn searches three plies, whatever depth the game held.
class TDepthSeen : public IComputerPlayer {
  public:
    explicit TDepthSeen(bool hasMove) : HasMove(hasMove) {}
    // Notes the depth at the moment of the call, since reading the game afterwards could not tell
    // whether it was set before or after the computer was asked. A move is written even when the
    // answer is that there is none, so the return value alone tells the two apart.
    bool ChooseMove(const TGameModel& game, TMoveRec& chosen) override {
        ++Calls, Depth = game.SearchDepth;
        chosen = ComputerOtherStep;
        return HasMove;
    }
    bool HasMove;
    int Calls = 0;
    int32_t Depth = 0;
};

TEST(PlayFlow, TheComputersTurnSearchesThreePlies) {
    for (const bool hasMove : {true, false}) {
        TPlayFlow flow;
        TGameModel& g = WritableGame(flow);
        g = TriangleGame(NeitherNear, fmHuman, lvNormal, gsComputerTurn);
        // Any depth other than 3 would do; it shows that the turn sets the depth itself and does
        // not use what it finds.
        g.SearchDepth = 5;
        TDepthSeen computer(hasMove);
        flow.ComputerTurn(computer);
        EXPECT_EQ(computer.Calls, 1);
        EXPECT_EQ(computer.Depth, 3);
        EXPECT_EQ(g.SearchDepth, 3);
    }
}

// Each step acts in its own states only: elsewhere it changes nothing, shows nothing and asks
// the computer nothing, but in the states where the player asked for it, it tells why in one
// event. Undo's states are with its own tests.
struct TStepKind {
    const char* what;
    std::function<TPlayReport(TPlayFlow&, IComputerPlayer&)> step;
    // The test skips these states; it checks the remaining ones of the six. A state left out by
    // mistake makes the test demand that the step do nothing there.
    std::vector<TGameState> actsIn;
    // The states in which the step changes nothing but gives one event of this kind. A state in
    // neither list must yield an empty report.
    std::vector<std::pair<TGameState, TPlayEventKind>> answers = {};
};

// The two clicks differ in the state where a piece is to be picked: (4,2) holds a human piece and
// picks it, while the empty (4,1) is refused with an event. With a piece picked both squares act,
// the first by picking again and the second as a destination.
const TStepKind StepKinds[] = {
    {"a click on a human piece",
     [](TPlayFlow& f, IComputerPlayer&) { return f.Click(4, 2); },
     {gsHumanPick, gsHumanTarget},
     {{gsGameOver, TPlayEventKind::GameIsOver}}},
    {"a click on an empty square",
     [](TPlayFlow& f, IComputerPlayer&) { return f.Click(4, 1); },
     {gsHumanTarget},
     {{gsGameOver, TPlayEventKind::GameIsOver}, {gsHumanPick, TPlayEventKind::PickRefused}}},
    {"the computer's turn",
     [](TPlayFlow& f, IComputerPlayer& computer) { return f.ComputerTurn(computer); },
     {gsComputerTurn}},
    {"a tick of the move display",
     [](TPlayFlow& f, IComputerPlayer&) { return f.Tick(); },
     {gsHumanAnim, gsComputerAnim}},
    {"a hint",
     [](TPlayFlow& f, IComputerPlayer& computer) { return f.Hint(computer); },
     {gsHumanPick, gsHumanTarget},
     {{gsGameOver, TPlayEventKind::GameIsOver}}},
};

TEST(PlayFlow, EachStepActsOnlyInItsStates) {
    for (const TStepKind& k : StepKinds)
        for (const TGameState state : {gsGameOver, gsHumanPick, gsHumanTarget, gsComputerTurn,
                                       gsHumanAnim, gsComputerAnim}) {
            if (std::find(k.actsIn.begin(), k.actsIn.end(), state) != k.actsIn.end()) continue;
            SCOPED_TRACE(testing::Message() << k.what << " in state " << int(state));
            TPlayFlow flow;
            TGameModel& g = WritableGame(flow);
            g = TriangleGame(NeitherNear, fmHuman, lvNormal, state);
            // A current move and an odd search depth are planted so that a step which clears or
            // sets them shows up; with the starting values such a change could pass unseen.
            g.CurrentMove = {4, 4, 2, 1};
            g.SearchDepth = 5;
            // A copy, not a reference: it has to keep the game as it was before the step.
            const TGameModel before = g;
            TDepthSeen computer(true);
            TPlayReport r = k.step(flow, computer);
            const auto answer = std::find_if(k.answers.begin(), k.answers.end(),
                                             [state](const auto& a) { return a.first == state; });
            if (answer != k.answers.end()) {
                ASSERT_EQ(r.EventCount, 1);
                EXPECT_EQ(r.Events[0].Kind, answer->second);
                // Takes the checked event out of the report, so that the test for emptiness below
                // covers the rest of it: squares, clock and switches.
                r.EventCount = 0;
            }
            EXPECT_TRUE(r.Empty());
            EXPECT_EQ(computer.Calls, 0);
            EXPECT_EQ(RecordOf(g), RecordOf(before));
            EXPECT_EQ(g.GameState, state);
            EXPECT_EQ(g.CurrentMove, before.CurrentMove);
            EXPECT_EQ(g.SearchDepth, 5);
            EXPECT_TRUE(g.PathBoard == before.PathBoard);
        }
}

// What happened in each kind of step, in order.
struct TEventCase {
    const char* what;
    // May be left empty, in which case the step runs on the starting position. Its own reports are
    // dropped, so events of the preparation do not count.
    std::function<void(TPlayFlow&)> before; // from a triangle game on NeitherNear, human to move
    std::function<TPlayReport(TPlayFlow&)> step;
    std::vector<TPlayEvent> events;
};

// Replaces the whole game with the human to pick, so it has to come before the clicks of a case. A
// case that starts with the computer's turn sets that state after this call.
void SetRows(TPlayFlow& flow, const TRows& rows, int32_t firstMover) {
    WritableGame(flow) = TriangleGame(rows, firstMover, lvNormal, gsHumanPick);
}

const TMoveRec HumanStep{4, 4, 2, 1}; // on NeitherNear
const TMoveRec Reply{6, 6, 6, 5};     // on NeitherNear after HumanStep
// Differs from the starting game in arrangement, first mover and level, so an event that carried
// the old settings in any of the three would not match.
const TGameSettings SquareComputerEasy{arSquare, fmComputer, lvEasy};

// The hint of HumanStep: the computer is asked on the game turned half round.
TPlayReport HintOfHumanStep(TPlayFlow& f) {
    // On a board of eight by eight a half turn takes (4,2) to (5,7) and (4,1) to (5,8). The
    // computer answers in those squares, and the flow must turn the answer back for the event to
    // name HumanStep.
    TGivenMove computer(HalfTurned(HumanStep));
    return f.Hint(computer);
}

// Where a piece is already picked, an action that replaces or clears the pick tells of the drop
// first, even when the same piece is picked again. The flag given with a hint is true for the
// first hint on the normal level and false for a second one or on the easy level.
const TEventCase EventCases[] = {
    {"a pick", {}, [](TPlayFlow& f) { return f.Click(4, 2); }, {TPlayEvent::Picked(4, 2)}},
    {"another pick",
     [](TPlayFlow& f) { f.Click(4, 2); },
     [](TPlayFlow& f) { return f.Click(3, 3); },
     {TPlayEvent::Dropped(4, 2), TPlayEvent::Picked(3, 3)}},
    {"a click on the picked piece picks it again",
     [](TPlayFlow& f) { f.Click(4, 2); },
     [](TPlayFlow& f) { return f.Click(4, 2); },
     {TPlayEvent::Dropped(4, 2), TPlayEvent::Picked(4, 2)}},
    {"a square out of reach",
     [](TPlayFlow& f) { f.Click(4, 2); },
     [](TPlayFlow& f) { return f.Click(8, 8); },
     {TPlayEvent::Refused({4, 8, 2, 8})}},
    {"a computer piece as the destination",
     [](TPlayFlow& f) { f.Click(4, 2); },
     [](TPlayFlow& f) { return f.Click(4, 6); },
     {TPlayEvent::Refused({4, 4, 2, 6})}},
    {"an empty square with nothing picked",
     {},
     [](TPlayFlow& f) { return f.Click(8, 8); },
     {TPlayEvent::NothingPicked(8, 8)}},
    {"a computer piece with nothing picked",
     {},
     [](TPlayFlow& f) { return f.Click(4, 6); },
     {TPlayEvent::NothingPicked(4, 6)}},
    {"the start of a move",
     [](TPlayFlow& f) { f.Click(4, 2); },
     [](TPlayFlow& f) { return f.Click(4, 1); },
     {}},
    {"a square of a jump chain shown",
     [](TPlayFlow& f) {
         // The piece on (1,8) reaches (3,4) in three jumps: over (1,7) to (1,6), over the human's
         // own piece on (2,6) to (3,6), and over (3,5) to (3,4). One tick shows the first landing,
         // which is not yet an event.
         SetRows(f,
                 {"........", "........", "........", "........", "..1.....", ".2......",
                  "1.......", "2......."},
                 fmHuman);
         f.Click(1, 8);
         f.Click(3, 4);
     },
     [](TPlayFlow& f) { return f.Tick(); },
     {}},
    {"the human's move shown to its end",
     [](TPlayFlow& f) {
         f.Click(4, 2);
         f.Click(4, 1);
     },
     [](TPlayFlow& f) { return f.Tick(); },
     {TPlayEvent::Shown(cHuman, HumanStep)}},
    {"the start of the computer's move",
     [](TPlayFlow& f) { RunHumanMove(f, HumanStep); },
     [](TPlayFlow& f) {
         TGivenMove computer(Reply);
         return f.ComputerTurn(computer);
     },
     {}},
    {"the computer's move shown to its end",
     [](TPlayFlow& f) {
         RunHumanMove(f, HumanStep);
         TGivenMove computer(Reply);
         f.ComputerTurn(computer);
     },
     [](TPlayFlow& f) { return f.Tick(); },
     {TPlayEvent::Shown(cComputer, Reply)}},
    {"the human's move that ends the game",
     [](TPlayFlow& f) {
         // The computer moved first, so the human's step home completes the pair and ends the game
         // in the same tick that shows it; the move is told before the end.
         SetRows(f, HumanNear, fmComputer);
         f.Click(1, 5);
         f.Click(1, 4);
     },
     [](TPlayFlow& f) { return f.Tick(); },
     {TPlayEvent::Shown(cHuman, HumanHomeStep), TPlayEvent::Ended(TGameResult::HumanWon)}},
    {"the computer's move that ends the game",
     [](TPlayFlow& f) {
         SetRows(f, ComputerNear, fmHuman);
         // SetRows leaves the human to pick, and in that state the computer's turn would do
         // nothing.
         WritableGame(f).GameState = gsComputerTurn;
         TGivenMove computer(ComputerHomeStep);
         f.ComputerTurn(computer);
     },
     [](TPlayFlow& f) { return f.Tick(); },
     {TPlayEvent::Shown(cComputer, ComputerHomeStep), TPlayEvent::Ended(TGameResult::ComputerWon)}},
    {"a draw",
     [](TPlayFlow& f) {
         SetRows(f, ComputerHomeHumanNear, fmHuman);
         f.Click(1, 5);
         f.Click(1, 4);
     },
     [](TPlayFlow& f) { return f.Tick(); },
     {TPlayEvent::Shown(cHuman, HumanHomeStep), TPlayEvent::Ended(TGameResult::Draw)}},
    {"the computer passes",
     [](TPlayFlow& f) { RunHumanMove(f, HumanStep); },
     [](TPlayFlow& f) {
         TNoMove computer;
         return f.ComputerTurn(computer);
     },
     {TPlayEvent::Passed()}},
    {"the computer without its last move: no pass, the end",
     [](TPlayFlow& f) {
         SetRows(f, HumanNear, fmHuman);
         RunHumanMove(f, HumanHomeStep);
     },
     [](TPlayFlow& f) {
         TNoMove computer;
         return f.ComputerTurn(computer);
     },
     {TPlayEvent::Ended(TGameResult::HumanWon)}},
    {"undo",
     [](TPlayFlow& f) {
         RunHumanMove(f, HumanStep);
         RunComputerMove(f, Reply);
     },
     [](TPlayFlow& f) { return f.Undo(); },
     {TPlayEvent::TakenBack(HumanStep, Reply)}},
    {"undo with a piece picked",
     [](TPlayFlow& f) {
         RunHumanMove(f, HumanStep);
         RunComputerMove(f, Reply);
         f.Click(3, 3);
     },
     [](TPlayFlow& f) { return f.Undo(); },
     {TPlayEvent::Dropped(3, 3), TPlayEvent::TakenBack(HumanStep, Reply)}},
    {"undo while the computer is to move",
     [](TPlayFlow& f) { RunHumanMove(f, HumanStep); },
     [](TPlayFlow& f) { return f.Undo(); },
     {}},
    {"undo with no pair to take back",
     {},
     [](TPlayFlow& f) { return f.Undo(); },
     {TPlayEvent::NothingToTakeBack()}},
    {"undo after the pair was taken back",
     [](TPlayFlow& f) {
         RunHumanMove(f, HumanStep);
         RunComputerMove(f, Reply);
         f.Undo();
     },
     [](TPlayFlow& f) { return f.Undo(); },
     {TPlayEvent::NothingToTakeBack()}},
    {"undo once the game is over",
     [](TPlayFlow& f) {
         SetRows(f, HumanNear, fmComputer);
         RunHumanMove(f, HumanHomeStep);
     },
     [](TPlayFlow& f) { return f.Undo(); },
     {TPlayEvent::Over(TGameResult::HumanWon)}},
    {"a click once the game ended in a draw",
     [](TPlayFlow& f) {
         SetRows(f, ComputerHomeHumanNear, fmHuman);
         RunHumanMove(f, HumanHomeStep);
     },
     [](TPlayFlow& f) { return f.Click(2, 3); },
     {TPlayEvent::Over(TGameResult::Draw)}},
    {"a hint once the computer won",
     [](TPlayFlow& f) {
         SetRows(f, ComputerNear, fmHuman);
         WritableGame(f).GameState = gsComputerTurn;
         RunComputerMove(f, ComputerHomeStep);
     },
     HintOfHumanStep,
     {TPlayEvent::Over(TGameResult::ComputerWon)}},
    {"a new game",
     {},
     [](TPlayFlow& f) { return f.NewGame(SquareComputerEasy); },
     {TPlayEvent::Started(SquareComputerEasy)}},
    {"a new game of the same settings with a piece picked",
     [](TPlayFlow& f) { f.Click(4, 2); },
     [](TPlayFlow& f) { return f.NewGame(); },
     {TPlayEvent::Dropped(4, 2), TPlayEvent::Started({arTriangle, fmHuman, lvNormal})}},
    {"a loaded game",
     {},
     [](TPlayFlow& f) {
         // The level is changed in the copy so that the event proves it carries the settings of
         // the loaded game rather than those of the game it replaces.
         TGameRecord saved = RecordOf(f.Game());
         saved.Level = lvEasy;
         return f.Resume(saved);
     },
     {TPlayEvent::Resumed({arTriangle, fmHuman, lvEasy}, 5)}},
    {"a loaded game with a piece picked",
     [](TPlayFlow& f) { f.Click(3, 3); },
     [](TPlayFlow& f) { return f.Resume(RecordOf(f.Game())); },
     {TPlayEvent::Dropped(3, 3), TPlayEvent::Resumed({arTriangle, fmHuman, lvNormal}, 5)}},
    {"a hint",
     {},
     HintOfHumanStep,
     {TPlayEvent::Picked(4, 2), TPlayEvent::Hinted(HumanStep, true)}},
    {"a hint with another piece picked",
     [](TPlayFlow& f) { f.Click(3, 3); },
     HintOfHumanStep,
     {TPlayEvent::Dropped(3, 3), TPlayEvent::Picked(4, 2), TPlayEvent::Hinted(HumanStep, true)}},
    {"a hint of the picked piece",
     [](TPlayFlow& f) { f.Click(4, 2); },
     HintOfHumanStep,
     {TPlayEvent::Dropped(4, 2), TPlayEvent::Picked(4, 2), TPlayEvent::Hinted(HumanStep, true)}},
    {"a second hint",
     [](TPlayFlow& f) { HintOfHumanStep(f); },
     HintOfHumanStep,
     {TPlayEvent::Dropped(4, 2), TPlayEvent::Picked(4, 2), TPlayEvent::Hinted(HumanStep, false)}},
    {"a hint on the easy level",
     [](TPlayFlow& f) { WritableGame(f).Level = lvEasy; },
     HintOfHumanStep,
     {TPlayEvent::Picked(4, 2), TPlayEvent::Hinted(HumanStep, false)}},
    {"a hint with no move to suggest",
     {},
     [](TPlayFlow& f) {
         TNoMove computer;
         return f.Hint(computer);
     },
     {TPlayEvent::NoMoveToHint()}},
    {"a hint while the computer is to move",
     [](TPlayFlow& f) { RunHumanMove(f, HumanStep); },
     HintOfHumanStep,
     {}},
};

TEST(PlayFlow, TellsWhatHappenedInEachStepInOrder) {
    for (const TEventCase& c : EventCases) {
        SCOPED_TRACE(c.what);
        TPlayFlow flow;
        SetRows(flow, NeitherNear, fmHuman);
        // An empty std::function throws when called, so the cases without preparation must skip
        // the call.
        if (c.before) c.before(flow);
        // A fatal check inside a helper leaves that helper and not this test. Without this line
        // the step would run on a half-prepared game and report a misleading mismatch.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const TPlayReport r = c.step(flow);
        // The whole lists are compared, so a missing event, an extra one or a changed order fails
        // as well as a wrong value.
        EXPECT_EQ(EventsOf(r), c.events);
    }
}

} // namespace
