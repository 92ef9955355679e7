// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Names of on-device model folders as records, remote lists and the disk give
// them. A name becomes a path only when it is made of letters, digits, ".",
// "_" and "-" (not "." or "..") and the path lies directly inside its root.
namespace OnDeviceModelNames {

bool isSafeName(const QString& name);

// root + "/" + name, or none when the name is not safe.
std::optional<QString> folderUnder(const QString& root, const QString& name);

} // namespace OnDeviceModelNames
