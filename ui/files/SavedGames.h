// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing saved games. Every failure raises TIOError, which names the file by its
// bare name, as the player chose it.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// What a read of an existing file got: its bytes up to where the read stopped, and the
// system's words for the failure that stopped it early, if one did.
struct TReadBytes {
    QByteArray Bytes;
    QString Failure; // empty when the read ran to its end
};

// At most maxBytes of a saved game, opened for reading only; a file that ends early gives
// fewer. A link is followed. Nothing when there is no file at path: nothing there, a link to
// nothing, or a path that runs through a regular file. Anything there but a regular file is
// refused before it is opened, so a pipe never blocks the program.
std::optional<TReadBytes> ReadExistingFile(const QString& path, int64_t maxBytes);

// Makes the saved game at path hold exactly bytes. They go to a new file beside it that then
// takes its place, so a write that fails part-way, or a crash, leaves the old file whole. A
// link to a regular file stays a link, and the file it points to is replaced in its own
// folder. Refused, with nothing changed: a link to nothing, anything but a regular file, and a
// file this user may not write. A writable file in a folder that takes no new file is written
// in place, over its old bytes, and cut to the new length only then.
void SaveFile(const QString& path, std::span<const uint8_t> bytes);
