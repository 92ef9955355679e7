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

// The one way the program opens a location on the desktop: a page or a mail
// address in its application, a file with its default application, a folder
// in the file manager. The desktop's opener (xdg-open, else gio open) runs as
// a child, not detached, so its exit status is read as it ends, without
// blocking: failed runs on the main thread when it ends in failure, unless
// context has gone. Without an opener on the PATH the desktop services are
// asked. False when nothing could be asked at all (failed is then not run:
// the caller tells). Nothing else in the program opens a location.
bool open(const QUrl& url, const QObject* context, std::function<void()> failed);
// org.freedesktop.FileManager1 over the session bus; false when no file manager answers.
bool showItems(const QStringList& fileUris);
bool showFolders(const QStringList& fileUris);
bool startDetached(const QString& program, const QStringList& arguments);

} // namespace DesktopGate
