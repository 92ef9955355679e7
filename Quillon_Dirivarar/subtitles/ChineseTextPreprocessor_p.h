// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Shared by the rule tables and the punctuation pass.
namespace ChineseText {
QString trimmed(const QString& text);
// One diagnostic line on standard output, quoted; never in the log files.
void diagnose(const QString& line);
// A pause in seconds with three decimals.
QString pause(double seconds);
} // namespace ChineseText
