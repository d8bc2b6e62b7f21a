// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading through the main window: Ctrl+S and Ctrl+O, the file dialogs, the
// warning box for unreadable files and the error box for failed writes.

#include "FilesFixture.h"
#include "storage/SavedGameCheck.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

namespace {

// A computer-first triangle game on the easy level after the computer's first move and the
// human's reply (8, 5) -> (8, 4) and the computer's answer, with a piece picked: every field of
// a saved game differs from a new game's.
void PlayTwoPairsAndPick(TForm1& form) {
    StartGame(form, arTriangle, fmComputer, lvEasy);
    form.Timer1Timer();
    RunDisplay(form);
    ClickSquare(form, 8, 5);
    ClickSquare(form, 8, 4);
    RunDisplay(form);
    form.Timer1Timer();
    RunDisplay(form);
    QCOMPARE(form.Game.GameState, gsHumanPick);
    QVERIFY(form.Game.LastHumanMove.FromX != 0 && form.Game.LastComputerMove.FromX != 0);
    form.Game.MoveCount = 17;
    ClickSquare(form, 7, 6);
    QCOMPARE(form.Game.GameState, gsHumanTarget);
}

TSavedGame SavedIn(const QString& path) {
    const std::vector<uint8_t> bytes = FileBytes(path);
    TSavedGameBytes b{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
    return DecodeSavedGame(b);
}

// Answers the window's file dialog with this path, counting the calls.
void Answer(TFileDialog& dialog, const QString& path, int* calls = nullptr) {
    dialog.Answer = [path, calls](TFileDialog& d) {
        if (calls) ++*calls;
        d.FileName = path;
        return true;
    };
}

QLineEdit* FileNameEdit(QWidget* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The name's completion list fills from a folder read in the background and may pop up at
// any moment; while it is up it takes Return and Esc for itself.
void HideCompletions(QLineEdit* edit) {
    if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
        completer->popup()->hide();
}

// A bare name: typing a path with its slashes makes the dialog walk the folders instead.
void TypeFileName(QWidget* dialog, const QString& name) {
    QLineEdit* edit = FileNameEdit(dialog);
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, name);
    HideCompletions(edit);
    QTest::keyClick(edit, Qt::Key_Return);
}

void CancelFileDialog(QWidget* dialog) {
    HideCompletions(FileNameEdit(dialog));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

} // namespace

class TestSavedGames : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;

    QString Path(const QString& name) const { return dir_->filePath(name); }

  private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir_.reset(); }

    void saveThenLoadGivesBackEveryField() {
        TProgram program(dir_->path());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayTwoPairsAndPick(form);
        const TSavedGame saved = SavedGameOf(form.Game);
        const TWindowState before = StateOf(form);

        const QString file = Path(QStringLiteral("партия.tvr"));
        Answer(form.SaveDialog1, file);
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
        // The game goes on as it was, the piece still picked.
        QVERIFY(StateOf(form) == before);
        const std::vector<uint8_t> bytes = FileBytes(file);
        QCOMPARE(bytes.size(), size_t(848));
        QCOMPARE(std::vector<uint8_t>(bytes.begin() + 832, bytes.begin() + 836),
                 (std::vector<uint8_t>{0x11, 0x00, 0x00, 0x00}));

        // A different game in every field, then the load.
        form.Game.Arrangement = arSquare, form.Game.FirstMover = fmHuman;
        form.Game.Level = lvNormal;
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F2)));
        QVERIFY(!(SavedGameOf(form.Game) == saved));
        QVERIFY(!form.N12->isEnabled());
        Answer(form.OpenDialog1, file);
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
        QVERIFY(SavedGameOf(form.Game) == saved);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(PictureRows(form), RowsOf(saved.Board));
        QVERIFY(form.N5->isEnabled() && form.N12->isEnabled());
        QVERIFY(form.ResultImage->isHidden());
    }

    // Qt's own dialogs, typed into: the suffix is added, replacing a file needs a yes. They
    // open in the working folder the first time.
    void theRealFileDialogs() {
        const QString home = QDir::currentPath();
        auto back = qScopeGuard([&] { QDir::setCurrent(home); });
        QDir::setCurrent(dir_->path());
        TProgram program(dir_->path());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        const QString file = Path(QStringLiteral("first.tvr"));
        TModalScript script;
        script.Then(Is<QFileDialog>(), [&](QWidget* w) {
            auto* d = static_cast<QFileDialog*>(w);
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Сохранённая игра (*.tvr)")});
            QCOMPARE(d->defaultSuffix(), QStringLiteral("tvr"));
            QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
            QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
            TypeFileName(d, QStringLiteral("first"));
        });
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
        QVERIFY(script.Done());
        QCOMPARE(form.SaveDialog1.FileName, file);
        QCOMPARE(FileBytes(file).size(), size_t(848));
        QVERIFY(SavedIn(file) == SavedGameOf(form.Game));

        // Saving over it: No keeps the file and leaves the dialog open, Yes replaces it.
        form.Game.MoveCount = 5;
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            script
                .Then(Is<QFileDialog>(),
                      [&](QWidget* w) { TypeFileName(w, QStringLiteral("first.tvr")); })
                .Then(Is<QMessageBox>(), [&](QWidget* w) {
                    QTest::mouseClick(static_cast<QMessageBox*>(w)->button(answer), Qt::LeftButton);
                });
            if (answer == QMessageBox::No)
                script.Then(Is<QFileDialog>(), [](QWidget* w) { CancelFileDialog(w); });
            QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
            QVERIFY(script.Done() && script.Unexpected.isEmpty());
            QCOMPARE(SavedIn(file).MoveCount, answer == QMessageBox::Yes ? 5 : 0);
        }

        // Open, the name typed without its suffix.
        form.Game.MoveCount = 9;
        script.Then(Is<QFileDialog>(), [&](QWidget* w) {
            auto* d = static_cast<QFileDialog*>(w);
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Сохранённая игра (*.tvr)")});
            TypeFileName(d, QStringLiteral("first"));
        });
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(form.Game.MoveCount, 5);
    }

    void cancelledDialogsDoNothing() {
        TProgram program(dir_->path());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        ClickSquare(form, 8, 5);
        const TWindowState before = StateOf(form);
        TModalScript script;
        for (const QKeySequence& key :
             {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_O)}) {
            script.Then(Is<QFileDialog>(), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
            QVERIFY(PressShortcut(form, key));
            QVERIFY(script.Done() && script.Unexpected.isEmpty());
            QVERIFY(StateOf(form) == before);
        }
        QVERIFY(QDir(dir_->path()).isEmpty());
    }

    // Files that cannot be a game: the warning box names the file, says why when it was read
    // whole, and the game is left as it was, a picked piece included.
    void unreadableFilesGiveTheWarning() {
        TProgram program(dir_->path());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        const TSavedGame sound = SavedGameOf(form.Game);
        QVERIFY(!CheckSavedGame(sound));
        const TSavedGameBytes soundBytes = EncodeSavedGame(sound);
        auto damaged = [&](auto change) {
            TSavedGame s = sound;
            change(s);
            const TSavedGameBytes b = EncodeSavedGame(s);
            return std::vector<uint8_t>(b.begin(), b.end());
        };
        const struct {
            const char* what;
            std::vector<uint8_t> bytes;
            const char* reason;
        } cases[] = {
            {"empty", {}, nullptr},
            {"one byte short", {soundBytes.begin(), soundBytes.end() - 1}, nullptr},
            {"border cell not 9", damaged([](TSavedGame& s) { s.Board(0, 4) = cEmpty; }),
             ReasonBoard},
            {"goal map", damaged([](TSavedGame& s) { s.GoalMap(1, 1) = cComputer; }),
             ReasonGoalMap},
            {"move off the board", damaged([](TSavedGame& s) {
                 s.LastHumanMove = {9, 8, 5, 4};
             }),
             ReasonMoveRecord},
            {"level 2", damaged([](TSavedGame& s) { s.Level = 2; }), ReasonSettings},
        };
        ClickSquare(form, 8, 5);
        const QString file = Path(QStringLiteral("a<i>&b.tvr"));
        Answer(form.OpenDialog1, file);
        for (const auto& c : cases) {
            WriteBytes(file, c.bytes);
            const TWindowState before = StateOf(form);
            TModalScript script;
            script.ThenBox();
            QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
            QVERIFY2(script.Done() && script.Unexpected.isEmpty(), c.what);
            const TBox& box = script.Boxes.at(0);
            QString text = QStringLiteral("Не удалось открыть файл a<i>&b.tvr");
            if (c.reason) text += u'\n' + QString::fromUtf8(c.reason);
            QCOMPARE(box.Text, text);
            QCOMPARE(box.Icon, QMessageBox::Warning);
            QCOMPARE(box.Title, QStringLiteral("Tovra2000"));
            QCOMPARE(box.Format, Qt::PlainText);
            QCOMPARE(box.Buttons, 1);
            QVERIFY2(StateOf(form) == before, c.what);
        }
    }

    // No file: nothing at all. Something that is no file: the error box.
    void openingWhatIsNoFile() {
        QDir(dir_->path()).mkdir(QStringLiteral("folder.tvr"));
        const struct {
            const char* name;
            bool errorBox;
        } cases[] = {{"missing.tvr", false}, {"folder.tvr", true}};
        for (const auto& c : cases) {
            TProgram program(dir_->path());
            TForm1& form = program.Form1;
            QVERIFY(ShowActive(form));
            const TWindowState before = StateOf(form);
            TModalScript script;
            if (c.errorBox) script.ThenBox();
            Answer(form.OpenDialog1, Path(QString::fromLatin1(c.name)));
            QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
            QVERIFY2(script.Done() && script.Unexpected.isEmpty(), c.name);
            QCOMPARE(script.Boxes.size(), size_t(c.errorBox ? 1 : 0));
            if (c.errorBox) {
                QCOMPARE(script.Boxes[0].Icon, QMessageBox::Critical);
                QVERIFY(script.Boxes[0].Text.contains(QString::fromLatin1(c.name)));
            }
            QVERIFY2(StateOf(form) == before, c.name);
        }
    }

    // A save that fails shows the error box; the game goes on and a saved game already at
    // the place is kept whole.
    void failedSavesKeepTheOldFile() {
        QDir dir(dir_->path());
        dir.mkdir(QStringLiteral("folder.tvr"));
        WriteBytes(Path(QStringLiteral("plain")), {1, 2, 3});
        TSavedGame old = SavedGameOf(TProgram(dir_->path()).Form1.Game);
        old.MoveCount = 3;
        WriteSavedGame(Path(QStringLiteral("old.tvr")), old);
        const std::vector<uint8_t> oldBytes = FileBytes(Path(QStringLiteral("old.tvr")));
        const QStringList entries = dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

        const struct {
            const char* what;
            const char* name;
            bool limitSize;
        } cases[] = {
            {"the disk fills part-way", "old.tvr", true},
            {"a missing folder", "missing/game.tvr", false},
            {"a folder in the file's place", "folder.tvr", false},
            {"a path below a regular file", "plain/game.tvr", false},
        };
        for (const auto& c : cases) {
            TProgram program(dir_->path());
            TForm1& form = program.Form1;
            QVERIFY(ShowActive(form));
            ClickSquare(form, 8, 5);
            const TWindowState before = StateOf(form);
            Answer(form.SaveDialog1, Path(QString::fromLatin1(c.name)));
            TModalScript script;
            script.ThenBox();
            {
                std::optional<TFileSizeLimit> limit;
                if (c.limitSize) limit.emplace(800);
                QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
            }
            QVERIFY2(script.Done() && script.Unexpected.isEmpty(), c.what);
            QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Critical);
            QCOMPARE(script.Boxes.at(0).Title, QStringLiteral("Tovra2000"));
            QCOMPARE(script.Boxes.at(0).Format, Qt::PlainText);
            QVERIFY2(StateOf(form) == before, c.what);
            QVERIFY2(FileBytes(Path(QStringLiteral("old.tvr"))) == oldBytes, c.what);
            QCOMPARE(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries), entries);
            QVERIFY(QFileInfo(Path(QStringLiteral("folder.tvr"))).isDir());
        }
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestSavedGames)
#include "SavedGamesTest.moc"
