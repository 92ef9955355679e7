// SPDX-License-Identifier: GPL-3.0-or-later
// The translation services' clients against loopback stand-ins that answer
// like the services and refuse a credential in the wrong place: DeepL (its
// API, a compatible endpoint, a local server), Microsoft Translator, Google's
// web page and Cloud API, and the LLM slots over an OpenAI-compatible stub
// and an Ollama stub; then runs of the engines through the model.
#include "ServiceStubs.h"
#include "TranslationFixture.h"

#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_Translation.h"
#include "stubs/LLMStubs.h"
#include "translation/BingTranslator.h"
#include "translation/CloudGoogleTranslate.h"
#include "translation/DeepLClient.h"
#include "translation/GoogleTranslate.h"
#include "translation/GptTranslator.h"
#include "translation/ServiceEngines.h"
#include "translation/TranslateTaskQueue.h"
#include "translation/TranslateTaskViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTcpServer>

namespace {

// Swallows whatever the LLM side would show, so a failure can be seen by a test through the reply
// or the rows alone.
class SilentLLMPort : public LLMPort {
public:
    void showAlert(const QString&, const QString&) override {}
    void showError(const QString&) override {}
    void showLLMConfWin() override {}
    void showTextWindow(const QString&, const std::optional<QString>&) override {}
    void track(const QString&, const QVariantMap&) override {}
};

// Puts both kinds of outcome into one string. A failure gets a prefix that no expected text has,
// so a failed comparison prints the service's reason.
QString translated(const TranslateOutcome& outcome) {
    if (const auto* text = std::get_if<QString>(&outcome))
        return *text;
    return QStringLiteral("failure: ") + std::get<TranslateFailure>(outcome).message;
}

// The OpenAI-compatible stand-in's answer, which comes with blanks around it
// and is stored as it came.
QString echoed(const QString& text) {
    return QStringLiteral("  Echo: ") + text + QStringLiteral("\n\n");
}

// Tests assert this before std::get, which throws when the outcome holds a text.
bool isFailure(const TranslateOutcome& outcome) {
    return std::holds_alternative<TranslateFailure>(outcome);
}

// Gives each text its own second with a gap of 100 before the next: the third text becomes row 3,
// from 2000 to 2900.
QList<RowSpec> serviceRows(const QStringList& texts) {
    QList<RowSpec> specs;
    for (int i = 0; i < texts.size(); ++i)
        specs.append({double(i + 1), i * 1000, i * 1000 + 900, texts[i]});
    return specs;
}

} // namespace

class ServiceClientTest : public TranslationTest {
protected:
    // The server has to listen before its address is read for the Google hosts further down. kKey
    // is the key that the stubs accept.
    ServiceClientTest() {
        EXPECT_TRUE(server.listen());
        ServiceStubs::install(server, kKey);
        LLMStubs::install(server);
        engines = std::make_unique<ServiceEngines>(network, &global, &ollama,
                                                   ServiceHosts{server.baseUrl(), server.baseUrl()});
        // Looks engines up at each call and not once here, so a test can put another
        // ServiceEngines in its place and the next run uses it.
        services.otherEngines = [this](const EngineRequest& request) { return engines->setup(request); };
    }

    // Starts a request and waits for its one reply.
    TranslateOutcome await(const std::function<CancelRequest(TranslateReply)>& start) {
        // Works for a reply that comes inside start() as well as for a later one, since the
        // outcome is checked before and during the wait. Counting the replies catches a client
        // that answers twice. If nothing arrives, the expectation fails and a failure "no reply"
        // is returned, so the caller can go on.
        std::optional<TranslateOutcome> outcome;
        int replies = 0;
        start([&](TranslateOutcome o) {
            ++replies;
            outcome = std::move(o);
        });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        EXPECT_EQ(replies, 1);
        return outcome.value_or(TranslateOutcome(TranslateFailure{QStringLiteral("no reply"), false}));
    }

    QString url(const QString& path) const { return server.baseUrl().toString() + path; }
    // Gives an empty request when nothing arrived, so a comparison fails with a message instead of
    // reading past an empty list.
    LoopbackHttpServer::Request lastRequest() const {
        return server.requests().isEmpty() ? LoopbackHttpServer::Request{} : server.requests().last();
    }

    // Runs the engine over the rows as a silent task of the project and waits for the end.
    void translateRows(TransEngine engine, const QList<RSubtitle>& rows) {
        // The engine and languages are stored first, and the project is read from the store again
        // for the call below; a copy taken earlier would still name the previous engine.
        updateProject([engine](RProject& p) {
            p.autoTransEngine = engine;
            p.autoTransFrom = QStringLiteral("en");
            p.autoTransTo = QStringLiteral("de");
        });
        // With an editor, as the LLM slots render over its project.
        if (!vm)
            open();
        // The editor stays open between calls, so two runs in one test share its state, which the
        // test of the instruction sent once relies on.
        const auto model = hub.taskViewModel(project.projectId, vm.get());
        bool done = false;
        model->translateRowsSilently(rows, nullptr, ObjectStore::object<RProject>(project.projectId),
                                     [&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }, 15000));
    }

    // A request with any other key is refused by the stubs: the tests send "wrong" to see how a
    // refusal travels.
    static inline const QString kKey = QStringLiteral("s3cret-key");
    LoopbackHttpServer server;
    // global takes the port and ollama takes global, so they are declared in this order. engines
    // comes last and, members being destroyed in reverse, goes before the two objects it points
    // to.
    SilentLLMPort llmPort;
    LLMGlobalVM global{llmPort};
    LLMChatOllama ollama{network, global};
    std::unique_ptr<ServiceEngines> engines;
};

// ---- DeepL --------------------------------------------------------------------------------------

TEST_F(ServiceClientTest, DeepLRequestsCarryTheKeyOnlyWhenThereIsOneAndAnUpperCaseTarget) {
    // authorization is the whole header value expected, and empty means that the header must be
    // missing. sentTarget is the code as the service has to see it, such as PT-BR for pt-br.
    struct Case {
        DeepLHostType type;
        QString path;
        QString key;
        QString target;
        QByteArray authorization;
        QString sentTarget;
    };
    const QList<Case> cases{
        {DeepLHostType::free, "/v2/translate", kKey, "de", "DeepL-Auth-Key " + kKey.toUtf8(), "DE"},
        {DeepLHostType::custom, "/v2/translate", kKey, "pt-br", "DeepL-Auth-Key " + kKey.toUtf8(), "PT-BR"},
        {DeepLHostType::local, "/local/translate", QString(), "ja", QByteArray(), "JA"},
        // A local server has no key field: the key typed for DeepL's hosts stays home.
        {DeepLHostType::local, "/local/translate", kKey, "ko", QByteArray(), "KO"},
    };
    for (const Case& c : cases) {
        DeepLClient client;
        client.deeplKey = c.key;
        client.deeplHostType = c.type;
        // All three addresses are filled in for every case, so the path of the request shows which
        // one the host type picked: a local server is asked at /local/translate, the other two
        // types at /v2/translate.
        client.deeplHost = url("/v2/translate");
        client.deeplHostCustom = url("/v2/translate");
        client.deeplHostLocal = url("/local/translate");
        server.clearRequests();
        const TranslateOutcome outcome =
            await([&](TranslateReply r) { return client.translate(c.target, "Hello & 1+1", network, r); });
        // The stub answers with the target it received in brackets, so "[DE] Hello & 1+1" shows
        // both that de was sent in upper case and that the text arrived whole.
        EXPECT_EQ(translated(outcome), "[" + c.sentTarget + "] Hello & 1+1") << c.sentTarget.toStdString();
        const auto request = lastRequest();
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.header("Authorization"), c.authorization) << "no header at all without a key";
        // header() gives the same empty value for a missing header and for an empty one, so the
        // list is searched by name, ignoring case.
        bool hasAuthorization = false;
        for (const auto& header : request.headers)
            hasAuthorization = hasAuthorization || header.first.compare("Authorization", Qt::CaseInsensitive) == 0;
        EXPECT_EQ(hasAuthorization, !c.authorization.isEmpty());
        // A local server gets a JSON object, the other types a form body. In the form, & and +
        // have to be escaped: a bare & would start a new field and a bare + would be read as a
        // blank. "1+1" therefore travels as 1%2B1.
        if (c.type == DeepLHostType::local)
            EXPECT_EQ(QJsonDocument::fromJson(request.body).object().keys(), (QStringList{"target_lang", "text"}));
        else
            EXPECT_EQ(request.body, "text=Hello%20%26%201%2B1&target_lang=" + c.sentTarget.toUtf8());
    }
}

// Feeds replies to readReply directly, without a server: an HTTP status, a body and the
// transport's error text, which stands with status 0 when no reply came.
TEST(DeepLReplies, ReadTable) {
    struct Case {
        DeepLHostType type;
        int status;
        QByteArray body;
        QString transport;
        QString expected; // the text, or "!" and a part of the failure
        // True for failures that the settings cause, such as a refused key or a used-up quota. An
        // unreadable or empty answer leaves it false.
        bool configuration = false;
    };
    // Of several translations the first is taken. The type decides how a body is read: a custom
    // host's entry without a source language cannot be read, while a local server's own code
    // counts beside the HTTP status, so code 500 inside a 200 is a failure. A 403 is a refusal
    // even with an empty body.
    const QList<Case> cases{
        {DeepLHostType::free,
         200,
         R"({"translations":[{"detected_source_language":"EN","text":"Hallo"},{"detected_source_language":"EN","text":"B"}]})",
         {},
         "Hallo"},
        {DeepLHostType::free, 200, R"({"translations":[]})", {}, "!holds no translation"},
        {DeepLHostType::free,
         403,
         R"({"message":"Wrong endpoint"})",
         {},
         "!refused (HTTP 403; check the key and the address) (Wrong endpoint)",
         true},
        {DeepLHostType::free, 456, R"({"message":"Quota Exceeded"})", {}, "!quota", true},
        {DeepLHostType::free, 403, "", {}, "!refused", true},
        {DeepLHostType::custom, 200, R"({"translations":[{"text":"no source"}]})", {}, "!cannot be read"},
        {DeepLHostType::custom, 502, "<html>Bad gateway</html>", {}, "!not JSON (HTTP 502)"},
        {DeepLHostType::free, 0, "", "Connection refused", "!Connection refused"},
        {DeepLHostType::local, 200, R"({"code":200,"data":"Hallo Welt"})", {}, "Hallo Welt"},
        {DeepLHostType::local, 200, R"({"code":500,"msg":"busy"})", {}, "!answered code 500: busy"},
        {DeepLHostType::local, 200, R"({"code":200})", {}, "!holds no translation"},
        {DeepLHostType::local, 200, "", {}, "!empty"},
    };
    for (const Case& c : cases) {
        const TranslateOutcome outcome = DeepLClient::readReply(c.type, {c.status, c.body, c.transport});
        // The mark is cut off and the rest has to occur somewhere in the message: "!quota" asks
        // for a failure that contains "quota".
        if (c.expected.startsWith('!')) {
            ASSERT_TRUE(isFailure(outcome)) << c.body.toStdString();
            const TranslateFailure& failure = std::get<TranslateFailure>(outcome);
            EXPECT_TRUE(failure.message.contains(c.expected.mid(1))) << failure.message.toStdString();
            EXPECT_EQ(failure.configuration, c.configuration) << c.body.toStdString();
        } else {
            EXPECT_EQ(translated(outcome), c.expected);
        }
    }
}

// Every case is turned down over its address before a translation can come back, and counts as a
// matter of configuration. The last address is well formed and fails for its plain http to another
// host; the loopback server is reached over http with the same key in the test above.
TEST_F(ServiceClientTest, DeepLSendsNothingWithoutAUsableAddressOrToAnotherComputerInTheClear) {
    struct Case {
        QString address;
        QString key;
        QString reason;
    };
    const QList<Case> cases{
        {"", kKey, "no address"},
        {"not an address", kKey, "not an http or https address"},
        {"ftp://127.0.0.1/v2/translate", kKey, "not an http or https address"},
        {"http://deepl.example.org/v2/translate", kKey, "only sent over https or to this computer"},
    };
    for (const Case& c : cases) {
        DeepLClient client;
        client.deeplKey = c.key;
        client.deeplHost = c.address;
        const TranslateOutcome outcome =
            await([&](TranslateReply r) { return client.translate("de", "x", network, r); });
        ASSERT_TRUE(isFailure(outcome));
        EXPECT_TRUE(std::get<TranslateFailure>(outcome).configuration);
        EXPECT_TRUE(std::get<TranslateFailure>(outcome).message.contains(c.reason))
            << std::get<TranslateFailure>(outcome).message.toStdString();
        // The message is shown to the person and stored with rows, so the key must not be quoted
        // in it.
        EXPECT_FALSE(std::get<TranslateFailure>(outcome).message.contains(kKey));
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

// ---- Microsoft ----------------------------------------------------------------------------------

TEST_F(ServiceClientTest, MicrosoftQueryFollowsTheApiVersionAndHeadersFollowTheSettings) {
    // query is compared as sent, still escaped, because a decoded form would hide the difference
    // between a value and a further parameter.
    struct Case {
        QString key;
        QString region;
        QString from;
        QString to;
        bool isHTML;
        QByteArray query;
    };
    // The parameters are added behind the api-version that the address already has. An empty
    // source is still sent as "from=", and textType appears for HTML alone. The third source
    // contains "&to=xx" and has to arrive escaped as %26to%3Dxx, or the request would carry two
    // targets.
    const QList<Case> cases{
        {kKey, "", "en", "de", false, "api-version=3.0&from=en&to=de"},
        {kKey, "westeurope", "", "zh-Hans", true, "api-version=3.0&from=&to=zh-Hans&textType=html"},
        {kKey, "", "en&to=xx", "de", false, "api-version=3.0&from=en%26to%3Dxx&to=de"},
    };
    for (const Case& c : cases) {
        server.clearRequests();
        const BingConfig config{url("/translate?api-version=3.0"), c.key, c.region};
        const TranslateOutcome outcome = await([&](TranslateReply r) {
            return BingTranslator::translate(config, "Hello world", c.from, c.to, c.isHTML, network, r);
        });
        EXPECT_EQ(translated(outcome), "[" + c.to + "] Hello world");
        const auto request = lastRequest();
        EXPECT_EQ(request.target, "/translate?" + c.query);
        EXPECT_EQ(request.header("Ocp-Apim-Subscription-Key"), c.key.toUtf8());
        // An empty region compares equal to a missing header, so this line checks the value where
        // one is set.
        EXPECT_EQ(request.header("Ocp-Apim-Subscription-Region"), c.region.toUtf8());
        EXPECT_EQ(QJsonDocument::fromJson(request.body).array(), (QJsonArray{QJsonObject{{"text", "Hello world"}}}));
    }
    // No key: no key header, and the stand-in refuses like the service.
    server.clearRequests();
    // Without a key the request still goes out, and it is the service's answer with its own code
    // that becomes the failure.
    const TranslateOutcome refused = await([&](TranslateReply r) {
        return BingTranslator::translate({url("/translate?api-version=3.0"), QString(), QString()}, "x", "en", "de",
                                         false, network, r);
    });
    ASSERT_TRUE(isFailure(refused));
    EXPECT_TRUE(std::get<TranslateFailure>(refused).configuration);
    EXPECT_TRUE(std::get<TranslateFailure>(refused).message.contains("code 401000"));
    // Searched by name because header() would return the same empty value for a header sent
    // without a value.
    bool keyHeader = false;
    for (const auto& header : lastRequest().headers)
        keyHeader = keyHeader || header.first.compare("Ocp-Apim-Subscription-Key", Qt::CaseInsensitive) == 0;
    EXPECT_FALSE(keyHeader);
}

// Expected texts starting with "!" are failures, as in the DeepL table, and the rest of the string
// must occur in the message.
TEST(MicrosoftReplies, ReadTable) {
    struct Case {
        int status;
        QByteArray body;
        QString expected;
        bool configuration = false;
    };
    // The first entry that holds a translation wins: an empty object before it is skipped, and of
    // a and b the first is taken. An error object gives its code, 401000 counting as configuration
    // and 400036 not. JSON without such an object is reported as code -2. An empty body is "not
    // JSON" even with status 200.
    const QList<Case> cases{
        {200, R"([{"translations":[{"text":"Hallo Welt","to":"de"}]}])", "Hallo Welt"},
        {200, R"([{},{"translations":[{"text":"second","to":"de"}]}])", "second"},
        {200, R"([{"translations":[{"text":"a","to":"de"}]},{"translations":[{"text":"b","to":"de"}]}])", "a"},
        {200, R"([])", "!holds no translation"},
        {200, R"([{}])", "!holds no translation"},
        {200, R"([{"translations":[]}])", "!holds no translation"},
        {401, R"({"error":{"code":401000,"message":"credentials are missing"}})", "!(code 401000): credentials", true},
        {400, R"({"error":{"code":400036,"message":"The target language is not valid."}})", "!code 400036"},
        {500, R"({"message":"odd"})", "!code -2"},
        {502, "<html></html>", "!not JSON"},
        {200, "", "!not JSON"},
    };
    // The transport text is left empty for all cases, so the outcome rests on status and body
    // alone.
    for (const Case& c : cases) {
        const TranslateOutcome outcome = BingTranslator::readReply({c.status, c.body, {}});
        if (c.expected.startsWith('!')) {
            ASSERT_TRUE(isFailure(outcome)) << c.body.toStdString();
            EXPECT_TRUE(std::get<TranslateFailure>(outcome).message.contains(c.expected.mid(1)))
                << std::get<TranslateFailure>(outcome).message.toStdString();
            EXPECT_EQ(std::get<TranslateFailure>(outcome).configuration, c.configuration) << c.body.toStdString();
        } else {
            EXPECT_EQ(translated(outcome), c.expected);
        }
    }
}

TEST(MicrosoftAddress, EndpointWithoutQueryOrUnusable) {
    // An address without a query gets its first parameter behind a question mark, where the
    // addresses above with an api-version continue with an ampersand.
    EXPECT_EQ(BingTranslator::makeURL("https://api.example.com/translate", "en", "de", false)->toString(),
              "https://api.example.com/translate?from=en&to=de");
    // An unusable address gives an empty result, which is tested here before anything could be
    // read from it.
    EXPECT_FALSE(BingTranslator::makeURL("not a url", "en", "de", false));
    EXPECT_FALSE(BingTranslator::makeURL("", "en", "de", false));
}

// ---- Google web -----------------------------------------------------------------------------------

TEST(GoogleWebLanguages, MappedCodes) {
    // The codes are matched exactly, case and separator included: he becomes iw but HE stays, and
    // zh_Hant becomes zh-TW while zh-Hans is passed through.
    const QList<QPair<QString, QString>> cases{{"zh", "zh-CN"},        {"zh_Hant", "zh-TW"}, {"he", "iw"}, {"nb", "no"},
                                               {"zh-Hans", "zh-Hans"}, {"HE", "HE"},         {"de", "de"}, {"", ""}};
    for (const auto& [given, sent] : cases)
        EXPECT_EQ(GoogleTranslate::mapTarget(given), sent) << given.toStdString();
}

TEST(GoogleWebPages, ReadTable) {
    // Two page layouts are read by the class of a div, a third by its ins elements. Entities are
    // decoded and the blanks inside a div stay. Several ins parts are joined with a blank, inner
    // tags are dropped, and parts with nothing but blanks are skipped, so the fourth page gives
    // "eins" without a blank in front. A page with no text, a consent form or bytes that are not
    // UTF-8 gives no value.
    const QList<QPair<QByteArray, std::optional<QString>>> cases{
        {R"(<div class="result-container"> Hallo &amp; &lt;Welt&gt; </div>)", QString(" Hallo & <Welt> ")},
        {R"(<div dir="ltr" class="t0">Bonjour&#39;s&nbsp;x</div>)", QString("Bonjour's x")},
        {"<p><ins class=\"a\"><b>Hallo</b></ins>\n<INS>Welt\n &quot;x&quot;</INS></p>", QString("Hallo Welt\n \"x\"")},
        {"<ins> <b></b> </ins><ins>eins</ins>", QString("eins")},
        {"<ins><i> </i></ins>", std::nullopt},
        {"<html><form action=\"consent\">Before you continue to Google</form></html>", std::nullopt},
        {"", std::nullopt},
        {"\xff\xfe<div class=\"t0\">x</div>", std::nullopt},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(GoogleTranslate::readPage(page), expected) << page.toStdString();
}

// The stub picks its page by the text: ordinary text is echoed with the target in brackets, "#ins"
// gets the ins layout and "#consent" a page without any translation.
TEST_F(ServiceClientTest, GoogleWebAsksTheMobilePageAndFailsOnAConsentPage) {
    const TranslateOutcome outcome = await(
        [&](TranslateReply r) { return GoogleTranslate::translate(server.baseUrl(), "a+b & c?", "he", network, r); });
    EXPECT_EQ(translated(outcome), "[iw] a+b & c?");
    EXPECT_EQ(lastRequest().method, "GET");
    // The target has been mapped from he to iw, and the source is left to the service. The text's
    // blank, +, & and question mark are all escaped, since each of them would otherwise change the
    // query.
    EXPECT_EQ(lastRequest().target, "/m?tl=iw&sl=auto&q=a%2Bb%20%26%20c%3F");
    EXPECT_EQ(translated(await([&](TranslateReply r) {
                  return GoogleTranslate::translate(server.baseUrl(), "#ins", "de", network, r);
              })),
              "Hallo Welt & mehr");
    // The consent page must become a failure, or its words would end up in a row as a translation.
    const TranslateOutcome consent = await(
        [&](TranslateReply r) { return GoogleTranslate::translate(server.baseUrl(), "#consent", "de", network, r); });
    ASSERT_TRUE(isFailure(consent));
    EXPECT_TRUE(std::get<TranslateFailure>(consent).message.contains("no translation"));
}

// ---- Google Cloud -------------------------------------------------------------------------------

TEST_F(ServiceClientTest, GoogleCloudSendsLowerCaseCodesInOrderAndTheKeyInItsHeader) {
    CloudGoogleTranslate client(network, server.baseUrl());
    // start() sets the key for the requests that follow and can be called again, as it is below
    // with a wrong and with an empty key.
    client.start(kKey);
    EXPECT_EQ(translated(await([&](TranslateReply r) { return client.translateAsync("EN", "ZH-CN", "Hi+", r); })),
              "[zh-cn] Hi+");
    auto request = lastRequest();
    EXPECT_EQ(request.method, "POST");
    // translateAsync takes source, target and text in that order, puts both codes in lower case
    // and fills in format and model itself. Everything travels in the query and the body stays
    // empty.
    EXPECT_EQ(request.target, "/language/translate/v2?q=Hi%2B&target=zh-cn&source=en&format=text&model=base");
    EXPECT_EQ(request.header("X-goog-api-key"), kKey.toUtf8());
    // An address may end up in logs, so the key has to stay out of it and go in the header.
    EXPECT_FALSE(request.target.contains(kKey.toUtf8()));
    EXPECT_TRUE(request.body.isEmpty());
    // The plain form sends the codes as they are.
    EXPECT_EQ(translated(await([&](TranslateReply r) { return client.translate("Hi", "DE", "EN", "html", "nmt", r); })),
              "[DE] Hi");
    // This form takes the text first, then target before source, the reverse of translateAsync:
    // "DE", "EN" has to arrive as target=DE and source=EN.
    EXPECT_EQ(lastRequest().target, "/language/translate/v2?q=Hi&target=DE&source=EN&format=html&model=nmt");

    // A valid answer that holds no translation is a failure and not an empty text.
    const TranslateOutcome empty =
        await([&](TranslateReply r) { return client.translateAsync("en", "de", "#empty", r); });
    ASSERT_TRUE(isFailure(empty));
    EXPECT_TRUE(std::get<TranslateFailure>(empty).message.contains("no translation"));
    // An error object sent with 200: the service's words and that status.
    const TranslateOutcome error200 =
        await([&](TranslateReply r) { return client.translateAsync("en", "de", "#error200", r); });
    ASSERT_TRUE(isFailure(error200));
    EXPECT_TRUE(std::get<TranslateFailure>(error200).message.contains("HTTP 200): Quota exceeded."))
        << std::get<TranslateFailure>(error200).message.toStdString();

    // The stub refuses a key it does not know with 403, which counts as configuration, and the
    // service's own sentence follows the status in the message.
    client.start(QStringLiteral("wrong"));
    const TranslateOutcome refused = await([&](TranslateReply r) { return client.translateAsync("en", "de", "x", r); });
    ASSERT_TRUE(isFailure(refused));
    EXPECT_TRUE(std::get<TranslateFailure>(refused).configuration);
    EXPECT_TRUE(
        std::get<TranslateFailure>(refused).message.contains("HTTP 403): The request is missing a valid API key"));

    client.start(QString());
    // The outcome is left aside here; the request is made for its headers.
    await([&](TranslateReply r) { return client.translateAsync("en", "de", "x", r); });
    bool keyHeader = false;
    for (const auto& header : lastRequest().headers)
        keyHeader = keyHeader || header.first.compare("X-goog-api-key", Qt::CaseInsensitive) == 0;
    EXPECT_FALSE(keyHeader) << "an empty key sends no header";
}

TEST_F(ServiceClientTest, GoogleCloudDetectionsAndLanguagesSkipIncompleteEntries) {
    CloudGoogleTranslate client(network, server.baseUrl());
    client.start(kKey);
    // The reply is either a list or a failure. std::get below throws on a failure, so a refused
    // request ends the test there.
    std::optional<std::variant<QList<CloudGoogleTranslate::Detection>, TranslateFailure>> detected;
    client.detect("Hallo", [&](auto outcome) { detected = outcome; });
    ASSERT_TRUE(waitFor([&] { return detected.has_value(); }));
    EXPECT_EQ(lastRequest().target, "/language/translate/v2/detect?q=Hallo");
    const auto& detections = std::get<QList<CloudGoogleTranslate::Detection>>(*detected);
    // The comparison covers number, order and all three fields, so an entry that should have been
    // skipped would show up as a difference. 0.9f is a float like the field it is compared with.
    EXPECT_EQ(detections, (QList<CloudGoogleTranslate::Detection>{{"en", false, 0.9f}, {"fr", true, 1.0f}}));

    std::optional<std::variant<QList<CloudGoogleTranslate::Language>, TranslateFailure>> languages;
    client.supportedLanguages("en", "base", [&](auto outcome) { languages = outcome; });
    ASSERT_TRUE(waitFor([&] { return languages.has_value(); }));
    EXPECT_EQ(lastRequest().method, "GET");
    EXPECT_EQ(lastRequest().target, "/language/translate/v2/languages?target=en&model=base");
    // Languages are given as code and name, in the order of the reply.
    EXPECT_EQ(std::get<QList<CloudGoogleTranslate::Language>>(*languages),
              (QList<CloudGoogleTranslate::Language>{{"de", "German"}, {"en", "English"}}));
}

TEST(GoogleCloudReplies, TranslateTable) {
    // The first translation is taken. An entry with a detected language but no text counts as no
    // translation. An error object gives status and message, and a server error with an empty body
    // leaves the status as the one thing to report.
    const QList<std::tuple<int, QByteArray, QString>> cases{
        {200, R"({"data":{"translations":[{"translatedText":"a"},{"translatedText":"b"}]}})", "a"},
        {200, R"({"data":{"translations":[]}})", "!no translation"},
        {200, R"({"data":{"translations":[{"detectedSourceLanguage":"en"}]}})", "!no translation"},
        {403, R"({"error":{"code":403,"message":"API key not valid."}})", "!HTTP 403): API key not valid."},
        {200, "not json", "!cannot be read"},
        {500, "", "!HTTP 500"},
    };
    for (const auto& [status, body, expected] : cases) {
        const TranslateOutcome outcome = CloudGoogleTranslate::readTranslateReply({status, body, {}});
        if (expected.startsWith('!')) {
            // Ends the test at the first answer taken for a translation, because std::get on the
            // next line would throw.
            ASSERT_TRUE(isFailure(outcome)) << body.toStdString();
            EXPECT_TRUE(std::get<TranslateFailure>(outcome).message.contains(expected.mid(1)))
                << std::get<TranslateFailure>(outcome).message.toStdString();
        } else {
            EXPECT_EQ(translated(outcome), expected);
        }
    }
}

// ---- LLM slots ----------------------------------------------------------------------------------

TEST_F(ServiceClientTest, LLMSlotsAreConfiguredByHostNameAndToken) {
    // Whether a slot is ready depends on its host and token alone; the other settings are left at
    // their defaults.
    struct Case {
        QString host;
        QString token;
        bool configured;
    };
    // An empty host is not configured even with a token. The OpenAI host needs a token, whether
    // written with a scheme, in other case or with a path. It is recognised by the host name as a
    // whole, so openai.com.example.org and a proxy with api.openai.com in its path are other
    // servers and do without one.
    const QList<Case> cases{
        {"", "t", false},
        {"https://api.openai.com", "", false},
        {"api.openai.com", "", false},
        {"https://API.OpenAI.com/v1/", "", false},
        {"https://api.openai.com", "t", true},
        {"https://openai.com.example.org", "", true},
        {"https://proxy.example.org/api.openai.com", "", true},
        {"http://127.0.0.1:11434", "", true},
    };
    for (const Case& c : cases) {
        GptSlot slot;
        slot.gpt_host = c.host;
        slot.gpt_token = c.token;
        EXPECT_EQ(slot.isConfigured(), c.configured) << c.host.toStdString();
    }
    // The slot's name chooses the way it talks: a name that begins with ollama in any case goes to
    // the Ollama server, while "My Ollama" does not.
    for (const auto& [name, ollamaPath] : QList<QPair<QString, bool>>{
             {"Ollama", true}, {"OLLAMA box", true}, {"ollama-local", true}, {"My Ollama", false}, {"", false}}) {
        GptSlot slot;
        slot.gpt_name = name;
        EXPECT_EQ(slot.isOllama(), ollamaPath) << name.toStdString();
    }
    // Slot 3's defaults: the local Ollama server, no pause.
    const GptSlot third = GptSlot::load(TransEngine::gpt3);
    // Nothing has been written for this slot in the test, so load() gives the defaults. The name
    // among them already selects the Ollama path.
    EXPECT_TRUE(third.isOllama());
    EXPECT_EQ(third.gpt_host, "http://127.0.0.1:11434");
    EXPECT_EQ(third.gpt_model, "gpt-oss:20b");
    EXPECT_EQ(third.gpt_sleep, 0.0);
    EXPECT_EQ(GptSlot::load(TransEngine::gpt2).gpt_host, "https://generativelanguage.googleapis.com/v1beta/openai");
}

TEST_F(ServiceClientTest, LLMRequestBodiesWithAndWithoutInstruction) {
    struct Case {
        // model is what the slot holds and sentModel what the request must carry; roles lists the
        // messages in their order.
        QString model;
        QString instruction;
        bool disabled;
        QString sentModel;
        QStringList roles;
    };
    // An empty model name is replaced by a default one. An instruction that is empty or switched
    // off leaves the system message out altogether, so the user message stands alone.
    const QList<Case> cases{
        {"m1", "Translate to German.", false, "m1", {"system", "user"}},
        {"", "Translate to German.", false, "gpt-3.5-turbo-16k", {"system", "user"}},
        {"m1", "", false, "m1", {"user"}},
        {"m1", "Translate to German.", true, "m1", {"user"}},
    };
    const RSubtitle row = addRows(serviceRows({"Good morning"})).first();
    for (const Case& c : cases) {
        GptSlot slot;
        slot.gpt_name = "Local";
        slot.gpt_host = server.baseUrl().toString();
        slot.gpt_model = c.model;
        slot.gpt_instruction = c.instruction;
        // The template gives nothing but the row's text, so the echo shows exactly what was put
        // into the user message.
        slot.gpt_template = "{{ st.text }}";
        const auto translator =
            std::make_shared<GptTranslator>(slot, GptTranslator::Backends{network, &global, &ollama});
        // Set on the translator before the request is built; the slot's own instruction stays as
        // it is.
        translator->is_disable_instruction = c.disabled;
        server.clearRequests();
        const TranslateOutcome outcome =
            await([&](TranslateReply r) { return translator->translateRow(project, {row}, row, r); });
        // The blanks and line breaks around the answer are part of the expected text, so the
        // client must not trim it.
        EXPECT_EQ(translated(outcome), echoed("Good morning"));
        const auto request = lastRequest();
        EXPECT_EQ(request.path, "/v1/chat/completions");
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        EXPECT_EQ(body.value("model").toString(), c.sentModel);
        EXPECT_DOUBLE_EQ(body.value("temperature").toDouble(), 0.1);
        // Collected from the body that was really sent, so the order of the messages is checked
        // along with their number.
        QStringList roles;
        for (const QJsonValue& message : body.value("messages").toArray())
            roles << message.toObject().value("role").toString();
        EXPECT_EQ(roles, c.roles);
        EXPECT_TRUE(request.header("Authorization").isEmpty()) << "no token, no header";
    }
}

TEST_F(ServiceClientTest, LLMFailuresAreFailuresNeverAnswers) {
    const RSubtitle row = addRows(serviceRows({"Good morning"})).first();
    // reason is a part of the message. An empty one occurs in every string, so in those cases the
    // check is that the outcome is a failure at all. sent tells whether a request may have left.
    struct Case {
        QString name;
        QString model;
        QString templ;
        QString reason;
        bool sent;
    };
    // The model name selects the stub's misbehaviour, and the slot's name selects which of the two
    // stubs is asked. The last two templates cannot be rendered, one for its syntax and one for an
    // unknown filter, and have to fail before anything is sent.
    const QList<Case> cases{
        {"Local", "no-choices", "{{ st.text }}", "", true},
        {"Local", "fail-401", "{{ st.text }}", "", true},
        {"Ollama", "missing", "{{ st.text }}", "404", true},
        {"Local", "m1", "{% if %}", "template cannot be rendered", false},
        {"Ollama", "m1", "{{ st.text | nosuchfilter }}", "template cannot be rendered", false},
    };
    for (const Case& c : cases) {
        GptSlot slot;
        slot.gpt_name = c.name;
        slot.gpt_host = server.baseUrl().toString();
        slot.gpt_model = c.model;
        slot.gpt_template = c.templ;
        const auto translator =
            std::make_shared<GptTranslator>(slot, GptTranslator::Backends{network, &global, &ollama});
        server.clearRequests();
        const TranslateOutcome outcome =
            await([&](TranslateReply r) { return translator->translateRow(project, {row}, row, r); });
        ASSERT_TRUE(isFailure(outcome)) << c.model.toStdString() << " " << translated(outcome).toStdString();
        EXPECT_TRUE(std::get<TranslateFailure>(outcome).message.contains(c.reason))
            << std::get<TranslateFailure>(outcome).message.toStdString();
        // Both sides are turned round: the list of requests has to be empty exactly when nothing
        // should have been sent.
        EXPECT_EQ(server.requests().isEmpty(), !c.sent) << c.templ.toStdString();
    }
}

TEST_F(ServiceClientTest, LLMTokenTravelsOnlyEncryptedOrToThisComputer) {
    // A token, plain http and a host that is not this computer: the combination has to be refused
    // as a matter of configuration before a request is made. Each of the three matters, since the
    // tests above use plain http to the loopback server without a token.
    GptSlot slot;
    slot.gpt_name = "Remote";
    slot.gpt_host = "http://llm.example.org:8080";
    slot.gpt_token = "tok";
    const auto translator = std::make_shared<GptTranslator>(slot, GptTranslator::Backends{network, &global, &ollama});
    const TranslateOutcome outcome = await([&](TranslateReply r) { return translator->request("", "x", r); });
    ASSERT_TRUE(isFailure(outcome));
    EXPECT_TRUE(std::get<TranslateFailure>(outcome).configuration);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ServiceClientTest, LLMOllamaPathAndTheRequestLog) {
    // Switched on before the request, since the prompt is expected as the first entry of the log.
    global.setLogEnable(true);
    GptSlot slot = GptSlot::load(TransEngine::gpt3);
    // The slash at the end has to be absorbed when the path is added; the request is expected at
    // /api/chat and not with two slashes.
    slot.gpt_host = server.baseUrl().toString() + "/";
    slot.gpt_model = "m1";
    const auto translator = std::make_shared<GptTranslator>(slot, GptTranslator::Backends{network, &global, &ollama});
    const TranslateOutcome outcome =
        await([&](TranslateReply r) { return translator->translateText(project, {}, "Guten Tag", r); });
    EXPECT_FALSE(isFailure(outcome)) << translated(outcome).toStdString();
    EXPECT_EQ(lastRequest().path, "/api/chat");
    const QJsonArray messages = QJsonDocument::fromJson(lastRequest().body).object().value("messages").toArray();
    // The text is looked for in the last message because an instruction, if there is one, comes
    // before it.
    EXPECT_EQ(messages.last().toObject().value("content").toString(), "Guten Tag");
    // The prompt and what came back make at least two entries. They are waited for because the log
    // may be filled after the reply has been passed on.
    EXPECT_TRUE(waitFor([&] { return global.logs().size() >= 2; }));
    EXPECT_TRUE(global.logs().first().contains("[Prompt]"));
}

// ---- Runs through the model -------------------------------------------------------------------------

TEST_F(ServiceClientTest, DeepLRunFillsTheRowsAndARefusedKeyMarksThemOnce) {
    // The run builds its client from the settings, so key and address are stored and not passed. A
    // pause of 0 keeps the run short.
    SettingsStore::write(SettingsKey::deepl_key, kKey);
    SettingsStore::write(SettingsKey::deepl_host, url("/v2/translate"));
    SettingsStore::write(SettingsKey::deepl_threads_sleep, 0.0);
    const QList<RSubtitle> rows = addRows(serviceRows({"one", "two", "three"}));
    translateRows(TransEngine::deepl, rows);
    EXPECT_EQ(stored(rows[0].id).text1, "[DE] one");
    EXPECT_EQ(stored(rows[2].id).text1, "[DE] three");
    EXPECT_TRUE(port.alerts.isEmpty());

    // The same rows are run again with a key that the stub refuses. They hold the translations of
    // the first run, which shows whether a failure overwrites them.
    SettingsStore::write(SettingsKey::deepl_key, QStringLiteral("wrong"));
    server.clearRequests();
    translateRows(TransEngine::deepl, rows);
    for (const RSubtitle& row : rows) {
        EXPECT_EQ(stored(row.id).text1, "[DE] " + row.text) << "the earlier translation stays";
        EXPECT_TRUE(stored(row.id).warn);
    }
    // The refusal counts as configuration and ends the asking: of three rows at most two were
    // sent, yet all three are marked and counted in the alert.
    EXPECT_LE(server.requests().size(), 2) << "no request after the refusal but the two in flight with it";
    ASSERT_EQ(port.alerts.size(), 1) << "said once per run";
    EXPECT_TRUE(port.alerts.first().startsWith("Rows not translated: 3."));
    EXPECT_TRUE(port.alerts.first().contains("HTTP 403"));
    // The alert quotes the service's refusal but not the key, which is the word "wrong" here.
    EXPECT_FALSE(port.alerts.first().contains("wrong"));
    // The key is emptied again so that it does not stay in the settings after the test.
    SettingsStore::write(SettingsKey::deepl_key, QString());
}

// A server that refuses connections, for every engine that asks one over
// the network, at the pacing a user's settings have: the run stops asking
// after the requests already out and says it once, naming the server, and
// every row keeps what it held with that reason.
TEST_F(ServiceClientTest, AServerThatRefusesConnectionsIsToldOnceAfterTheRequestsAlreadyOut) {
    // Listening for a moment yields a port that was free, and closing it leaves an address on this
    // computer where nobody answers. The connection is then refused at once, without a wait for a
    // timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Host and port as they have to appear in the notice. The name hides the fixture's server,
    // which takes no part in this test.
    const QString server = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    const QString address = QStringLiteral("http://") + server;
    closed.close();
    // The Google engines have no address in the settings, so the engines are built anew with both
    // hosts at the closed port. The fixture's hook reads this member at each call and picks up the
    // new object.
    engines = std::make_unique<ServiceEngines>(network, &global, &ollama, ServiceHosts{QUrl(address), QUrl(address)});
    SettingsStore::write(SettingsKey::deepl_key, kKey);
    SettingsStore::write(SettingsKey::deepl_host, address + QStringLiteral("/v2/translate"));
    SettingsStore::write(SettingsKey::microsoft_translate_endpoint, address + QStringLiteral("/translate"));
    SettingsStore::write(SettingsKey::microsoft_translate_key, kKey);
    SettingsStore::write(SettingsKey::google_translate_apikey, kKey);
    SettingsStore::write(SettingsKey::libretranslate_host, address);
    SettingsStore::write(SettingsKey::gpt_name_2, QStringLiteral("Local"));
    SettingsStore::write(SettingsKey::gpt_host_2, address);
    // The pauses are kept in this test. A run that went on through all rows would need 28 times
    // this pause, so stopping early matters to the person as well.
    SettingsStore::write(SettingsKey::gpt_sleep_2, 1.5);
    // The third slot talks to an Ollama server.
    SettingsStore::write(SettingsKey::gpt_host_3, address);
    SettingsStore::write(SettingsKey::gpt_sleep_3, 1.5);
    int refused = 0;
    // With no server there is no list of requests to look at, so the attempts are counted where
    // they end, at the network manager that the engines share.
    QObject::connect(&network, &QNetworkAccessManager::finished, &network, [&](QNetworkReply* reply) {
        if (reply->error() == QNetworkReply::ConnectionRefusedError)
            ++refused;
    });
    QStringList texts;
    // 28 rows are far more than the two requests allowed out, so a run that did not stop would be
    // seen in the count.
    for (int i = 1; i <= 28; ++i)
        texts << QStringLiteral("line %1").arg(i);
    const QList<RSubtitle> rows = addRows(serviceRows(texts));
    for (const TransEngine engine :
         {TransEngine::libreTranslate, TransEngine::deepl, TransEngine::microsoft, TransEngine::google,
          TransEngine::googleWeb, TransEngine::gpt2, TransEngine::gpt3}) {
        SCOPED_TRACE(int(engine));
        // Counter, alerts and notices start afresh for each engine, or the second would be
        // measured with the first one's results.
        refused = 0;
        port.alerts.clear();
        port.toasts.clear();
        translateRows(engine, rows);
        // The two requests a run may have out at once by default, no more.
        EXPECT_GE(refused, 1);
        EXPECT_LE(refused, 2) << "asked again after the server refused";
        // The silent road tells it in a notice, as its other failures.
        ASSERT_EQ(port.toasts.size(), 1) << port.toasts.join(" | ").toStdString();
        // The count covers all rows, including those for which no request was made. A refused key
        // is told by an alert even on this road, as the DeepL run above shows; an unreachable
        // server is told by a toast.
        EXPECT_TRUE(port.toasts.first().startsWith(QStringLiteral("Rows not translated: 28.")))
            << port.toasts.first().toStdString();
        EXPECT_TRUE(port.toasts.first().contains(server)) << port.toasts.first().toStdString();
        EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(" | ").toStdString();
        for (const RSubtitle& row : rows) {
            const RSubtitle now = stored(row.id);
            EXPECT_EQ(now.text1, QString()) << "nothing was written";
            EXPECT_TRUE(now.warn);
            EXPECT_TRUE(now.warnMsg.contains(server)) << now.warnMsg.toStdString();
        }
        // The marks are wiped so that the next engine has to set its own; otherwise its check
        // would pass on those of the engine before. The translations need no reset, as nothing was
        // written.
        ObjectStore::write([&](WriteTxn& t) {
            for (const RSubtitle& row : rows)
                t.modify<RSubtitle>(row.id, [](RSubtitle& r) {
                    r.warn = false;
                    r.warnMsg.clear();
                });
        });
    }
    SettingsStore::write(SettingsKey::deepl_key, QString());
    SettingsStore::write(SettingsKey::microsoft_translate_key, QString());
    SettingsStore::write(SettingsKey::google_translate_apikey, QString());
}

TEST_F(ServiceClientTest, MicrosoftGoogleAndLLMRunsFillTheirColumns) {
    SettingsStore::write(SettingsKey::microsoft_translate_endpoint, url("/translate?api-version=3.0"));
    SettingsStore::write(SettingsKey::microsoft_translate_key, kKey);
    SettingsStore::write(SettingsKey::microsoft_threads_sleep, 0.0);
    SettingsStore::write(SettingsKey::google_translate_apikey, kKey);
    SettingsStore::write(SettingsKey::google_threads_sleep, 0.0);
    SettingsStore::write(SettingsKey::google_threads_sleep_web, 0.0);
    SettingsStore::write(SettingsKey::gpt_name_2, QStringLiteral("Local"));
    SettingsStore::write(SettingsKey::gpt_host_2, server.baseUrl().toString());
    SettingsStore::write(SettingsKey::gpt_sleep_2, 0.0);
    // The answer of this slot goes into the memo column, so it is looked for there below and
    // leaves the translations of the other engines in place.
    SettingsStore::write(SettingsKey::gpt_save_to_2, TranslateSaveToColumn::memo);
    // The text "#empty two" makes the Microsoft and Google stubs answer without a translation,
    // while the LLM stub echoes it like any other.
    const QList<RSubtitle> rows = addRows(serviceRows({"one", "#empty two"}));

    // A run can be half successful: the first row takes its text, and the second is marked and
    // stays as it was.
    translateRows(TransEngine::microsoft, rows);
    EXPECT_EQ(stored(rows[0].id).text1, "[de] one");
    EXPECT_EQ(stored(rows[1].id).text1, QString()) << "an empty reply is no translation";
    EXPECT_TRUE(stored(rows[1].id).warn);
    translateRows(TransEngine::google, rows);
    EXPECT_EQ(stored(rows[0].id).text1, "[de] one");
    EXPECT_EQ(stored(rows[1].id).text1, QString());
    // The stored warning starts with a fixed sentence, and the reason from the service follows it.
    EXPECT_TRUE(stored(rows[1].id).warnMsg.startsWith("Not translated: "));
    translateRows(TransEngine::googleWeb, {rows[0]});
    EXPECT_EQ(stored(rows[0].id).text1, "[de] one");
    translateRows(TransEngine::gpt2, rows);
    EXPECT_EQ(stored(rows[0].id).memo, echoed("one"));
    // The echo shows that the row's own text was sent, the mark for the other stubs included.
    EXPECT_EQ(stored(rows[1].id).memo, echoed("#empty two"));
    SettingsStore::write(SettingsKey::microsoft_translate_key, QString());
    SettingsStore::write(SettingsKey::google_translate_apikey, QString());
}

TEST_F(ServiceClientTest, QueueSendsASingleTextToAnLLMSlotAndPassesItsFailureOn) {
    SettingsStore::write(SettingsKey::gpt_name_2, QStringLiteral("Local"));
    SettingsStore::write(SettingsKey::gpt_host_2, server.baseUrl().toString());
    // A template that would be noticed: if it were applied, "IGNORED" would come back in the echo.
    SettingsStore::write(SettingsKey::gpt_template_2, QStringLiteral("IGNORED {{ text }}"));
    TranslateTaskQueue queue;
    TranslateKit kit(queue, services);
    std::optional<QString> text;
    std::optional<DomainError> error;
    // Tells that the callback ran. Waiting for a text or an error would not do, since the last
    // case below ends with neither.
    bool called = false;
    kit.translate(
        TransEngine::gpt2, "en", "de", "Video title", [&](auto t, auto e) { text = t, error = e, called = true; },
        [] {});
    ASSERT_TRUE(waitFor([&] { return called; }));
    EXPECT_EQ(text, echoed("Video title")) << "no template for a single text";

    // This model makes the stub answer without a choice. The settings are read again for each
    // call, so the same kit picks it up.
    SettingsStore::write(SettingsKey::gpt_model_2, QStringLiteral("no-choices"));
    called = false;
    kit.translate(
        TransEngine::gpt2, "en", "de", "Video title", [&](auto t, auto e) { text = t, error = e, called = true; },
        [] {});
    ASSERT_TRUE(waitFor([&] { return called; }));
    // The callback assigns both values, so the text of the first call has been replaced and cannot
    // hide a missing result.
    EXPECT_FALSE(text);
    ASSERT_TRUE(error);

    // A slot of the OpenAI service without a token is not configured: neither text nor error.
    SettingsStore::write(SettingsKey::gpt_host_2, QStringLiteral("https://api.openai.com"));
    // Forgets the requests of the two calls before, so that an empty list at the end speaks for
    // this call alone.
    server.clearRequests();
    called = false;
    kit.translate(
        TransEngine::gpt2, "en", "de", "Video title", [&](auto t, auto e) { text = t, error = e, called = true; },
        [] {});
    ASSERT_TRUE(waitFor([&] { return called; }));
    EXPECT_FALSE(text);
    EXPECT_FALSE(error);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ServiceClientTest, InstructionOnceGoesWithTheFirstRunOfAnEditorOnly) {
    SettingsStore::write(SettingsKey::gpt_name_2, QStringLiteral("Local"));
    SettingsStore::write(SettingsKey::gpt_host_2, server.baseUrl().toString());
    SettingsStore::write(SettingsKey::gpt_sleep_2, 0.0);
    SettingsStore::write(SettingsKey::gpt_instruction_2, QStringLiteral("Translate into German."));
    // With this switch the instruction belongs to the first run of an editor, as a conversation
    // that has heard it once.
    SettingsStore::write(SettingsKey::gpt_instruction_once_2, true);
    const QList<RSubtitle> rows = addRows(serviceRows({"one", "two"}));
    // Adds up the system messages over all recorded requests; a comparison that holds counts as 1.
    // Clearing the requests between the runs keeps the two counts apart.
    const auto systemMessages = [this] {
        int count = 0;
        for (const auto& request : server.requests())
            for (const QJsonValue& message : QJsonDocument::fromJson(request.body).object().value("messages").toArray())
                count += message.toObject().value("role").toString() == "system";
        return count;
    };
    translateRows(TransEngine::gpt2, rows);
    // Once means one run and not one request: both rows of the first run carry the instruction.
    EXPECT_EQ(systemMessages(), 2);
    ASSERT_TRUE(vm);
    // The mark is kept on the editor and not in the settings, so another editor would start with
    // the instruction again.
    EXPECT_TRUE(vm->gpt_instruction_once_need_disable);
    server.clearRequests();
    translateRows(TransEngine::gpt2, rows);
    // The number of requests is checked too, as a count of no system messages would also come from
    // a run that sent nothing.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(systemMessages(), 0);
    SettingsStore::write(SettingsKey::gpt_instruction_once_2, false);
}
