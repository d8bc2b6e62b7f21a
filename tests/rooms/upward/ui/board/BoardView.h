// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/windows/Unit1.h"
