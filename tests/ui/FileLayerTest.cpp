// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer below the windows: a save and a record cut at every step, by a failing system
// call and by a crash; links, as root and as an ordinary user; the system's own reasons; and a
// huge "best.ok" that must not fill the memory.

#include "Unprivileged.h"
#include "storage/HighScoreFile.h"
#include "support/FolderTest.h"
#include "ui/files/BestFile.h"
#include "ui/files/FileAccess.h"
#include "ui/files/FileSteps.h"
#include "ui/files/SavedGames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Set in a child that is to run one cut: "<scenario> <step> <path>".
constexpr const char* CutChild = "TOVRA_CUT_CHILD";

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList EntriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden |
                               QDir::System);
}

std::span<const uint8_t> Span(const QByteArray& bytes) {
    return BytesOf(bytes);
}

QByteArray TableBytes(const THighScoreTable& table) {
    const THighScoreBytes b = EncodeHighScoreTable(table);
    return {reinterpret_cast<const char*>(b.data()), qsizetype(b.size())};
}

THighScoreTable SampleTable() {
    THighScoreTable t = DefaultHighScoreTable();
    EnterHighScore(t, arTriangle, 1, "Аня", 31);
    EnterHighScore(t, arTriangle, 1, "Ия", 25);
    return t;
}

// The win every record here enters: 30 moves in the triangle.
bool EnterTheWin(THighScoreTable& t) {
    EnterHighScore(t, arTriangle, HighScorePlace(t, 30, arTriangle), "Пётр", 30);
    return true;
}

THighScoreTable WithTheWin(THighScoreTable t) {
    EnterTheWin(t);
    return t;
}

QByteArray NewGameBytes() {
    QByteArray bytes(848, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i % 251);
    return bytes;
}

// A save or a record, onto a file that is there or not, in a folder that takes new files or
// not: then the file is written in place.
struct TScenario {
    const char* Name;
    bool Record, Exists, InPlace;
};
const TScenario Scenarios[] = {
    {"a new saved game", false, false, false},
    {"a saved game replaced", false, true, false},
    {"a saved game written in place", false, true, true},
    {"a record in a new best.ok", true, false, false},
    {"a record in best.ok, replaced", true, true, false},
    {"a record in best.ok, written in place", true, true, true},
};

// The file before and after, in folder/s.
struct TCase {
    QString Folder, Path;
    QByteArray Old; // null when there is no file
    QByteArray New;
};

// The old file's mode, which the new one keeps.
constexpr QFile::Permissions KeptMode{QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup};

TCase Prepare(const TScenario& s, const QString& folder) {
    TCase c;
    c.Folder = folder + QStringLiteral("/s");
    QDir(c.Folder).removeRecursively();
    QDir().mkpath(c.Folder);
    c.Path = c.Folder + (s.Record ? QStringLiteral("/best.ok") : QStringLiteral("/game.tvr"));
    // Each old file is longer than its record, and keeps the rest or loads from its start.
    const QByteArray tail(40, '\xEE');
    if (s.Record) {
        c.Old = s.Exists ? TableBytes(SampleTable()) + tail : QByteArray();
        c.New = s.Exists ? TableBytes(WithTheWin(SampleTable())) + tail
                         : TableBytes(WithTheWin(DefaultHighScoreTable()));
    } else {
        c.Old = s.Exists ? QByteArray(848, '\x11') + tail : QByteArray();
        c.New = NewGameBytes();
    }
    if (s.Exists) {
        Write(c.Path, c.Old);
        QFile::setPermissions(c.Path, KeptMode);
    }
    if (s.InPlace) ::chmod(QFile::encodeName(c.Folder).constData(), 0555);
    return c;
}

void Reopen(const TCase& c) {
    ::chmod(QFile::encodeName(c.Folder).constData(), 0755);
}

void Run(const TScenario& s, const QString& path) {
    if (s.Record)
        TBestFile(path).UpdateTable(EnterTheWin);
    else
        SaveFile(path, Span(NewGameBytes()));
}

// What a failing step says, in the system's words.
int FailureOf(TFileStep step) {
    switch (step) {
    case TFileStep::Lock:
        return ENOLCK;
    case TFileStep::Open:
        return EROFS;
    case TFileStep::Read:
        return EIO;
    case TFileStep::Write:
        return ENOSPC;
    case TFileStep::Sync:
        return EIO;
    case TFileStep::Truncate:
        return EFBIG;
    case TFileStep::Rename:
        return EACCES;
    case TFileStep::SyncFolder:
        return EIO;
    }
    return EINVAL;
}

// The file holds its old bytes or its new ones, whole. A saved game written in place and cut
// before its file was shortened holds the new game and then the old file's rest.
bool Whole(const TScenario& s, const TCase& c, bool replaced) {
    const QByteArray now = Read(c.Path);
    if (!replaced) return c.Old.isNull() ? !QFile::exists(c.Path) : now == c.Old;
    const QFile::Permissions mode =
        QFileInfo(c.Path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    if (s.Exists && mode != KeptMode) return false;
    if (now == c.New) return true;
    return s.InPlace && !s.Record && now == c.New + c.Old.mid(c.New.size());
}

// The child's part: the cut's scenario up to the given step, where the child is killed.
void RunCut(const QString& cut) {
    const QStringList parts = cut.split(u' ');
    const TScenario& s = Scenarios[parts.at(0).toInt()];
    const int at = parts.at(1).toInt();
    int steps = 0;
    FileStepWatch = [&](TFileStep step) {
        std::fprintf(stderr, "step %d\n", int(step));
        if (++steps == at) ::raise(SIGKILL);
        return 0;
    };
    Run(s, parts.mid(2).join(u' '));
}

std::vector<TFileStep> StepsOf(const QByteArray& childErrors) {
    std::vector<TFileStep> steps;
    for (const QByteArray& line : childErrors.split('\n'))
        if (line.startsWith("step ")) steps.push_back(TFileStep(line.mid(5).toInt()));
    return steps;
}

// The text of the TIOError that run raises; empty when it raises none.
QString ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const TIOError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

long MaxResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestFileLayer : public TFolderTest {
    Q_OBJECT

    // Kills a child running the scenario at each of its steps in turn; returns the number of
    // steps, or -1 after a failure.
    int KillAtEveryStep(int index, QSet<TFileStep>& seen) {
        const TScenario& s = Scenarios[index];
        const QString childTemp = Path(QStringLiteral("child"));
        QDir().mkpath(childTemp);
        for (int at = 1; at < 40; ++at) {
            const TCase c = Prepare(s, Folder());
            auto reopen = qScopeGuard([&] { Reopen(c); });
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(CutChild),
                       QStringLiteral("%1 %2 %3").arg(index).arg(at).arg(c.Path));
            // The killed child's own folder, which it cannot remove, goes with this test's.
            env.insert(QStringLiteral("TMPDIR"), childTemp);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(QTest::currentTestFunction())});
            if (!child.waitForFinished(20000)) return -1;
            const QByteArray errors = child.readAllStandardError();
            if (child.exitStatus() == QProcess::NormalExit) {
                if (child.exitCode() != 0 || !Whole(s, c, true)) return -1;
                return at - 1;
            }
            // Killed at the last step it told of: what it did before counts.
            std::vector<TFileStep> steps = StepsOf(errors);
            if (int(steps.size()) != at) return -1;
            seen << steps.back();
            steps.pop_back();
            const auto before = [&](TFileStep step) {
                return std::find(steps.begin(), steps.end(), step) != steps.end();
            };
            const bool replaced =
                before(TFileStep::Rename) || (s.InPlace && before(TFileStep::Write));
            if (!Whole(s, c, replaced)) {
                qWarning("%s, killed at step %d: the file is neither old nor new", s.Name, at);
                return -1;
            }
            // A killed record leaves its lock file, which the next use takes over at once.
            QStringList left = EntriesOf(c.Folder);
            left.removeAll(QFileInfo(c.Path).fileName());
            if (s.Record) {
                left.removeAll(QFileInfo(c.Path).fileName() + QStringLiteral(".lock"));
                TBestFile(c.Path).GetTable();
                if (EntriesOf(c.Folder) != QStringList{QFileInfo(c.Path).fileName()}) return -1;
            }
            if (!left.isEmpty()) {
                qWarning("%s, killed at step %d, left %s", s.Name, at, qPrintable(left.join(u',')));
                return -1;
            }
        }
        return -1;
    }

  private slots:

    // A "best.ok" of a gigabyte, sparse: the table comes from its first 96 bytes, a record
    // keeps the rest as it was, a hole included, and the program's memory hardly grows.
    void aHugeBestFileTakesLittleMemory() {
        const QString best = Path(QStringLiteral("best.ok"));
        constexpr qint64 Size = qint64(1) << 30;
        {
            QFile file(best);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(TableBytes(SampleTable())), 96);
            QVERIFY(file.resize(Size));
        }
        const long before = MaxResidentKiB();
        QVERIFY(TBestFile(best).GetTable() == SampleTable());
        TBestFile(best).UpdateTable(EnterTheWin);
        const long grown = MaxResidentKiB() - before;
        QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(grown)));
        QCOMPARE(QFileInfo(best).size(), Size);
        QFile file(best);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(96), TableBytes(WithTheWin(SampleTable())));
        QVERIFY(file.seek(Size - 4096));
        QCOMPARE(file.read(4096), QByteArray(4096, '\0'));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(best).constData(), &st), 0);
        QVERIFY2(st.st_blocks * 512 < 1024 * 1024, "the hole was filled");
        QCOMPARE(EntriesOf(Folder()), QStringList{QStringLiteral("best.ok")});
    }

    // "best.ok" is the game's own file: a link in its place is refused with the error box's
    // reason, and what it points to is neither read nor written, nor made when it is not there.
    // A saved game's name is the player's choice: a link to a regular file is followed, the
    // file is replaced in its own folder and the link stays; a link to nothing is refused and
    // makes nothing. As root, whom no permission stops, and again as an ordinary user.
    void linksAsRootAndAsAnOrdinaryUser() {
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("elsewhere")));
        const QString table = Path(QStringLiteral("elsewhere/table.ok"));
        Write(table, TableBytes(SampleTable()));
        const QString best = Path(QStringLiteral("best.ok"));
        for (const QString& target : {table, Path(QStringLiteral("elsewhere/none.ok")),
                                      QStringLiteral("/proc/self/pagemap")}) {
            QFile::remove(best);
            QVERIFY(QFile::link(target, best));
            for (const bool update : {false, true}) {
                const QString error = ErrorOf([&] {
                    if (update)
                        TBestFile(best).UpdateTable(EnterTheWin);
                    else
                        TBestFile(best).GetTable();
                });
                QCOMPARE(error,
                         (update ? WriteFailed() : OpenFailed()) + u' ' + best + u'\n' + ALink());
            }
            QVERIFY(QFileInfo(best).isSymLink());
        }
        QCOMPARE(Read(table), TableBytes(SampleTable()));

        const QString real = Path(QStringLiteral("elsewhere/real.tvr"));
        const QString link = Path(QStringLiteral("link.tvr"));
        const QString dangling = Path(QStringLiteral("dangling.tvr"));
        Write(real, QByteArray(2000, 'U'));
        QVERIFY(QFile::link(real, link));
        QVERIFY(QFile::link(Path(QStringLiteral("elsewhere/none.tvr")), dangling));
        SaveFile(link, Span(NewGameBytes()));
        QCOMPARE(Read(real), NewGameBytes());
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QCOMPARE(ErrorOf([&] { SaveFile(dangling, Span(NewGameBytes())); }),
                 WriteFailed() + QStringLiteral(" dangling.tvr\n") + ALinkToNothing());
        QCOMPARE(EntriesOf(Path(QStringLiteral("elsewhere"))),
                 (QStringList{QStringLiteral("real.tvr"), QStringLiteral("table.ok")}));
        QCOMPARE(EntriesOf(Folder()),
                 (QStringList{QStringLiteral("best.ok"), QStringLiteral("dangling.tvr"),
                              QStringLiteral("elsewhere"), QStringLiteral("link.tvr")}));

        if (::geteuid() == 0 && !IsUnprivilegedChild()) RanInUnprivilegedChild();
    }

    // Each failure in the system's own words: a loop of links or a name too long is no missing
    // file, an unreadable file no write-protected one. Failures no test can cause for real, a
    // full disk or a read-only file system, come through the steps' watch above.
    void theReasonsAreTheSystems() {
        if (RanInUnprivilegedChild()) return;
        const QString loop = Path(QStringLiteral("loop.tvr"));
        QVERIFY(QFile::link(Path(QStringLiteral("loop2.tvr")), loop));
        QVERIFY(QFile::link(loop, Path(QStringLiteral("loop2.tvr"))));
        const QString longName = QString(200, u'я') + QStringLiteral(".tvr"); // 404 bytes
        const QString unreadable = Path(QStringLiteral("unreadable.tvr"));
        Write(unreadable, NewGameBytes());
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("kept")));
        const QString keptBest = Path(QStringLiteral("kept/best.ok"));
        Write(keptBest, TableBytes(SampleTable()));
        for (const QString& file : {unreadable, keptBest})
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0200), 0);
        Write(Path(QStringLiteral("plain")), "plain");
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("closed")));
        QCOMPARE(::chmod(QFile::encodeName(Path(QStringLiteral("closed"))).constData(), 0555), 0);
        if (QFileInfo(Path(QStringLiteral("closed"))).isWritable())
            QSKIP("permissions stop nothing here");

        const auto load = [](const QString& path) {
            return [path] { ReadExistingFile(path, 848); };
        };
        const auto save = [](const QString& path) {
            return [path] { SaveFile(path, Span(NewGameBytes())); };
        };
        const auto getTable = [](const QString& path) {
            return [path] { TBestFile(path).GetTable(); };
        };
        const struct {
            const char* what;
            std::function<void()> run;
            QString action, name;
            int error;
        } cases[] = {
            {"loading a loop of links", load(loop), OpenFailed(), QStringLiteral("loop.tvr"),
             ELOOP},
            {"saving over a loop of links", save(loop), WriteFailed(), QStringLiteral("loop.tvr"),
             ELOOP},
            {"loading a name too long", load(Path(longName)), OpenFailed(), longName, ENAMETOOLONG},
            {"saving under a name too long", save(Path(longName)), WriteFailed(), longName,
             ENAMETOOLONG},
            {"loading an unreadable game", load(unreadable), OpenFailed(),
             QStringLiteral("unreadable.tvr"), EACCES},
            {"saving in a folder the user may not write",
             save(Path(QStringLiteral("closed/a.tvr"))), WriteFailed(), QStringLiteral("a.tvr"),
             EACCES},
            {"an unreadable best.ok", getTable(keptBest), OpenFailed(), keptBest, EACCES},
            {"best.ok in a folder that is not there",
             getTable(Path(QStringLiteral("missing/best.ok"))), WriteFailed(),
             Path(QStringLiteral("missing/best.ok")), ENOENT},
            {"best.ok below a regular file", getTable(Path(QStringLiteral("plain/best.ok"))),
             OpenFailed(), Path(QStringLiteral("plain/best.ok")), ENOTDIR},
        };
        for (const auto& c : cases)
            QCOMPARE(ErrorOf(c.run), c.action + u' ' + c.name + u'\n' + qt_error_string(c.error));
        ::chmod(QFile::encodeName(Path(QStringLiteral("closed"))).constData(), 0755);
    }

    // Every step of a save and of a record fails in turn, with the system's words for what
    // failed; then a child is killed at each step in turn. A failure before the new file has
    // taken the old one's place leaves the old file; after it, the new one. Either way it is
    // whole, and nothing is left beside it.
    void aSaveAndARecordCutAtEveryStep() {
        if (const QString cut = qEnvironmentVariable(CutChild); !cut.isEmpty()) {
            RunCut(cut);
            return;
        }
        // Folders that take no new file stop only an ordinary user.
        if (RanInUnprivilegedChild()) return;
        QSet<TFileStep> seen;
        for (int index = 0; index < int(std::size(Scenarios)); ++index) {
            const TScenario& s = Scenarios[index];
            int steps = 0;
            for (int at = 1;; ++at) {
                const TCase c = Prepare(s, Folder());
                auto reopen = qScopeGuard([&] { Reopen(c); });
                std::vector<TFileStep> done;
                FileStepWatch = [&](TFileStep step) {
                    done.push_back(step);
                    return int(done.size()) == at ? FailureOf(step) : 0;
                };
                auto unwatch = qScopeGuard([] { FileStepWatch = nullptr; });
                QString error;
                try {
                    Run(s, c.Path);
                } catch (const TIOError& e) {
                    error = QString::fromUtf8(e.what());
                }
                FileStepWatch = nullptr;
                if (int(done.size()) < at) {
                    QVERIFY2(error.isEmpty(), qPrintable(error));
                    QVERIFY2(Whole(s, c, true), s.Name);
                    steps = at - 1;
                    break;
                }
                const TFileStep failed = done.back();
                seen << failed;
                QVERIFY2(
                    error.endsWith(u'\n' + qt_error_string(FailureOf(failed))),
                    qPrintable(QStringLiteral("%1, step %2: %3").arg(s.Name).arg(at).arg(error)));
                const bool replaced =
                    failed == TFileStep::SyncFolder ||
                    (done.size() >= 2 && done[done.size() - 2] == TFileStep::Truncate);
                QVERIFY2(Whole(s, c, replaced),
                         qPrintable(QStringLiteral("%1, step %2").arg(s.Name).arg(at)));
                QCOMPARE(EntriesOf(c.Folder), QFile::exists(c.Path)
                                                  ? QStringList{QFileInfo(c.Path).fileName()}
                                                  : QStringList());
            }
            QVERIFY2(steps >= 5, s.Name);
            QCOMPARE(KillAtEveryStep(index, seen), steps);
        }
        QCOMPARE(seen, (QSet<TFileStep>{TFileStep::Lock, TFileStep::Open, TFileStep::Read,
                                        TFileStep::Write, TFileStep::Sync, TFileStep::Truncate,
                                        TFileStep::Rename, TFileStep::SyncFolder}));
    }
};

int main(int argc, char** argv) {
    DropPrivilegesInChild();
    QCoreApplication app(argc, argv);
    TestFileLayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileLayerTest.moc"
