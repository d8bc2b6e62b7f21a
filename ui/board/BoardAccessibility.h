// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen readers: the board and its squares by name and state, as the play flow's screen
// shows them, and the events of its reports spoken as they happen.

#include "game/Board.h"
#include "game/PlayReport.h"
#include "ui/board/Announcer.h"
#include "ui/board/BoardWords.h"
#include "ui/board/SquareImages.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class QTimer;
class QWidget;
class TBoardKeyboard;

class TBoardAccessibility : public QObject {
    Q_OBJECT
  public:
    // board: the widget that holds the squares' pictures; screen: what they show now.
    TBoardAccessibility(QWidget& board, const TSquareImages& squares, TBoardKeyboard& keyboard,
                        const TScreen& screen);
    ~TBoardAccessibility() override;

    // Tells the reader what a step changed and what happened, screen being what the board
    // shows after it.
    void Tell(const TPlayReport& report, const TScreen& screen);
    // Speaks a text of the window's own, one no report carries. Once another window has taken
    // the activation, the texts wait for the board's window to be active again and for the
    // reader to have presented the board or a square since (ReaderRead), or at most ReaderWait.
    void Announce(const QString& text);
    // The texts waiting so, oldest first.
    const QStringList& Waiting() const { return waiting_; }
    // The board's and the squares' interfaces call this when asked for their descriptions,
    // which a reader reads as it presents them, not as it receives their events.
    void ReaderRead();
    static constexpr int ReaderWait = 3000; // milliseconds

    // Each announcement goes to the next announcer in turn, so that the reader still finds
    // every text of a step, and of the steps right after it, when it comes to fetch it.
    static constexpr std::size_t AnnouncerCount = 8;
    bool IsAnnouncer(const QObject* object) const;

    // For the accessible interfaces of the board and its squares.
    static TBoardAccessibility* OfBoard(const QObject* board);
    QWidget& Board() const { return board_; }
    TImage* Square(int x, int y) const { return ImageAt(squares_, x, y); }
    bool IsSquare(const QObject* object) const;
    TSquareContent Content(int x, int y) const;
    QString SquareText(int x, int y) const;
    bool Framed(int x, int y) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FrameChanged();
    void FocusFramedSquare();
    void SquareChanged(int x, int y);
    void Send(QObject* object, QAccessible::Event type);
    void Speak(const QString& text);
    void FocusSettled();
    void SpeakWaiting();

    QWidget& board_;
    const TSquareImages& squares_;
    TBoardKeyboard& keyboard_;
    std::array<TAnnouncer*, AnnouncerCount> announcers_{};
    std::size_t next_ = 0;
    QStringList waiting_;
    bool readerBehind_ = false;   // another window was active; the reader may lag behind
    bool awaitingReader_ = false; // the focus is back; the reader has not presented it yet
    bool sending_ = false;        // Qt reads the texts of the events it passes on
    QTimer* readerWait_ = nullptr;
    TScreen screen_; // what the board shows
    TScreen told_;   // the squares as the reader was last told them
};
