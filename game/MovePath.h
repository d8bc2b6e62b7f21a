// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameModel.h"

// Numbers the path of a legal move on game.PathBoard: 11 on the source, then each landing
// square, the destination last (its number also goes to game.PathEnd). Where several chains
// of jumps lead to the destination, the first found in the order right, left, down, up is
// numbered. Writes PathBoard and PathEnd only.
void TraceMovePath(TGameModel& game, TMoveRec move);
