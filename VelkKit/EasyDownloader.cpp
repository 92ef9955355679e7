// SPDX-License-Identifier: GPL-3.0-or-later
#include "EasyDownloader.h"

#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTimer>

namespace {

// Nothing is returned for a missing path, a folder or an unreadable date. The request then goes
// out without If-Modified-Since, so the server has no ground to answer 304.
std::optional<QDateTime> modificationDate(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const QDateTime when = info.lastModified();
    return when.isValid() ? std::optional<QDateTime>(when) : std::nullopt;
}

// A write that failed: its worded text, with the system's reason as the detail.
EasyDownloader::Error writeError(const QString& text, const QString& reason) {
    // The worded text may already hold the reason; detail keeps the reason alone, so that a caller
    // can word its own sentence around it.
    EasyDownloader::Error error{EasyDownloader::Error::Kind::io, 0, text};
    error.detail = reason;
    return error;
}

// Without an HTTP status the attribute is an invalid variant and toInt() gives 0, so 0 stands for
// "no HTTP answer" wherever a status is compared.
int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

EasyDownloader::Error responseError(const QNetworkReply& reply) {
    const int status = statusOf(reply);
    // The address is the one the reply ended at, after redirects. User info and query are left out
    // because they can carry credentials and the message is meant for the log.
    return {EasyDownloader::Error::Kind::response, status,
            QStringLiteral("The server answered %1 for %2.")
                .arg(status)
                .arg(reply.url().toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery))};
}

} // namespace

float EasyDownloader::Progress::fraction() const {
    if (bytesExpectedToDownload)
        return float(bytesDownloaded) / float(*bytesExpectedToDownload);
    // Without a byte total for the list, every item weighs the same whatever its size. With 4
    // items, index 1 and 50 of 100 bytes in, this gives (0.5 + 1) / 4 = 0.375; when the item's
    // size is unknown too, it stays at 1 / 4 until the next item begins.
    if (numberOfItems <= 0)
        return 0;
    if (bytesExpectedToDownloadForItem)
        return (float(double(bytesDownloadedForItem) / double(*bytesExpectedToDownloadForItem)) + float(itemIndex)) /
               float(numberOfItems);
    return float(itemIndex) / float(numberOfItems);
}

EasyDownloader::EasyDownloader(QNetworkAccessManager& network, QList<Item> items, bool expectsPreciseProgress,
                               CachePolicy cachePolicy, double timeoutInterval, QMap<QString, QString> requestHeaders,
                               QObject* parent)
    : QObject(parent), m_network(network), m_items(std::move(items)), m_precise(expectsPreciseProgress),
      m_cachePolicy(cachePolicy), m_timeout(timeoutInterval), m_headers(std::move(requestHeaders)) {
    // One flag per item, at the item's index; probe() sets it and download() passes over the items
    // it marks.
    m_skip = QList<bool>(m_items.size(), false);
    // The run waits for the event loop, which gives the creator time to set the redirect filter
    // and register handlers. With this as the context, nothing runs if the object is deleted
    // first.
    QTimer::singleShot(0, this, &EasyDownloader::run);
}

EasyDownloader::EasyDownloader(QNetworkAccessManager& network, const QList<QPair<QUrl, QString>>& pairs,
                               bool expectsPreciseProgress, CachePolicy cachePolicy, double timeoutInterval,
                               QMap<QString, QString> requestHeaders, QObject* parent)
    : EasyDownloader(
          network,
          [&pairs] {
              // The lambda is called on the spot, so holding pairs by reference is sound. Policy
              // and time-out are left empty in each item, which makes policy() and send() fall
              // back to the values of the whole run.
              QList<Item> items;
              for (const auto& [url, destination] : pairs)
                  items.append(Item{url, destination, std::nullopt, std::nullopt, {}, false});
              return items;
          }(),
          expectsPreciseProgress, cachePolicy, timeoutInterval, std::move(requestHeaders), parent) {}

// Waiting completion handlers are not told: destruction is silent, unlike cancel(). The destructor
// has to be defined in this source because the header only declares FileWrite::Writer and QFile,
// and unique_ptr needs the complete types to delete them.
EasyDownloader::~EasyDownloader() {
    dropReply();
    if (m_save)
        m_save->discard();
}

// ---- Listeners.

EasyDownloader::Progress EasyDownloader::currentProgress() const {
    return {m_bytesDownloaded.value_or(0), m_bytesExpected,         m_currentItem,
            int(m_items.size()),           m_itemBytes.value_or(0), m_itemExpected};
}

void EasyDownloader::onProgress(std::function<void(const Progress&)> handler) {
    // m_bytesDownloaded stays empty until the first body bytes are counted, so an early handler is
    // not called with a meaningless zero. After the end a handler still gets the last state once,
    // but is not kept.
    if (m_bytesDownloaded)
        handler(currentProgress());
    if (!m_result)
        m_progressHandlers.append(std::move(handler));
}

void EasyDownloader::onItemProgress(
    std::function<void(qint64, std::optional<qint64>, int, qint64, std::optional<qint64>)> handler) {
    // The narrower listeners all wrap onProgress(), so the rule about the immediate first call and
    // the end of the run holds for them too.
    onProgress([handler](const Progress& p) {
        handler(p.bytesDownloaded, p.bytesExpectedToDownload, p.itemIndex, p.bytesDownloadedForItem,
                p.bytesExpectedToDownloadForItem);
    });
}

void EasyDownloader::onByteProgress(std::function<void(qint64, std::optional<qint64>)> handler) {
    onProgress([handler](const Progress& p) { handler(p.bytesDownloaded, p.bytesExpectedToDownload); });
}

void EasyDownloader::onProgressFraction(std::function<void(float)> handler) {
    onProgress([handler](const Progress& p) { handler(p.fraction()); });
}

void EasyDownloader::completion(std::function<void(const Result&)> done) {
    if (m_result)
        done(*m_result);
    else
        m_completionHandlers.append(std::move(done));
}

void EasyDownloader::notify() {
    const Progress progress = currentProgress();
    // A copy is walked, because a handler may register another one or cancel the run, and either
    // changes the member list.
    const auto handlers = m_progressHandlers;
    for (const auto& handler : handlers)
        handler(progress);
}

void EasyDownloader::complete(const Result& result) {
    // The first result wins. This lets cancel() be called after the end, or from within a handler,
    // without a second report.
    if (m_result)
        return;
    // The outer optional says that the run has ended, the inner one whether it failed: success is
    // a set m_result holding an empty Result. It is set before any handler runs, so a handler that
    // calls completion() again is answered at once.
    m_result = result;
    // The handlers are taken out of the member first, so that each runs once, and dropping both
    // lists releases whatever the handlers captured.
    const auto handlers = std::move(m_completionHandlers);
    m_completionHandlers.clear();
    m_progressHandlers.clear();
    for (const auto& handler : handlers)
        handler(result);
}

void EasyDownloader::cancel() {
    if (m_cancelled)
        return;
    // Set before the handlers run, so that a handler calling cancel() again returns at once and
    // probe(), download() and itemDone() go no further.
    m_cancelled = true;
    complete(Error{Error::Kind::cancelled, 0, QStringLiteral("The download was cancelled.")});
    dropReply();
    if (m_save) {
        m_save->discard();
        m_save.reset();
    }
    // Closing a resumable part leaves the bytes written so far at the destination, from where a
    // later run can continue.
    m_part.reset();
}

void EasyDownloader::dropReply() {
    if (QNetworkReply* reply = m_reply) {
        // Order matters: abort() emits finished, possibly within the call. With the member cleared
        // and the signals disconnected first, a dropped reply cannot be taken for a failed
        // transfer. deleteLater() is needed because this can be reached from one of the reply's
        // own signals.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

// ---- Requests.

EasyDownloader::CachePolicy EasyDownloader::policy(const Item& item) const {
    // A part that grows is never judged by its date.
    if (item.resumable)
        return CachePolicy::reloadIgnoringLocalCacheData;
    // The item's own rule goes before that of the run.
    return item.cachePolicy.value_or(m_cachePolicy);
}

QNetworkReply* EasyDownloader::send(const Item& item, const QByteArray& method, const std::optional<QDateTime>& date,
                                    qint64 rangeFrom) {
    QNetworkRequest request(item.url);
    // Qt's own network cache is kept out in both directions; whether a file is kept is decided
    // here, by the policy and the date of the destination.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Seconds become the milliseconds Qt expects: 1.5 gives 1500. The limit is on a stretch
    // without any bytes moving, not on the whole transfer.
    request.setTransferTimeout(int(item.timeoutInterval.value_or(m_timeout) * 1000.0));
    // Headers of the item replace those of the run under the same key. The date and range are set
    // after both, so they win over a caller's header of the same name.
    QMap<QString, QString> headers = m_headers;
    for (auto it = item.requestHeaders.begin(); it != item.requestHeaders.end(); ++it)
        headers.insert(it.key(), it.value());
    for (auto it = headers.begin(); it != headers.end(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    if (date)
        request.setRawHeader("If-Modified-Since", httpDate(*date).toLatin1());
    if (rangeFrom > 0) {
        // An open range: with 400 bytes kept it reads "bytes=400-", asking for everything from the
        // 401st byte on.
        request.setRawHeader("Range", "bytes=" + QByteArray::number(rangeFrom) + '-');
        // Byte offsets only mean something in the file itself, not in a compressed form of it.
        request.setRawHeader("Accept-Encoding", "identity");
    }
    // Under the user-verified policy Qt holds each redirect until redirectAllowed is emitted, so
    // the filter sees every hop before it is followed. The connection has the reply as its context
    // and holds a copy of the filter, so it needs nothing from this object.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, m_redirectFilter
                                                                       ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = method == "HEAD" ? m_network.head(request) : m_network.get(request);
    if (m_redirectFilter)
        connect(reply, &QNetworkReply::redirected, reply, [reply, filter = m_redirectFilter](const QUrl& url) {
            if (filter(url))
                emit reply->redirectAllowed();
            else {
                // The address must be stored before abort(), since finished may be handled inside
                // that call and transportError() looks for the property.
                reply->setProperty("refusedRedirect", url.toDisplayString(QUrl::RemoveUserInfo));
                reply->abort();
            }
        });
    return reply;
}

EasyDownloader::Error EasyDownloader::transportError(QNetworkReply& reply) const {
    // Asked first, because the abort after a refused redirect leaves the same "cancelled" code
    // that is read as a time-out below.
    if (const QVariant refused = reply.property("refusedRedirect"); refused.isValid()) {
        Error error{Error::Kind::network, 0, QStringLiteral("Refused to follow a redirect to ") + refused.toString()};
        error.refusedAddress = refused.toString();
        return error;
    }
    // A transfer time-out ends the reply as "cancelled" too; cancel() drops its reply before aborting it.
    const bool timedOut =
        reply.error() == QNetworkReply::TimeoutError || reply.error() == QNetworkReply::OperationCanceledError;
    Error error{timedOut ? Error::Kind::timeout : Error::Kind::network, 0,
                (timedOut ? QStringLiteral("The download timed out: ") : QStringLiteral("The download broke off: ")) +
                    reply.errorString()};
    error.networkError = timedOut ? int(QNetworkReply::TimeoutError) : int(reply.error());
    error.detail = reply.errorString();
    return error;
}

// ---- The run.

void EasyDownloader::run() {
    // A cancel() before the event loop came round has already given the result.
    if (m_result)
        return;
    if (m_precise) {
        // Zero is the start of a sum that probe() adds to. Without precise progress the total
        // stays empty, and fraction() counts by items instead.
        m_bytesExpected = 0;
        probe(0);
    } else
        download(0);
}

void EasyDownloader::probe(int index) {
    if (m_cancelled)
        return;
    if (index >= m_items.size()) {
        download(0);
        return;
    }
    const Item& item = m_items[index];
    const CachePolicy effective = policy(item);
    std::optional<QDateTime> date;
    if (effective == CachePolicy::returnCacheDataIfUnmodifiedElseLoad)
        date = modificationDate(item.destination);
    if (effective == CachePolicy::returnCacheDataElseLoad && QFileInfo::exists(item.destination)) {
        // An existing file settles the matter without a request, and its size is not added to the
        // total. The next step goes through a timer so that a long row of kept files does not nest
        // call within call.
        m_skip[index] = true;
        QTimer::singleShot(0, this, [this, index] { probe(index + 1); });
        return;
    }
    QNetworkReply* reply = send(item, "HEAD", date, 0);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, index] {
        // A reply that was dropped or replaced must not move the run on.
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        // Deletion waits for the event loop, so the reply can still be read in the rest of this
        // handler.
        reply->deleteLater();
        const int status = statusOf(*reply);
        if (status == 0) {
            if (reply->error() != QNetworkReply::NoError)
                return complete(transportError(*reply));
            m_bytesExpected.reset(); // an answer that is not HTTP gives no size
        } else if (status == 304) {
            // Unmodified: the file stays, and nothing is added to the expected bytes because
            // nothing will be fetched for it.
            m_skip[index] = true;
        } else if (status != 200) {
            return complete(responseError(*reply));
        } else {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() >= 0) {
                // One unknown size makes the whole total unknown, for good: sizes of 1000, none
                // and 500 leave it empty rather than at 1500, since later sizes are only added to
                // a total that still exists.
                if (m_bytesExpected)
                    *m_bytesExpected += length.toLongLong();
            } else
                m_bytesExpected.reset();
        }
        probe(index + 1);
    });
}

void EasyDownloader::download(int index) {
    if (m_cancelled)
        return;
    if (index >= m_items.size()) {
        // Past the last item without an error: the run succeeded. An empty list arrives here
        // directly.
        complete(std::nullopt);
        return;
    }
    m_currentItem = index;
    if (m_skip[index]) {
        QTimer::singleShot(0, this, [this, index] { download(index + 1); });
        return;
    }
    // The counts of the item before must not show as progress of this one.
    m_itemBytes.reset();
    m_itemExpected.reset();
    const Item& item = m_items[index];
    m_rangeFrom = 0;
    if (item.resumable) {
        const QFileInfo kept(item.destination);
        // A missing or empty part gives 0, which makes send() leave out the Range header and ask
        // for the whole file.
        m_rangeFrom = kept.isFile() ? kept.size() : 0;
    }
    sendGet(index);
}

void EasyDownloader::sendGet(int index) {
    const Item& item = m_items[index];
    std::optional<QDateTime> date;
    if (policy(item) == CachePolicy::returnCacheDataIfUnmodifiedElseLoad)
        date = modificationDate(item.destination);
    // Everything known about one transfer is reset here rather than in download(), because
    // restartWithoutRange() sends the same item a second time. m_rangeFrom is the exception: the
    // caller sets it beforehand.
    m_answerDecided = false;
    m_answerAccepted = false;
    m_lastReceived = 0;
    m_bodyBytes = 0;
    m_writeError.clear();
    m_save.reset();
    m_part.reset();
    QNetworkReply* reply = send(item, "GET", date, m_rangeFrom);
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &EasyDownloader::onGetData);
    connect(reply, &QNetworkReply::downloadProgress, this, &EasyDownloader::onGetProgress);
    connect(reply, &QNetworkReply::finished, this, &EasyDownloader::onGetFinished);
}

bool EasyDownloader::acceptAnswer(QNetworkReply& reply) {
    // Runs once for each reply, on its first body bytes or at its end if it had none. False means
    // one of three things: the request is being sent again, the status brings no file, or the file
    // could not be opened, in which case m_writeError is set.
    m_answerDecided = true;
    const int status = statusOf(reply);
    const Item& item = m_items[m_currentItem];
    if (m_rangeFrom > 0) {
        // With 400 bytes kept, a 206 with "bytes 400-999/1000" can be appended. A 206 that starts
        // elsewhere or stops short of the end would leave a damaged file, so it is treated like
        // any other unusable answer.
        if (!(status == 206 && continuesAt(reply.rawHeader("Content-Range"), m_rangeFrom)) && status != 200) {
            restartWithoutRange();
            return false;
        }
        if (status == 200)
            m_rangeFrom = 0; // the whole file again: the kept part is replaced
    } else if (status != 200) {
        return false; // 304 and errors are decided when the reply ends
    }
    if (item.resumable) {
        m_part = std::make_unique<QFile>(item.destination);
        // m_rangeFrom was set to 0 above if the server sent the whole file, so that case
        // truncates; only a matching 206 appends.
        if (!m_part->open(m_rangeFrom > 0 ? QIODevice::WriteOnly | QIODevice::Append
                                          : QIODevice::WriteOnly | QIODevice::Truncate))
            m_writeError = m_part->errorString();
    } else {
        m_save = std::make_unique<FileWrite::Writer>(item.destination);
        if (!m_save->open())
            m_writeError = m_save->failure()->words;
    }
    m_answerAccepted = m_writeError.isEmpty();
    return m_answerAccepted;
}

void EasyDownloader::restartWithoutRange() {
    // Leaves m_reply empty, by which onGetFinished() recognises that its reply has been given up.
    dropReply();
    m_rangeFrom = 0;
    // The part is emptied now, so that a later attempt does not offer the same rejected bytes
    // again even if the new request gets no answer.
    if (QFile::exists(m_items[m_currentItem].destination))
        QFile::resize(m_items[m_currentItem].destination, 0);
    // The bytes of the kept part no longer count.
    m_itemBytes.reset();
    m_itemExpected.reset();
    // The new request waits until the old reply's signal handler has returned. With m_rangeFrom at
    // 0, acceptAnswer() cannot come here again for this item, so there is no endless repeat.
    QTimer::singleShot(0, this, [this, index = m_currentItem] {
        if (!m_cancelled)
            sendGet(index);
    });
}

void EasyDownloader::onGetData() {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    if (!m_answerDecided && !acceptAnswer(*reply))
        return;
    // The data is read even when it is not wanted, so that the body of an error answer does not
    // pile up in the reply.
    const QByteArray chunk = reply->readAll();
    if (!m_answerAccepted || !m_writeError.isEmpty())
        return;
    // QFile may write fewer bytes than given; a short count is a failure just as an error is.
    const bool written = m_part ? m_part->write(chunk) == chunk.size() : m_save->write(chunk);
    if (!written) {
        m_writeError = m_part ? m_part->errorString() : m_save->failure()->words;
        // The abort can run onGetFinished() within this call, which reports m_writeError and
        // releases the files. The text must therefore be set before, and the transfer's state left
        // alone afterwards.
        reply->abort();
        return;
    }
    m_bodyBytes += chunk.size();
}

void EasyDownloader::onGetProgress(qint64 received, qint64 total) {
    if (!m_reply || received <= 0 || (m_answerDecided && !m_answerAccepted))
        return;
    // Bodies of error pages are not counted as progress.
    const int status = statusOf(*m_reply);
    if (status != 200 && status != 206)
        return;
    // Qt reports the bytes of this reply so far, while the run's total needs only what is new.
    // After 100 and then 250 bytes the delta is 150; in a part continued from 400, the item then
    // stands at 650.
    const qint64 delta = received - m_lastReceived;
    m_lastReceived = received;
    m_itemBytes = m_rangeFrom + received;
    // Qt gives -1 when the length is unknown, which becomes an empty value.
    m_itemExpected = total > 0 ? std::optional<qint64>(m_rangeFrom + total) : std::nullopt;
    m_bytesDownloaded = m_bytesDownloaded ? *m_bytesDownloaded + delta : delta;
    notify();
}

void EasyDownloader::onGetFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // An answer without a body sends no readyRead, so it is judged here. This is also how an empty
    // file with status 200 gets opened and stored.
    if (!m_answerDecided && statusOf(*reply) != 0 && !acceptAnswer(*reply) && m_reply != reply)
        return; // sent again without a range
    onGetData();
    if (m_reply != reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    if (m_cancelled)
        return;
    const int index = m_currentItem;
    const int status = statusOf(*reply);
    // The older file at an ordinary destination stays, as the new one was never renamed over it. A
    // resumable part is only closed and keeps its bytes.
    auto fail = [this, index](const Error& error) {
        if (m_save)
            m_save->discard();
        m_save.reset();
        m_part.reset();
        itemDone(index, error);
    };
    // Comes first because the abort after a failed write also leaves an error on the reply, which
    // would be told as a time-out.
    if (!m_writeError.isEmpty())
        return fail(writeError(MText::sysCannotWriteTheFile1().arg(m_writeError), m_writeError));
    // Not an accepted answer, yet a success: the existing file is current and was not opened.
    if (status == 304)
        return itemDone(index, std::nullopt);
    if (status == 0)
        return fail(transportError(*reply));
    // A connection that failed after a followed redirect keeps the first
    // hop's 3xx as its status: the failure is the transport's.
    const int code = int(reply->error());
    // Qt numbers its connection and proxy errors below ContentAccessDenied and the errors about
    // content from there on, so the code tells a broken connection from a server that refused.
    if (!m_answerAccepted)
        return fail(code > 0 && code < int(QNetworkReply::ContentAccessDenied) ? transportError(*reply)
                                                                               : responseError(*reply));
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // Checked ahead of reply->error(), so that a body cut short is told with its counts.
    // Content-Length covers only this answer: continuing from 400 with 600 announced and 500
    // arrived is reported as 900 of 1000.
    if (announced.isValid() && announced.toLongLong() != m_bodyBytes) {
        Error error{Error::Kind::network, 0,
                    QStringLiteral("The download is incomplete: %1 of %2 bytes arrived.")
                        .arg(m_rangeFrom + m_bodyBytes)
                        .arg(m_rangeFrom + announced.toLongLong())};
        error.bytesArrived = m_rangeFrom + m_bodyBytes;
        error.bytesAnnounced = m_rangeFrom + announced.toLongLong();
        return fail(error);
    }
    if (reply->error() != QNetworkReply::NoError)
        return fail(transportError(*reply));
    const std::optional<QDateTime> stamp = reply->hasRawHeader("Last-Modified")
                                               ? parseHttpDate(QString::fromLatin1(reply->rawHeader("Last-Modified")))
                                               : std::nullopt;
    QFile* stored = nullptr;
    if (m_part) {
        // Buffered bytes may reach the disk only now, so a full disk can first show here; close()
        // would give no result to check.
        if (!m_part->flush())
            return fail(writeError(MText::sysCannotWriteTheFile1().arg(m_part->errorString()), m_part->errorString()));
        m_part->close();
        stored = m_part.get();
    } else if (m_save) {
        // The rename over the destination: an older file stays until this moment.
        if (!m_save->commit())
            return fail(writeError(m_save->failure()->text(), m_save->failure()->text()));
    }
    // The server's date goes onto the stored file, where modificationDate() finds it for the next
    // If-Modified-Since. It is set after the rename, through a newly opened file, as setFileTime()
    // needs one that is open; ReadWrite keeps the content.
    if (stamp) {
        QFile file(m_items[index].destination);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(*stamp, QFileDevice::FileModificationTime)) {
            m_save.reset();
            m_part.reset();
            return itemDone(index,
                            writeError(MText::sysCannotSetTheFileSDate1().arg(file.errorString()), file.errorString()));
        }
    }
    Q_UNUSED(stored);
    m_save.reset();
    m_part.reset();
    itemDone(index, std::nullopt);
}

void EasyDownloader::itemDone(int index, const Result& result) {
    if (m_cancelled)
        return;
    // The first failing item ends the whole run; later items are not asked for, and files already
    // stored remain.
    if (result)
        return complete(result);
    download(index + 1);
}

// ---- Helpers.

QString EasyDownloader::httpDate(const QDateTime& when) {
    // The fixed English locale keeps day and month names independent of the user's language, as
    // HTTP requires.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
}

std::optional<QDateTime> EasyDownloader::parseHttpDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^[A-Z][a-z]{2}, \\d{2} [A-Z][a-z]{2} \\d{4} \\d{2}:\\d{2}:\\d{2} GMT$"));
    if (!form.match(text.trimmed()).hasMatch())
        return std::nullopt;
    // The last four characters, " GMT", are cut off before reading, so the result has no zone of
    // its own yet.
    QDateTime when =
        QLocale(QLocale::English, QLocale::UnitedStates)
            .toDateTime(text.trimmed().left(text.trimmed().size() - 4), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!when.isValid())
        return std::nullopt;
    // Keeps the clock digits and declares them to be UTC: 08:49:37 stays 08:49:37 instead of being
    // converted from local time.
    when.setTimeZone(QTimeZone::utc());
    return when;
}

bool EasyDownloader::continuesAt(const QByteArray& contentRange, qint64 offset) {
    // Eighteen digits always fit a qint64, so the conversions below cannot overflow. A total given
    // as "*" does not match, since the end of the file could not be checked.
    static const QRegularExpression form(QStringLiteral("^bytes (\\d{1,18})-(\\d{1,18})/(\\d{1,18})$"));
    const auto match = form.match(QString::fromLatin1(contentRange.trimmed()));
    if (!match.hasMatch())
        return false;
    const qint64 first = match.captured(1).toLongLong();
    const qint64 last = match.captured(2).toLongLong();
    const qint64 total = match.captured(3).toLongLong();
    // Positions count from 0 and last is included: "bytes 400-999/1000" continues a part of 400
    // bytes, as 999 is 1000 - 1, while "bytes 400-899/1000" is refused.
    return first == offset && last >= first && last == total - 1;
}
