// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UpdateHighScores.h"

#include "storage/HighScoreFile.h"
#include "storage/IOError.h"

#include "StorageSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Answers the record dialog with Answer (nothing: closed with the close box) and remembers
// what the best-games window would have read from the file when it opened.
class TFakeDialogs : public IHighScoreDialogs {
  public:
    TFakeDialogs(std::string path, std::optional<std::string> answer)
        : path_(std::move(path)), answer_(std::move(answer)) {}

    bool AskWinnerName(std::string& utf8Name) override {
        ++Asked;
        if (!answer_) return false;
        utf8Name = *answer_;
        return true;
    }
    void ShowBestGames() override { Shown.push_back(ReadBestGamesTexts(path_)); }

    int Asked = 0;
    std::vector<TBestGamesTexts> Shown;

  private:
    std::string path_;
    std::optional<std::string> answer_;
};

THighScoreTable TableWith(int index, const std::string& name, int32_t moves) {
    THighScoreTable t = DefaultHighScoreTable();
    t[index].SetName(name);
    t[index].Moves = moves;
    return t;
}

TEST(UpdateHighScores, ARecordIsNamedWrittenAndThenShown) {
    TTempDir dir;
    const std::string path = dir / "best.ok";
    TFakeDialogs dialogs(path, "Пётр Великий I");
    UpdateHighScores(path, 42, arTriangle, dialogs);

    EXPECT_EQ(dialogs.Asked, 1);
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].TriangleNames[0], "1 - Пётр Велик");
    EXPECT_EQ(dialogs.Shown[0].TriangleMoves[0], "42");
    EXPECT_EQ(GetHighScoreTable(path), TableWith(3, "Пётр Велик", 42));
}

TEST(UpdateHighScores, ATriangleWinTouchesOnlyTheTriangleAndASquareWinOnlyTheSquare) {
    for (const int32_t arrangement : {arSquare, arTriangle}) {
        TTempDir dir;
        const std::string path = dir / "best.ok";
        THighScoreTable t = DefaultHighScoreTable();
        for (int i = 0; i < 6; ++i) {
            t[i].SetName("P" + std::to_string(i));
            t[i].Moves = 10 * (i % 3) + 10;
        }
        WriteHighScoreTable(path, t);
        const TBytes before = ReadBytes(path);
        TFakeDialogs dialogs(path, "W");
        UpdateHighScores(path, 5, arrangement, dialogs);

        const TBytes after = ReadBytes(path);
        const std::size_t own = arrangement == arSquare ? 0 : 48;
        const std::size_t other = 48 - own;
        EXPECT_EQ(TBytes(after.begin() + other, after.begin() + other + 48),
                  TBytes(before.begin() + other, before.begin() + other + 48));
        EXPECT_NE(TBytes(after.begin() + own, after.begin() + own + 48),
                  TBytes(before.begin() + own, before.begin() + own + 48));
        EXPECT_EQ(GetHighScoreTable(path)[own / 16].Name(), "W");
    }
}

TEST(UpdateHighScores, EmptyNameIsStoredWithLengthZero) {
    TTempDir dir;
    const std::string path = dir / "best.ok";
    TFakeDialogs dialogs(path, "");
    UpdateHighScores(path, 100, arSquare, dialogs);
    EXPECT_EQ(ReadBytes(path)[0], 0);
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].SquareNames[0], "1 - ");
}

TEST(UpdateHighScores, NoPlaceOrCancelRecordsNothingButLeavesTheDefaultFile) {
    struct Case {
        const char* name;
        int32_t moves, arrangement;
        std::optional<std::string> answer;
        int asked;
    };
    const Case cases[] = {
        {"counter cap", 999, arTriangle, "X", 0},
        {"no such arrangement", 10, 2, "X", 0},
        {"closed with the close box", 10, arSquare, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        TTempDir dir;
        const std::string path = dir / "best.ok";
        TFakeDialogs dialogs(path, c.answer);
        UpdateHighScores(path, c.moves, c.arrangement, dialogs);
        EXPECT_EQ(dialogs.Asked, c.asked) << c.name;
        EXPECT_TRUE(dialogs.Shown.empty()) << c.name;
        EXPECT_EQ(GetHighScoreTable(path), DefaultHighScoreTable()) << c.name;
        EXPECT_EQ(ReadBytes(path).size(), 96u) << c.name;
    }
}

TEST(UpdateHighScores, AnUnreadableTableRaisesBeforeAnyDialog) {
    TTempDir dir;
    WriteBytes(dir / "short", TBytes(50, 0));
    std::filesystem::create_directory(dir / "folder");
    WriteBytes(dir / "plain", {});
    for (const char* name : {"short", "folder", "plain/best.ok"}) {
        TFakeDialogs dialogs(dir / name, "X");
        EXPECT_THROW(UpdateHighScores(dir / name, 10, arSquare, dialogs), TIOError) << name;
        EXPECT_EQ(dialogs.Asked, 0) << name;
        EXPECT_TRUE(dialogs.Shown.empty()) << name;
    }
}

TEST(UpdateHighScores, AFailedWriteShowsNoTableAndKeepsTheOldRecords) {
    TTempDir dir;
    const std::string path = dir / "best.ok";
    WriteHighScoreTable(path, TableWith(0, "Old", 50));
    const TBytes before = ReadBytes(path);

    const int result = InChildWithFileSizeLimit(40, [&] {
        TFakeDialogs dialogs(path, "New");
        try {
            UpdateHighScores(path, 20, arSquare, dialogs);
        } catch (const TIOError&) {
            return dialogs.Asked == 1 && dialogs.Shown.empty() ? 0 : 3;
        }
        return 4;
    });
    EXPECT_EQ(result, 0)
        << "0: raised after the name, no table shown; 3: wrong dialogs; 4: no error";
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace
