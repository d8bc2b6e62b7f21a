// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/board/BoardView.h"
#include "ui/files/Files.h"
