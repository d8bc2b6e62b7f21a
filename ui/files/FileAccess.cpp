// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cassert>

QString OpenFailed() {
    return QCoreApplication::translate("FileAccess", "Не удалось открыть файл");
}

QString ReadFailed() {
    return QCoreApplication::translate("FileAccess", "Не удалось прочитать файл");
}

QString WriteFailed() {
    return QCoreApplication::translate("FileAccess", "Не удалось записать файл");
}

QString NotRegularFile() {
    return QCoreApplication::translate("FileAccess", "это не обычный файл");
}

QString ALink() {
    return QCoreApplication::translate("FileAccess", "это ссылка, а не сам файл");
}

QString ALinkToNothing() {
    return QCoreApplication::translate("FileAccess", "это ссылка на файл, которого нет");
}

QString FileInUse() {
    return QCoreApplication::translate("FileAccess", "файл занят другой копией игры");
}

QString SystemReason(int error) {
    assert(error != 0);
    return qt_error_string(error);
}

TIOError::TIOError(const QString& action, const QString& path, const QString& reason,
                   TNaming naming)
    : std::runtime_error(
          (action + u' ' +
           VisibleFileName(naming == TNaming::BareName
                               ? BareFileName(path)
                               : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())) +
           u'\n' + reason)
              .toStdString()) {}

QString BareFileName(const QString& path) {
    return QFileInfo(path).fileName();
}

namespace {

// Characters that would break the line, or turn or reorder the text after them.
bool MovesTheText(char16_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString VisibleFileName(const QString& name) {
    QString shown;
    shown.reserve(name.size());
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (c < 0x20)
            shown += QChar(char16_t(0x2400 + c)); // the block of control pictures
        else if (c == 0x7F)
            shown += QChar(char16_t(0x2421));
        else if (MovesTheText(c))
            shown += QStringLiteral("<U+%1>").arg(unsigned(c), 4, 16, QChar(u'0')).toUpper();
        else
            shown += ch;
    }
    return shown;
}
