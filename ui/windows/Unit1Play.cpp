// SPDX-License-Identifier: GPL-3.0-or-later
// The board's handlers: each passes the click or the tick to the play flow and paints what
// the flow reports.

#include "ui/windows/Unit1.h"

#include "ui/board/BoardAccessibility.h"
#include "ui/vcl/Image.h"
#include "ui/vcl/Timer.h"

#include <QAction>

#include <cassert>

void TForm1::clickris(TImage* Sender) {
    assert(Sender);
    const int Tag = Sender->Tag;
    const int x = Tag / 10;
    Paint(Flow.Click(x, Tag - 10 * x));
}

void TForm1::Timer1Timer() {
    Paint(Flow.ComputerTurn(Computer));
}

void TForm1::Timer2Timer() {
    Paint(Flow.Tick());
}

void TForm1::N12Click() {
    Paint(Flow.Undo());
}

// The reader is told first, so that its words come before any window the step opens. The
// first new game is painted before the reader's side of the board exists.
void TForm1::Paint(const TPlayReport& Report) {
    if (Accessibility) Accessibility->Tell(Report);
    for (int i = 0; i < Report.SquareCount; ++i) {
        const TSquareChange& c = Report.Squares[static_cast<std::size_t>(i)];
        PieceImage(c.X, c.Y)->SetPicture(Template(c.Picture)->Picture());
    }
    if (Report.Result) {
        if (*Report.Result != TGameResult::None)
            ResultImage->SetPicture(Template(*Report.Result)->Picture());
        ResultImage->setVisible(*Report.Result != TGameResult::None);
    }
    if (Report.SaveAvailable) N5->setEnabled(*Report.SaveAvailable);
    if (Report.UndoAvailable) N12->setEnabled(*Report.UndoAvailable);
    if (Report.Clock) RunClock(*Report.Clock);
    // Last of all: it may open modal windows, and no timer is running any more.
    if (Report.AskRecordName) UpdateHighScores();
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

TImage* TForm1::Template(TSquarePicture picture) const {
    switch (picture) {
    case TSquarePicture::Empty:
        return Image6;
    case TSquarePicture::ComputerPiece:
        return Image5;
    case TSquarePicture::ComputerMoving:
        return Image4;
    case TSquarePicture::HumanPiece:
        return Image8;
    case TSquarePicture::HumanPicked:
        return Image9;
    }
    assert(false && "unknown picture");
    return Image6;
}

TImage* TForm1::Template(TGameResult result) const {
    switch (result) {
    case TGameResult::HumanWon:
        return Image11;
    case TGameResult::ComputerWon:
        return Image10;
    case TGameResult::Draw:
    case TGameResult::None:
        break;
    }
    assert(result == TGameResult::Draw && "no face for no result");
    return Image7;
}

TImage* TForm1::PieceImage(int x, int y) const {
    assert(IsPlayingSquare(x, y));
    return PieceImages[static_cast<std::size_t>((x - 1) * 8 + (y - 1))];
}
