// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/IOError.h"

#include <cstring>

namespace {

// Builds the text that what() returns; the constructor also keeps path and errno as separate
// fields.
std::string Describe(const std::string& action, const std::string& path, int err,
                     const std::string& reason) {
    const std::string why = reason.empty() ? std::string(std::strerror(err)) : reason;
    std::string text = action + " \"" + path + "\": " + why;
    // Depends on err alone, so a message with its own reason still shows the code when err is
    // nonzero.
    if (err != 0) text += " (код " + std::to_string(err) + ")";
    return text;
}

} // namespace

TIOError::TIOError(const std::string& action, const std::string& path, int err,
                   const std::string& reason)
    : std::runtime_error(Describe(action, path, err, reason)), path_(path), errno_(err) {}
