// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/QuickPreviewKFImage.h"

#include "shared/ui/ToastParts.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
// Serves web pictures through two cache layers and shows one picture per widget. The cache looks
// in memory first, then in the network manager's disk cache, and decoded disk hits are copied into
// memory. The widget asks both layers in its constructor and calls load only when neither has the
// key; load itself goes straight to the network manager. Its completion drops the spinner, stores
// the image and queues the switch to full size. The limit below counts decoded pixel bytes, not
// downloaded ones.
constexpr int memoryCostLimit = 64 * 1024 * 1024;

// The key must be the same text for inserts and lookups, and parse back into a QUrl for the disk
// lookup, hence the fully encoded form. No address gives an empty key, which both lookups turn
// down.
QString keyOf(const std::optional<QUrl>& url) {
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}
} // namespace

RemoteImageCache::RemoteImageCache(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), m_network(network), m_memory(memoryCostLimit) {}

bool RemoteImageCache::isFetchable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool RemoteImageCache::isCached(const QString& key) const {
    if (key.isEmpty())
        return false;
    if (m_memory.contains(key))
        return true;
    // The disk cache is indexed by address, so the key is turned back into one. Only the metadata
    // is consulted here; nothing is read or decoded.
    const QUrl url(key);
    QAbstractNetworkCache* disk = m_network.cache();
    return disk && isFetchable(url) && disk->metaData(url).isValid();
}

std::optional<QImage> RemoteImageCache::cachedImage(const QString& key) {
    if (key.isEmpty())
        return std::nullopt;
    if (const QImage* image = m_memory.object(key))
        return *image;
    const QUrl url(key);
    QAbstractNetworkCache* disk = m_network.cache();
    if (!disk || !isFetchable(url))
        return std::nullopt;
    // The caller owns the device the disk cache hands out, so the unique_ptr frees it on every
    // return.
    std::unique_ptr<QIODevice> data(disk->data(url));
    if (!data)
        return std::nullopt;
    QImage image = QImage::fromData(data->readAll());
    if (image.isNull())
        return std::nullopt;
    // QCache takes ownership and may delete the entry within insert when its cost exceeds the
    // limit: 5000 x 4000 at 4 bytes a pixel costs 80,000,000, above 67,108,864. The local image is
    // therefore what gets returned, never the inserted pointer.
    m_memory.insert(key, new QImage(image), static_cast<int>(image.sizeInBytes()));
    return image;
}

void RemoteImageCache::load(const QUrl& url, QObject* context, std::function<void(std::optional<QImage>)> done) {
    // The guard turns null when the context is destroyed, and done is then skipped, so a callback
    // may capture its context's raw pointer.
    QPointer<QObject> guard(context);
    auto finish = [guard, done = std::move(done)](std::optional<QImage> image) {
        if (guard)
            done(std::move(image));
    };
    const QString key = keyOf(url);
    if (!isFetchable(url)) {
        // Queued so that a refused address, like a network reply, completes only after load has
        // returned and the caller is fully set up.
        QMetaObject::invokeMethod(
            this, [finish] { finish(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // In milliseconds: a transfer that stalls for 30 seconds is aborted and ends in the error
    // branch below.
    request.setTransferTimeout(30000);
    // A picture carries no key: it may come from wherever its address sends it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, key, finish] {
        // The reply is still emitting its signal here, so it is freed from the event loop and
        // stays readable for the rest of the handler.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
            finish(std::nullopt);
            return;
        }
        QImage image = QImage::fromData(reply->readAll());
        if (image.isNull()) {
            finish(std::nullopt);
            return;
        }
        m_memory.insert(key, new QImage(image), static_cast<int>(image.sizeInBytes()));
        finish(image);
    });
}

QuickPreviewKFImage::QuickPreviewKFImage(RemoteImageCache& images, std::optional<QUrl> url, QWidget* parent)
    : QWidget(parent), m_url(std::move(url)) {
    const QString key = keyOf(m_url);
    m_isLoaded = images.isCached(key);
    if (m_isLoaded) {
        m_image = images.cachedImage(key).value_or(QImage());
    } else {
        m_spinner = new ActivityIndicator(ActivityIndicator::ControlSize::small, this);
        m_spinner->move(2, 2);
        // Without an address an empty QUrl goes in, which completes with no picture: the spinner
        // goes, the 20 x 20 box stays and loaded is not emitted.
        images.load(m_url.value_or(QUrl()), this, [this](std::optional<QImage> image) {
            delete m_spinner;
            m_spinner = nullptr;
            if (!image) {
                update();
                return;
            }
            m_image = *image;
            // The size changes on a later turn, never while the reply is handled.
            QMetaObject::invokeMethod(this, &QuickPreviewKFImage::setLoaded, Qt::QueuedConnection);
        });
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMaximumSize(sizeHint());
}

bool QuickPreviewKFImage::isSpinning() const {
    return m_spinner != nullptr;
}

// The order matters: sizeHint answers 20 x 20 until the flag is set, and resize is held to the
// maximum size, still 20 x 20 until it is raised.
void QuickPreviewKFImage::setLoaded() {
    m_isLoaded = true;
    setMaximumSize(sizeHint());
    resize(sizeHint());
    updateGeometry();
    update();
    emit loaded();
}

// The early return matters because scaled would give an empty picture the whole box.
QSizeF QuickPreviewKFImage::fittedSize(const QSizeF& picture, const QSizeF& box) {
    if (picture.isEmpty())
        return {0, 0};
    return picture.scaled(box, Qt::KeepAspectRatio);
}

// A 1280 x 720 picture is limited by width and gives 300 x 169; a 100 x 50 one is enlarged to 300
// x 150.
QSize QuickPreviewKFImage::sizeHint() const {
    if (!m_isLoaded)
        return {20, 20};
    const QSizeF box(300, 400);
    return fittedSize(QSizeF(m_image.size()), box).toSize();
}

void QuickPreviewKFImage::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fitted again to the actual size, since a layout may give the widget other proportions than
    // its hint; the spare room is split evenly on both sides.
    const QSizeF shown = fittedSize(QSizeF(m_image.size()), QSizeF(size()));
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    QPainterPath clip;
    // The clip follows the picture's rectangle, not the widget's, so the corners stay rounded when
    // there is a margin.
    clip.addRoundedRect(target, 8, 8);
    painter.setClipPath(clip);
    painter.drawImage(target, m_image);
}
