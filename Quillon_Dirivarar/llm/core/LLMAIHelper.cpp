// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMAIHelper.h"

#include "llm/core/LLMPort.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/TextHead.h"

#include <QPointer>

namespace LLMAIHelper {

// Only the path of a whole address is replaced, so a port or query already in it stays. Both
// branches check the result again, because QUrl reports a bad part through isValid instead of
// throwing.
std::optional<QUrl> makeURL(const QString& host, const QString& path) {
    if (host.toLower().startsWith(QLatin1String("http"))) {
        QUrl url(host, QUrl::StrictMode);
        // QUrl also accepts relative text without any host as valid, so the host is checked on its
        // own.
        if (!url.isValid() || url.host().isEmpty())
            return std::nullopt;
        url.setPath(path);
        // With a host set, a path that does not begin with "/" makes the whole address invalid;
        // this second check turns that into none.
        if (!url.isValid())
            return std::nullopt;
        return url;
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // Here the host must be a bare name or IP address: strict parsing refuses one with a port or a
    // slash, and the check below then returns none.
    url.setHost(host, QUrl::StrictMode);
    url.setPath(path);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

OpenAI::Configuration configuration(RLLMConnect& connect) {
    // The configuration itself drops one trailing "/" of the host.
    return OpenAI::Configuration(connect.loadApiKey(), connect.organization, connect.host, double(connect.timeout),
                                 connect.noV1);
}

std::shared_ptr<OpenAI> makeClient(RLLMConnect& connect, QNetworkAccessManager& network) {
    return std::make_shared<OpenAI>(configuration(connect), network);
}

QString firstModel(const QString& models, const QString& fallback) {
    // The names are split at ";" and not trimmed: "a;b" gives "a", while ";b" gives the fallback,
    // since the part before the first ";" is empty.
    const QString first = models.section(QLatin1Char(';'), 0, 0);
    return first.isEmpty() ? fallback : first;
}

std::function<void()> testConnection(const RLLMConnect& stored, QNetworkAccessManager& network, QObject* context,
                                     TestResult done) {
    // The client is built through a non-const reference, so the test works on its own copy and the
    // caller's record cannot be changed by it.
    RLLMConnect connect = stored;
    auto client = makeClient(connect, network);
    Chat message;
    message.role = Chat::Role::user;
    message.content = kTestPrompt;
    const ChatQuery query(firstModel(connect.models, kDefaultModel), {message});
    const QString key = connect.connectKey;
    QPointer<QObject> guard(context);
    // The callback holds the client, so it outlives this function while the request runs. The key
    // is copied for the same reason: the local record is gone by then.
    return client->chats(query, [client, key, guard, done](const OpenAIResult<ChatResult>& outcome) {
        LogMan::app().debug(
            outcome ? QStringLiteral("connection test answered: %1 choices").arg(outcome.value().choices.size())
                    : QStringLiteral("connection test failed: ") + outcome.error().localizedDescription());
        // When the context has been destroyed meanwhile, the outcome is dropped: validated stays
        // as it was and done is not called.
        if (!guard)
            return;
        LLMMain::post(guard, [key, outcome, done] {
            const bool success = outcome.hasValue();
            // A failed write is only logged; done still reports what the service answered.
            try {
                ObjectStore::write([&](WriteTxn& txn) {
                    txn.modify<RLLMConnect>(key, [&](RLLMConnect& c) { c.validated = success; });
                });
            } catch (const std::exception& e) {
                LogMan::app().error(QStringLiteral("storing the connection test failed: ") +
                                    QString::fromUtf8(e.what()));
            }
            if (!success) {
                done(false, outcome.error().localizedDescription());
                return;
            }
            const ChatResult& result = outcome.value();
            // A reply may carry no choices, or a first choice without content. Both still count as
            // success, reported without a text.
            if (!result.choices.empty() && result.choices.front().message.content) {
                const QString& text = *result.choices.front().message.content;
                // The service answers; an empty or blank answer is said in words.
                done(true, TextHead::isBlank(text) ? Texts::textTheServiceAnsweredWithAnEmptyText() : text);
            } else {
                done(true, std::nullopt);
            }
        });
    });
}

} // namespace LLMAIHelper
