// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Program.h"
#include "ui/vcl/Application.h"

// Tries the windowless answer first, then enters the event loop only if setup left ExitCode unset;
// Program is destroyed before Application.
int main(int argc, char** argv) {
    if (const std::optional<int> code = AnswerWithoutWindows(argc, argv)) return *code;
    TApplication Application(argc, argv);
    TProgramSetup Program(Application, Application.arguments());
    if (Program.ExitCode) return *Program.ExitCode;
    return Application.exec();
}
