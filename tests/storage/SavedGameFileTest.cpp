// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGameFile.h"

#include "storage/IOError.h"
#include "storage/SavedGameCheck.h"

#include "SampleGame.h"
#include "StorageSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(SaveGameFile, SavedGameLoadsBackWholeFromExactly848Bytes) {
    TTempDir dir;
    const std::string path = dir / "game.tvr";
    SaveGameFile(path, SampleGame());

    const TBytes bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 848u);
    EXPECT_EQ(TBytes(bytes.begin() + 832, bytes.begin() + 836), (TBytes{0x11, 0, 0, 0}));
    const TLoadResult loaded = LoadGameFile(path);
    ASSERT_EQ(loaded.Outcome, TLoadOutcome::Loaded);
    EXPECT_EQ(loaded.Game, SampleGame());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"game.tvr"});
}

TEST(LoadGameFile, OutcomeFollowsTheFileContent) {
    const TBytes good = SampleGameBytes();
    TBytes longer = good;
    longer.insert(longer.end(), 100, 0xEE);
    TBytes damaged = good;
    damaged[0] = 0; // Board(0, 0) is border

    struct Case {
        const char* name;
        TBytes content;
        TLoadOutcome outcome;
        std::string reason;
    };
    const Case cases[] = {
        {"empty", {}, TLoadOutcome::ReadFailed, ""},
        {"one byte", {9}, TLoadOutcome::ReadFailed, ""},
        {"one byte short", TBytes(good.begin(), good.end() - 1), TLoadOutcome::ReadFailed, ""},
        {"exact", good, TLoadOutcome::Loaded, ""},
        {"longer: the rest is ignored", longer, TLoadOutcome::Loaded, ""},
        {"damaged", damaged, TLoadOutcome::Damaged, ReasonBoard},
    };
    for (const Case& c : cases) {
        TTempDir dir;
        WriteBytes(dir / "g.tvr", c.content);
        const TLoadResult r = LoadGameFile(dir / "g.tvr");
        EXPECT_EQ(r.Outcome, c.outcome) << c.name;
        EXPECT_EQ(r.Reason, c.reason) << c.name;
        if (r.Outcome == TLoadOutcome::Loaded) {
            EXPECT_EQ(r.Game, SampleGame()) << c.name;
        }
    }
}

TEST(LoadGameFile, NoFileIsMissingWithoutError) {
    TTempDir dir;
    WriteBytes(dir / "plain", {1, 2, 3});
    for (const std::string& path : {dir / "none.tvr", dir / "plain/below.tvr"})
        EXPECT_EQ(LoadGameFile(path).Outcome, TLoadOutcome::Missing) << path;
}

TEST(LoadGameFile, ReadOnlyFileLoads) {
    TTempDir dir;
    const std::string path = dir / "ro.tvr";
    WriteBytes(path, SampleGameBytes());
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(LoadGameFile(path).Outcome, TLoadOutcome::Loaded);
}

TEST(LoadGameFile, DirectoryOrPipeRaisesWithoutHanging) {
    TTempDir dir;
    std::filesystem::create_directory(dir / "folder.tvr");
    ASSERT_EQ(::mkfifo((dir / "pipe.tvr").c_str(), 0600), 0);
    for (const std::string& path : {dir / "folder.tvr", dir / "pipe.tvr"})
        EXPECT_THROW(LoadGameFile(path), TIOError) << path;
}

TEST(SaveGameFile, ReplacesAnOldSaveAndKeepsItsPermissions) {
    TTempDir dir;
    const std::string path = dir / "game.tvr";
    WriteBytes(path, TBytes(2000, 0x55));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    SaveGameFile(path, SampleGame());

    EXPECT_EQ(ReadBytes(path), SampleGameBytes());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"game.tvr"});
}

TEST(SaveGameFile, ThroughALinkReplacesTheFileItPointsTo) {
    TTempDir dir;
    WriteBytes(dir / "real.tvr", {1});
    std::filesystem::create_symlink(dir / "real.tvr", dir / "link.tvr");
    SaveGameFile(dir / "link.tvr", SampleGame());
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.tvr"));
    EXPECT_EQ(ReadBytes(dir / "real.tvr"), SampleGameBytes());
}

TEST(SaveGameFile, FailingPartWayRaisesAndLeavesTheOldSaveIntact) {
    TTempDir dir;
    const std::string path = dir / "game.tvr";
    TSavedGame old = SampleGame();
    old.MoveCount = 5;
    SaveGameFile(path, old);
    const TBytes before = ReadBytes(path);

    TSavedGame next = SampleGame();
    next.MoveCount = 6;
    const int result = InChildWithFileSizeLimit(100, [&] {
        try {
            SaveGameFile(path, next);
        } catch (const TIOError& e) {
            return e.Errno() == EFBIG ? 0 : 3;
        }
        return 4;
    });
    EXPECT_EQ(result, 0) << "0: raised EFBIG, 3: other errno, 4: no error";
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"game.tvr"});
}

TEST(SaveGameFile, RaisesForAMissingFolderOrADirectoryInThePlace) {
    TTempDir dir;
    std::filesystem::create_directory(dir / "taken.tvr");
    WriteBytes(dir / "taken.tvr/inside", {7});
    for (const std::string& path : {dir / "no/such/game.tvr", dir / "taken.tvr"})
        EXPECT_THROW(SaveGameFile(path, SampleGame()), TIOError) << path;

    EXPECT_EQ(dir.Names(), std::vector<std::string>{"taken.tvr"});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.tvr"));
    EXPECT_EQ(ReadBytes(dir / "taken.tvr/inside"), TBytes{7});
}

TEST(LoadWarningText, NamesTheBareFileAndAddsTheReason) {
    EXPECT_EQ(LoadWarningText("/home/u/игры/партия.tvr"), "Не удалось открыть файл партия.tvr");
    EXPECT_EQ(LoadWarningText("plain.tvr", ReasonBoard),
              "Не удалось открыть файл plain.tvr\nПовреждена доска.");
}

} // namespace
