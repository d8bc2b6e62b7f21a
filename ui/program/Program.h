// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as main() starts it: the application's names and its language, the command
// line, the six windows made in their order and wired, and the saved game named on the line.
// The caller runs the event loop.

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TApplication;
class TForm1;
class TTranslators;

// The six windows, made in their order and wired: the other five are the main window's Forms
// and go before it. The setup makes them for main(); tests make them around a main window of
// their own kind.
class TProgramWindows {
  public:
    // With othersNow false only the main window is made, and MakeOthers makes the rest.
    explicit TProgramWindows(std::unique_ptr<TForm1> form1, bool othersNow = true);
    ~TProgramWindows();
    TProgramWindows(const TProgramWindows&) = delete;
    TProgramWindows& operator=(const TProgramWindows&) = delete;

    TForm1& Form1() const { return *main_; }
    // Makes the other five, once, in their order, and hands them to the main window.
    void MakeOthers();

  private:
    struct TOthers;
    std::unique_ptr<TForm1> main_;
    std::unique_ptr<TOthers> others_;
};

class TProgramSetup {
  public:
    // Makes the main window: a TForm1, or a test's own kind of it.
    using TMainWindowMaker = std::function<std::unique_ptr<TForm1>()>;

    // arguments as QCoreApplication::arguments() holds them once the application object has
    // taken Qt's own options. Unless the line ends the program at once, shows the main window
    // with a new game. Once the event loop runs, the other five windows are made, and then the
    // saved game named on the line is opened.
    TProgramSetup(TApplication& app, const QStringList& arguments,
                  const TMainWindowMaker& makeMainWindow = {});
    ~TProgramSetup();

    // Set when the command line ended the program, having printed what it asked for: help or
    // the version (0), or a wrong line (2). No window is made then.
    std::optional<int> ExitCode;

    // The main window, only without ExitCode; the other five are its Forms.
    TForm1& Form1() const;

  private:
    // Declared before the windows, so that it outlives them.
    std::unique_ptr<TTranslators> translators_;
    std::unique_ptr<TProgramWindows> windows_;
};

// Answers a line that shows no window, before main() makes the windowed application: help,
// the version, Qt's options and a wrong line, none of which needs a display. Nothing when the
// line asks for the game.
std::optional<int> AnswerWithoutWindows(int argc, char** argv);
