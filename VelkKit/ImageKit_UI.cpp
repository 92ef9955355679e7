// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/ImageKit.h"

#include "platform/bundle/Bundle.h"
#include "velkkit/BookmarkManager.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"
#include "velkkit/StringExt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace Image {
namespace {

// Asked of the icon as an upper limit, since an icon may give a smaller pixmap, and used as the
// exact size of the drawn fallback.
constexpr int kSymbolSide = 32;

// Stands in for the system's "cloud with an exclamation mark" symbol.
QPixmap missingResourceSymbol() {
    QIcon icon = QIcon::fromTheme(QStringLiteral("dialog-warning"));
    // Widget styles need a QApplication. With a plain core or GUI application, or none at all, the
    // cast gives null and the style is never touched.
    if (icon.isNull() && qobject_cast<QApplication*>(QCoreApplication::instance()))
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QPixmap symbol = icon.pixmap(kSymbolSide, kSymbolSide);
    // An icon that is still null here gives a null pixmap, so the last resort is a mark drawn by
    // hand on a cleared pixmap.
    if (symbol.isNull()) {
        symbol = QPixmap(kSymbolSide, kSymbolSide);
        symbol.fill(Qt::transparent);
        QPainter painter(&symbol);
        painter.setPen(QPen(Qt::darkYellow, 3));
        painter.drawText(symbol.rect(), Qt::AlignCenter, QStringLiteral("!"));
    }
    return symbol;
}

// The kit's resource folder, "VelkKit_VelkKit.bundle": in the application's
// resources, then among the resources built into the kit, then beside the
// executable.
QString kitResourcePath(const QString& name, const QString& type) {
    // An empty type means the name is already complete: "logo" with "png" gives "logo.png", while
    // "logo.png" with no type stays as it is.
    const QString fileName = type.isEmpty() ? name : name + QLatin1Char('.') + type;
    const QString folder = QStringLiteral("VelkKit_VelkKit.bundle");
    QStringList candidates;
    if (!Bundle::resourcesPath().isEmpty())
        candidates << QDir(Bundle::resourcesPath()).filePath(folder);
    candidates << QStringLiteral(":/") + folder;
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(folder);
    for (const QString& candidate : std::as_const(candidates)) {
        const QString path = candidate + QLatin1Char('/') + fileName;
        // The first candidate that holds the file wins, so a copy in the application's resources
        // hides one built into the kit. A folder of the same name does not count.
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace

QPixmap named(const QString& name) {
    // The order is a preference: when a name exists both as png and as svg, the png is used.
    for (const char* extension : {"png", "svg", "jpg"}) {
        const QString path = Bundle::resourcePath(name, QString::fromLatin1(extension));
        if (!path.isEmpty())
            return QPixmap(path);
    }
    return {};
}

QPixmap resized(const std::optional<QImage>& image, qreal width, qreal height) {
    if (image)
        return QPixmap::fromImage(NSImage::resized(*image, width, height));
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0))
        return {};
    // Rounded up so that a fraction never shrinks the pixmap: 10.2 by 0.4 becomes 11 by 1, not a
    // null pixmap of height 0.
    QPixmap clear(int(std::ceil(width)), int(std::ceil(height)));
    clear.fill(Qt::transparent);
    return clear;
}

QPixmap fromFile(const std::optional<QString>& path) {
    if (!path || !QFileInfo::exists(*path))
        return {};
    const QImage image(*path);
    if (image.isNull())
        return {};
    // The size is recorded only after the file has decoded, so a file that is no image leaves the
    // values on its location unchanged.
    const QSizeF pixels = NSImage::pixelSize(image);
    URL::setImageWidth(*path, pixels.width());
    URL::setImageHeight(*path, pixels.height());
    return QPixmap::fromImage(image);
}

QPixmap fromURLString(const QString& text) {
    // Text without a stored address becomes an invalid URL, so one check refuses it together with
    // web addresses.
    const QUrl url = String::storedUrl(text).value_or(QUrl());
    if (!url.isValid() || !url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    if (URL::isInAppContainer(path))
        return fromFile(path);
    // The bookmark is looked up by the original text, not by the path taken from it, and the file
    // then read is the one the bookmark resolves to.
    const auto granted = BookmarkManager::resolvedURLForAbsoluteString(text);
    // Access to a bookmarked location is granted when it can still be read.
    if (!granted || !QFileInfo(*granted).isReadable())
        return {};
    return fromFile(*granted);
}

QPixmap kitResource(const QString& name, const QString& type) {
    const QString path = kitResourcePath(name, type);
    if (!path.isEmpty()) {
        // A file that exists but does not decode also ends at the warning symbol, so callers get
        // something to show in both cases.
        QPixmap image(path);
        if (!image.isNull())
            return image;
    }
    return missingResourceSymbol();
}

} // namespace Image
