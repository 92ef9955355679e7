// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class ActivityIndicator;
class QNetworkAccessManager;

// Pictures from web addresses for views, kept in memory and in the network
// manager's disk cache when it has one. Only http and https addresses are
// fetched: a view never reads local files or other schemes through an address
// it was handed. Lives on the network manager's thread.
class RemoteImageCache : public QObject {
    Q_OBJECT
public:
    explicit RemoteImageCache(QNetworkAccessManager& network, QObject* parent = nullptr);

    static bool isFetchable(const QUrl& url);
    // Whether a picture is kept under the key (the address's full text).
    bool isCached(const QString& key) const;
    std::optional<QImage> cachedImage(const QString& key);
    // Fetches the picture (from the cache when it holds it); the completion
    // runs on this object's thread with the picture, or none when the address
    // is not fetchable, the request failed or the data is not a picture.
    void load(const QUrl& url, QObject* context, std::function<void(std::optional<QImage>)> done);
    void clearMemory() { m_memory.clear(); }

private:
    QNetworkAccessManager& m_network;
    QCache<QString, QImage> m_memory;
};

// A web picture (a video thumbnail, say): a 20-point box with a small spinner
// while it loads, then the picture fitted into at most 300 x 400, corners
// rounded. A picture already cached shows at full size at once.
class QuickPreviewKFImage : public QWidget {
    Q_OBJECT
public:
    QuickPreviewKFImage(RemoteImageCache& images, std::optional<QUrl> url, QWidget* parent = nullptr);

    bool isLoaded() const { return m_isLoaded; }
    std::optional<QUrl> url() const { return m_url; }
    // While the image is on its way: its spinner turns whenever the view is shown.
    bool isSpinning() const;
    QSize sizeHint() const override;

    // The picture's size fitted into a box with its aspect ratio kept.
    static QSizeF fittedSize(const QSizeF& picture, const QSizeF& box);

signals:
    void loaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setLoaded();

    std::optional<QUrl> m_url;
    bool m_isLoaded = false;
    QImage m_image;
    ActivityIndicator* m_spinner = nullptr;
};
