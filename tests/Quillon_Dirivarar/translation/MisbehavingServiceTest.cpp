// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's translation against services that answer, but wrongly: a
// redirect to an address nobody typed, a server behind a proxy's path, a
// reply of 50 MB, an empty, blank or absurd answer, a connection cut in the
// middle of a reply, a reply in Latin-1, a 429 that asks to wait, the
// service's own error words. What is sent where, what the rows hold and what
// the person is told are checked, and the window's event loop keeps turning.
// A row the person edits while its request is out keeps the edit.
#include "TranslationFixture.h"

#include "editor/views/STMarkView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Translation.h"
#include "support/LoopWatch.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"
#include "translation/DeepLClient.h"
#include "translation/TranslateTaskViewModel.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimer>

namespace {

using ServedReply = LoopbackHttpServer::Reply;

constexpr int kMisbehavingRows = 3;

QString earlierTranslation(int i) {
    return QStringLiteral("frühere Übersetzung %1").arg(i + 1);
}

QString askedText(const LoopbackHttpServer::Request& request) {
    return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("q")).toString();
}

ServedReply answerWith(const QString& text, int status = 200) {
    return LoopbackHttpServer::json(QJsonDocument(QJsonObject{{QStringLiteral("translatedText"), text}}).toJson(),
                                    status);
}

// "[de] " and the text asked for.
ServedReply answerGood(const LoopbackHttpServer::Request& request) {
    return answerWith(QStringLiteral("[de] ") + askedText(request));
}

class MisbehavingServiceTest : public TranslationTest {
protected:
    MisbehavingServiceTest() {
        EXPECT_TRUE(server.listen());
        EXPECT_TRUE(elsewhere.listen());
        elsewhere.setRoute(QStringLiteral("/translate"), answerGood);
        SettingsStore::write(SettingsKey::libretranslate_threads, qint64(1));
        SettingsStore::write(SettingsKey::libretranslate_threads_sleep, 0.0);
        SettingsStore::write(SettingsKey::libretranslate_host, server.baseUrl().toString());
        updateProject([](RProject& p) {
            p.autoTransEngine = TransEngine::libreTranslate;
            p.autoTransFrom = QStringLiteral("en");
            p.autoTransTo = QStringLiteral("de");
        });
        QList<RowSpec> specs;
        for (int i = 0; i < kMisbehavingRows; ++i)
            specs.append({double(i + 1),
                          i * 1000,
                          i * 1000 + 900,
                          QStringLiteral("row %1").arg(i + 1),
                          {},
                          earlierTranslation(i)});
        rows = addRows(specs);
    }

    void resetRows() {
        for (int i = 0; i < kMisbehavingRows; ++i)
            writeRow(rows[i].id, [&](RSubtitle& r) {
                r.text = QStringLiteral("row %1").arg(i + 1);
                r.text1 = earlierTranslation(i);
                r.warn = false;
                r.warnMsg.clear();
            });
    }

    // The editor's translate-all over every row, to its end.
    void translateAll(TaskEditorViewModel& editor, const std::function<void()>& meanwhile = {}) {
        const auto model = hub.taskViewModel(project.projectId, &editor);
        const RProject p = *ObjectStore::object<RProject>(project.projectId);
        const RTask t = *ObjectStore::object<RTask>(task.taskId);
        model->startTranslate(p, t, p.autoTransFrom, p.autoTransTo, false);
        if (meanwhile)
            meanwhile();
        ASSERT_TRUE(waitFor([&] { return !model->isRunning(); }, 60000));
        settle();
    }

    LoopbackHttpServer server;
    LoopbackHttpServer elsewhere;
    QList<RSubtitle> rows;
};

} // namespace

TEST_F(MisbehavingServiceTest, AWrongAnswerNeverReachesARowAndTheAlertSaysWhy) {
    const QByteArray huge = R"({"translatedText":")" + QByteArray(50 * 1024 * 1024, 'x') + R"("})";
    ServedReply cut = LoopbackHttpServer::json(R"({"translatedText":"Hal)");
    cut.declaredLength = 400;
    ServedReply redirect{307, {{"Location", elsewhere.baseUrl().toEncoded() + "/translate"}}, {}};
    struct Case {
        const char* name;
        ServedReply reply;
        QString reasonHas;
    };
    const QList<Case> cases{
        {"redirect to another port", redirect,
         QStringLiteral("another address (%1/translate)").arg(elsewhere.baseUrl().toString())},
        {"50 MB", LoopbackHttpServer::json(huge), "larger than 8 MB"},
        {"empty answer", answerWith(QString()), "empty text"},
        {"blank answer", answerWith(QStringLiteral("   ")), "empty text"},
        {"absurd answer", answerWith(QString(3000, u'y')),
         Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(QLocale().toString(3000),
                                                                       QLocale().toString(5))},
        {"cut mid-reply", cut, "cut off"},
        {"error object", LoopbackHttpServer::json(R"({"error":{"message":"Quota exceeded for this key"}})", 403),
         "Quota exceeded for this key"},
    };
    TaskEditorViewModel& editor = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRows();
        port.alerts.clear();
        elsewhere.clearRequests();
        server.setRoute(QStringLiteral("/translate"), c.reply);
        LoopWatch watch;
        translateAll(editor);
        for (int i = 0; i < kMisbehavingRows; ++i) {
            const RSubtitle row = stored(rows[i].id);
            EXPECT_EQ(row.text1, earlierTranslation(i)) << "the earlier translation stays";
            EXPECT_EQ(row.text, QStringLiteral("row %1").arg(i + 1));
            EXPECT_TRUE(row.warn);
            EXPECT_TRUE(row.warnMsg.contains(c.reasonHas)) << row.warnMsg.toStdString();
        }
        ASSERT_EQ(port.alerts.size(), 1) << port.alerts.join(" | ").toStdString();
        EXPECT_TRUE(port.alerts.first().contains(c.reasonHas)) << port.alerts.first().toStdString();
        EXPECT_LT(port.alerts.first().size(), 1000) << "the alert is a sentence, not the reply";
        EXPECT_TRUE(elsewhere.requests().isEmpty()) << "nothing went to the address nobody typed";
        // Generous, for a loaded machine: a reply read on the main thread held it for minutes.
        EXPECT_LT(watch.longestMs(), 1000);
    }
}

TEST_F(MisbehavingServiceTest, AProxysPathLatin1AndAWaitAskedForAreHonoured) {
    TaskEditorViewModel& editor = open();

    // Behind a proxy's path: asked there, not at the root's other service.
    server.setRoute(QStringLiteral("/translate"), answerWith(QStringLiteral("the wrong service")));
    server.setRoute(QStringLiteral("/libre/translate"), answerGood);
    SettingsStore::write(SettingsKey::libretranslate_host, server.baseUrl().toString() + QStringLiteral("/libre/"));
    translateAll(editor);
    for (int i = 0; i < kMisbehavingRows; ++i)
        EXPECT_EQ(stored(rows[i].id).text1, QStringLiteral("[de] row %1").arg(i + 1));
    for (const LoopbackHttpServer::Request& request : server.requests())
        EXPECT_EQ(request.path, QStringLiteral("/libre/translate"));

    // A reply in the character set it names.
    resetRows();
    server.clearRequests();
    SettingsStore::write(SettingsKey::libretranslate_host, server.baseUrl().toString());
    server.setRoute(QStringLiteral("/translate"), [](const LoopbackHttpServer::Request&) {
        return ServedReply{200,
                           {{"Content-Type", "application/json; charset=iso-8859-1"}},
                           QStringLiteral(R"({"translatedText":"Übersetzung für dich"})").toLatin1()};
    });
    port.alerts.clear();
    translateAll(editor);
    for (int i = 0; i < kMisbehavingRows; ++i)
        EXPECT_EQ(stored(rows[i].id).text1, QStringLiteral("Übersetzung für dich"));
    EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(" | ").toStdString();

    // A 429 that asks to wait a second: waited for, then asked once more.
    resetRows();
    server.clearRequests();
    QHash<QString, int> asked;
    server.setRoute(QStringLiteral("/translate"), [&](const LoopbackHttpServer::Request& request) {
        if (asked[askedText(request)]++ == 0)
            return ServedReply{
                429, {{"Retry-After", "1"}, {"Content-Type", "application/json"}}, R"({"error":"Slow down"})"};
        return answerGood(request);
    });
    QElapsedTimer took;
    took.start();
    translateAll(editor);
    for (int i = 0; i < kMisbehavingRows; ++i) {
        EXPECT_EQ(stored(rows[i].id).text1, QStringLiteral("[de] row %1").arg(i + 1));
        EXPECT_EQ(asked.value(QStringLiteral("row %1").arg(i + 1)), 2);
    }
    // Each second asked for was waited (a timer may fire a few ms early).
    EXPECT_GE(took.elapsed(), kMisbehavingRows * 950) << "each wait was kept";
}

// A person types a row's translation while its request is out: the typing
// stays, the late answer is dropped, and the other rows take theirs.
TEST_F(MisbehavingServiceTest, ALateAnswerLeavesWhatThePersonTypedMeanwhile) {
    server.setRoute(QStringLiteral("/translate"), [](const LoopbackHttpServer::Request& request) {
        ServedReply slow = answerGood(request);
        if (askedText(request) == QLatin1String("row 2")) {
            slow.pieces = {slow.body.left(5), slow.body.mid(5)};
            slow.pauseMs = 1500;
        }
        return slow;
    });
    TaskEditorViewModel& editor = open();
    translateAll(editor, [&] {
        // Once row 2's request is out, typed as the translation cell's editor stores it.
        ASSERT_TRUE(waitFor(
            [&] {
                const QList<LoopbackHttpServer::Request> got = server.requests();
                return std::any_of(got.begin(), got.end(), [](const auto& r) { return askedText(r) == "row 2"; });
            },
            10000));
        const qint64 id = rows[1].id;
        editor.recordRowStep({id}, [&] {
            STMarkView::writeRow(id, [](RSubtitle& r) { r.text1 = QStringLiteral("meine eigene Übersetzung"); });
        });
    });
    EXPECT_EQ(stored(rows[0].id).text1, QStringLiteral("[de] row 1"));
    EXPECT_EQ(stored(rows[1].id).text1, QStringLiteral("meine eigene Übersetzung"));
    EXPECT_EQ(stored(rows[2].id).text1, QStringLiteral("[de] row 3"));
}

// DeepL with a key: the redirect to another port carries neither the key nor
// the text there, and the test says why it failed.
TEST_F(MisbehavingServiceTest, ADeepLRedirectCarriesTheKeyNowhere) {
    SettingsStore::write(SettingsKey::deepl_key, QStringLiteral("secret-deepl-key"));
    SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::custom);
    SettingsStore::write(SettingsKey::deepl_host_custom, server.baseUrl().toString() + QStringLiteral("/v2/translate"));
    server.setRoute(QStringLiteral("/v2/translate"),
                    ServedReply{307, {{"Location", elsewhere.baseUrl().toEncoded() + "/v2/translate"}}, {}});
    std::optional<TranslateOutcome> outcome;
    DeepLClient::fromSettings().translate(QStringLiteral("DE"), QStringLiteral("Hello world"), network,
                                          [&](TranslateOutcome o) { outcome = std::move(o); });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }, 20000));
    ASSERT_TRUE(std::holds_alternative<TranslateFailure>(*outcome));
    EXPECT_TRUE(std::get<TranslateFailure>(*outcome).message.contains(elsewhere.baseUrl().toString()))
        << std::get<TranslateFailure>(*outcome).message.toStdString();
    EXPECT_TRUE(elsewhere.requests().isEmpty());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().header("Authorization"), QByteArray("DeepL-Auth-Key secret-deepl-key"));
    SettingsStore::write(SettingsKey::deepl_key, QString());
}
