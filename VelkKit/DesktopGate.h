// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// org.freedesktop.FileManager1 over the session bus; false when no file manager answers.
bool showItems(const QStringList& fileUris);
bool showFolders(const QStringList& fileUris);
bool startDetached(const QString& program, const QStringList& arguments);

} // namespace DesktopGate
