// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/PublicIP.h"
#include "support/LoopbackHttpServer.h"
#include "velkkit/NetworkAccess.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Looks up an address through getPublicIP, mostly against a server run by the test itself, and
// checks the answer or the error that comes back. lookUp turns the callback into a plain return
// value: it starts the request, runs the event loop until done is set and hands back the Outcome.
// The last test checks the catalogue of services without any request.
struct Outcome {
    bool done = false;
    std::optional<QString> address;
    std::optional<DomainError> error;
};

Outcome lookUp(QNetworkAccessManager& network, const QString& url) {
    Outcome outcome;
    // The callback writes into a local variable by reference, so lookUp has to wait for it before
    // returning.
    getPublicIP(network, url,
                [&outcome](const std::optional<QString>& address, const std::optional<DomainError>& error) {
                    outcome.address = address;
                    outcome.error = error;
                    outcome.done = true;
                });
    EXPECT_FALSE(outcome.done); // never inside the call
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(outcome.done); }, 30000));
    return outcome;
}

TEST(PublicIPTest, TheAnswerIsTheBodyWithoutWhiteSpaceWhateverTheStatus) {
    NetworkAccess access;
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    // White space is dropped inside the text as well as at its ends, so the pieces of 203. 0.
    // 113.7 join into 203.0.113.7. A 503 page still counts as an answer, not as an error.
    struct Case {
        const char* path;
        int status;
        QByteArray body;
        const char* expected;
    };
    for (const Case& c :
         {Case{"/lf", 200, "203.0.113.7\n", "203.0.113.7"}, Case{"/crlf", 200, "2001:db8::1\r\n", "2001:db8::1"},
          Case{"/inside", 200, " 203. 0.\t113.7 ", "203.0.113.7"},
          Case{"/error-page", 503, "Service\tUnavailable\n", "ServiceUnavailable"}, Case{"/empty", 200, "", ""}}) {
        server.setRoute(QString::fromLatin1(c.path), LoopbackHttpServer::Reply{c.status, {}, c.body});
        const Outcome outcome = lookUp(access.manager(), server.baseUrl().toString() + QString::fromLatin1(c.path));
        EXPECT_FALSE(outcome.error) << c.path;
        EXPECT_EQ(outcome.address, QString::fromLatin1(c.expected)) << c.path;
    }
}

TEST(PublicIPTest, FailuresComeBackAsTheirCase) {
    NetworkAccess access;
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    // The bytes FF and FE never occur in UTF-8, so this body cannot be read as such text.
    server.setRoute("/latin1", LoopbackHttpServer::Reply{200, {}, QByteArray("\xFF\xFE\xFD")});
    const Outcome undecodeable = lookUp(access.manager(), server.baseUrl().toString() + "/latin1");
    ASSERT_TRUE(undecodeable.error);
    EXPECT_EQ(undecodeable.error->domain(), CustomError::kErrorDomain);
    EXPECT_EQ(undecodeable.error->code(), CustomError::undecodeableCode);
    EXPECT_EQ(undecodeable.error->localizedDescription(), QStringLiteral("Data undecodeable."));
    EXPECT_FALSE(undecodeable.address);

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read while the server still listens, since serverPort() gives 0 after closing.
    const quint16 port = closed.serverPort();
    closed.close(); // nothing listens there any more
    // Plain http is accepted for this machine, so the failure comes from the connection and not
    // from the check of the URL.
    const Outcome unreachable = lookUp(access.manager(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    ASSERT_TRUE(unreachable.error);
    EXPECT_EQ(unreachable.error->code(), CustomError::errorCode);
    EXPECT_FALSE(unreachable.error->localizedDescription().isEmpty());

    // Outside this machine only HTTPS is used; a text that is no address is refused too.
    for (const char* refused : {"http://203.0.113.7/ip", "not a url", "ftp://127.0.0.1/"}) {
        // The first is http to another host, the second has no scheme, and the third names this
        // machine but uses ftp.
        const Outcome outcome = lookUp(access.manager(), QString::fromLatin1(refused));
        ASSERT_TRUE(outcome.error) << refused;
        EXPECT_EQ(outcome.error->code(), CustomError::invalidURLCode) << refused;
        EXPECT_EQ(outcome.error->localizedDescription(), QStringLiteral("URL is not validate"));
    }
}

// The shared manager keeps cacheable replies; an address that changed must not come from there.
TEST(PublicIPTest, EveryLookupAsksTheServiceEvenWhenTheManagerCaches) {
    // Declared first, so that the folder outlives the manager that caches in it.
    QTemporaryDir cacheFolder;
    NetworkAccess access(cacheFolder.path());
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    const QString url = server.baseUrl().toString() + "/ip";
    for (const char* address : {"203.0.113.7", "203.0.113.8"}) {
        server.setRoute("/ip", LoopbackHttpServer::Reply{200, {{"Cache-Control", "max-age=3600"}}, address});
        EXPECT_EQ(lookUp(access.manager(), url).address, QString::fromLatin1(address));
    }
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(PublicIPTest, CatalogueFamiliesInOrderAllOverHttps) {
    using namespace PublicIPAPIURLs;
    EXPECT_EQ(allCases<Hybrid>().size(), 5);
    EXPECT_EQ(allCases<IPv4>().size(), 8);
    EXPECT_EQ(allCases<IPv6>().size(), 6);
    for (IPv4 service : allCases<IPv4>()) {
        EXPECT_TRUE(rawValue(service).startsWith("https://"));
        // The way to the text and back ends at the same service only if no two services share a
        // text.
        EXPECT_EQ(fromRawValue<IPv4>(rawValue(service)), service);
    }
    for (IPv6 service : allCases<IPv6>())
        EXPECT_TRUE(rawValue(service).startsWith("https://"));
    // The whole text must match: one added slash already finds nothing.
    EXPECT_FALSE(fromRawValue<Hybrid>(rawValue(Hybrid::ipify) + "/"));
}

} // namespace
