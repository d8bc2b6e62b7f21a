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
    return game_.GameState == gsGameOver || HumansTurn();
}

bool TPlayFlow::HumansTurn() const {
    return game_.GameState == gsHumanPick || game_.GameState == gsHumanTarget;
}

void TPlayFlow::Show(TPlayReport& report, int x, int y, TSquarePicture picture) {
    assert(IsPlayingSquare(x, y));
    report.Show(x, y, picture);
}

// Every square gets the picture of its cell; other codes keep theirs.
void TPlayFlow::ShowAll(TPlayReport& report) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int32_t c = game_.Board(x, y);
            if (c == cEmpty) Show(report, x, y, TSquarePicture::Empty);
            if (c == cComputer || c == cHuman) Show(report, x, y, PieceOf(c));
        }
}

TGameSettings TPlayFlow::Settings() const {
    return {game_.Arrangement, game_.FirstMover, game_.Level};
}

// A move being shown is still its side's: the other side's turn comes once it has landed.
TStanding TPlayFlow::Standing() const {
    TStanding s;
    s.MoveCount = game_.MoveCount;
    switch (game_.GameState) {
    case gsHumanPick:
    case gsHumanTarget:
    case gsHumanAnim:
        s.ToMove = cHuman;
        break;
    case gsComputerTurn:
    case gsComputerAnim:
        s.ToMove = cComputer;
        break;
    default:
        s.Result = screen_.Result;
        break;
    }
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int32_t c = game_.Board(x, y);
            const bool home = game_.GoalMap(x, y) == c;
            if (c == cHuman) ++s.HumanPieces, s.HumanHome += home;
            if (c == cComputer) ++s.ComputerPieces, s.ComputerHome += home;
        }
    s.Settings = Settings();
    s.Picked = screen_.Picked;
    return s;
}

// A piece picked and not yet moved loses its pick when the whole board is shown afresh.
void TPlayFlow::DropPick(TPlayReport& report) const {
    if (game_.GameState == gsHumanTarget)
        report.Tell(TPlayEvent::Dropped(game_.CurrentMove.FromX, game_.CurrentMove.FromY));
    MarkPick(report, NoSquare);
}

// A mark goes into the report only when it differs from the one the screen shows.
void TPlayFlow::MarkLastMove(TPlayReport& report, const TMoveRec& move) const {
    assert(move == NoMove || IsUsableMove(move));
    if (move == screen_.LastMove)
        report.LastMove.reset();
    else
        report.LastMove = move;
}

void TPlayFlow::MarkPick(TPlayReport& report, TSquare square) const {
    assert(square == NoSquare || IsPlayingSquare(square.X, square.Y));
    if (square == screen_.Picked)
        report.Picked.reset();
    else
        report.Picked = square;
}

TPlayReport TPlayFlow::Finish(TPlayReport report) {
    screen_.Take(report);
    return report;
}

TPlayReport TPlayFlow::NewGame() {
    return NewGame(Settings());
}

TPlayReport TPlayFlow::NewGame(const TGameSettings& settings) {
    TPlayReport r;
    DropPick(r);
    game_.Arrangement = settings.Arrangement;
    game_.FirstMover = settings.FirstMover;
    game_.Level = settings.Level;
    ::NewGame(game_);
    MarkLastMove(r, NoMove);
    markBeforeHumanMove_ = NoMove;
    r.Tell(TPlayEvent::Started(settings));
    r.Result = TGameResult::None;
    r.UndoAvailable = false;
    r.SaveAvailable = true;
    r.HintAvailable = HumansTurn();
    ShowAll(r);
    r.Clock = game_.FirstMover == fmHuman ? TClockRun{TClock::Stopped, 0}
                                          : TClockRun{TClock::ComputerTurn, ComputerTurnInterval};
    return Finish(r);
}

// Picks the human's piece on (x, y), giving up the one picked before, even when it is the same.
void TPlayFlow::Pick(TPlayReport& report, int x, int y) {
    assert(HumansTurn() && game_.Board(x, y) == cHuman);
    TMoveRec& move = game_.CurrentMove;
    if (game_.GameState == gsHumanTarget) {
        Show(report, move.FromX, move.FromY, TSquarePicture::HumanPiece);
        report.Tell(TPlayEvent::Dropped(move.FromX, move.FromY));
    }
    move.FromX = x, move.FromY = y;
    Show(report, x, y, TSquarePicture::HumanPicked);
    MarkPick(report, TSquare{x, y});
    report.Tell(TPlayEvent::Picked(x, y));
    game_.GameState = gsHumanTarget;
}

// Once the game is over, whatever the player asks of the board says so.
TPlayReport TPlayFlow::TellOver() {
    assert(game_.GameState == gsGameOver);
    TPlayReport r;
    r.Tell(TPlayEvent::Over(screen_.Result));
    return Finish(r);
}

TPlayReport TPlayFlow::Click(int x, int y) {
    if (game_.GameState == gsGameOver) return TellOver();
    TPlayReport r;
    if (!HumansTurn()) return r;
    assert(IsPlayingSquare(x, y));
    TMoveRec& move = game_.CurrentMove;

    if (game_.GameState == gsHumanPick) {
        if (game_.Board(x, y) != cHuman)
            r.Tell(TPlayEvent::NothingPicked(x, y));
        else
            Pick(r, x, y);
        return Finish(r);
    }
    switch (game_.Board(x, y)) {
    case cHuman: // another piece
        Pick(r, x, y);
        break;
    case cEmpty:
        // A square that the piece cannot reach stays stored as the destination and is refused.
        move.ToX = x, move.ToY = y;
        if (IsHumanMoveLegal(game_.Board, move) != 1) {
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
void TPlayFlow::StartMove(TPlayReport& report, int32_t side, int firstTick) {
    TraceMovePath(game_, game_.CurrentMove);
    game_.AnimStep = FirstPathNumber;
    game_.AnimSide = side;
    game_.GameState = side == cHuman ? gsHumanAnim : gsComputerAnim;
    if (side == cComputer) {
        Show(report, game_.CurrentMove.FromX, game_.CurrentMove.FromY,
             TSquarePicture::ComputerMoving);
    } else {
        report.HintAvailable = false;
        markBeforeHumanMove_ = screen_.LastMove;
        MarkPick(report, NoSquare);
    }
    MarkLastMove(report, NoMove);
    report.Clock = TClockRun{TClock::MoveDisplay, firstTick};
}

TPlayReport TPlayFlow::ComputerTurn(IComputerPlayer& computer) {
    TPlayReport r;
    if (game_.GameState != gsComputerTurn) return r;
    game_.SearchDepth = 3;
    TMoveRec best;
    if (computer.ChooseMove(game_, best)) {
        game_.CurrentMove = best;
        StartMove(r, cComputer, ComputerFirstTick);
        return Finish(r);
    }
    r.Clock = TClockRun{TClock::Stopped, 0};
    // The human moved first and is home: this was the computer's last move, and it has none,
    // so the pair is complete and the human has won.
    if (game_.FirstMover == fmHuman && CheckGameEnd(game_.Board, game_.GoalMap) == geHumanDone) {
        CountMove(game_, false);
        EndWith(r, TGameResult::HumanWon);
        return Finish(r);
    }
    // Otherwise the computer passes and the human moves again. Undo goes off, since
    // LastComputerMove still holds an older move and taking back a pair with it would corrupt
    // the board.
    game_.LastHumanMove.FromX = 0;
    r.UndoAvailable = false;
    r.HintAvailable = true;
    game_.GameState = gsHumanPick;
    r.Tell(TPlayEvent::Passed());
    return Finish(r);
}

TPlayReport TPlayFlow::Tick() {
    TPlayReport r;
    if (game_.GameState != gsHumanAnim && game_.GameState != gsComputerAnim) return r;
    r.Clock = TClockRun{TClock::MoveDisplay, TickInterval};
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (game_.PathBoard(x, y) == game_.AnimStep) fromX = x, fromY = y;
            if (game_.PathBoard(x, y) == game_.AnimStep + 1) toX = x, toY = y;
        }
    assert(fromX != 0 && toX != 0 && "the traced path must hold both squares");

    Show(r, fromX, fromY, TSquarePicture::Empty);
    ++game_.AnimStep;
    if (game_.AnimStep != game_.PathEnd) {
        Show(r, toX, toY,
             game_.AnimSide == cHuman ? TSquarePicture::HumanPicked
                                      : TSquarePicture::ComputerMoving);
        return Finish(r);
    }
    CompleteMove(r, toX, toY);
    return Finish(r);
}

void TPlayFlow::CompleteMove(TPlayReport& report, int toX, int toY) {
    const bool humanMoved = game_.AnimSide == cHuman;
    Show(report, toX, toY, PieceOf(humanMoved ? cHuman : cComputer));
    CountMove(game_, humanMoved);
    game_.Board(game_.CurrentMove.FromX, game_.CurrentMove.FromY) = cEmpty;
    game_.Board(game_.CurrentMove.ToX, game_.CurrentMove.ToY) = humanMoved ? cHuman : cComputer;
    report.Tell(TPlayEvent::Shown(humanMoved ? cHuman : cComputer, game_.CurrentMove));
    MarkLastMove(report, game_.CurrentMove);
    // The display stops before the end test, so nothing ticks while a record is asked.
    report.Clock = TClockRun{TClock::Stopped, 0};

    const int r = CheckGameEnd(game_.Board, game_.GoalMap);
    switch (AfterMove(humanMoved, r, game_.FirstMover)) {
    case TAfterMove::HandToComputer:
        game_.LastHumanMove = game_.CurrentMove;
        report.UndoAvailable = true;
        game_.GameState = gsComputerTurn;
        report.Clock = TClockRun{TClock::ComputerTurn, ComputerTurnInterval};
        break;
    case TAfterMove::HandToHuman:
        game_.LastComputerMove = game_.CurrentMove;
        game_.GameState = gsHumanPick;
        report.HintAvailable = true;
        break;
    case TAfterMove::ComputerWins:
        EndWith(report, TGameResult::ComputerWon);
        break;
    case TAfterMove::Draw:
        EndWith(report, TGameResult::Draw);
        break;
    case TAfterMove::HumanWins:
        EndWith(report, TGameResult::HumanWon);
        break;
    }
}

void TPlayFlow::EndWith(TPlayReport& report, TGameResult result) {
    game_.GameState = gsGameOver;
    report.SaveAvailable = false;
    report.UndoAvailable = false;
    report.HintAvailable = false;
    report.Result = result;
    report.AskRecordName =
        result == TGameResult::HumanWon && game_.Level == lvNormal && !game_.HintGiven;
    report.Tell(TPlayEvent::Ended(result));
}

// The writes run in this order so that a reply which landed on the square the human left
// gives that square back to the human.
TPlayReport TPlayFlow::Undo() {
    if (game_.GameState == gsGameOver) return TellOver();
    TPlayReport r;
    if (!BetweenMoves()) return r;
    // Only a damaged saved game can bring records that point off the board.
    if (!HumansTurn() || game_.LastHumanMove.FromX <= 0 || !IsUsableMove(game_.LastHumanMove) ||
        !IsUsableMove(game_.LastComputerMove)) {
        r.Tell(TPlayEvent::NothingToTakeBack());
        return Finish(r);
    }

    const TMoveRec& human = game_.LastHumanMove;
    const TMoveRec& computer = game_.LastComputerMove;
    TBoard& board = game_.Board;
    if (game_.GameState == gsHumanTarget)
        Show(r, game_.CurrentMove.FromX, game_.CurrentMove.FromY, TSquarePicture::HumanPiece);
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
    MarkLastMove(r, markBeforeHumanMove_);
    game_.LastHumanMove.FromX = 0;
    game_.LastComputerMove.FromX = 0;
    r.UndoAvailable = false;
    game_.GameState = gsHumanPick;
    --game_.MoveCount;
    return Finish(r);
}

// The selection of a picked piece is dropped with the repaint. Both records present means no
// undo or new game since the last pair, so undo was on when the game was saved; a checked
// record makes it safe to offer again. The file keeps no move from before its last pair, so
// an undo there leaves no mark.
TPlayReport TPlayFlow::Resume(const TGameRecord& saved) {
    assert(IsSoundBoard(saved.Board) && IsSoundBoard(saved.GoalMap));
    TPlayReport r;
    DropPick(r);
    const TMoveRec& computer = saved.LastComputerMove;
    MarkLastMove(r, computer.FromX > 0 && IsUsableMove(computer) ? computer : NoMove);
    markBeforeHumanMove_ = NoMove;
    CopyRecordFields(game_, saved);
    game_.HintGiven = false;
    r.Tell(TPlayEvent::Resumed(Settings(), game_.MoveCount));
    r.Result = TGameResult::None;
    r.UndoAvailable = game_.LastHumanMove.FromX != 0 && game_.LastComputerMove.FromX != 0;
    r.SaveAvailable = true;
    r.HintAvailable = true;
    ShowAll(r);
    game_.GameState = gsHumanPick;
    return Finish(r);
}

// The computer's search answers for the human on the game turned half round, where the human's
// pieces are the computer's, and its move is turned back. The turned game is a copy on the
// stack: the turn allocates nothing.
TPlayReport TPlayFlow::Hint(IComputerPlayer& computer) {
    if (game_.GameState == gsGameOver) return TellOver();
    TPlayReport r;
    if (!HumansTurn()) return r;
    TGameModel turned = HalfTurned(game_);
    turned.SearchDepth = 3;
    TMoveRec chosen;
    if (!computer.ChooseMove(turned, chosen)) {
        r.Tell(TPlayEvent::NoMoveToHint());
        return Finish(r);
    }
    const TMoveRec hint = HalfTurned(chosen);
    assert(IsUsableMove(hint) && game_.Board(hint.FromX, hint.FromY) == cHuman &&
           game_.Board(hint.ToX, hint.ToY) == cEmpty && IsHumanMoveLegal(game_.Board, hint) == 1);
    Pick(r, hint.FromX, hint.FromY);
    const bool offTheRecord = game_.Level == lvNormal && !game_.HintGiven;
    game_.HintGiven = true;
    r.Tell(TPlayEvent::Hinted(hint, offTheRecord));
    return Finish(r);
}
