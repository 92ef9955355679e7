// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NetworkAccess.h"
#include "support/LoopbackHttpServer.h"

#include <QAbstractNetworkCache>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks that a NetworkAccess turns the system proxy setting on and gives its manager a cache only
// when it is built with a folder.
TEST(NetworkAccess, FollowsTheSystemProxy) {
    // Switched off first, so that only the constructor can have turned it on again.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    NetworkAccess access;
    EXPECT_TRUE(QNetworkProxyFactory::usesSystemConfiguration());
}

TEST(NetworkAccess, KeepsCacheableRepliesOnlyWhenGivenAFolder) {
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    // max-age lets the reply be stored; the checks at the end look for it in the cache.
    server.setRoute("/a", LoopbackHttpServer::Reply{200, {{"Cache-Control", "max-age=3600"}}, "kept"});
    const QUrl url(server.baseUrl().toString() + "/a");

    EXPECT_EQ(NetworkAccess().manager().cache(), nullptr);

    QTemporaryDir folder;
    // folder is declared first, so it is removed only after access is gone.
    NetworkAccess access(folder.path());
    QNetworkReply* reply = access.manager().get(QNetworkRequest(url));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 30000));
    EXPECT_EQ(reply->readAll(), "kept");
    reply->deleteLater();
    ASSERT_NE(access.manager().cache(), nullptr);
    EXPECT_TRUE(access.manager().cache()->metaData(url).isValid());
    EXPECT_FALSE(QDir(folder.path()).isEmpty());
}

} // namespace
