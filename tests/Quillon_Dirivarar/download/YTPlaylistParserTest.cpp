// SPDX-License-Identifier: GPL-3.0-or-later
// The playlist reader against a loopback site: the page's embedded data and
// key, continuation pages, the guards against a site that never stops
// (a token that comes again, a reply nested far too deep), and bad input.
#include "download/YTPlaylistParser.h"

#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

using namespace OnlineMedia;

namespace {

// Builds one playlist entry in either of the two title forms: video("b", "Beta") holds
// {"simpleText": "Beta"}, while runs = true splits the title into the pieces "Beta" and " more".
// The id and title go in unescaped, so they must not contain quotes or backslashes. The result is
// a bare JSON object, to be placed inside the data given to page() or inside a continuation reply.
QByteArray video(const char* id, const char* title, bool runs = false) {
    const QByteArray t = runs ? QByteArray(R"({"runs": [{"text": ")") + title + R"("}, {"text": " more"}]})"
                              : QByteArray(R"({"simpleText": ")") + title + R"("})";
    return QByteArray(R"({"playlistVideoRenderer": {"videoId": ")") + id + R"(", "title": )" + t + "}}";
}

// Wraps a token in the nesting the parser looks for. The object can stand beside the videos in a
// list or be the value of a key by itself; the tests use both.
QByteArray continuation(const char* token) {
    return QByteArray(R"({"continuationItemRenderer": {"continuationEndpoint": {"continuationCommand": {"token": ")") +
           token + R"("}}}})";
}

// Puts the data into a script block as the value of ytInitialData, after another block that holds
// the key. With withKey false that block is just "var cfg = {}", which leaves a page with videos
// and a token but nothing to ask for more with.
QByteArray page(const QByteArray& data, bool withKey = true) {
    QByteArray html = "<html><head><script>var cfg = {";
    if (withKey)
        html += R"("INNERTUBE_API_KEY":"k3y")";
    html += "};</script><script>var ytInitialData = " + data + ";</script></head></html>";
    return html;
}

class YTPlaylistParserTest : public testing::Test {
protected:
    // EXPECT is used because a fatal ASSERT returns from its function, which GoogleTest does not
    // allow in a constructor.
    YTPlaylistParserTest() { EXPECT_TRUE(server.listen()); }

    // Turns the callback of fetchPlaylist() into a plain return value. The wait keeps the event
    // loop running, which the network replies need in order to arrive.
    YTResult<QList<YTChapterVideoInfo>> read(const QString& address) {
        YTPlaylistParser parser(network, server.baseUrl());
        std::optional<YTResult<QList<YTChapterVideoInfo>>> result;
        parser.fetchPlaylist(address, [&](const YTResult<QList<YTChapterVideoInfo>>& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        // After 30 seconds without a callback the caller gets a failure instead of an empty
        // optional, so the tests can look at the result in any case.
        return result.value_or(YTResult<QList<YTChapterVideoInfo>>::failure(QStringLiteral("no answer")));
    }
    // Another parameter comes before "list", so the id has to be found by name and not by
    // position.
    QString playlist() const { return server.baseUrl().toString() + QStringLiteral("/playlist?foo=1&list=PL1"); }
    // Keeps the order and any repeats, so one comparison checks the sequence and the removal of
    // duplicates together.
    static QStringList ids(const QList<YTChapterVideoInfo>& videos) {
        QStringList out;
        for (const auto& v : videos)
            out.append(v.id);
        return out;
    }
    // Counts over the whole life of the server and is not reset between reads in the same test.
    int browseRequests() const {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.path == QLatin1String("/youtubei/v1/browse");
        return n;
    }

    // Declared before the network manager and so destroyed after it: the client side goes first.
    LoopbackHttpServer server;
    QNetworkAccessManager network;
};

TEST_F(YTPlaylistParserTest, ReadsThePageThenPagesOnUntilATokenComesAgain) {
    // Page one lists "a" twice under different titles and ends with token t1.
    server.setRoute(
        QStringLiteral("/playlist"),
        LoopbackHttpServer::Reply{200,
                                  {},
                                  page("{\"contents\": [" + video("a", "Alpha") + "," + video("b", "Beta", true) + "," +
                                       video("a", "Alpha again") + "," + continuation("t1") + "]}")});
    // Page two repeats a video of page one and hands out a token; page three
    // hands out that same token again, which must stop the paging.
    server.setRoute(QStringLiteral("/youtubei/v1/browse"), [](const LoopbackHttpServer::Request& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString token = body.value(QStringLiteral("continuation")).toString();
        // The reply depends on the token sent, so the paging moves on only if the parser passes
        // back the token it was given. Here "next" is a list, in the reply below a lone object,
        // and the token must be found in both.
        if (token == QLatin1String("t1"))
            return LoopbackHttpServer::json("{\"items\": [" + video("c", "Gamma") + "," + video("b", "Beta") + "]," +
                                            "\"next\": [" + continuation("t2") + "]}");
        return LoopbackHttpServer::json("{\"items\": [" + video("d", "Delta") + "], \"next\": " + continuation("t2") +
                                        "}");
    });
    const auto result = read(playlist());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // Seven entries over three pages shrink to four: the second "a" and the second "b" are
    // dropped, and the first one seen keeps its place and its title.
    EXPECT_EQ(ids(*result.value), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(result.value->at(0).title, QStringLiteral("Alpha"));
    EXPECT_EQ(result.value->at(1).title, QStringLiteral("Beta")); // the first run only
    // The watch address is built on the base address handed to the parser, not on a fixed host.
    EXPECT_EQ(result.value->at(0).url, server.baseUrl().toString() + QStringLiteral("/watch?v=a"));
    // One request for t1 and one for t2. The t2 that comes back in the last reply is not asked for
    // again.
    EXPECT_EQ(browseRequests(), 2);

    // The requests as the site expects them.
    const auto requests = server.requests();
    // Fatal, because the lines below read the second request and would go out of range.
    ASSERT_GE(requests.size(), 2);
    EXPECT_EQ(requests.at(0).query.queryItemValue(QStringLiteral("list")), QStringLiteral("PL1"));
    EXPECT_TRUE(requests.at(0).header("User-Agent").contains("Chrome/91"));
    EXPECT_EQ(requests.at(1).method, QByteArray("POST"));
    // The key that page() embedded has to travel in the query of the POST, while the token and the
    // client description go in its JSON body.
    EXPECT_EQ(requests.at(1).query.queryItemValue(QStringLiteral("key")), QStringLiteral("k3y"));
    const QJsonObject client = QJsonDocument::fromJson(requests.at(1).body)
                                   .object()
                                   .value(QStringLiteral("context"))
                                   .toObject()
                                   .value(QStringLiteral("client"))
                                   .toObject();
    EXPECT_EQ(client.value(QStringLiteral("clientName")).toString(), QStringLiteral("WEB"));
}

TEST_F(YTPlaylistParserTest, AReplyNestedFarTooDeepEndsPagingWithTheVideosFound) {
    server.setRoute(
        QStringLiteral("/playlist"),
        LoopbackHttpServer::Reply{200, {}, page("{\"c\": [" + video("a", "Alpha") + "," + continuation("t1") + "]}")});
    // Each turn opens an object and a list, so 20000 turns make 40000 levels, far beyond the 1024
    // that QJsonDocument accepts. The text is otherwise balanced, and only its depth is wrong.
    QByteArray deep;
    for (int i = 0; i < 20000; ++i)
        deep += "{\"x\": [";
    deep += video("z", "Zeta");
    for (int i = 0; i < 20000; ++i)
        deep += "]}";
    server.setRoute(QStringLiteral("/youtubei/v1/browse"), LoopbackHttpServer::json(deep));
    const auto result = read(playlist());
    ASSERT_TRUE(result.ok());
    // Video "z" at the bottom is not reached, and the bad reply does not turn the read into an
    // error: "a" from the first page is still returned.
    EXPECT_EQ(ids(*result.value), QStringList{"a"});
}

// Calls parseVideos() directly, with no network. 100 levels are few enough for QJsonDocument, so
// it is the limit of the walk itself that is tested here.
TEST_F(YTPlaylistParserTest, TheWalkStopsAtItsDepthLimit) {
    YTPlaylistParser parser(network, server.baseUrl());
    QByteArray nested;
    for (int i = 0; i < 100; ++i)
        nested += "{\"x\": ";
    nested += video("deep", "Deep");
    for (int i = 0; i < 100; ++i)
        nested += "}";
    // QJsonObject keeps its keys sorted, so "far" comes before "shallow" on iteration. Finding
    // "near" shows that the limit ends one branch and not the whole walk.
    const QJsonObject object =
        QJsonDocument::fromJson("{\"shallow\": " + video("near", "Near") + ", \"far\": " + nested + "}").object();
    // A failed parse would give an empty object, and the missing video would then look like a
    // fault of the walk.
    ASSERT_FALSE(object.isEmpty());
    QList<YTChapterVideoInfo> videos;
    parser.parseVideos(object, videos);
    EXPECT_EQ(ids(videos), QStringList{"near"});
}

// The three parts share one server, and setting the same path again replaces the earlier reply.
TEST_F(YTPlaylistParserTest, APageWithoutDataOrKeyGivesWhatItHas) {
    // No embedded data: an empty list, no error.
    server.setRoute(QStringLiteral("/playlist"), LoopbackHttpServer::Reply{200, {}, "<html>nothing here</html>"});
    auto result = read(playlist());
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.value->isEmpty());

    // A token but no key: the first page's videos, no continuation asked.
    server.setRoute(QStringLiteral("/playlist"),
                    LoopbackHttpServer::Reply{
                        200, {}, page("{\"c\": [" + video("a", "Alpha") + "," + continuation("t1") + "]}", false)});
    result = read(playlist());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(ids(*result.value), QStringList{"a"});
    // Has to be checked before the next part, which does send a continuation request and would
    // raise the count.
    EXPECT_EQ(browseRequests(), 0);

    // A continuation reply that is not JSON ends the paging.
    server.setRoute(
        QStringLiteral("/playlist"),
        LoopbackHttpServer::Reply{200, {}, page("{\"c\": [" + video("a", "Alpha") + "," + continuation("t1") + "]}")});
    server.setRoute(QStringLiteral("/youtubei/v1/browse"),
                    LoopbackHttpServer::Reply{500, {}, "<html>Internal error</html>"});
    result = read(playlist());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(ids(*result.value), QStringList{"a"});
}

TEST_F(YTPlaylistParserTest, FailuresAreReported) {
    // No route is set yet, and the error expected is the one for a missing id, not one for a
    // failed request. The next check covers "list" without a value, and the one after it an empty
    // value.
    EXPECT_EQ(read(server.baseUrl().toString() + QStringLiteral("/playlist?x=1")).error,
              Texts::textUnableToRetrievePlaylistId());
    EXPECT_EQ(read(server.baseUrl().toString() + QStringLiteral("/playlist?list")).error,
              Texts::textUnableToRetrievePlaylistId());
    EXPECT_EQ(YTPlaylistParser::playlistId(QStringLiteral("https://h/playlist?list=")), QString());
    // A site that cannot be reached fails the read.
    server.setRoute(QStringLiteral("/playlist"), LoopbackHttpServer::Reply{200, {}, {}, true});
    const auto hungUp = read(playlist());
    EXPECT_FALSE(hungUp.ok());
    // read() also returns a failure with a text when it times out, so these two checks would pass
    // then as well; the EXPECT inside read() is what tells the two apart.
    EXPECT_FALSE(hungUp.error.isEmpty());
    // A page that is not UTF-8.
    server.setRoute(QStringLiteral("/playlist"), LoopbackHttpServer::Reply{200, {}, QByteArray("\xff\xfe\xfd bad")});
    // The bytes FF and FE occur nowhere in valid UTF-8. Unlike a readable page without data, which
    // gives an empty list, this one must be an error.
    EXPECT_FALSE(read(playlist()).ok());
}

} // namespace
