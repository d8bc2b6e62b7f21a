// SPDX-License-Identifier: GPL-3.0-or-later
// The play flow: the human's clicks, the computer's turn, the move display with the hand-over
// between the sides and the end of the game, and undo.

#include "ui/Unit1.h"

#include "game/HumanMove.h"
#include "game/MovePath.h"
#include "game/NewGame.h"
#include "ui/vcl/Image.h"
#include "ui/vcl/Timer.h"

#include <QAction>

#include <cassert>

namespace {

constexpr int HumanFirstTick = 50;     // ms from the destination click to the first square
constexpr int ComputerFirstTick = 400; // ms from the computer's choice to the first square
constexpr int TickInterval = 400;      // ms between the squares of a move

// What follows a completed move.
enum class TAfterMove { HandToComputer, HandToHuman, HumanWins, ComputerWins, Draw };

// When the side that moves first is done, the other side still gets its move, so both have
// made as many moves; the side that moves second wins at once. A first mover outside 0..1
// (only a damaged file brings one) never ends the game early: play goes on until the other
// side's move decides it, instead of stalling with neither side to move.
TAfterMove AfterMove(bool humanMoved, int r, int32_t firstMover) {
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
        return TAfterMove::HumanWins;
    default:
        return TAfterMove::Draw;
    }
}

bool IsUsableMove(const TMoveRec& m) {
    return IsPlayingSquare(m.FromX, m.FromY) && IsPlayingSquare(m.ToX, m.ToY);
}

} // namespace

void TForm1::clickris(TImage* Sender) {
    assert(Sender);
    const int Tag = Sender->Tag;
    const int x = Tag / 10;
    const int y = Tag - 10 * x;
    if (Game.GameState != gsHumanPick && Game.GameState != gsHumanTarget) return;
    assert(IsPlayingSquare(x, y));

    if (Game.GameState == gsHumanPick) {
        if (Game.Board(x, y) == cHuman) {
            PickPiece(x, y);
            Game.GameState = gsHumanTarget;
        }
        return;
    }
    switch (Game.Board(x, y)) {
    case cEmpty:
        ChooseDestination(x, y);
        break;
    case cHuman:
        ShowPicture(Game.CurrentMove.FromX, Game.CurrentMove.FromY, TTemplate::Image8);
        PickPiece(x, y);
        break;
    default:
        break; // a computer piece
    }
}

void TForm1::PickPiece(int x, int y) {
    Game.CurrentMove.FromX = x;
    Game.CurrentMove.FromY = y;
    ShowPicture(x, y, TTemplate::Image9);
}

// A square that the piece cannot reach stays stored as the destination and is ignored.
void TForm1::ChooseDestination(int x, int y) {
    Game.CurrentMove.ToX = x;
    Game.CurrentMove.ToY = y;
    if (IsHumanMoveLegal(Game.Board, Game.CurrentMove) != 1) return;
    TraceMovePath(Game, Game.CurrentMove);
    Game.AnimStep = FirstPathNumber;
    Game.AnimSide = cHuman;
    Game.GameState = gsHumanAnim;
    Timer2->SetInterval(HumanFirstTick);
    Timer2->SetEnabled(true);
}

void TForm1::Timer1Timer() {
    if (Game.GameState != gsComputerTurn) return;
    Game.SearchDepth = 3;
    TSearchContext Context;
    TMoveRec Best;
    if (!ChooseComputerMove(Game, Context, *Random, Best)) {
        HandBackWithoutComputerMove();
        return;
    }
    Game.CurrentMove = Best;
    TraceMovePath(Game, Game.CurrentMove);
    Game.AnimStep = FirstPathNumber;
    Game.AnimSide = cComputer;
    Game.GameState = gsComputerAnim;
    Timer1->SetEnabled(false);
    ShowPicture(Game.CurrentMove.FromX, Game.CurrentMove.FromY, TTemplate::Image4);
    Timer2->SetInterval(ComputerFirstTick);
    Timer2->SetEnabled(true);
}

// The computer is stuck: the human moves again. Undo goes off, since LastComputerMove still
// holds an older move and taking back a pair with it would corrupt the board.
void TForm1::HandBackWithoutComputerMove() {
    Timer1->SetEnabled(false);
    Game.LastHumanMove.FromX = 0;
    SetUndoEnabled(false);
    Game.GameState = gsHumanPick;
}

void TForm1::Timer2Timer() {
    Timer2->SetInterval(TickInterval);
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (Game.PathBoard(x, y) == Game.AnimStep) fromX = x, fromY = y;
            if (Game.PathBoard(x, y) == Game.AnimStep + 1) toX = x, toY = y;
        }
    assert(fromX != 0 && toX != 0 && "the traced path must hold both squares");

    ShowPicture(fromX, fromY, TTemplate::Image6);
    ++Game.AnimStep;
    if (Game.AnimStep != Game.PathEnd) {
        ShowPicture(toX, toY, Game.AnimSide == cHuman ? TTemplate::Image9 : TTemplate::Image4);
        return;
    }
    CompleteMove(toX, toY);
}

void TForm1::CompleteMove(int toX, int toY) {
    const bool humanMoved = Game.AnimSide == cHuman;
    ShowPicture(toX, toY, humanMoved ? TTemplate::Image8 : TTemplate::Image5);

    // A pair is complete when the side that moves second has moved.
    if ((humanMoved && Game.FirstMover == fmComputer) ||
        (!humanMoved && Game.FirstMover == fmHuman))
        ++Game.MoveCount;
    if (Game.MoveCount > MaxMoveCount) Game.MoveCount = MaxMoveCount;

    Game.Board(Game.CurrentMove.FromX, Game.CurrentMove.FromY) = cEmpty;
    Game.Board(Game.CurrentMove.ToX, Game.CurrentMove.ToY) = humanMoved ? cHuman : cComputer;
    Timer2->SetEnabled(false);

    const int r = CheckGameEnd(Game.Board, Game.GoalMap);
    switch (AfterMove(humanMoved, r, Game.FirstMover)) {
    case TAfterMove::HandToComputer:
        HandToComputer();
        break;
    case TAfterMove::HandToHuman:
        HandToHuman();
        break;
    case TAfterMove::ComputerWins:
        EndWith(TTemplate::Image10);
        break;
    case TAfterMove::Draw:
        EndWith(TTemplate::Image7);
        break;
    case TAfterMove::HumanWins:
        EndWith(TTemplate::Image11);
        // Last of all: it may open modal windows, and no timer is running any more.
        if (Game.Level == lvNormal) UpdateHighScores();
        break;
    }
}

void TForm1::EndWith(TTemplate face) {
    Game.GameState = gsGameOver;
    SetSaveEnabled(false);
    SetUndoEnabled(false);
    ResultImage->SetPicture(Template(face)->Picture());
    ResultImage->setVisible(true);
}

void TForm1::HandToComputer() {
    Game.LastHumanMove = Game.CurrentMove;
    SetUndoEnabled(true);
    Game.GameState = gsComputerTurn;
    Timer1->SetEnabled(true);
}

void TForm1::HandToHuman() {
    Game.LastComputerMove = Game.CurrentMove;
    Game.GameState = gsHumanPick;
}

// Takes back the human's last move and the computer's reply. The writes run in this order so
// that a reply which landed on the square the human left gives that square back to the human.
void TForm1::N12Click() {
    if (Game.GameState != gsHumanPick && Game.GameState != gsHumanTarget) return;
    if (Game.LastHumanMove.FromX <= 0) return;
    // Only a damaged saved game can bring records that point off the board.
    if (!IsUsableMove(Game.LastHumanMove) || !IsUsableMove(Game.LastComputerMove)) return;

    const TMoveRec& human = Game.LastHumanMove;
    const TMoveRec& computer = Game.LastComputerMove;
    if (Game.GameState == gsHumanTarget)
        ShowPicture(Game.CurrentMove.FromX, Game.CurrentMove.FromY, TTemplate::Image8);
    ShowPicture(human.ToX, human.ToY, TTemplate::Image6);
    ShowPicture(computer.ToX, computer.ToY, TTemplate::Image6);
    Game.Board(computer.ToX, computer.ToY) = cEmpty;
    Game.Board(human.ToX, human.ToY) = cEmpty;
    Game.Board(human.FromX, human.FromY) = cHuman;
    Game.Board(computer.FromX, computer.FromY) = cComputer;
    ShowPicture(human.FromX, human.FromY, TTemplate::Image8);
    ShowPicture(computer.FromX, computer.FromY, TTemplate::Image5);
    Game.LastHumanMove.FromX = 0;
    Game.LastComputerMove.FromX = 0;
    SetUndoEnabled(false);
    Game.GameState = gsHumanPick;
    --Game.MoveCount;
}
