// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameEnd.h"

#include <cassert>

// Tests whether a side's pieces are all home, counts completed pairs of moves and decides what
// follows a move. Once a move has been shown, the play flow calls CountMove, updates the board,
// then hands CheckGameEnd's result to AfterMove. The goal map holds the code of the side that must
// reach each square, so one piece off its goal clears that side's flag.
int CheckGameEnd(const TBoard& board, const TBoard& goalMap) {
    bool computerDone = true;
    bool humanDone = true;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (board(x, y) == cComputer && goalMap(x, y) != cComputer) computerDone = false;
            if (board(x, y) == cHuman && goalMap(x, y) != cHuman) humanDone = false;
        }
    if (computerDone && humanDone) return geBothDone;
    if (computerDone) return geComputerDone;
    if (humanDone) return geHumanDone;
    return geNone;
}

void CountMove(TGameModel& game, bool humanMoved) {
    assert(game.FirstMover == fmHuman || game.FirstMover == fmComputer);
    // Equal flags mean the second mover has just moved: with the human first, only the computer's
    // move gives false == false and counts.
    if (humanMoved == (game.FirstMover == fmComputer)) ++game.MoveCount;
    if (game.MoveCount > MaxMoveCount) game.MoveCount = MaxMoveCount;
}

// When the side that moves first is done, the other side still gets its move, so both have
// made as many moves; the side that moves second wins at once.
TAfterMove AfterMove(bool humanMoved, int r, int32_t firstMover) {
    assert((firstMover == fmHuman || firstMover == fmComputer) &&
           "the settings window and the load check let no other first mover in");
    if (humanMoved) {
        switch (r) {
        case geNone:
            return TAfterMove::HandToComputer;
        case geHumanDone:
            return firstMover == fmComputer ? TAfterMove::HumanWins : TAfterMove::HandToComputer;
        case geComputerDone:
            return TAfterMove::ComputerWins;
        default:
            return TAfterMove::Draw;
        }
    }
    switch (r) {
    case geNone:
        return TAfterMove::HandToHuman;
    case geComputerDone:
        return firstMover == fmHuman ? TAfterMove::ComputerWins : TAfterMove::HandToHuman;
    case geHumanDone:
        // Normally the human moved first and was already home; had this reply brought the computer
        // home too, r would be geBothDone, a draw.
        return TAfterMove::HumanWins;
    default:
        return TAfterMove::Draw;
    }
}
