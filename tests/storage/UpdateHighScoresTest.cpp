// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UpdateHighScores.h"

#include "storage/HighScoreFile.h"

#include "StorageSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// "best.ok" in memory, failing on request, and the record dialog answered with Answer
// (nothing: closed with the close box). Every call is logged in order; the best-games window
// logs the entry it opens on and what it would read from the file. Meanwhile plays another copy
// of the game, which changes the file while the record dialog is up.
class TFakes : public IHighScoreFile, public IHighScoreDialogs {
  public:
    TFakes(TBytes file, std::optional<std::string> answer)
        : File(std::move(file)), answer_(std::move(answer)) {}

    THighScoreTable GetTable() override {
        Log.push_back("get");
        if (FailGet) throw std::runtime_error("get");
        return *HighScoreTableOf(File);
    }
    void UpdateTable(const std::function<bool(THighScoreTable&)>& enter) override {
        Log.push_back("update");
        THighScoreTable table = *HighScoreTableOf(File);
        if (!enter(table)) return;
        Log.push_back("write");
        if (FailWrite) throw std::runtime_error("write");
        File = RewrittenBestFile(table, File);
    }
    bool AskWinnerName(std::string& utf8Name) override {
        Log.push_back("ask");
        if (Meanwhile) Meanwhile(File);
        if (!answer_) return false;
        utf8Name = *answer_;
        return true;
    }
    void ShowBestGames(int32_t arrangement, int place) override {
        const TBestGamesTexts texts = BestGamesTexts(*HighScoreTableOf(File));
        Log.push_back("show " + texts.TriangleNames[0] + " / " + texts.SquareNames[0]);
        Log.push_back((arrangement == arSquare ? "at square " : "at triangle ") +
                      std::to_string(place));
    }

    TBytes File;
    bool FailGet = false, FailWrite = false;
    std::function<void(TBytes&)> Meanwhile;
    std::vector<std::string> Log;

  private:
    std::optional<std::string> answer_;
};

// index runs across both tables: 0 to 2 are the square places, 3 to 5 the triangle places. The
// other five entries stay at their defaults.
TBytes FileWith(std::size_t index, const std::string& name, int32_t moves) {
    THighScoreTable t = DefaultHighScoreTable();
    t[index].SetName(name);
    t[index].Moves = moves;
    return RewrittenBestFile(t, {});
}

TBytes DefaultFile() {
    return RewrittenBestFile(DefaultHighScoreTable(), {});
}

using TLog = std::vector<std::string>;

TEST(UpdateHighScores, GetsTheTableAsksWritesAndThenShows) {
    TFakes fakes(DefaultFile(), "Пётр Великий I");
    UpdateHighScores(fakes, 42, arTriangle, fakes);

    EXPECT_EQ(fakes.Log, (TLog{"get", "ask", "update", "write", "show 1 - Пётр Велик / 1 - No name",
                               "at triangle 1"}));
    EXPECT_EQ(fakes.File, FileWith(3, "Пётр Велик", 42));
}

TEST(UpdateHighScores, ATriangleWinTouchesOnlyTheTriangleAndASquareWinOnlyTheSquare) {
    for (const int32_t arrangement : {arSquare, arTriangle}) {
        THighScoreTable t = DefaultHighScoreTable();
        for (int i = 0; i < 6; ++i) {
            t[std::size_t(i)].SetName("P" + std::to_string(i));
            // Both tables get 10, 20 and 30 moves, so the win in 5 takes first place in either.
            t[std::size_t(i)].Moves = 10 * (i % 3) + 10;
        }
        const TBytes before = RewrittenBestFile(t, {});
        TFakes fakes(before, "W");
        UpdateHighScores(fakes, 5, arrangement, fakes);

        const TBytes& after = fakes.File;
        // An entry takes 16 bytes and a table of three 48, square first. A triangle win has own =
        // 48 and other = 0, and own / 16 gives entry 3.
        const long own = arrangement == arSquare ? 0 : 48;
        const long other = 48 - own;
        EXPECT_EQ(TBytes(after.begin() + other, after.begin() + other + 48),
                  TBytes(before.begin() + other, before.begin() + other + 48));
        EXPECT_NE(TBytes(after.begin() + own, after.begin() + own + 48),
                  TBytes(before.begin() + own, before.begin() + own + 48));
        EXPECT_EQ((*HighScoreTableOf(after))[std::size_t(own / 16)].Name(), "W");
    }
}

TEST(UpdateHighScores, EmptyNameIsStoredWithLengthZero) {
    TFakes fakes(DefaultFile(), "");
    UpdateHighScores(fakes, 100, arSquare, fakes);
    EXPECT_EQ(fakes.File[0], 0);
    EXPECT_EQ(fakes.Log.at(4), "show 1 - No name / 1 - ");
}

// The best games open on the entry the win took, whichever place of which table.
TEST(UpdateHighScores, TheBestGamesOpenOnTheNewEntry) {
    struct Case {
        int32_t moves, arrangement;
        const char* shownAt;
    };
    // Both tables hold 20, 30 and 40 moves.
    const Case cases[] = {
        {19, arTriangle, "at triangle 1"}, {20, arTriangle, "at triangle 2"},
        {35, arTriangle, "at triangle 3"}, {5, arSquare, "at square 1"},
        {29, arSquare, "at square 2"},     {39, arSquare, "at square 3"},
    };
    THighScoreTable t = DefaultHighScoreTable();
    for (const int32_t arrangement : {arSquare, arTriangle})
        for (int place = 1; place <= 3; ++place)
            t[HighScoreIndex(arrangement, place)].Moves = 10 + 10 * place;
    for (const Case& c : cases) {
        TFakes fakes(RewrittenBestFile(t, {}), "W");
        UpdateHighScores(fakes, c.moves, c.arrangement, fakes);
        ASSERT_EQ(fakes.Log.size(), 6u) << c.shownAt;
        EXPECT_EQ(fakes.Log.back(), c.shownAt);
    }
}

TEST(UpdateHighScores, NoPlaceOrCancelRecordsNothing) {
    struct Case {
        const char* name;
        int32_t moves, arrangement;
        std::optional<std::string> answer;
        TLog log;
    };
    // Ten moves would earn a place, as the third case shows by reaching the dialog, so it is
    // arrangement 2 that stops the second case.
    const Case cases[] = {
        {"counter cap", 999, arTriangle, "X", {"get"}},
        {"no such arrangement", 10, 2, "X", {"get"}},
        {"closed with the close box", 10, arSquare, std::nullopt, {"get", "ask"}},
    };
    for (const Case& c : cases) {
        TFakes fakes(DefaultFile(), c.answer);
        UpdateHighScores(fakes, c.moves, c.arrangement, fakes);
        EXPECT_EQ(fakes.Log, c.log) << c.name;
        EXPECT_EQ(fakes.File, DefaultFile()) << c.name;
    }
}

// A failure stops the flow where it happens: getting the table fails before the record
// dialog, a failed write shows no table.
TEST(UpdateHighScores, AFailureOfTheFileEndsTheFlowThere) {
    TFakes getting(DefaultFile(), "X");
    getting.FailGet = true;
    EXPECT_THROW(UpdateHighScores(getting, 10, arSquare, getting), std::runtime_error);
    EXPECT_EQ(getting.Log, TLog{"get"});

    TFakes writing(FileWith(0, "Old", 50), "New");
    writing.FailWrite = true;
    EXPECT_THROW(UpdateHighScores(writing, 20, arSquare, writing), std::runtime_error);
    EXPECT_EQ(writing.Log, (TLog{"get", "ask", "update", "write"}));
    EXPECT_EQ(writing.File, FileWith(0, "Old", 50));
}

// Another copy of the game enters its win while the record dialog is up: the win is ranked
// again in the table as it is then, and both are kept, each in its place; a result equal to
// one entered meanwhile ranks below it. A win that has lost its place records nothing and the
// best games open on the arrangement's first entry.
TEST(UpdateHighScores, AWinEnteredMeanwhileByAnotherCopyIsKept) {
    struct Case {
        const char* name;
        int32_t otherMoves, moves;
        std::vector<std::pair<std::string, int32_t>> square; // places 1..3 at the end
        const char* shownAt;
    };
    const Case cases[] = {
        {"the other's better", 20, 30, {{"Other", 20}, {"Me", 30}, {"Old", 50}}, "at square 2"},
        {"the other's worse", 40, 30, {{"Me", 30}, {"Other", 40}, {"Old", 50}}, "at square 1"},
        {"a tie with the other", 30, 30, {{"Other", 30}, {"Me", 30}, {"Old", 50}}, "at square 2"},
    };
    for (const Case& c : cases) {
        TFakes fakes(FileWith(0, "Old", 50), "Me");
        fakes.Meanwhile = [&](TBytes& file) {
            THighScoreTable t = *HighScoreTableOf(file);
            EnterHighScore(t, arSquare, HighScorePlace(t, c.otherMoves, arSquare), "Other",
                           c.otherMoves);
            file = RewrittenBestFile(t, file);
        };
        UpdateHighScores(fakes, c.moves, arSquare, fakes);
        const THighScoreTable t = *HighScoreTableOf(fakes.File);
        for (int place = 1; place <= 3; ++place) {
            const THighScoreRec& entry = t[HighScoreIndex(arSquare, place)];
            EXPECT_EQ(entry.Name(), c.square[std::size_t(place - 1)].first) << c.name;
            EXPECT_EQ(entry.Moves, c.square[std::size_t(place - 1)].second) << c.name;
        }
        EXPECT_EQ(fakes.Log.back(), c.shownAt) << c.name;
    }

    // Three better wins meanwhile leave no place: nothing is written.
    TFakes fakes(FileWith(0, "Old", 50), "Me");
    fakes.Meanwhile = [](TBytes& file) {
        THighScoreTable t = *HighScoreTableOf(file);
        for (int32_t moves : {10, 11, 12})
            EnterHighScore(t, arSquare, HighScorePlace(t, moves, arSquare), "Other", moves);
        file = RewrittenBestFile(t, file);
    };
    UpdateHighScores(fakes, 30, arSquare, fakes);
    EXPECT_EQ(fakes.Log,
              (TLog{"get", "ask", "update", "show 1 - No name / 1 - Other", "at square 0"}));
    EXPECT_EQ((*HighScoreTableOf(fakes.File))[2].Moves, 12);
}

} // namespace
