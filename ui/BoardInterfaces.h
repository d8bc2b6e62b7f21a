// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessible interfaces of the board (a table of 8 × 8 squares), of each square and of
// the announcer, handed to Qt by a factory.

// Installs the factory once; later calls do nothing.
void InstallBoardInterfaces();
