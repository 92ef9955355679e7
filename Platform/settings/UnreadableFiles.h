// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

// A file the program reads and cannot understand (the settings file, a stored
// list) is never written over: it is moved to a free name beside it and noted,
// so that the launch names every such file in one notice.
namespace UnreadableFiles {

struct SetAside {
    QString original;
    // Where it went; empty when it could not be moved (it is then left as it is).
    QString aside;
};

// Moves whatever stands at the path (a file, a folder) to the first free name
// of "<name>.unreadable", "<name>.unreadable-2", ... beside it, and notes it.
std::optional<QString> moveAside(const QString& path);
// What was moved aside (or could not be) since the last take, in order.
QList<SetAside> take();

} // namespace UnreadableFiles
