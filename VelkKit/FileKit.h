// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// File choices through open panels, and small file and folder operations.
// Panels run on the main thread and block until closed.
namespace FileKit {

// `types` are MIME type names ("audio/mpeg"); none means any file. Only the
// first chosen file is returned.
std::optional<QString> openFilesPanel(const QStringList& types, const std::optional<QString>& initialPath);
// Stores a bookmark of the chosen folder before returning it.
std::optional<QString> openFolderPanel(const std::optional<QString>& initialPath);
void chooseDebugTestFolder();

bool createEmptyFile(const QString& path);
std::optional<QString> readText(const QString& path);
bool isDirectory(const std::optional<QString>& path);
void removeItem(const std::optional<QString>& path);
void removeItems(const std::optional<QStringList>& paths);
void removeContents(const std::optional<QString>& folder);
void removeFiles(const std::optional<QString>& folder, const QString& extension);
bool removeFolder(const std::optional<QString>& folder);

// Self-tests that print what they do.
std::optional<QString> downloadsFolder();
void writeSampleFile();
void writeSampleFile(const QString& folder);
bool readData(const QString& path);
bool canRead(const QString& text);

} // namespace FileKit
