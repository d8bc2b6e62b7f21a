// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Program.h"
#include "ui/vcl/Application.h"

// Runs the event loop unless the command line already yields an exit code.
int main(int argc, char** argv) {
    if (const std::optional<int> code = AnswerWithoutWindows(argc, argv)) return *code;
    TApplication application(argc, argv);
    // Declared after application, so the windows are destroyed before it.
    TProgramSetup program(application, application.arguments());
    if (program.ExitCode) return *program.ExitCode;
    return application.exec();
}
