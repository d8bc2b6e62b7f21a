// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen readers: the board and its squares by name and state, and the game's events spoken
// as they happen.

#include "game/Board.h"
#include "game/PlayReport.h"

#include <QObject>
#include <QString>

class QWidget;
class TBoardKeyboard;
class TForm1;

// A square as a chess player names it: a–h from the left, 1–8 from the bottom.
QString SquareName(int x, int y);
// "b7–b5": from where to where, whatever the jumps between.
QString MoveText(const TMoveRec& move);

// What a square shows.
enum class TSquareContent { Empty, Human, Computer, Picked };

// Where the announcements come from. A screen reader speaks a notification as it appears
// (Orca) or an alert (the Windows readers); the text is the notification's name.
class TAnnouncer : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    QString Text() const { return text_; }
    void Announce(const QString& text);

  private:
    QString text_;
};

class TBoardAccessibility : public QObject {
    Q_OBJECT
  public:
    TBoardAccessibility(TForm1& form, TBoardKeyboard& keyboard);
    ~TBoardAccessibility() override;

    // The events of the game, spoken as they happen: called with each step's report before
    // it is painted, so that the words come before any window the step opens.
    void AfterClick(const TPlayReport& report);        // a piece picked
    void AfterComputerTurn(const TPlayReport& report); // a pass, or the end of the game
    void AfterTick(const TPlayReport& report);         // a move shown to its end, the result
    // With the two records as they were before the undo.
    void AfterUndo(const TPlayReport& report, const TMoveRec& human, const TMoveRec& computer);

    TAnnouncer* Announcer() const { return announcer_; }

    // For the accessible interfaces of the board and its squares.
    static TBoardAccessibility* OfBoard(const QObject* board);
    TForm1& Form() const { return form_; }
    QWidget* Board() const { return board_; }
    bool IsSquare(const QObject* object) const;
    TSquareContent Content(int x, int y) const;
    QString SquareText(int x, int y) const;
    bool Framed(int x, int y) const;

  private:
    void FrameChanged();
    bool AnnounceResult(const TPlayReport& report);

    TForm1& form_;
    TBoardKeyboard& keyboard_;
    QWidget* board_;
    TAnnouncer* announcer_;
};
