// SPDX-License-Identifier: GPL-3.0-or-later
// The LibreTranslate client against the loopback stand-in: the address, the
// body, good and bad replies, a refused connection, and a run of the engine
// through the silent road.
#include "LibreStub.h"
#include "TranslationFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Translation.h"
#include "translation/LibreTranslator.h"
#include "translation/TranslateTaskViewModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

// The typed path is kept (a server behind a proxy's path) and "/translate"
// goes after it; an address typed with the endpoint already is kept as typed.
TEST(LibreTranslatorAddress, TypedPathIsKeptEndpointAfterItQueryKept) {
    // No expected value means the address must be refused. A trailing slash is dropped before the
    // endpoint is added, so "/api/v1/" gives "/api/v1/translate" and not a double slash. In
    // "/x?token=1#top" only the path grows; the query and the fragment stay behind it.
    struct Case {
        QString configured;
        std::optional<QString> expected;
    };
    const QList<Case> cases{
        {"http://127.0.0.1:5000", QString("http://127.0.0.1:5000/translate")},
        {"https://libre.example.org/api/v1/", QString("https://libre.example.org/api/v1/translate")},
        {"http://127.0.0.1:43240/libre/", QString("http://127.0.0.1:43240/libre/translate")},
        {"https://libre.example.org/translate", QString("https://libre.example.org/translate")},
        {"https://libre.example.org/libre/translate/", QString("https://libre.example.org/libre/translate")},
        {"http://host:8080/x?token=1#top", QString("http://host:8080/x/translate?token=1#top")},
        {"not an address", std::nullopt},
        {"ftp://host/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto url = LibreTranslator::makeURL(c.configured, QStringLiteral("/translate"));
        // Stops the test when only one side has a value, so the expected address below is read
        // only if there is one.
        ASSERT_EQ(url.has_value(), c.expected.has_value()) << c.configured.toStdString();
        if (url) {
            EXPECT_EQ(url->toString(), *c.expected);
        }
    }
}

TEST(LibreTranslatorBody, MembersWithAndWithoutKey) {
    const QJsonObject bare =
        QJsonDocument::fromJson(LibreTranslator::requestBody("Hello", "en", "de", std::nullopt)).object();
    // QJsonObject returns its keys sorted, so the list can be compared whole. It also proves that
    // without a key api_key is left out altogether, not sent empty.
    EXPECT_EQ(bare.keys(), (QStringList{"q", "source", "target"}));
    EXPECT_EQ(bare.value("q").toString(), QStringLiteral("Hello"));
    const QJsonObject keyed =
        QJsonDocument::fromJson(LibreTranslator::requestBody("Hello", "en", "de", QString("k"))).object();
    EXPECT_EQ(keyed.value("api_key").toString(), QStringLiteral("k"));
}

TEST(LibreTranslatorReplies, ReadTable) {
    // A row with text must be read as a translation; one without must fail with errorHas somewhere
    // in its message. The 500 row shows that a translatedText in the body wins over the status.
    // The last row is a request that got no reply at all: empty body, status 0, only the
    // transport's own words.
    struct Case {
        QByteArray body;
        int status;
        QString transport;
        std::optional<QString> text;
        QString errorHas;
    };
    const QList<Case> cases{
        {R"({"translatedText":"Hallo Welt"})", 200, {}, QString("Hallo Welt"), {}},
        {R"({"translatedText":"Hallo","detectedLanguage":{"language":"en"}})", 500, {}, QString("Hallo"), {}},
        {R"({"error":"Slowdown: 30 per 1 minute"})", 429, {}, std::nullopt, "Slowdown: 30 per 1 minute"},
        {R"({"error":"Invalid request"})", 400, {}, std::nullopt, "Invalid request"},
        {R"({"other":1})", 400, {}, std::nullopt, "translatedText"},
        {"<html>502</html>", 502, {}, std::nullopt, "not JSON (HTTP 502)"},
        {{}, 0, "Connection refused", std::nullopt, "Connection refused"},
    };
    for (const Case& c : cases) {
        const TranslateOutcome outcome = LibreTranslator::readReply(c.body, c.status, c.transport);
        if (c.text) {
            // Asserted before std::get, which throws when the variant holds the other kind.
            ASSERT_TRUE(std::holds_alternative<QString>(outcome)) << c.body.toStdString();
            EXPECT_EQ(std::get<QString>(outcome), *c.text);
        } else {
            ASSERT_TRUE(std::holds_alternative<TranslateFailure>(outcome)) << c.body.toStdString();
            EXPECT_TRUE(std::get<TranslateFailure>(outcome).message.contains(c.errorHas))
                << std::get<TranslateFailure>(outcome).message.toStdString();
        }
    }
}

// Adds to the translation fixture a stub server that is new for each test and not yet listening,
// so a test calls listen before it uses the address.
class LibreTranslateTest : public TranslationTest {
protected:
    // Turns the client's callback into a return value by running until the outcome is there. If
    // the wait ends without one, the result is empty, which is why callers test the optional
    // before looking inside.
    std::optional<TranslateOutcome> ask(const QString& url, const QString& text) {
        std::optional<TranslateOutcome> outcome;
        // The translator is a temporary, gone at the end of this statement, so a request under way
        // has to finish without it.
        LibreTranslator(url, std::nullopt, network).translate(text, "en", "de", [&](TranslateOutcome o) {
            outcome = std::move(o);
        });
        waitFor([&] { return outcome.has_value(); });
        return outcome;
    }
    LibreStubServer stub;
};

TEST_F(LibreTranslateTest, AgainstTheStub) {
    ASSERT_TRUE(stub.listen());
    // The query sits on an address without a path: the request must arrive as "/translate?x=1",
    // with the endpoint put before the query.
    const auto good = ask(stub.address() + "?x=1", "Hello world");
    ASSERT_TRUE(good && std::holds_alternative<QString>(*good));
    EXPECT_EQ(std::get<QString>(*good), QStringLiteral("[de] Hello world"));
    EXPECT_EQ(stub.requests.value(0), QStringLiteral("POST /translate?x=1"));
    EXPECT_EQ(QJsonDocument::fromJson(stub.bodies.value(0)).object().keys(), (QStringList{"q", "source", "target"}));

    // Each text makes the stub give one kind of bad answer. The error replies must pass on the
    // service's own words, the HTML page comes with status 502, and "#empty" is a 200 without a
    // body, which must still count as a failure.
    for (const auto& [text, has] : QList<std::pair<QString, QString>>{{"#400", "unsupported language pair"},
                                                                      {"#429", "Too many request"},
                                                                      {"#html", "not JSON"},
                                                                      {"#empty", "empty reply"}}) {
        const auto bad = ask(stub.address(), text);
        ASSERT_TRUE(bad && std::holds_alternative<TranslateFailure>(*bad)) << text.toStdString();
        EXPECT_TRUE(std::get<TranslateFailure>(*bad).message.contains(has))
            << std::get<TranslateFailure>(*bad).message.toStdString();
    }

    // A port nobody listens on.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before closing, as serverPort gives 0 once the server no longer listens.
    const quint16 port = closed.serverPort();
    closed.close();
    const auto refused = ask(QStringLiteral("http://127.0.0.1:%1").arg(port), "Hello");
    ASSERT_TRUE(refused && std::holds_alternative<TranslateFailure>(*refused));

    // An address that cannot be used is marked as a configuration failure, which sets it apart
    // from failures of the service.
    const auto unusable = ask("::bad::", "Hello");
    ASSERT_TRUE(unusable && std::holds_alternative<TranslateFailure>(*unusable));
    EXPECT_TRUE(std::get<TranslateFailure>(*unusable).configuration);
}

TEST_F(LibreTranslateTest, EngineRunsThroughTheSilentRoad) {
    ASSERT_TRUE(stub.listen());
    SettingsStore::write(SettingsKey::libretranslate_host, stub.address());
    // With two threads and no pause the rows may be under way together, so the checks below look
    // at each row by its id and not at the order of requests.
    SettingsStore::write(SettingsKey::libretranslate_threads, qint64(2));
    SettingsStore::write(SettingsKey::libretranslate_threads_sleep, 0.0);
    // Only the second row's text starts with "#429", so it alone is refused; its "encore" shows
    // whether a failure leaves an earlier translation in place.
    const QList<RSubtitle> rows = addRows({{1, 0, 900, QStringLiteral("Good morning")},
                                           {2, 1000, 1900, QStringLiteral("#429 again"), {}, QStringLiteral("encore")},
                                           {3, 2000, 2900, QStringLiteral("Goodbye")}});
    // The engine and languages are set on a copy handed to the run; the stored project is not
    // written here.
    RProject p = project;
    p.autoTransEngine = TransEngine::libreTranslate;
    p.autoTransFrom = QStringLiteral("en");
    p.autoTransTo = QStringLiteral("fr");
    // No editor is given, unlike a translate-all started from an open one.
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    bool done = false;
    model->translateRowsSilently(rows, nullptr, p, [&] { done = true; });
    // The callback is the sign that the run has ended; rows and messages are checked only after
    // it.
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(stored(rows[0].id).text1, QStringLiteral("[fr] Good morning"));
    EXPECT_EQ(stored(rows[1].id).text1, QStringLiteral("encore")) << "a failed row keeps its translation";
    EXPECT_TRUE(stored(rows[1].id).warn);
    EXPECT_EQ(stored(rows[2].id).text1, QStringLiteral("[fr] Goodbye"));
    // The background road says it with a toast.
    EXPECT_EQ(port.toasts,
              QStringList{QStringLiteral("Rows not translated: 1. They keep their earlier translation. The "
                                         "first reason: LibreTranslate: HTTP 429: Too many request limits violation")});
    // Also the starting point for the next part: with no alerts so far, the count of 1 below
    // belongs to the second run alone.
    EXPECT_TRUE(port.alerts.isEmpty());

    // No address: one alert, the preferences, and the task still ends.
    SettingsStore::write(SettingsKey::libretranslate_host, QString());
    // Reset because both runs set the same flag; left true, it would hide a second run that never
    // calls back.
    done = false;
    model->translateRowsSilently(rows, nullptr, p, [&] { done = true; });
    // Checked without waiting: when there is no address the callback must come before
    // translateRowsSilently returns.
    EXPECT_TRUE(done);
    EXPECT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(port.preferences, 1);
}
