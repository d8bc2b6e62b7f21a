// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/BoardView.h"
#include "ui/board/Marks.h"
