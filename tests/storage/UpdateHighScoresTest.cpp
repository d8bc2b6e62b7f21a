// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UpdateHighScores.h"

#include "storage/HighScoreFile.h"

#include "StorageSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// "best.ok" in memory, failing on request, and the record dialog answered with Answer
// (nothing: closed with the close box). Every call is logged in order; the best-games window
// logs the entry it opens on and what it would read from the file.
class TFakes : public IHighScoreFile, public IHighScoreDialogs {
  public:
    TFakes(TBytes file, std::optional<std::string> answer)
        : File(std::move(file)), answer_(std::move(answer)) {}

    // The call is logged before FailGet throws, so a failing get still shows in Log. File has to
    // hold a readable table, because the result is dereferenced unchecked.
    THighScoreTable GetTable() override {
        Log.push_back("get");
        if (FailGet) throw std::runtime_error("get");
        return *HighScoreTableOf(File);
    }
    void WriteTable(const THighScoreTable& Table) override {
        Log.push_back("write");
        // The throw comes before File is assigned, so a failed write leaves the old bytes in
        // place.
        if (FailWrite) throw std::runtime_error("write");
        File = RewrittenBestFile(Table, File);
    }
    bool AskWinnerName(std::string& utf8Name) override {
        Log.push_back("ask");
        // Closing the dialog leaves utf8Name untouched; an empty string still counts as an answer
        // and returns true.
        if (!answer_) return false;
        utf8Name = *answer_;
        return true;
    }
    void ShowBestGames(int32_t Arrangement, int Place) override {
        // Reads File rather than a table passed along, so the logged names show what had been
        // written by the time the window opened.
        const TBestGamesTexts texts = BestGamesTexts(*HighScoreTableOf(File));
        Log.push_back("show " + texts.TriangleNames[0] + " / " + texts.SquareNames[0]);
        // Goes in as a second log line, so a full flow leaves five: get, ask, write, show and at.
        // An arrangement other than arSquare reads as triangle.
        Log.push_back((Arrangement == arSquare ? "at square " : "at triangle ") +
                      std::to_string(Place));
    }

    TBytes File;
    bool FailGet = false, FailWrite = false;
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
    // The 14-character answer is stored as its first ten characters, which take 19 bytes in UTF-8,
    // so the limit counts characters rather than bytes.
    TFakes fakes(DefaultFile(), "Пётр Великий I");
    UpdateHighScores(fakes, 42, arTriangle, fakes);

    EXPECT_EQ(fakes.Log,
              (TLog{"get", "ask", "write", "show 1 - Пётр Велик / 1 - No name", "at triangle 1"}));
    // Comparing whole files also proves that the other five entries are unchanged.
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
    // Byte 0 is the name length of the first square entry, the place that 100 moves take in the
    // default table.
    EXPECT_EQ(fakes.File[0], 0);
    EXPECT_EQ(fakes.Log.at(3), "show 1 - No name / 1 - ");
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
    // A tie ranks behind the entry already there: 20 moves against a held 20 open on place 2,
    // while 19 open on place 1.
    for (const Case& c : cases) {
        TFakes fakes(RewrittenBestFile(t, {}), "W");
        UpdateHighScores(fakes, c.moves, c.arrangement, fakes);
        ASSERT_EQ(fakes.Log.size(), 5u) << c.shownAt;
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

    // 20 moves beat the 50 in the first square place, so the flow gets as far as the write.
    TFakes writing(FileWith(0, "Old", 50), "New");
    writing.FailWrite = true;
    EXPECT_THROW(UpdateHighScores(writing, 20, arSquare, writing), std::runtime_error);
    EXPECT_EQ(writing.Log, (TLog{"get", "ask", "write"}));
    EXPECT_EQ(writing.File, FileWith(0, "Old", 50));
}

} // namespace
