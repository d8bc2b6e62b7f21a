// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cassert>
#include <cstdio>
#include <cstdlib>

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

// The options Qt 6's application objects and its X11 platform take out of the line, with one
// dash or two; some list in no help. A value follows as the next argument, or for some also
// after '='. The list may take more than the platform in use does: what it leaves, the line
// read once more under the application object refuses.
enum class TQtValue { None, Next, NextOrJoined };
struct TQtOption {
    QLatin1StringView Name;
    TQtValue Value;
};
using enum TQtValue;
constexpr TQtOption QtOptions[] = {
    // QCoreApplication
    {QLatin1StringView("qmljsdebugger"), NextOrJoined},
    // QGuiApplication
    {QLatin1StringView("platform"), Next},
    {QLatin1StringView("platformpluginpath"), Next},
    {QLatin1StringView("platformtheme"), Next},
    {QLatin1StringView("plugin"), Next},
    {QLatin1StringView("qwindowgeometry"), Next},
    {QLatin1StringView("qwindowicon"), Next},
    {QLatin1StringView("qwindowtitle"), Next},
    {QLatin1StringView("reverse"), None},
    {QLatin1StringView("session"), Next},
    {QLatin1StringView("style"), NextOrJoined},
    {QLatin1StringView("testability"), None},
    // The X11 platform, and the window options' X11 names
    {QLatin1StringView("display"), Next},
    {QLatin1StringView("name"), Next},
    {QLatin1StringView("visual"), Next},
    {QLatin1StringView("nograb"), None},
    {QLatin1StringView("dograb"), None},
    {QLatin1StringView("geometry"), Next},
    {QLatin1StringView("icon"), Next},
    {QLatin1StringView("title"), Next},
    // QApplication; the last two are obsolete, and still taken
    {QLatin1StringView("stylesheet"), NextOrJoined},
    {QLatin1StringView("widgetcount"), None},
    {QLatin1StringView("qdevel"), None},
    {QLatin1StringView("qdebug"), None},
};

// Only Qt lists its own options, and it ends the program once it has.
[[noreturn]] void ListQtOptions() {
    assert(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           "Qt lists the options of its windowing application only");
    const QStringList line{QCoreApplication::arguments().value(0), QStringLiteral("--help-all")};
    TParser p(line);
    p.Parser.process(line);
    assert(false && "Qt ends the program after --help-all");
    std::abort();
}

} // namespace

TCommandLine ReadCommandLine(const QStringList& arguments) {
    TParser p(arguments);
    TCommandLine line;
    if (p.Parser.isSet(QStringLiteral("help-all"))) {
        line.ListsQtOptions = true;
        line.ExitCode = 0;
        return line;
    }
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

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QStringView word =
            QStringView(argument).mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const TQtOption* taken = nullptr;
        bool joined = false;
        if (i > 0 && argument.startsWith(u'-')) {
            for (const TQtOption& option : QtOptions) {
                if (word == option.Name) taken = &option;
                if (option.Value == NextOrJoined && word.startsWith(option.Name) &&
                    word.mid(option.Name.size()).startsWith(u'=')) {
                    taken = &option;
                    joined = true;
                }
                if (taken) break;
            }
        }
        if (!taken) {
            rest << argument;
            continue;
        }
        if (taken->Value != None && !joined) ++i; // its value
    }
    return rest;
}

void Print(const TCommandLine& line) {
    if (line.ListsQtOptions) ListQtOptions();
    std::fputs(line.Output.toLocal8Bit().constData(), stdout);
    std::fputs(line.Errors.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
}
