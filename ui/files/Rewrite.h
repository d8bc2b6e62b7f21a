// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two ways a file is written: replaced whole by a new file that takes its place, or, where
// its folder takes no new file, rewritten in place. Every failure raises TIOError, naming path
// by shownPath as naming says.

#include "ui/files/FileAccess.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// What a replacing write puts in the new file.
struct TNewFile {
    std::span<const uint8_t> Head;
    // The old file, whose bytes from TailFrom to TailTo follow Head unchanged; none without it.
    QFile* Tail = nullptr;
    int64_t TailFrom = 0, TailTo = 0;
    // The old file's, which the new one keeps; a new file gets the system's default.
    std::optional<QFileDevice::Permissions> Permissions;
};

// Writes contents to a new file in path's folder, syncs it, renames it over path and syncs
// the folder, so that the new name lasts. Whatever stands at path, a link included, is
// replaced, never followed. Until the rename the new file has no name where the file system
// allows it, so a failure or a crash before it leaves nothing behind; after a failure on a
// file system without unnamed files the named one is removed.
void ReplaceWhole(const QString& path, const TNewFile& contents, const QString& shownPath,
                  TNaming naming);

// file: the old file, open for reading and writing. Writes head over its first bytes and syncs;
// given length, then cuts the file to it and syncs again. Nothing is cut before the new bytes
// are in, so a crash leaves the old head or the new one. A failure puts the old bytes back as
// far as the system lets it.
void RewriteInPlace(QFile& file, const QString& shownPath, std::span<const uint8_t> head,
                    std::optional<int64_t> length, TNaming naming);

// The folder a new file beside path goes to.
QString FolderOf(const QString& path);
