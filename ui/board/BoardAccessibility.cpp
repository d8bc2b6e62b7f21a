// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/BoardAccessibility.h"

#include "ui/board/BoardKeyboard.h"
#include "ui/board/BoardWords.h"
#include "ui/vcl/Image.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

// The board widgets of the main windows alive; the accessible interfaces look their board up
// here on every call, so an interface that outlives its window answers nothing.
QHash<const QObject*, TBoardAccessibility*>& Boards() {
    static QHash<const QObject*, TBoardAccessibility*> boards;
    return boards;
}

TSquareContent ContentOf(TSquarePicture picture) {
    switch (picture) {
    case TSquarePicture::Empty:
        break;
    case TSquarePicture::HumanPiece:
        return TSquareContent::Human;
    case TSquarePicture::HumanPicked:
        return TSquareContent::Picked;
    case TSquarePicture::ComputerPiece:
    case TSquarePicture::ComputerMoving: // on its way, still the computer's piece
        return TSquareContent::Computer;
    }
    return TSquareContent::Empty;
}

} // namespace

TBoardAccessibility::TBoardAccessibility(QWidget& board, const TSquareImages& squares,
                                         TBoardKeyboard& keyboard, const TScreen& screen)
    : QObject(&board), board_(board), squares_(squares), keyboard_(keyboard), screen_(screen),
      told_(screen) {
    // Known before anything names the board, which makes Qt ask for its interface.
    Boards().insert(&board_, this);
    for (TAnnouncer*& announcer : announcers_) announcer = new TAnnouncer(&board_);
    board_.setAccessibleName(BoardName());
    board_.setAccessibleDescription(BoardDescription());
    connect(&board_, &QObject::destroyed, [board = &board_] { Boards().remove(board); });
    connect(&keyboard_, &TBoardKeyboard::FrameChanged, this, &TBoardAccessibility::FrameChanged);
    connect(&keyboard_, &TBoardKeyboard::EdgeReached, this, [this] { Announce(EdgeText()); });
    board_.installEventFilter(this);
    board_.window()->installEventFilter(this);
    readerWait_ = new QTimer(this);
    readerWait_->setSingleShot(true);
    readerWait_->setInterval(ReaderWait);
    connect(readerWait_, &QTimer::timeout, this, &TBoardAccessibility::SpeakWaiting);
}

TBoardAccessibility::~TBoardAccessibility() {
    Boards().remove(&board_);
}

TBoardAccessibility* TBoardAccessibility::OfBoard(const QObject* board) {
    return Boards().value(board, nullptr);
}

bool TBoardAccessibility::IsSquare(const QObject* object) const {
    const auto* image = qobject_cast<const TImage*>(object);
    if (!image || image->parentWidget() != &board_) return false;
    const TSquare square = TSquare::OfTag(image->Tag);
    return IsPlayingSquare(square.X, square.Y) && Square(square.X, square.Y) == image;
}

bool TBoardAccessibility::IsAnnouncer(const QObject* object) const {
    return std::find(announcers_.begin(), announcers_.end(), object) != announcers_.end();
}

TSquareContent TBoardAccessibility::Content(int x, int y) const {
    return ContentOf(screen_.At(x, y));
}

QString TBoardAccessibility::SquareText(int x, int y) const {
    return SquareContentText(x, y, Content(x, y));
}

bool TBoardAccessibility::Framed(int x, int y) const {
    return keyboard_.FrameShown() && keyboard_.Square() == QPoint(x, y);
}

// The squares first, in the order they changed, then the words.
void TBoardAccessibility::Tell(const TPlayReport& report, const TScreen& screen) {
    screen_ = screen;
    for (int i = 0; i < report.SquareCount; ++i) {
        const TSquareChange& c = report.Squares[static_cast<std::size_t>(i)];
        SquareChanged(c.X, c.Y);
    }
    for (int i = 0; i < report.EventCount; ++i) {
        const QString text = EventText(report.Events[static_cast<std::size_t>(i)]);
        if (!text.isEmpty()) Announce(text);
    }
}

// A reader that keeps the squares' names hears when one changes, and when the picked piece
// comes or goes.
void TBoardAccessibility::SquareChanged(int x, int y) {
    const std::size_t index = TSquare{x, y}.Index();
    const TSquarePicture now = screen_.At(x, y);
    const TSquareContent before = ContentOf(told_.Squares[index]), after = ContentOf(now);
    told_.Squares[index] = now;
    if (before == after) return;
    QObject* square = Square(x, y);
    Send(square, QAccessible::NameChanged);
    if ((before == TSquareContent::Picked) == (after == TSquareContent::Picked)) return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent state(square, changed);
    sending_ = true;
    QAccessible::updateAccessibility(&state);
    sending_ = false;
    Send(square, after == TSquareContent::Picked ? QAccessible::SelectionAdd
                                                 : QAccessible::SelectionRemove);
}

void TBoardAccessibility::Send(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    sending_ = true;
    QAccessible::updateAccessibility(&event);
    sending_ = false;
}

// A reader that is behind (a name typed fast into a dialog, a busy machine) keeps only the
// focus and the windows' events until it has caught up, and drops a notification among them
// unspoken. So from the moment another window takes the activation, as a dialog opens, the
// texts wait: until the board's window has it back and the reader has presented the board
// or a square since, when it has caught up.
void TBoardAccessibility::Announce(const QString& text) {
    if (!readerBehind_ && waiting_.isEmpty()) {
        Speak(text);
        return;
    }
    // Spoken together, texts beyond the ring would overwrite one another before the reader
    // fetches them: the latest are kept.
    if (waiting_.size() == qsizetype(AnnouncerCount)) waiting_.removeFirst();
    waiting_.append(text);
}

void TBoardAccessibility::Speak(const QString& text) {
    announcers_[next_]->Announce(text);
    next_ = (next_ + 1) % announcers_.size();
}

// The reader has been told of the focus; one that presents nothing is not waited for beyond
// ReaderWait.
void TBoardAccessibility::FocusSettled() {
    if (!readerBehind_ || !board_.window()->isActiveWindow()) return;
    awaitingReader_ = true;
    readerWait_->start();
}

void TBoardAccessibility::ReaderRead() {
    if (sending_ || !awaitingReader_) return;
    awaitingReader_ = false;
    // Not inside the reader's call.
    QMetaObject::invokeMethod(this, &TBoardAccessibility::SpeakWaiting, Qt::QueuedConnection);
}

void TBoardAccessibility::SpeakWaiting() {
    awaitingReader_ = false;
    readerWait_->stop();
    if (!board_.window()->isActiveWindow()) return;
    readerBehind_ = false;
    const QStringList texts = std::exchange(waiting_, {});
    for (const QString& text : texts) Speak(text);
}

// The reader follows the frame as if it were the focus, and goes back to the board when a
// click hides it.
void TBoardAccessibility::FrameChanged() {
    if (!board_.hasFocus()) return;
    if (!keyboard_.FrameShown()) {
        Send(&board_, QAccessible::Focus);
        return;
    }
    FocusFramedSquare();
}

void TBoardAccessibility::FocusFramedSquare() {
    if (!board_.hasFocus() || !keyboard_.FrameShown()) return;
    const QPoint at = keyboard_.Square();
    Send(Square(at.x(), at.y()), QAccessible::Focus);
}

// When the board gets the focus back, from a window that closed or from another program, Qt
// tells the reader of the board itself; the framed square follows, once Qt has done so, and
// the waiting texts once the reader has presented them. A window activated with its focus
// elsewhere lets them follow too.
bool TBoardAccessibility::eventFilter(QObject* watched, QEvent* event) {
    const bool boardFocused = watched == &board_ && event->type() == QEvent::FocusIn;
    if (boardFocused && keyboard_.FrameShown())
        QMetaObject::invokeMethod(this, &TBoardAccessibility::FocusFramedSquare,
                                  Qt::QueuedConnection);
    if (watched == board_.window() && event->type() == QEvent::WindowDeactivate) {
        readerBehind_ = true;
        awaitingReader_ = false;
        readerWait_->stop();
    }
    const bool activatedElsewhere = watched == board_.window() &&
                                    event->type() == QEvent::WindowActivate &&
                                    board_.window()->focusWidget() != &board_;
    if (boardFocused || activatedElsewhere)
        QMetaObject::invokeMethod(this, &TBoardAccessibility::FocusSettled, Qt::QueuedConnection);
    return false;
}
