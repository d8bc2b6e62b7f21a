// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing the program's files: saved games and "best.ok". Every failure raises
// TIOError, which names the file by its bare name, as the user knows it.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

// The one error file access raises. The application's top-level handler shows what() in its
// standard error box: what was being done and the file's bare name, then the reason on a line
// of its own. The command that met it stops, and the game in memory is untouched.
class TIOError : public std::runtime_error {
  public:
    TIOError(const QString& action, const QString& path, const QString& reason);
};

// What was being done: the first words of the error box and of the load warning.
QString OpenFailed();
QString ReadFailed();
QString WriteFailed();
// Reasons for refusing a file before anything is read or written.
QString NotRegularFile();
QString WriteProtected();

// "партия.tvr" of "/home/u/игры/партия.tvr".
QString BareFileName(const QString& path);

// What a read of an existing file got: its bytes up to where the read stopped, and the
// system's words for the failure that stopped it early, if one did.
struct TReadBytes {
    QByteArray Bytes;
    QString Failure; // empty when the read ran to its end
};

// Up to maxBytes of the file (all of it when maxBytes is negative), opened for reading only; a
// file that ends early gives fewer. Nothing when there is no file at path: nothing there, a
// link to nothing, or a path that runs through a regular file. Anything there but a regular
// file is refused before it is opened, so a pipe never blocks the program. With forWriting a
// file this user may not write is refused as well.
std::optional<TReadBytes> ReadExistingFile(const QString& path, qint64 maxBytes, bool forWriting);

// Makes the file at path hold exactly bytes. They go to a temporary file beside it that then
// takes its place, so a write that fails part-way leaves the old file whole; a link stays a
// link and the file it points to gets the bytes. Refused, with nothing changed: anything but
// a regular file at path, and an existing file this user may not write. A writable file in a
// folder that cannot take a temporary file is written in place.
void ReplaceFile(const QString& path, std::span<const uint8_t> bytes);

inline std::span<const uint8_t> BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}
