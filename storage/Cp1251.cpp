// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Cp1251.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0xBF; 0 marks the undefined 0x98. From 0xC0 to 0xFF the
// code page runs straight through U+0410..U+044F (А..я).
constexpr std::array<char32_t, 64> High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

// Lies above 0x10FFFF, the last Unicode code point, so no decoded character can equal it; 0 would
// not do, since the NUL byte decodes to 0.
constexpr char32_t Unmapped = 0xFFFFFFFF;

// Byte 0xE0, for example, gives 0x0410 + 0x20 = 0x0430.
char32_t CodePointOf(uint8_t b) {
    if (b < 0x80) return b;
    if (b >= 0xC0) return char32_t{0x0410} + static_cast<char32_t>(b - 0xC0);
    const char32_t c = High[b - 0x80];
    return c == 0 ? Unmapped : c;
}

// The ASCII test must come before the table search: it catches code point 0, which would otherwise
// match the table's 0 entry and come out as 0x98.
char ByteOf(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// Three bytes are enough here, as the largest code point in the table is 0x2122. U+0410 becomes D0
// 90.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at s[i] and moves i past it; Unmapped for a broken sequence, of
// which only the first byte is consumed.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<uint8_t>(s[i]);
    std::size_t extra = 0;
    char32_t c = 0;
    // The smallest value that needs this sequence length; a smaller result is an overlong form,
    // such as C0 80 for 0.
    char32_t least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        ++i;
        return Unmapped;
    }
    // i + extra is the index of the sequence's last byte, so this keeps the loop below inside the
    // string.
    if (i + extra >= s.size()) {
        ++i;
        return Unmapped;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // The byte that broke the sequence is read again as a start of its own: D0 41 gives
            // '?' and then 'A'.
            ++i;
            return Unmapped;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // A complete sequence is passed whole even if its value is then rejected, so the surrogate ED
    // A0 80 yields a single '?'.
    i += 1 + extra;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Unmapped;
    return c;
}

} // namespace

std::string Utf8ToCp1251(const std::string& utf8) {
    std::string out;
    // NextCodePoint moves i by at least one byte on every path, which ends the loop.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        out += c == Unmapped ? '?' : ByteOf(c);
    }
    return out;
}

std::string Cp1251ToUtf8(const std::string& cp1251) {
    std::string out;
    for (const char ch : cp1251) {
        const char32_t c = CodePointOf(static_cast<uint8_t>(ch));
        // The '?' is final: converting back gives 0x3F, not 0x98.
        AppendUtf8(out, c == Unmapped ? U'?' : c);
    }
    return out;
}
