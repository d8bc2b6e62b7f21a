// SPDX-License-Identifier: GPL-3.0-or-later
// "best.ok" that cannot be used as it stands, met through the windows: a file too short to
// hold the table, one longer than the table, a write that fails part-way, a place where no
// file can be made, a file the user may not write, one in a folder the user may not write, a
// link, and another copy of the game using the file at the same time. Each gives the error box
// where the table cannot be read or written, the game stays over with its face, and no
// existing file is damaged.

#include "FilesFixture.h"
#include "storage/HighScoreFile.h"
#include "support/BestGamesLabels.h"
#include "support/FolderTest.h"
#include "ui/files/BestFile.h"
#include "ui/files/FileSteps.h"

#include <QScopeGuard>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

TModalScript::TAct EnterName(const QString& name) {
    return [name](QWidget* w) {
        auto* f = static_cast<TForm5*>(w);
        TypeText(f->Edit1, name);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    };
}

// A table with a result in each arrangement: the triangle's 25 and 31 around a free third
// place, the square's 40.
THighScoreTable SampleTable() {
    THighScoreTable t = DefaultHighScoreTable();
    EnterHighScore(t, arTriangle, 1, "Аня", 31);
    EnterHighScore(t, arTriangle, 1, "Ия", 25);
    EnterHighScore(t, arSquare, 1, "Боб", 40);
    return t;
}

std::vector<uint8_t> SampleBytes() {
    const THighScoreBytes b = EncodeHighScoreTable(SampleTable());
    return {b.begin(), b.end()};
}

// The game is over with the human's face, and nothing can be saved or taken back.
bool OverWithTheWinnersFace(TForm1& form) {
    return form.Game.GameState == gsGameOver && form.ResultImage->isVisible() &&
           form.ResultImage->Picture() == form.Image11->Picture() && !form.N5->isEnabled() &&
           !form.N12->isEnabled() && !form.Timer1->Enabled() && !form.Timer2->Enabled();
}

// Where the table cannot be used: F9, and then a win in 30 moves, each give the error box; the
// best-games window keeps its texts, no record dialog opens, and the game stays over with its
// face. boxes: the two boxes, in order.
void BothUsesRefused(TForm1& form, std::vector<TBox>& boxes) {
    const std::array<QString, 12> before = LabelTexts(*form.Forms.Form4);
    std::array<QString, 12> shown;
    TModalScript script;
    script.ThenBox().Then(Is<TForm4>(), ReadAndClose(shown));
    QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
    QVERIFY(script.Done() && script.Unexpected.isEmpty());
    QCOMPARE(shown, before);

    PlayWinningStepButTheLastTick(form, lvNormal, 29);
    script.ThenBox();
    TickFromTheEventLoop(form);
    QVERIFY(script.Done());
    QVERIFY2(script.Unexpected.isEmpty(), qPrintable(script.Unexpected.join(u',')));
    QCOMPARE(script.Boxes.size(), size_t(2));
    for (const TBox& box : script.Boxes) QCOMPARE(box.Icon, QMessageBox::Critical);
    QVERIFY(OverWithTheWinnersFace(form));
    boxes = script.Boxes;
}

// Set in a child that plays another copy of the game.
constexpr const char* OtherCopyPart = "TOVRA_OTHER_COPY";

// Another copy of the game: this test program again, playing the part the running test
// function gives it. It answers on its output and waits for its cue on its input.
class TOtherCopy {
  public:
    explicit TOtherCopy(const QString& part) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(OtherCopyPart), part);
        process_.setProcessEnvironment(env);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(QTest::currentTestFunction())});
    }
    ~TOtherCopy() {
        if (process_.state() != QProcess::NotRunning) process_.kill(), process_.waitForFinished();
    }
    bool Says(const QByteArray& word) {
        while (!output_.contains(word + '\n')) {
            if (!process_.waitForReadyRead(10000)) return false;
            output_ += process_.readAllStandardOutput();
        }
        return true;
    }
    void Cue() {
        process_.write("\n");
        process_.waitForBytesWritten();
    }
    bool EndsWell() {
        return process_.waitForFinished(10000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

  private:
    QProcess process_;
    QByteArray output_;
};

void Say(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
}

void WaitForCue() {
    std::string line;
    std::getline(std::cin, line);
}

// The other copy's part, in the child. "record <moves> <name> <path>": a triangle win with
// that name, which it types once cued. "hold <path>": once cued, takes the lock of the file
// and keeps it until cued again.
void PlayTheOtherCopy(const QString& part) {
    const QStringList words = part.split(u' ');
    if (words.at(0) == QStringLiteral("record")) {
        class TCued : public IHighScoreDialogs {
          public:
            explicit TCued(std::string name) : name_(std::move(name)) {}
            bool AskWinnerName(std::string& utf8Name) override {
                Say("asking");
                WaitForCue();
                utf8Name = name_;
                return true;
            }
            void ShowBestGames(int32_t, int) override {}

          private:
            std::string name_;
        } dialogs(words.at(2).toStdString());
        TBestFile file(words.mid(3).join(u' '));
        UpdateHighScores(file, words.at(1).toInt(), arTriangle, dialogs);
        Say("recorded");
        return;
    }
    QLockFile lock(words.mid(1).join(u' ') + QStringLiteral(".lock"));
    WaitForCue();
    QVERIFY(lock.lock());
    Say("locked");
    WaitForCue();
}

} // namespace

class TestBestFileFaults : public TFolderTest {
    Q_OBJECT

    QStringList Entries() const {
        return QDir(Folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

  private slots:

    // Shorter than the table: the best-games window keeps its texts, a win asks for no name;
    // both show the error box, and the file stays as it was.
    void aShortFileIsRefused_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one entry") << 16;
        QTest::newRow("one byte short") << 95;
    }
    void aShortFileIsRefused() {
        QFETCH(int, size);
        const QString best = Path(QStringLiteral("best.ok"));
        std::vector<uint8_t> bytes = SampleBytes();
        bytes.resize(static_cast<std::size_t>(size));
        WriteBytes(best, bytes);

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        std::vector<TBox> boxes;
        BothUsesRefused(form, boxes);
        if (QTest::currentTestFailed()) return;
        for (const TBox& box : boxes) {
            QCOMPARE(box.Title, QStringLiteral("Tovra2000"));
            QVERIFY2(box.Text.contains(QStringLiteral("best.ok")), qPrintable(box.Text));
        }
        QVERIFY(FileBytes(best) == bytes);
        QCOMPARE(Entries(), QStringList{QStringLiteral("best.ok")});
    }

    // A read the system stops: the error box gives the system's reason on its second line, and
    // names the file by its full path, since it may be beside the program or in the data
    // folder.
    void aFailedReadSaysWhy() {
        const QString best = Path(QStringLiteral("best.ok"));
        WriteBytes(best, SampleBytes());
        FileStepWatch = [](TFileStep step) { return step == TFileStep::Read ? EIO : 0; };
        auto unwatch = qScopeGuard([] { FileStepWatch = nullptr; });
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        std::array<QString, 12> shown;
        TModalScript script;
        script.ThenBox().Then(Is<TForm4>(), ReadAndClose(shown));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Critical);
        QCOMPARE(script.Boxes.at(0).Text, QStringLiteral("Не удалось прочитать файл ") + best +
                                              u'\n' + qt_error_string(EIO));
        QVERIFY(FileBytes(best) == SampleBytes());
    }

    // Longer than the table: it is read from its first 96 bytes, and a win rewrites only
    // those, keeping what follows.
    void aLongerFileKeepsItsTail() {
        const QString best = Path(QStringLiteral("best.ok"));
        std::vector<uint8_t> bytes = SampleBytes();
        for (int i = 0; i < 40; ++i) bytes.push_back(uint8_t(0xA0 + i));
        WriteBytes(best, bytes);

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        std::array<QString, 12> shown;
        TModalScript script;
        script.Then(Is<TForm4>(), ReadAndClose(shown));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(shown[0], QStringLiteral("1 - Ия"));
        QCOMPARE(shown[1], QStringLiteral("2 - Аня"));
        QCOMPARE(shown[3], QStringLiteral("1 - Боб"));
        QCOMPARE(shown[6], QStringLiteral("25"));
        QCOMPARE(shown[7], QStringLiteral("31"));
        QCOMPARE(shown[8], QStringLiteral("- - -"));

        // A triangle win in 30 moves takes the second place.
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        script.Then(Is<TForm5>(), EnterName(QStringLiteral("Пётр")))
            .Then(Is<TForm4>(), ReadAndClose(shown));
        TickFromTheEventLoop(form);
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QVERIFY(script.Boxes.empty());
        QCOMPARE(shown[1], QStringLiteral("2 - Пётр"));
        QCOMPARE(shown[2], QStringLiteral("3 - Аня"));

        const std::vector<uint8_t> after = FileBytes(best);
        QCOMPARE(after.size(), bytes.size());
        QVERIFY(std::equal(after.begin() + 96, after.end(), bytes.begin() + 96));
        THighScoreTable expected = SampleTable();
        EnterHighScore(expected, arTriangle, 2, "Пётр", 30);
        THighScoreBytes head{};
        std::copy_n(after.begin(), 96, head.begin());
        QVERIFY(DecodeHighScoreTable(head) == expected);
        QVERIFY(OverWithTheWinnersFace(form));
    }

    // The disk fills while the new table is written, after the name was given: the error box,
    // no best-games window, and the old table whole, with no scrap file left beside it.
    void aWriteFailingPartWayKeepsTheOldTable() {
        const QString best = Path(QStringLiteral("best.ok"));
        const std::vector<uint8_t> bytes = SampleBytes();
        WriteBytes(best, bytes);

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        TModalScript script;
        script.Then(Is<TForm5>(), EnterName(QStringLiteral("Пётр"))).ThenBox();
        {
            TFileSizeLimit limit(40);
            TickFromTheEventLoop(form);
            QTRY_VERIFY(script.Done());
        }
        QVERIFY(script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Critical);
        QVERIFY(script.Boxes.at(0).Text.contains(QStringLiteral("best.ok")));
        QVERIFY(FileBytes(best) == bytes);
        QCOMPARE(Entries(), QStringList{QStringLiteral("best.ok")});
        QVERIFY(OverWithTheWinnersFace(form));
    }

    // A place where no file can be made: each use of the table shows the error box and
    // creates nothing.
    void noFileCanBeMade_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder that does not exist") << QStringLiteral("missing/best.ok");
        QTest::newRow("below a regular file") << QStringLiteral("plain/best.ok");
    }
    void noFileCanBeMade() {
        QFETCH(QString, name);
        WriteBytes(Path(QStringLiteral("plain")), {1, 2, 3});
        TProgram program(Folder());
        TForm1& form = program.Form1;
        form.SetBestFilePath(Path(name));
        QVERIFY(ShowActive(form));
        std::vector<TBox> boxes;
        BothUsesRefused(form, boxes);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Entries(), QStringList{QStringLiteral("plain")});
        QVERIFY(FileBytes(Path(QStringLiteral("plain"))) == (std::vector<uint8_t>{1, 2, 3}));
    }

    // A table the user may not write is refused where the table is got: before the record
    // dialog, which then does not open, and on opening the best-games window, which keeps its
    // texts. The file stays as it was.
    void aReadOnlyFileIsRefusedBeforeTheRecordDialog() {
        if (RanInUnprivilegedChild()) return;
        const QString best = Path(QStringLiteral("best.ok"));
        const std::vector<uint8_t> bytes = SampleBytes();
        WriteBytes(best, bytes);
        if (!MakeReadOnly(best)) QSKIP(CannotMakeUnwritable);

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        std::vector<TBox> boxes;
        BothUsesRefused(form, boxes);
        if (QTest::currentTestFailed()) return;
        for (const TBox& box : boxes)
            QCOMPARE(box.Text, QStringLiteral("Не удалось открыть файл ") + best + u'\n' +
                                   qt_error_string(EACCES));
        QVERIFY(FileBytes(best) == bytes);
        QCOMPARE(Entries(), QStringList{QStringLiteral("best.ok")});
    }

    // A table the user may write in a shared folder the user may not: a win is recorded in
    // that file in place.
    void aWritableFileInAFolderWithoutRoomIsWrittenInPlace() {
        if (RanInUnprivilegedChild()) return;
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("shared")));
        const QString folder = Path(QStringLiteral("shared"));
        const QString best = folder + QStringLiteral("/best.ok");
        WriteBytes(best, SampleBytes());
        auto reopen = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (!MakeReadOnly(folder)) QSKIP(CannotMakeUnwritable);

        TProgram program(Folder());
        TForm1& form = program.Form1;
        form.SetBestFilePath(best);
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        std::array<QString, 12> shown;
        TModalScript script;
        script.Then(Is<TForm5>(), EnterName(QStringLiteral("Пётр")))
            .Then(Is<TForm4>(), ReadAndClose(shown));
        TickFromTheEventLoop(form);
        QVERIFY(script.Done());
        QVERIFY2(script.Unexpected.isEmpty(), qPrintable(script.Unexpected.join(u',')));
        QCOMPARE(shown[1], QStringLiteral("2 - Пётр"));
        THighScoreTable expected = SampleTable();
        EnterHighScore(expected, arTriangle, 2, "Пётр", 30);
        QVERIFY(HighScoreTableOf(FileBytes(best)) == expected);
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("best.ok")});
    }

    // "best.ok" as a link, here to a table elsewhere: the game owns the file and writes no
    // other through it. The best-games window and a win give the error box, no record dialog
    // opens, and the link and the file it points to stay as they were.
    void aLinkIsRefused() {
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("tables")));
        const QString real = Path(QStringLiteral("tables/table.ok"));
        const QString best = Path(QStringLiteral("best.ok"));
        WriteBytes(real, SampleBytes());
        QVERIFY(QFile::link(real, best));

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        std::vector<TBox> boxes;
        BothUsesRefused(form, boxes);
        if (QTest::currentTestFailed()) return;
        for (const TBox& box : boxes)
            QCOMPARE(box.Text, QStringLiteral("Не удалось открыть файл ") + best +
                                   QStringLiteral("\nэто ссылка, а не сам файл"));
        QCOMPARE(QFileInfo(best).symLinkTarget(), real);
        QVERIFY(FileBytes(real) == SampleBytes());
        QCOMPARE(Entries(), (QStringList{QStringLiteral("best.ok"), QStringLiteral("tables")}));
    }

    // Control characters in the folder's name are shown, not obeyed: the box's first line
    // stays one line, and a character that would turn the text round is named.
    void aFolderNameWithControlCharactersIsShownAsItIs() {
        const QString folder = QStringLiteral("a\nb\u202Ec");
        QVERIFY(QDir(Folder()).mkdir(folder));
        const QString best = Path(folder + QStringLiteral("/best.ok"));
        QCOMPARE(::mkfifo(QFile::encodeName(best).constData(), 0600), 0);
        TProgram program(Folder());
        TForm1& form = program.Form1;
        form.SetBestFilePath(best);
        QVERIFY(ShowActive(form));
        TModalScript script;
        script.ThenBox().Then(Is<TForm4>(), [](QWidget* w) { static_cast<TForm4*>(w)->close(); });
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.at(0).Text, QStringLiteral("Не удалось открыть файл ") + Folder() +
                                              QStringLiteral("/a\\nb\\u202Ec/best.ok\n"
                                                             "это не обычный файл"));
    }

    // Two copies of the game, started from one folder, both reach the record dialog. The other
    // copy, a process of its own, enters its win while this one's dialog is up; this one then
    // enters its own in the table as it is now. Both are kept, each in its place: the
    // other's 28 moves second, this one's 30 third, and the 31 drops out.
    void twoCopiesOfTheGameKeepBothRecords() {
        if (const QString part = qEnvironmentVariable(OtherCopyPart); !part.isEmpty()) {
            PlayTheOtherCopy(part);
            return;
        }
        const QString best = Path(QStringLiteral("best.ok"));
        WriteBytes(best, SampleBytes());
        TOtherCopy other(QStringLiteral("record 28 Вера ") + best);
        QVERIFY(other.Says("asking"));

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        bool otherRecorded = false;
        std::array<QString, 12> shown;
        TModalScript script;
        script
            .Then(Is<TForm5>(),
                  [&](QWidget* w) {
                      other.Cue();
                      otherRecorded = other.Says("recorded") && other.EndsWell();
                      EnterName(QStringLiteral("Пётр"))(w);
                  })
            .Then(Is<TForm4>(), ReadAndClose(shown));
        TickFromTheEventLoop(form);
        QTRY_VERIFY(script.Done());
        QVERIFY2(script.Unexpected.isEmpty(), qPrintable(script.Unexpected.join(u',')));
        QVERIFY(otherRecorded);
        QCOMPARE((std::array<QString, 3>{shown[0], shown[1], shown[2]}),
                 (std::array<QString, 3>{QStringLiteral("1 - Ия"), QStringLiteral("2 - Вера"),
                                         QStringLiteral("3 - Пётр")}));
        QCOMPARE(shown[8], QStringLiteral("30"));
        THighScoreTable expected = SampleTable();
        EnterHighScore(expected, arTriangle, 2, "Вера", 28);
        EnterHighScore(expected, arTriangle, 3, "Пётр", 30);
        QVERIFY(HighScoreTableOf(FileBytes(best)) == expected);
        QCOMPARE(Entries(), QStringList{QStringLiteral("best.ok")});
    }

    // The other copy holds the file when this one's name has been entered, and keeps it past
    // the wait: the error box says so, nothing is written, and no table is shown. Once the
    // other copy is done, the best games open again.
    void aFileHeldByTheOtherCopyIsNotWrittenBlindly() {
        if (const QString part = qEnvironmentVariable(OtherCopyPart); !part.isEmpty()) {
            PlayTheOtherCopy(part);
            return;
        }
        const auto wait = std::exchange(TBestFile::LockWait, std::chrono::milliseconds(300));
        auto restore = qScopeGuard([wait] { TBestFile::LockWait = wait; });
        const QString best = Path(QStringLiteral("best.ok"));
        WriteBytes(best, SampleBytes());
        TOtherCopy other(QStringLiteral("hold ") + best);

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        bool held = false;
        TModalScript script;
        script
            .Then(Is<TForm5>(),
                  [&](QWidget* w) {
                      other.Cue();
                      held = other.Says("locked");
                      EnterName(QStringLiteral("Пётр"))(w);
                  })
            .ThenBox();
        TickFromTheEventLoop(form);
        QTRY_VERIFY(script.Done());
        QVERIFY2(script.Unexpected.isEmpty(), qPrintable(script.Unexpected.join(u',')));
        QVERIFY(held);
        QCOMPARE(script.Boxes.at(0).Text, QStringLiteral("Не удалось записать файл ") + best +
                                              QStringLiteral("\nфайл занят другой копией игры"));
        QVERIFY(FileBytes(best) == SampleBytes());
        QVERIFY(OverWithTheWinnersFace(form));

        other.Cue();
        QVERIFY(other.EndsWell());
        std::array<QString, 12> shown;
        script.Then(Is<TForm4>(), ReadAndClose(shown));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(shown[0], QStringLiteral("1 - Ия"));
        QCOMPARE(Entries(), QStringList{QStringLiteral("best.ok")});
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestBestFileFaults)
#include "BestFileFaultsTest.moc"
