// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/QuickPreviewKFImage.h"
#include "UiTestSupport.h"
#include "support/LoopbackHttpServer.h"
#include "velkkit/NetworkAccess.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks a preview that loads a picture from a web address and scales it to fit. A local HTTP
// server hands out PNGs made here in memory, and the views fetch them through an image cache on
// top of a network manager with its own disk folder. The tests follow a view from small spinning
// box to fitted picture, count the requests to prove that both caches work, and try addresses that
// fail or must not be fetched.
QByteArray png(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

LoopbackHttpServer::Reply pngReply(const QSize& size) {
    // The max-age lets the disk cache answer for an hour without asking the server again, which
    // the request count in the loading test depends on.
    return {200, {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=3600"}}, png(size)};
}

class QuickPreviewKFImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(server.listen());
        server.setRoute(QStringLiteral("/wide.png"), pngReply({1280, 720}));
        server.setRoute(QStringLiteral("/tall.png"), pngReply({400, 800}));
        // Status 200 with a body that is no image: the download succeeds and the decoding fails.
        server.setRoute(QStringLiteral("/broken.png"), LoopbackHttpServer::Reply{200, {}, "not a picture"});
    }
    QUrl url(const QString& path) const { return server.baseUrl().resolved(QUrl(path)); }

    // The order of these members matters: network is built on cacheFolder and images on network,
    // and destruction runs the other way round.
    LoopbackHttpServer server;
    QTemporaryDir cacheFolder;
    NetworkAccess network{cacheFolder.path()};
    RemoteImageCache images{network.manager()};
};

TEST_F(QuickPreviewKFImageTest, LoadsThenFitsAndLaterViewsShowAtOnce) {
    struct Case {
        QString path;
        QSize shown;
    };
    // The wide picture is limited by width, 720 * 300 / 1280 = 168.75, rounded to 169. The tall
    // one is limited by height, 400 / 800 = 0.5, giving 200 by 400.
    for (const Case& c : {Case{"/wide.png", {300, 169}}, Case{"/tall.png", {200, 400}}}) {
        QuickPreviewKFImage view(images, url(c.path));
        EXPECT_FALSE(view.isLoaded());
        EXPECT_TRUE(view.isSpinning());
        EXPECT_EQ(view.sizeHint(), QSize(20, 20));
        QSignalSpy loaded(&view, &QuickPreviewKFImage::loaded);
        ASSERT_TRUE(loaded.wait(5000)) << c.path.toStdString();
        EXPECT_EQ(view.sizeHint(), c.shown);
        EXPECT_FALSE(view.isSpinning());

        QuickPreviewKFImage again(images, url(c.path));
        EXPECT_TRUE(again.isLoaded()) << "already cached: full size at once";
        EXPECT_FALSE(again.isSpinning());
        EXPECT_EQ(again.sizeHint(), c.shown);

        // An empty image cache over the same network manager, so the picture can come at once only
        // from the disk.
        RemoteImageCache fresh{network.manager()};
        QuickPreviewKFImage fromDisk(fresh, url(c.path));
        EXPECT_TRUE(fromDisk.isLoaded()) << "kept in the network manager's disk cache";
    }
    // Six views of two addresses cause two requests, one for each address.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(QuickPreviewKFImageTest, FailedOrMissingAddressStaysASmallBox) {
    QuickPreviewKFImage none(images, std::nullopt);
    EXPECT_FALSE(none.isLoaded());
    EXPECT_EQ(none.sizeHint(), QSize(20, 20));

    QuickPreviewKFImage broken(images, url(QStringLiteral("/broken.png")));
    QuickPreviewKFImage missing(images, url(QStringLiteral("/missing.png")));
    // The end of the spinning marks the end of the attempt; isLoaded() is also false while a load
    // is still under way, so it could not tell.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !broken.isSpinning() && !missing.isSpinning(); }, 30000));
    EXPECT_FALSE(broken.isLoaded());
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_EQ(missing.sizeHint(), QSize(20, 20));
}

// The scheme's case does not matter, but http without a host is refused like the other schemes.
TEST_F(QuickPreviewKFImageTest, OnlyWebAddressesAreFetched) {
    struct Case {
        QString address;
        bool fetchable;
    };
    for (const Case& c : {Case{"http://127.0.0.1/a.png", true}, Case{"https://example.org/a.png", true},
                          Case{"HTTPS://example.org/a.png", true}, Case{"file:///etc/hostname", false},
                          Case{"ftp://example.org/a.png", false}, Case{"data:image/png;base64,AAAA", false},
                          Case{"qrc:/images/a.png", false}, Case{"http:///a.png", false}})
        EXPECT_EQ(RemoteImageCache::isFetchable(QUrl(c.address)), c.fetchable) << c.address.toStdString();

    // A local picture handed over as an address is never read.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("local.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid picture, so the view staying empty cannot be put down to its contents.
    file.write(png({64, 64}));
    file.close();
    QuickPreviewKFImage local(images, QUrl::fromLocalFile(path));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !local.isSpinning(); }, 15000));
    EXPECT_FALSE(local.isLoaded());
    EXPECT_EQ(local.sizeHint(), QSize(20, 20));
}

TEST(QuickPreviewFitTest, FitKeepsAspectRatio) {
    EXPECT_NEAR(QuickPreviewKFImage::fittedSize({1280, 720}, {300, 400}).height(), 168.75, 0.01);
    EXPECT_EQ(QuickPreviewKFImage::fittedSize({400, 800}, {300, 400}), QSizeF(200, 400));
    // An empty picture gives an empty size, with no division by its zero width or height.
    EXPECT_EQ(QuickPreviewKFImage::fittedSize({0, 0}, {300, 400}), QSizeF(0, 0));
}

} // namespace
