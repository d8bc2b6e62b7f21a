// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/HighScoreFile.h"

#include "StorageSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The default table as it stands on disk, written out byte by byte.
TBytes DefaultFileBytes() {
    TBytes bytes;
    for (int i = 0; i < 6; ++i) {
        bytes.push_back(7);
        for (const char c : std::string("No name")) bytes.push_back(uint8_t(c - NameShift));
        bytes.insert(bytes.end(), 4, 0); // three unused name bytes and the filler
        // The move count 999 is 0x3E7, stored low byte first. It ends a 16-byte record, so six
        // records make 96 bytes.
        bytes.insert(bytes.end(), {0xE7, 0x03, 0x00, 0x00});
    }
    return bytes;
}

// The empty second argument stands for a file with no earlier content. Writing and reading are
// each held against the hand-made bytes, so a mistake shared by both directions would still show.
TEST(BestFile, ANewFileHoldsTheDefaultTable) {
    EXPECT_EQ(RewrittenBestFile(DefaultHighScoreTable(), {}), DefaultFileBytes());
    EXPECT_EQ(HighScoreTableOf(DefaultFileBytes()), DefaultHighScoreTable());
}

TEST(BestFile, StoresScrambledNamesAndReadsThemBackPlain) {
    THighScoreTable t = DefaultHighScoreTable();
    t[3].SetName("Иван");
    t[3].Moves = 25;
    const TBytes bytes = RewrittenBestFile(t, DefaultFileBytes());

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
    // Record 3, the first triangle entry, starts at 3 * 16 = 48. Its letters past length 4 come
    // out plain as the table holds them, not shifted as in the old file's bytes.
    EXPECT_EQ(TBytes(bytes.begin() + 48, bytes.begin() + 64), expected3);
    const TBytes defaults = DefaultFileBytes();
    EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 48),
              TBytes(defaults.begin(), defaults.begin() + 48));
    EXPECT_EQ(HighScoreTableOf(bytes), t);
    EXPECT_EQ(BestGamesTexts(*HighScoreTableOf(bytes)).TriangleNames[0], "1 - Иван");
}

TEST(BestFile, ALongerFileIsReadFromItsFirst96BytesAndKeepsTheRest) {
    TBytes bytes = DefaultFileBytes();
    const TBytes tail = {'t', 'a', 'i', 'l', 0, 0xFF};
    bytes.insert(bytes.end(), tail.begin(), tail.end());

    // The result may be dereferenced because 102 bytes are more than the 96 a table needs.
    THighScoreTable t = *HighScoreTableOf(bytes);
    EXPECT_EQ(t, DefaultHighScoreTable());
    t[0].Moves = 3;
    const TBytes after = RewrittenBestFile(t, bytes);
    ASSERT_EQ(after.size(), 102u);
    EXPECT_EQ(TBytes(after.begin() + 96, after.end()), tail);
    // Offset 12 is the low byte of the first record's move count, which goes from 0xE7 to 3.
    EXPECT_EQ(after[12], 3);
    EXPECT_EQ(TBytes(after.begin() + 16, after.begin() + 96),
              TBytes(bytes.begin() + 16, bytes.begin() + 96));
}

// A table needs all six records. Even 95 bytes, five whole records and a sixth lacking its last
// byte, give no value rather than a partial table.
TEST(BestFile, AShorterFileHoldsNoTable) {
    const TBytes defaults = DefaultFileBytes();
    for (const int size : {0, 1, 16, 95})
        EXPECT_FALSE(HighScoreTableOf(TBytes(defaults.begin(), defaults.begin() + size))) << size;
}

} // namespace
