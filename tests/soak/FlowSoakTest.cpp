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
    explicit TFlowSoak(TTally& tally) : tally_(tally) {}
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
        over_ = true;
        ++tally_.Ends[end];
    }

    TTally& tally_;
    TPlayFlow flow_;
    const TGameModel& game_ = flow_.Game();
    TSeededHuman* human_ = nullptr;
    IComputerPlayer* hinter_ = nullptr;
    TSearchContext context_;
    int pieces_ = 0;
    int expected_ = 0; // completed pairs, counted here
    bool undoOffered_ = false;
    TBoard beforeMove_, undoBoard_;
    int countBeforeMove_ = 0, undoCount_ = 0;
    int homeFirst_ = 0;   // the side that came home while the other was not, 0 for none yet
    bool hinted_ = false; // a hint was given in this game
    bool over_ = false;
    std::vector<TMoveRec> made_; // every move shown to its end and not taken back, in order
};

void TFlowSoak::Play(int32_t arrangement, int32_t firstMover, int32_t level, THumanStyle style,
                     uint32_t seed) {
    TSeededHuman human(style, seed, HumanDepth);
    TSeededDraw draws(~seed), hintDraws(seed);
    TComputerPlayer computer(draws), hinter(hintDraws);
    human_ = &human;
    hinter_ = &hinter;
    flow_.NewGame({arrangement, firstMover, level});
    pieces_ = CountCells(game_.Board, cHuman);
    ASSERT_EQ(game_.Board, StartBoardOf(arrangement));
    expected_ = 0, undoOffered_ = false, homeFirst_ = 0, hinted_ = false, over_ = false;
    made_.clear();
    made_.reserve(2 * MoveCap + 2);
    ++tally_.Games;
    Step("new game");
    while (!over_ && !::testing::Test::HasFatalFailure()) {
        switch (game_.GameState) {
        case gsHumanPick:
            if (game_.MoveCount >= MoveCap) {
                Finish(Capped);
                break;
            }
            if (undoOffered_ && human_->Chance(1, 12))
                Undo();
            else
                HumanTurn();
            break;
        case gsComputerTurn: {
            beforeMove_ = game_.Board, countBeforeMove_ = game_.MoveCount;
            const TPlayReport r = flow_.ComputerTurn(computer);
            ComputerTurn();
            if (game_.GameState == gsGameOver) EndOfMove(false, r);
            break;
        }
        case gsHumanAnim:
        case gsComputerAnim:
            Tick();
            break;
        default:
            FAIL() << "a state in which nothing can go on: " << int(game_.GameState);
        }
        Step("step");
    }
}

// The invariants of every step.
void TFlowSoak::Step(const char* what) {
    ++tally_.Steps;
    SCOPED_TRACE(what);
    ASSERT_TRUE(BoardIsSound(game_.Board, pieces_)) << RowsOf(game_.Board);
    ASSERT_EQ(game_.GoalMap, GoalMapOf(game_.Arrangement));
    ASSERT_EQ(game_.MoveCount, expected_);
    CheckScreen();
}

// What the window shows follows from the game: the pieces where they stand, the picked piece
// enlarged and marked, a moving piece enlarged on its path square and the squares it left
// empty; the last move made marked while no move is shown; the face only after the end; the
// one clock that the state needs.
void TFlowSoak::CheckScreen() {
    const TScreen& s = flow_.Screen();
    const TGameState st = game_.GameState;
    const bool moving = st == gsHumanAnim || st == gsComputerAnim;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            TSquarePicture expected = PieceOf(game_.Board(x, y));
            if (st == gsHumanTarget && x == game_.CurrentMove.FromX && y == game_.CurrentMove.FromY)
                expected = TSquarePicture::HumanPicked;
            const int32_t n = game_.PathBoard(x, y);
            if (moving && n >= FirstPathNumber && n <= game_.PathEnd) {
                if (n < game_.AnimStep) expected = TSquarePicture::Empty;
                if (n == game_.AnimStep)
                    expected = st == gsHumanAnim ? TSquarePicture::HumanPicked
                                                 : TSquarePicture::ComputerMoving;
            }
            ASSERT_EQ(s.At(x, y), expected)
                << "square " << x << "," << y << " in state " << int(st) << "\n"
                << RowsOf(game_.Board);
        }
    const TClock clock = st == gsComputerTurn ? TClock::ComputerTurn
                         : moving             ? TClock::MoveDisplay
                                              : TClock::Stopped;
    ASSERT_EQ(s.Clock.Which, clock);
    const TMoveRec last = moving || made_.empty() ? NoMove : made_.back();
    ASSERT_EQ(s.LastMove, last) << "in state " << int(st) << ", " << made_.size() << " moves";
    const TSquare picked =
        st == gsHumanTarget ? TSquare{game_.CurrentMove.FromX, game_.CurrentMove.FromY} : NoSquare;
    ASSERT_EQ(s.Picked, picked);
    ASSERT_EQ(s.Result != TGameResult::None, st == gsGameOver);
    ASSERT_EQ(s.SaveAvailable, st != gsGameOver);
    ASSERT_EQ(s.HintAvailable, st == gsHumanPick || st == gsHumanTarget);
    if (st == gsHumanPick || st == gsHumanTarget) {
        ASSERT_EQ(s.UndoAvailable, undoOffered_);
    }
    if (st == gsGameOver) {
        ASSERT_FALSE(s.UndoAvailable);
    }
}

void TFlowSoak::HumanTurn() {
    TMoveRec m;
    if (!human_->Choose(game_, m)) {
        Finish(HumanStuck);
        return;
    }
    // A click on a square without a human piece picks nothing, and says so.
    if (human_->Chance(1, 10)) {
        const auto [x, y] =
            SquareHolding(game_.Board, human_->Chance(1, 2) ? cComputer : cEmpty, *human_);
        TPlayReport refused;
        refused.Tell(TPlayEvent::NothingPicked(x, y));
        ASSERT_EQ(flow_.Click(x, y), refused);
        ++tally_.IgnoredClicks;
    }
    // Now and then a hint, which the human may follow or not.
    if (human_->Chance(1, 60)) {
        Hint();
        Step("hint");
    }
    // Another piece first, then the one that moves.
    if (human_->Chance(1, 6)) {
        const auto [x, y] = SquareHolding(game_.Board, cHuman, *human_);
        flow_.Click(x, y);
        ASSERT_EQ(game_.GameState, gsHumanTarget);
        Step("another piece picked");
    }
    flow_.Click(m.FromX, m.FromY);
    ASSERT_EQ(game_.GameState, gsHumanTarget);
    Step("piece picked");
    // A square the piece cannot reach is refused: nothing changes but the word why.
    int x = 0, y = 0;
    if (human_->Chance(1, 6) && UnreachableSquare(game_.Board, m, *human_, x, y)) {
        TPlayReport refused;
        TMoveRec tried = m;
        tried.ToX = x, tried.ToY = y;
        refused.Tell(TPlayEvent::Refused(tried));
        ASSERT_EQ(flow_.Click(x, y), refused);
        ASSERT_EQ(game_.GameState, gsHumanTarget);
        ++tally_.IgnoredClicks;
    }
    beforeMove_ = game_.Board, countBeforeMove_ = game_.MoveCount;
    const TPlayReport r = flow_.Click(m.ToX, m.ToY);
    ASSERT_EQ(game_.GameState, gsHumanAnim);
    ASSERT_EQ(game_.CurrentMove, m);
    ASSERT_EQ(r.Clock, (TClockRun{TClock::MoveDisplay, HumanFirstTick}));
    ASSERT_TRUE(PathIsSound(game_, m));
}

// Takes the last pair back, now and then with a piece picked.
void TFlowSoak::Undo() {
    if (human_->Chance(1, 2)) {
        const auto [x, y] = SquareHolding(game_.Board, cHuman, *human_);
        flow_.Click(x, y);
        Step("picked before undo");
    }
    const TPlayReport r = flow_.Undo();
    ASSERT_EQ(game_.Board, undoBoard_) << RowsOf(game_.Board) << "\n" << RowsOf(undoBoard_);
    ASSERT_EQ(game_.GameState, gsHumanPick);
    ASSERT_EQ(r.UndoAvailable, false);
    ASSERT_TRUE(game_.LastHumanMove.FromX == 0 && game_.LastComputerMove.FromX == 0);
    expected_ = undoCount_;
    undoOffered_ = false;
    // The pair is the last two moves made: undo is on only from the human's move to the reply.
    ASSERT_GE(made_.size(), 2u);
    made_.resize(made_.size() - 2);
    ++tally_.Undos;
}

// The hint picks one of the human's moves; the first of a game on the normal level says that
// the game leaves the record.
void TFlowSoak::Hint() {
    const std::vector<TMoveRec> moves = MovesOf(game_.Board, cHuman, context_);
    const TPlayReport r = flow_.Hint(*hinter_);
    ASSERT_GT(r.EventCount, 0);
    const TPlayEvent& told = r.Events[static_cast<std::size_t>(r.EventCount - 1)];
    ASSERT_EQ(told.Kind, TPlayEventKind::HintGiven);
    ASSERT_NE(std::find(moves.begin(), moves.end(), told.Move), moves.end());
    ASSERT_EQ(told.OffTheRecord, !hinted_ && game_.Level == lvNormal);
    ASSERT_EQ(game_.GameState, gsHumanTarget);
    ASSERT_EQ(game_.CurrentMove.FromX, told.Move.FromX);
    ASSERT_EQ(game_.CurrentMove.FromY, told.Move.FromY);
    hinted_ = true;
    ++tally_.Hints;
}

void TFlowSoak::ComputerTurn() {
    if (game_.GameState == gsComputerAnim) {
        ASSERT_EQ(game_.Board(game_.CurrentMove.FromX, game_.CurrentMove.FromY), cComputer);
        ASSERT_TRUE(PathIsSound(game_, game_.CurrentMove));
        // Nothing the human does reaches a move being shown.
        ASSERT_TRUE(flow_.Click(game_.CurrentMove.FromX, game_.CurrentMove.FromY).Empty());
        ASSERT_TRUE(flow_.Undo().Empty());
        return;
    }
    // No move: the computer passes, unless the human moved first and is home, which makes
    // this the computer's last move and the human the winner.
    ASSERT_FALSE(ComputerCanMove(game_.Board));
    ++tally_.Passes;
    const bool humanHome = CheckGameEnd(game_.Board, game_.GoalMap) == geHumanDone;
    if (game_.FirstMover == fmHuman && humanHome) {
        ASSERT_EQ(game_.GameState, gsGameOver);
        expected_ = std::min(expected_ + 1, MaxMoveCount);
        return;
    }
    ASSERT_EQ(game_.GameState, gsHumanPick);
    undoOffered_ = false;
}

void TFlowSoak::Tick() {
    const bool humanMoved = game_.GameState == gsHumanAnim;
    const TMoveRec move = game_.CurrentMove;
    const TPlayReport r = flow_.Tick();
    if (game_.GameState == (humanMoved ? gsHumanAnim : gsComputerAnim)) {
        ASSERT_EQ(game_.Board, beforeMove_);
        ASSERT_EQ(r.EventCount, 0);
        return;
    }
    // The move is told, then the end of the game, if it ends.
    made_.push_back(move);
    ASSERT_EQ(r.EventCount, game_.GameState == gsGameOver ? 2 : 1);
    ASSERT_EQ(r.Events[0], TPlayEvent::Shown(humanMoved ? cHuman : cComputer, move));
    TBoard expected = beforeMove_;
    expected(move.FromX, move.FromY) = cEmpty;
    expected(move.ToX, move.ToY) = humanMoved ? cHuman : cComputer;
    ASSERT_EQ(game_.Board, expected) << RowsOf(game_.Board) << "\n" << RowsOf(expected);
    if (humanMoved == (game_.FirstMover == fmComputer))
        expected_ = std::min(expected_ + 1, MaxMoveCount);

    switch (AfterMove(humanMoved, game_.Board, game_.GoalMap, game_.FirstMover)) {
    case TAfter::ToComputer:
        ASSERT_EQ(game_.GameState, gsComputerTurn);
        ASSERT_EQ(game_.LastHumanMove, move);
        undoOffered_ = true;
        undoBoard_ = beforeMove_, undoCount_ = countBeforeMove_;
        break;
    case TAfter::ToHuman:
        ASSERT_EQ(game_.GameState, gsHumanPick);
        ASSERT_EQ(game_.LastComputerMove, move);
        break;
    default:
        ASSERT_EQ(game_.GameState, gsGameOver);
    }
    // Who came home first while the other was not, to check the winner at the end.
    const int r2 = CheckGameEnd(game_.Board, game_.GoalMap);
    if (homeFirst_ == 0 && r2 == geHumanDone) homeFirst_ = cHuman;
    if (homeFirst_ == 0 && r2 == geComputerDone) homeFirst_ = cComputer;
    if (game_.GameState == gsGameOver) EndOfMove(humanMoved, r);
}

// The game is over: the face the rules call for, and the record asked only after a human
// win on the normal level. A side that moves first and comes home first wins, unless the
// other side comes home with its last move.
void TFlowSoak::EndOfMove(bool, const TPlayReport& r) {
    ASSERT_TRUE(r.Result.has_value());
    const int end = CheckGameEnd(game_.Board, game_.GoalMap);
    const TGameResult expected = end == geBothDone       ? TGameResult::Draw
                                 : end == geComputerDone ? TGameResult::ComputerWon
                                                         : TGameResult::HumanWon;
    ASSERT_EQ(*r.Result, expected);
    const int32_t firstSide = game_.FirstMover == fmHuman ? cHuman : cComputer;
    if (homeFirst_ == firstSide) {
        ++tally_.FirstMoverHomeFirst[game_.FirstMover];
        ASSERT_EQ(*r.Result, end == geBothDone     ? TGameResult::Draw
                             : firstSide == cHuman ? TGameResult::HumanWon
                                                   : TGameResult::ComputerWon);
    }
    ASSERT_EQ(r.AskRecordName,
              *r.Result == TGameResult::HumanWon && game_.Level == lvNormal && !hinted_);
    ASSERT_EQ(r.Clock, (TClockRun{TClock::Stopped, 0}));
    ASSERT_GT(r.EventCount, 0);
    ASSERT_EQ(r.Events[static_cast<std::size_t>(r.EventCount - 1)], TPlayEvent::Ended(*r.Result));
    tally_.Records += r.AskRecordName;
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
