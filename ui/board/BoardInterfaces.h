// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessible interfaces of the board (8 × 8 squares) and of each square, handed to Qt by
// a factory.

// Installs the factory once; later calls do nothing. A board gets its interface from the
// factory once its TBoardAccessibility is made.
void InstallBoardInterfaces();
