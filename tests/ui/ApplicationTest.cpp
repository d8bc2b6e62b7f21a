// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's error box and the modal results of the dialogs.

#include "ui/vcl/Application.h"
#include "ui/vcl/Dialogs.h"

#include "dialogs/FirstReading.h"
#include "ui/vcl/Forms.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// Runs a real TApplication through failing handlers, a warning box and modal dialogs, and checks
// what comes back. A modal window holds up the code that opened it, so each test starts a short
// polling timer first. The timer's callback runs inside the window's own event loop, finds the
// active modal widget, notes what it shows and closes it. Only then does the opening call return
// and the checks after it run. The tests share the one application object that main creates,
// including its Title.
struct TBoxSeen {
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int boxes = 0;
};

// Reads every message box that opens and closes it with its OK button.
class TBoxReader : public QObject {
  public:
    // Polling starts at once, so build the reader before the action that opens a box. It writes
    // through the reference, so the TBoxSeen must outlive it.
    explicit TBoxReader(TBoxSeen& seen) : seen_(seen) {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks with no modal widget, or with one that is not a message box, are ignored.
            if (!box) return;
            ++seen_.boxes;
            seen_.title = box->windowTitle();
            seen_.text = box->text();
            seen_.format = box->textFormat();
            seen_.icon = box->icon();
            // Closing the box in the same tick that counted it keeps the next tick from counting
            // it again.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        poll_.start();
    }

  private:
    TBoxSeen& seen_;
    QTimer poll_;
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT
  private slots:
    // A menu command that fails shows the error box, and the program goes on.
    void exceptionFromAHandlerShowsTheErrorBox() {
        // The cast holds because main makes the application object a TApplication.
        auto& app = static_cast<TApplication&>(*qApp);
        app.Title = QStringLiteral("Tovra2000");
        QMainWindow window;
        QAction* save = window.menuBar()
                            ->addMenu(QStringLiteral("Игра"))
                            ->addAction(QStringLiteral("Сохранить..."));
        save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        int runs = 0;
        // Markup and an '&' are in the message on purpose: taken as rich text, the tags would
        // vanish from view, hence the PlainText check below.
        const std::string message = "Не удалось записать файл \"<b>a&b</b>.tvr\": Нет места";
        QObject::connect(save, &QAction::triggered, [&] {
            // Counted before the throw, so runs shows that the handler was reached even though it
            // never returns normally.
            ++runs;
            throw std::runtime_error(message);
        });
        window.show();
        window.activateWindow();
        // The shortcut fires only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        TBoxSeen seen;
        TBoxReader reader(seen);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        // The box has opened and closed within keyClick, so no further waiting is needed here.
        QCOMPARE(runs, 1);
        QCOMPARE(seen.boxes, 1);
        QCOMPARE(seen.title, QStringLiteral("Tovra2000"));
        QCOMPARE(seen.text, QString::fromStdString(message));
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.icon, QMessageBox::Critical);

        // Still alive and serving: the same command again gives a second box.
        window.activateWindow();
        // The box took the activation, so the window must have it back before the second shortcut.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(runs, 2);
        QCOMPARE(seen.boxes, 2);
    }

    void exceptionFromATimerShowsTheErrorBox() {
        TBoxSeen seen;
        TBoxReader reader(seen);
        bool fired = false;
        QTimer::singleShot(0, [&] {
            fired = true;
            // An int has no what(), so this covers exceptions outside std::exception; the test
            // asks only for some text, not for particular words.
            throw 42;
        });
        // The zero timer fires only once events are processed, which QTRY_VERIFY does while it
        // retries.
        QTRY_VERIFY(fired && seen.boxes == 1);
        QVERIFY(!seen.text.isEmpty());
    }

    // A reader hears the box's text once as the box opens, with its button, and again when
    // asked where it is, which reads only the button. A text with an '&', which the button's
    // label would hide, stays a line of the box's own and is heard whole, once, as before.
    void boxTextIsReadWithItsButton() {
        struct TReading {
            QStringList first;
            QString shown, button, described;
            bool labelsButton = false;
        };
        const struct {
            QString text;
            bool withButton;
        } cases[] = {
            {QStringLiteral("Не удалось открыть файл short.tvr\nФайл короче сохранённой игры."),
             true},
            {QStringLiteral("Не удалось открыть файл R&D.tvr\nФайл короче сохранённой игры."),
             false},
        };
        static_cast<TApplication&>(*qApp).Title = QStringLiteral("Tovra2000");
        for (const auto& c : cases) {
            TReading seen;
            QTimer poll;
            poll.setInterval(5);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // The focus check below needs an active box; if it is not active yet, a later tick
                // tries again.
                if (!box || !QTest::qWaitForWindowActive(box)) return;
                // Stopped before the reading, so that one box is read and answered once.
                poll.stop();
                seen.first = FirstReading(box);
                // Qt's own object name for the label with the text; QMessageBox has no accessor
                // for that widget.
                auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                QAccessibleInterface* text = QAccessible::queryAccessibleInterface(label);
                seen.shown = label->text();
                QAbstractButton* button = box->button(QMessageBox::Ok);
                QVERIFY(button->hasFocus());
                QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(button);
                // Labelled lists the objects that this text is a label for; one match with the OK
                // button is enough.
                for (const auto& [other, relation] : text->relations(QAccessible::Labelled))
                    seen.labelsButton = seen.labelsButton || other == ok;
                seen.button = ok->text(QAccessible::Name);
                seen.described = ok->text(QAccessible::Description);
                QTest::keyClick(button, Qt::Key_Return);
            });
            poll.start();
            // Returns only after the callback has pressed Return, so seen is filled by the checks
            // below.
            WarningBox(c.text);
            QCOMPARE(seen.shown, c.text);
            QCOMPARE(seen.labelsButton, c.withButton);
            // For short.tvr the description is the whole text and the first reading has two
            // entries; for R&D.tvr it is empty and the reading has three.
            QCOMPARE(seen.described, c.withButton ? c.text : QString());
            // The title, the text as a line of the box's own where the button does not read it,
            // and the button.
            const QStringList first =
                c.withButton ? QStringList{QStringLiteral("Tovra2000"), seen.button}
                             : QStringList{QStringLiteral("Tovra2000"), c.text, seen.button};
            QCOMPARE(seen.first, first);
        }
    }

    void modalResults() {
        struct Case {
            const char* what;
            std::function<void(QDialog&)> answer;
            int result;
        };
        // Every way out except accept() must give mrCancel, including done(), which sets the code
        // directly.
        const Case cases[] = {
            {"accepted", [](QDialog& d) { d.accept(); }, mrOk},
            {"rejected", [](QDialog& d) { d.reject(); }, mrCancel},
            {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, mrCancel},
            {"closed by its title bar", [](QDialog& d) { d.close(); }, mrCancel},
            {"ended with mrCancel", [](QDialog& d) { d.done(mrCancel); }, mrCancel},
        };
        for (const Case& c : cases) {
            QDialog dialog;
            QTimer poll;
            poll.setInterval(5);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                // Ticks are ignored until this very dialog is the modal one, so the answer never
                // comes before ShowModal is running.
                if (QApplication::activeModalWidget() != &dialog) return;
                poll.stop();
                c.answer(dialog);
            });
            poll.start();
            QVERIFY2(ShowModal(dialog) == c.result, c.what);
        }
    }
};

int main(int argc, char** argv) {
    // QTEST_MAIN would create a plain QApplication, and the casts of qApp to TApplication in the
    // tests would be invalid.
    TApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
