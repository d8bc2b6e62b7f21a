// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit1.h"
#include "ui/board/Marks.h"
