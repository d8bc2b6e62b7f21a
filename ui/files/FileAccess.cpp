// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cassert>

// Supplies the words of file errors and joins them into one message. The phrases are looked up at
// each call, so they follow the translator installed at that moment. The TIOError constructor
// joins an action phrase, the file's name and a reason; the name goes through VisibleFileName, the
// reason goes in as given.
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
    // Zero means success, so a caller tests the errno first, as ReasonOf in Rewrite.cpp does.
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
    // ASCII controls are missing here because VisibleFileName handles them before it asks.
    return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Pads with zeros to the given width: 0x7 with two digits gives 07, 0x1B gives 1B. Only the digits
// are put in upper case, as the caller adds the prefix afterwards.
QString Hex(char16_t c, int digits) {
    return QStringLiteral("%1").arg(unsigned(c), digits, 16, QChar(u'0')).toUpper();
}

} // namespace

QString VisibleFileName(const QString& name) {
    QString shown;
    shown.reserve(name.size());
    // Goes by UTF-16 unit; both halves of a surrogate pair fall through to the last branch, so
    // such characters stay whole.
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c < 0x20 || c == 0x7F)
            shown += QStringLiteral("\\x") + Hex(c, 2);
        else if (MovesTheText(c))
            shown += QStringLiteral("\\u") + Hex(c, 4);
        else
            shown += ch;
    }
    return shown;
}
