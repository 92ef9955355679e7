// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A grammar the library refuses or a shipped query that does not compile is a
// packaging fault, not a user error: it is reported once per process and key,
// however many editors run into it, and the editor goes on without syntax.
namespace Scrivel {

// Writes the message as a warning the first time the key is seen; later calls
// with the same key are silent. Safe from any thread.
void treeSitterWarnOnce(const QString& key, const QString& message);

} // namespace Scrivel
