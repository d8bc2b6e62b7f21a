// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/board/Marks.h"
#include "ui/pictures/Pictures.h"
#include "ui/vcl/Forms.h"
