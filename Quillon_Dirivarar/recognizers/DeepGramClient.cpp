// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/DeepGramClient.h"

#include "data/EnumDisplayTexts.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "texts/NetworkWords.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

using json = nlohmann::json;

namespace DeepgramQuery {

// Talks to Deepgram over HTTP: it builds the query strings for file and live transcription,
// uploads a recording and judges the answer, and looks up the account's project and balance. Both
// kinds of request read the key from the settings and pass keyProblem before anything is sent.
// Results come back through a done callback, which may run before the call returns. The upload
// also notes its progress and failures on the stored task, while the account lookups share getJson
// and run in turn, as the balance needs the project id.
QString tierName(DeepGramTier tier) {
    return label(tier);
}

// A whisper size counts only with the whisper tier, and its stored code is then the whole value.
// Otherwise a language other than "en", "auto" included, gives the tier's name alone, and the
// domain is dropped. For English the domain follows in lower case, so an empty domain code gives
// the tier's name and "-general".
QString modelValue(DeepGramTier tier, const QString& lang, DeepGramModel domain,
                   std::optional<DeepGramWhisperSize> whisperSize) {
    if (whisperSize && tier == DeepGramTier::whisper)
        return storedCode(*whisperSize);
    if (lang != QLatin1String("en"))
        return tierName(tier);
    QString text = storedCode(domain);
    if (text.isEmpty())
        text = QStringLiteral("general");
    return tierName(tier) + QLatin1Char('-') + text.toLower();
}

// Only the values are escaped: "a&b=c" becomes "a%26b%3Dc" and cannot start another parameter.
// Keys are written as they stand, so they must need no escaping.
QString join(const Items& items) {
    QStringList parts;
    for (const auto& [key, value] : items)
        parts << key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return parts.join(QLatin1Char('&'));
}

QString preRecorded(const RTask& task) {
    Items items{{QStringLiteral("summarize"), QStringLiteral("false")},
                {QStringLiteral("paragraphs"), QStringLiteral("true")},
                {QStringLiteral("smart_format"), QStringLiteral("true")},
                {QStringLiteral("model"), modelValue(task.dgTier, task.lang, task.dgModel, task.dgWhisperSize)}};
    if (task.dgDiarize)
        items.append({QStringLiteral("diarize"), QStringLiteral("true")});
    // "auto" is this program's own word and is not sent as a language; detection is asked for in
    // its place.
    if (task.lang == QLatin1String("auto"))
        items.append({QStringLiteral("detect_language"), QStringLiteral("true")});
    else
        items.append({QStringLiteral("language"), task.lang});
    return join(items);
}

// The audio sent under this query must be 16-bit linear samples at 16000 Hz in one channel. With
// "auto" no language parameter is sent at all, and no whisper size is passed on to modelValue.
QString streaming(const QString& lang, DeepGramTier tier, DeepGramModel domain) {
    Items items{{QStringLiteral("encoding"), QStringLiteral("linear16")},
                {QStringLiteral("sample_rate"), QStringLiteral("16000")},
                {QStringLiteral("channels"), QStringLiteral("1")},
                {QStringLiteral("smart_format"), QStringLiteral("true")},
                {QStringLiteral("filler_words"), QStringLiteral("true")},
                {QStringLiteral("interim_results"), QStringLiteral("true")}};
    if (lang != QLatin1String("auto"))
        items.append({QStringLiteral("language"), lang});
    items.append({QStringLiteral("model"), modelValue(tier, lang, domain)});
    return join(items);
}

} // namespace DeepgramQuery

namespace {

// 1800 * 1000 ms is 30 minutes. Qt counts a transfer timeout from the last bytes moved, so it
// limits a stall and not the length of the whole upload.
constexpr int kUploadTimeoutMs = 1800 * 1000;
constexpr int kAccountTimeoutMs = 30 * 1000;
constexpr qint64 kTranscriptReplyBytes = 64 * 1024 * 1024;

// The failure is told as the run ends; a store that refuses to note it
// (a full disk) adds only a line to the log.
void recordRemoteError(const QString& taskId, const QString& message) {
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RTask>(taskId, [&](RTask& task) {
                task.remoteState = RRemoteState::error;
                task.remoteErr = message;
            });
        });
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("the remote error was not stored: ") + error.message());
    }
}

// The last argument makes the parser return a discarded value in place of throwing. Success means
// valid JSON of whatever kind, a bare number or null included, so the helpers below check for an
// object themselves.
std::optional<json> parse(const QByteArray& body) {
    json value = json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

// A missing key, a value that is not a string and a parent that is not an object all give nullopt,
// so callers need no checks of their own.
std::optional<QString> stringAt(const json& object, const char* key) {
    if (!object.is_object())
        return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// The first element of an array member, or null.
json firstOf(const json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->empty())
        return nullptr;
    // The element is returned as a copy, so it stays valid once the parsed document, a temporary
    // in the callers, is gone.
    return it->front();
}

} // namespace

QUrl DeepGramClient::defaultHost() {
    return QUrl(QStringLiteral("https://api.deepgram.com"));
}

// The network manager is used by reference and must outlive the client.
DeepGramClient::DeepGramClient(QNetworkAccessManager& network, QUrl host, QObject* parent)
    : QObject(parent), m_network(network), m_host(std::move(host)) {}

// Checked because an id is put unescaped into a request path: an empty id, one of 129 characters
// or one with a slash, such as "a/b", fails.
bool DeepGramClient::isPlainId(const QString& id) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,128}$"));
    return plain.match(id).hasMatch();
}

// The path and query must come already encoded, as strict mode gives an invalid URL for a
// malformed one instead of mending it. A host with the path "/dg/" loses its last slash, so
// "/v1/listen" joins it as "/dg/v1/listen".
QUrl DeepGramClient::address(const QByteArray& pathAndQuery) const {
    QByteArray base = m_host.toEncoded(QUrl::StripTrailingSlash);
    return QUrl::fromEncoded(base + pathAndQuery, QUrl::StrictMode);
}

// No value means the request may go out. Callers ask before they build the request, so a refused
// key never gets into a header.
std::optional<DomainError> DeepGramClient::keyProblem(const QString& key, const QUrl& url) const {
    if (key.isEmpty())
        return DomainError::text(Texts::textPleaseEnterDeepgramApiKeyFi());
    if (!ServiceSettings::mayCarryCredential(url))
        return DomainError::text(QStringLiteral("The Deepgram key is only sent over an encrypted connection: ") +
                                 url.toString(QUrl::RemoveQuery));
    return std::nullopt;
}

// A missing key or an unreadable file is answered through done before this returns. The key
// problem goes to done alone, while a file, network or service failure is also written to the
// task.
void DeepGramClient::transcribeFile(const QString& filePath, const QString& taskId, const QString& query,
                                    std::function<void(Reply)> done) {
    const QString key = SettingsStore::read(SettingsKey::deepgram_api_token);
    const QUrl url = address("/v1/listen?" + query.toLatin1());
    if (const auto problem = keyProblem(key, url)) {
        done(Reply{{}, problem});
        return;
    }
    LogMan::app().info(QStringLiteral("deepgram url:") + url.toString());
    // The upload reads from the file while it runs, so the file has to live on the heap and stay
    // open after this method returns.
    auto* file = new QFile(filePath, this);
    if (!file->open(QIODevice::ReadOnly)) {
        const QString message = QStringLiteral("can't read ") + filePath;
        delete file;
        recordRemoteError(taskId, message);
        done(Reply{{}, DomainError::text(message)});
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Token " + key.toUtf8());
    // The key goes nowhere but to the address typed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("audio/wav"));
    request.setTransferTimeout(kUploadTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = m_network.post(request, file);
    // Kept so that cancel can abort the running upload.
    m_upload = reply;
    // A transcript with every word's time: large for hours of speech, never this large.
    NetworkAccess::limitReply(reply, kTranscriptReplyBytes);
    // From here the file goes when the reply is deleted, whichever way the upload ends.
    file->setParent(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, [taskId](qint64 sent, qint64 total) {
        // Qt reports a total of -1 when the size is unknown; neither that nor zero gives a usable
        // fraction.
        if (total <= 0)
            return;
        // With 3,000,000 of 12,000,000 bytes sent this is 0.25. At 1.0 the task also changes to
        // waitingRemoteResult, as the rest of the wait is for the service.
        const float fraction = float(double(sent) / double(total));
        // The upload goes on when its progress cannot be stored (a full
        // disk): the transcript's rows, stored at the end, are what counts,
        // and their refusal ends the run and is told.
        try {
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RTask>(taskId, [&](RTask& task) {
                    task.currentPrecent = fraction;
                    if (fraction >= 1.0f)
                        task.state = TaskState::waitingRemoteResult;
                });
            });
        } catch (const ObjectStoreError& error) {
            LogMan::app().error(QStringLiteral("the upload's progress was not stored: ") + error.message());
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, taskId, done = std::move(done)] {
        // The reply is still emitting this signal, so it may only be deleted later, from the event
        // loop.
        reply->deleteLater();
        // An abort also ends in this handler. Testing the flag before the failure check keeps a
        // cancelled run from being stored on the task as a remote error.
        if (m_cancelled) {
            done(Reply{{}, std::nullopt, true});
            return;
        }
        // Status and body are taken out here and passed on by value, since the judging runs on
        // another thread and must not touch the reply.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QByteArray body = reply->readAll();
        if (NetworkAccess::cameToNothing(reply)) {
            const QString message = QStringLiteral("Deepgram: ") + NetworkWords::failure(reply);
            LogMan::app().error(message);
            recordRemoteError(taskId, message);
            done(Reply{{}, DomainError::text(message)});
            return;
        }
        // Judged off the window's thread: a transcript of hours is megabytes of JSON.
        NetworkAccess::readAway<std::pair<Reply, QString>>(
            this,
            [body, httpStatus = status.toInt()]() -> std::pair<Reply, QString> {
                const auto value = parse(body);
                if (value) {
                    // The service's own error comes before the HTTP status: a body with "err_code"
                    // is a failure even under status 200. Its "err_msg" is told, or the code
                    // itself when there is no message.
                    if (const auto code = stringAt(*value, "err_code")) {
                        const QString message = stringAt(*value, "err_msg").value_or(*code);
                        return {Reply{{}, DomainError::text(message)}, message};
                    }
                }
                // Tested before the parse result, so a 502 with an HTML page is told as HTTP 502
                // and not as bad JSON. A reply without a status reads as 0 and fails here too.
                if (httpStatus < 200 || httpStatus > 299) {
                    const QString message = Texts::textTheDeepgramServiceAnsweredHTTP1().arg(httpStatus);
                    return {Reply{{}, DomainError::text(message)}, message};
                }
                if (!value)
                    return {Reply{{}, DomainError::text(Texts::textCantParseResponseToJsonObject())},
                            Texts::textCantParseResponseToJsonObject()};
                // The body goes on as raw bytes, known to parse as JSON; nothing has checked yet
                // that it holds a transcript.
                return {Reply{body, std::nullopt}, QString()};
            },
            [taskId, done](std::pair<Reply, QString> judged) {
                // The judging step only returns its message; the task is written here, before done
                // hears of the failure.
                if (judged.first.error)
                    recordRemoteError(taskId, judged.second);
                done(std::move(judged.first));
            });
    });
}

void DeepGramClient::cancel() {
    // Set before the abort, because abort() emits finished at once and the handler reads this
    // flag.
    m_cancelled = true;
    if (m_upload)
        m_upload->abort();
}

// Hands done either an error with an empty body or a body that parse has accepted. Both callers
// rely on this when they dereference parse(body) unchecked, so the check must stay ahead of the
// success call. Whether the expected members are there is left to them.
void DeepGramClient::getJson(const QByteArray& path, std::function<void(QByteArray, std::optional<DomainError>)> done) {
    const QString key = SettingsStore::read(SettingsKey::deepgram_api_token);
    const QUrl url = address(path);
    if (const auto problem = keyProblem(key, url)) {
        done({}, problem);
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("accept", "application/json");
    request.setRawHeader("Authorization", "Token " + key.toUtf8());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kAccountTimeoutMs);
    QNetworkReply* reply = m_network.get(request);
    NetworkAccess::limitReply(reply);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QByteArray body = reply->readAll();
        if (NetworkAccess::cameToNothing(reply)) {
            done({}, DomainError::text(QStringLiteral("Deepgram: ") + NetworkWords::failure(reply)));
            return;
        }
        if (!parse(body)) {
            done({}, DomainError::text(Texts::textCantParseResponseToJsonObject()));
            return;
        }
        LogMan::app().info(QStringLiteral("deepgram request response json:") + QString::fromUtf8(body));
        done(body, std::nullopt);
    });
}

// There are three outcomes: an error, an id, or neither when the answer holds no usable id. Only
// the first project listed is looked at, and its id is also stored in the settings before done
// runs.
void DeepGramClient::fetchProjectId(std::function<void(std::optional<QString>, std::optional<DomainError>)> done) {
    getJson("/v1/projects", [done = std::move(done)](QByteArray body, std::optional<DomainError> error) {
        if (error) {
            done(std::nullopt, error);
            return;
        }
        const auto id = stringAt(firstOf(*parse(body), "projects"), "project_id");
        if (!id)
            return done(std::nullopt, std::nullopt);
        if (!isPlainId(*id)) {
            LogMan::app().warning(QStringLiteral("deepgram project id refused: not a plain identifier"));
            return done(std::nullopt, std::nullopt);
        }
        SettingsStore::write(SettingsKey::deepgram_project_id, std::optional<QString>(*id));
        done(id, std::nullopt);
    });
}

void DeepGramClient::fetchBalance(const QString& projectId,
                                  std::function<void(std::optional<QString>, std::optional<DomainError>)> done) {
    // The id goes unescaped into the path below, so a malformed one is refused before a request is
    // made.
    if (!isPlainId(projectId)) {
        done(std::nullopt, DomainError::text(Texts::textNotADeepgramProjectId1().arg(projectId)));
        return;
    }
    getJson("/v1/projects/" + projectId.toLatin1() + "/balances",
            [done = std::move(done)](QByteArray body, std::optional<DomainError> error) {
                if (error) {
                    done(std::nullopt, error);
                    return;
                }
                const json first = firstOf(*parse(body), "balances");
                // An account without balances is no error: done gets an empty text, and
                // checkDeepgramBalance then shows the dollar sign with nothing after it.
                if (first.is_null())
                    return done(QString(), std::nullopt);
                // Two decimals are always written, so 12.5 becomes "12.50". An amount that is
                // missing or not a number gives "0.00".
                const auto it = first.is_object() ? first.find("amount") : first.end();
                const double amount = it != first.end() && it->is_number() ? it->get<double>() : 0.0;
                done(QString::asprintf("%.2f", amount), std::nullopt);
            });
}

// Runs the two lookups one after the other and turns each outcome, failures included, into one
// text to show, so done cannot tell success from failure. The client has to live until the second
// answer: its replies are connected with it as context, so destroying it drops them and done is
// never called.
void checkDeepgramBalance(DeepGramClient& client, std::function<void(QString)> done) {
    client.fetchProjectId(
        [&client, done = std::move(done)](std::optional<QString> id, std::optional<DomainError> error) {
            if (error)
                return done(error->localizedDescription());
            if (!id)
                return done(Texts::textCantGetDeepgramProjectPlease());
            client.fetchBalance(*id, [done](std::optional<QString> balance, std::optional<DomainError> error) {
                if (error)
                    return done(error->localizedDescription());
                done(QStringLiteral("🎉 ") + Texts::textDeepgramRemain() + QStringLiteral(" $") +
                     balance.value_or(QString()));
            });
        });
}
