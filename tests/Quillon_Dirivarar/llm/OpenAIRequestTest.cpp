// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/OpenAI.h"

#include <QNetworkAccessManager>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Checks the address, headers and body a request is given before it is sent. The address tests
// build a client through client() and ask it for a URL with makeURL. The header tests need no
// client: they hand a finished address to JSONRequest or MultipartFormDataRequest, whose
// makeURLRequest gives either an HTTPRequest or an error. The body tests call
// MultipartFormDataBodyBuilder with a known boundary, so the outcome can be compared byte for
// byte. The tests stop at the built request, and none of them performs it.
OpenAI client(const QString& host, bool no_v1, const QString& token = QStringLiteral("sk-1"),
              std::optional<QString> organization = std::nullopt) {
    // Static, so it outlives the clients returned from here. A local manager would be destroyed on
    // return, while the caller still holds a client that was built with it.
    static QNetworkAccessManager network;
    return OpenAI(OpenAI::Configuration(token, std::move(organization), host, 30, no_v1), network);
}

TEST(OpenAIURL, PathsFollowTheHostAndThePathRule) {
    struct Case {
        const char* host;
        // Matters only when the host brings a path of its own: "h" and the bare Azure host keep
        // "/v1" even when it is set. An Azure deployment address loses "/v1" with either value.
        bool no_v1;
        const char* path;
        const char* url; // empty: no address can be formed
    };
    const Case cases[] = {
        {"h", false, "/v1/models", "https://h/v1/models"},
        {"h", true, "/v1/models", "https://h/v1/models"},
        {"http://h:11434", false, "/v1/chat/completions", "http://h:11434/v1/chat/completions"},
        {"http://h:11434/api", false, "/v1/chat/completions", "http://h:11434/v1/chat/completions"},
        {"https://h/api/v3", true, "/v1/chat/completions", "https://h/api/v3/chat/completions"},
        {"https://x.openai.azure.com/openai/deployments/D?api-version=V", false, "/v1/chat/completions",
         "https://x.openai.azure.com/openai/deployments/D/chat/completions?api-version=V"},
        {"https://x.openai.azure.com/openai/deployments/D?api-version=V", true, "/v1/chat/completions",
         "https://x.openai.azure.com/openai/deployments/D/chat/completions?api-version=V"},
        {"x.openai.azure.com", false, "/v1/chat/completions", "https://x.openai.azure.com/v1/chat/completions"},
        {"x.openai.azure.com", true, "/v1/chat/completions", "https://x.openai.azure.com/v1/chat/completions"},
        // The scheme test ignores case; the Azure test does not. Host names come out in lower case.
        {"HTTP://H", false, "/v1/models", "http://h/v1/models"},
        {"https://X.OPENAI.AZURE.COM/base", false, "/v1/models", "https://x.openai.azure.com/base/v1/models"},
        // A gateway's or proxy's path stays, "/v1" typed is not doubled.
        {"http://127.0.0.1:43242/proxy", false, "/v1/chat/completions",
         "http://127.0.0.1:43242/proxy/v1/chat/completions"},
        {"https://h/gateway/v1/", false, "/v1/models", "https://h/gateway/v1/models"},
        // One trailing "/" goes; "h//" keeps one, which is no host name.
        {"h/", false, "/v1/models", "https://h/v1/models"},
        {"https://h/api/", true, "/v1/models", "https://h/api/models"},
        {"h//", false, "/v1/models", ""},
        // Every "/v1" goes under the path rule, one inside a model id too.
        {"https://h/api", true, "/v1/models/ft:base/v1-tuned", "https://h/api/models/ft:base-tuned"},
        {"https://h:8443/p?x=1", false, "/v1/models", "https://h:8443/p/v1/models?x=1"},
    };
    for (const Case& c : cases) {
        // Host and path rule are part of the configuration, so each row needs a client of its own.
        const QUrl url = client(QString::fromLatin1(c.host), c.no_v1).makeURL(QString::fromLatin1(c.path));
        if (*c.url == 0) {
            // Two outcomes count as no address: a URL that QUrl calls invalid, and a valid one
            // without a host.
            EXPECT_TRUE(!url.isValid() || url.host().isEmpty()) << c.host << " " << url.toString().toStdString();
        } else {
            // Compared as whole text, so port, path and query all have to match. EXPECT lets the
            // later rows run after a mismatch.
            EXPECT_EQ(url.toString().toStdString(), c.url) << c.host << " no_v1=" << c.no_v1;
        }
    }
}

TEST(OpenAIURL, ABareNameBeginningWithHttpHasNoHostAndIsNotSent) {
    // The name starts with the letters of a scheme but has no "://". Unlike "h" in the table
    // above, it is not completed to an https address.
    const OpenAI api = client(QStringLiteral("httpbin"), false);
    const QUrl url = api.makeURL(QStringLiteral("/v1/models"));
    EXPECT_TRUE(url.host().isEmpty());
    const auto request = JSONRequest<ChatResult>(url, "GET").makeURLRequest(QStringLiteral("k"), std::nullopt, 30);
    // ASSERT, because error() is read next and there is one only when building failed.
    ASSERT_FALSE(request);
    EXPECT_TRUE(request.error().is(OpenAIErrors::kRequestDomain, OpenAIErrors::invalidURL));
}

// expected nullptr: the header is not sent.
void expectHeader(const HTTPRequest& r, const char* name, const char* expected, const char* caseName) {
    // Presence is checked apart from the value, so a header sent with an empty value ("") is told
    // from one not sent at all (nullptr).
    EXPECT_EQ(r.hasHeader(name), expected != nullptr) << caseName << ": " << name;
    if (expected) {
        EXPECT_EQ(r.header(name), expected) << caseName << ": " << name;
    }
}

// The input of one request and the credential headers it must end up with. The JSON and the
// multipart test share it, though they expect different things for an empty organisation.
struct HeaderCase {
    const char* name;
    const char* url;
    const char* token;
    // std::nullopt means none was configured; QString() means one was given but is empty. The rows
    // cover both.
    std::optional<QString> organization;
    // Expected header values; nullptr: the header is not sent.
    const char* authorization;
    // Expected for Azure hosts in place of Authorization; no row expects both.
    const char* apiKey;
    const char* organizationHeader;
};

TEST(OpenAIHeaders, JSONRequestsCarryTheKeyTheHostExpects) {
    const HeaderCase cases[] = {
        {"bearer", "https://api.example.com/v1/chat/completions", "sk-1", QStringLiteral("org-1"), "Bearer sk-1",
         nullptr, "org-1"},
        {"azure", "https://x.openai.azure.com/openai/deployments/D/chat/completions", "az-1", std::nullopt, nullptr,
         "az-1", nullptr},
        {"empty organisation", "https://api.example.com/v1/models", "sk-1", QString(), "Bearer sk-1", nullptr, nullptr},
        {"empty token", "http://192.0.2.1:8080/v1/models", "", std::nullopt, nullptr, nullptr, nullptr},
        {"loopback http", "http://127.0.0.1:11434/v1/models", "sk-1", std::nullopt, "Bearer sk-1", nullptr, nullptr},
        {"localhost http", "http://localhost:11434/v1/models", "sk-1", std::nullopt, "Bearer sk-1", nullptr, nullptr},
    };
    for (const HeaderCase& c : cases) {
        // 12.5 has a fraction, so the comparison below would notice a timeout rounded to whole
        // seconds.
        const auto built = JSONRequest<ChatResult>(QUrl(QString::fromLatin1(c.url)), "GET")
                               .makeURLRequest(QString::fromLatin1(c.token), c.organization, 12.5);
        // value() needs a built request. A failure here leaves the whole test, not only this row.
        ASSERT_TRUE(built) << c.name << ": " << built.error();
        const HTTPRequest& r = built.value();
        EXPECT_EQ(r.header("Content-Type"), "application/json") << c.name;
        expectHeader(r, "Authorization", c.authorization, c.name);
        expectHeader(r, "api-key", c.apiKey, c.name);
        expectHeader(r, "OpenAI-Organization", c.organizationHeader, c.name);
        EXPECT_EQ(r.method, "GET") << c.name;
        EXPECT_FALSE(r.body) << c.name;
        EXPECT_EQ(r.timeoutInterval, 12.5) << c.name;
    }
}

TEST(OpenAIHeaders, AKeyNeverTravelsInTheClearToAnotherComputer) {
    // The first two are other computers over http. The third is this computer, but the allowance
    // for loopback covers http and not ftp.
    for (const char* url :
         {"http://api.example.com/v1/chat/completions", "http://192.0.2.1/v1/models", "ftp://127.0.0.1/v1/models"}) {
        const auto json = JSONRequest<ChatResult>(QUrl(QString::fromLatin1(url)), "GET")
                              .makeURLRequest(QStringLiteral("sk-1"), std::nullopt, 30);
        ASSERT_FALSE(json) << url;
        EXPECT_TRUE(json.error().is(OpenAIErrors::kRequestDomain, OpenAIErrors::credentialRefused)) << url;
        // Error descriptions get shown and logged, so the key must not appear in them.
        EXPECT_FALSE(json.error().localizedDescription().contains(QStringLiteral("sk-1")));
    }
    // A key or organisation with a line break could add a header: refused too.
    const auto broken = JSONRequest<ChatResult>(QUrl(QStringLiteral("https://h/v1/models")), "GET")
                            .makeURLRequest(QStringLiteral("sk-1\r\nX-Evil: 1"), std::nullopt, 30);
    ASSERT_FALSE(broken);
    // The address is https, so the refusal comes from the line break in the key and has a code of
    // its own.
    EXPECT_TRUE(broken.error().is(OpenAIErrors::kRequestDomain, OpenAIErrors::invalidHeader));
}

// The smallest useful body: one text field and no state, so a single object can serve several
// requests.
class FixedBody : public MultipartFormDataBodyEncodable {
public:
    // Writes with the boundary it is handed, which lets the test look for the same text in the
    // header and in the body.
    QByteArray encode(const QString& boundary) const override {
        return MultipartFormDataBodyBuilder(
                   boundary, {MultipartFormDataEntry::string(QStringLiteral("model"), QStringLiteral("m"))})
            .build();
    }
};

TEST(OpenAIHeaders, MultipartRequestsCarryTheKeyTheHostExpectsAndANewBoundary) {
    const auto body = std::make_shared<FixedBody>();
    // Upper-case hex in groups of 8-4-4-4-12, anchored at both ends so that nothing may stand
    // before or after it.
    const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    QSet<QByteArray> boundaries;
    // Here an empty organisation is expected as a header with an empty value, while the JSON test
    // expects no header for it.
    for (const HeaderCase& c : {
             // Azure refuses a bearer token on uploads as on every other request.
             HeaderCase{"azure", "https://x.openai.azure.com/openai/audio/transcriptions", "az-1", std::nullopt,
                        nullptr, "az-1", nullptr},
             HeaderCase{"empty organisation", "https://api.example.com/v1/audio/translations", "sk-1", QString(),
                        "Bearer sk-1", nullptr, ""},
             HeaderCase{"empty token", "https://api.example.com/v1/audio/translations", "", QStringLiteral("o"),
                        nullptr, nullptr, "o"},
         }) {
        const auto built = MultipartFormDataRequest<ChatResult>(body, QUrl(QString::fromLatin1(c.url)))
                               .makeURLRequest(QString::fromLatin1(c.token), c.organization, 5);
        ASSERT_TRUE(built) << c.name;
        const HTTPRequest& r = built.value();
        EXPECT_EQ(r.method, "POST");
        expectHeader(r, "Authorization", c.authorization, c.name);
        expectHeader(r, "api-key", c.apiKey, c.name);
        expectHeader(r, "OpenAI-Organization", c.organizationHeader, c.name);
        const QByteArray type = r.header("Content-Type");
        ASSERT_TRUE(type.startsWith("multipart/form-data; boundary=")) << c.name;
        const QByteArray boundary = type.mid(int(qstrlen("multipart/form-data; boundary=")));
        EXPECT_TRUE(uuid.match(QString::fromLatin1(boundary)).hasMatch()) << boundary.constData();
        // The body has to open with the boundary named in Content-Type, or a receiver could not
        // find the parts.
        EXPECT_TRUE(r.body->startsWith("--" + boundary + "\r\n"));
        boundaries.insert(boundary);
    }
    // A set drops duplicates, so three entries from three requests mean no boundary was used
    // twice, although all of them share one body object.
    EXPECT_EQ(boundaries.size(), 3);
    // Uploads follow the same rule as JSON requests: no key over http to another computer.
    const auto refused = MultipartFormDataRequest<ChatResult>(body, QUrl(QStringLiteral("http://example.com/v1/x")))
                             .makeURLRequest(QStringLiteral("sk-1"), std::nullopt, 5);
    EXPECT_FALSE(refused);
}

TEST(MultipartBody, IsWrittenByteForByte) {
    // Bytes that are not printable text, to show that file content is copied raw.
    const QByteArray bytes("\x01\x02\x03", 3);
    const QByteArray body =
        MultipartFormDataBodyBuilder(QStringLiteral("B"),
                                     {MultipartFormDataEntry::file(QStringLiteral("file"), QStringLiteral("a.mp3"),
                                                                   bytes, QStringLiteral("audio/mpeg")),
                                      MultipartFormDataEntry::string(QStringLiteral("model"), QStringLiteral("m"))})
            .build();
    // A blank line ends the headers of a part and a line break follows its value. The text field
    // has neither a file name nor a Content-Type, and "--B--" closes the body.
    EXPECT_EQ(body, QByteArray("--B\r\n"
                               "Content-Disposition: form-data; name=\"file\"; filename=\"a.mp3\"\r\n"
                               "Content-Type: audio/mpeg\r\n\r\n") +
                        bytes +
                        "\r\n--B\r\n"
                        "Content-Disposition: form-data; name=\"model\"\r\n\r\n"
                        "m\r\n"
                        "--B--\r\n");
}

TEST(MultipartBody, EntriesWithoutValuesAddNothingAndValuesHaveTheirTextForm) {
    using E = MultipartFormDataEntry;
    EXPECT_EQ(MultipartFormDataBodyBuilder(QStringLiteral("B"), {}).build(), "--B--\r\n");
    // A missing value, a missing file name and missing data each drop the whole part, leaving just
    // the closing line.
    EXPECT_EQ(
        MultipartFormDataBodyBuilder(
            QStringLiteral("B"), {E::string(QStringLiteral("a"), std::nullopt),
                                  E::file(QStringLiteral("f"), std::nullopt, QByteArray("x"), QStringLiteral("t")),
                                  E::file(QStringLiteral("f"), QStringLiteral("n"), std::nullopt, QStringLiteral("t"))})
            .build(),
        "--B--\r\n");
    // Doubles keep a decimal point even when whole (1.0 gives "1.0"), while integers have none (42
    // gives "42").
    const std::pair<E::Value, const char*> values[] = {
        {0.0, "0.0"},
        {1.0, "1.0"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {qint64(42), "42"},
        {QString(), ""},
        {QStringLiteral("verbose_json"), "verbose_json"},
    };
    for (const auto& [value, text] : values)
        EXPECT_EQ(MultipartFormDataBodyBuilder::valueText(value), QString::fromLatin1(text)) << text;
    // A null QString still counts as a value, unlike std::nullopt above: the part is written, with
    // nothing between the blank line and the line break that ends it.
    EXPECT_EQ(MultipartFormDataBodyBuilder(QStringLiteral("B"), {E::string(QStringLiteral("p"), QString())}).build(),
              "--B\r\nContent-Disposition: form-data; name=\"p\"\r\n\r\n\r\n--B--\r\n");
}

TEST(MultipartBody, ANameCannotEndItsHeaderLine) {
    const QByteArray body =
        MultipartFormDataBodyBuilder(
            QStringLiteral("B"), {MultipartFormDataEntry::file(QStringLiteral("fi\"le"),
                                                               QStringLiteral("a\".mp3\"\r\nX-Injected: 1\r\n\r\n"),
                                                               QByteArray("d"), QStringLiteral("audio/mpeg\r\nX: 2"))})
            .build();
    // Quotes become %22 and line breaks are removed, so a".mp3" followed by a break and
    // "X-Injected: 1" stays within one quoted file name. The content type loses its break in the
    // same way.
    EXPECT_EQ(body, QByteArray("--B\r\n"
                               "Content-Disposition: form-data; name=\"fi%22le\"; "
                               "filename=\"a%22.mp3%22X-Injected: 1\"\r\n"
                               "Content-Type: audio/mpegX: 2\r\n\r\n"
                               "d\r\n--B--\r\n"));
}

} // namespace
