// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The player's console lines: printed to standard output as quoted text, one
// per line, apart from the application log.
namespace PlayerConsole {
void print(const QString& line);
}
