// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download/UniYT.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace OnlineMedia {

// One video of a playlist; `id` is its identity in lists and selections.
struct YTChapterVideoInfo {
    QString url; // the origin, "/watch?v=" and the id as it came
    QString title;
    QString id;
    bool operator==(const YTChapterVideoInfo& other) const = default;
};

// Reads the videos of a video site's playlist as a desktop browser sees them:
// the playlist page's embedded data and client key, then the site's browse
// endpoint for each further page by continuation token. It speaks HTTP over
// the shared manager, not through yt-dlp. The site's origin is given, so
// tests point it at a loopback server.
//
// The site's replies are outside input: the walk of a reply stops at
// `maxDepth` levels, paging stops after `maxPages` pages and at a token seen
// before, so a reply or a site that never ends cannot hang or crash the read.
// Diagnostics go to the download log at debug level. Main thread; one read
// at a time per reader.
class YTPlaylistParser : public QObject {
    Q_OBJECT
public:
    static constexpr int maxDepth = 64;
    static constexpr int maxPages = 200;
    static constexpr int timeoutMs = 60000;

    YTPlaylistParser(QNetworkAccessManager& network, QUrl origin, QObject* parent = nullptr);
    ~YTPlaylistParser() override;

    std::optional<QString> continuationToken;
    std::optional<QString> apiKey;

    using Done = std::function<void(const YTResult<QList<YTChapterVideoInfo>>&)>;
    // The playlist's videos in the order found, each id once; a failure on any
    // page drops what was collected. `done` runs once, on the main thread.
    void fetchPlaylist(const QString& url, Done done);

    // The "list" item of the address: none with the reason when it cannot be read.
    static std::optional<QString> playlistId(const QString& url, QString* error = nullptr);
    // The JSON object the page embeds after "var ytInitialData = ", if any.
    static std::optional<QJsonObject> initialData(const QString& page);
    // One reply: clears the token, takes the videos and the next token.
    void parseVideos(const QJsonObject& object, QList<YTChapterVideoInfo>& videos);

private:
    void collectVideos(const QJsonValue& value, QList<YTChapterVideoInfo>& videos, int depth);
    void takeVideoEntry(const QJsonObject& object, QList<YTChapterVideoInfo>& videos);
    void firstPageArrived(QNetworkReply* reply);
    void nextPage();
    void continuationArrived(QNetworkReply* reply);
    void finish(const YTResult<QList<YTChapterVideoInfo>>& result);
    QUrl address(const QString& path) const;

    QNetworkAccessManager& m_network;
    QUrl m_origin;
    Done m_done;
    QList<YTChapterVideoInfo> m_videos;
    QSet<QString> m_ids;
    QSet<QString> m_seenTokens;
    int m_page = 1;
    QNetworkReply* m_reply = nullptr;
};

} // namespace OnlineMedia
