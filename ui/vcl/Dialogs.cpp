// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/Dialogs.h"

#include "ui/vcl/Application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Qt's own words, in Qt's own translation: a name, not a literal, so that the program's
// translation leaves them to Qt.
const char* const DirectoryNotFound =
    "%1\nDirectory not found.\nPlease verify the correct directory name was given.";

// Qt's dialog takes a name in a folder that does not exist. This one refuses it the way Qt
// refuses a missing file to open: a message, and the dialog stays open.
class TPathMustExistDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == AcceptSave && !chosen.isEmpty()) {
            const QFileInfo file(chosen.first());
            if (!file.isDir() && !file.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QCoreApplication::translate("QFileDialog", DirectoryNotFound)
                                         .arg(QDir::toNativeSeparators(file.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }

    // The name's completion list closes with the dialog, not after it. The window manager
    // activates the main window as soon as the dialog is gone, and Qt drops that activation
    // while a popup of the program is still open: the main window would stay inactive, and a
    // screen reader silent, until another window opened and closed.
    void done(int result) override {
        for (QCompleter* completer : findChildren<QCompleter*>())
            if (QAbstractItemView* list = completer->popup(); list->isVisible()) list->hide();
        QFileDialog::done(result);
    }
};

// The folder a dialog opens in: InitialDir, else the documents folder, else home.
QString StartFolder(const QString& initialDir) {
    if (!initialDir.isEmpty() && QFileInfo(initialDir).isDir()) return initialDir;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

} // namespace

TFileDialog::TFileDialog(QWidget* owner, bool save, const QString& filter,
                         const QString& defaultExt)
    : Filter(filter), DefaultExt(defaultExt), owner_(owner), save_(save) {}

bool TFileDialog::Execute() {
    if (Answer) return Answer(*this);

    TPathMustExistDialog dialog(owner_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save_ ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!Filter.isEmpty()) dialog.setNameFilters(QtNameFilters(Filter));
    dialog.setDefaultSuffix(DefaultExt);
    dialog.setDirectory(StartFolder(InitialDir));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
    FileName = chosen.first();
    return true;
}

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        const QString& description = parts[i];
        // The description usually shows its patterns already, as Qt wants them.
        filters << (description.contains(u'(')
                        ? description
                        : description + QStringLiteral(" (") + patterns + QStringLiteral(")"));
    }
    return filters;
}

QString ApplicationTitle() {
    if (const auto* app = qobject_cast<const TApplication*>(QCoreApplication::instance());
        app && !app->Title.isEmpty())
        return app->Title;
    return QCoreApplication::applicationName();
}

void WarningBox(const QString& text) {
    ShowBox(QMessageBox::Warning, ApplicationTitle(), text);
}

void ErrorBox(const QString& text) {
    if (auto* app = qobject_cast<TApplication*>(QCoreApplication::instance())) {
        app->ShowException(text);
        return;
    }
    ShowBox(QMessageBox::Critical, ApplicationTitle(), text);
}
