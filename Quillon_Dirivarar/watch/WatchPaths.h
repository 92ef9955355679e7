// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The short display forms of watched folders and files in log lines and cells.
namespace WatchPaths {
// Drops every "file://" from a text that begins with it; a path inside a
// user's home folder ("/home/<user>/..." here, "/Users/<user>/..." as stored
// by other systems) is written from "~/" (a trailing slash is lost).
QString tildeAbbreviatedPath(const QString& text);
// A folder's stored address or a file's address text, percent-escapes
// removed (kept as it is when that fails), then shortened as above.
QString displayPath(const QString& text);
// A file's last path component with its percent-escapes removed; empty when
// a stray percent sign makes that fail.
QString fileName(const QString& path);
// The local path of a stored folder address (a file URL text or a plain
// path); empty when it names no local folder.
QString localPath(const QString& folderUrl);
} // namespace WatchPaths
