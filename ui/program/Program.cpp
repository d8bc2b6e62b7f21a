// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Program.h"

#include "ui/files/FileAccess.h"
#include "ui/pictures/Pictures.h"
#include "ui/program/CommandLine.h"
#include "ui/program/Language.h"
#include "ui/vcl/Application.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cassert>
#include <functional>
#include <utility>
#include <vector>

namespace {

QString NoSuchFile() {
    return QCoreApplication::translate("FileAccess", "нет такого файла");
}

// What the windowed program and the plain answer to --help share: the names the command line
// prints, which are no words of a language (the user's data folder is named after the
// application), and the texts in the desktop's language.
void NameApplication(QCoreApplication& app, TTranslators& translators) {
    QCoreApplication::setApplicationName(QStringLiteral("Tovra2000"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVRA_VERSION));
    translators.Install(app, SystemLanguage());
}

// Runs its work once the main window has been drawn for the first time, or at once when the
// player reaches for the program before that, so that the work is done before any command
// needs it.
class TAfterFirstSight : public QObject {
  public:
    TAfterFirstSight(QWidget& window, std::function<void()> work)
        : QObject(&window), window_(window), work_(std::move(work)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
            // After this turn of the loop, which puts the drawing on the screen.
            if (watched == &window_) QTimer::singleShot(0, this, [this] { Run(); });
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            Run();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void Run() {
        if (done_) return;
        done_ = true;
        qApp->removeEventFilter(this);
        work_();
    }

    QWidget& window_;
    std::function<void()> work_;
    bool done_ = false;
};

} // namespace

struct TProgramWindows::TOthers {
    explicit TOthers(TForm1& form1)
        : Form2(&form1), Form3(&form1), Form4(&form1), Form5(&form1), Form6(&form1) {}
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
    TForm6 Form6;
};

TProgramWindows::TProgramWindows(std::unique_ptr<TForm1> form1, bool othersNow)
    : main_(std::move(form1)) {
    if (othersNow) MakeOthers();
}

void TProgramWindows::MakeOthers() {
    if (others_) return;
    others_ = std::make_unique<TOthers>(*main_);
    main_->Forms = {&others_->Form2, &others_->Form3, &others_->Form4, &others_->Form5,
                    &others_->Form6};
}

// The other five are the main window's children: they go first.
TProgramWindows::~TProgramWindows() {
    others_.reset();
}

TProgramSetup::TProgramSetup(TApplication& app, const QStringList& arguments,
                             const TMainWindowMaker& makeMainWindow)
    : translators_(std::make_unique<TTranslators>()) {
    NameApplication(app, *translators_);
    app.Title = QCoreApplication::applicationName();
    // Lets desktop shells match the window to its installed menu entry.
    app.setDesktopFileName(QStringLiteral("org.example.tovra2000"));

    const TCommandLine line = ReadCommandLine(arguments);
    if (line.ExitCode) {
        Print(line);
        ExitCode = line.ExitCode;
        return;
    }

    // The main window goes on screen alone: the other five, their fonts, icons and textures
    // take more than the main window's own start, and none of them is seen at first sight.
    windows_ = std::make_unique<TProgramWindows>(
        makeMainWindow ? makeMainWindow() : std::make_unique<TForm1>(), false);
    TForm1& form1 = windows_->Form1();
    app.MainForm = &form1;
    // The program's icon comes with the window at the small sizes a task bar shows; drawn at
    // every size up to 256 and handed to the window system whole, it took some milliseconds
    // of the start, and the larger sizes follow once the window is drawn.
    app.setWindowIcon(Pictures::ProgramIcons(48));
    new TAfterFirstSight(form1, [&app, &form1, windows = windows_.get(), path = line.FileName] {
        app.setWindowIcon(Pictures::ProgramIcons());
        QGuiApplication::sync();
        windows->MakeOthers();
        if (path.isEmpty()) return;
        // Once the window is up, so that a refused file's box stands over it and the new game
        // goes on behind it. The Open command passes over a file gone since its dialog; a file
        // the player named that is not there gets the error box.
        QTimer::singleShot(0, &form1, [&form1, path] {
            RunHandler([&] {
                if (!form1.OpenSavedGame(path)) throw TIOError(OpenFailed(), path, NoSuchFile());
            });
            form1.EndStartHold();
        });
    });
    if (!line.FileName.isEmpty()) form1.HoldStart();
    form1.show();
}

TProgramSetup::~TProgramSetup() = default;

TForm1& TProgramSetup::Form1() const {
    assert(windows_);
    return windows_->Form1();
}

std::optional<int> AnswerWithoutWindows(int argc, char** argv) {
    TCommandLine line;
    {
        // A copy of the line: a plain application object takes Qt's debugger option out of
        // the line it is given, and the windowed one is to see it whole.
        std::vector<char*> copy(argv, argv + argc);
        copy.push_back(nullptr);
        int count = argc;
        QCoreApplication app(count, copy.data());
        TTranslators translators;
        NameApplication(app, translators);
        line = ReadCommandLine(WithoutQtOptions(QCoreApplication::arguments()));
    }
    if (!line.ExitCode) return std::nullopt;
    if (!line.ListsQtOptions) {
        Print(line);
        return line.ExitCode;
    }
    // Qt lists its options only from an application of the windowing kind; its minimal
    // platform needs no display.
    char platform[] = "-platform";
    char minimal[] = "minimal";
    char* gui[] = {argv[0], platform, minimal, nullptr};
    int count = 3;
    QGuiApplication app(count, gui);
    TTranslators translators;
    NameApplication(app, translators);
    Print(line); // ends the program
    return line.ExitCode;
}
