// SPDX-License-Identifier: GPL-3.0-or-later
// The program started from a terminal: what each command line prints on which stream, and the
// exit code, in both languages. Only a line that shows the window needs a display; Qt's own
// options never reach the program's reading of the line.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Program = QStringLiteral(TOVRA_PROGRAM);
const QString Version = QStringLiteral("Tovra2000 " TOVRA_VERSION "\n");

struct TRun {
    bool Finished = false;
    int Code = -1;
    QString Out, Err;
};

// The texts of one language: the program's own, and Qt's from its translation.
struct TTexts {
    QString Usage, Description, FileEntry, FileHelp, TooManyFiles, QtOption, UnknownOption;
    QString Unknown(const QString& option) const { return UnknownOption.arg(option); }
};

TTexts Texts(const QString& language) {
    if (language == QStringLiteral("en"))
        return {QStringLiteral("Usage: ") + Program + QStringLiteral(" [options] [file]\n"),
                QStringLiteral(
                    "Tovra2000: race your pieces into the opposite corner against the computer.\n"),
                QStringLiteral("\n  file "),
                QStringLiteral("Saved game (*.tvr) to start with."),
                QStringLiteral("tovra2000: Only one file can be opened.\n"),
                QStringLiteral("QPA plugin."),
                QStringLiteral("tovra2000: Unknown option '%1'.\n")};
    return {
        QStringLiteral("Использование: ") + Program + QStringLiteral(" [параметры] [файл]\n"),
        QStringLiteral("Товра2000: гонка фишек в противоположный угол доски против компьютера.\n"),
        QStringLiteral("\n  файл "),
        QStringLiteral("Сохранённая игра (*.tvr), с которой начать."),
        QStringLiteral("tovra2000: Открыть можно только один файл.\n"),
        QStringLiteral("Модуль QPA."),
        QStringLiteral("tovra2000: Неизвестный параметр «%1».\n")};
}

QStringList Line(std::initializer_list<const char*> arguments) {
    QStringList line;
    for (const char* a : arguments) line << QString::fromUtf8(a);
    return line;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir runtime_;

    // display: the offscreen platform; without it no display at all, so the windowing system
    // cannot start.
    TRun Run(const QStringList& arguments, bool display, const QString& language,
             int waitMs = 20000, const QString& session = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANGUAGE"), language);
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (display) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!session.isEmpty()) env.insert(QStringLiteral("XDG_SESSION_TYPE"), session);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(Program, arguments);
        TRun run;
        if (!process.waitForStarted()) return run;
        run.Finished = process.waitForFinished(waitMs);
        if (!run.Finished) {
            process.terminate();
            process.waitForFinished();
        }
        run.Code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    static void Languages() {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << QStringLiteral("ru");
        QTest::newRow("en") << QStringLiteral("en");
    }

  private slots:
    // Qt wants its runtime folder private, or it says so on standard error.
    void initTestCase() {
        QVERIFY(QFile::setPermissions(runtime_.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Each line that ends the program at once, without a display, in each language.
    void linesThatEndAtOnce_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out"); // "help": the help text
        QTest::addColumn<QString>("err"); // "unknown X": X unknown, then the usage
        for (const char* language : {"ru", "en"}) {
            auto row = [&](const char* name, const QStringList& arguments, int code,
                           const QString& out, const QString& err) {
                QTest::addRow("%s: %s", language, name)
                    << QString::fromLatin1(language) << arguments << code << out << err;
            };
            const QString help = QStringLiteral("help");
            row("--help", Line({"--help"}), 0, help, {});
            row("-h", Line({"-h"}), 0, help, {});
            row("--version", Line({"--version"}), 0, Version, {});
            row("-v", Line({"-v"}), 0, Version, {});
            row("help among Qt's options, a file and an unknown option",
                Line({"-platform", "offscreen", "-reverse", "партия.tvr", "--bogus", "--help"}), 0,
                help, {});
            row("an unknown option", Line({"--bogus"}), 2, {}, QStringLiteral("unknown bogus"));
            row("an unknown option of one letter", Line({"-x"}), 2, {},
                QStringLiteral("unknown x"));
            row("an unknown option after a file", Line({"партия.tvr", "-x"}), 2, {},
                QStringLiteral("unknown x"));
            row("two files", Line({"a.tvr", "партия.tvr"}), 2, {}, QStringLiteral("two files"));
            // Qt's options with their values, some in no help, never reach the program's
            // reading of the line.
            row("an unknown option after Qt's options",
                Line({"-platform", "offscreen", "-style", "Fusion", "--stylesheet=a.qss",
                      "-widgetcount", "-display", ":7", "-title", "a.tvr", "-bogus"}),
                2, {}, QStringLiteral("unknown bogus"));
            row("two files among Qt's options",
                Line({"-qwindowtitle", "b.tvr", "a.tvr", "-style=Fusion", "--reverse", "c.tvr"}), 2,
                {}, QStringLiteral("two files"));
        }
    }
    void linesThatEndAtOnce() {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const TTexts texts = Texts(language);
        if (err == QStringLiteral("two files")) err = texts.TooManyFiles + texts.Usage;
        if (err.startsWith(QStringLiteral("unknown ")))
            err = texts.Unknown(err.mid(8)) + texts.Usage;
        const TRun run = Run(arguments, false, language);
        QVERIFY(run.Finished);
        QCOMPARE(run.Err, err);
        QCOMPARE(run.Code, code);
        if (out != QStringLiteral("help")) {
            QCOMPARE(run.Out, out);
            return;
        }
        QVERIFY2(run.Out.startsWith(texts.Usage + texts.Description), qPrintable(run.Out));
        for (const char* entry : {"\n  -h, --help ", "\n  --help-all ", "\n  -v, --version "})
            QVERIFY2(run.Out.contains(QString::fromUtf8(entry)), entry);
        QVERIFY(run.Out.contains(texts.FileEntry));
        QVERIFY(run.Out.contains(texts.FileHelp));
        QVERIFY2(!run.Out.contains(QStringLiteral("--platform")),
                 "Qt's options only with --help-all");
    }

    // Qt lists its own options, in the program's language, without a display; on an X11
    // desktop those of its X11 platform too. The program takes every one of them, with its
    // value, as Qt's.
    void helpAllListsQtsOptions_data() { Languages(); }
    void helpAllListsQtsOptions() {
        QFETCH(QString, language);
        const TTexts texts = Texts(language);
        const TRun run =
            Run({QStringLiteral("--help-all")}, false, language, 20000, QStringLiteral("x11"));
        QVERIFY(run.Finished);
        QCOMPARE(run.Code, 0);
        QCOMPARE(run.Err, QString());
        QVERIFY2(run.Out.startsWith(texts.Usage + texts.Description), qPrintable(run.Out));
        QVERIFY(run.Out.contains(texts.FileEntry));
        QVERIFY2(run.Out.contains(texts.QtOption), qPrintable(run.Out));

        // "  --name <value>  what it does": Qt's, after the program's own three.
        QStringList line{QStringLiteral("a.tvr")};
        const QRegularExpression entry(QStringLiteral("^  --([a-z-]+)( <[^>]+>)? "),
                                       QRegularExpression::MultilineOption);
        QStringList names;
        for (auto m = entry.globalMatch(run.Out); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            names << match.captured(1);
            line << u'-' + match.captured(1);
            if (match.hasCaptured(2)) line << QStringLiteral("value");
        }
        for (const char* name : {"help-all", "platform", "reverse", "display", "title"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
        line.removeAll(QStringLiteral("-help-all"));
        line << QStringLiteral("b.tvr");
        const TRun two = Run(line, false, language);
        QVERIFY(two.Finished);
        QCOMPARE(two.Err, texts.TooManyFiles + texts.Usage);
        QCOMPARE(two.Code, 2);
    }

    // Qt's options with their values, then one file: the game starts and stays up.
    void aFileAfterQtsOptionsStartsTheGame() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("партия.tvr"));
        QVERIFY(QFile::copy(QStringLiteral(TOVRA_SAVED_GAME), file));
        const TRun run = Run(Line({"-platform", "offscreen", "-style", "Fusion",
                                   "-stylesheet=a.qss", "--reverse", "-qwindowtitle", "b.tvr"})
                                 << file,
                             false, QStringLiteral("ru"), 1500);
        QVERIFY2(!run.Finished, qPrintable(run.Err));
        QVERIFY2(!run.Err.contains(QStringLiteral("tovra2000:")), qPrintable(run.Err));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "CommandLineTest.moc"
