// SPDX-License-Identifier: GPL-3.0-or-later
// The on-device drivers over a layer that has pairs: the direction of each
// row, the code substitution and its cache, blank lines, the preparation
// once, and the single-text queue.
#include "TranslationFixture.h"

#include "pipeline/SystemProjectTest.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "translation/TranslateTaskQueue.h"
#include "translation/TranslateTaskViewModel.h"

namespace {

// Installed pairs given by identifier; translations are "<to>:<text>".
class FakeOnDevice : public OnDeviceTranslation {
public:
    // Each pair is one direction, source first, so an entry from zh-Hans to en says nothing about
    // en to zh-Hans; a test that needs both ways lists both.
    QList<std::pair<QString, QString>> installed;
    QList<OnDeviceLanguage> supported;
    // Counted inside the const status(), hence mutable. A count that stays the same between two
    // calls shows that the second was answered without asking the layer.
    mutable int statusQueries = 0;
    int preparations = 0;
    std::optional<QString> prepareError;
    QStringList translated; // "from>to"
    QString answerSuffix;

    bool isAvailable() const override { return true; }
    // Compares the exact identifiers and knows two answers: a listed pair is installed, everything
    // else is merely supported. A short code such as "zh" therefore counts as not installed unless
    // a pair names it literally, which forces the sessions to look for a variant.
    Status status(const OnDeviceLanguage& source, const OnDeviceLanguage& target) const override {
        ++statusQueries;
        return installed.contains({source.identifier, target.identifier}) ? Status::installed : Status::supported;
    }
    QList<OnDeviceLanguage> supportedLanguages() const override { return supported; }
    // Calls done before it returns, so a driver has to cope with an answer that arrives inside its
    // own call. The same holds for translate() below.
    void prepare(const OnDeviceLanguage&, const OnDeviceLanguage&,
                 std::function<void(std::optional<QString>)> done) override {
        ++preparations;
        done(prepareError);
    }
    // Both alternatives of the reply are a QString, so the index alone tells them apart: 0 is a
    // translation, 1 an error. The row text "fail" picks the error. The returned CancelRequest is
    // empty because the reply has already been given by then.
    CancelRequest translate(const OnDeviceLanguage& source, const OnDeviceLanguage& target, const QString& text,
                            Reply reply) override {
        translated << source.identifier + ">" + target.identifier;
        if (text == QLatin1String("fail"))
            reply(std::variant<QString, QString>(std::in_place_index<1>, QStringLiteral("model missing")));
        else
            reply(
                std::variant<QString, QString>(std::in_place_index<0>, target.identifier + ":" + text + answerSuffix));
        return {};
    }
};

} // namespace

// A row goes back into the source language when its detected language is the target's: zh_Hans
// with en to zh gives true, de with the same pair gives false. No detection and an empty detection
// both keep the asked direction. The table also fixes that yue_HK counts for en to zh, while yue
// with fr to zh does not.
TEST(OnDeviceDirection, OneRuleForEveryPass) {
    struct Case {
        std::optional<QString> detected;
        QString source, target;
        bool back;
    };
    const QList<Case> cases{
        {std::nullopt, "en", "zh", false},  {QString("zh_Hans"), "en", "zh", true}, {QString("zh"), "en", "zh", true},
        {QString("en"), "en", "zh", false}, {QString("yue_HK"), "en", "zh", true},  {QString("yue"), "fr", "zh", false},
        {QString("de"), "en", "zh", false}, {QString(""), "en", "zh", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnDeviceDrivers::translatesIntoSource(c.detected, c.source, c.target), c.back)
            << c.detected.value_or("none").toStdString();
    // A run of line breaks shrinks to a single one whatever its length: three after a and two
    // after b each leave one. Text without a line break comes back unchanged.
    EXPECT_EQ(OnDeviceDrivers::collapseBlankLines("a\n\n\nb\n\nc"), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(OnDeviceDrivers::collapseBlankLines("a b"), QStringLiteral("a b"));
}

// The session is asked for with a short code that no installed pair contains. The layer's list of
// supported languages supplies the candidates, of which zh-Hans is installed towards en and
// zh-Hant is not.
TEST(OnDeviceSessionsTest, CodesAreReplacedByInstalledVariantsAndCached) {
    FakeOnDevice layer;
    layer.supported = {{"en", "en", "en-Latn-US"}, {"zh-Hans", "zh", "zh-Hans-CN"}, {"zh-Hant", "zh", "zh-Hant-TW"}};
    layer.installed = {{"zh-Hans", "en"}, {"zh-Hans-CN", "en"}};
    OnDeviceSessions sessions(layer);
    // "zh" is not installed itself: its installed variant stands in, by its full identifier.
    const auto first = sessions.getSession("zh", "en");
    ASSERT_TRUE(std::holds_alternative<OnDeviceSessions::Session>(first));
    EXPECT_EQ(std::get<OnDeviceSessions::Session>(first).source.identifier, QStringLiteral("zh-Hans"));
    EXPECT_EQ(sessions.findInstalledLanguage("zh", "en", true)->first, QStringLiteral("zh-Hans-CN"));
    // Taken after the first lookups and compared after each later one; any further status query
    // would raise the counter and show that the cache was passed by.
    const int queries = layer.statusQueries;
    ASSERT_TRUE(std::holds_alternative<OnDeviceSessions::Session>(sessions.getSession("zh", "en")));
    EXPECT_EQ(layer.statusQueries, queries) << "a second request is answered from the cache";
    // The target is looked up towards the source found, not the one asked for.
    EXPECT_EQ(sessions.findInstalledLanguage("en", "zh-Hans-CN", false)->first, QStringLiteral("en"));
    EXPECT_EQ(layer.statusQueries, queries);

    // With no pair for de the variant holds a message in place of a session, and it ends in the
    // codes that were asked for, here " de -> en".
    const auto missing = sessions.getSession("de", "en");
    ASSERT_TRUE(std::holds_alternative<QString>(missing));
    EXPECT_EQ(std::get<QString>(missing), Texts::textPleaseInstallLanguageModelFirst() + " de -> en");
    // A miss must not be cached like a hit, or a model installed while the program runs would stay
    // unseen. de is absent from the supported list as well, so the pair has to be found by the
    // asked code itself.
    layer.installed.append(std::pair<QString, QString>("de", "en"));
    EXPECT_TRUE(std::holds_alternative<OnDeviceSessions::Session>(sessions.getSession("de", "en")))
        << "a language installed later is found";
}

// Follows three rows through one run from en to zh. "hello" has no detected language and gives
// "zh:hello"; "ni hao" is detected as zh_Hans and is turned round to "en:ni hao"; "fail" draws the
// layer's error. The suffix of three line breaks and "!" shows the blank lines collapsed before
// storing, so the first row ends as "zh:hello", one break, "!".
TEST_F(TranslationTest, OnDeviceRowsTakeTheirDirectionAndFailuresAreMarked) {
    FakeOnDevice layer;
    layer.supported = {{"en", "en", "en"}, {"zh", "zh", "zh"}};
    layer.installed = {{"en", "zh"}, {"zh", "en"}};
    layer.answerSuffix = "\n\n\n!";
    // Sessions, services and hub are built here over the fake layer, each from the one before it,
    // so this run does not use the fixture's own hub.
    OnDeviceSessions fakeSessions(layer);
    TranslateServices own{port, network, layer, fakeSessions, {}, {}, {}};
    TranslateHUB ownHub(own);
    const QList<RSubtitle> rows = addRows({{1, 0, 900, QStringLiteral("hello")},
                                           {2, 1000, 1900, QStringLiteral("ni hao")},
                                           {3, 2000, 2900, QStringLiteral("fail")}});
    writeRow(rows[1].id, [](RSubtitle& r) { r.detectedLang = QStringLiteral("zh_Hans"); });
    RProject p = project;
    p.autoTransEngine = TransEngine::appleTranslate26;
    p.autoTransFrom = QStringLiteral("en");
    p.autoTransTo = QStringLiteral("zh");
    const auto model = ownHub.taskViewModel(project.projectId, nullptr);
    // The rows are read from the store again because the list from addRows holds copies made
    // before the detected language was written; handing those over would send row 2 in the wrong
    // direction.
    QList<RSubtitle> handed;
    for (const RSubtitle& r : rows)
        handed << stored(r.id);
    bool done = false;
    model->translateRowsSilently(handed, nullptr, p, [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(stored(rows[0].id).text1, QStringLiteral("zh:hello\n!"));
    EXPECT_EQ(stored(rows[1].id).text1, QStringLiteral("en:ni hao\n!"));
    // With this driver a failed row is marked and its translation stays empty. The other driver,
    // tried below on the same row, writes the reason into the translation instead.
    EXPECT_EQ(stored(rows[2].id).text1, QString());
    EXPECT_TRUE(stored(rows[2].id).warn);

    // The other driver: one pair, prepared once for the program; a failed
    // row keeps the layer's reason as its text.
    p.autoTransEngine = TransEngine::appleTranslate;
    for (int run = 0; run < 2; ++run) {
        // Reset for each run; left true, the second wait would end before that run had finished.
        done = false;
        model->translateRowsSilently({stored(rows[2].id)}, nullptr, p, [&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    EXPECT_EQ(layer.preparations, 1);
    EXPECT_EQ(stored(rows[2].id).text1, Texts::textAppleTranslationError() + ": model missing");
}

// Each job stores its own ending in finishes, so the test decides when a job is over and can look
// at the queue in between. The name is captured by value because the loop variable is gone by the
// time an ending runs.
TEST_F(TranslationTest, SingleTextQueueRunsOneJobAtATime) {
    TranslateTaskQueue queue;
    QStringList events;
    QList<std::function<void()>> finishes;
    for (const QString name : {"a", "b", "c"})
        queue.addTask([&, name](std::function<void()> finished) {
            events << "start " + name;
            finishes << [&, name, finished] {
                events << "end " + name;
                finished();
            };
        });
    // The first job starts within addTask itself, with no turn of the event loop, and a running
    // job is not counted as pending: of three jobs, two are left.
    EXPECT_EQ(events, QStringList{"start a"});
    EXPECT_EQ(queue.pendingCount(), 2);
    finishes.takeFirst()();
    // The next job may start from the event loop after the previous one has finished, so its start
    // is waited for. Three events are start a, end a and start b.
    ASSERT_TRUE(waitFor([&] { return events.size() == 3; }));
    EXPECT_EQ(events, (QStringList{"start a", "end a", "start b"}));
    finishes.takeFirst()();
    ASSERT_TRUE(waitFor([&] { return events.size() == 5; }));
    finishes.takeFirst()();
    EXPECT_FALSE(queue.isProcessing());

    // The application-wide choice on the system project.
    RProject system;
    system.projectId = SystemProjectTest::projectKey;
    system.autoTransEngine = TransEngine::libreTranslate;
    system.autoTransTo = QStringLiteral("de");
    ObjectStore::write([&](WriteTxn& t) { t.add(system); });
    TranslateKit kit(queue, services);
    // An unusable choice is thrown at the caller before any callback is needed. Here the engine is
    // refused although a target is set; below, googleWeb is refused while its target is empty.
    // Once both are right the calls go through.
    EXPECT_THROW(kit.startAutoTranslateForRows("title", {}), DomainError);
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(system.projectId, [](RProject& s) {
            s.autoTransEngine = TransEngine::googleWeb;
            s.autoTransTo.clear();
        });
    });
    EXPECT_THROW(kit.startAutoTranslateForRows("title", {}), DomainError);
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(system.projectId, [](RProject& s) { s.autoTransTo = QStringLiteral("de"); });
    });
    FakeEngine engine;
    engine.delayMs = 0;
    otherEngine = EngineSetup{engine.translator(), 1, 0};
    QStringList answers;
    for (const QString text : {"title", "description"})
        kit.startAutoTranslateForRows(text, [&](std::optional<QString> result, std::optional<DomainError>) {
            // A failed text would show up as "none" in the list, so the comparison below checks
            // success and order together.
            answers << result.value_or("none");
        });
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (QStringList{"T:title", "T:description"}));
    // The two texts are queued back to back, and the highest number of requests out at the same
    // time shows that the second waited for the first.
    EXPECT_EQ(engine.maxInFlight, 1);
}
