// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGame.h"

#include "StorageSupport.h"

#include "SampleGameBytes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Pins down the byte layout of a saved game, then checks that decoding restores what was encoded.
// The layout test reads integers at fixed offsets without using the decoder, so an error made
// alike in both directions still shows.
int32_t IntAt(const TSavedGameBytes& b, std::size_t offset) {
    return static_cast<int32_t>(uint32_t(b[offset]) | uint32_t(b[offset + 1]) << 8 |
                                uint32_t(b[offset + 2]) << 16 | uint32_t(b[offset + 3]) << 24);
}

TEST(SavedGameBytes, FieldsStandAtTheirOffsetsLittleEndian) {
    TSavedGame s = SampleGame();
    // Eight different values, so that two swapped fields cannot go unnoticed.
    s.LastComputerMove = {.FromX = 1, .ToX = 2, .FromY = 3, .ToY = 4};
    s.LastHumanMove = {.FromX = 5, .ToX = 6, .FromY = 7, .ToY = 8};
    s.FirstMover = fmComputer;
    s.Level = lvEasy;
    const TSavedGameBytes b = EncodeSavedGame(s);

    // Compares the raw bytes of the move count, 17 or 0x11, so the byte order is checked without
    // relying on IntAt.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 832, b.begin() + 836),
              (std::vector<uint8_t>{0x11, 0x00, 0x00, 0x00}));
    // A cell stands at 4 * (10 * x + y): Board(8, 4) is cell 84, at byte 336. The goal map follows
    // the board's 100 cells, hence 400.
    const std::map<std::size_t, int32_t> expected = {
        {0, cBorder},              // Board(0, 0)
        {4 * 11, cComputer},       // Board(1, 1)
        {4 * 14, cEmpty},          // Board(1, 4): the computer left it
        {4 * 15, cComputer},       // Board(1, 5)
        {4 * 84, cHuman},          // Board(8, 4)
        {4 * 99, cBorder},         // Board(9, 9)
        {400 + 4 * 11, cHuman},    // GoalMap(1, 1)
        {400 + 4 * 88, cComputer}, // GoalMap(8, 8)
        {800, 1},
        {804, 2},
        {808, 3},
        {812, 4}, // LastComputerMove
        {816, 5},
        {820, 6},
        {824, 7},
        {828, 8}, // LastHumanMove
        {832, 17},
        {836, fmComputer},
        {840, lvEasy},
        {844, arTriangle},
    };
    for (const auto& [offset, value] : expected) EXPECT_EQ(IntAt(b, offset), value) << offset;
}

TEST(SavedGameBytes, DecodeInvertsEncodeForEveryField) {
    TSavedGame s = SampleGame();
    s.Board(3, 3) = -2;           // sign bits survive
    s.GoalMap(4, 4) = 0x12345678; // all four bytes in order
    // Encoding does not validate: values the saved game check would reject must come back
    // unchanged.
    s.LastHumanMove = {.FromX = 0, .ToX = -7, .FromY = 1000, .ToY = 3};
    s.MoveCount = 999;
    s.FirstMover = fmComputer;
    s.Level = lvEasy;
    s.Arrangement = arSquare;
    EXPECT_EQ(DecodeSavedGame(EncodeSavedGame(s)), s);
}

} // namespace
