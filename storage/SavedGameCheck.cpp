// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGameCheck.h"

#include "game/NewGame.h"

namespace {

bool IsSetting(int32_t v) {
    return v == 0 || v == 1;
}
bool IsCoordinate(int32_t v) {
    return v >= 1 && v <= 8;
}

bool MoveIsSound(const TMoveRec& m) {
    return m.FromX == 0 || (IsCoordinate(m.FromX) && IsCoordinate(m.ToX) && IsCoordinate(m.FromY) &&
                            IsCoordinate(m.ToY));
}

// The last pair as a save in the human's turn leaves it: each destination holds its side's
// piece, the computer's start is empty, and the human's start is empty unless the
// computer's reply ended there. Undo of such a pair keeps both sides' piece counts.
bool PairMatchesBoard(const TBoard& b, const TMoveRec& human, const TMoveRec& computer) {
    const bool humanStartRefilled = human.FromX == computer.ToX && human.FromY == computer.ToY;
    const bool sameStart = human.FromX == computer.FromX && human.FromY == computer.FromY;
    return b(human.ToX, human.ToY) == cHuman && b(computer.ToX, computer.ToY) == cComputer &&
           b(computer.FromX, computer.FromY) == cEmpty &&
           (humanStartRefilled || b(human.FromX, human.FromY) == cEmpty) && !sameStart;
}

} // namespace

std::optional<TDamage> CheckSavedGame(const TSavedGame& saved) {
    if (!IsSetting(saved.FirstMover) || !IsSetting(saved.Level) || !IsSetting(saved.Arrangement))
        return TDamage::Settings;
    if (saved.MoveCount < 0 || saved.MoveCount > MaxMoveCount) return TDamage::MoveCount;
    if (!IsSoundBoard(saved.Board)) return TDamage::Board;
    if (saved.GoalMap != GoalMapOf(saved.Arrangement)) return TDamage::GoalMap;
    for (const int32_t side : {cComputer, cHuman})
        if (CountCells(saved.Board, side) != CountCells(saved.GoalMap, side))
            return TDamage::PieceCount;
    if (!MoveIsSound(saved.LastHumanMove) || !MoveIsSound(saved.LastComputerMove))
        return TDamage::MoveRecord;
    if (saved.LastHumanMove.FromX != 0 && saved.LastComputerMove.FromX != 0 &&
        !PairMatchesBoard(saved.Board, saved.LastHumanMove, saved.LastComputerMove))
        return TDamage::MovesMismatch;
    return std::nullopt;
}
