// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names in "best.ok" are single bytes of the Cyrillic ANSI code page (Windows-1251); the
// windows speak UTF-8.

#include <string>

// Each character becomes one byte; a character the code page lacks becomes '?', and so does
// broken UTF-8.
std::string Utf8ToCp1251(const std::string& utf8);

// The one byte the code page leaves undefined (0x98) reads as '?'.
std::string Cp1251ToUtf8(const std::string& cp1251);
