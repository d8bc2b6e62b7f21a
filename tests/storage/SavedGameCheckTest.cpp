// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGameCheck.h"

#include "SampleGameBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Runs CheckSavedGame over a table of altered copies of one sound game and compares the damage it
// names, or its silence, with what the row expects. Each edit works on a fresh SampleGame(), so
// rows do not affect one another and can be added in any order. Several edits make a second change
// that keeps another rule intact, such as the number of pieces, so that the fault reported is the
// one the row is about. Rows without a fault mark how far the check must stay tolerant.
struct TCheckCase {
    const char* name;
    std::function<void(TSavedGame&)> damage;
    std::optional<TDamage> fault; // nothing: the record is taken
};

// The sample with its last computer move taken back: ten computer pieces on the start cells.
void WithoutComputerReply(TSavedGame& s) {
    // Moves the piece from (1, 5) back to (1, 4), so the count stays at ten. LastComputerMove
    // still describes the undone move, so a caller has to clear or replace it as well.
    s.Board(1, 5) = cEmpty;
    s.Board(1, 4) = cComputer;
}

const TCheckCase Cases[] = {
    {"sound sample", [](TSavedGame&) {}, std::nullopt},
    {"move count 0", [](TSavedGame& s) { s.MoveCount = 0; }, std::nullopt},
    {"move count 999", [](TSavedGame& s) { s.MoveCount = 999; }, std::nullopt},
    {"move count -1", [](TSavedGame& s) { s.MoveCount = -1; }, TDamage::MoveCount},
    {"move count 1000", [](TSavedGame& s) { s.MoveCount = 1000; }, TDamage::MoveCount},
    {"arrangement 2", [](TSavedGame& s) { s.Arrangement = 2; }, TDamage::Settings},
    {"arrangement -1", [](TSavedGame& s) { s.Arrangement = -1; }, TDamage::Settings},
    {"level 2", [](TSavedGame& s) { s.Level = 2; }, TDamage::Settings},
    {"first mover 2", [](TSavedGame& s) { s.FirstMover = 2; }, TDamage::Settings},
    {"board border cell 0", [](TSavedGame& s) { s.Board(0, 5) = cEmpty; }, TDamage::Board},
    {"board corner cell 2", [](TSavedGame& s) { s.Board(9, 9) = cHuman; }, TDamage::Board},
    {"board inner cell 9", [](TSavedGame& s) { s.Board(4, 4) = cBorder; }, TDamage::Board},
    {"board inner cell 3", [](TSavedGame& s) { s.Board(4, 4) = 3; }, TDamage::Board},
    {"board inner cell -1", [](TSavedGame& s) { s.Board(4, 4) = -1; }, TDamage::Board},
    {"goal map border cell 0", [](TSavedGame& s) { s.GoalMap(9, 1) = 0; }, TDamage::GoalMap},
    {"goal map cell moved",
     [](TSavedGame& s) {
         // Shifts one mark from (4, 1) to (5, 1). The map holds as many marks as before, so
         // counting them would not notice; their positions have to be compared.
         s.GoalMap(4, 1) = cEmpty;
         s.GoalMap(5, 1) = cHuman;
     },
     TDamage::GoalMap},
    {"goal map of the square", [](TSavedGame& s) { s.Arrangement = arSquare; }, TDamage::GoalMap},
    {"square game, square goal map",
     [](TSavedGame& s) {
         s.Arrangement = arSquare;
         s.Board = BoardFromRows({
             "111.....",
             "111.....",
             "111.....",
             "........",
             "........",
             ".....222",
             ".....222",
             ".....222",
         });
         s.GoalMap = BoardFromRows({
             "222.....",
             "222.....",
             "222.....",
             "........",
             "........",
             ".....111",
             ".....111",
             ".....111",
         });
         // FromX 0 stands for no move. The sample's moves end on (8, 4) and (1, 5), both empty on
         // this board, so leaving them in would make this record a mismatch.
         s.LastHumanMove.FromX = 0;
         s.LastComputerMove.FromX = 0;
     },
     std::nullopt},
    {"an extra computer piece", [](TSavedGame& s) { s.Board(5, 5) = cComputer; },
     TDamage::PieceCount},
    {"a human piece missing", [](TSavedGame& s) { s.Board(5, 8) = cEmpty; }, TDamage::PieceCount},
    {"no moves yet, stale fields",
     [](TSavedGame& s) {
         WithoutComputerReply(s);
         s.Board(8, 4) = cEmpty;
         s.Board(8, 5) = cHuman;
         // With the pieces back on their start cells and FromX 0, the other three fields are
         // ignored: column 77 and row -3 pass here, though a move that is present must stay within
         // 1 to 8.
         s.LastHumanMove = {.FromX = 0, .ToX = 77, .FromY = -3, .ToY = 0};
         s.LastComputerMove.FromX = 0;
     },
     std::nullopt},
    {"only the computer's move, not checked against the board",
     [](TSavedGame& s) {
         s.LastHumanMove.FromX = 0;
         s.LastComputerMove = {2, 3, 2, 3};
     },
     std::nullopt},
    {"human move from column 9", [](TSavedGame& s) { s.LastHumanMove.FromX = 9; },
     TDamage::MoveRecord},
    {"human move from column -1", [](TSavedGame& s) { s.LastHumanMove.FromX = -1; },
     TDamage::MoveRecord},
    {"human move to row 0", [](TSavedGame& s) { s.LastHumanMove.ToY = 0; }, TDamage::MoveRecord},
    {"computer move to row 9", [](TSavedGame& s) { s.LastComputerMove.ToY = 9; },
     TDamage::MoveRecord},
    {"computer move to column 100, human move absent",
     [](TSavedGame& s) {
         // Without a human move the computer's is no longer compared with the board, but its range
         // still counts, so column 100 is reported.
         s.LastHumanMove.FromX = 0;
         s.LastComputerMove.ToX = 100;
     },
     TDamage::MoveRecord},
    {"human destination without a human piece",
     [](TSavedGame& s) {
         // The move now reads (8, 4) to (8, 3), while the human piece stands on (8, 4).
         s.LastHumanMove.ToY = 3;
         s.LastHumanMove.FromY = 4;
     },
     TDamage::MovesMismatch},
    {"computer destination without a computer piece",
     [](TSavedGame& s) { s.LastComputerMove.ToX = 2; }, TDamage::MovesMismatch},
    {"computer start not empty", [](TSavedGame& s) { s.LastComputerMove.FromY = 3; },
     TDamage::MovesMismatch},
    {"human start holds a piece the reply did not bring",
     [](TSavedGame& s) {
         // Fills the square the human's move began on. Taking the piece off (5, 8) keeps the human
         // count at ten, otherwise the row would be about PieceCount.
         s.Board(8, 5) = cHuman;
         s.Board(5, 8) = cEmpty;
     },
     TDamage::MovesMismatch},
    {"both moves from the same square",
     [](TSavedGame& s) { s.LastComputerMove = {.FromX = 8, .ToX = 1, .FromY = 5, .ToY = 5}; },
     TDamage::MovesMismatch},
    {"reply ends on the square the human left",
     [](TSavedGame& s) {
         // After the undo, the piece from (4, 1) goes to (8, 5), which the human has just left. A
         // filled human start is accepted here because the computer's move ends on it.
         WithoutComputerReply(s);
         s.Board(4, 1) = cEmpty;
         s.Board(8, 5) = cComputer;
         s.LastComputerMove = {.FromX = 4, .ToX = 8, .FromY = 1, .ToY = 5};
     },
     std::nullopt},
};

TEST(CheckSavedGame, TakesSoundRecordsAndNamesWhatIsDamaged) {
    for (const TCheckCase& c : Cases) {
        TSavedGame s = SampleGame();
        c.damage(s);
        EXPECT_EQ(CheckSavedGame(s), c.fault) << c.name;
    }
}

} // namespace
