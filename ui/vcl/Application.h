#pragma once
// The application object: keeps the title and turns an exception that escapes an event
// handler into the standard error box, so a failed command never ends the program.

#include <QApplication>
#include <QString>

class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv);

    // The program's name for the user; the error box's caption.
    QString Title;

    bool notify(QObject* receiver, QEvent* event) override;

    // The standard error box: a critical message with one OK button, the text shown as is.
    void ShowException(const QString& message);
};
