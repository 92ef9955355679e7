// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MacOSKit_Pasteboard.h"

#include "velkkit/ImageKit.h"
#include "velkkit/TextKit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace MacOSKit {
namespace {

// Reads images, links and file URLs from the system clipboard and puts images and text on it. The
// readers go through one helper that gives null when the application object is no QGuiApplication,
// and they then return an empty result. The mime data they get stays the clipboard's own: read it
// at once, never delete or keep it.
const QMimeData* clipboardData() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard()->mimeData();
}

const QString kPngType = QStringLiteral("image/png");

} // namespace

std::optional<QImage> clipboardImage() {
    const QMimeData* data = clipboardData();
    if (!data)
        return std::nullopt;
    // Linux clipboards offer images as PNG (or another encoded type) rather
    // than TIFF; Qt decodes whichever it finds.
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull())
            return image;
    }
    // Types are tried in the order the source offers them; one that fails to decode is passed over
    // for the next.
    for (const QString& format : data->formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        QImage image;
        if (image.loadFromData(data->data(format)))
            return image;
    }
    return std::nullopt;
}

void copyImage(const QImage& image) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    auto* data = new QMimeData;
    const auto png = NSImage::pngData(image);
    data->setData(kPngType, png.value_or(QByteArray()));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void copyText(const QString& text) {
    TextKit::copyToClipboardQueued(text);
}

QList<QUrl> clipboardLinks() {
    const QMimeData* data = clipboardData();
    if (!data)
        return {};
    QList<QUrl> links;
    if (data->hasText()) {
        const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            if (!line.toLower().startsWith(QLatin1String("https")))
                continue;
            const QUrl url(line, QUrl::StrictMode);
            if (url.isValid())
                links << url;
        }
    }
    // A single accepted link is enough to leave copied files out.
    return links.isEmpty() ? clipboardFileURLs() : links;
}

QList<QUrl> clipboardFileURLs() {
    const QMimeData* data = clipboardData();
    if (!data || !data->hasUrls())
        return {};
    QList<QUrl> files;
    // Web addresses are dropped here, so the list may be empty even when the clipboard has URLs.
    for (const QUrl& url : data->urls())
        if (url.isValid() && url.isLocalFile())
            files << url;
    return files;
}

} // namespace MacOSKit
