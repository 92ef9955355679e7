// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The kit's operations on the system clipboard (main thread).
namespace MacOSKit {

// The image on the clipboard, if any.
std::optional<QImage> clipboardImage();
// Replaces the clipboard's contents with the image as PNG data only.
void copyImage(const QImage& image);
// Queued: see TextKit::copyToClipboardQueued.
void copyText(const QString& text);
// The lines of the copied text that begin with "https" (any case) and parse as
// addresses, in order; when there are none, the copied file addresses.
QList<QUrl> clipboardLinks();
// The copied file addresses, in order.
QList<QUrl> clipboardFileURLs();

} // namespace MacOSKit
