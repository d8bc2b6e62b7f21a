// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// The program's own texts; the parser's own come with Qt's translations.
QString Description() {
    return QCoreApplication::translate(
        "CommandLine", "Товра2000: гонка фишек в противоположный угол доски против компьютера.");
}
QString FileArgument() {
    return QCoreApplication::translate("CommandLine", "файл");
}
QString FileArgumentHelp() {
    return QCoreApplication::translate("CommandLine",
                                       "Сохранённая игра (*.tvr), с которой начать.");
}
QString TooManyFiles() {
    return QCoreApplication::translate("CommandLine", "Открыть можно только один файл.");
}

constexpr int UsageError = 2;

// The one definition of the line, parsed.
struct TParser {
    QCommandLineParser Parser;
    QCommandLineOption Help = Parser.addHelpOption();
    QCommandLineOption Version = Parser.addVersionOption();
    bool Parsed = false;

    explicit TParser(const QStringList& arguments) {
        Parser.setApplicationDescription(Description());
        Parser.addPositionalArgument(FileArgument(), FileArgumentHelp(),
                                     u'[' + FileArgument() + u']');
        // A single dash starts a whole word, as in Qt's own options: "-reverse" is never
        // -r -e -v ...
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parsed = Parser.parse(arguments);
    }
};

} // namespace

TCommandLine ReadCommandLine(const QStringList& arguments) {
    TParser p(arguments);
    TCommandLine line;
    // Only Qt can list its own options, and it ends the program once it has.
    if (p.Parser.isSet(QStringLiteral("help-all"))) p.Parser.process(arguments);
    if (p.Parser.isSet(p.Help)) {
        line.Output = p.Parser.helpText();
        line.ExitCode = 0;
        return line;
    }
    if (p.Parser.isSet(p.Version)) {
        line.Output = QCoreApplication::applicationName() + u' ' +
                      QCoreApplication::applicationVersion() + u'\n';
        line.ExitCode = 0;
        return line;
    }
    const QStringList files = p.Parser.positionalArguments();
    if (p.Parsed && files.size() <= 1) {
        line.FileName = files.value(0);
        return line;
    }
    // The error, then the usage line of the help.
    const QString program = QFileInfo(arguments.value(0)).fileName();
    const QString error = p.Parsed ? TooManyFiles() : p.Parser.errorText();
    line.Errors = program + QStringLiteral(": ") + error + u'\n' +
                  p.Parser.helpText().section(u'\n', 0, 0) + u'\n';
    line.ExitCode = UsageError;
    return line;
}

bool AsksForHelpOrVersion(const QStringList& arguments) {
    const TParser p(arguments);
    return p.Parser.isSet(p.Help) || p.Parser.isSet(p.Version);
}

void Print(const TCommandLine& line) {
    std::fputs(line.Output.toLocal8Bit().constData(), stdout);
    std::fputs(line.Errors.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
}
