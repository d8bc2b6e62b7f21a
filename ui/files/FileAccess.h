// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error every failure of a file raises, its words, and how it names the file.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <stdexcept>

// How an error names its file: a saved game by the bare name the player chose, "best.ok" by
// its full path, since it may stand beside the program or in the user's data folder.
enum class TNaming { BareName, FullPath };

// The one error file access raises. The application's top-level handler shows what() in its
// standard error box: what was being done and the file's name, then the reason on a line of
// its own. The command that met it stops, and the game in memory is untouched.
class TIOError : public std::runtime_error {
  public:
    TIOError(const QString& action, const QString& path, const QString& reason,
             TNaming naming = TNaming::BareName);
};

// What was being done: the first words of the error box and of the load warning.
QString OpenFailed();
QString ReadFailed();
QString WriteFailed();
// Reasons of the program's own, where the system has none.
QString NotRegularFile();
QString ALink();
QString ALinkToNothing();
QString FileInUse();
// The system's words for an errno.
QString SystemReason(int error);

// "партия.tvr" of "/home/u/игры/партия.tvr".
QString BareFileName(const QString& path);
// A file name as a box shows it, with escapes that any font draws: a line break as \n, a tab
// as \t, a carriage return as \r, any other control character as \x1B, and a character that
// would break the line or turn or reorder the text as \u202E; so a name can neither break the
// line it stands on nor disguise itself.
QString VisibleFileName(const QString& name);

inline std::span<const uint8_t> BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}
