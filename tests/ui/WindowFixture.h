// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window under test, and ways to look at it and drive it as a user does.

#include "game/PlayFlow.h"
#include "support/BoardText.h"
#include "support/FlowAccess.h"
#include "support/PlayDriver.h"
#include "ui/board/BoardView.h"
#include "ui/program/Program.h"
#include "ui/vcl/Image.h"
#include "ui/vcl/Timer.h"
#include "ui/windows/Unit1.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Tie-break draws that always give the same value, counted.
class TFixedDraw : public IRandomDraw {
  public:
    explicit TFixedDraw(int value = 0) : Value(value) {}
    void Reseed() override { ++Reseeds; }
    int Draw() override {
        ++Draws;
        return Value;
    }
    int Value;
    int Reseeds = 0;
    int Draws = 0;
};

// The real main window with its high-score hook counted instead of run.
class TTestForm1 : public TForm1 {
  public:
    TTestForm1() { SetRandomDraw(Draw); }
    TFixedDraw Draw;
    int HighScoreCalls = 0;
    int MoveCountAtHighScores = -1;
    void UpdateHighScores() override {
        ++HighScoreCalls;
        MoveCountAtHighScores = Game.MoveCount;
    }
};

// The program's windows as main() makes them, with fixed tie-breaks and the high-score file
// kept in dir.
template <typename TMain = TForm1> struct TProgramOf {
    explicit TProgramOf(const QString& dir) : Form1(static_cast<TMain&>(Windows.Form1())) {
        Form1.SetRandomDraw(Draw);
        Form1.SetBestFilePath(dir + QStringLiteral("/best.ok"));
    }
    TFixedDraw Draw;
    TProgramWindows Windows{std::make_unique<TMain>()};
    TMain& Form1;
};
using TProgram = TProgramOf<>;

// The board as its piece images show it, top row first: '.' empty, '1' computer's piece,
// '2' human's piece, 'C' computer's enlarged piece, 'H' human's enlarged piece.
inline std::string PictureRows(const TForm1& form) {
    std::string out;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const QImage& p = form.PieceImage(x, y)->Picture();
            out += p == form.Image6->Picture()   ? '.'
                   : p == form.Image5->Picture() ? '1'
                   : p == form.Image8->Picture() ? '2'
                   : p == form.Image4->Picture() ? 'C'
                   : p == form.Image9->Picture() ? 'H'
                                                 : '?';
        }
        out += '\n';
    }
    return out;
}

inline std::string Joined(const TRows& rows) {
    std::string out;
    for (std::string_view row : rows) (out += row) += '\n';
    return out;
}

// The window's game for a test to write; the window itself only reads it.
inline TGameModel& WritableGame(TForm1& form) {
    return WritableGame(form.Flow);
}

// Puts a position on the board and its pictures, keeping the goal map of the arrangement.
inline void SetPosition(TForm1& form, const TRows& rows) {
    WritableGame(form).Board = BoardFromRows(rows);
    form.Paint(TPlayFlowTestAccess::ShowBoard(form.Flow));
}

// A fresh game of the given settings, as the settings dialog would start it.
inline void StartGame(TForm1& form, int32_t arrangement, int32_t firstMover,
                      int32_t level = lvNormal) {
    form.Paint(form.Flow.NewGame({arrangement, firstMover, level}));
}

inline void ClickSquare(TForm1& form, int x, int y) {
    QTest::mouseClick(form.PieceImage(x, y), Qt::LeftButton);
}

// Ticks the move display until it stops; returns the number of ticks.
inline int RunDisplay(TForm1& form) {
    int ticks = 0;
    while (form.Timer2->Enabled() && ticks < 40) {
        form.Timer2Timer();
        ++ticks;
    }
    return ticks;
}

// Starts a computer move exactly as the computer's turn does once it has chosen.
inline void StartComputerMove(TForm1& form, TMoveRec move) {
    WritableGame(form).GameState = gsComputerTurn;
    TGivenMove computer(move);
    form.Paint(form.Flow.ComputerTurn(computer));
}

// Answers the next modal window the way a user would: act() looks at it, then it is closed
// as by Esc. Returns the window that was seen, or null if none opened.
class TModalAnswer : public QObject {
  public:
    explicit TModalAnswer(std::function<void(QWidget*)> act = {}) : act_(std::move(act)) {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            poll_.stop();
            Seen = w;
            if (act_) act_(w);
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        });
        poll_.start();
    }
    QPointer<QWidget> Seen;

  private:
    std::function<void(QWidget*)> act_;
    QTimer poll_;
};

// Menu shortcuts reach the window only while it is the active one.
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
