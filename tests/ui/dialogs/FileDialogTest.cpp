// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs as a keyboard closes them: nothing of the dialog outlives it, so the window
// that opened it takes back the activation the window manager hands it.

#include "ModalDriver.h"

#include "ui/vcl/Dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

// The window manager's side of a closing dialog: the moment the dialog is hidden it gives the
// activation to the owner, and Qt takes the news at once. Qt drops an activation that comes
// while a popup of the program is open, so it notes whether one was.
class TWindowManager : public QObject {
  public:
    explicit TWindowManager(QWidget& owner) : owner_(owner) { qApp->installEventFilter(this); }
    bool PopupOpenAtClose = false;
    int Closes = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && qobject_cast<QFileDialog*>(watched)) {
            ++Closes;
            PopupOpenAtClose = PopupOpenAtClose || QApplication::activePopupWidget();
            owner_.windowHandle()->requestActivate();
            QWindowSystemInterface::flushWindowSystemEvents();
        }
        return false;
    }

  private:
    QWidget& owner_;
};

// Runs Execute and, once the dialog is up, act() on it.
bool ExecuteWith(TFileDialog& dialog, const std::function<void(QFileDialog*)>& act) {
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !QTest::qWaitForWindowActive(d)) return;
        poll.stop();
        act(d);
        if (d->isVisible()) d->reject();
    });
    poll.start();
    return dialog.Execute();
}

QLineEdit* NameEdit(QFileDialog* d) {
    return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QWidget owner_;

  private slots:
    void initTestCase() {
        for (const char* name : {"game.tvr", "game2.tvr"}) {
            QFile file(dir_.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        owner_.resize(200, 200);
        owner_.show();
        owner_.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner_));
    }

    // Return typed while the name's completion list is up: the list closes with the dialog, and
    // the owner is active again. On a display the window manager's activation of the owner
    // comes in the moment a list left open outlives the dialog, and the owner then stays
    // inactive, a screen reader silent, until another window opens and closes.
    void returnWithTheCompletionListUp() {
        TOpenDialog dialog(&owner_, QStringLiteral("Saved (*.tvr)|*.tvr"), QStringLiteral("tvr"));
        dialog.InitialDir = dir_.path();
        TWindowManager windowManager(owner_);
        bool listCameUp = false;
        const bool chosen = ExecuteWith(dialog, [&](QFileDialog* d) {
            QLineEdit* edit = NameEdit(d);
            QVERIFY(edit && edit->completer());
            // The name as typed, and its completion list as typing brings it up once the
            // folder, read in the background, holds the file.
            edit->setText(QStringLiteral("game2.tvr"));
            QCompleter* completer = edit->completer();
            completer->setCompletionPrefix(edit->text());
            QAbstractItemView* list = completer->popup();
            listCameUp = QTest::qWaitFor(
                [&] {
                    completer->complete();
                    return list->isVisible();
                },
                5000);
            QVERIFY(listCameUp);
            // The keyboard's Return goes to the open popup.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        });
        QVERIFY(listCameUp);
        QVERIFY(chosen);
        QCOMPARE(dialog.FileName, dir_.filePath(QStringLiteral("game2.tvr")));
        QCOMPARE(windowManager.Closes, 1);
        QVERIFY(!windowManager.PopupOpenAtClose);
        QCOMPARE(QApplication::activeWindow(), &owner_);
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
