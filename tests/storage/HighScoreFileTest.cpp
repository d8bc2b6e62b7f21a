// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/HighScoreFile.h"

#include "storage/IOError.h"

#include "StorageSupport.h"

#include <gtest/gtest.h>

namespace {

// The default table as it stands on disk, written out byte by byte.
TBytes DefaultFileBytes() {
    TBytes bytes;
    for (int i = 0; i < 6; ++i) {
        bytes.push_back(7);
        for (const char c : std::string("No name")) bytes.push_back(uint8_t(c - NameShift));
        bytes.insert(bytes.end(), 4, 0); // three unused name bytes and the filler
        bytes.insert(bytes.end(), {0xE7, 0x03, 0x00, 0x00});
    }
    return bytes;
}

TEST(HighScoreFile, MissingFileIsCreatedWithTheDefaultTable) {
    TTempDir dir;
    const std::string path = dir / "best.ok";
    EXPECT_EQ(GetHighScoreTable(path), DefaultHighScoreTable());
    EXPECT_EQ(ReadBytes(path), DefaultFileBytes());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"best.ok"});
}

TEST(HighScoreFile, StoresScrambledNamesAndReadsThemBackPlain) {
    TTempDir dir;
    const std::string path = dir / "best.ok";
    THighScoreTable t = DefaultHighScoreTable();
    t[3].SetName("Иван");
    t[3].Moves = 25;
    WriteHighScoreTable(path, t);

    const TBytes bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 96u);
    // Only the four name bytes are shifted; the rest of "No name" stays as it was, plain.
    const TBytes expected3 = {4,
                              uint8_t(0xC8 - NameShift),
                              uint8_t(0xE2 - NameShift),
                              uint8_t(0xE0 - NameShift),
                              uint8_t(0xED - NameShift),
                              'a',
                              'm',
                              'e',
                              0,
                              0,
                              0,
                              0,
                              25,
                              0,
                              0,
                              0};
    EXPECT_EQ(TBytes(bytes.begin() + 48, bytes.begin() + 64), expected3);
    const TBytes defaults = DefaultFileBytes();
    EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 48),
              TBytes(defaults.begin(), defaults.begin() + 48));
    EXPECT_EQ(GetHighScoreTable(path), t);
    EXPECT_EQ(ReadBestGamesTexts(path).TriangleNames[0], "1 - Иван");
}

TEST(HighScoreFile, RewriteKeepsTheBytesAfterTheTable) {
    TTempDir dir;
    const std::string path = dir / "best.ok";
    TBytes bytes = DefaultFileBytes();
    const TBytes tail = {'t', 'a', 'i', 'l', 0, 0xFF};
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    WriteBytes(path, bytes);

    THighScoreTable t = GetHighScoreTable(path);
    t[0].Moves = 3;
    WriteHighScoreTable(path, t);
    const TBytes after = ReadBytes(path);
    ASSERT_EQ(after.size(), 102u);
    EXPECT_EQ(TBytes(after.begin() + 96, after.end()), tail);
    EXPECT_EQ(after[12], 3);
}

TEST(HighScoreFile, ShortFileOrDirectoryRaises) {
    TTempDir dir;
    const TBytes defaults = DefaultFileBytes();
    WriteBytes(dir / "short", TBytes(defaults.begin(), defaults.end() - 1));
    WriteBytes(dir / "empty", {});
    std::filesystem::create_directory(dir / "folder");
    for (const char* name : {"short", "empty", "folder"})
        EXPECT_THROW(GetHighScoreTable(dir / name), TIOError) << name;
    EXPECT_EQ(ReadBytes(dir / "short").size(), 95u);
}

TEST(HighScoreFile, WriteFailingPartWayKeepsTheOldRecords) {
    TTempDir dir;
    const std::string path = dir / "best.ok";
    THighScoreTable t = DefaultHighScoreTable();
    t[0].SetName("Old");
    t[0].Moves = 50;
    WriteHighScoreTable(path, t);
    const TBytes before = ReadBytes(path);

    t[0].Moves = 10;
    const int result = InChildWithFileSizeLimit(40, [&] {
        try {
            WriteHighScoreTable(path, t);
        } catch (const TIOError& e) {
            return e.Errno() == EFBIG ? 0 : 3;
        }
        return 4;
    });
    EXPECT_EQ(result, 0) << "0: raised EFBIG, 3: other errno, 4: no error";
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"best.ok"});
}

TEST(ChooseBestFilePath, BesideTheProgramWhenWritableElseInTheUserFolder) {
    TTempDir dir;
    std::filesystem::create_directory(dir / "build");
    WriteBytes(dir / "plain", {});
    const std::string user = dir / "home/.local/share/Tovra2000";

    EXPECT_EQ(ChooseBestFilePath(dir / "build", user), dir / "build/best.ok");
    EXPECT_EQ(ChooseBestFilePath(dir / "build/", user), dir / "build/best.ok");
    EXPECT_FALSE(std::filesystem::exists(user));

    // A folder that cannot hold new files: below a regular file.
    EXPECT_EQ(ChooseBestFilePath(dir / "plain/build", user), user + "/best.ok");
    EXPECT_TRUE(std::filesystem::is_directory(user));

    const auto never = [](const std::string&) { return false; };
    EXPECT_EQ(ChooseBestFilePath(dir / "build", dir / "other", never), dir / "other/best.ok");
    EXPECT_EQ(ChooseBestFilePath(dir / "build", "", never), dir / "build/best.ok");
}

TEST(ChooseBestFilePath, AnInstalledCopyKeepsItsTableInTheUserFolderEvenWhenItCouldWrite) {
    TTempDir dir;
    const std::string user = dir / "home/.local/share/Tovra2000";
    const auto always = [](const std::string&) { return true; };
    for (const std::string exeDir : {"/usr/games", "/usr/local/games/", "/usr/bin",
                                     "/usr/local/bin/", "/home/u/.local/bin", "games"})
        EXPECT_EQ(ChooseBestFilePath(exeDir, user, always), user + "/best.ok") << exeDir;
    // Only the folder's own name counts, and only as a whole.
    for (const std::string exeDir :
         {"/opt/games/tovra", "/opt/binary", "/home/u/mygames", "/usr/games/tovra2000-1.0"})
        EXPECT_EQ(ChooseBestFilePath(exeDir, user, always), exeDir + "/best.ok") << exeDir;
}

} // namespace
