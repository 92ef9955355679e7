// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/OnDeviceModelNames.h"

#include <QDir>
#include <QFileInfo>

namespace OnDeviceModelNames {

// Guards the step from a model name to a path: folderUnder joins a name to its root only after
// isSafeName passes it, then checks that the result sits directly in that root.
bool isSafeName(const QString& name) {
    if (name.isEmpty() || name.size() > 200 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // ASCII only: accented letters, spaces and both slashes are refused, so a name is one path
        // component.
        const bool allowed = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' ||
                             u == '_' || u == '-';
        if (!allowed)
            return false;
    }
    return true;
}

std::optional<QString> folderUnder(const QString& root, const QString& name) {
    if (!isSafeName(name) || root.isEmpty())
        return std::nullopt;
    const QString path = QDir(root).filePath(name);
    // For root "/m" and name "a" the parent of "/m/a" is "/m", and the path is returned whether or
    // not it exists.
    if (QFileInfo(path).absolutePath() != QFileInfo(root).absoluteFilePath())
        return std::nullopt;
    return path;
}

} // namespace OnDeviceModelNames
