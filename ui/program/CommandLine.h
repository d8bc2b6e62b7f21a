// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: tovra2000 [options] [file]. The application object takes Qt's
// own options (-platform, -style and the rest) out before the line is read here.

#include <QString>
#include <QStringList>

#include <optional>

struct TCommandLine {
    // The saved game to open at start; empty for a new game.
    QString FileName;
    // Set when the program is to end at once with this code, once Output has gone to standard
    // output and Errors to standard error: 0 after help or the version, 2 after a wrong line.
    std::optional<int> ExitCode;
    QString Output;
    QString Errors;
};

// arguments: the program, then its arguments, as QCoreApplication::arguments() holds them.
// The texts come through the application's translators, so install them first; --help-all,
// which lists Qt's own options, is left to Qt, which prints it and ends the program.
TCommandLine ReadCommandLine(const QStringList& arguments);

// Whether the line asks for help or the version, which need no display. Qt's options may
// still be on the line: help and the version win over anything unknown.
bool AsksForHelpOrVersion(const QStringList& arguments);

// Output to standard output, Errors to standard error.
void Print(const TCommandLine& line);
