// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Permission cases as an ordinary user meets them. Root may write any file, so a test program
// run as root runs such a case again in a child: the same program, started for that one test
// function, which drops to uid/gid 65534 before anything else and reports back through its
// exit code and output.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <grp.h>
#include <unistd.h>

inline constexpr const char* UnprivilegedChild = "TOVRA_UNPRIVILEGED_CHILD";
inline constexpr const char* PreparedForChild = "TOVRA_PREPARED_FOR_CHILD";
inline constexpr uid_t Nobody = 65534;

// First thing in main(): a child started by RunInUnprivilegedChild drops to nobody for good.
// A child such a child starts in turn is nobody already.
inline void DropPrivilegesInChild() {
    if (!qEnvironmentVariableIsSet(UnprivilegedChild) || ::getuid() == Nobody) return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0 ||
        ::getuid() != Nobody) {
        std::fprintf(stderr, "cannot drop to uid/gid %u\n", unsigned(Nobody));
        std::exit(3);
    }
}

inline bool IsUnprivilegedChild() {
    return qEnvironmentVariableIsSet(UnprivilegedChild);
}

namespace Detail {

// Runs the current test function in the child, with a home, temporary and data folder of its
// own and the path of what the parent prepared, and takes over its result.
inline void RunCurrentTestAsNobody(const QString& prepared) {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const QString& path : {home.path(), runtime})
        QVERIFY(::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(UnprivilegedChild), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QString::fromLatin1(PreparedForChild), prepared);

    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag()) function += u':' + QString::fromUtf8(tag);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});
    QVERIFY2(child.waitForFinished(55000), "the child did not finish");
    const QString output = QString::fromUtf8(child.readAll());
    const QRegularExpressionMatch skip =
        QRegularExpression(QStringLiteral("^SKIP\\s*:.*?\\) (.*)$"),
                           QRegularExpression::MultilineOption)
            .match(output);
    if (skip.hasMatch()) QSKIP(qPrintable(QStringLiteral("as uid 65534: ") + skip.captured(1)));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("as uid 65534:\n") + output));
}

} // namespace Detail

// True when the running test function was run as nobody in a child, whose result is now this
// test's: the caller returns at once. False in the child itself, and when this process is
// not root and so meets permissions as it is: the caller runs the case here. prepared names
// what only root could make for the case, another user's file say; the child finds it in
// PreparedForTheChild().
inline bool RanInUnprivilegedChild(const QString& prepared = {}) {
    if (::geteuid() != 0 || IsUnprivilegedChild()) return false;
    Detail::RunCurrentTestAsNobody(prepared);
    return true;
}

inline QString PreparedForTheChild() {
    return qEnvironmentVariable(PreparedForChild);
}
