// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/Application.h"

#include "ui/vcl/Dialogs.h"

#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(tr("Неизвестная ошибка."));
    }
    return false;
}

void TApplication::ShowException(const QString& message) {
    ShowBox(QMessageBox::Critical, Title, message);
}

QWidget* BoxOwner() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (const auto* app = qobject_cast<TApplication*>(QCoreApplication::instance()))
        return app->MainForm;
    return nullptr;
}

void ReportException(const std::exception& e) {
    const QString message = QString::fromUtf8(e.what());
    if (auto* app = qobject_cast<TApplication*>(QCoreApplication::instance())) {
        app->ShowException(message);
        return;
    }
    ShowBox(QMessageBox::Critical, QCoreApplication::applicationName(), message);
}
