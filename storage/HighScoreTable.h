// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-score table: the three best human wins of each arrangement, six 16-byte entries.
// In memory an entry keeps the whole 16-byte shape with the name plain; on disk the name's
// bytes are shifted down by NameShift.

#include "game/GameState.h" // the arrangements the table is kept for

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr uint8_t NameShift = 0x2D;
inline constexpr std::size_t NameBytes = 10;
inline constexpr std::size_t HighScoreRecSize = 16;
inline constexpr std::size_t HighScoreCount = 6;
inline constexpr std::size_t HighScoreTableSize = HighScoreRecSize * HighScoreCount;
inline constexpr int32_t EmptySlotMoves = 999; // Moves of an empty slot

struct THighScoreRec {
    uint8_t NameLength = 0;                 // 0..NameBytes
    std::array<uint8_t, NameBytes> Chars{}; // Windows-1251; only the first NameLength count
    uint8_t Filler = 0;
    int32_t Moves = EmptySlotMoves;

    std::string Name() const; // UTF-8
    // The first NameBytes characters of a UTF-8 name. Sets the length and those bytes only;
    // the name bytes after them keep what they held.
    void SetName(const std::string& utf8);

    bool operator==(const THighScoreRec&) const = default;
};

// Entries 0..2: square, places 1..3. Entries 3..5: triangle, places 1..3.
using THighScoreTable = std::array<THighScoreRec, HighScoreCount>;
using THighScoreBytes = std::array<uint8_t, HighScoreTableSize>;

// Six times "No name" with 999 moves and zeros after the name.
THighScoreTable DefaultHighScoreTable();

// File bytes, names scrambled. See HighScoreTable.cpp for the layout.
THighScoreBytes EncodeHighScoreTable(const THighScoreTable& table);
// Names unscrambled. A length byte above NameBytes is read as NameBytes.
THighScoreTable DecodeHighScoreTable(const THighScoreBytes& bytes);

// The entry of place 1..3 for arrangement 0 or 1.
std::size_t HighScoreIndex(int32_t arrangement, int place);

// The place 1..3 a win of moveCount moves takes, or 0 for none (also for an arrangement other
// than square or triangle). A result equal to a stored one ranks below it.
int HighScorePlace(const THighScoreTable& table, int32_t moveCount, int32_t arrangement);

// Moves the entries from Place on down by one (the last one drops out) and writes the winner
// into the entry at Place: its name and MoveCount; the rest of that entry stays as it was.
void EnterHighScore(THighScoreTable& table, int32_t arrangement, int place,
                    const std::string& utf8Name, int32_t moveCount);

// The table as the best games are shown: for each arrangement, places 1..3 in order, the
// place with the winner's name and the number of moves, and whether no win holds the place
// (its moves show as "- - -").
struct TBestGamesTexts {
    std::array<std::string, 3> TriangleNames;
    std::array<std::string, 3> TriangleMoves;
    std::array<std::string, 3> SquareNames;
    std::array<std::string, 3> SquareMoves;
    std::array<bool, 3> TriangleFree{};
    std::array<bool, 3> SquareFree{};
};
TBestGamesTexts BestGamesTexts(const THighScoreTable& table);
