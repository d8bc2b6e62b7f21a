// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString NotRegular() {
    return QStringLiteral("это не обычный файл");
}

QString NotWritable() {
    return QStringLiteral("файл защищён от записи");
}

} // namespace

TIOError::TIOError(const char* action, const QString& path, const QString& reason)
    : std::runtime_error(
          (QString::fromUtf8(action) + u' ' + BareFileName(path) + u'\n' + reason).toStdString()) {}

QString BareFileName(const QString& path) {
    return QFileInfo(path).fileName();
}

std::optional<QByteArray> ReadExistingFile(const QString& path, qint64 maxBytes, bool forWriting) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    if (!info.isFile()) throw TIOError(OpenFailed, path, NotRegular());
    if (forWriting && !info.isWritable()) throw TIOError(OpenFailed, path, NotWritable());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw TIOError(OpenFailed, path, file.errorString());
    return maxBytes < 0 ? file.readAll() : file.read(maxBytes);
}

void ReplaceFile(const QString& path, std::span<const uint8_t> bytes) {
    const QFileInfo info(path);
    bool inPlace = false;
    if (info.exists()) {
        if (!info.isFile()) throw TIOError(WriteFailed, path, NotRegular());
        if (!info.isWritable()) throw TIOError(WriteFailed, path, NotWritable());
        // The temporary file would go beside the file itself, where a link points.
        inPlace = !QFileInfo(QFileInfo(info.canonicalFilePath()).absolutePath()).isWritable();
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlace);
    // Unbuffered, so that a write failing part-way shows at once: commit() would take a failed
    // flush of its buffer for success and put the cut-off file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TIOError(WriteFailed, path, file.errorString());
    const auto* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<qint64>(bytes.size());
    for (qint64 done = 0; done < size;) {
        const qint64 n = file.write(data + done, size - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            file.commit(); // drops the temporary file
            throw TIOError(WriteFailed, path, reason);
        }
        done += n;
    }
    if (!file.commit()) throw TIOError(WriteFailed, path, file.errorString());
}
