// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading through the main window: Ctrl+S and Ctrl+O, the file dialogs, the
// warning box for unreadable files, the error box for failed writes, and files the user may
// not write.

#include "FilesFixture.h"
#include "HomeFolder.h"
#include "storage/SavedGameCheck.h"
#include "support/FolderTest.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A computer-first triangle game on the easy level after the computer's first move and the
// human's reply (8, 5) -> (8, 4) and the computer's answer, with a piece picked: every field of
// a saved game differs from a new game's.
void PlayTwoPairsAndPick(TForm1& form) {
    StartGame(form, arTriangle, fmComputer, lvEasy);
    form.Timer1Timer();
    RunDisplay(form);
    StepAndReply(form);
    QVERIFY(form.Game.LastHumanMove.FromX != 0 && form.Game.LastComputerMove.FromX != 0);
    WritableGame(form).MoveCount = 17;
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

// A save to file, with a piece picked, that must fail: the error box it showed, the window
// left as it was.
void SaveRefused(const QString& dir, const QString& file, TBox& box) {
    TProgram program(dir);
    TForm1& form = program.Form1;
    QVERIFY(ShowActive(form));
    ClickSquare(form, 8, 5);
    const TWindowState before = StateOf(form);
    Answer(form.SaveDialog1, file);
    TModalScript script;
    script.ThenBox();
    QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
    QVERIFY(script.Done() && script.Unexpected.isEmpty());
    QVERIFY(StateOf(form) == before);
    box = script.Boxes.at(0);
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

class TestSavedGames : public TFolderTest {
    Q_OBJECT

  private slots:

    void saveThenLoadGivesBackEveryField() {
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayTwoPairsAndPick(form);
        const TSavedGame saved = RecordOf(form.Game);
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
        WritableGame(form).Arrangement = arSquare, WritableGame(form).FirstMover = fmHuman;
        WritableGame(form).Level = lvNormal;
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F2)));
        QVERIFY(!(RecordOf(form.Game) == saved));
        QVERIFY(!form.N12->isEnabled());
        Answer(form.OpenDialog1, file);
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
        QVERIFY(RecordOf(form.Game) == saved);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(PictureRows(form), RowsOf(saved.Board));
        QVERIFY(form.N5->isEnabled() && form.N12->isEnabled());
        QVERIFY(form.ResultImage->isHidden());
    }

    // Qt's own dialogs, typed into: the suffix is added, replacing a file needs a yes. They
    // open at home the first time, where no documents folder is.
    void theRealFileDialogs() {
        THomeFolder home(Folder());
        TProgram program(Folder());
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
        QVERIFY(SavedIn(file) == RecordOf(form.Game));

        // Saving over it: No keeps the file and leaves the dialog open, Yes replaces it.
        WritableGame(form).MoveCount = 5;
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
        WritableGame(form).MoveCount = 9;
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
        TProgram program(Folder());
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
        QVERIFY(QDir(Folder()).isEmpty());
    }

    // Every file refused as a game gets the warning box: the file's bare name on the first line,
    // why on the second. The game is left as it was, a picked piece included.
    void refusedFilesSayWhy() {
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        const TSavedGame sound = RecordOf(form.Game);
        QVERIFY(!CheckSavedGame(sound));
        const TSavedGameBytes soundBytes = EncodeSavedGame(sound);
        auto damaged = [&](auto change) {
            TSavedGame s = sound;
            change(s);
            const TSavedGameBytes b = EncodeSavedGame(s);
            return std::vector<uint8_t>(b.begin(), b.end());
        };
        // A read the system stops: /proc/self/mem is a regular file that opens, and reading the
        // test's own address 0, which nothing maps, fails.
        const QString failingRead = QStringLiteral("/proc/self/mem");
        const QString tooShort = QStringLiteral("Файл короче сохранённой игры (848 байт).");
        const struct {
            const char* what;
            std::vector<uint8_t> bytes;
            QString reason;
            bool readFails = false;
        } cases[] = {
            {"empty", {}, tooShort},
            {"ten bytes", std::vector<uint8_t>(10, 0x11), tooShort},
            {"one byte short", {soundBytes.begin(), soundBytes.end() - 1}, tooShort},
            {"a read that fails",
             {},
             QStringLiteral("Ошибка чтения: ") + qt_error_string(EIO),
             true},
            {"level 2", damaged([](TSavedGame& s) { s.Level = 2; }),
             QStringLiteral("Неверные параметры игры.")},
            {"move count -1", damaged([](TSavedGame& s) { s.MoveCount = -1; }),
             QStringLiteral("Неверный счётчик ходов.")},
            {"border cell not 9", damaged([](TSavedGame& s) { s.Board(0, 4) = cEmpty; }),
             QStringLiteral("Повреждена доска.")},
            {"goal map", damaged([](TSavedGame& s) { s.GoalMap(1, 1) = cComputer; }),
             QStringLiteral("Повреждена карта целей.")},
            {"an extra piece", damaged([](TSavedGame& s) { s.Board(5, 5) = cComputer; }),
             QStringLiteral("Неверное число фишек.")},
            {"move off the board", damaged([](TSavedGame& s) {
                 s.LastHumanMove = {9, 8, 5, 4};
             }),
             QStringLiteral("Повреждена запись последнего хода.")},
            {"last moves that end on empty squares", damaged([](TSavedGame& s) {
                 s.LastHumanMove = {.FromX = 8, .ToX = 8, .FromY = 5, .ToY = 4};
                 s.LastComputerMove = {.FromX = 1, .ToX = 1, .FromY = 4, .ToY = 5};
             }),
             QStringLiteral("Последние ходы не совпадают с доской.")},
        };
        ClickSquare(form, 8, 5);
        const QString file = Path(QStringLiteral("a<i>&b.tvr"));
        Answer(form.OpenDialog1, file);
        for (const auto& c : cases) {
            QFile::remove(file);
            if (c.readFails)
                QVERIFY(QFile::link(failingRead, file));
            else
                WriteBytes(file, c.bytes);
            const TWindowState before = StateOf(form);
            TModalScript script;
            script.ThenBox();
            QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
            QVERIFY2(script.Done() && script.Unexpected.isEmpty(), c.what);
            const TBox& box = script.Boxes.at(0);
            QCOMPARE(box.Text, QStringLiteral("Не удалось открыть файл a<i>&b.tvr\n") + c.reason);
            QCOMPARE(box.Icon, QMessageBox::Warning);
            QCOMPARE(box.Title, QStringLiteral("Tovra2000"));
            QCOMPARE(box.Format, Qt::PlainText);
            QCOMPARE(box.Buttons, 1);
            QVERIFY2(StateOf(form) == before, c.what);
        }
        QFile::remove(file);

        // Longer than a saved game is no refusal: the game loads from the first bytes.
        std::vector<uint8_t> longer = damaged([](TSavedGame& s) { s.MoveCount = 5; });
        longer.insert(longer.end(), 100, 0xEE);
        WriteBytes(file, longer);
        TModalScript script;
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
        QVERIFY(script.Unexpected.isEmpty());
        QCOMPARE(form.Game.MoveCount, 5);
    }

    // No file: nothing at all. Something that is no file: the error box, and a pipe is never
    // opened, so nothing waits for a writer.
    void openingWhatIsNoFile() {
        QDir(Folder()).mkdir(QStringLiteral("folder.tvr"));
        QCOMPARE(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.tvr"))).constData(), 0600),
                 0);
        const struct {
            const char* name;
            bool errorBox;
        } cases[] = {{"missing.tvr", false}, {"folder.tvr", true}, {"pipe.tvr", true}};
        for (const auto& c : cases) {
            TProgram program(Folder());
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
                QCOMPARE(script.Boxes[0].Text, QStringLiteral("Не удалось открыть файл ") +
                                                   QString::fromLatin1(c.name) +
                                                   QStringLiteral("\nэто не обычный файл"));
            }
            QVERIFY2(StateOf(form) == before, c.name);
        }
    }

    // A save that fails shows the error box, which names the chosen file without its folder;
    // the game goes on, a saved game already at the place is kept whole, and no temporary file
    // is left behind.
    void failedSavesKeepTheOldFile() {
        QDir dir(Folder());
        dir.mkdir(QStringLiteral("folder.tvr"));
        QCOMPARE(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.tvr"))).constData(), 0600),
                 0);
        WriteBytes(Path(QStringLiteral("plain")), {1, 2, 3});
        // A link the player may choose, to a file that is not there: the file is not made.
        QVERIFY(
            QFile::link(Path(QStringLiteral("nothing.tvr")), Path(QStringLiteral("dangling.tvr"))));
        TSavedGame old = RecordOf(TProgram(Folder()).Form1.Game);
        old.MoveCount = 3;
        WriteSavedGame(Path(QStringLiteral("old.tvr")), old);
        const std::vector<uint8_t> oldBytes = FileBytes(Path(QStringLiteral("old.tvr")));
        const QStringList entries =
            dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);

        const struct {
            const char* what;
            const char* name;
            const char* bareName;
            bool limitSize;
        } cases[] = {
            {"the disk fills part-way", "old.tvr", "old.tvr", true},
            {"a missing folder", "missing/game.tvr", "game.tvr", false},
            {"a folder in the file's place", "folder.tvr", "folder.tvr", false},
            {"a pipe in the file's place", "pipe.tvr", "pipe.tvr", false},
            {"a path below a regular file", "plain/game.tvr", "game.tvr", false},
            {"a link to nothing", "dangling.tvr", "dangling.tvr", false},
        };
        for (const auto& c : cases) {
            TProgram program(Folder());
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
            const QString text = script.Boxes.at(0).Text;
            QVERIFY2(text.startsWith(QStringLiteral("Не удалось записать файл ") +
                                     QString::fromLatin1(c.bareName) + u'\n'),
                     qPrintable(text));
            QVERIFY2(!text.contains(Folder()), qPrintable(text));
            QVERIFY2(StateOf(form) == before, c.what);
            QVERIFY2(FileBytes(Path(QStringLiteral("old.tvr"))) == oldBytes, c.what);
            QCOMPARE(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                     entries);
            QVERIFY(QFileInfo(Path(QStringLiteral("folder.tvr"))).isDir());
        }
    }

    // Control characters in a file's name are shown, not obeyed: the first line of the warning
    // and of the error box stays one line, and a character that would turn the text round is
    // named.
    void controlCharactersInANameAreShown() {
        WriteBytes(Path(QStringLiteral("a\nb\u202E.tvr")), {1, 2, 3});
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("c\td.tvr")));
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        TModalScript script;
        Answer(form.OpenDialog1, Path(QStringLiteral("a\nb\u202E.tvr")));
        script.ThenBox();
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
        Answer(form.SaveDialog1, Path(QStringLiteral("c\td.tvr")));
        script.ThenBox();
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Warning);
        QCOMPARE(script.Boxes.at(0).Text,
                 QStringLiteral("Не удалось открыть файл a\\nb\\u202E.tvr\n"
                                "Файл короче сохранённой игры (848 байт)."));
        QCOMPARE(script.Boxes.at(1).Icon, QMessageBox::Critical);
        QCOMPARE(script.Boxes.at(1).Text,
                 QStringLiteral("Не удалось записать файл c\\td.tvr\nэто не обычный файл"));
    }

    // Saving over an old save replaces it whole and keeps its permissions; through a link, the
    // link stays and the file it points to gets the game.
    void savingOverAnOldFile_data() {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("the file itself") << false;
        QTest::newRow("a link to it") << true;
    }
    void savingOverAnOldFile() {
        QFETCH(bool, throughLink);
        const QString real = Path(QStringLiteral("real.tvr"));
        WriteBytes(real, std::vector<uint8_t>(2000, 0x55));
        const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(real, mode));
        const QString chosen = throughLink ? Path(QStringLiteral("link.tvr")) : real;
        if (throughLink) QVERIFY(QFile::link(real, chosen));

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        Answer(form.SaveDialog1, chosen);
        TModalScript script;
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
        QVERIFY(script.Unexpected.isEmpty());
        QCOMPARE(FileBytes(real).size(), size_t(848));
        QVERIFY(SavedIn(real) == RecordOf(form.Game));
        QCOMPARE(ModeOf(real), mode);
        QCOMPARE(QFileInfo(chosen).isSymLink(), throughLink);
        if (throughLink) QCOMPARE(QFileInfo(chosen).symLinkTarget(), real);
        QCOMPARE(QDir(Folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 throughLink ? QStringList({QStringLiteral("link.tvr"), QStringLiteral("real.tvr")})
                             : QStringList{QStringLiteral("real.tvr")});
    }

    // A saved game the user made read-only is how a game is kept: saving over it gives the
    // error box and changes nothing, and it still loads.
    void aReadOnlySavedGameIsRefusedAndStillLoads() {
        if (RanInUnprivilegedChild()) return;
        const QString file = Path(QStringLiteral("kept.tvr"));
        TSavedGame old = RecordOf(TProgram(Folder()).Form1.Game);
        old.MoveCount = 3;
        WriteSavedGame(file, old);
        const std::vector<uint8_t> oldBytes = FileBytes(file);
        if (!MakeReadOnly(file)) QSKIP(CannotMakeUnwritable);
        const QFile::Permissions mode = ModeOf(file);

        TBox box;
        SaveRefused(Folder(), file, box);
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Text,
                 QStringLiteral("Не удалось записать файл kept.tvr\n") + qt_error_string(EACCES));
        QVERIFY(FileBytes(file) == oldBytes);
        QCOMPARE(ModeOf(file), mode);
        QCOMPARE(QDir(Folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("kept.tvr")});

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        Answer(form.OpenDialog1, file);
        TModalScript script;
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
        QVERIFY(script.Unexpected.isEmpty());
        QVERIFY(RecordOf(form.Game) == old);
        QCOMPARE(form.Game.GameState, gsHumanPick);
    }

    // A shared folder the user cannot write, holding a saved game the user can: the game is
    // written into that file in place, also through a link in a folder the user may write,
    // and the link stays. Only then: a new file cannot be made there.
    void aWritableFileInAFolderWithoutRoomIsSavedInPlace_data() {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("the file itself") << false;
        QTest::newRow("a link to it") << true;
    }
    void aWritableFileInAFolderWithoutRoomIsSavedInPlace() {
        if (RanInUnprivilegedChild()) return;
        QFETCH(bool, throughLink);
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("shared")));
        const QString folder = Path(QStringLiteral("shared"));
        const QString file = folder + QStringLiteral("/game.tvr");
        const QString link = Path(QStringLiteral("link.tvr"));
        WriteBytes(file, std::vector<uint8_t>(2000, 0x55));
        if (throughLink) QVERIFY(QFile::link(file, link));
        auto reopen = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (!MakeReadOnly(folder)) QSKIP(CannotMakeUnwritable);
        const auto entries = [&] {
            return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        };

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        ClickSquare(form, 8, 5);
        Answer(form.SaveDialog1, throughLink ? link : file);
        TModalScript script;
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
        QVERIFY2(script.Unexpected.isEmpty(), qPrintable(script.Unexpected.join(u',')));
        QCOMPARE(FileBytes(file).size(), size_t(848));
        QVERIFY(SavedIn(file) == RecordOf(form.Game));
        QCOMPARE(entries(), QStringList{QStringLiteral("game.tvr")});
        QCOMPARE(QFileInfo(link).isSymLink(), throughLink);
        if (throughLink) QCOMPARE(QFileInfo(link).symLinkTarget(), file);

        Answer(form.SaveDialog1, folder + QStringLiteral("/new.tvr"));
        script.ThenBox();
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Critical);
        QVERIFY2(script.Boxes.at(0).Text.startsWith(
                     QStringLiteral("Не удалось записать файл new.tvr\n")),
                 qPrintable(script.Boxes.at(0).Text));
        QCOMPARE(entries(), QStringList{QStringLiteral("game.tvr")});
    }

    // The temporary file may be written and still fail to take the old file's place: here the
    // old file is another user's, writable by everyone, in a shared folder with the sticky bit,
    // where only its owner may replace it. The error box, and the old file stays whole.
    void aSaveWhoseLastStepFailsKeepsTheOldFile() {
        if (!IsUnprivilegedChild()) {
            // Another user's file takes root to make; the save runs as nobody.
            if (::geteuid() != 0) QSKIP("only root can make another user's file");
            const QString folder = Path(QStringLiteral("sticky"));
            QVERIFY(QDir(Folder()).mkdir(QStringLiteral("sticky")));
            QCOMPARE(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
            TSavedGame old = RecordOf(TProgram(Folder()).Form1.Game);
            old.MoveCount = 3;
            const QString file = folder + QStringLiteral("/shared.tvr");
            WriteSavedGame(file, old);
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
            RanInUnprivilegedChild(folder);
            return;
        }
        const QString folder = PreparedForTheChild();
        const QString file = folder + QStringLiteral("/shared.tvr");
        const std::vector<uint8_t> oldBytes = FileBytes(file);
        QCOMPARE(oldBytes.size(), size_t(848));
        QVERIFY(QFileInfo(file).isWritable() && QFileInfo(folder).isWritable());

        TBox box;
        SaveRefused(Folder(), file, box);
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QVERIFY2(box.Text.startsWith(QStringLiteral("Не удалось записать файл shared.tvr\n")),
                 qPrintable(box.Text));
        QVERIFY(FileBytes(file) == oldBytes);
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("shared.tvr")});
    }

    // The save dialog takes no name in a folder that does not exist: it says so and stays
    // open, whether the folder was typed or went away while the dialog was up.
    void theSaveDialogRefusesAMissingFolder_data() {
        QTest::addColumn<bool>("folderRemoved");
        QTest::newRow("typed") << false;
        QTest::newRow("removed while open") << true;
    }
    void theSaveDialogRefusesAMissingFolder() {
        QFETCH(bool, folderRemoved);
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("gone")));
        const QString gone = Path(QStringLiteral("gone"));
        const QString missing = folderRemoved ? gone : gone + QStringLiteral("/missing");
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        form.SaveDialog1.InitialDir = gone;

        TModalScript script;
        script
            .Then(Is<QFileDialog>(),
                  [&](QWidget* w) {
                      QCOMPARE(static_cast<QFileDialog*>(w)->directory().absolutePath(), gone);
                      if (folderRemoved) QVERIFY(QDir(gone).removeRecursively());
                      TypeFileName(w, folderRemoved ? QStringLiteral("game")
                                                    : QStringLiteral("missing/game"));
                  })
            .ThenBox()
            .Then(Is<QFileDialog>(), [](QWidget* w) { CancelFileDialog(w); });
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S)));
        QVERIFY(script.Done());
        QVERIFY2(script.Unexpected.isEmpty(), qPrintable(script.Unexpected.join(u',')));
        QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Warning);
        QVERIFY2(script.Boxes.at(0).Text.startsWith(QDir::toNativeSeparators(missing) + u'\n'),
                 qPrintable(script.Boxes.at(0).Text));
        QCOMPARE(QDir(Folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 folderRemoved ? QStringList() : QStringList{QStringLiteral("gone")});
        if (!folderRemoved) QVERIFY(QDir(gone).isEmpty());
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestSavedGames)
#include "SavedGamesTest.moc"
