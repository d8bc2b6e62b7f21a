// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program under test for saved games, settings and the high-score windows: the
// main window with its five dialogs, a folder of its own for files, and a script that answers
// the modal windows as they open.

#include "Unprivileged.h"
#include "WindowFixture.h"
#include "dialogs/ModalDriver.h"
#include "storage/SavedGame.h"
#include "support/Positions.h"
#include "ui/vcl/Application.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <csignal>
#include <deque>
#include <fstream>
#include <iterator>
#include <vector>

#include <sys/resource.h>

// A message box as the user saw it.
struct TBox {
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Title, Text;
    Qt::TextFormat Format = Qt::AutoText;
    int Buttons = 0;
};

// Answers modal windows in order. Each step waits for an active modal window that its test
// accepts and acts on it; once its act has run the step is done. A window that no step
// accepts is closed and listed in Unexpected: after half a second when no step is left, else
// after two seconds, so a wrong expectation fails instead of hanging.
class TModalScript : public QObject {
  public:
    using TTest = std::function<bool(QWidget*)>;
    using TAct = std::function<void(QWidget*)>;

    TModalScript() {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
        poll_.start();
    }

    TModalScript& Then(TTest test, TAct act) {
        steps_.push_back({std::move(test), std::move(act)});
        return *this;
    }
    // A message box: noted in Boxes, answered with its OK button.
    TModalScript& ThenBox() {
        return Then([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                    [this](QWidget* w) {
                        auto* box = static_cast<QMessageBox*>(w);
                        Boxes.push_back({box->icon(), box->windowTitle(), box->text(),
                                         box->textFormat(), int(box->buttons().size())});
                        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                    });
    }

    bool Done() const { return steps_.empty() && !pending_; }
    std::vector<TBox> Boxes;
    QStringList Unexpected; // class names

  private:
    struct TStep {
        TTest Test;
        TAct Act;
    };
    void Look() {
        QWidget* w = QApplication::activeModalWidget();
        if (pending_ || !w || !w->isVisible()) return;
        if (!steps_.empty() && steps_.front().Test(w)) {
            // Acted on from a timer of its own: an act that opens a further modal window
            // blocks, and Qt never re-enters a timer whose handler is still running.
            pending_ = true;
            QTimer::singleShot(0, this, [this, act = steps_.front().Act, w = QPointer(w)] {
                pending_ = false;
                if (w) act(w);
            });
            steps_.pop_front();
            waiting_ = nullptr;
            return;
        }
        if (w != waiting_) waiting_ = w, since_.start();
        // A window the last step answered may still be closing while the poll runs in the
        // same pass of its event loop: give it a moment before calling it unexpected.
        if (since_.elapsed() > (steps_.empty() ? 500 : 2000)) {
            Unexpected << QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            waiting_ = nullptr;
        }
    }
    std::deque<TStep> steps_;
    bool pending_ = false;
    QTimer poll_;
    QPointer<QWidget> waiting_;
    QElapsedTimer since_;
};

template <typename T> TModalScript::TTest Is() {
    return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
}

// A file-size limit for this process, with SIGXFSZ ignored so that a write past it fails
// part-way instead of ending the test; both are restored when the scope ends.
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Characters typed one at a time, as a keyboard does; Cyrillic included.
inline void TypeText(QWidget* target, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The window's menu shortcuts need it active; a closed modal dialog leaves no window active.
inline bool PressShortcut(QWidget& window, QKeySequence key) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    QTest::keySequence(&window, key);
    return true;
}

inline std::vector<uint8_t> FileBytes(const QString& path) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const QString& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Takes write permission away from everyone; false when this user may write the file even so
// (root, or a file system that ignores permissions).
inline bool MakeReadOnly(const QString& path) {
    const QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions search = QFileInfo(path).isDir()
                                          ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther
                                          : QFile::Permissions();
    return QFile::setPermissions(path, read | search) && !QFileInfo(path).isWritable();
}

// Owner, group and other bits, without Qt's bits for the user running the test.
inline QFile::Permissions ModeOf(const QString& path) {
    return QFileInfo(path).permissions() &
           ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

inline const char* const CannotMakeUnwritable =
    "this user may write whatever it makes read-only, and is not root, so no child can drop to "
    "uid 65534";

inline void WriteSavedGame(const QString& path, const TSavedGame& saved) {
    const TSavedGameBytes b = EncodeSavedGame(saved);
    WriteBytes(path, {b.begin(), b.end()});
}

// Everything of the window that a refused command or a failed file must leave alone.
struct TWindowState {
    TSavedGame Saved;
    TGameState State;
    TMoveRec Current;
    std::string Pictures;
    bool Save, Undo, Face, Timer1, Timer2;
    bool operator==(const TWindowState&) const = default;
};

inline TWindowState StateOf(TForm1& form) {
    return {RecordOf(form.Game),           form.Game.GameState,
            form.Game.CurrentMove,         PictureRows(form),
            form.N5->isEnabled(),          form.N12->isEnabled(),
            form.ResultImage->isVisible(), form.Timer1->Enabled(),
            form.Timer2->Enabled()};
}

// A test program of window tests whose errors must reach the application's error box. Its
// permission cases run again as nobody in a child of the same program.
#define TOVRA_APPLICATION_TEST_MAIN(TestClass)                                                     \
    int main(int argc, char** argv) {                                                              \
        DropPrivilegesInChild();                                                                   \
        TApplication app(argc, argv);                                                              \
        app.Title = QStringLiteral("Tovra2000");                                                   \
        app.setApplicationName(app.Title);                                                         \
        TTimer::ManualTicks = true;                                                                \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The human to pick a piece in the given position and settings.
inline void SetUpHumanTurn(TForm1& form, const TRows& rows, int32_t arrangement, int32_t firstMover,
                           int32_t level, int32_t moveCount = 0) {
    StartGame(form, arrangement, firstMover, level);
    form.Timer1->SetEnabled(false);
    SetPosition(form, rows);
    WritableGame(form).MoveCount = moveCount;
    WritableGame(form).GameState = gsHumanPick;
}

// Plays the human's winning step of HumanWinsNext up to its last tick, which is left to the
// caller: it is where the game ends.
inline void PlayWinningStepButTheLastTick(TForm1& form, int32_t level, int32_t moveCount) {
    SetUpHumanTurn(form, HumanWinsNext, arTriangle, fmComputer, level, moveCount);
    ClickSquare(form, 3, 3);
    ClickSquare(form, 2, 3);
    QCOMPARE(form.Game.GameState, gsHumanAnim);
    QCOMPARE(form.Game.PathEnd - form.Game.AnimStep, 1); // a step is a single tick
}

// The human steps (8, 5) -> (8, 4) of the triangle start, the computer replies with its fixed
// tie-breaks.
inline void StepAndReply(TForm1& form) {
    ClickSquare(form, 8, 5);
    ClickSquare(form, 8, 4);
    RunDisplay(form);
    form.Timer1Timer();
    RunDisplay(form);
    QCOMPARE(form.Game.GameState, gsHumanPick);
}

// A pair played through the window from the triangle start, human first.
inline void PlayOnePair(TForm1& form) {
    StartGame(form, arTriangle, fmHuman);
    StepAndReply(form);
}

// Reaches each game state the way play does: at game over the human has just won; else after
// a pair from the triangle start, so that a new game shows, the human steps (8, 6) -> (8, 5)
// as far as the state asks, and in state 5 the computer's reply is under way.
inline void EnterState(TTestForm1& form, TGameState state) {
    if (state == gsGameOver) {
        PlayWinningStepButTheLastTick(form, lvNormal, 0);
        RunDisplay(form);
        QCOMPARE(form.HighScoreCalls, 1);
        QCOMPARE(form.Game.GameState, gsGameOver);
        return;
    }
    PlayOnePair(form);
    if (state >= gsHumanTarget) ClickSquare(form, 8, 6);
    if (state >= gsComputerTurn) ClickSquare(form, 8, 5);
    if (state == gsComputerTurn || state == gsComputerAnim) RunDisplay(form);
    if (state == gsComputerAnim) form.Timer1Timer();
    QCOMPARE(form.Game.GameState, state);
}

// A tick delivered by the event loop, as the clock delivers it, so that an error reaches
// the application's handler.
inline void TickFromTheEventLoop(TForm1& form) {
    bool ran = false;
    QTimer::singleShot(0, &form, [&] {
        ran = true;
        form.Timer2Timer();
    });
    QTRY_VERIFY(ran);
}
