// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayFlow.h"

#include "game/GameEnd.h"
#include "game/HalfTurn.h"
#include "game/HumanMove.h"
#include "game/MovePath.h"
#include "game/NewGame.h"

#include <cassert>

namespace {

bool IsUsableMove(const TMoveRec& m) {
    return IsPlayingSquare(m.FromX, m.FromY) && IsPlayingSquare(m.ToX, m.ToY);
}

TSquarePicture PieceOf(int32_t code) {
    return code == cHuman ? TSquarePicture::HumanPiece : TSquarePicture::ComputerPiece;
}

} // namespace

bool TPlayFlow::BetweenMoves() const {
    return Game_.GameState == gsGameOver || HumansTurn();
}

bool TPlayFlow::HumansTurn() const {
    return Game_.GameState == gsHumanPick || Game_.GameState == gsHumanTarget;
}

void TPlayFlow::Show(TPlayReport& Report, int x, int y, TSquarePicture Picture) {
    assert(IsPlayingSquare(x, y));
    Report.Show(x, y, Picture);
}

// Every square gets the picture of its cell; other codes keep theirs.
void TPlayFlow::ShowAll(TPlayReport& Report) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int32_t c = Game_.Board(x, y);
            if (c == cEmpty) Show(Report, x, y, TSquarePicture::Empty);
            if (c == cComputer || c == cHuman) Show(Report, x, y, PieceOf(c));
        }
}

TGameSettings TPlayFlow::Settings() const {
    return {Game_.Arrangement, Game_.FirstMover, Game_.Level};
}

// A move being shown is still its side's: the other side's turn comes once it has landed.
TStanding TPlayFlow::Standing() const {
    TStanding s;
    s.MoveCount = Game_.MoveCount;
    switch (Game_.GameState) {
    case gsHumanPick:
    case gsHumanTarget:
    case gsHumanAnim:
        s.ToMove = TSide::Human;
        break;
    case gsComputerTurn:
    case gsComputerAnim:
        s.ToMove = TSide::Computer;
        break;
    default:
        s.Result = Screen_.Result;
        break;
    }
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int32_t c = Game_.Board(x, y);
            const bool home = Game_.GoalMap(x, y) == c;
            if (c == cHuman) ++s.HumanPieces, s.HumanHome += home;
            if (c == cComputer) ++s.ComputerPieces, s.ComputerHome += home;
        }
    s.Settings = Settings();
    s.Picked = Screen_.Picked;
    return s;
}

// A piece picked and not yet moved loses its pick when the whole board is shown afresh.
void TPlayFlow::DropPick(TPlayReport& Report) const {
    if (Game_.GameState == gsHumanTarget)
        Report.Tell(TPlayEvent::Dropped(Game_.CurrentMove.FromX, Game_.CurrentMove.FromY));
    MarkPick(Report, NoSquare);
}

// A mark goes into the report only when it differs from the one the screen shows.
void TPlayFlow::MarkLastMove(TPlayReport& Report, const TMoveRec& Move) const {
    assert(Move == NoMove || IsUsableMove(Move));
    if (Move == Screen_.LastMove)
        Report.LastMove.reset();
    else
        Report.LastMove = Move;
}

void TPlayFlow::MarkPick(TPlayReport& Report, TSquare Square) const {
    assert(Square == NoSquare || IsPlayingSquare(Square.X, Square.Y));
    if (Square == Screen_.Picked)
        Report.Picked.reset();
    else
        Report.Picked = Square;
}

TPlayReport TPlayFlow::Finish(TPlayReport Report) {
    Screen_.Take(Report);
    return Report;
}

TPlayReport TPlayFlow::NewGame() {
    return NewGame(Settings());
}

TPlayReport TPlayFlow::NewGame(const TGameSettings& Settings) {
    TPlayReport r;
    DropPick(r);
    Game_.Arrangement = Settings.Arrangement;
    Game_.FirstMover = Settings.FirstMover;
    Game_.Level = Settings.Level;
    ::NewGame(Game_);
    MarkLastMove(r, NoMove);
    MarkBeforeHumanMove_ = NoMove;
    r.Tell(TPlayEvent::Started(Settings));
    r.Result = TGameResult::None;
    r.UndoAvailable = false;
    r.SaveAvailable = true;
    r.HintAvailable = HumansTurn();
    ShowAll(r);
    r.Clock = Game_.FirstMover == fmHuman ? TClockRun{TClock::Stopped, 0}
                                          : TClockRun{TClock::ComputerTurn, ComputerTurnInterval};
    return Finish(r);
}

// Picks the human's piece on (x, y), giving up the one picked before, even when it is the same.
void TPlayFlow::Pick(TPlayReport& Report, int x, int y) {
    assert(HumansTurn() && Game_.Board(x, y) == cHuman);
    TMoveRec& move = Game_.CurrentMove;
    if (Game_.GameState == gsHumanTarget) {
        Show(Report, move.FromX, move.FromY, TSquarePicture::HumanPiece);
        Report.Tell(TPlayEvent::Dropped(move.FromX, move.FromY));
    }
    move.FromX = x, move.FromY = y;
    Show(Report, x, y, TSquarePicture::HumanPicked);
    MarkPick(Report, TSquare{x, y});
    Report.Tell(TPlayEvent::Picked(x, y));
    Game_.GameState = gsHumanTarget;
}

// Once the game is over, whatever the player asks of the board says so.
TPlayReport TPlayFlow::TellOver() {
    assert(Game_.GameState == gsGameOver);
    TPlayReport r;
    r.Tell(TPlayEvent::Over(Screen_.Result));
    return Finish(r);
}

TPlayReport TPlayFlow::Click(int x, int y) {
    if (Game_.GameState == gsGameOver) return TellOver();
    TPlayReport r;
    if (!HumansTurn()) return r;
    assert(IsPlayingSquare(x, y));
    TMoveRec& move = Game_.CurrentMove;

    if (Game_.GameState == gsHumanPick) {
        if (Game_.Board(x, y) != cHuman)
            r.Tell(TPlayEvent::NothingPicked(x, y));
        else
            Pick(r, x, y);
        return Finish(r);
    }
    switch (Game_.Board(x, y)) {
    case cHuman: // another piece
        Pick(r, x, y);
        break;
    case cEmpty:
        // A square that the piece cannot reach stays stored as the destination and is refused.
        move.ToX = x, move.ToY = y;
        if (IsHumanMoveLegal(Game_.Board, move) != 1) {
            r.Tell(TPlayEvent::Refused(move));
            break;
        }
        StartMove(r, cHuman, HumanFirstTick);
        break;
    default: { // a computer piece
        TMoveRec refused = move;
        refused.ToX = x, refused.ToY = y;
        r.Tell(TPlayEvent::Refused(refused));
        break;
    }
    }
    return Finish(r);
}

// Traces CurrentMove and starts its display, which takes the last move's mark away. A human
// move's start square already shows the piece picked; the pick becomes the moving piece.
void TPlayFlow::StartMove(TPlayReport& Report, int32_t Side, int FirstTick) {
    TraceMovePath(Game_, Game_.CurrentMove);
    Game_.AnimStep = FirstPathNumber;
    Game_.AnimSide = Side;
    Game_.GameState = Side == cHuman ? gsHumanAnim : gsComputerAnim;
    if (Side == cComputer) {
        Show(Report, Game_.CurrentMove.FromX, Game_.CurrentMove.FromY,
             TSquarePicture::ComputerMoving);
    } else {
        Report.HintAvailable = false;
        MarkBeforeHumanMove_ = Screen_.LastMove;
        MarkPick(Report, NoSquare);
    }
    MarkLastMove(Report, NoMove);
    Report.Clock = TClockRun{TClock::MoveDisplay, FirstTick};
}

TPlayReport TPlayFlow::ComputerTurn(IComputerPlayer& Computer) {
    TPlayReport r;
    if (Game_.GameState != gsComputerTurn) return r;
    Game_.SearchDepth = 3;
    TMoveRec best;
    if (Computer.ChooseMove(Game_, best)) {
        Game_.CurrentMove = best;
        StartMove(r, cComputer, ComputerFirstTick);
        return Finish(r);
    }
    r.Clock = TClockRun{TClock::Stopped, 0};
    // The human moved first and is home: this was the computer's last move, and it has none,
    // so the pair is complete and the human has won.
    if (Game_.FirstMover == fmHuman && CheckGameEnd(Game_.Board, Game_.GoalMap) == geHumanDone) {
        CountMove(Game_, false);
        EndWith(r, TGameResult::HumanWon);
        return Finish(r);
    }
    // Otherwise the computer passes and the human moves again. Undo goes off, since
    // LastComputerMove still holds an older move and taking back a pair with it would corrupt
    // the board.
    Game_.LastHumanMove.FromX = 0;
    r.UndoAvailable = false;
    r.HintAvailable = true;
    Game_.GameState = gsHumanPick;
    r.Tell(TPlayEvent::Passed());
    return Finish(r);
}

TPlayReport TPlayFlow::Tick() {
    TPlayReport r;
    if (Game_.GameState != gsHumanAnim && Game_.GameState != gsComputerAnim) return r;
    r.Clock = TClockRun{TClock::MoveDisplay, TickInterval};
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (Game_.PathBoard(x, y) == Game_.AnimStep) fromX = x, fromY = y;
            if (Game_.PathBoard(x, y) == Game_.AnimStep + 1) toX = x, toY = y;
        }
    assert(fromX != 0 && toX != 0 && "the traced path must hold both squares");

    Show(r, fromX, fromY, TSquarePicture::Empty);
    ++Game_.AnimStep;
    if (Game_.AnimStep != Game_.PathEnd) {
        Show(r, toX, toY,
             Game_.AnimSide == cHuman ? TSquarePicture::HumanPicked
                                      : TSquarePicture::ComputerMoving);
        return Finish(r);
    }
    CompleteMove(r, toX, toY);
    return Finish(r);
}

void TPlayFlow::CompleteMove(TPlayReport& Report, int ToX, int ToY) {
    const bool humanMoved = Game_.AnimSide == cHuman;
    Show(Report, ToX, ToY, PieceOf(humanMoved ? cHuman : cComputer));
    CountMove(Game_, humanMoved);
    Game_.Board(Game_.CurrentMove.FromX, Game_.CurrentMove.FromY) = cEmpty;
    Game_.Board(Game_.CurrentMove.ToX, Game_.CurrentMove.ToY) = humanMoved ? cHuman : cComputer;
    Report.Tell(TPlayEvent::Shown(humanMoved ? TSide::Human : TSide::Computer, Game_.CurrentMove));
    MarkLastMove(Report, Game_.CurrentMove);
    // The display stops before the end test, so nothing ticks while a record is asked.
    Report.Clock = TClockRun{TClock::Stopped, 0};

    const int r = CheckGameEnd(Game_.Board, Game_.GoalMap);
    switch (AfterMove(humanMoved, r, Game_.FirstMover)) {
    case TAfterMove::HandToComputer:
        Game_.LastHumanMove = Game_.CurrentMove;
        Report.UndoAvailable = true;
        Game_.GameState = gsComputerTurn;
        Report.Clock = TClockRun{TClock::ComputerTurn, ComputerTurnInterval};
        break;
    case TAfterMove::HandToHuman:
        Game_.LastComputerMove = Game_.CurrentMove;
        Game_.GameState = gsHumanPick;
        Report.HintAvailable = true;
        break;
    case TAfterMove::ComputerWins:
        EndWith(Report, TGameResult::ComputerWon);
        break;
    case TAfterMove::Draw:
        EndWith(Report, TGameResult::Draw);
        break;
    case TAfterMove::HumanWins:
        EndWith(Report, TGameResult::HumanWon);
        break;
    }
}

void TPlayFlow::EndWith(TPlayReport& Report, TGameResult Result) {
    Game_.GameState = gsGameOver;
    Report.SaveAvailable = false;
    Report.UndoAvailable = false;
    Report.HintAvailable = false;
    Report.Result = Result;
    Report.AskRecordName =
        Result == TGameResult::HumanWon && Game_.Level == lvNormal && !Game_.HintGiven;
    Report.Tell(TPlayEvent::Ended(Result));
}

// The writes run in this order so that a reply which landed on the square the human left
// gives that square back to the human.
TPlayReport TPlayFlow::Undo() {
    if (Game_.GameState == gsGameOver) return TellOver();
    TPlayReport r;
    if (!BetweenMoves()) return r;
    // Only a damaged saved game can bring records that point off the board.
    if (!HumansTurn() || Game_.LastHumanMove.FromX <= 0 || !IsUsableMove(Game_.LastHumanMove) ||
        !IsUsableMove(Game_.LastComputerMove)) {
        r.Tell(TPlayEvent::NothingToTakeBack());
        return Finish(r);
    }

    const TMoveRec& human = Game_.LastHumanMove;
    const TMoveRec& computer = Game_.LastComputerMove;
    TBoard& board = Game_.Board;
    if (Game_.GameState == gsHumanTarget)
        Show(r, Game_.CurrentMove.FromX, Game_.CurrentMove.FromY, TSquarePicture::HumanPiece);
    DropPick(r);
    r.Tell(TPlayEvent::TakenBack(human, computer));
    Show(r, human.ToX, human.ToY, TSquarePicture::Empty);
    Show(r, computer.ToX, computer.ToY, TSquarePicture::Empty);
    board(computer.ToX, computer.ToY) = cEmpty;
    board(human.ToX, human.ToY) = cEmpty;
    board(human.FromX, human.FromY) = cHuman;
    board(computer.FromX, computer.FromY) = cComputer;
    Show(r, human.FromX, human.FromY, TSquarePicture::HumanPiece);
    Show(r, computer.FromX, computer.FromY, TSquarePicture::ComputerPiece);
    MarkLastMove(r, MarkBeforeHumanMove_);
    Game_.LastHumanMove.FromX = 0;
    Game_.LastComputerMove.FromX = 0;
    r.UndoAvailable = false;
    Game_.GameState = gsHumanPick;
    --Game_.MoveCount;
    return Finish(r);
}

// The selection of a picked piece is dropped with the repaint. Both records present means no
// undo or new game since the last pair, so undo was on when the game was saved; a checked
// record makes it safe to offer again. The file keeps no move from before its last pair, so
// an undo there leaves no mark.
TPlayReport TPlayFlow::Resume(const TGameRecord& Saved) {
    assert(IsSoundBoard(Saved.Board) && IsSoundBoard(Saved.GoalMap));
    TPlayReport r;
    DropPick(r);
    const TMoveRec& computer = Saved.LastComputerMove;
    MarkLastMove(r, computer.FromX > 0 && IsUsableMove(computer) ? computer : NoMove);
    MarkBeforeHumanMove_ = NoMove;
    CopyRecordFields(Game_, Saved);
    Game_.HintGiven = false;
    r.Tell(TPlayEvent::Resumed(Settings(), Game_.MoveCount));
    r.Result = TGameResult::None;
    r.UndoAvailable = Game_.LastHumanMove.FromX != 0 && Game_.LastComputerMove.FromX != 0;
    r.SaveAvailable = true;
    r.HintAvailable = true;
    ShowAll(r);
    Game_.GameState = gsHumanPick;
    return Finish(r);
}

// The computer's search answers for the human on the game turned half round, where the human's
// pieces are the computer's, and its move is turned back. The turned game is a copy on the
// stack: the turn allocates nothing.
TPlayReport TPlayFlow::Hint(IComputerPlayer& Computer) {
    if (Game_.GameState == gsGameOver) return TellOver();
    TPlayReport r;
    if (!HumansTurn()) return r;
    TGameModel turned = HalfTurned(Game_);
    turned.SearchDepth = 3;
    TMoveRec chosen;
    if (!Computer.ChooseMove(turned, chosen)) {
        r.Tell(TPlayEvent::NoMoveToHint());
        return Finish(r);
    }
    const TMoveRec hint = HalfTurned(chosen);
    assert(IsUsableMove(hint) && Game_.Board(hint.FromX, hint.FromY) == cHuman &&
           Game_.Board(hint.ToX, hint.ToY) == cEmpty && IsHumanMoveLegal(Game_.Board, hint) == 1);
    Pick(r, hint.FromX, hint.FromY);
    const bool offTheRecord = Game_.Level == lvNormal && !Game_.HintGiven;
    Game_.HintGiven = true;
    r.Tell(TPlayEvent::Hinted(hint, offTheRecord));
    return Finish(r);
}
