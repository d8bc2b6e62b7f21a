// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: keeps the title and turns an exception that escapes an event
// handler into the standard error box, so a failed command never ends the program.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <exception>

class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv);

    // The program's name for the user; the error box's caption.
    QString Title;
    // The main window, once made: the owner of a box raised while no window of the program is
    // active, as at the start before the window manager has activated the main window.
    QPointer<QWidget> MainForm;

    bool notify(QObject* receiver, QEvent* event) override;

    // The standard error box: a critical message with one OK button, the text shown as is.
    void ShowException(const QString& message);
};

// The owner of a message box: the active window, else the main window.
QWidget* BoxOwner();

// A box with one OK button, the text shown as is, owned by BoxOwner(). Every box of the
// program's own is shown here.
void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text);

// Shows the standard error box for an exception: the running TApplication's, or a plain
// critical box when there is none.
void ReportException(const std::exception& e);

// Runs an event handler. An exception it raises ends the command here, at the handler's edge,
// and shows the error box, rather than unwinding through Qt's libraries, which are not built
// to pass exceptions on. notify() stays the last resort for anything else.
template <typename THandler> void RunHandler(THandler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ReportException(e);
    }
}
