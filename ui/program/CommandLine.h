// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: tovra2000 [options] [file]. The application object takes Qt's
// own options (-platform, -style and the rest) out before the line is read here; before there
// is one, WithoutQtOptions takes them out the same way, so that the line can be answered
// without a display.

#include <QString>
#include <QStringList>

#include <optional>

struct TCommandLine {
    // The saved game to open at start; empty for a new game.
    QString FileName;
    // Set when the program is to end at once with this code, once Print has printed the line's
    // answer: 0 after help or the version, 2 after a wrong line.
    std::optional<int> ExitCode;
    QString Output; // to standard output
    QString Errors; // to standard error
    // --help-all: Qt lists its own options itself, and only an application of the windowing
    // kind knows them.
    bool ListsQtOptions = false;
};

// arguments: the program, then its arguments, as QCoreApplication::arguments() holds them
// once Qt's own options are out. The texts come through the application's translators, so
// install them first. Help and the version win over anything unknown.
TCommandLine ReadCommandLine(const QStringList& arguments);

// The line as the application object will leave it: Qt's own options, with their values, out.
QStringList WithoutQtOptions(const QStringList& arguments);

// Prints the line's answer. With ListsQtOptions it needs a QGuiApplication, and ends the
// program with 0 itself, as Qt does.
void Print(const TCommandLine& line);
