// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QFile;
namespace FileWrite {
class Writer;
}

// Fetches a list of files over HTTP or HTTPS, one after another, each into a
// path the caller names, over the application's one network manager. Made
// for one run: the run starts by itself once the main thread is free again,
// and ends once, with success, an error or cancellation.
//
// A file is written beside its destination and renamed over it only when it
// arrived whole: until then an older file at the path stays as it was. With
// precise progress every size is asked for first (HEAD), so that progress
// can be told in bytes over the whole list. A small cache rule per item
// decides whether an existing file can be kept ("If-Modified-Since" on the
// request; the answer's "Last-Modified" becomes the stored file's date).
//
// A resumable item treats its destination as a part that grows: a part kept
// from an earlier attempt is continued with a Range request (appended only
// when the server answers 206 from the part's length to the file's end; a
// 200 replaces it; any other answer starts over without a range), and what
// arrived stays there when the transfer breaks off. Its user checks and moves
// the finished part itself.
//
// Lives on the main thread; every callback is called there.
class EasyDownloader : public QObject {
    Q_OBJECT
public:
    enum class CachePolicy {
        reloadIgnoringLocalCacheData,
        returnCacheDataIfUnmodifiedElseLoad,
        returnCacheDataElseLoad
    };

    struct Item {
        QUrl url;
        QString destination;
        std::optional<CachePolicy> cachePolicy;
        std::optional<double> timeoutInterval; // seconds
        QMap<QString, QString> requestHeaders;
        bool resumable = false;
    };

    struct Progress {
        qint64 bytesDownloaded = 0;
        std::optional<qint64> bytesExpectedToDownload;
        int itemIndex = 0;
        int numberOfItems = 0;
        qint64 bytesDownloadedForItem = 0;
        std::optional<qint64> bytesExpectedToDownloadForItem;
        float fraction() const;
    };

    struct Error {
        enum class Kind { timeout, network, response, io, cancelled };
        Kind kind = Kind::network;
        int httpStatus = 0; // response
        // The kit's own account, in English, for the log.
        QString message;
        // What the caller words for the person: the transport's error code
        // (QNetworkReply::NetworkError) and its own text, or the write's reason.
        int networkError = 0;
        QString detail;
        // The address a redirect pointed to that was not followed.
        QString refusedAddress;
        // A body shorter than announced: the bytes that arrived and those announced.
        qint64 bytesArrived = -1;
        qint64 bytesAnnounced = -1;
    };
    // None for success.
    using Result = std::optional<Error>;

    EasyDownloader(QNetworkAccessManager& network, QList<Item> items, bool expectsPreciseProgress,
                   CachePolicy cachePolicy, double timeoutInterval, QMap<QString, QString> requestHeaders,
                   QObject* parent = nullptr);
    EasyDownloader(QNetworkAccessManager& network, const QList<QPair<QUrl, QString>>& pairs,
                   bool expectsPreciseProgress, CachePolicy cachePolicy, double timeoutInterval,
                   QMap<QString, QString> requestHeaders, QObject* parent = nullptr);
    ~EasyDownloader() override;

    const QList<Item>& items() const { return m_items; }
    bool expectsPreciseProgress() const { return m_precise; }
    CachePolicy cachePolicy() const { return m_cachePolicy; }
    double timeoutInterval() const { return m_timeout; }
    const QMap<QString, QString>& requestHeaders() const { return m_headers; }

    // Which redirects are followed; by default those that do not go from
    // https to http. Set before the run starts.
    void setRedirectFilter(std::function<bool(const QUrl&)> filter) { m_redirectFilter = std::move(filter); }

    // A handler registered after bytes arrived is called at once with the
    // current progress; it is kept only while the run has not ended.
    void onProgress(std::function<void(const Progress&)> handler);
    void onItemProgress(std::function<void(qint64 bytes, std::optional<qint64> expected, int itemIndex,
                                           qint64 itemBytes, std::optional<qint64> itemExpected)>
                            handler);
    void onByteProgress(std::function<void(qint64 bytes, std::optional<qint64> expected)> handler);
    void onProgressFraction(std::function<void(float fraction)> handler);

    // `done` gets the run's result: at once when it has ended, else when it ends.
    // Several may wait; they are told in the order they began waiting.
    void completion(std::function<void(const Result&)> done);
    const std::optional<Result>& result() const { return m_result; }

    // Ends the run with the cancellation error, once.
    void cancel();

    // The HTTP date form ("Sun, 06 Nov 1994 08:49:37 GMT"), and its reading;
    // other date forms are not read.
    static QString httpDate(const QDateTime& when);
    static std::optional<QDateTime> parseHttpDate(const QString& text);
    // Whether a Content-Range value ("bytes first-last/total") continues a
    // file at offset and runs to its end.
    static bool continuesAt(const QByteArray& contentRange, qint64 offset);

private:
    void run();
    void probe(int index);
    void download(int index);
    void sendGet(int index);
    void onGetData();
    void onGetFinished();
    void onGetProgress(qint64 received, qint64 total);
    void itemDone(int index, const Result& result);
    void complete(const Result& result);
    void notify();
    Progress currentProgress() const;
    CachePolicy policy(const Item& item) const;
    QNetworkReply* send(const Item& item, const QByteArray& method, const std::optional<QDateTime>& date,
                        qint64 rangeFrom);
    Error transportError(QNetworkReply& reply) const;
    bool acceptAnswer(QNetworkReply& reply);
    void restartWithoutRange();
    void dropReply();

    QNetworkAccessManager& m_network;
    QList<Item> m_items;
    bool m_precise;
    CachePolicy m_cachePolicy;
    double m_timeout;
    QMap<QString, QString> m_headers;
    std::function<bool(const QUrl&)> m_redirectFilter;

    QList<std::function<void(const Progress&)>> m_progressHandlers;
    QList<std::function<void(const Result&)>> m_completionHandlers;
    std::optional<qint64> m_bytesDownloaded;
    std::optional<qint64> m_bytesExpected;
    std::optional<qint64> m_itemBytes;
    std::optional<qint64> m_itemExpected;
    std::optional<Result> m_result;
    QList<bool> m_skip;
    int m_currentItem = 0;
    QPointer<QNetworkReply> m_reply;
    bool m_cancelled = false;

    // The transfer in flight.
    std::unique_ptr<FileWrite::Writer> m_save; // beside the destination
    std::unique_ptr<QFile> m_part;             // a resumable item's destination
    qint64 m_rangeFrom = 0;                    // bytes the request continues from
    bool m_answerDecided = false;
    bool m_answerAccepted = false;
    qint64 m_lastReceived = 0;
    qint64 m_bodyBytes = 0;
    QString m_writeError;
};
