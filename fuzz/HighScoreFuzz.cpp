// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score reader on any file content. It must neither crash nor trip a sanitizer, must
// never take a name from beyond an entry's ten name bytes (a length byte above ten is the one
// way a damaged file could make it try), and writing the table back must keep every byte after
// the table. What each entry should hold is worked out here from the raw bytes.

#include "FuzzSupport.h"
#include "storage/Cp1251.h"
#include "storage/HighScoreFile.h"

#include <algorithm>
#include <optional>
#include <vector>

TFuzzTally FuzzTally;

namespace {

constexpr std::size_t TableSize = 96;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t NameField = 10;

// The name bytes a reader may use: at most the ten of the field, unshifted.
std::string PlainName(const uint8_t* entry) {
    const std::size_t length = std::min<std::size_t>(entry[0], NameField);
    std::string name;
    for (std::size_t i = 0; i < length; ++i) name += static_cast<char>(entry[1 + i] + NameShift);
    return name;
}

// The code page leaves 0x98 undefined; it comes back as '?'.
std::string AfterRoundTrip(std::string cp1251) {
    std::replace(cp1251.begin(), cp1251.end(), '\x98', '?');
    return cp1251;
}

void RequireEntry(const uint8_t* raw, const THighScoreRec& e) {
    const std::size_t length = std::min<std::size_t>(raw[0], NameField);
    FUZZ_REQUIRE(e.NameLength == length);
    for (std::size_t i = 0; i < NameField; ++i) {
        // Only the name's own bytes are unscrambled; the rest of the field stays as stored.
        const auto want = static_cast<uint8_t>(i < length ? raw[1 + i] + NameShift : raw[1 + i]);
        FUZZ_REQUIRE(e.Chars[i] == want);
    }
    FUZZ_REQUIRE(e.Filler == raw[11]);
    FUZZ_REQUIRE(e.Moves == LittleEndian32(raw + 12));

    const std::string name = Utf8ToCp1251(e.Name());
    FUZZ_REQUIRE(name.size() <= NameField);
    FUZZ_REQUIRE(name == AfterRoundTrip(PlainName(raw)));
}

void RequireTexts(const THighScoreTable& t) {
    const TBestGamesTexts texts = BestGamesTexts(t);
    const auto moves = [](int32_t m) {
        return m >= 999 ? std::string("- - -") : std::to_string(m);
    };
    for (std::size_t row = 0; row < 3; ++row) {
        const std::string digit = std::to_string(row + 1) + " - ";
        FUZZ_REQUIRE(texts.SquareNames[row] == digit + t[row].Name());
        FUZZ_REQUIRE(texts.TriangleNames[row] == digit + t[3 + row].Name());
        FUZZ_REQUIRE(texts.SquareMoves[row] == moves(t[row].Moves));
        FUZZ_REQUIRE(texts.TriangleMoves[row] == moves(t[3 + row].Moves));
    }
}

// Writing the table back gives back the file's bytes, the length bytes cut to ten, and keeps
// everything after the table.
void RequireRoundTrip(const uint8_t* data, std::size_t size, const THighScoreTable& t) {
    const std::vector<uint8_t> file = RewrittenBestFile(t, {data, size});
    FUZZ_REQUIRE(file.size() == size);
    for (std::size_t i = 0; i < size; ++i) {
        const bool lengthByte = i < TableSize && i % EntrySize == 0;
        const uint8_t want = lengthByte ? std::min<uint8_t>(data[i], NameField) : data[i];
        FUZZ_REQUIRE(file[i] == want);
    }
    FUZZ_REQUIRE(HighScoreTableOf(file) == t);
}

// A win entered into the table read: the place is the first entry with more moves, the
// entries below move down by one, and the typed name is cut to ten bytes.
void RequireEntering(THighScoreTable t, const uint8_t* extra, std::size_t extraSize) {
    if (extraSize < 5) return;
    const int32_t arrangement = extra[0] & 1;
    const int32_t moveCount = LittleEndian32(extra + 1);
    const std::string typed(reinterpret_cast<const char*>(extra + 5), extraSize - 5);

    const std::size_t first = arrangement == 0 ? 0 : 3;
    int want = 0;
    for (int p = 1; p <= 3 && want == 0; ++p)
        if (t[first + static_cast<std::size_t>(p) - 1].Moves > moveCount) want = p;
    const int place = HighScorePlace(t, moveCount, arrangement);
    FUZZ_REQUIRE(place == want);
    if (place == 0) return;

    const THighScoreTable before = t;
    EnterHighScore(t, arrangement, place, typed, moveCount);
    const std::size_t at = first + static_cast<std::size_t>(place) - 1;
    FUZZ_REQUIRE(t[at].Moves == moveCount);
    FUZZ_REQUIRE(t[at].NameLength == std::min(Utf8ToCp1251(typed).size(), NameField));
    FUZZ_REQUIRE(Utf8ToCp1251(t[at].Name()).size() == t[at].NameLength);
    for (std::size_t i = at + 1; i < first + 3; ++i) FUZZ_REQUIRE(t[i] == before[i - 1]);
    for (std::size_t i = 0; i < 6; ++i)
        if (i < first || i >= first + 3) FUZZ_REQUIRE(t[i] == before[i]);
    RequireTexts(t);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ++FuzzTally.Inputs;

    const std::optional<THighScoreTable> table = HighScoreTableOf({data, size});
    FUZZ_REQUIRE(table.has_value() == (size >= TableSize));
    if (!table) return 0;
    ++FuzzTally.Accepted;

    for (std::size_t i = 0; i < 6; ++i) RequireEntry(data + i * EntrySize, (*table)[i]);
    RequireTexts(*table);
    RequireRoundTrip(data, size, *table);
    RequireEntering(*table, data + TableSize, size - TableSize);
    return 0;
}
