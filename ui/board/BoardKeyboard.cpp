// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/BoardKeyboard.h"

#include "ui/board/FocusFrame.h"
#include "ui/vcl/Image.h"

#include <QKeyEvent>

#include <algorithm>
#include <cassert>

namespace {

// "Р", on the key of H in the Russian layout.
constexpr int CyrillicEr = 0x0420;

// Arrow keys, on the main block or the keypad.
QPoint Step(int key) {
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
}

} // namespace

TBoardKeyboard::TBoardKeyboard(QWidget& board, const TSquareImages& squares)
    : QObject(&board), board_(board), squares_(squares), frame_(new TFocusFrame(&board)) {
    frame_->setObjectName(QStringLiteral("FocusFrame"));
    frame_->setVisible(false);
    board_.setFocusPolicy(Qt::StrongFocus);
    board_.installEventFilter(this);
    for (QObject* child : board_.children())
        if (auto* image = qobject_cast<TImage*>(child)) image->installEventFilter(this);
}

bool TBoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        ShowFrame(false);
        return false;
    case QEvent::KeyPress: {
        if (watched != &board_) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only bare keys: anything with Ctrl, Alt or Shift stays the menu's and the system's.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        return KeyPress(key->key(), key->isAutoRepeat());
    }
    default:
        return false;
    }
}

// Every key the board takes answers once for each press: a held key acts once.
bool TBoardKeyboard::KeyPress(int key, bool autoRepeat) {
    if (const QPoint step = Step(key); !step.isNull()) {
        const QPoint to(std::clamp(square_.x() + step.x(), 1, 8),
                        std::clamp(square_.y() + step.y(), 1, 8));
        // The first arrow only shows where the frame stands.
        if (shown_ && to == square_) {
            if (!autoRepeat) emit EdgeReached();
            return true;
        }
        if (shown_) square_ = to;
        ShowFrame(true);
        return true;
    }
    // Delete and H reach the board only while the menu's item is off; the flow then says why.
    // X11 reads the key of H as H in every layout when a Latin one is loaded too, and gives
    // the menu's shortcut the key, so a second shortcut for "Р" would make both ambiguous.
    if (key == Qt::Key_Delete || key == Qt::Key_H || key == CyrillicEr) {
        if (autoRepeat) return true;
        if (key == Qt::Key_Delete)
            emit UndoAsked();
        else
            emit HintAsked();
        return true;
    }
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (autoRepeat) return true;
    // Without a frame there is no square to act on yet: the key shows it, as an arrow would.
    if (!shown_) {
        ShowFrame(true);
        return true;
    }
    TImage* square = ImageAt(squares_, square_.x(), square_.y());
    emit square->Click(square); // the very signal a mouse click on the square sends
    return true;
}

void TBoardKeyboard::FrameAt(int x, int y) {
    assert(x >= 1 && x <= 8 && y >= 1 && y <= 8);
    square_ = {x, y};
    ShowFrame(true);
}

void TBoardKeyboard::ShowFrame(bool shown) {
    if (shown) {
        frame_->setGeometry(ImageAt(squares_, square_.x(), square_.y())->geometry());
        frame_->raise();
    }
    if (shown == shown_ && !shown) return;
    shown_ = shown;
    frame_->setVisible(shown);
    emit FrameChanged();
}
