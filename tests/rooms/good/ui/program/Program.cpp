// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/Forms.h"
#include "ui/windows/Unit1.h"
