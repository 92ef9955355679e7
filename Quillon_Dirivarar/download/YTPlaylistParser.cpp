// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/YTPlaylistParser.h"

#include "download/UniTexts.h"

#include "shared/LogMan.h"
#include "texts/NetworkWords.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>

namespace OnlineMedia {

namespace {

// A playlist's page or one of its continuations: a few megabytes at most.
constexpr qint64 kMaxPageBytes = 16 * 1024 * 1024;

// Only the playlist page request in fetchPlaylist sends this one; the browse requests in nextPage
// send browseAgent, which ends before the "(KHTML, like Gecko)" part.
const QByteArray pageAgent = QByteArrayLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 "
                                               "(KHTML, like Gecko) Chrome/91.0.4472.114 Safari/537.36");
const QByteArray browseAgent = QByteArrayLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36");

void console(const QString& line) {
    LogMan::download().debug(QStringLiteral("playlist: ") + line);
}

// The title of a video entry in one of its two forms.
std::optional<QString> entryTitle(const QJsonObject& title, bool runsForm) {
    // An empty simpleText is still a string and so counts as a title; only a missing or non-string
    // value gives none.
    if (!runsForm) {
        const QJsonValue simple = title.value(QStringLiteral("simpleText"));
        return simple.isString() ? std::optional<QString>(simple.toString()) : std::nullopt;
    }
    // Only the first run is read: a title of the runs "Part " and "two" gives "Part ".
    const QJsonValue runs = title.value(QStringLiteral("runs"));
    if (!runs.isArray() || runs.toArray().isEmpty() || !runs.toArray().first().isObject())
        return std::nullopt;
    const QJsonValue text = runs.toArray().first().toObject().value(QStringLiteral("text"));
    return text.isString() ? std::optional<QString>(text.toString()) : std::nullopt;
}

// Goes down four nested keys. A missing key reads as undefined, which is no object, so the next
// round or the last test gives none. An empty token is returned as it is, and nextPage takes it
// for the end of the list.
std::optional<QString> continuationAt(const QJsonObject& object) {
    QJsonValue step = object;
    for (const char* key : {"continuationItemRenderer", "continuationEndpoint", "continuationCommand", "token"}) {
        if (!step.isObject())
            return std::nullopt;
        step = step.toObject().value(QLatin1String(key));
    }
    return step.isString() ? std::optional<QString>(step.toString()) : std::nullopt;
}

// The connection failed; an answer with an HTTP error status still has a
// body to read (the site's status is not examined).
bool isTransportError(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy errors from 1 to 199, content errors from 200, protocol
    // errors from 300 and server errors from 400. A 404 arrives as 203 and a 503 as 403, so both
    // are read on, while a refused connection, 1, ends the read.
    const int code = int(error);
    return (code >= 1 && code < 200) || (code >= 300 && code < 400);
}

} // namespace

// The manager is kept by reference and must outlive the reader.
YTPlaylistParser::YTPlaylistParser(QNetworkAccessManager& network, QUrl origin, QObject* parent)
    : QObject(parent), m_network(network), m_origin(std::move(origin)) {}

YTPlaylistParser::~YTPlaylistParser() {
    // The disconnect must come first: abort() emits finished, which would otherwise run a handler,
    // and through it the caller's callback, during destruction. The reply handlers null m_reply,
    // so there is only something to stop while a request is under way.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QUrl YTPlaylistParser::address(const QString& path) const {
    QUrl url = m_origin;
    url.setPath(path);
    return url;
}

std::optional<QString> YTPlaylistParser::playlistId(const QString& url, QString* error) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()) {
        if (error)
            *error = parsed.errorString().isEmpty() ? UniTexts::textBadURL() : parsed.errorString();
        return std::nullopt;
    }
    // The first item named "list"; "list" without "=" has no value, "list=" an empty one.
    for (const QString& item : parsed.query(QUrl::FullyEncoded).split(QLatin1Char('&'))) {
        // For "list=PL1" the name is the four characters before the sign. It is decoded before the
        // comparison, so "l%69st=PL1" is found as well.
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        const QString name = QUrl::fromPercentEncoding(item.left(equals < 0 ? item.size() : equals).toUtf8());
        if (name != QLatin1String("list"))
            continue;
        // A bare "list" ends the search as a failure, even if a later item has a value.
        if (equals < 0)
            break;
        QString value = item.mid(equals + 1);
        // The plus signs must go before the percent decoding, or an encoded plus would be lost as
        // well: "a+b%2Bc" becomes "a b+c".
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        return QUrl::fromPercentEncoding(value.toUtf8());
    }
    if (error)
        *error = Texts::textUnableToRetrievePlaylistId();
    return std::nullopt;
}

std::optional<QJsonObject> YTPlaylistParser::initialData(const QString& page) {
    static const QString start = QStringLiteral("var ytInitialData = ");
    static const QString end = QStringLiteral(";</script>");
    const qsizetype from = page.indexOf(start);
    if (from < 0)
        return std::nullopt;
    const qsizetype dataStart = from + start.size();
    // The search starts behind the opening marker, so the end of an earlier script cannot match.
    // The cut stops at the first end marker; if that leaves broken JSON, the document below holds
    // no object and the result is none.
    const qsizetype to = page.indexOf(end, dataStart);
    if (to < 0)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(page.mid(dataStart, to - dataStart).toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

void YTPlaylistParser::fetchPlaylist(const QString& url, Done done) {
    // Stored before the address is examined, because an address without a list id is answered
    // through finish() at once: the callback can run before this method returns. The token and the
    // key are not reset here; firstPageArrived sees to them.
    m_done = std::move(done);
    m_videos.clear();
    m_ids.clear();
    m_seenTokens.clear();
    m_page = 1;
    QString error;
    const auto id = playlistId(url, &error);
    if (!id) {
        finish(YTResult<QList<YTChapterVideoInfo>>::failure(error));
        return;
    }
    console(QStringLiteral("🔄 正在获取播放列表: ") + *id);
    QUrl page = address(QStringLiteral("/playlist"));
    // The id was decoded by playlistId and is encoded again, so that an "&" or "#" within it stays
    // part of the value.
    page.setQuery(QStringLiteral("list=") + QString::fromLatin1(QUrl::toPercentEncoding(*id)), QUrl::StrictMode);
    QNetworkRequest request(page);
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("User-Agent", pageAgent);
    // A public page: the site may send it on to another of its hosts.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network.get(request);
    NetworkAccess::limitReply(m_reply, kMaxPageBytes);
    // The handler gets the reply as an argument, since it sets m_reply to null before it reads the
    // answer.
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply] { firstPageArrived(reply); });
}

void YTPlaylistParser::firstPageArrived(QNetworkReply* reply) {
    // From here the destructor no longer has this reply to abort. It is released with deleteLater
    // because this method runs inside the reply's own signal.
    m_reply = nullptr;
    reply->deleteLater();
    if (isTransportError(reply->error())) {
        finish(YTResult<QList<YTChapterVideoInfo>>::failure(NetworkWords::failure(reply)));
        return;
    }
    struct Page {
        bool readable = true;
        std::optional<QString> key;
        std::optional<QJsonObject> data;
    };
    // A page is megabytes of HTML and JSON: read off the window's thread.
    NetworkAccess::readAway<Page>(
        this,
        [body = reply->readAll()] {
            // This step runs away from the main thread, so it works on its own copy of the body
            // and the static initialData, and hands its findings back in a Page instead of writing
            // members.
            Page page;
            // Stateless makes a character cut off at the end of the body an error, instead of a
            // state kept for a next chunk.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // The decoder does its work when the result is turned into a QString, so hasError()
            // has an answer only after this line.
            const QString text = utf8.decode(body);
            if (utf8.hasError()) {
                page.readable = false;
                return page;
            }
            // Takes everything up to the next quote, at least one character:
            // INNERTUBE_API_KEY":"abc" gives abc.
            static const QRegularExpression key(QStringLiteral("INNERTUBE_API_KEY\":\"([^\"]+)\""));
            if (const QRegularExpressionMatch match = key.match(text); match.hasMatch())
                page.key = match.captured(1);
            page.data = initialData(text);
            return page;
        },
        [this](Page page) {
            if (!page.readable) {
                finish(YTResult<QList<YTChapterVideoInfo>>::failure(
                    UniTexts::textTheOperationCouldnTBeCompletedHTMLParsingErr()));
                return;
            }
            // A page without a key leaves the one from an earlier read in place.
            if (page.key) {
                apiKey = page.key;
                console(QStringLiteral("🔑 获取到API Key: ") + *apiKey);
            }
            // parseVideos clears the token too, but it is skipped when the page has no data; a
            // token left from an earlier read would then be followed. With no data and no token,
            // nextPage reports success with an empty list.
            continuationToken.reset();
            if (page.data)
                parseVideos(*page.data, m_videos);
            nextPage();
        });
}

void YTPlaylistParser::nextPage() {
    // Every reply that could be read leads here, and this method either ends the read or sends one
    // more request. No token, or an empty one, means the last page has been read.
    if (!continuationToken || continuationToken->isEmpty()) {
        finish(YTResult<QList<YTChapterVideoInfo>>::success(m_videos));
        return;
    }
    // Counted before the tests below. The playlist page is 1 and the first continuation 2, so with
    // maxPages at 200 the read stops at 201, after at most 199 browse requests.
    ++m_page;
    console(QStringLiteral("📄 正在获取第 ") + QString::number(m_page) + QStringLiteral(" 页..."));
    // Without a key no further page can be asked for; the videos found so far still count as a
    // success.
    if (!apiKey || apiKey->isEmpty()) {
        console(QStringLiteral("⚠️ 无法获取API Key，停止获取更多页面"));
        finish(YTResult<QList<YTChapterVideoInfo>>::success(m_videos));
        return;
    }
    // A site that keeps answering with tokens, or with one it gave before,
    // would otherwise page for ever.
    if (m_page > maxPages) {
        console(QStringLiteral("page limit reached, paging stops"));
        finish(YTResult<QList<YTChapterVideoInfo>>::success(m_videos));
        return;
    }
    // If the replies bring the tokens A, B and A again, the second A ends the read before a
    // request is sent.
    if (m_seenTokens.contains(*continuationToken)) {
        console(QStringLiteral("a token came again, paging stops"));
        finish(YTResult<QList<YTChapterVideoInfo>>::success(m_videos));
        return;
    }
    m_seenTokens.insert(*continuationToken);
    QUrl browse = address(QStringLiteral("/youtubei/v1/browse"));
    browse.setQuery(QStringLiteral("key=") + QString::fromLatin1(QUrl::toPercentEncoding(*apiKey)), QUrl::StrictMode);
    QNetworkRequest request(browse);
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("User-Agent", browseAgent);
    const QJsonObject client{{QStringLiteral("clientName"), QStringLiteral("WEB")},
                             {QStringLiteral("clientVersion"), QStringLiteral("2.20240103.01.00")},
                             {QStringLiteral("hl"), QStringLiteral("en")},
                             {QStringLiteral("gl"), QStringLiteral("US")}};
    // The token travels in the body, while the key is in the address.
    const QJsonObject body{{QStringLiteral("context"), QJsonObject{{QStringLiteral("client"), client}}},
                           {QStringLiteral("continuation"), *continuationToken}};
    m_reply = m_network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    NetworkAccess::limitReply(m_reply, kMaxPageBytes);
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply] { continuationArrived(reply); });
}

void YTPlaylistParser::continuationArrived(QNetworkReply* reply) {
    m_reply = nullptr;
    reply->deleteLater();
    // A lost connection on a later page fails the whole read, whereas an HTTP error status goes on
    // to the parsing below.
    if (isTransportError(reply->error())) {
        finish(YTResult<QList<YTChapterVideoInfo>>::failure(NetworkWords::failure(reply)));
        return;
    }
    NetworkAccess::readAway<QJsonDocument>(
        this, [body = reply->readAll()] { return QJsonDocument::fromJson(body); },
        [this](const QJsonDocument& doc) {
            if (doc.isObject()) {
                parseVideos(doc.object(), m_videos);
            } else {
                // An error page or a reply too deep to read: paging ends with what was found.
                continuationToken.reset();
            }
            nextPage();
        });
}

void YTPlaylistParser::finish(const YTResult<QList<YTChapterVideoInfo>>& result) {
    // The callback is taken out of m_done before it runs, so it runs once and may itself start a
    // new fetchPlaylist. Nothing here touches a member after the call.
    if (auto done = std::exchange(m_done, nullptr))
        done(result);
}

void YTPlaylistParser::parseVideos(const QJsonObject& object, QList<YTChapterVideoInfo>& videos) {
    continuationToken.reset();
    // This method is public and may be given a list that already holds videos; their ids are noted
    // so that they are not added twice. Within one read the set is already filled and this is
    // skipped.
    if (m_ids.isEmpty())
        for (const YTChapterVideoInfo& video : videos)
            m_ids.insert(video.id);
    // Entries directly under "items" are taken first and so lead the list. The walk below meets
    // them again, but their ids are known by then.
    const QJsonValue items = object.value(QStringLiteral("items"));
    if (items.isArray())
        for (const QJsonValue& item : items.toArray())
            if (item.isObject())
                takeVideoEntry(item.toObject(), videos);
    collectVideos(object, videos, 0);
    console(QStringLiteral("📊 当前已找到 ") + QString::number(videos.size()) + QStringLiteral(" 个视频"));
    if (!continuationToken)
        console(QStringLiteral("⚠️ 未找到下一页token"));
}

void YTPlaylistParser::takeVideoEntry(const QJsonObject& object, QList<YTChapterVideoInfo>& videos) {
    const QJsonValue id = object.value(QStringLiteral("videoId"));
    const QJsonValue title = object.value(QStringLiteral("title"));
    if (!id.isString() || !title.isObject())
        return;
    // simpleText is tried first. Once it has given a title the id is in m_ids, so the second round
    // adds nothing; an entry with both forms keeps its simpleText title.
    for (const bool runsForm : {false, true}) {
        const auto text = entryTitle(title.toObject(), runsForm);
        if (!text || m_ids.contains(id.toString()))
            continue;
        m_ids.insert(id.toString());
        videos.append({address(QStringLiteral("/watch")).toString() + QStringLiteral("?v=") + id.toString(), *text,
                       id.toString()});
    }
}

void YTPlaylistParser::collectVideos(const QJsonValue& value, QList<YTChapterVideoInfo>& videos, int depth) {
    // Arrays and objects both count as a level. The reply itself is 0, so values at level 64 are
    // still read and those at 65 are dropped.
    if (depth > maxDepth)
        return;
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            collectVideos(element, videos, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    takeVideoEntry(object, videos);
    // An object with a token is not searched any deeper, but the walk goes on with its neighbours.
    // A token found later replaces this one, so the last in walking order is followed.
    if (const auto token = continuationAt(object)) {
        continuationToken = *token;
        console(QStringLiteral("🔄 找到下一页token: ") + *token);
        return;
    }
    // An object taken as a video is searched too, as it may contain others. Qt keeps the keys of a
    // JSON object sorted, so the videos are found in key order, not in the order of the text.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        collectVideos(it.value(), videos, depth + 1);
}

} // namespace OnlineMedia
