// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/HighScoreTable.h"

#include "storage/Cp1251.h"

#include <algorithm>
#include <cassert>

// Layout of "best.ok": six entries of 16 bytes, entry i at offset 16 * i, no header.
//   +0   length L of the name, 0..10
//   +1   10 name bytes; the first L are the name's Windows-1251 bytes minus NameShift (mod 256),
//        the others are kept as they are
//   +11  filler, kept as it is
//   +12  Moves, signed 32-bit little-endian; 999 for an empty slot
// Bytes after the 96th belong to no entry; a rewrite keeps them.

namespace {

void ShiftName(std::array<uint8_t, NameBytes>& chars, uint8_t length, int by) {
    for (std::size_t i = 0; i < length; ++i) chars[i] = static_cast<uint8_t>(chars[i] + by);
}

// A place no win holds keeps EmptySlotMoves.
std::string MovesText(int32_t moves) {
    return moves >= EmptySlotMoves ? "- - -" : std::to_string(moves);
}

} // namespace

std::string THighScoreRec::Name() const {
    assert(NameLength <= NameBytes);
    return Cp1251ToUtf8(std::string(Chars.begin(), Chars.begin() + NameLength));
}

void THighScoreRec::SetName(const std::string& utf8) {
    const std::string bytes = Utf8ToCp1251(utf8);
    NameLength = static_cast<uint8_t>(std::min(bytes.size(), NameBytes));
    std::copy_n(bytes.begin(), NameLength, Chars.begin());
}

THighScoreTable DefaultHighScoreTable() {
    THighScoreTable table;
    for (THighScoreRec& e : table) {
        e = THighScoreRec{};
        e.SetName("No name");
    }
    return table;
}

THighScoreBytes EncodeHighScoreTable(const THighScoreTable& table) {
    THighScoreBytes bytes{};
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        THighScoreRec e = table[i];
        assert(e.NameLength <= NameBytes);
        ShiftName(e.Chars, e.NameLength, -NameShift);
        uint8_t* out = bytes.data() + i * HighScoreRecSize;
        out[0] = e.NameLength;
        std::copy(e.Chars.begin(), e.Chars.end(), out + 1);
        out[11] = e.Filler;
        const auto moves = static_cast<uint32_t>(e.Moves);
        for (int k = 0; k < 4; ++k) out[12 + k] = static_cast<uint8_t>(moves >> (8 * k));
    }
    return bytes;
}

THighScoreTable DecodeHighScoreTable(const THighScoreBytes& bytes) {
    THighScoreTable table;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const uint8_t* in = bytes.data() + i * HighScoreRecSize;
        THighScoreRec& e = table[i];
        // Only a damaged or foreign file has a longer name; it must not reach past the field.
        e.NameLength = std::min<uint8_t>(in[0], NameBytes);
        std::copy(in + 1, in + 1 + NameBytes, e.Chars.begin());
        e.Filler = in[11];
        uint32_t moves = 0;
        for (int k = 0; k < 4; ++k) moves |= static_cast<uint32_t>(in[12 + k]) << (8 * k);
        e.Moves = static_cast<int32_t>(moves);
        ShiftName(e.Chars, e.NameLength, NameShift);
    }
    return table;
}

std::size_t HighScoreIndex(int32_t arrangement, int place) {
    assert((arrangement == arSquare || arrangement == arTriangle) && place >= 1 && place <= 3);
    return static_cast<std::size_t>(arrangement * 3 + place - 1);
}

int HighScorePlace(const THighScoreTable& table, int32_t moveCount, int32_t arrangement) {
    if (arrangement != arSquare && arrangement != arTriangle) return 0;
    for (int place = 1; place <= 3; ++place)
        if (table[HighScoreIndex(arrangement, place)].Moves > moveCount) return place;
    return 0;
}

void EnterHighScore(THighScoreTable& table, int32_t arrangement, int place,
                    const std::string& utf8Name, int32_t moveCount) {
    const std::size_t at = HighScoreIndex(arrangement, place);
    for (std::size_t i = HighScoreIndex(arrangement, 3); i > at; --i) table[i] = table[i - 1];
    table[at].SetName(utf8Name);
    table[at].Moves = moveCount;
}

TBestGamesTexts BestGamesTexts(const THighScoreTable& table) {
    TBestGamesTexts t;
    for (int row = 1; row <= 3; ++row) {
        const THighScoreRec& triangle = table[HighScoreIndex(arTriangle, row)];
        const THighScoreRec& square = table[HighScoreIndex(arSquare, row)];
        const std::string digit = std::to_string(row) + " - ";
        const auto line = static_cast<std::size_t>(row - 1);
        t.TriangleNames[line] = digit + triangle.Name();
        t.TriangleMoves[line] = MovesText(triangle.Moves);
        t.SquareNames[line] = digit + square.Name();
        t.SquareMoves[line] = MovesText(square.Moves);
        t.TriangleFree[line] = triangle.Moves >= EmptySlotMoves;
        t.SquareFree[line] = square.Moves >= EmptySlotMoves;
    }
    return t;
}
