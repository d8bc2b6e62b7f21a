// SPDX-License-Identifier: GPL-3.0-or-later
// The program started from a terminal: what each command line prints on which stream, and the
// exit code. Help and the version need no display; Qt's own options never reach the program's
// reading of the line.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Program = QStringLiteral(TOVRA_PROGRAM);
const QString Usage =
    QStringLiteral("Использование: ") + Program + QStringLiteral(" [параметры] [файл]\n");
const QString Version = QStringLiteral("Tovra2000 " TOVRA_VERSION "\n");

struct TRun {
    bool Finished = false;
    int Code = -1;
    QString Out, Err;
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir runtime_;

    // display: the offscreen platform; without it no display at all, so the windowing system
    // cannot start. The program speaks Russian unless the language is given.
    TRun Run(const QStringList& arguments, bool display, int waitMs = 20000,
             const QString& language = QStringLiteral("ru")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANGUAGE"), language);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (display) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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

  private slots:
    // Qt wants its runtime folder private, or it says so on standard error.
    void initTestCase() {
        QVERIFY(QFile::setPermissions(runtime_.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void linesThatEndAtOnce_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out"); // "help": the help text
        QTest::addColumn<QString>("err");
        const QString help = QStringLiteral("help");
        const auto l = [](std::initializer_list<const char*> args) {
            QStringList list;
            for (const char* a : args) list << QString::fromUtf8(a);
            return list;
        };
        QTest::newRow("--help") << l({"--help"}) << false << 0 << help << QString();
        QTest::newRow("-h") << l({"-h"}) << false << 0 << help << QString();
        QTest::newRow("--version") << l({"--version"}) << false << 0 << Version << QString();
        QTest::newRow("-v") << l({"-v"}) << false << 0 << Version << QString();
        QTest::newRow("help among Qt's options and a file")
            << l({"-platform", "offscreen", "-reverse", "партия.tvr", "--help"}) << false << 0
            << help << QString();
        QTest::newRow("unknown option")
            << l({"--bogus"}) << true << 2 << QString()
            << QStringLiteral("tovra2000: Неизвестный параметр «bogus».\n") + Usage;
        // The platform comes from Qt's own option alone, and neither it nor the style reaches
        // the program's reading of the line.
        QTest::newRow("unknown option after Qt's options")
            << l({"-platform", "offscreen", "-style", "Fusion", "-bogus"}) << false << 2
            << QString() << QStringLiteral("tovra2000: Неизвестный параметр «bogus».\n") + Usage;
        QTest::newRow("two files")
            << l({"a.tvr", "партия.tvr"}) << true << 2 << QString()
            << QStringLiteral("tovra2000: Открыть можно только один файл.\n") + Usage;
    }
    void linesThatEndAtOnce() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const TRun run = Run(arguments, display);
        QVERIFY(run.Finished);
        QCOMPARE(run.Err, err);
        QCOMPARE(run.Code, code);
        if (out != QStringLiteral("help")) {
            QCOMPARE(run.Out, out);
            return;
        }
        QVERIFY2(run.Out.startsWith(Usage), qPrintable(run.Out));
        for (const char* entry :
             {"\n  -h, --help ", "\n  --help-all ", "\n  -v, --version ", "\n  файл "})
            QVERIFY2(run.Out.contains(QString::fromUtf8(entry)), entry);
        QVERIFY(run.Out.contains(QStringLiteral("Сохранённая игра (*.tvr)")));
    }

    // The program's own texts from its translation, Qt's own in English.
    void inEnglish() {
        const QString usage =
            QStringLiteral("Usage: ") + Program + QStringLiteral(" [options] [file]\n");
        const TRun help = Run({QStringLiteral("--help")}, false, 20000, QStringLiteral("en"));
        QVERIFY(help.Finished);
        QCOMPARE(help.Code, 0);
        QVERIFY2(
            help.Out.startsWith(usage + QStringLiteral("Tovra2000: race your pieces into the "
                                                       "opposite corner against the computer.\n")),
            qPrintable(help.Out));
        QVERIFY2(help.Out.contains(QStringLiteral("\n  file ")), qPrintable(help.Out));
        QVERIFY(help.Out.contains(QStringLiteral("Saved game (*.tvr) to start with.")));
        const TRun two = Run({QStringLiteral("a.tvr"), QStringLiteral("b.tvr")}, true, 20000,
                             QStringLiteral("en"));
        QVERIFY(two.Finished);
        QCOMPARE(two.Code, 2);
        QCOMPARE(two.Err, QStringLiteral("tovra2000: Only one file can be opened.\n") + usage);
    }

    // Qt lists its own options itself, which needs its windowing system.
    void helpAllListsQtsOptions() {
        const TRun run = Run({QStringLiteral("--help-all")}, true);
        QVERIFY(run.Finished);
        QCOMPARE(run.Code, 0);
        QCOMPARE(run.Err, QString());
        QVERIFY(run.Out.startsWith(Usage));
        QVERIFY(run.Out.contains(QStringLiteral("--platform")));
        QVERIFY(run.Out.contains(QStringLiteral("--reverse")));
    }

    // Qt's options with their values, then one file: the game starts and stays up.
    void aFileAfterQtsOptionsStartsTheGame() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("партия.tvr"));
        QVERIFY(QFile::copy(QStringLiteral(TOVRA_SAVED_GAME), file));
        const TRun run = Run({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                              QStringLiteral("-style"), QStringLiteral("Fusion"), file},
                             false, 1500);
        QVERIFY2(!run.Finished, qPrintable(run.Err));
        QVERIFY2(!run.Err.contains(QStringLiteral("tovra2000:")), qPrintable(run.Err));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "CommandLineTest.moc"
