// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ValueBinding.h"
