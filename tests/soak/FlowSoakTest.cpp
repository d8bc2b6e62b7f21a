// SPDX-License-Identifier: GPL-3.0-or-later
// Tens of thousands of whole games through the play flow, without a window: the computer
// against seeded humans over both arrangements, both first movers, both levels and every
// kind of human. The human picks wrong pieces, tries squares out of reach, clicks while it
// is not his turn, takes pairs back and asks for hints at random. After every step the game and
// what the window would show are checked against the rules as worked out in the test support.

#include "ai/ComputerPlayer.h"
#include "game/GameEnd.h"
#include "game/NewGame.h"
#include "game/PlayFlow.h"
#include "support/BoardText.h"
#include "support/Printers.h"
#include "support/RuleChecks.h"
#include "support/SeededHuman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A game still running after this many completed pairs is stopped and counted.
constexpr int MoveCap = 400;

// The computer plays the game's own turn, the engine three plies deep. The searching human
// looks one ply ahead, so that tens of thousands of games still fit in the time of a test.
constexpr int32_t HumanDepth = 1;

TSquarePicture PieceOf(int32_t c) {
    return c == cComputer ? TSquarePicture::ComputerPiece
           : c == cHuman  ? TSquarePicture::HumanPiece
                          : TSquarePicture::Empty;
}

enum TEnd { HumanWon, ComputerWon, Drawn, Capped, HumanStuck, EndCount };
const char* const EndNames[] = {"human won", "computer won", "draw", "stopped at the cap",
                                "human without a move"};

struct TTally {
    long Games = 0, Steps = 0, Undos = 0, Passes = 0, Records = 0, IgnoredClicks = 0, Hints = 0;
    long FirstMoverHomeFirst[2] = {0, 0}; // by first mover: games in which it finished first
    std::array<long, EndCount> Ends{};
};

class TFlowSoak {
  public:
    explicit TFlowSoak(TTally& tally) : Tally(tally) {}
    void Play(int32_t arrangement, int32_t firstMover, int32_t level, THumanStyle style,
              uint32_t seed);

  private:
    void Step(const char* what);
    void CheckScreen();
    void HumanTurn();
    void Undo();
    void Hint();
    void ComputerTurn();
    void Tick();
    void EndOfMove(bool humanMoved, const TPlayReport& r);
    void Finish(TEnd end) {
        Over = true;
        ++Tally.Ends[end];
    }

    TTally& Tally;
    TPlayFlow Flow;
    const TGameModel& Game = Flow.Game();
    TSeededHuman* Human = nullptr;
    IComputerPlayer* Hinter = nullptr;
    TSearchContext Context;
    int Pieces = 0;
    int Expected = 0; // completed pairs, counted here
    bool UndoOffered = false;
    TBoard BeforeMove, UndoBoard;
    int CountBeforeMove = 0, UndoCount = 0;
    int HomeFirst = 0;   // the side that came home while the other was not, 0 for none yet
    bool Hinted = false; // a hint was given in this game
    bool Over = false;
    std::vector<TMoveRec> Made; // every move shown to its end and not taken back, in order
};

void TFlowSoak::Play(int32_t arrangement, int32_t firstMover, int32_t level, THumanStyle style,
                     uint32_t seed) {
    TSeededHuman human(style, seed, HumanDepth);
    TSeededDraw draws(~seed), hintDraws(seed);
    TComputerPlayer computer(draws), hinter(hintDraws);
    Human = &human;
    Hinter = &hinter;
    Flow.NewGame({arrangement, firstMover, level});
    Pieces = CountCells(Game.Board, cHuman);
    ASSERT_EQ(Game.Board, StartBoardOf(arrangement));
    Expected = 0, UndoOffered = false, HomeFirst = 0, Hinted = false, Over = false;
    Made.clear();
    Made.reserve(2 * MoveCap + 2);
    ++Tally.Games;
    Step("new game");
    while (!Over && !::testing::Test::HasFatalFailure()) {
        switch (Game.GameState) {
        case gsHumanPick:
            if (Game.MoveCount >= MoveCap) {
                Finish(Capped);
                break;
            }
            if (UndoOffered && Human->Chance(1, 12))
                Undo();
            else
                HumanTurn();
            break;
        case gsComputerTurn: {
            BeforeMove = Game.Board, CountBeforeMove = Game.MoveCount;
            const TPlayReport r = Flow.ComputerTurn(computer);
            ComputerTurn();
            if (Game.GameState == gsGameOver) EndOfMove(false, r);
            break;
        }
        case gsHumanAnim:
        case gsComputerAnim:
            Tick();
            break;
        default:
            FAIL() << "a state in which nothing can go on: " << int(Game.GameState);
        }
        Step("step");
    }
}

// The invariants of every step.
void TFlowSoak::Step(const char* what) {
    ++Tally.Steps;
    SCOPED_TRACE(what);
    ASSERT_TRUE(BoardIsSound(Game.Board, Pieces)) << RowsOf(Game.Board);
    ASSERT_EQ(Game.GoalMap, GoalMapOf(Game.Arrangement));
    ASSERT_EQ(Game.MoveCount, Expected);
    CheckScreen();
}

// What the window shows follows from the game: the pieces where they stand, the picked piece
// enlarged and marked, a moving piece enlarged on its path square and the squares it left
// empty; the last move made marked while no move is shown; the face only after the end; the
// one clock that the state needs.
void TFlowSoak::CheckScreen() {
    const TScreen& s = Flow.Screen();
    const TGameState st = Game.GameState;
    const bool moving = st == gsHumanAnim || st == gsComputerAnim;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            TSquarePicture expected = PieceOf(Game.Board(x, y));
            if (st == gsHumanTarget && x == Game.CurrentMove.FromX && y == Game.CurrentMove.FromY)
                expected = TSquarePicture::HumanPicked;
            const int32_t n = Game.PathBoard(x, y);
            if (moving && n >= FirstPathNumber && n <= Game.PathEnd) {
                if (n < Game.AnimStep) expected = TSquarePicture::Empty;
                if (n == Game.AnimStep)
                    expected = st == gsHumanAnim ? TSquarePicture::HumanPicked
                                                 : TSquarePicture::ComputerMoving;
            }
            ASSERT_EQ(s.At(x, y), expected)
                << "square " << x << "," << y << " in state " << int(st) << "\n"
                << RowsOf(Game.Board);
        }
    const TClock clock = st == gsComputerTurn ? TClock::ComputerTurn
                         : moving             ? TClock::MoveDisplay
                                              : TClock::Stopped;
    ASSERT_EQ(s.Clock.Which, clock);
    const TMoveRec last = moving || Made.empty() ? NoMove : Made.back();
    ASSERT_EQ(s.LastMove, last) << "in state " << int(st) << ", " << Made.size() << " moves";
    const TSquare picked =
        st == gsHumanTarget ? TSquare{Game.CurrentMove.FromX, Game.CurrentMove.FromY} : NoSquare;
    ASSERT_EQ(s.Picked, picked);
    ASSERT_EQ(s.Result != TGameResult::None, st == gsGameOver);
    ASSERT_EQ(s.SaveAvailable, st != gsGameOver);
    ASSERT_EQ(s.HintAvailable, st == gsHumanPick || st == gsHumanTarget);
    if (st == gsHumanPick || st == gsHumanTarget) {
        ASSERT_EQ(s.UndoAvailable, UndoOffered);
    }
    if (st == gsGameOver) {
        ASSERT_FALSE(s.UndoAvailable);
    }
}

void TFlowSoak::HumanTurn() {
    TMoveRec m;
    if (!Human->Choose(Game, m)) {
        Finish(HumanStuck);
        return;
    }
    // A click on a square without a human piece picks nothing, and says so.
    if (Human->Chance(1, 10)) {
        const auto [x, y] =
            SquareHolding(Game.Board, Human->Chance(1, 2) ? cComputer : cEmpty, *Human);
        TPlayReport refused;
        refused.Tell(TPlayEvent::NothingPicked(x, y));
        ASSERT_EQ(Flow.Click(x, y), refused);
        ++Tally.IgnoredClicks;
    }
    // Now and then a hint, which the human may follow or not.
    if (Human->Chance(1, 60)) {
        Hint();
        Step("hint");
    }
    // Another piece first, then the one that moves.
    if (Human->Chance(1, 6)) {
        const auto [x, y] = SquareHolding(Game.Board, cHuman, *Human);
        Flow.Click(x, y);
        ASSERT_EQ(Game.GameState, gsHumanTarget);
        Step("another piece picked");
    }
    Flow.Click(m.FromX, m.FromY);
    ASSERT_EQ(Game.GameState, gsHumanTarget);
    Step("piece picked");
    // A square the piece cannot reach is refused: nothing changes but the word why.
    int x = 0, y = 0;
    if (Human->Chance(1, 6) && UnreachableSquare(Game.Board, m, *Human, x, y)) {
        TPlayReport refused;
        TMoveRec tried = m;
        tried.ToX = x, tried.ToY = y;
        refused.Tell(TPlayEvent::Refused(tried));
        ASSERT_EQ(Flow.Click(x, y), refused);
        ASSERT_EQ(Game.GameState, gsHumanTarget);
        ++Tally.IgnoredClicks;
    }
    BeforeMove = Game.Board, CountBeforeMove = Game.MoveCount;
    const TPlayReport r = Flow.Click(m.ToX, m.ToY);
    ASSERT_EQ(Game.GameState, gsHumanAnim);
    ASSERT_EQ(Game.CurrentMove, m);
    ASSERT_EQ(r.Clock, (TClockRun{TClock::MoveDisplay, HumanFirstTick}));
    ASSERT_TRUE(PathIsSound(Game, m));
}

// Takes the last pair back, now and then with a piece picked.
void TFlowSoak::Undo() {
    if (Human->Chance(1, 2)) {
        const auto [x, y] = SquareHolding(Game.Board, cHuman, *Human);
        Flow.Click(x, y);
        Step("picked before undo");
    }
    const TPlayReport r = Flow.Undo();
    ASSERT_EQ(Game.Board, UndoBoard) << RowsOf(Game.Board) << "\n" << RowsOf(UndoBoard);
    ASSERT_EQ(Game.GameState, gsHumanPick);
    ASSERT_EQ(r.UndoAvailable, false);
    ASSERT_TRUE(Game.LastHumanMove.FromX == 0 && Game.LastComputerMove.FromX == 0);
    Expected = UndoCount;
    UndoOffered = false;
    // The pair is the last two moves made: undo is on only from the human's move to the reply.
    ASSERT_GE(Made.size(), 2u);
    Made.resize(Made.size() - 2);
    ++Tally.Undos;
}

// The hint picks one of the human's moves; the first of a game on the normal level says that
// the game leaves the record.
void TFlowSoak::Hint() {
    const std::vector<TMoveRec> moves = MovesOf(Game.Board, cHuman, Context);
    const TPlayReport r = Flow.Hint(*Hinter);
    ASSERT_GT(r.EventCount, 0);
    const TPlayEvent& told = r.Events[static_cast<std::size_t>(r.EventCount - 1)];
    ASSERT_EQ(told.Kind, TPlayEventKind::HintGiven);
    ASSERT_NE(std::find(moves.begin(), moves.end(), told.Move), moves.end());
    ASSERT_EQ(told.OffTheRecord, !Hinted && Game.Level == lvNormal);
    ASSERT_EQ(Game.GameState, gsHumanTarget);
    ASSERT_EQ(Game.CurrentMove.FromX, told.Move.FromX);
    ASSERT_EQ(Game.CurrentMove.FromY, told.Move.FromY);
    Hinted = true;
    ++Tally.Hints;
}

void TFlowSoak::ComputerTurn() {
    if (Game.GameState == gsComputerAnim) {
        ASSERT_EQ(Game.Board(Game.CurrentMove.FromX, Game.CurrentMove.FromY), cComputer);
        ASSERT_TRUE(PathIsSound(Game, Game.CurrentMove));
        // Nothing the human does reaches a move being shown.
        ASSERT_TRUE(Flow.Click(Game.CurrentMove.FromX, Game.CurrentMove.FromY).Empty());
        ASSERT_TRUE(Flow.Undo().Empty());
        return;
    }
    // No move: the computer passes, unless the human moved first and is home, which makes
    // this the computer's last move and the human the winner.
    ASSERT_FALSE(ComputerCanMove(Game.Board));
    ++Tally.Passes;
    const bool humanHome = CheckGameEnd(Game.Board, Game.GoalMap) == geHumanDone;
    if (Game.FirstMover == fmHuman && humanHome) {
        ASSERT_EQ(Game.GameState, gsGameOver);
        Expected = std::min(Expected + 1, MaxMoveCount);
        return;
    }
    ASSERT_EQ(Game.GameState, gsHumanPick);
    UndoOffered = false;
}

void TFlowSoak::Tick() {
    const bool humanMoved = Game.GameState == gsHumanAnim;
    const TMoveRec move = Game.CurrentMove;
    const TPlayReport r = Flow.Tick();
    if (Game.GameState == (humanMoved ? gsHumanAnim : gsComputerAnim)) {
        ASSERT_EQ(Game.Board, BeforeMove);
        ASSERT_EQ(r.EventCount, 0);
        return;
    }
    // The move is told, then the end of the game, if it ends.
    Made.push_back(move);
    ASSERT_EQ(r.EventCount, Game.GameState == gsGameOver ? 2 : 1);
    ASSERT_EQ(r.Events[0], TPlayEvent::Shown(humanMoved ? TSide::Human : TSide::Computer, move));
    TBoard expected = BeforeMove;
    expected(move.FromX, move.FromY) = cEmpty;
    expected(move.ToX, move.ToY) = humanMoved ? cHuman : cComputer;
    ASSERT_EQ(Game.Board, expected) << RowsOf(Game.Board) << "\n" << RowsOf(expected);
    if (humanMoved == (Game.FirstMover == fmComputer))
        Expected = std::min(Expected + 1, MaxMoveCount);

    switch (AfterMove(humanMoved, Game.Board, Game.GoalMap, Game.FirstMover)) {
    case TAfter::ToComputer:
        ASSERT_EQ(Game.GameState, gsComputerTurn);
        ASSERT_EQ(Game.LastHumanMove, move);
        UndoOffered = true;
        UndoBoard = BeforeMove, UndoCount = CountBeforeMove;
        break;
    case TAfter::ToHuman:
        ASSERT_EQ(Game.GameState, gsHumanPick);
        ASSERT_EQ(Game.LastComputerMove, move);
        break;
    default:
        ASSERT_EQ(Game.GameState, gsGameOver);
    }
    // Who came home first while the other was not, to check the winner at the end.
    const int r2 = CheckGameEnd(Game.Board, Game.GoalMap);
    if (HomeFirst == 0 && r2 == geHumanDone) HomeFirst = cHuman;
    if (HomeFirst == 0 && r2 == geComputerDone) HomeFirst = cComputer;
    if (Game.GameState == gsGameOver) EndOfMove(humanMoved, r);
}

// The game is over: the face the rules call for, and the record asked only after a human
// win on the normal level. A side that moves first and comes home first wins, unless the
// other side comes home with its last move.
void TFlowSoak::EndOfMove(bool, const TPlayReport& r) {
    ASSERT_TRUE(r.Result.has_value());
    const int end = CheckGameEnd(Game.Board, Game.GoalMap);
    const TGameResult expected = end == geBothDone       ? TGameResult::Draw
                                 : end == geComputerDone ? TGameResult::ComputerWon
                                                         : TGameResult::HumanWon;
    ASSERT_EQ(*r.Result, expected);
    const int32_t firstSide = Game.FirstMover == fmHuman ? cHuman : cComputer;
    if (HomeFirst == firstSide) {
        ++Tally.FirstMoverHomeFirst[Game.FirstMover];
        ASSERT_EQ(*r.Result, end == geBothDone     ? TGameResult::Draw
                             : firstSide == cHuman ? TGameResult::HumanWon
                                                   : TGameResult::ComputerWon);
    }
    ASSERT_EQ(r.AskRecordName,
              *r.Result == TGameResult::HumanWon && Game.Level == lvNormal && !Hinted);
    ASSERT_EQ(r.Clock, (TClockRun{TClock::Stopped, 0}));
    ASSERT_GT(r.EventCount, 0);
    ASSERT_EQ(r.Events[static_cast<std::size_t>(r.EventCount - 1)], TPlayEvent::Ended(*r.Result));
    Tally.Records += r.AskRecordName;
    Finish(*r.Result == TGameResult::HumanWon      ? HumanWon
           : *r.Result == TGameResult::ComputerWon ? ComputerWon
                                                   : Drawn);
}

int GamesToPlay() {
    const char* env = std::getenv("TOVRA_FLOW_SOAK_GAMES");
    return env ? std::atoi(env) : 20000;
}

// "k/n": this run plays the k-th of n shares of the games, so that n runs side by side play
// them all. Games go to the shares in blocks of 32, each block every arrangement, first mover,
// level and kind of human, so that every share meets every kind of game.
struct TShare {
    int Index = 0, Count = 1;
    bool Plays(int game) const { return game / 32 % Count == Index; }
};

TShare ShareToPlay() {
    TShare share;
    if (const char* env = std::getenv("TOVRA_FLOW_SOAK_SHARE"))
        if (std::sscanf(env, "%d/%d", &share.Index, &share.Count) != 2 || share.Count < 1 ||
            share.Index < 0 || share.Index >= share.Count)
            share = TShare{-1, 0};
    return share;
}

TEST(FlowSoak, WholeGamesKeepEveryRuleAtEveryStep) {
    const int games = GamesToPlay();
    ASSERT_GT(games, 0);
    const TShare share = ShareToPlay();
    ASSERT_GT(share.Count, 0) << "TOVRA_FLOW_SOAK_SHARE is k/n with 0 <= k < n";
    const auto start = std::chrono::steady_clock::now();
    TTally tally;
    TFlowSoak soak(tally);
    int played = 0;
    for (int i = 0; i < games && !HasFatalFailure(); ++i) {
        if (!share.Plays(i)) continue;
        ++played;
        const int32_t arrangement = i & 1, firstMover = (i >> 1) & 1, level = (i >> 2) & 1;
        const auto style = THumanStyle((i >> 3) % 4);
        SCOPED_TRACE("game " + std::to_string(i) + ", " + StyleName(style) + " human");
        soak.Play(arrangement, firstMover, level, style, 104729u * uint32_t(i) + 7);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string ends;
    for (std::size_t e = 0; e < EndCount; ++e)
        ends += ", " + std::to_string(tally.Ends[e]) + " " + EndNames[e];
    std::printf("soak: %ld games%s; %ld steps, %ld undos, %ld hints, %ld computer passes, %ld "
                "ignored clicks, %ld records asked; first mover home first %ld (human) %ld "
                "(computer); %.1f s\n",
                tally.Games, ends.c_str(), tally.Steps, tally.Undos, tally.Hints, tally.Passes,
                tally.IgnoredClicks, tally.Records, tally.FirstMoverHomeFirst[fmHuman],
                tally.FirstMoverHomeFirst[fmComputer], seconds);
    EXPECT_EQ(tally.Games, played);
    // The soak must reach the cases it is there for.
    EXPECT_GT(tally.Ends[HumanWon], 0);
    EXPECT_GT(tally.Ends[ComputerWon], 0);
    EXPECT_GT(tally.Undos, 0);
    EXPECT_GT(tally.Hints, 0);
    EXPECT_GT(tally.FirstMoverHomeFirst[fmHuman], 0);
    EXPECT_GT(tally.FirstMoverHomeFirst[fmComputer], 0);
}

} // namespace
