// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File content as the storage tests write it out: the core reads and writes bytes, never files.

#include <cstdint>
#include <vector>

using TBytes = std::vector<uint8_t>;
