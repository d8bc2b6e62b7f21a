// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window keeps "best.ok": beside the program when the program's folder takes new
// files and the program is not an installed copy, else in the user's data folder. Seen through
// the window itself (F9 makes the file where it chose), and through the rule alone for the
// folders a test program cannot run from.

#include "FilesFixture.h"
#include "support/FolderTest.h"
#include "ui/files/BestFile.h"

#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>

namespace {

QString BesideTheProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("best.ok"));
}

// Points the user's data folder into dir for the scope.
class TDataHome {
  public:
    explicit TDataHome(const QString& dir) : old_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir));
    }
    ~TDataHome() {
        if (old_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", old_);
    }

  private:
    QByteArray old_;
};

// F9 in a program that chooses its own place for the table; returns the place the best-games
// window read.
QString PlaceChosenByTheWindow(const QString& dir) {
    TProgram program(dir);
    TForm1& form = program.Form1;
    form.SetBestFilePath(QString()); // as main() leaves it
    if (!ShowActive(form)) return QStringLiteral("window not active");
    TModalScript script;
    script.Then(Is<TForm4>(), [](QWidget* w) {
        QTest::mouseClick(static_cast<TForm4*>(w)->SpeedButton1, Qt::LeftButton);
    });
    if (!PressShortcut(form, QKeySequence(Qt::Key_F9))) return QStringLiteral("no F9");
    if (!script.Done() || !script.Unexpected.isEmpty() || !script.Boxes.empty())
        return QStringLiteral("the best-games window did not show alone");
    return program.Form1.Forms.Form4->BestFilePath();
}

} // namespace

class TestBestFilePlace : public TFolderTest {
    Q_OBJECT

  private slots:

    void besideTheProgramWhenItsFolderTakesNewFiles() {
        if (!FolderTakesNewFiles(QCoreApplication::applicationDirPath()))
            QSKIP("this user may not write the test program's folder");
        TDataHome data(Path(QStringLiteral("data")));
        const QString beside = BesideTheProgram();
        const bool existed = QFile::exists(beside);
        auto clean = qScopeGuard([&] {
            if (!existed) QFile::remove(beside);
        });

        QCOMPARE(PlaceChosenByTheWindow(Folder()), beside);
        QCOMPARE(QFileInfo(beside).size(), 96);
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("data"))));
    }

    // Run as a user who may not write the program's folder.
    void inTheUserDataFolderWhenTheProgramsFolderIsClosed() {
        if (RanInUnprivilegedChild()) return;
        if (FolderTakesNewFiles(QCoreApplication::applicationDirPath()))
            QSKIP("this user may write the test program's folder, and is not root, so no child "
                  "can drop to uid 65534");
        TDataHome data(Path(QStringLiteral("data")));
        const QString beside = BesideTheProgram();
        const bool existed = QFile::exists(beside);

        const QString expected = Path(QStringLiteral("data/Tovra2000/best.ok"));
        QCOMPARE(PlaceChosenByTheWindow(Folder()), expected);
        QCOMPARE(QFileInfo(expected).size(), 96);
        QCOMPARE(QFile::exists(beside), existed);
    }

    void theRule() {
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("build")));
        WriteBytes(Path(QStringLiteral("plain")), {});
        const QString build = Path(QStringLiteral("build"));
        const QString user = Path(QStringLiteral("home/.local/share/Tovra2000"));

        QCOMPARE(ChooseBestFilePath(build, user), build + QStringLiteral("/best.ok"));
        QCOMPARE(ChooseBestFilePath(build + u'/', user), build + QStringLiteral("/best.ok"));
        QVERIFY(!QFileInfo::exists(user));
        QCOMPARE(QDir(build).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList());

        // A folder that cannot hold new files: below a regular file. The user's folder is made.
        QCOMPARE(ChooseBestFilePath(Path(QStringLiteral("plain/build")), user),
                 user + QStringLiteral("/best.ok"));
        QVERIFY(QFileInfo(user).isDir());

        const auto never = [](const QString&) { return false; };
        QCOMPARE(ChooseBestFilePath(build, Path(QStringLiteral("other")), never),
                 Path(QStringLiteral("other/best.ok")));
        QCOMPARE(ChooseBestFilePath(build, QString(), never), build + QStringLiteral("/best.ok"));
    }

    // An installed copy runs from a folder called bin or games; it keeps its table in the
    // user's folder even where it could write.
    void theRuleForAnInstalledCopy() {
        const QString user = Path(QStringLiteral("home/.local/share/Tovra2000"));
        const auto always = [](const QString&) { return true; };
        for (const char* exeDir : {"/usr/games", "/usr/local/games/", "/usr/bin", "/usr/local/bin/",
                                   "/home/u/.local/bin", "games"})
            QVERIFY2(ChooseBestFilePath(QString::fromLatin1(exeDir), user, always) ==
                         user + QStringLiteral("/best.ok"),
                     exeDir);
        // Only the folder's own name counts, and only as a whole.
        for (const char* exeDir :
             {"/opt/games/tovra", "/opt/binary", "/home/u/mygames", "/usr/games/tovra2000-1.0"})
            QCOMPARE(ChooseBestFilePath(QString::fromLatin1(exeDir), user, always),
                     QString::fromLatin1(exeDir) + QStringLiteral("/best.ok"));
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestBestFilePlace)
#include "BestFilePlaceTest.moc"
