// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Every hand-over from the kit to the desktop passes here: opening addresses,
// asking the file manager to show items, starting helper programs. Tests put a
// recorder in place of the desktop.
namespace DesktopGate {

enum class Request { openUrl, showItems, showFolders, startDetached };

// The request and its arguments (address texts, file URIs, or program then arguments).
using Handler = std::function<bool(Request, const QStringList&)>;
void setHandlerForTesting(Handler handler);

bool openUrl(const QUrl& url);
// A folder opened in the file manager without blocking. The desktop's opener
// (xdg-open, else gio open) is run as a child, not detached, so its exit
// status is read as it ends: failed runs on the main thread when it ends in
// failure, unless context has gone. Without an opener on the PATH the
// desktop services are asked, as openUrl does. False when nothing could be
// asked at all.
bool openFolder(const QString& folder, const QObject* context, std::function<void()> failed);
// org.freedesktop.FileManager1 over the session bus; false when no file manager answers.
bool showItems(const QStringList& fileUris);
bool showFolders(const QStringList& fileUris);
bool startDetached(const QString& program, const QStringList& arguments);

} // namespace DesktopGate
