// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Board.h"

// 1 if the piece on (FromX, FromY) may reach (ToX, ToY) in one move: a step to an
// orthogonal neighbour or a chain of jumps. The caller makes sure the source holds a human
// piece and the destination is empty. The board is not changed.
int IsHumanMoveLegal(const TBoard& board, TMoveRec move);
