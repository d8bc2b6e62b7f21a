// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardAccessibility.h"

#include "ui/BoardInterfaces.h"
#include "ui/BoardKeyboard.h"
#include "ui/Unit1.h"
#include "ui/vcl/Image.h"

#include <QAccessible>
#include <QHash>

#include <cassert>

namespace {

// The board widgets of the main windows alive; the accessible interfaces look their board up
// here on every call, so an interface that outlives its window answers nothing.
QHash<const QObject*, TBoardAccessibility*>& Boards() {
    // Built on the first call and shared by all boards, so several windows can be registered side
    // by side.
    static QHash<const QObject*, TBoardAccessibility*> boards;
    return boards;
}

// The event may live on the stack, since updateAccessibility is done with it when it returns.
void Send(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// Columns become letters, and rows are turned round because y counts from the top: (1, 1) gives a8
// and (2, 7) gives b2.
QString SquareName(int x, int y) {
    assert(IsPlayingSquare(x, y));
    return QStringLiteral("%1%2").arg(QChar(u'a' + (x - 1))).arg(9 - y);
}

// Both ends must be playing squares, as SquareName asserts; a record cleared by setting FromX to 0
// does not qualify.
QString MoveText(const TMoveRec& move) {
    return SquareName(move.FromX, move.FromY) + u'–' + SquareName(move.ToX, move.ToY);
}

void TAnnouncer::Announce(const QString& text) {
    // Stored before the events go out: they carry no text, so a reader that reacts to one asks for
    // it through Text().
    text_ = text;
    Send(this, QAccessible::ObjectShow);
    Send(this, QAccessible::Alert);
}

// The form must already have its squares, because the board is found as the parent of the one at
// (1, 1). This object and the announcer are children of the form, which deletes them.
TBoardAccessibility::TBoardAccessibility(TForm1& form, TBoardKeyboard& keyboard)
    : QObject(&form), form_(form), keyboard_(keyboard),
      board_(form.PieceImage(1, 1)->parentWidget()), announcer_(new TAnnouncer(&form)) {
    // Known before anyone asks for the board's interface, which Qt then keeps.
    Boards().insert(board_, this);
    InstallBoardInterfaces();
    announcer_->setObjectName(QStringLiteral("Announcer"));
    board_->setAccessibleName(QStringLiteral("Доска"));
    board_->setAccessibleDescription(
        QStringLiteral("Стрелки выбирают поле, пробел или Enter действуют на нём, как щелчок."));
    // Captures the board's address and not this object, so the entry goes whichever of the two
    // dies first.
    connect(board_, &QObject::destroyed, [board = board_] { Boards().remove(board); });
    connect(&keyboard_, &TBoardKeyboard::FrameChanged, this, &TBoardAccessibility::FrameChanged);
}

// Uses board_ only as a key, so it does no harm if the widget is already gone; removing a missing
// entry does nothing.
TBoardAccessibility::~TBoardAccessibility() {
    Boards().remove(board_);
}

// Gives null for a board that is not registered or no longer is.
TBoardAccessibility* TBoardAccessibility::OfBoard(const QObject* board) {
    return Boards().value(board, nullptr);
}

// A tag holds 10 * x + y, so 37 means column 3, row 7. The range is checked before PieceImage is
// asked, and the last comparison rejects another image on the board whose tag merely looks like a
// square's.
bool TBoardAccessibility::IsSquare(const QObject* object) const {
    const auto* image = qobject_cast<const TImage*>(object);
    if (!image || image->parentWidget() != board_) return false;
    const int x = image->Tag / 10, y = image->Tag % 10;
    return IsPlayingSquare(x, y) && form_.PieceImage(x, y) == image;
}

// Reads the picture on display, not Game.Board, which knows neither the picked piece nor a move
// half shown. QImage compares by content, so a copy of a template matches too.
TSquareContent TBoardAccessibility::Content(int x, int y) const {
    const QImage& shown = form_.PieceImage(x, y)->Picture();
    if (shown == form_.Image8->Picture()) return TSquareContent::Human;
    if (shown == form_.Image9->Picture()) return TSquareContent::Picked;
    // Image5 is the computer's piece at rest, Image4 the same piece while its move is shown.
    if (shown == form_.Image5->Picture() || shown == form_.Image4->Picture())
        return TSquareContent::Computer;
    // Any other picture counts as an empty square.
    return TSquareContent::Empty;
}

QString TBoardAccessibility::SquareText(int x, int y) const {
    QString content;
    switch (Content(x, y)) {
    case TSquareContent::Empty:
        content = QStringLiteral("пусто");
        break;
    case TSquareContent::Human:
        content = QStringLiteral("ваша фишка");
        break;
    case TSquareContent::Computer:
        content = QStringLiteral("фишка компьютера");
        break;
    case TSquareContent::Picked:
        content = QStringLiteral("ваша выбранная фишка");
        break;
    }
    return SquareName(x, y) + QStringLiteral(", ") + content;
}

bool TBoardAccessibility::Framed(int x, int y) const {
    return keyboard_.FrameShown() && keyboard_.Square() == QPoint(x, y);
}

// A click reports a piece as picked only when it picks one.
void TBoardAccessibility::AfterClick(const TPlayReport& report) {
    for (int i = 0; i < report.SquareCount; ++i) {
        const TSquareChange& c = report.Squares[static_cast<std::size_t>(i)];
        if (c.Picture == TSquarePicture::HumanPicked)
            announcer_->Announce(QStringLiteral("Выбрана фишка ") + SquareName(c.X, c.Y));
    }
}

void TBoardAccessibility::AfterComputerTurn(const TPlayReport& report) {
    if (report.Empty()) return;
    if (AnnounceResult(report)) return;
    // Had the computer found a move, the state would now be gsComputerAnim; gsHumanPick means it
    // passed.
    if (form_.Game.GameState == gsHumanPick)
        announcer_->Announce(QStringLiteral("Компьютеру некуда ходить: ваш ход."));
}

// The move is shown to its end once the display stops.
void TBoardAccessibility::AfterTick(const TPlayReport& report) {
    if (report.Empty() || !report.Clock || report.Clock->Which == TClock::MoveDisplay) return;
    const TGameModel& game = form_.Game;
    // CurrentMove and AnimSide still describe the finished move here, since the hand-over copies
    // the record without clearing it.
    announcer_->Announce(
        (game.AnimSide == cHuman ? QStringLiteral("Вы: ") : QStringLiteral("Компьютер: ")) +
        MoveText(game.CurrentMove));
    AnnounceResult(report);
}

// The records come as arguments because the undo sets FromX to 0 in the game's own, which MoveText
// could not name.
void TBoardAccessibility::AfterUndo(const TPlayReport& report, const TMoveRec& human,
                                    const TMoveRec& computer) {
    if (report.Empty()) return;
    announcer_->Announce(QStringLiteral("Ходы взяты назад: ваш %1, компьютера %2.")
                             .arg(MoveText(human), MoveText(computer)));
}

// Tells the caller whether a result was spoken, so that AfterComputerTurn does not add the words
// for a pass.
bool TBoardAccessibility::AnnounceResult(const TPlayReport& report) {
    if (!report.Result) return false;
    switch (*report.Result) {
    case TGameResult::HumanWon:
        announcer_->Announce(QStringLiteral("Игра окончена. Вы выиграли!"));
        return true;
    case TGameResult::ComputerWon:
        announcer_->Announce(QStringLiteral("Игра окончена. Выиграл компьютер."));
        return true;
    case TGameResult::Draw:
        announcer_->Announce(QStringLiteral("Игра окончена. Ничья."));
        return true;
    case TGameResult::None:
        break;
    }
    return false;
}

// The reader follows the frame as if it were the focus, and goes back to the board when a
// click hides it.
void TBoardAccessibility::FrameChanged() {
    // While another widget has the focus, an event from here would pull the reader away from it.
    if (!board_->hasFocus()) return;
    if (!keyboard_.FrameShown()) {
        Send(board_, QAccessible::Focus);
        return;
    }
    const QPoint at = keyboard_.Square();
    // Only the reader is told of the square; the keyboard focus itself stays on the board.
    Send(form_.PieceImage(at.x(), at.y()), QAccessible::Focus);
}
