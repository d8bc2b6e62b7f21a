// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one error the file code raises. The application's top-level handler shows what() in its
// standard error box; the command that met it stops, and the game in memory is untouched.

#include <stdexcept>
#include <string>

class TIOError : public std::runtime_error {
  public:
    // action: what was being done, e.g. "Не удалось записать файл"; err: the errno met, or 0
    // for a fault of the file's content. reason, when given, replaces the system's text.
    TIOError(const std::string& action, const std::string& path, int err,
             const std::string& reason = {});

    const std::string& Path() const { return path_; }
    int Errno() const { return errno_; }

  private:
    std::string path_;
    int errno_;
};
