// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"
#include "vocab/PersistedEnums.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
struct RTask;

// The query vocabulary that the pre-recorded requests and the live stream
// share. Every value is percent-encoded, so no value can add an item.
namespace DeepgramQuery {

using Items = QList<QPair<QString, QString>>;

// "nova", "nova-2", ...
QString tierName(DeepGramTier tier);
// The model item's value: the tier, with the domain for English ("nova-2-meeting");
// a pre-recorded Whisper run names its size instead.
QString modelValue(DeepGramTier tier, const QString& lang, DeepGramModel domain,
                   std::optional<DeepGramWhisperSize> whisperSize = std::nullopt);
// key=value items joined by "&", the values percent-encoded.
QString join(const Items& items);
// The query of a task's pre-recorded request.
QString preRecorded(const RTask& task);
// The query of a live stream.
QString streaming(const QString& lang, DeepGramTier tier, DeepGramModel domain);

} // namespace DeepgramQuery

// The Deepgram REST client: uploads a WAV file for transcription with its
// progress written onto the task, and reads the account's first project and
// its balance. The API key is read from the keychain before each request,
// sent only in the "Authorization" header, and never logged nor put in an
// error. Lives on the main thread; each call completes there once.
class DeepGramClient : public QObject {
    Q_OBJECT
public:
    static QUrl defaultHost();

    // The host may be a loopback address in the clear (tests); anything else
    // must be https.
    explicit DeepGramClient(QNetworkAccessManager& network, QUrl host = defaultHost(), QObject* parent = nullptr);

    // The reply body (a JSON text) or why there is none.
    struct Reply {
        QByteArray json;
        std::optional<DomainError> error;
        // Ended by cancel(): neither a transcript nor a failure.
        bool cancelled = false;
    };

    // Uploads the file, streamed from disk, to "/v1/listen?" + query (built by
    // DeepgramQuery). Upload progress goes into the task's currentPrecent; at
    // 100 % the task waits for the result. A failure (no key, transport,
    // refusal, a status other than 2xx, a body that is not JSON) completes
    // with an error and, except for a missing key, is recorded on the task
    // (remoteState error, remoteErr).
    void transcribeFile(const QString& filePath, const QString& taskId, const QString& query,
                        std::function<void(Reply)> done);
    // Ends the upload or the wait for its transcript: it completes, cancelled,
    // and nothing is recorded on the task.
    void cancel();

    // The account's first project id, stored in deepgram_project_id; none
    // (without an error) when the account lists no project or an id that is
    // not a plain identifier.
    void fetchProjectId(std::function<void(std::optional<QString> id, std::optional<DomainError>)> done);
    // The first balance amount with two decimals; empty when there is none.
    void fetchBalance(const QString& projectId,
                      std::function<void(std::optional<QString> balance, std::optional<DomainError>)> done);

    // A project id that may enter a request path.
    static bool isPlainId(const QString& id);

private:
    QUrl address(const QByteArray& pathAndQuery) const;
    std::optional<DomainError> keyProblem(const QString& key, const QUrl& url) const;
    void getJson(const QByteArray& path, std::function<void(QByteArray, std::optional<DomainError>)> done);

    QNetworkAccessManager& m_network;
    QUrl m_host;
    QPointer<QNetworkReply> m_upload;
    bool m_cancelled = false;
};

// The balance check of the configuration view: the account's first project,
// then its balance, as the message to show ("🎉 … $12.35"); a failed request's
// error, or the text that no project could be found.
void checkDeepgramBalance(DeepGramClient& client, std::function<void(QString message)> done);
