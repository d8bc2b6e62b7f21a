// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard file dialogs and the program's message boxes.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A modal file dialog: Qt's own, so that it looks and behaves the same on every platform.
class TFileDialog {
  public:
    // Entries "description|pattern", joined by '|': "Сохранённая игра (*.tvr)|*.tvr".
    QString Filter;
    // Appended to a chosen name that has no extension of its own.
    QString DefaultExt;
    // The full path chosen by the last Execute that returned true.
    QString FileName;
    // The folder the dialog opens in. Where it is empty or gone, the user's documents folder,
    // else home: never the working folder, which is wherever the program happened to start.
    QString InitialDir;

    // Tests answer here instead of the dialog: set FileName and return true, or return false
    // as a cancel would.
    std::function<bool(TFileDialog&)> Answer;

    // Shows the dialog modally; true when the user confirmed a file.
    bool Execute();

  protected:
    TFileDialog(QWidget* owner, bool save, const QString& filter, const QString& defaultExt);

  private:
    QWidget* owner_;
    bool save_;
};

// Open: the file must exist.
class TOpenDialog : public TFileDialog {
  public:
    explicit TOpenDialog(QWidget* owner, const QString& filter = {}, const QString& defaultExt = {})
        : TFileDialog(owner, false, filter, defaultExt) {}
};

// Save: asks before replacing an existing file, and refuses a name in a folder that does not
// exist, staying open.
class TSaveDialog : public TFileDialog {
  public:
    explicit TSaveDialog(QWidget* owner, const QString& filter = {}, const QString& defaultExt = {})
        : TFileDialog(owner, true, filter, defaultExt) {}
};

// "Описание (*.tvr)|*.tvr|Все (*)|*" as Qt's name filters.
QStringList QtNameFilters(const QString& filter);

// The application title, the caption of the program's boxes.
QString ApplicationTitle();

// A warning with one OK button, the text shown as is.
void WarningBox(const QString& text);

// The application's standard error box, for an error that cannot travel up to its top-level
// handler (one met while a window is being shown).
void ErrorBox(const QString& text);
