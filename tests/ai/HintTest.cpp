// SPDX-License-Identifier: GPL-3.0-or-later
// The hint is the computer's own choice for the human: on a table of positions it is the
// engine's choice on the board turned half round with the sides swapped, made with the same
// draws, and that turn gives every candidate that matters the reference's exact result and
// draws over the best set as those results say. Over
// seeded games it is always a legal move of the human's, which a click on its target plays.

#include "ai/ComputerPlayer.h"
#include "game/PlayFlow.h"

#include "support/AiSupport.h"
#include "support/FlowAccess.h"
#include "support/Moves.h"
#include "support/Positions.h"
#include "support/RuleChecks.h"
#include "support/SeededHuman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Rows turned half round by hand: the last row first, each read from the right, the sides'
// digits exchanged.
struct TTurnedRows {
    std::array<std::string, 8> Text;
    TRows Rows;
    explicit TTurnedRows(const TRows& rows) {
        for (std::size_t y = 0; y < 8; ++y) {
            std::string row(rows[7 - y].rbegin(), rows[7 - y].rend());
            for (char& c : row) c = c == '1' ? '2' : c == '2' ? '1' : c;
            Text[y] = row;
            Rows[y] = Text[y];
        }
    }
};

TMoveRec TurnedBack(const TMoveRec& m) {
    return {9 - m.FromX, 9 - m.ToX, 9 - m.FromY, 9 - m.ToY};
}

// clang-format off
const TRows SquareMiddle = {"1.......", "..1.1...", ".11.2...", "..12.1..",
                            "...2.1..", ".2..2...", "...1.2.2", "......22"};
// The human one jump from home: (3,5) over (3,4) onto (3,3).
const TRows SquareHumanJumpFromHome = {"222.....", "222.....", "22......", "..1.....",
                                       "..2.....", ".....11.", "....111.", ".....111"};
// Each side one piece from home.
const TRows SquareBothNear = {"222.....", "222.....", "22.2....", "........",
                              "........", ".....111", ".....111", "1....11."};
// clang-format on

struct THintCase {
    const char* what;
    TRows rows; // the human to move
    TRows start;
};

const THintCase HintCases[] = {
    {"square start", SquareStart, SquareStart},
    {"triangle start", TriangleStart, TriangleStart},
    {"square middle game", SquareMiddle, SquareStart},
    {"the computer's heaviest middle game", HeaviestMiddleGame, TriangleStart},
    {"the computer's heaviest pruned turn", HeaviestPrunedGame, TriangleStart},
    {"the human one step from home", HumanNear, TriangleStart},
    {"the human one jump from home", SquareHumanJumpFromHome, SquareStart},
    {"the computer one step from home", ComputerNear, TriangleStart},
    {"each side one piece from home", SquareBothNear, SquareStart},
};

TEST(Hint, IsTheEnginesChoiceOnTheTurnedBoardWithTheReferencesResults) {
    int ties = 0;
    for (const THintCase& c : HintCases)
        for (const int32_t level : {lvNormal, lvEasy})
            for (uint32_t seed = 0; seed < 3; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << c.what << ", level " << level << ", seed " << seed);
                std::mt19937 random(seed);
                std::vector<int> draws(200);
                for (int& d : draws) d = static_cast<int>(random() & 1);

                TPlayFlow flow;
                TGameModel& g = WritableGame(flow);
                g = GameOf(c.rows, c.start, level);
                g.Arrangement = c.start == SquareStart ? arSquare : arTriangle;
                g.GameState = gsHumanPick;
                TScriptedDraws hintDraws(draws);
                TComputerPlayer player(hintDraws);
                const TPlayReport r = flow.Hint(player);
                ASSERT_GT(r.EventCount, 0);
                const TPlayEvent& told = r.Events[static_cast<std::size_t>(r.EventCount - 1)];
                ASSERT_EQ(told.Kind, TPlayEventKind::HintGiven);

                const TTurnedRows turnedRows(c.rows);
                const TGameModel turned = GameOf(turnedRows.Rows, c.start, level);
                TScriptedDraws engineDraws(draws), referenceDraws(draws);
                TRecordingObserver engine(&engineDraws), reference(&referenceDraws);
                TMoveRec engineBest, referenceBest;
                ASSERT_TRUE(ChooseEngineMove(turned, engineDraws, engineBest, &engine));
                ASSERT_TRUE(ChooseReferenceMove(turned, referenceDraws, referenceBest, &reference));

                // The reference's best set, then the draws over it in the candidates' order.
                const TBestSetChoice expected = ChoiceOverBestSet(reference.Seen, draws);
                EXPECT_EQ(told.Move, TurnedBack(engineBest));
                EXPECT_EQ(engineBest, expected.Move);
                EXPECT_EQ(hintDraws.Used, engineDraws.Used);
                EXPECT_EQ(engineDraws.Used, expected.Draws);
                ties += static_cast<int>(expected.Draws);
                ASSERT_EQ(engine.Seen.size(), reference.Seen.size());
                for (std::size_t i = 0; i < reference.Seen.size(); ++i) {
                    const TCandidate& e = engine.Seen[i];
                    const TCandidate& ref = reference.Seen[i];
                    SCOPED_TRACE(testing::Message() << "candidate " << i + 1);
                    ASSERT_EQ(e.Move, ref.Move);
                    EXPECT_EQ(e.Taken, expected.Taken[i]);
                    EXPECT_EQ(e.DrawsSoFar, expected.DrawsSoFar[i]);
                    if (expected.InBestSet[i]) {
                        EXPECT_TRUE(e.Exact);
                    }
                    if (e.Exact) {
                        EXPECT_EQ(e.Result, ref.Result);
                    } else {
                        EXPECT_LT(ref.Result.Score, expected.Best.Score);
                    }
                }
            }
    EXPECT_GT(ties, 20) << "the draws must decide some of the hints";
}

// Seeded games of both arrangements, levels and first movers, the human asking for a hint on
// every turn, now and then with a piece picked: the hint is one of the human's moves, its
// piece is picked, and on every other turn a click on its target plays it.
TEST(Hint, IsAlwaysALegalMoveOfTheHuman) {
    struct {
        int Hints = 0, Played = 0, NearHome = 0;
    } seen;
    TSearchContext context;
    for (uint32_t game = 0; game < 20; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        TPlayFlow flow;
        const TGameModel& g = flow.Game();
        flow.NewGame({static_cast<int32_t>(game & 1), static_cast<int32_t>((game >> 1) & 1),
                      static_cast<int32_t>((game >> 2) & 1)});
        const int pieces = CountCells(g.Board, cHuman);
        TSeededDraw computerDraws(game), hintDraws(~game);
        TComputerPlayer computer(computerDraws), hinter(hintDraws);
        TSeededHuman human(game % 3 ? THumanStyle::Heading : THumanStyle::Mixed, game);
        for (int steps = 0; steps < 2000 && g.GameState != gsGameOver; ++steps) {
            if (g.GameState == gsComputerTurn) {
                flow.ComputerTurn(computer);
                continue;
            }
            if (g.GameState != gsHumanPick) {
                flow.Tick();
                continue;
            }
            TMoveRec own;
            if (!human.Choose(g, own)) break;
            if (human.Chance(1, 3)) flow.Click(own.FromX, own.FromY);
            const std::vector<TMoveRec> moves = MovesOf(g.Board, cHuman, context);
            const TPlayReport r = flow.Hint(hinter);
            ASSERT_GT(r.EventCount, 0);
            const TPlayEvent& told = r.Events[static_cast<std::size_t>(r.EventCount - 1)];
            ASSERT_EQ(told.Kind, TPlayEventKind::HintGiven) << RowsOf(g.Board);
            const TMoveRec hint = told.Move;
            ASSERT_NE(std::find(moves.begin(), moves.end(), hint), moves.end())
                << RowsOf(g.Board) << "hint " << hint.FromX << hint.FromY << "-" << hint.ToX
                << hint.ToY;
            ASSERT_EQ(g.GameState, gsHumanTarget);
            ASSERT_EQ(flow.Screen().At(hint.FromX, hint.FromY), TSquarePicture::HumanPicked);
            ++seen.Hints;
            int away = 0;
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    away += g.Board(x, y) == cHuman && g.GoalMap(x, y) != cHuman;
            seen.NearHome += away == 1;

            const TMoveRec play = seen.Hints % 2 ? hint : own;
            if (play == own) flow.Click(own.FromX, own.FromY);
            flow.Click(play.ToX, play.ToY);
            ASSERT_EQ(g.GameState, gsHumanAnim);
            ASSERT_EQ(g.CurrentMove, play);
            ASSERT_TRUE(PathIsSound(g, play));
            seen.Played += play == hint;
            ASSERT_TRUE(BoardIsSound(g.Board, pieces));
        }
    }
    std::printf("%d hints, %d played, %d with the human one piece from home\n", seen.Hints,
                seen.Played, seen.NearHome);
    EXPECT_GT(seen.Hints, 300);
    EXPECT_GT(seen.NearHome, 4);
}

} // namespace
