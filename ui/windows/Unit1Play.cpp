// SPDX-License-Identifier: GPL-3.0-or-later
// The board's handlers: each passes the click or the tick to the play flow and paints what
// the flow reports.

#include "ui/windows/Unit1.h"

#include "game/Square.h"
#include "ui/board/BoardView.h"
#include "ui/vcl/Image.h"
#include "ui/vcl/Timer.h"

#include <QAction>

#include <cassert>

void TForm1::clickris(TImage* sender) {
    assert(sender);
    const TSquare square = TSquare::OfTag(sender->Tag);
    Paint(Flow.Click(square.X, square.Y));
}

void TForm1::Timer1Timer() {
    Paint(Flow.ComputerTurn(computer_));
}

void TForm1::Timer2Timer() {
    Paint(Flow.Tick());
}

void TForm1::N12Click() {
    Paint(Flow.Undo());
}

void TForm1::N17Click() {
    Paint(Flow.Hint(computer_));
}

void TForm1::Paint(const TPlayReport& report) {
    untold_.reset();
    Board->Show(report, Flow.Screen());
    PaintControls(report);
}

void TForm1::PaintControls(const TPlayReport& report) {
    if (report.SaveAvailable) N5->setEnabled(*report.SaveAvailable);
    if (report.UndoAvailable) N12->setEnabled(*report.UndoAvailable);
    if (report.HintAvailable) N17->setEnabled(*report.HintAvailable);
    if (report.Clock) RunClock(*report.Clock);
    // Last of all: it may open modal windows, and no timer is running any more.
    if (report.AskRecordName) UpdateHighScores();
}

// Timer1 starts the computer's turn, Timer2 shows a move; at most one of them runs.
void TForm1::RunClock(TClockRun clock) {
    if (clock.Which == TClock::ComputerTurn) {
        if (Timer1->Interval() != clock.IntervalMs) Timer1->SetInterval(clock.IntervalMs);
        Timer1->SetEnabled(true);
    } else {
        Timer1->SetEnabled(false);
    }
    if (clock.Which == TClock::MoveDisplay) {
        Timer2->SetInterval(clock.IntervalMs);
        Timer2->SetEnabled(true);
    } else {
        Timer2->SetEnabled(false);
    }
}

TImage* TForm1::PieceImage(int x, int y) const {
    return Board->PieceImage(x, y);
}
