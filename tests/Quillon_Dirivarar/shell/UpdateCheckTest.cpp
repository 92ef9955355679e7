// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shell/MUpdateViewModel.h"
#include "support/LoopbackHttpServer.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Checks three stages of an update check: how the text of a feed becomes an offer, how the stored
// host becomes a feed address, and how a check over HTTP ends in a signal. The same RSS text
// builder serves the parsing cases and the replies of the loopback server. The host is a
// process-wide setting, so the fixture points it at its own server before a check runs, and an
// empty host is written back afterwards. Replies arrive through the event loop, so the network
// tests wait on signal spies.
QByteArray feed(const QList<QPair<QString, QString>>& releases) {
    QByteArray xml = "<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:q=\"http://example.org/ns\"><channel>";
    // Versions and links go in unescaped, so a case must not hold characters such as & or < that
    // XML reserves.
    for (const auto& [version, link] : releases)
        xml += "<item><title>Release</title><q:version>" + version.toUtf8() + "</q:version><link>" + link.toUtf8() +
               "</link></item>";
    return xml + "</channel></rss>";
}

class UpdateCheckTest : public testing::Test {
protected:
    // A failed listen is reported with EXPECT because the ASSERT macros return from the function,
    // which a constructor does not allow.
    UpdateCheckTest() {
        EXPECT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::update_feed_host, server.baseUrl().toString());
    }
    ~UpdateCheckTest() override { SettingsStore::write(SettingsKey::update_feed_host, QString()); }

    // Members are destroyed in reverse order, so the network manager goes before the server it
    // talks to.
    LoopbackHttpServer server;
    QNetworkAccessManager network;
};
} // namespace

TEST(UpdateFeed, NewestReleaseOfAFeed) {
    // 1.10.0 must win over 1.9.3, which comes later in the feed and would rank higher as plain
    // text, so versions compare number by number. The enclosure row has its version in an
    // attribute. The last row breaks off inside its version, and the text read so far must not
    // become an offer.
    const struct {
        QByteArray feed;
        std::optional<QString> version;
        bool hasLink;
    } cases[] = {
        {feed({{"1.2.0", "https://example.org/1.2"}, {"1.10.0", "https://example.org/1.10"}, {"1.9.3", ""}}), "1.10.0",
         true},
        // A link that is not https is not offered.
        {feed({{"2.0", "http://example.org/2.0"}}), "2.0", false},
        {"<rss><channel><item><enclosure url=\"https://x/y\" q:shortVersionString=\"3.1\" xmlns:q=\"n\"/></item>"
         "</channel></rss>",
         "3.1", false},
        {feed({}), std::nullopt, false},
        {"<rss><channel><item><version>1", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto offer = MUpdateViewModel::newestRelease(c.feed);
        // ASSERT ends the whole test on a mismatch, because the block below dereferences both
        // optionals.
        ASSERT_EQ(offer.has_value(), c.version.has_value()) << c.feed.toStdString();
        if (offer) {
            EXPECT_EQ(offer->version, *c.version);
            EXPECT_EQ(offer->link.has_value(), c.hasLink);
        }
    }
}

TEST(UpdateFeed, OnlyHttpsHostsOrThisComputer) {
    QNetworkAccessManager network;
    MUpdateViewModel updates(network, QStringLiteral("1.0.0"));
    const struct {
        QString host;
        std::optional<QString> release;
    } cases[] = {
        {QStringLiteral("https://updates.example.org/"),
         QStringLiteral("https://updates.example.org/Quillon/appcast.xml")},
        {QStringLiteral("https://updates.example.org/base?x=1"),
         QStringLiteral("https://updates.example.org/base/Quillon/appcast.xml")},
        {QStringLiteral("http://updates.example.org"), std::nullopt},
        {QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("http://127.0.0.1:8080/Quillon/appcast.xml")},
        {QStringLiteral("ftp://updates.example.org"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        SettingsStore::write(SettingsKey::update_feed_host, c.host);
        // One view model serves all rows, so the address has to be worked out from the setting at
        // each call.
        const auto address = updates.feedAddress();
        EXPECT_EQ(address ? std::optional(address->toString()) : std::nullopt, c.release) << c.host.toStdString();
    }
    SettingsStore::write(SettingsKey::update_feed_host, QStringLiteral("https://updates.example.org"));
    updates.usesPreReleaseFeed = true;
    EXPECT_EQ(updates.feedAddress()->path(), QStringLiteral("/Quillon/appcast-pre.xml"));
    SettingsStore::write(SettingsKey::update_feed_host, QString());
}

TEST_F(UpdateCheckTest, OffersANewerReleaseAndNothingElse) {
    // The release feed is ahead of the running 1.3.0, while the pre-release feed offers exactly
    // 1.3.0, which must count as up to date.
    server.setRoute(QStringLiteral("/Quillon/appcast.xml"),
                    LoopbackHttpServer::Reply{200, {}, feed({{"1.4.0", "https://example.org/1.4"}})});
    server.setRoute(QStringLiteral("/Quillon/appcast-pre.xml"),
                    LoopbackHttpServer::Reply{200, {}, feed({{"1.3.0", "https://example.org/1.3"}})});
    MUpdateViewModel updates(network, QStringLiteral("1.3.0"));
    QSignalSpy found(&updates, &MUpdateViewModel::updateFound);
    QSignalSpy current(&updates, &MUpdateViewModel::upToDate);
    ASSERT_TRUE(updates.checkForUpdates());
    // No event loop has run since the check began, so its reply cannot have been handled yet and
    // the check is still open.
    EXPECT_FALSE(updates.canCheckForUpdates());
    EXPECT_FALSE(updates.checkForUpdates()) << "one check at a time";
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.size() == 1; }, 30000));
    const auto offer = found.first().first().value<UpdateOffer>();
    EXPECT_EQ(offer.version, QStringLiteral("1.4.0"));
    EXPECT_EQ(offer.link, QUrl(QStringLiteral("https://example.org/1.4")));
    EXPECT_TRUE(updates.canCheckForUpdates());

    updates.usesPreReleaseFeed = true;
    ASSERT_TRUE(updates.checkForUpdates());
    ASSERT_TRUE(QTest::qWaitFor([&] { return current.size() == 1; }, 30000));
    EXPECT_EQ(server.requests().last().path, QStringLiteral("/Quillon/appcast-pre.xml"));
    // Still the one offer from the first check: the equal version raised upToDate alone.
    EXPECT_EQ(found.size(), 1);
}

TEST_F(UpdateCheckTest, FailuresAreReportedAndAutomaticChecksObeyTheirSetting) {
    server.setRoute(QStringLiteral("/Quillon/appcast.xml"), LoopbackHttpServer::Reply{500, {}, "oops"});
    MUpdateViewModel updates(network, QStringLiteral("1.0"));
    QSignalSpy failed(&updates, &MUpdateViewModel::checkFailed);
    SettingsStore::write(SettingsKey::auto_check_upgrade, false);
    updates.startAutoCheck();
    EXPECT_TRUE(server.requests().isEmpty());
    SettingsStore::write(SettingsKey::auto_check_upgrade, true);
    // The flag is set to show that the automatic check asks the release feed regardless of it.
    updates.usesPreReleaseFeed = true;
    updates.startAutoCheck();
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 1; }, 30000));
    // One request in total also shows that the earlier call, made with the setting off, sent none.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path, QStringLiteral("/Quillon/appcast.xml")) << "the launch checks releases";

    server.setRoute(QStringLiteral("/Quillon/appcast.xml"), LoopbackHttpServer::Reply{200, {}, "not a feed"});
    updates.checkForUpdates();
    // The spy counts across both checks, so the second failure brings it to 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 2; }, 30000));
}
