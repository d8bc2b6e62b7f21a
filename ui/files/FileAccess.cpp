// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Reads whole files or their beginnings and replaces files through a temporary one, turning
// refusals into a TIOError built from the short phrases here. Both operations check what stands at
// the path before opening it. A read that breaks off is not thrown but handed back in Failure with
// the bytes it got, so the caller decides what to do with them.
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

QString WriteProtected() {
    return QCoreApplication::translate("FileAccess", "файл защищён от записи");
}

// The message is stored as UTF-8, so whoever shows what() must decode it as UTF-8.
TIOError::TIOError(const QString& action, const QString& path, const QString& reason)
    : std::runtime_error((action + u' ' + BareFileName(path) + u'\n' + reason).toStdString()) {}

QString BareFileName(const QString& path) {
    return QFileInfo(path).fileName();
}

std::optional<TReadBytes> ReadExistingFile(const QString& path, qint64 maxBytes, bool forWriting) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    if (!info.isFile()) throw TIOError(OpenFailed(), path, NotRegularFile());
    if (forWriting && !info.isWritable()) throw TIOError(OpenFailed(), path, WriteProtected());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw TIOError(OpenFailed(), path, file.errorString());
    TReadBytes read;
    // A negative limit cannot go to read() as a length, so it selects readAll().
    read.Bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) read.Failure = file.errorString();
    return read;
}

void ReplaceFile(const QString& path, std::span<const uint8_t> bytes) {
    const QFileInfo info(path);
    bool inPlace = false;
    if (info.exists()) {
        if (!info.isFile()) throw TIOError(WriteFailed(), path, NotRegularFile());
        if (!info.isWritable()) throw TIOError(WriteFailed(), path, WriteProtected());
        // The temporary file would go beside the file itself, where a link points.
        inPlace = !QFileInfo(QFileInfo(info.canonicalFilePath()).absolutePath()).isWritable();
    }
    QSaveFile file(path);
    // When this is false, open() fails if no temporary file can be made. It stays false for a file
    // that does not exist yet.
    file.setDirectWriteFallback(inPlace);
    // Unbuffered, so that a write failing part-way shows at once: commit() would take a failed
    // flush of its buffer for success and put the cut-off file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TIOError(WriteFailed(), path, file.errorString());
    const auto* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<qint64>(bytes.size());
    // One write may take fewer bytes than offered: if 60 of 96 go through, the next turn offers
    // the remaining 36.
    for (qint64 done = 0; done < size;) {
        const qint64 n = file.write(data + done, size - done);
        // Zero counts as failure too, since the loop would otherwise never advance.
        if (n <= 0) {
            // Copied before the cancelling calls, which may change the error text.
            const QString reason = file.errorString();
            file.cancelWriting();
            file.commit(); // drops the temporary file
            throw TIOError(WriteFailed(), path, reason);
        }
        done += n;
    }
    if (!file.commit()) throw TIOError(WriteFailed(), path, file.errorString());
}
