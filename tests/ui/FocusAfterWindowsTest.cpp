// SPDX-License-Identifier: GPL-3.0-or-later
// After every window the main window opens, closed by the keyboard, the main window is active
// again and the screen reader is back on the framed square.

#include "FilesFixture.h"
#include "storage/SavedGameFile.h"
#include "support/FolderTest.h"
#include "ui/board/BoardKeyboard.h"
#include "ui/board/BoardView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QFileDialog>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <vector>

namespace {

std::vector<QObject*>& Focused() {
    static std::vector<QObject*> focused;
    return focused;
}

void Record(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) Focused().push_back(event->object());
}

// The window manager's side: the moment the last modal window of the program is hidden, it
// hands the activation to the main window, and Qt takes the news at once. Qt drops an
// activation that comes while a popup of the program is open; the popups open then are noted.
class TWindowManager : public QObject {
  public:
    explicit TWindowManager(QWidget& main) : main_(main) { qApp->installEventFilter(this); }
    QStringList PopupsAtClose;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* closing = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Hide || !closing || !closing->isWindow()) return false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != closing && w->isVisible() && w->isModal()) return false;
        if (QWidget* popup = QApplication::activePopupWidget())
            PopupsAtClose << QString::fromLatin1(popup->metaObject()->className());
        main_.windowHandle()->requestActivate();
        QWindowSystemInterface::flushWindowSystemEvents();
        return false;
    }

  private:
    QWidget& main_;
};

// Return on the name in a file dialog with the name's completion list up, as a keyboard
// leaves it after typing a name the folder holds.
void ChooseWithTheListUp(QWidget* w, const QString& name) {
    auto* d = static_cast<QFileDialog*>(w);
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit && edit->completer());
    edit->setText(name);
    QCompleter* completer = edit->completer();
    completer->setCompletionPrefix(name);
    QVERIFY(QTest::qWaitFor(
        [&] {
            completer->complete();
            return completer->popup()->isVisible();
        },
        5000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
}

void PressReturn(QWidget*) {
    PressKey(Qt::Key_Return);
}

struct TRow {
    const char* Name;
    // Sets the scene, answering the windows in script, and opens the first window.
    std::function<void(TForm1&, TModalScript&, const QString& dir)> Open;
};

} // namespace

class FocusAfterWindowsTest : public TFolderTest {
    Q_OBJECT

  private slots:
    void initTestCase() {
        TTimer::ManualTicks = true;
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(Record);
    }

    void theReaderIsBackOnTheFramedSquare_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < Rows().size(); ++i) QTest::newRow(Rows()[i].Name) << int(i);
    }
    void theReaderIsBackOnTheFramedSquare() {
        QFETCH(int, row);
        TProgram program(Folder());
        TForm1& form = program.Form1;
        form.OpenDialog1.InitialDir = form.SaveDialog1.InitialDir = Folder();
        QVERIFY(ShowActive(form));
        StartGame(form, arTriangle, fmHuman);
        WriteSavedGame(Path(QStringLiteral("game.tvr")), RecordOf(form.Game));
        QTest::keyClick(form.windowHandle(), Qt::Key_Up);
        QTest::keyClick(form.windowHandle(), Qt::Key_Left);
        const QPoint framed = form.Board->Keyboard()->Square();
        QVERIFY(form.Board->Keyboard()->FrameShown());

        TWindowManager windowManager(form);
        TModalScript script;
        Focused().clear();
        Rows()[std::size_t(row)].Open(form, script, Folder());
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QCOMPARE(windowManager.PopupsAtClose, QStringList{});
        QCOMPARE(QApplication::activeWindow(), &form);
        // The square's turn comes once Qt has told of the board.
        QTRY_VERIFY(!Focused().empty() &&
                    Focused().back() == form.PieceImage(framed.x(), framed.y()));
    }

  private:
    static const std::vector<TRow>& Rows() {
        static const std::vector<TRow> rows = {
            {"Ctrl+O, a game loaded",
             [](TForm1& form, TModalScript& script, const QString&) {
                 script.Then(Is<QFileDialog>(), [](QWidget* w) {
                     ChooseWithTheListUp(w, QStringLiteral("game.tvr"));
                 });
                 QTest::keyClick(form.windowHandle(), Qt::Key_O, Qt::ControlModifier);
             }},
            {"Ctrl+O, a file refused",
             [](TForm1& form, TModalScript& script, const QString& dir) {
                 WriteBytes(dir + QStringLiteral("/short.tvr"), {1, 2, 3});
                 script
                     .Then(Is<QFileDialog>(),
                           [](QWidget* w) { ChooseWithTheListUp(w, QStringLiteral("short.tvr")); })
                     .Then(Is<QMessageBox>(), PressReturn);
                 QTest::keyClick(form.windowHandle(), Qt::Key_O, Qt::ControlModifier);
             }},
            {"Ctrl+O, cancelled",
             [](TForm1& form, TModalScript& script, const QString&) {
                 script.Then(Is<QFileDialog>(), [](QWidget*) { PressKey(Qt::Key_Escape); });
                 QTest::keyClick(form.windowHandle(), Qt::Key_O, Qt::ControlModifier);
             }},
            {"Ctrl+S",
             [](TForm1& form, TModalScript& script, const QString&) {
                 script.Then(Is<QFileDialog>(), [](QWidget* w) {
                     auto* edit = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                     edit->setText(QStringLiteral("new.tvr"));
                     QTest::keyClick(edit, Qt::Key_Return);
                 });
                 QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
             }},
            {"the box for a file named on the command line",
             [](TForm1& form, TModalScript& script, const QString& dir) {
                 const QString path = dir + QStringLiteral("/short.tvr");
                 WriteBytes(path, {1, 2, 3});
                 script.Then(Is<QMessageBox>(), PressReturn);
                 // As the program's setup opens it, once the event loop runs.
                 bool opened = false;
                 QTimer::singleShot(0, &form, [&] { opened = form.OpenSavedGame(path); });
                 QTRY_VERIFY(opened);
             }},
            {"F10, the settings",
             [](TForm1& form, TModalScript& script, const QString&) {
                 script.Then(Is<TForm2>(), PressReturn);
                 QTest::keyClick(form.windowHandle(), Qt::Key_F10);
             }},
            {"the record dialog and the best games",
             [](TForm1& form, TModalScript& script, const QString&) {
                 PlayWinningStepButTheLastTick(form, lvNormal, 29);
                 // The clicks of the win hid the frame; an arrow shows it again where it was.
                 QTest::keyClick(form.windowHandle(), Qt::Key_Up);
                 script
                     .Then(Is<TForm5>(),
                           [](QWidget* w) {
                               TypeText(static_cast<TForm5*>(w)->Edit1, QStringLiteral("Ия"));
                               PressKey(Qt::Key_Return);
                           })
                     .Then(Is<TForm4>(), PressReturn);
                 TickFromTheEventLoop(form);
             }},
            {"F1, the rules",
             [](TForm1& form, TModalScript& script, const QString&) {
                 script.Then(Is<TForm6>(), PressReturn);
                 QTest::keyClick(form.windowHandle(), Qt::Key_F1);
             }},
            {"Ctrl+F1, the author",
             [](TForm1& form, TModalScript& script, const QString&) {
                 script.Then(Is<TForm3>(), PressReturn);
                 QTest::keyClick(form.windowHandle(), Qt::Key_F1, Qt::ControlModifier);
             }},
            {"F9, the best games",
             [](TForm1& form, TModalScript& script, const QString&) {
                 script.Then(Is<TForm4>(), PressReturn);
                 QTest::keyClick(form.windowHandle(), Qt::Key_F9);
             }},
        };
        return rows;
    }
};

TOVRA_APPLICATION_TEST_MAIN(FocusAfterWindowsTest)
#include "FocusAfterWindowsTest.moc"
