// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game loader on any file content. Whatever it is given it must neither crash nor trip a
// sanitizer, and a record it takes as a game must meet every limit the rest of the program
// relies on. The limits are worked out here afresh from the raw bytes, not by asking the
// loader's own check.

#include "FuzzSupport.h"
#include "game/GameEnd.h"
#include "game/NewGame.h"
#include "storage/SavedGame.h"
#include "storage/SavedGameFile.h"

#include <array>

TFuzzTally FuzzTally;

namespace {

constexpr std::size_t RecordSize = 848;

// The record as the bytes hold it, numbered as in the file: 100 cells of the board, 100 of
// the goal map, the computer's and the human's last move, the counter and the settings.
struct TRawRecord {
    std::array<int32_t, 100> Board;
    std::array<int32_t, 100> Goal;
    std::array<int32_t, 4> Computer; // FromX, ToX, FromY, ToY
    std::array<int32_t, 4> Human;
    int32_t MoveCount, FirstMover, Level, Arrangement;
};

TRawRecord RawRecord(const uint8_t* p) {
    TRawRecord r{};
    for (std::size_t i = 0; i < 100; ++i) r.Board[i] = LittleEndian32(p + 4 * i);
    for (std::size_t i = 0; i < 100; ++i) r.Goal[i] = LittleEndian32(p + 400 + 4 * i);
    for (std::size_t i = 0; i < 4; ++i) r.Computer[i] = LittleEndian32(p + 800 + 4 * i);
    for (std::size_t i = 0; i < 4; ++i) r.Human[i] = LittleEndian32(p + 816 + 4 * i);
    r.MoveCount = LittleEndian32(p + 832);
    r.FirstMover = LittleEndian32(p + 836);
    r.Level = LittleEndian32(p + 840);
    r.Arrangement = LittleEndian32(p + 844);
    return r;
}

// Where cell (x, y) lies in a record's 10 x 10 column-major grid.
std::size_t Cell(int x, int y) {
    return static_cast<std::size_t>(x * 10 + y);
}

bool IsBorder(int x, int y) {
    return x == 0 || x == 9 || y == 0 || y == 9;
}

// The computer's start squares; the human's are these turned about the centre.
bool IsComputerStart(int32_t arrangement, int x, int y) {
    if (arrangement == 0) return x <= 3 && y <= 3;
    return x + y <= 5;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

// A move record is empty (FromX 0) or lies wholly on the board.
bool MoveOnBoard(const std::array<int32_t, 4>& m) {
    if (m[0] == 0) return true;
    for (const int32_t v : m)
        if (!InRange(v, 1, 8)) return false;
    return true;
}

int Count(const std::array<int32_t, 100>& cells, int32_t code) {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) n += cells[Cell(x, y)] == code;
    return n;
}

void RequireSoundRecord(const TRawRecord& r) {
    FUZZ_REQUIRE(InRange(r.FirstMover, 0, 1));
    FUZZ_REQUIRE(InRange(r.Level, 0, 1));
    FUZZ_REQUIRE(InRange(r.Arrangement, 0, 1));
    FUZZ_REQUIRE(InRange(r.MoveCount, 0, 999));

    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) {
            const int32_t cell = r.Board[Cell(x, y)];
            const int32_t goal = r.Goal[Cell(x, y)];
            if (IsBorder(x, y)) {
                FUZZ_REQUIRE(cell == 9 && goal == 9);
                continue;
            }
            FUZZ_REQUIRE(cell == 0 || cell == 1 || cell == 2);
            const int32_t want = IsComputerStart(r.Arrangement, x, y)           ? 2
                                 : IsComputerStart(r.Arrangement, 9 - x, 9 - y) ? 1
                                                                                : 0;
            FUZZ_REQUIRE(goal == want);
        }

    const int pieces = r.Arrangement == 0 ? 9 : 10;
    FUZZ_REQUIRE(Count(r.Board, 1) == pieces && Count(r.Board, 2) == pieces);

    FUZZ_REQUIRE(MoveOnBoard(r.Computer) && MoveOnBoard(r.Human));

    // With both moves there, undo puts them back; that must keep each side's pieces and
    // leave only cell codes on the board.
    if (r.Computer[0] != 0 && r.Human[0] != 0) {
        std::array<int32_t, 100> b = r.Board;
        auto at = [&b](int32_t x, int32_t y) -> int32_t& { return b[Cell(x, y)]; };
        FUZZ_REQUIRE(at(r.Human[1], r.Human[3]) == 2 && at(r.Computer[1], r.Computer[3]) == 1);
        at(r.Computer[1], r.Computer[3]) = 0;
        at(r.Human[1], r.Human[3]) = 0;
        at(r.Human[0], r.Human[2]) = 2;
        at(r.Computer[0], r.Computer[2]) = 1;
        FUZZ_REQUIRE(Count(b, 1) == pieces && Count(b, 2) == pieces);
    }
}

void RequireSameRecord(const TRawRecord& r, const TSavedGame& s) {
    for (std::size_t i = 0; i < 100; ++i) FUZZ_REQUIRE(s.Board.Cells[i] == r.Board[i]);
    for (std::size_t i = 0; i < 100; ++i) FUZZ_REQUIRE(s.GoalMap.Cells[i] == r.Goal[i]);
    const auto same = [](const TMoveRec& m, const std::array<int32_t, 4>& a) {
        return m.FromX == a[0] && m.ToX == a[1] && m.FromY == a[2] && m.ToY == a[3];
    };
    FUZZ_REQUIRE(same(s.LastComputerMove, r.Computer) && same(s.LastHumanMove, r.Human));
    FUZZ_REQUIRE(s.MoveCount == r.MoveCount && s.FirstMover == r.FirstMover);
    FUZZ_REQUIRE(s.Level == r.Level && s.Arrangement == r.Arrangement);
}

// Who is home, counted here: every piece of a side on that side's goal squares.
int GameEnd(const TRawRecord& r) {
    bool computerHome = true, humanHome = true;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int32_t cell = r.Board[Cell(x, y)];
            if (cell == 1 && r.Goal[Cell(x, y)] != 1) computerHome = false;
            if (cell == 2 && r.Goal[Cell(x, y)] != 2) humanHome = false;
        }
    return (computerHome ? geComputerDone : 0) | (humanHome ? geHumanDone : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ++FuzzTally.Inputs;

    const TLoadResult loaded = LoadSavedGame({data, size});
    if (size < RecordSize) {
        FUZZ_REQUIRE(loaded.Outcome == TLoadOutcome::ReadFailed);
        return 0;
    }
    FUZZ_REQUIRE(loaded.Outcome == TLoadOutcome::Loaded || loaded.Outcome == TLoadOutcome::Damaged);
    FUZZ_REQUIRE(loaded.Damage.has_value() == (loaded.Outcome == TLoadOutcome::Damaged));
    if (loaded.Outcome == TLoadOutcome::Damaged) return 0;
    ++FuzzTally.Accepted;

    // Bytes after the record are ignored; the record itself is taken as it stands.
    const TRawRecord raw = RawRecord(data);
    RequireSameRecord(raw, loaded.Game);
    RequireSoundRecord(raw);
    const TSavedGameBytes again = EncodeSavedGame(loaded.Game);
    for (std::size_t i = 0; i < RecordSize; ++i) FUZZ_REQUIRE(again[i] == data[i]);
    FUZZ_REQUIRE(CheckGameEnd(loaded.Game.Board, loaded.Game.GoalMap) == GameEnd(raw));
    return 0;
}
