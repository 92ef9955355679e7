// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The running application's "main bundle": its information dictionary (keys such
// as "CFBundleIdentifier", "CFBundleShortVersionString", "CFBundleVersion",
// "CFBundleDisplayName") and the folder its resources ship in. The application
// sets both once at start, before anything reads them; reads are safe from any
// thread.
namespace Bundle {

void setMainInfo(const QVariantMap& info);
QVariantMap mainInfo();
// The value under the key when it is text; none when the key is missing or its
// value is of another kind. The text is returned unchanged (no trimming).
std::optional<QString> mainInfoString(const QString& key);

void setResourcesPath(const QString& path);
QString resourcesPath();
// The absolute path of the resource file "name.ext" (just "name" when ext is
// empty) in the resources folder; empty when no such file exists there. Only
// files directly inside the resources folder tree are found.
QString resourcePath(const QString& name, const QString& ext);

} // namespace Bundle
