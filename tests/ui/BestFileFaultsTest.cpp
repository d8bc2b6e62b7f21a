// SPDX-License-Identifier: GPL-3.0-or-later
// "best.ok" that cannot be used as it stands, met through the windows: a file too short to
// hold the table, one longer than the table, a write that fails part-way, a place where no
// file can be made, a file the user may not write, one in a folder the user may not write,
// and a link. Each gives the error box where the table cannot be read or written, the game
// stays over with its face, and no existing file is damaged.

#include "FilesFixture.h"
#include "storage/HighScoreFile.h"
#include "support/BestGamesLabels.h"
#include "support/FolderTest.h"

#include <QScopeGuard>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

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
        const std::array<QString, 12> before = LabelTexts(*program.Form1.Forms.Form4);
        std::array<QString, 12> shown;
        TModalScript script;
        script.ThenBox().Then(Is<TForm4>(), ReadAndClose(shown));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(shown, before);

        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        script.ThenBox();
        TickFromTheEventLoop(form);
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.size(), size_t(2));
        for (const TBox& box : script.Boxes) {
            QCOMPARE(box.Icon, QMessageBox::Critical);
            QCOMPARE(box.Title, QStringLiteral("Tovra2000"));
            QVERIFY2(box.Text.contains(QStringLiteral("best.ok")), qPrintable(box.Text));
        }
        QVERIFY(OverWithTheWinnersFace(form));
        QVERIFY(FileBytes(best) == bytes);
        QCOMPARE(Entries(), QStringList{QStringLiteral("best.ok")});
    }

    // A read the system stops: the error box gives the system's reason on its second line.
    // /proc/self/mem is a regular file that opens, and the test's own address 0, where the read
    // starts, is mapped to nothing. Only read here: a write would go into this very process.
    void aFailedReadSaysWhy() {
        const QString best = Path(QStringLiteral("best.ok"));
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), best));
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        std::array<QString, 12> shown;
        TModalScript script;
        script.ThenBox().Then(Is<TForm4>(), ReadAndClose(shown));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.at(0).Icon, QMessageBox::Critical);
        QCOMPARE(script.Boxes.at(0).Text,
                 QStringLiteral("Не удалось прочитать файл best.ok\n") + qt_error_string(EIO));
        QVERIFY(QFileInfo(best).isSymLink());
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
        std::array<QString, 12> shown;
        TModalScript script;
        script.ThenBox().Then(Is<TForm4>(), ReadAndClose(shown));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F9)));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());

        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        script.ThenBox();
        TickFromTheEventLoop(form);
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(script.Boxes.size(), size_t(2));
        for (const TBox& box : script.Boxes) QCOMPARE(box.Icon, QMessageBox::Critical);
        QVERIFY(OverWithTheWinnersFace(form));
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
        const std::array<QString, 12> before = LabelTexts(*program.Form1.Forms.Form4);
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
        for (const TBox& box : script.Boxes) {
            QCOMPARE(box.Icon, QMessageBox::Critical);
            QCOMPARE(box.Text,
                     QStringLiteral("Не удалось открыть файл best.ok\nфайл защищён от записи"));
        }
        QVERIFY(OverWithTheWinnersFace(form));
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

    // "best.ok" as a link: the table is read through it, the win written to the file it
    // points to, and the link stays.
    void aLinkStaysALink() {
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("tables")));
        const QString real = Path(QStringLiteral("tables/table.ok"));
        const QString best = Path(QStringLiteral("best.ok"));
        WriteBytes(real, SampleBytes());
        QVERIFY(QFile::link(real, best));

        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayWinningStepButTheLastTick(form, lvNormal, 29);
        std::array<QString, 12> shown;
        TModalScript script;
        script.Then(Is<TForm5>(), EnterName(QStringLiteral("Пётр")))
            .Then(Is<TForm4>(), ReadAndClose(shown));
        TickFromTheEventLoop(form);
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(shown[1], QStringLiteral("2 - Пётр"));
        QVERIFY(QFileInfo(best).isSymLink());
        QCOMPARE(QFileInfo(best).symLinkTarget(), real);
        THighScoreTable expected = SampleTable();
        EnterHighScore(expected, arTriangle, 2, "Пётр", 30);
        QVERIFY(HighScoreTableOf(FileBytes(real)) == expected);
        QCOMPARE(QDir(Path(QStringLiteral("tables")))
                     .entryList(QDir::NoDotAndDotDot | QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("table.ok")});
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestBestFileFaults)
#include "BestFileFaultsTest.moc"
