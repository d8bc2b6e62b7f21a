// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Cp1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, EachCharacterBecomesItsOneByte) {
    struct Case {
        std::string utf8, cp1251;
    };
    const Case cases[] = {
        {"Player 1", "Player 1"},
        {"Иван", "\xC8\xE2\xE0\xED"},
        {"АЯая", "\xC0\xDF\xE0\xFF"},
        {"Ёё№", "\xA8\xB8\xB9"},
        {"Ґ€—«»", "\xA5\x88\x97\xAB\xBB"},
        {"ЂЉЎІї", "\x80\x8A\xA1\xB2\xBF"},
        {"日本", "??"},     // not in the code page
        {"a😀b", "a?b"},     // four-byte character
        {"é", "?"},         // Latin-1 letter the Cyrillic page lacks
        {"x\xD0", "x?"},    // cut sequence
        {"\xFF\xFE", "??"}, // bytes that never start a character
        {"\xC0\xAF", "?"},  // overlong form of '/'
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
}

TEST(Cp1251, EveryDefinedByteRoundTripsAndTheUndefinedOneReadsAsQuestionMark) {
    for (int b = 1; b <= 0xFF; ++b) {
        const std::string one(1, static_cast<char>(b));
        if (b == 0x98) {
            EXPECT_EQ(Cp1251ToUtf8(one), "?");
            continue;
        }
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << std::hex << b;
    }
    EXPECT_EQ(Cp1251ToUtf8("\xC8\xE2\xE0\xED \xB9\xA8"), "Иван №Ё");
}

} // namespace
