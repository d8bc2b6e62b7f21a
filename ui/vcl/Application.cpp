// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/Application.h"

#include <QAbstractButton>
#include <QLabel>

#include <exception>

// Turns exceptions into a modal critical box. notify catches what escapes event delivery, while
// ReportException takes one already caught and builds its own box when the running application is
// no TApplication. Both find the box's parent through BoxOwner.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(tr("Неизвестная ошибка."));
    }
    // After an exception the event is reported to Qt as not handled.
    return false;
}

void TApplication::ShowException(const QString& message) {
    ShowBox(QMessageBox::Critical, Title, message);
}

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, BoxOwner());
    // A file name in the text must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    // A reader reads the text with the button, as the box opens and when asked where it is:
    // the button describes itself by it, and the text, a label of the button now, is no longer
    // one of the box's own lines, which would come twice. A label of a button takes '&' for a
    // mnemonic and hides it, so a text with one stays a line of the box's own.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label && !text.contains(u'&')) {
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        ok->setAccessibleDescription(text);
        label->setBuddy(ok);
    }
    box.exec();
}

QWidget* BoxOwner() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    // Under a plain QApplication the cast gives null, so the box has no parent; MainForm also
    // reads null once its window is destroyed.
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
