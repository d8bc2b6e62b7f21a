// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Open and Save dialogs start: in the folder of the last game opened or saved in this
// run, else in the user's documents folder, else at home; never in the working folder, which
// is wherever the program happened to start. Qt's own dialogs are opened by their shortcuts and
// asked where they stand.

#include "FilesFixture.h"
#include "HomeFolder.h"
#include "ui/program/Program.h"

#include <QFileDialog>
#include <QScopeGuard>

namespace {

const QKeySequence Open(Qt::CTRL | Qt::Key_O);
const QKeySequence Save(Qt::CTRL | Qt::Key_S);

// The folder the real dialog of the command under key opens in; it is closed again at once.
QString StartOf(TForm1& form, const QKeySequence& key) {
    QString folder = QStringLiteral("(no file dialog)");
    TModalScript script;
    script.Then(Is<QFileDialog>(), [&](QWidget* w) {
        folder = static_cast<QFileDialog*>(w)->directory().absolutePath();
        static_cast<QDialog*>(w)->reject();
    });
    if (!PressShortcut(form, key)) return QStringLiteral("(the window is not active)");
    if (!script.Done() || !script.Unexpected.isEmpty()) return QStringLiteral("(no file dialog)");
    return folder;
}

// Where the Open and then the Save dialog start.
QStringList StartsOf(TForm1& form) {
    return {StartOf(form, Open), StartOf(form, Save)};
}

QStringList Both(const QString& folder) {
    return {folder, folder};
}

// The command under key, its dialog answered with path; the real dialog comes back after it.
void RunWith(TForm1& form, const QKeySequence& key, const QString& path) {
    TFileDialog& dialog = key == Open ? static_cast<TFileDialog&>(form.OpenDialog1)
                                      : static_cast<TFileDialog&>(form.SaveDialog1);
    dialog.Answer = [path](TFileDialog& d) {
        d.FileName = path;
        return true;
    };
    QVERIFY(PressShortcut(form, key));
    dialog.Answer = nullptr;
}

TApplication& App() {
    return static_cast<TApplication&>(*qApp);
}

} // namespace

class TestFileDialogFolder : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString workingFolder_;

    QString Path(const QString& name) const { return dir_->filePath(name); }
    QString Made(const QString& name) const {
        return QDir().mkpath(Path(name)) ? Path(name) : QString();
    }

  private slots:
    // Each test starts in a working folder of its own that has a documents folder and a saved
    // game: the dialogs must not take it for the player's.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        workingFolder_ = QDir::currentPath();
        QVERIFY(!Made(QStringLiteral("work/Documents")).isEmpty());
        WriteSavedGame(Path(QStringLiteral("work/game.tvr")),
                       RecordOf(TProgram(dir_->path()).Form1.Game));
        QVERIFY(QDir::setCurrent(Path(QStringLiteral("work"))));
    }
    void cleanup() {
        QDir::setCurrent(workingFolder_);
        dir_.reset();
    }

    // Before any game is opened or saved: the documents folder as QStandardPaths finds it,
    // named by user-dirs.dirs or else ~/Documents; home where it is not there.
    void firstTheDocumentsFolderElseHome_data() {
        QTest::addColumn<QString>("named");    // by user-dirs.dirs; empty: no such file
        QTest::addColumn<QStringList>("made"); // folders made in home
        QTest::addColumn<QString>("expected"); // relative to home
        QTest::newRow("~/Documents")
            << QString() << QStringList{QStringLiteral("Documents")} << QStringLiteral("Documents");
        QTest::newRow("the folder user-dirs.dirs names")
            << QStringLiteral("Документы")
            << QStringList{QStringLiteral("Documents"), QStringLiteral("Документы")}
            << QStringLiteral("Документы");
        QTest::newRow("no documents folder") << QString() << QStringList() << QString();
        QTest::newRow("user-dirs.dirs names a folder that is not there")
            << QStringLiteral("Бумаги") << QStringList{QStringLiteral("Documents")} << QString();
    }
    void firstTheDocumentsFolderElseHome() {
        QFETCH(QString, named);
        QFETCH(QStringList, made);
        QFETCH(QString, expected);
        const QString home = Made(QStringLiteral("home"));
        THomeFolder homeFolder(home);
        if (!named.isEmpty()) QVERIFY(homeFolder.NameDocuments(named));
        for (const QString& folder : made) QVERIFY(QDir(home).mkpath(folder));

        TProgram program(dir_->path());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        QCOMPARE(StartsOf(form), Both(expected.isEmpty() ? home : home + u'/' + expected));
    }

    // The last folder a game was opened from or saved to, for both dialogs, as long as the
    // program runs and the folder is there.
    void thenTheFolderOfTheLastGame() {
        const QString home = Made(QStringLiteral("home"));
        const QString documents = Made(QStringLiteral("home/Documents"));
        const QString saved = Made(QStringLiteral("saved")),
                      opened = Made(QStringLiteral("opened")),
                      refused = Made(QStringLiteral("refused")),
                      elsewhere = Made(QStringLiteral("elsewhere"));
        THomeFolder homeFolder(home);
        TProgram program(dir_->path());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        QCOMPARE(StartsOf(form), Both(documents));

        WritableGame(form).MoveCount = 7;
        RunWith(form, Save, saved + QStringLiteral("/партия.tvr"));
        QVERIFY(QFileInfo::exists(saved + QStringLiteral("/партия.tvr")));
        QCOMPARE(StartsOf(form), Both(saved));

        QVERIFY(
            QFile::copy(saved + QStringLiteral("/партия.tvr"), opened + QStringLiteral("/a.tvr")));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F2)));
        RunWith(form, Open, opened + QStringLiteral("/a.tvr"));
        QCOMPARE(form.Game.MoveCount, 7);
        QCOMPARE(StartsOf(form), Both(opened));

        // A refused file was opened all the same: the player keeps games there.
        WriteBytes(refused + QStringLiteral("/short.tvr"), {1, 2, 3});
        {
            TModalScript script;
            script.ThenBox();
            RunWith(form, Open, refused + QStringLiteral("/short.tvr"));
            QVERIFY(script.Done() && script.Unexpected.isEmpty());
        }
        QCOMPARE(StartsOf(form), Both(refused));

        // Nothing opened or saved there: a file gone since the dialog, a save that failed.
        RunWith(form, Open, elsewhere + QStringLiteral("/gone.tvr"));
        QVERIFY(QDir(elsewhere).mkdir(QStringLiteral("folder.tvr")));
        {
            TModalScript script;
            script.ThenBox();
            RunWith(form, Save, elsewhere + QStringLiteral("/folder.tvr"));
            QVERIFY(script.Done() && script.Unexpected.isEmpty());
        }
        QCOMPARE(StartsOf(form), Both(refused));

        // That folder gone, the documents folder again.
        QVERIFY(QDir(refused).removeRecursively());
        QCOMPARE(StartsOf(form), Both(documents));

        // This run's only: the next program starts in the documents folder, and one that
        // opens a game from its command line starts in that game's folder.
        RunWith(form, Open, opened + QStringLiteral("/a.tvr"));
        QCOMPARE(StartsOf(form), Both(opened));
        TProgram next(dir_->path());
        QVERIFY(ShowActive(next.Form1));
        QCOMPARE(StartsOf(next.Form1), Both(documents));
        const QString dir = dir_->path();
        TProgramSetup fromLine(
            App(), {QStringLiteral("tovra2000"), opened + QStringLiteral("/a.tvr")}, [dir] {
                auto main = std::make_unique<TTestForm1>();
                main->SetBestFilePath(dir + QStringLiteral("/best.ok"));
                return main;
            });
        QTRY_COMPARE(fromLine.Form1().Game.MoveCount, 7);
        QVERIFY(ShowActive(fromLine.Form1()));
        QCOMPARE(StartsOf(fromLine.Form1()), Both(opened));
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestFileDialogFolder)
#include "FileDialogFolderTest.moc"
