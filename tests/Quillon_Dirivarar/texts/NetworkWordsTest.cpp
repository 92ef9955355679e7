// SPDX-License-Identifier: GPL-3.0-or-later
// A request's failure in the person's words, over real requests to a loopback
// server that misbehaves.
#include "texts/NetworkWords.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a failed GET of the address says, the request ending in 5 s.
QString failureOf(const QUrl& address) {
    QNetworkAccessManager network;
    QNetworkRequest request(address);
    // Shorter than the 5 s wait below, so that a server that never answers ends as a timeout of
    // the request and not as a failed wait.
    request.setTransferTimeout(2000);
    QNetworkReply* reply = network.get(request);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    // Read while the manager is alive: the reply is its child and goes with it when the function
    // returns.
    const QString told = NetworkWords::failure(reply);
    reply->deleteLater();
    return told;
}

} // namespace

TEST(NetworkWords, TheCommonFailuresAreSaidInTheInterfaceLanguageWithTheTransportsDetail) {
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    LoopbackHttpServer::Reply forbidden;
    forbidden.status = 403;
    server.setRoute(QStringLiteral("/forbidden"), forbidden);
    LoopbackHttpServer::Reply silent;
    silent.silent = true;
    server.setRoute(QStringLiteral("/silent"), silent);
    LoopbackHttpServer::Reply hangUp;
    hangUp.hangUp = true;
    server.setRoute(QStringLiteral("/hang-up"), hangUp);
    LoopbackHttpServer::Reply fine;
    fine.body = "ok";
    server.setRoute(QStringLiteral("/fine"), fine);
    // A port nobody listens on.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The system chose this port, and it must be read before close(), after which the server
    // reports 0. Closing leaves an address that refuses connections.
    const quint16 refusingPort = closed.serverPort();
    closed.close();

    const auto at = [&](const char* path) { return QUrl(server.baseUrl().toString() + QLatin1String(path)); };
    struct Case {
        const char* what;
        QUrl address;
        QString reason; // empty: the transport's detail alone
    };
    const Case cases[] = {
        {"refused", QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(refusingPort)),
         Texts::textTheServerAtTheAddressRefusedTheConnection()},
        {"not there", at("/no-such-page"), Texts::textThePageOfTheAddressIsNotThereHttp404()},
        {"not allowed", at("/forbidden"), Texts::textTheServerDoesNotAllowThisPageToBeRead()},
        {"no answer", at("/silent"), Texts::textTheServerDidNotAnswerInTime()},
        {"hung up", at("/hang-up"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString told = failureOf(c.address);
        ASSERT_FALSE(told.isEmpty());
        // A break in the connection has no sentence of its own, so the detail stands alone,
        // without the blank line that would separate the two.
        if (c.reason.isEmpty()) {
            EXPECT_FALSE(told.contains(u'\n')) << told.toStdString();
        } else {
            EXPECT_TRUE(told.startsWith(c.reason + QStringLiteral("\n\n"))) << told.toStdString();
            // The 2 is the length of the two line breaks; anything beyond it is the detail. For a
            // reason of 40 characters the text must be longer than 42.
            EXPECT_GT(told.size(), c.reason.size() + 2) << "the transport's own words follow";
        }
    }
    // A request that succeeded gives an empty text, so callers can tell it from a failure.
    EXPECT_TRUE(failureOf(at("/fine")).isEmpty());
}
