// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Helpers shared by the VelkApp sources; not part of the kit's interface.
namespace VelkApp::detail {

// The kit's diagnostics are plain lines on standard output, not log entries.
void printLine(const QString& line);
// The text as a quoted, escaped literal, the way debug output shows a string.
QString debugQuoted(const QString& text);

void setHasNewVersion();

} // namespace VelkApp::detail
