// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/EasyDownloader.h"
#include "support/LoopbackHttpServer.h"
#include "velkkit/NetworkAccess.h"
#include "support/WindowWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Policy = EasyDownloader::CachePolicy;
using Pairs = QList<QPair<QUrl, QString>>;

// Runs EasyDownloader against an HTTP server on the loopback interface and judges it from both
// ends: by the requests the server recorded and by the files left in a temporary folder. A Result
// that holds a value is an error and an empty one is success, so EXPECT_FALSE(wait(...)) means the
// download worked. Routes and older destination files are set up before the downloader is
// constructed, as there is no separate start call. The fixture's wait() then runs the event loop
// until the completion reports.
QByteArray read(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so callers compare with content that is not
    // empty to tell a missing file apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT returns from this helper only, not from the calling test, and it compiles
    // here because the helper returns void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class EasyDownloaderTest : public testing::Test {
protected:
    // EXPECT is used because a fatal ASSERT cannot return from a constructor.
    EasyDownloaderTest() { EXPECT_TRUE(server.listen()); }

    QUrl url(const QString& path) const { return QUrl(server.baseUrl().toString() + path); }
    QString at(const QString& name) const { return dir.filePath(name); }

    // Adds its own completion and processes events for up to 20 seconds. On a timeout the caller
    // gets a network error with status 0, which is also what the "/cut" case expects; the failed
    // EXPECT_TRUE is what still marks such a run as failed.
    EasyDownloader::Result wait(EasyDownloader& downloader) {
        std::optional<EasyDownloader::Result> result;
        downloader.completion([&](const EasyDownloader::Result& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        return result.value_or(EasyDownloader::Error{EasyDownloader::Error::Kind::network, 0, "no answer"});
    }
    // Gives "METHOD path" strings in the order of the server's record, so one comparison covers
    // which requests were made, how many and in what order.
    QStringList methods() const {
        QStringList list;
        for (const auto& r : server.requests())
            list << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
        return list;
    }

    // Members are destroyed in reverse order, so the network manager outlives the server and the
    // folder. Downloaders are locals of the test bodies and are gone before any of these.
    NetworkAccess network;
    LoopbackHttpServer server;
    QTemporaryDir dir;
};

TEST_F(EasyDownloaderTest, ThreeItemsWithSizesNotModifiedAndDates) {
    // Two different dates, so that a file's time shows whether it came from the server (stamp) or
    // was left alone (kept).
    const QDateTime stamp(QDate(2025, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
    const QDateTime kept(QDate(2024, 6, 1), QTime(12, 0), QTimeZone::utc());
    server.setRoute("/a", LoopbackHttpServer::Reply{200,
                                                    {{"Last-Modified", EasyDownloader::httpDate(stamp).toLatin1()}},
                                                    QByteArray(3000, 'a')});
    server.setRoute("/b", [&](const LoopbackHttpServer::Request& r) {
        // The kept file's own date comes back; it is not modified.
        EXPECT_EQ(r.header("If-Modified-Since"), EasyDownloader::httpDate(kept).toLatin1());
        return LoopbackHttpServer::Reply{304, {}, {}};
    });
    // This Last-Modified is in a form parseHttpDate turns down. The download has to succeed all
    // the same, only without taking over the date.
    server.setRoute("/c", LoopbackHttpServer::Reply{
                              200, {{"Last-Modified", "Sunday, 06-Nov-94 08:49:37 GMT"}}, QByteArray(1000, 'c')});
    // The three items differ in their start: a is there and gets a 200, b is there and gets a 304,
    // and c does not exist yet.
    write(at("a"), "older a");
    write(at("b"), "kept b");
    {
        // setFileTime needs an open file. The block closes it again before the downloader looks at
        // the date.
        QFile b(at("b"));
        ASSERT_TRUE(b.open(QIODevice::ReadWrite));
        ASSERT_TRUE(b.setFileTime(kept, QFileDevice::FileModificationTime));
    }
    EasyDownloader downloader(network.manager(),
                              Pairs{{url("/a"), at("a")}, {url("/b"), at("b")}, {url("/c"), at("c")}}, true,
                              Policy::returnCacheDataIfUnmodifiedElseLoad, 30, {{"X-Test", "1"}});
    QList<EasyDownloader::Progress> seen;
    QList<float> fractions;
    QList<int> order;
    downloader.onProgress([&](const EasyDownloader::Progress& p) { seen << p; });
    downloader.onProgressFraction([&](float f) { fractions << f; });
    // These two are registered before the one inside wait(), and completions run in the order they
    // were added, so both have run when wait() returns.
    downloader.completion([&](const EasyDownloader::Result&) { order << 1; });
    downloader.completion([&](const EasyDownloader::Result&) { order << 2; });
    EXPECT_FALSE(wait(downloader));
    EXPECT_EQ(order, (QList<int>{1, 2}));

    // Sizes first, then the two downloads; the 304 item is not fetched again.
    EXPECT_EQ(methods(), (QStringList{"HEAD /a", "HEAD /b", "HEAD /c", "GET /a", "GET /c"}));
    EXPECT_EQ(server.requests().first().header("X-Test"), "1");
    EXPECT_EQ(read(at("a")), QByteArray(3000, 'a'));
    // The server's date is put on the stored file. That is what makes a later conditional request
    // possible, since If-Modified-Since is taken from the file's own time, as item b shows.
    EXPECT_EQ(QFileInfo(at("a")).lastModified().toUTC(), stamp);
    EXPECT_EQ(read(at("b")), "kept b");
    EXPECT_EQ(QFileInfo(at("b")).lastModified().toUTC(), kept);
    EXPECT_EQ(read(at("c")), QByteArray(1000, 'c')); // an older date form is not read
    EXPECT_NE(QFileInfo(at("c")).lastModified().toUTC(), stamp);
    ASSERT_FALSE(seen.isEmpty());
    // The total is 3000 for a plus 1000 for c; the unmodified b adds nothing. The item index
    // counts from 0, so the last of three items is 2.
    EXPECT_EQ(seen.last().bytesDownloaded, 4000);
    EXPECT_EQ(seen.last().bytesExpectedToDownload, 4000);
    EXPECT_EQ(seen.last().itemIndex, 2);
    EXPECT_FLOAT_EQ(fractions.last(), 1.0f);
    // Nothing but the files is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a", "b", "c"}));

    // A listener that comes after the end gets the last progress once and is not kept.
    int late = 0;
    downloader.onProgress([&](const EasyDownloader::Progress&) { ++late; });
    EXPECT_EQ(late, 1);
    bool told = false;
    // A completion added after the end is called at once, inside this call: no events are
    // processed before told is checked.
    downloader.completion([&](const EasyDownloader::Result& r) { told = !r; });
    EXPECT_TRUE(told);
}

// Without an overall total each item counts as an equal share: one finished item plus 50 of 100
// bytes of the next, out of three items, is (1 + 0.5) / 3 = 0.5.
TEST_F(EasyDownloaderTest, FractionWithoutATotal) {
    EasyDownloader::Progress p;
    p.numberOfItems = 3;
    p.itemIndex = 1;
    p.bytesDownloadedForItem = 50;
    p.bytesExpectedToDownloadForItem = 100;
    EXPECT_FLOAT_EQ(p.fraction(), 0.5f);
    // With the item's size unknown its 50 bytes count for nothing, which leaves the one finished
    // item: 1 / 3.
    p.bytesExpectedToDownloadForItem.reset();
    EXPECT_FLOAT_EQ(p.fraction(), 1.0f / 3.0f);
    // Once the overall total is known it decides alone, 100 / 400 = 0.25, and the item numbers no
    // longer matter.
    p.bytesExpectedToDownload = 400;
    p.bytesDownloaded = 100;
    EXPECT_FLOAT_EQ(p.fraction(), 0.25f);
}

TEST_F(EasyDownloaderTest, FailuresLeaveTheOldFile) {
    server.setRoute("/head405", [](const LoopbackHttpServer::Request& r) {
        // GET would work here, but the refused HEAD must end the download: the table expects no
        // GET after it.
        return LoopbackHttpServer::Reply{r.method == "HEAD" ? 405 : 200, {}, "body"};
    });
    // A 206 is a success status in HTTP, yet it stands for only part of a file, so it has to be
    // reported as a failed response.
    server.setRoute("/partial", LoopbackHttpServer::Reply{206, {}, "part"});
    LoopbackHttpServer::Reply cut{200, {}, QByteArray(100, 'x')};
    // Only 100 bytes are sent under a declared length of 5000. The expected error is a network one
    // with status 0, although the server did answer 200.
    cut.declaredLength = 5000;
    server.setRoute("/cut", cut);
    struct Case {
        const char* path;
        bool precise;
        EasyDownloader::Error::Kind kind;
        int status;
        QStringList requests;
    };
    const Case cases[] = {
        {"/head405", true, EasyDownloader::Error::Kind::response, 405, {"HEAD /head405"}},
        {"/partial", false, EasyDownloader::Error::Kind::response, 206, {"GET /partial"}},
        {"/missing", false, EasyDownloader::Error::Kind::response, 404, {"GET /missing"}},
        {"/cut", false, EasyDownloader::Error::Kind::network, 0, {"GET /cut"}},
    };
    for (const Case& c : cases) {
        // The record is emptied and the old file written anew for each case, so that methods() and
        // the folder listing speak for this case alone.
        server.clearRequests();
        write(at("f"), "old");
        EasyDownloader downloader(network.manager(), Pairs{{url(QString::fromLatin1(c.path)), at("f")}}, c.precise,
                                  Policy::reloadIgnoringLocalCacheData, 30, {});
        const auto result = wait(downloader);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->kind, c.kind) << c.path << " " << result->message.toStdString();
        EXPECT_EQ(result->httpStatus, c.status) << c.path;
        EXPECT_EQ(methods(), c.requests) << c.path;
        EXPECT_EQ(read(at("f")), "old") << c.path;
        // The single entry also shows that no partly downloaded file stays beside the old one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"f"}) << c.path;
    }
    // The folder is not made: the file cannot be stored.
    server.setRoute("/ok", LoopbackHttpServer::Reply{200, {}, "x"});
    EasyDownloader nowhere(network.manager(), Pairs{{url("/ok"), at("no/such/f")}}, false,
                           Policy::reloadIgnoringLocalCacheData, 30, {});
    const auto result = wait(nowhere);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, EasyDownloader::Error::Kind::io);
}

TEST_F(EasyDownloaderTest, CachedFilesAndEmptyLists) {
    write(at("here"), "here");
    server.setRoute("/here", LoopbackHttpServer::Reply{200, {}, "new"});
    {
        // With precise progress an existing file is kept without a request.
        EasyDownloader downloader(network.manager(), Pairs{{url("/here"), at("here")}}, true,
                                  Policy::returnCacheDataElseLoad, 30, {});
        EXPECT_FALSE(wait(downloader));
        EXPECT_TRUE(server.requests().isEmpty());
        EXPECT_EQ(read(at("here")), "here");
    }
    {
        // Without it, the file is fetched again.
        EasyDownloader downloader(network.manager(), Pairs{{url("/here"), at("here")}}, false,
                                  Policy::returnCacheDataElseLoad, 30, {});
        EXPECT_FALSE(wait(downloader));
        EXPECT_EQ(read(at("here")), "new");
        // The first downloader made no request, so the first one on record belongs to the second.
        // It is unconditional even though the file exists.
        EXPECT_TRUE(server.requests().first().header("If-Modified-Since").isEmpty());
    }
    EasyDownloader empty(network.manager(), QList<EasyDownloader::Item>{}, true, Policy::reloadIgnoringLocalCacheData,
                         30, {});
    // An empty list ends in success without a single progress report, so its end can only be
    // learned from a completion.
    int progressed = 0;
    empty.onProgress([&](const EasyDownloader::Progress&) { ++progressed; });
    EXPECT_FALSE(wait(empty));
    EXPECT_EQ(progressed, 0);
}

TEST_F(EasyDownloaderTest, CancelEndsOnceAndKeepsTheOldFile) {
    LoopbackHttpServer::Reply slow{200, {}, QByteArray(100, 'x')};
    slow.declaredLength = 100000000; // never ends by itself
    server.setRoute("/slow", slow);
    write(at("f"), "old");
    EasyDownloader downloader(network.manager(), Pairs{{url("/slow"), at("f")}}, false,
                              Policy::reloadIgnoringLocalCacheData, 30, {});
    QList<EasyDownloader::Error::Kind> first;
    QList<EasyDownloader::Error::Kind> second;
    downloader.completion([&](const EasyDownloader::Result& r) { first << r->kind; });
    downloader.completion([&](const EasyDownloader::Result& r) { second << r->kind; });
    // Waiting for the request to arrive makes sure that cancel() meets a transfer under way and
    // not one that has yet to begin.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 30000));
    downloader.cancel();
    downloader.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.isEmpty() && !second.isEmpty(); }, kWindowWaitMs));
    // Each completion is called once, the second cancel adding none.
    QTest::qWait(200);
    EXPECT_EQ(first, QList<EasyDownloader::Error::Kind>{EasyDownloader::Error::Kind::cancelled});
    EXPECT_EQ(second, QList<EasyDownloader::Error::Kind>{EasyDownloader::Error::Kind::cancelled});
    EXPECT_EQ(read(at("f")), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"f"});
}

// One instant in the three date forms HTTP knows. Writing uses the fixed-length GMT form, and
// reading accepts only that one; the two older forms give no date at all, so a caller has to cope
// with an empty result.
TEST(EasyDownloaderDates, HttpDateForms) {
    const QDateTime when(QDate(1994, 11, 6), QTime(8, 49, 37), QTimeZone::utc());
    EXPECT_EQ(EasyDownloader::httpDate(when), QStringLiteral("Sun, 06 Nov 1994 08:49:37 GMT"));
    EXPECT_EQ(EasyDownloader::parseHttpDate(QStringLiteral("Sun, 06 Nov 1994 08:49:37 GMT")), when);
    EXPECT_FALSE(EasyDownloader::parseHttpDate(QStringLiteral("Sunday, 06-Nov-94 08:49:37 GMT")));
    EXPECT_FALSE(EasyDownloader::parseHttpDate(QStringLiteral("Sun Nov  6 08:49:37 1994")));
}

} // namespace
