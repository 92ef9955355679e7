// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's translation of rows that already hold translations, with the
// LibreTranslate engine against a service that fails the ways a user's does:
// down, HTTP 500, broken or cut-short JSON, the connection cut. Every row
// keeps its earlier translation and carries the reason in the table's mark,
// the run ends with one alert giving the count and the first reason, the
// pause after a failure is kept and grows, and once the service is back a
// run writes the translations and takes the marks away.
#include "TranslationFixture.h"

#include "editor/views/STMarkView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Translation.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"
#include "translation/TranslateTaskViewModel.h"
#include "translation/TranslationRun.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

namespace {

constexpr double kPauseSeconds = 0.05;
constexpr int kRows = 4;

QString earlier(int i) {
    return QStringLiteral("frühere Übersetzung %1").arg(i + 1);
}

// A LibreTranslate answer for every request.
LoopbackHttpServer::Reply goodReply(const LoopbackHttpServer::Request& request) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QJsonObject answer{{QStringLiteral("translatedText"),
                              QStringLiteral("[%1] ").arg(body.value(QStringLiteral("target")).toString()) +
                                  body.value(QStringLiteral("q")).toString()}};
    return LoopbackHttpServer::json(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// The tip of the table's warning mark on the row, if it shows one.
std::optional<QString> warningTip(const RSubtitle& row) {
    for (const STMarkIcon& icon : STMarkView::icons(row, false))
        if (icon.kind == STMarkIcon::Kind::warn)
            return icon.tip;
    return std::nullopt;
}

class FailingServiceTest : public TranslationTest {
protected:
    FailingServiceTest() {
        EXPECT_TRUE(server.listen());
        QObject::connect(
            &server, &LoopbackHttpServer::requestReceived, &server, [this](const LoopbackHttpServer::Request& request) {
                const QString q = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("q")).toString();
                // The first request for each row: the network layer may send one again by itself
                // when the connection closes before a reply.
                if (!asked.contains(q)) {
                    asked << q;
                    arrivals << sinceStart.elapsed();
                }
            });
        sinceStart.start();
        SettingsStore::write(SettingsKey::libretranslate_threads, qint64(1));
        SettingsStore::write(SettingsKey::libretranslate_threads_sleep, kPauseSeconds);
        updateProject([](RProject& p) {
            p.autoTransEngine = TransEngine::libreTranslate;
            p.autoTransFrom = QStringLiteral("en");
            p.autoTransTo = QStringLiteral("de");
        });
    }

    // The editor's translate-all over every row, to its end.
    void translateAll(TaskEditorViewModel& editor) {
        const auto model = hub.taskViewModel(project.projectId, &editor);
        const RProject p = *ObjectStore::object<RProject>(project.projectId);
        const RTask t = *ObjectStore::object<RTask>(task.taskId);
        arrivals.clear();
        asked.clear();
        model->startTranslate(p, t, p.autoTransFrom, p.autoTransTo, false);
        ASSERT_TRUE(waitFor([&] { return !model->isRunning(); }, 20000));
    }

    LoopbackHttpServer server;
    QElapsedTimer sinceStart;
    QStringList asked;      // the texts asked for, in order
    QList<qint64> arrivals; // ms, when the first request for each reached the server
};

} // namespace

TEST_F(FailingServiceTest, FailedRowsKeepTheirTranslationAndTheRunSaysSoOnce) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString closedAddress = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();

    using Reply = LoopbackHttpServer::Reply;
    Reply cut = LoopbackHttpServer::json(R"({"translatedText":"Hal)");
    cut.declaredLength = 200;
    Reply reset;
    reset.hangUp = true;
    struct Case {
        const char* name;
        std::optional<Reply> reply; // none: nobody listens at the address
        QString reasonHas;
    };
    const QList<Case> cases{
        {"service down", std::nullopt, "Connection refused"},
        {"HTTP 500", Reply{500, {{"Content-Type", "text/html"}}, "<html>Internal Server Error</html>"}, "HTTP 500"},
        {"malformed JSON", LoopbackHttpServer::json("{translatedText: Hallo}"), "not JSON"},
        {"truncated JSON", LoopbackHttpServer::json(R"({"translatedText":"Hal)"), "not JSON"},
        {"connection cut mid-reply", cut, "cut off before the whole reply came"},
        {"connection reset before a reply", reset, "closed"},
    };

    QList<RowSpec> specs;
    for (int i = 0; i < kRows; ++i)
        specs.append({double(i + 1), i * 1000, i * 1000 + 900, QStringLiteral("row %1").arg(i + 1), {}, earlier(i)});
    const QList<RSubtitle> rows = addRows(specs);
    TaskEditorViewModel& editor = open();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        port.alerts.clear();
        port.toasts.clear();
        for (int i = 0; i < kRows; ++i)
            writeRow(rows[i].id, [&](RSubtitle& r) { r.text1 = earlier(i); });
        if (c.reply)
            server.setRoute(QStringLiteral("/translate"), *c.reply);
        SettingsStore::write(SettingsKey::libretranslate_host, c.reply ? server.baseUrl().toString() : closedAddress);

        translateAll(editor);
        // A server that answers, wrongly, is asked for the first rows only:
        // once they all failed the rest are marked with why, unasked. One
        // nobody listens at is asked once.
        const bool givesUp = c.reply.has_value();
        const QString gaveUp =
            Texts::textTheFirst1RowsAllFailedSoNoMoreRowsWereSent().arg(TranslationRun::kGiveUpAfterFailures);
        QString firstReason;
        for (int i = 0; i < kRows; ++i) {
            const RSubtitle row = stored(rows[i].id);
            EXPECT_EQ(row.text1, earlier(i)) << "the earlier translation stays";
            EXPECT_EQ(row.text, QStringLiteral("row %1").arg(i + 1));
            EXPECT_TRUE(row.warn);
            const bool unasked = givesUp && i >= TranslationRun::kGiveUpAfterFailures;
            EXPECT_TRUE(row.warnMsg.startsWith(unasked ? QStringLiteral("Not translated: ") + gaveUp
                                                       : QStringLiteral("Not translated: LibreTranslate: ")))
                << row.warnMsg.toStdString();
            EXPECT_TRUE(row.warnMsg.contains(c.reasonHas)) << row.warnMsg.toStdString();
            EXPECT_EQ(warningTip(row), row.warnMsg) << "the table's mark tells why";
            if (i == 0)
                firstReason = row.warnMsg.mid(QStringLiteral("Not translated: ").size());
        }
        ASSERT_EQ(port.alerts.size(), 1) << port.alerts.join(" | ").toStdString();
        EXPECT_EQ(port.alerts.first(),
                  QStringLiteral("Rows not translated: 4. They keep their earlier translation. The first reason: ") +
                      (givesUp ? gaveUp + u' ' : QString()) + firstReason);
        EXPECT_TRUE(port.toasts.isEmpty());

        // The pause after each failure, doubled while they go on; measured
        // from below only, as a loaded machine only makes the gaps longer.
        if (c.reply) {
            ASSERT_EQ(arrivals.size(), TranslationRun::kGiveUpAfterFailures);
            for (int i = 1; i < TranslationRun::kGiveUpAfterFailures; ++i)
                EXPECT_GE(arrivals[i] - arrivals[i - 1], qint64(kPauseSeconds * 1000 * (1 << (i - 1))))
                    << "gap before request " << i + 1;
        }
    }

    // The service is back: the rows get their translations and lose the marks.
    server.setRoute(QStringLiteral("/translate"), goodReply);
    SettingsStore::write(SettingsKey::libretranslate_host, server.baseUrl().toString());
    port.alerts.clear();
    translateAll(editor);
    for (int i = 0; i < kRows; ++i) {
        const RSubtitle row = stored(rows[i].id);
        EXPECT_EQ(row.text1, QStringLiteral("[de] row %1").arg(i + 1));
        EXPECT_FALSE(row.warn);
        EXPECT_EQ(row.warnMsg, QString());
        EXPECT_EQ(warningTip(row), std::nullopt);
    }
    EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(" | ").toStdString();
    ASSERT_EQ(arrivals.size(), kRows);
    for (int i = 1; i < kRows; ++i)
        EXPECT_GE(arrivals[i] - arrivals[i - 1], qint64(kPauseSeconds * 1000)) << "the configured pause";
}

TEST_F(FailingServiceTest, SomeRowsFailOthersAreTranslatedAndOtherWarningsStay) {
    // Rows 2 and 4 are refused; rows 1 and 3 are translated.
    server.setRoute(QStringLiteral("/translate"), [](const LoopbackHttpServer::Request& request) {
        const QString q = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("q")).toString();
        if (q.startsWith(QLatin1String("bad")))
            return LoopbackHttpServer::json(R"({"error":"Slowdown: 30 per 1 minute"})", 429);
        return goodReply(request);
    });
    SettingsStore::write(SettingsKey::libretranslate_host, server.baseUrl().toString());
    const QList<RSubtitle> rows = addRows({{1, 0, 900, QStringLiteral("good one"), {}, QStringLiteral("eins")},
                                           {2, 1000, 1900, QStringLiteral("bad two"), {}, QStringLiteral("zwei")},
                                           {3, 2000, 2900, QStringLiteral("good three")},
                                           {4, 3000, 3900, QStringLiteral("bad four")}});
    // A warning of another kind is not the translation's to take away.
    writeRow(rows[0].id, [](RSubtitle& r) {
        r.warn = true;
        r.warnMsg = QStringLiteral("starts before the previous row ends");
    });
    TaskEditorViewModel& editor = open();
    translateAll(editor);

    EXPECT_EQ(stored(rows[0].id).text1, QStringLiteral("[de] good one"));
    EXPECT_TRUE(stored(rows[0].id).warn);
    EXPECT_EQ(stored(rows[0].id).warnMsg, QStringLiteral("starts before the previous row ends"));
    EXPECT_EQ(stored(rows[1].id).text1, QStringLiteral("zwei"));
    // The service's words with the status that carried them.
    EXPECT_EQ(stored(rows[1].id).warnMsg,
              QStringLiteral("Not translated: LibreTranslate: HTTP 429: Slowdown: 30 per 1 minute"));
    EXPECT_EQ(stored(rows[2].id).text1, QStringLiteral("[de] good three"));
    EXPECT_EQ(stored(rows[3].id).text1, QString());
    EXPECT_TRUE(stored(rows[3].id).warn);
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(port.alerts.first(),
              QStringLiteral("Rows not translated: 2. Those that had a translation keep it (1); the "
                             "others stay untranslated. The first reason: LibreTranslate: "
                             "HTTP 429: Slowdown: 30 per 1 minute"));
    ASSERT_EQ(arrivals.size(), 4);
    EXPECT_GE(arrivals[2] - arrivals[1], qint64(kPauseSeconds * 1000)) << "the pause after a failure is kept";
}
