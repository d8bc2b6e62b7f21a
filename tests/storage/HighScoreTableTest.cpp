// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/HighScoreTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how the best-results table ranks a game, takes in a new entry, turns into bytes and back,
// and becomes display text. The table has six entries, the square's at 0 to 2 and the triangle's
// at 3 to 5, with fewer moves ranking higher. HighScorePlace finds the place and EnterHighScore
// then writes there, so the place must be computed before the table changes. Sample entries are
// built through SetName, which converts the typed name and cuts it to length.
THighScoreRec Entry(const std::string& name, int32_t moves) {
    THighScoreRec e;
    e.SetName(name);
    e.Moves = moves;
    return e;
}

// Square results 40, 55 and an empty slot; the triangle holds its own three.
THighScoreTable SampleTable() {
    return {Entry("Anna", 40), Entry("Boris", 55), Entry("No name", 999),
            Entry("Vera", 20), Entry("Gleb", 33),  Entry("Dina", 47)};
}

// Leaves out the filler and the bytes past the name, so tables are compared by visible name and
// moves, in stored order.
std::vector<std::pair<std::string, int32_t>> Rows(const THighScoreTable& t) {
    std::vector<std::pair<std::string, int32_t>> rows;
    for (const THighScoreRec& e : t) rows.emplace_back(e.Name(), e.Moves);
    return rows;
}

TEST(HighScorePlace, RanksStrictlyBelowEqualResults) {
    struct Case {
        int32_t arrangement, moves;
        int place;
    };
    // Place 0 means no entry. A tie ranks below the older result: 55 against the square's 40, 55,
    // 999 takes place 3, while 47 ties the triangle's last and gets 0. An unknown arrangement gets
    // 0 even for 1 move.
    const Case cases[] = {
        {arSquare, 55, 3},   {arSquare, 54, 2},   {arSquare, 30, 1},   {arSquare, 40, 2},
        {arSquare, 998, 3},  {arSquare, 999, 0},  {arSquare, 5000, 0}, {arSquare, -1, 1},
        {arTriangle, 20, 2}, {arTriangle, 47, 0}, {arTriangle, 46, 3}, {arTriangle, 19, 1},
        {2, 1, 0},           {-1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighScorePlace(SampleTable(), c.moves, c.arrangement), c.place)
            << c.arrangement << " " << c.moves;
}

// An empty slot itself holds 999, so a result of 999 merely ties with it, and a tie does not
// displace an entry.
TEST(HighScorePlace, TheCounterCapNeverEntersEvenAnEmptyTable) {
    for (const int32_t a : {arSquare, arTriangle}) {
        EXPECT_EQ(HighScorePlace(DefaultHighScoreTable(), 999, a), 0);
        EXPECT_EQ(HighScorePlace(DefaultHighScoreTable(), 998, a), 1);
    }
}

TEST(EnterHighScore, ShiftsTheLaterPlacesDownAndLeavesTheOtherArrangement) {
    using R = std::vector<std::pair<std::string, int32_t>>;
    const R triangle = {{"Vera", 20}, {"Gleb", 33}, {"Dina", 47}};
    const R square = {{"Anna", 40}, {"Boris", 55}, {"No name", 999}};
    struct Case {
        int32_t arrangement, moves;
        R expected;
    };
    const Case cases[] = {
        {arSquare, 55, {{"Anna", 40}, {"Boris", 55}, {"New", 55}}},
        {arSquare, 54, {{"Anna", 40}, {"New", 54}, {"Boris", 55}}},
        {arSquare, 30, {{"New", 30}, {"Anna", 40}, {"Boris", 55}}},
        {arTriangle, 30, {{"Vera", 20}, {"New", 30}, {"Gleb", 33}}},
    };
    for (const Case& c : cases) {
        THighScoreTable t = SampleTable();
        EnterHighScore(t, c.arrangement, HighScorePlace(t, c.moves, c.arrangement), "New", c.moves);
        // The expected rows are joined in table order, square before triangle, and the half that
        // was not played comes unchanged from the constants above.
        R expected = c.arrangement == arSquare ? c.expected : square;
        const R& second = c.arrangement == arSquare ? triangle : c.expected;
        expected.insert(expected.end(), second.begin(), second.end());
        EXPECT_EQ(Rows(t), expected) << c.arrangement << " " << c.moves;
    }
}

TEST(EnterHighScore, MovesWholeEntriesAndWritesOnlyTheNamesLengthAndBytes) {
    THighScoreTable t = SampleTable();
    t[0].Chars = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
    t[0].NameLength = 10;
    t[0].Filler = 0x77;
    const THighScoreRec oldFirst = t[0];
    const THighScoreRec oldSecond = t[1];
    EnterHighScore(t, arSquare, 1, "Bo", 12);

    EXPECT_EQ(t[1], oldFirst);
    EXPECT_EQ(t[2], oldSecond);
    EXPECT_EQ(t[0].NameLength, 2);
    // The first slot is not cleared before the new name goes in: B and o replace a and b, while c
    // to j stay behind, beyond length 2.
    EXPECT_EQ(t[0].Chars,
              (std::array<uint8_t, 10>{'B', 'o', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'}));
    EXPECT_EQ(t[0].Filler, 0x77);
    EXPECT_EQ(t[0].Moves, 12);
}

TEST(HighScoreName, KeepsTenCharactersInTheCodePage) {
    struct Case {
        std::string typed, stored;
        int length;
    };
    // The limit counts code-page bytes, not UTF-8 bytes: Иван takes eight bytes typed but four
    // stored. The nine letters of Александр and the space after it fill all ten.
    const Case cases[] = {
        {"", "", 0},
        {"Иван", "Иван", 4},
        {"abcdefghijklmn", "abcdefghij", 10},
        {"Александр Пушкин", "Александр ", 10},
        {"Li 李", "Li ?", 4},
    };
    for (const Case& c : cases) {
        THighScoreRec e = Entry(c.typed, 1);
        EXPECT_EQ(e.NameLength, c.length) << c.typed;
        EXPECT_EQ(e.Name(), c.stored) << c.typed;
    }
}

TEST(HighScoreBytes, NamesAreShiftedAndEverythingElseStoredPlain) {
    THighScoreTable t = DefaultHighScoreTable();
    t[4] = Entry("Ёж", -2);
    t[4].Chars[5] = 0xAB; // after the name: not significant, stored as it is
    t[4].Filler = 0xCD;
    const THighScoreBytes b = EncodeHighScoreTable(t);

    // Entry 4 starts at 4 * 16 = 64. Byte 0 is the length, so Chars[5] lands at byte 6, and the
    // moves fill bytes 12 to 15, low byte first.
    const uint8_t* e = b.data() + 64;
    EXPECT_EQ(e[0], 2);
    EXPECT_EQ(e[1], uint8_t(0xA8 - NameShift));
    EXPECT_EQ(e[2], uint8_t(0xE6 - NameShift));
    EXPECT_EQ(e[6], 0xAB);
    EXPECT_EQ(e[11], 0xCD);
    EXPECT_EQ(std::vector<uint8_t>(e + 12, e + 16), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(DecodeHighScoreTable(b), t);
}

TEST(HighScoreBytes, LengthAboveTenIsReadAsTen) {
    THighScoreBytes b = EncodeHighScoreTable(DefaultHighScoreTable());
    // This is the length byte of entry 1. Decoding cuts 200 to 10 in the table itself, so encoding
    // again writes 10.
    b[16] = 200;
    for (std::size_t i = 0; i < 10; ++i)
        b[17 + i] = static_cast<uint8_t>('A' + static_cast<int>(i) - NameShift);
    b[27] = static_cast<uint8_t>('!' - NameShift); // the filler is no part of the name
    const THighScoreTable t = DecodeHighScoreTable(b);

    EXPECT_EQ(t[1].NameLength, 10);
    EXPECT_EQ(t[1].Name(), "ABCDEFGHIJ");
    EXPECT_EQ(EncodeHighScoreTable(t)[16], 10);
    EXPECT_EQ(BestGamesTexts(t).SquareNames[1], "2 - ABCDEFGHIJ");
}

TEST(BestGamesTexts, TriangleOnTheLeftSquareOnTheRight) {
    THighScoreTable t = DefaultHighScoreTable();
    t[0] = Entry("Квадрат", 7);
    t[1] = Entry("", 998);
    // A count of 1000 shows as dashes just like the empty slot's 999, while 998 and even -5 show
    // as numbers.
    t[2].Moves = 1000;
    t[3] = Entry("Tri", -5);
    const TBestGamesTexts x = BestGamesTexts(t);

    EXPECT_EQ(x.SquareNames, (std::array<std::string, 3>{"1 - Квадрат", "2 - ", "3 - No name"}));
    EXPECT_EQ(x.SquareMoves, (std::array<std::string, 3>{"7", "998", "- - -"}));
    EXPECT_EQ(x.TriangleNames,
              (std::array<std::string, 3>{"1 - Tri", "2 - No name", "3 - No name"}));
    EXPECT_EQ(x.TriangleMoves, (std::array<std::string, 3>{"-5", "- - -", "- - -"}));
}

} // namespace
