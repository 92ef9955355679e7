// SPDX-License-Identifier: GPL-3.0-or-later
// Role files, the launch's upkeep (built-in roles, chats left loading, the
// common channel), the chat model's pages and connection choice, and the
// on-device summary over a fake model.
#include "LLMFixture.h"

#include "data/ProjectDBHelper.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMRoleFile.h"
#include "platform/bundle/Bundle.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TextCatalogue.h"

#include <QFile>
#include <QLocale>
#include <QStringEncoder>
#include <QUuid>

namespace {

// nlohmann's parse throws on malformed text, so a typo in a table row ends the test with an error
// and cannot pass as a role full of defaults.
nlohmann::json parse(const char* text) {
    return nlohmann::json::parse(text);
}

// The file closes when it goes out of scope, which flushes the bytes before an importer opens the
// path. A failed ASSERT leaves this helper but not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(LLMRoleFile, ReadsLooselyTypedValues) {
    struct Case {
        const char* json;
        RLLMRoleProcessRule rule;
        RLLMRoleResultRule result;
        bool quick;
        bool templateLock;
        QString name;
    };
    // Numbers outside the known rules, such as rule 8 or resultMode -1, and values that are no
    // number fall back to selectedAll and popup. The string "6" counts as a number, and true is
    // accepted as a result mode. Flags take booleans, numbers and words, so 2, "Yes" and "T" are
    // true while 0 and "no" are false. Names are turned into text. The value 1e300 must be
    // range-checked before any cast, because converting a double that does not fit an integer is
    // undefined in C++.
    const Case cases[] = {
        {R"({"rule": 9, "resultMode": 9, "quick": "Yes", "name": 12})", RLLMRoleProcessRule::prompt,
         RLLMRoleResultRule::projectMemo, true, false, QStringLiteral("12")},
        {R"({"rule": 7, "resultMode": 10, "quick": "no"})", RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup,
         false, false, QString()},
        {R"({"rule": 8, "resultMode": -1, "quick": 2, "templateLock": true})", RLLMRoleProcessRule::selectedAll,
         RLLMRoleResultRule::popup, true, true, QString()},
        {R"({"rule": "6", "resultMode": true, "quick": "T", "name": true})", RLLMRoleProcessRule::projectAllSrt,
         RLLMRoleResultRule::textModeRight, true, false, QStringLiteral("true")},
        {R"({"rule": 3.9, "resultMode": "x", "templateLock": 0, "name": 2.5})", RLLMRoleProcessRule::textModeContent,
         RLLMRoleResultRule::popup, false, false, QStringLiteral("2.5")},
        {R"(42)", RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup, false, false, QString()},
        {R"({"rule": 1e300})", RLLMRoleProcessRule::selectedAll, RLLMRoleResultRule::popup, false, false, QString()},
    };
    for (const Case& c : cases) {
        // No file name is given, so no built-in texts can replace the ones in the JSON; the next
        // test covers that case.
        const RLLMRole role = LLMRoleFile::roleFromJSON(parse(c.json), std::nullopt);
        EXPECT_EQ(role.rule, c.rule) << c.json;
        EXPECT_EQ(role.resultRule, c.result) << c.json;
        EXPECT_EQ(role.quickAccess, c.quick) << c.json;
        EXPECT_EQ(role.templateLock, c.templateLock) << c.json;
        EXPECT_EQ(role.name, c.name) << c.json;
    }
}

TEST(LLMRoleFile, BuiltInNamesReplaceTheFilesTexts) {
    const auto value = parse(R"({"name": "Mine", "instructions": "i", "memo": "m", "messageTemplate": "{{ text }}",
                                 "rule": 3, "fullLock": true})");
    // The file's name decides whether the role is a built-in. If it is, name, instructions and
    // memo come from the interface texts, while the template, the rules and the locks are still
    // taken from the JSON.
    const RLLMRole builtIn = LLMRoleFile::roleFromJSON(value, QStringLiteral("llm_Easy_Read"));
    EXPECT_EQ(builtIn.name, QStringLiteral("📋 ") + Texts::textEasyRead());
    EXPECT_EQ(builtIn.instructions, Texts::textPleaseInsertLineBreaksInAppropriatePlacesToI());
    EXPECT_EQ(builtIn.memo, Texts::textImproveTheReadabilityOfTheLargeBlockOfText());
    EXPECT_EQ(builtIn.messageTemplate, QStringLiteral("{{ text }}"));
    EXPECT_TRUE(builtIn.fullLock);
    const RLLMRole other = LLMRoleFile::roleFromJSON(value, QStringLiteral("my_roles"));
    EXPECT_EQ(other.name, QStringLiteral("Mine"));
    // Three UTF-16 units are compared because this emoji is a surrogate pair followed by a
    // variation selector. Cutting at two would lose the selector.
    EXPECT_EQ(MLLMFiles::entry(QStringLiteral("llm_Diarization_SRT"))->name.left(3), QStringLiteral("🗣️"));
}

TEST_F(LLMTest, RoleFilesImportAndExport) {
    const QString folder = m_dir.path();
    // Not JSON, and a missing file: nothing is stored.
    writeFile(folder + QStringLiteral("/bad.json"), "{ not json");
    // A failed import returns an empty optional and leaves the store untouched, which the count of
    // 0 confirms after both attempts.
    EXPECT_FALSE(LLMRoleFile::importFile(folder + QStringLiteral("/bad.json")));
    EXPECT_FALSE(LLMRoleFile::importFile(folder + QStringLiteral("/none.json")));
    EXPECT_EQ(ObjectStore::count<RLLMRole>(), 0);

    // UTF-16 with a byte-order mark; an array of a number and a string.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The byte-order mark is what tells an importer that these bytes are UTF-16. The check mark in
    // the name shows that text beyond ASCII survives the decoding.
    writeFile(folder + QStringLiteral("/wide.json"),
              utf16.encode(QStringLiteral(R"([{"name":"Wide ✓","rule":5,"resultMode":7}])")));
    const auto wide = LLMRoleFile::importFile(folder + QStringLiteral("/wide.json"));
    ASSERT_TRUE(wide);
    ASSERT_EQ(wide->size(), 1);
    EXPECT_EQ(wide->first().name, QStringLiteral("Wide ✓"));
    EXPECT_EQ(wide->first().resultRule, RLLMRoleResultRule::srt1);
    // Elements that are not objects are still imported, as roles made of defaults. Each needs a
    // key of its own, or the second would collide with the first. With the role from the wide file
    // the store then holds 1 + 2 = 3.
    writeFile(folder + QStringLiteral("/odd.json"), R"([3, "text"])");
    const auto odd = LLMRoleFile::importFile(folder + QStringLiteral("/odd.json"));
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->size(), 2);
    EXPECT_NE(odd->at(0).roleKey, odd->at(1).roleKey);
    EXPECT_EQ(odd->at(1).name, QString());
    EXPECT_EQ(ObjectStore::count<RLLMRole>(), 3);

    // Export and import back: same texts, flags and rules, "/" escaped in the file.
    RLLMRole role = wide->first();
    // The slash is there for the escaping check below; the template checks that braces and percent
    // signs pass through the file unchanged.
    role.instructions = QStringLiteral("Answer in A/B form");
    role.messageTemplate = QStringLiteral("{% for st in subtitles %}{{ st.text }}{% endfor %}");
    role.fullLock = true;
    role.quickAccess = false;
    const QString exported = folder + QStringLiteral("/export.json");
    LLMRoleFile::writeFile({JLLMRole(role)}, exported);
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The name is expected as the first key, ahead of fullLock, so the writer must keep its own
    // order. A JSON object type that sorts its keys would break this.
    EXPECT_TRUE(text.startsWith("[{\"name\":"));
    EXPECT_TRUE(text.contains("A\\/B"));
    const auto back = LLMRoleFile::importFile(exported);
    ASSERT_TRUE(back);
    const RLLMRole& read = back->first();
    EXPECT_EQ(read.instructions, role.instructions);
    EXPECT_EQ(read.messageTemplate, role.messageTemplate);
    EXPECT_EQ(read.fullLock, true);
    EXPECT_EQ(read.quickAccess, false);
    EXPECT_EQ(read.rule, role.rule);
    EXPECT_EQ(read.resultRule, role.resultRule);
    // An import makes a new key, so reading back an exported role adds a second one beside the
    // original.
    EXPECT_NE(read.roleKey, role.roleKey);
}

TEST_F(LLMTest, FirstLaunchInstallsTheBuiltInRolesOnce) {
    // The resources path is shared by the whole process, so the test sets it back to empty at its
    // end. An ASSERT that fails in between skips that reset.
    Bundle::setResourcesPath(QStringLiteral(QUILLON_TEST_ROLE_FILES));
    SettingsStore::write(SettingsKey::llm_examples_imported, false);
    global->installBuiltInRoles();
    const QList<RLLMRole> roles = ObjectStore::objects<RLLMRole>();
    ASSERT_EQ(roles.size(), 9);
    EXPECT_EQ(roles.first().name, QStringLiteral("📗 ") + Texts::textTranslateMultipleLinesAtOnceSrt());
    EXPECT_EQ(roles.first().rule, RLLMRoleProcessRule::selectedSrt);
    // The installer sets this mark itself. The checks below clear it on purpose to show that the
    // mark is not the only guard against a second installation.
    EXPECT_TRUE(SettingsStore::read(SettingsKey::llm_examples_imported));
    EXPECT_TRUE(port.alerts.isEmpty());

    // Each is the built-in by its identity (its file's name), so a start
    // with the settings gone (the mark of the import lost) adds none again.
    for (const RLLMRole& role : roles)
        EXPECT_TRUE(MLLMFiles::installOrder().contains(role.roleKey)) << role.roleKey.toStdString();
    SettingsStore::write(SettingsKey::llm_examples_imported, false);
    global->installBuiltInRoles();
    EXPECT_EQ(ObjectStore::count<RLLMRole>(), 9);

    // A second launch leaves them alone, also after the person deleted them
    // all and the launch's repair purged what was deleted.
    for (const RLLMRole& role : roles)
        ObjectStore::write([&](WriteTxn& t) {
            // Deleting is a change of state, not a removal of the record; taking the records out
            // is left to the purge that follows.
            t.modify<RLLMRole>(role.roleKey, [](RLLMRole& r) { r.state = RLLMRoleState::deleted; });
        });
    ProjectDBHelper::purgeDeletedRecords();
    // The first round keeps the import mark, the second clears it. Deleted roles must stay away in
    // both, even though the purge has already run.
    for (const bool settingsLost : {false, true}) {
        SettingsStore::write(SettingsKey::llm_examples_imported, !settingsLost);
        global->installBuiltInRoles();
        // Only roles in use are counted, so records that merely remember a deletion do not fail
        // the check.
        EXPECT_EQ(ObjectStore::count<RLLMRole>(Query().where(QStringLiteral("state"), RLLMRoleState::inited)), 0)
            << settingsLost;
    }
    Bundle::setResourcesPath(QString());
}

// An earlier version made the built-in roles under keys of their own, again
// at each start whose settings were gone: its unchanged copies become the one
// built-in each (the oldest copy's own choices kept), a copy the person
// changed stays theirs, and a built-in with no copy left had been deleted.
TEST_F(LLMTest, CopiesAnEarlierVersionMadeOfTheBuiltInRolesAreMergedIntoOne) {
    Bundle::setResourcesPath(QStringLiteral(QUILLON_TEST_ROLE_FILES));
    SettingsStore::write(SettingsKey::llm_examples_imported, false);
    global->installBuiltInRoles();
    // A real installation supplies the current names, instructions and memos, so the copies made
    // below match the built-ins exactly.
    QList<RLLMRole> builtIns = ObjectStore::objects<RLLMRole>();
    ASSERT_EQ(builtIns.size(), 9);
    // The last of the nine gets no copies, which makes it the one that was deleted. Eight are left
    // in builtIns.
    const QString deleted = builtIns.takeLast().roleKey;
    // The store must be empty before the copies go in; otherwise the records just installed would
    // already stand under the built-in keys.
    ObjectStore::write([](WriteTxn& t) { t.removeAll<RLLMRole>(); });
    QDateTime when = QDateTime::currentDateTime().addDays(-30);
    QString changed;
    // Four rounds over eight roles give 32 records. The time grows by one second for each record,
    // so round 0 holds the oldest copy of every role.
    for (int copy = 0; copy < 4; ++copy)
        for (RLLMRole role : std::as_const(builtIns)) {
            const QString identity = role.roleKey;
            // Keys such as "0-" plus the identity are not built-in keys, so the copies have to be
            // recognised by what they contain.
            role.roleKey = QStringLiteral("%1-%2").arg(copy).arg(identity);
            role.createTime = (when = when.addSecs(1));
            role.quickAccess = copy != 0; // the oldest copy's own choice
            // Just one record is altered, the first role in the last round. Its three other copies
            // are unchanged, so both the merged built-in and the altered copy must exist
            // afterwards.
            if (copy == 3 && changed.isEmpty()) {
                role.instructions += QStringLiteral(" Answer in verse.");
                changed = role.roleKey;
            }
            ObjectStore::write([&](WriteTxn& t) { t.add(role); });
        }

    // The mark says the import has been done, so the merge has to happen on a launch that would
    // not install anything for the first time.
    SettingsStore::write(SettingsKey::llm_examples_imported, true);
    global->installBuiltInRoles();
    for (const RLLMRole& role : std::as_const(builtIns)) {
        const auto merged = ObjectStore::object<RLLMRole>(role.roleKey);
        ASSERT_TRUE(merged) << role.roleKey.toStdString();
        EXPECT_EQ(merged->state, RLLMRoleState::inited);
        EXPECT_FALSE(merged->quickAccess) << "the oldest copy's choice";
    }
    // Eight merged built-ins and the one altered copy are in use, which makes nine. The deleted
    // built-in is not among them.
    EXPECT_EQ(ObjectStore::count<RLLMRole>(Query().where(QStringLiteral("state"), RLLMRoleState::inited)),
              builtIns.size() + 1);
    EXPECT_TRUE(ObjectStore::object<RLLMRole>(changed)) << "a copy the person changed stays";
    EXPECT_EQ(ObjectStore::object<RLLMRole>(deleted).value_or(RLLMRole()).state, RLLMRoleState::deleted)
        << "no copy was left of it: the person had deleted it";
    Bundle::setResourcesPath(QString());
}

// Built-in roles a launch in another language wrote (German here) follow
// the interface language at the next launch, field by field: a name, an
// instruction or a memo the person changed stays as they wrote it.
TEST_F(LLMTest, BuiltInRolesFollowTheInterfaceLanguageUnlessChanged) {
    SettingsStore::write(SettingsKey::llm_examples_imported, true);
    // This is a second catalogue beside the one behind Texts, so German wording can be read while
    // the interface stays in English.
    TextCatalogue german(QStringLiteral("quillon"));
    german.useLanguage(QStringLiteral("de"));
    // If the German text were missing or equal to the English one, the checks below would pass
    // without anything being translated.
    ASSERT_NE(german.text(QStringLiteral("textEasyRead")), Texts::textEasyRead()) << "German differs from English";
    // The key is a fresh UUID and not a built-in identity, so the stored texts are all there is to
    // link the record to a built-in. The key is returned because the checks need to find the same
    // record again.
    const auto role = [&](const QString& name, const QString& instructions, const QString& memo) {
        RLLMRole r;
        r.roleKey = QUuid::createUuid().toString();
        r.name = name;
        r.instructions = instructions;
        r.memo = memo;
        ObjectStore::write([&](WriteTxn& t) { t.add(r); });
        return r.roleKey;
    };
    // All three fields hold the German wording, and the name includes the emoji prefix that the
    // built-in puts before its text.
    const QString untouched = role(QStringLiteral("📋 ") + german.text(QStringLiteral("textEasyRead")),
                                   german.text(QStringLiteral("textPleaseInsertLineBreaksInAppropriatePlacesToI")),
                                   german.text(QStringLiteral("textImproveTheReadabilityOfTheLargeBlockOfText")));
    const QString ownMemo = role(QStringLiteral("🗣️ ") + german.text(QStringLiteral("textDiarizationSrt")),
                                 german.text(QStringLiteral("textPleaseReadTheFollowingSrtFormattedSubtitleTe")),
                                 QStringLiteral("Meine Notiz"));
    // Only the instructions still match a built-in here. They must be translated although the name
    // and the memo next to them are the person's own.
    const QString renamed = role(QStringLiteral("📋 Mein Lesen"),
                                 german.text(QStringLiteral("textPleaseInsertLineBreaksInAppropriatePlacesToI")),
                                 QStringLiteral("Meine Notiz"));
    // Nothing in this role matches a built-in text in German, so all its fields must come through
    // unchanged.
    const QString mine = role(QStringLiteral("Mine"), QStringLiteral("Do this"), QStringLiteral("memo"));

    global->installBuiltInRoles();
    // A missing record becomes a default role, so a lost one shows up as a failed comparison and
    // not as a bad dereference.
    const auto read = [](const QString& key) { return ObjectStore::object<RLLMRole>(key).value_or(RLLMRole()); };
    EXPECT_EQ(read(untouched).name, QStringLiteral("📋 ") + Texts::textEasyRead());
    EXPECT_EQ(read(untouched).instructions, Texts::textPleaseInsertLineBreaksInAppropriatePlacesToI());
    EXPECT_EQ(read(untouched).memo, Texts::textImproveTheReadabilityOfTheLargeBlockOfText());
    EXPECT_EQ(read(ownMemo).name, QStringLiteral("🗣️ ") + Texts::textDiarizationSrt());
    EXPECT_EQ(read(ownMemo).memo, QStringLiteral("Meine Notiz"));
    EXPECT_EQ(read(renamed).name, QStringLiteral("📋 Mein Lesen"));
    EXPECT_EQ(read(renamed).instructions, Texts::textPleaseInsertLineBreaksInAppropriatePlacesToI());
    EXPECT_EQ(read(mine).name, QStringLiteral("Mine"));
    EXPECT_EQ(read(mine).instructions, QStringLiteral("Do this"));
    EXPECT_EQ(read(mine).memo, QStringLiteral("memo"));
}

TEST_F(LLMTest, LaunchFinishesChatsLeftLoadingAndKeepsRetries) {
    const RLLMChannel channel = global->commonChannel();
    // The three chats cover the states that matter at launch: one left as addChat makes it, one
    // waiting for a retry and one already finished.
    const RLLMChat loading = addChat(channel, QStringLiteral("a"));
    const RLLMChat retry = addChat(channel, QStringLiteral("b"), {}, [](RLLMChat& c) { c.markRetry(); });
    const RLLMChat done =
        addChat(channel, QStringLiteral("c"), {}, [](RLLMChat& c) { c.loadingState = RLLMChatLoadingState::finish; });
    global->fixErrorChats();
    // stored() reads the record again; the chats returned by addChat are copies and do not follow
    // changes in the store.
    EXPECT_EQ(stored(loading.id).loadingState, RLLMChatLoadingState::finish);
    EXPECT_EQ(stored(retry.id).loadingState, RLLMChatLoadingState::retry);
    EXPECT_EQ(stored(done.id).loadingState, RLLMChatLoadingState::finish);
    global->fixErrorChats(); // nothing left to fix
}

TEST_F(LLMTest, CommonChannelTakesTheFirstValidatedConnectionOnce) {
    // This connection passed its test but is then deleted, and the next one is in use but was not
    // validated. Each fails one of the two conditions, so neither may be offered.
    addConnect(QStringLiteral("gone"), RLLMAPIProtocol::chatgpt, QStringLiteral("m"), true);
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("gone"), [](RLLMConnect& c) { c.state = RLLMConnectState::deleted; });
    });
    addConnect(QStringLiteral("untested"), RLLMAPIProtocol::chatgpt, QStringLiteral("m"), false);
    EXPECT_TRUE(LLMDBHelper::fetchValidatedConnections().isEmpty());
    // This first call creates the common channel while there is no valid connection. The choice is
    // made at that moment, so the connection added later does not reach the channel.
    EXPECT_FALSE(global->commonChannel().connect);
    addConnect(QStringLiteral("good"), RLLMAPIProtocol::chatgpt, QStringLiteral("m"), true);
    EXPECT_FALSE(global->commonChannel().connect); // the stored channel keeps none
    EXPECT_EQ(ObjectStore::count<RLLMChannel>(), 1);
}

TEST_F(LLMTest, ChatModelPagesAndConnectionChoice) {
    const RLLMChannel channel = global->commonChannel();
    QDateTime time = QDateTime::currentDateTime().addDays(-1);
    // Creation times one second apart give the rows a fixed order. The chats are added before the
    // model is asked for, so its first page already has them.
    for (int i = 0; i < 23; ++i)
        addChat(channel, QStringLiteral("m%1").arg(i), {}, [&](RLLMChat& c) { c.createTime = time.addSecs(i); });
    LLMChatViewModel& model = commonModel();
    EXPECT_EQ(model.rows().size(), 10);
    // The newest ten of 23 are m13 to m22, which leaves 13 earlier ones. The next page starts at
    // m3, and the last brings just the remaining three.
    EXPECT_EQ(model.rows().first().userContent, QStringLiteral("m13"));
    EXPECT_TRUE(model.isHasPrev());
    EXPECT_EQ(model.prevRowsCount(), 13);
    model.loadRows();
    EXPECT_EQ(model.rows().size(), 20);
    EXPECT_EQ(model.prevRowsCount(), 3);
    // This is the id of the row that was on top before the load: m13, the fourteenth chat added.
    EXPECT_EQ(model.prevLastestTopRowId(), 14);
    model.loadRows();
    EXPECT_EQ(model.rows().size(), 23);
    EXPECT_FALSE(model.isHasPrev());
    EXPECT_EQ(model.rows().first().userContent, QStringLiteral("m0"));

    addConnect(QStringLiteral("empty"), RLLMAPIProtocol::chatgpt, QString());
    model.selectConnection(QStringLiteral("empty"));
    // A connection without models yields a list with one empty name, not an empty list. The
    // channel's model is then empty as well.
    EXPECT_EQ(model.connectModels(), QStringList{QString()});
    EXPECT_EQ(LLMGlobalVM::channel(LLMGlobalVM::kCommonChannelKey)->model, QString());
    addConnect(QStringLiteral("two"), RLLMAPIProtocol::chatgpt, QStringLiteral("a;b"));
    model.selectConnection(QStringLiteral("two"));
    // Choosing a connection also moves the channel to the first model in that connection's list.
    EXPECT_EQ(model.channelModelKey(), QStringLiteral("a"));
    // An empty key removes the connection but leaves the model name, so "a" from the previous
    // choice is still there.
    model.selectConnection(QString());
    const auto after = LLMGlobalVM::channel(LLMGlobalVM::kCommonChannelKey);
    EXPECT_FALSE(after->connect);
    EXPECT_EQ(after->model, QStringLiteral("a"));

    model.clearChat();
    EXPECT_TRUE(model.rows().isEmpty());
    EXPECT_EQ(model.lastestTopRowId(), 0);
    // The check covers the store as well as the view: no chat may stay active, or it would return
    // with the next load.
    EXPECT_EQ(ObjectStore::count<RLLMChat>(Query().where(QStringLiteral("state"), RLLMChatState::active)), 0);
}

// ---- the on-device summary

class LLMSummaryTest : public LLMTest {
protected:
    // The base class has to run first, since the project is written to the store right after it.
    void SetUp() override {
        LLMTest::SetUp();
        project.projectId = QStringLiteral("p1");
        project.fileName = QStringLiteral("talk.m4a");
        project.memo = QStringLiteral("old memo");
        ObjectStore::write([&](WriteTxn& t) { t.add(project); });
        // The subtitle row is not stored. It is handed to the runner directly, so the summary
        // works on the rows given by the caller.
        RSubtitle row;
        row.id = 1;
        row.projectId = project.projectId;
        row.text = QStringLiteral("Hello there");
        rows << row;
        // The prompt template goes back to its default, so a test does not depend on what another
        // one wrote to this setting.
        SettingsStore::write(SettingsKey::apple_llm_summary, SettingsKey::apple_llm_summary.defaultValue());
    }
    // The member project is a copy that a run does not update, so results are read from the store.
    // The record must exist, because the optional is dereferenced unchecked.
    RProject storedProject() const { return *ObjectStore::object<RProject>(project.projectId); }

    int completions = 0;
    // The callback holds a pointer to the fixture, so a test has to wait for the completion before
    // it ends.
    std::function<void()> completion() {
        return [this] { ++completions; };
    }
    RProject project;
    QList<RSubtitle> rows;
};

TEST_F(LLMSummaryTest, StoresTheAnswerAsTheMemo) {
    QStringList states;
    // Each signal adds the running role's name or "idle". The final list therefore shows one start
    // and one end, in that order, and a repeated signal would lengthen it.
    QObject::connect(global.get(), &LLMGlobalVM::batchChanged, [&] {
        states << (global->isBatchRunning() ? global->runningRoleName().value_or(QString()) : QStringLiteral("idle"));
    });
    // Index 0 carries an answer and index 1 an error. The index is spelled out because both are
    // given as a QString.
    onDevice.answer = OnDeviceLanguageModel::Answer(std::in_place_index<0>, QStringLiteral("A greeting."));
    global->runRoleOnAppleModel(project, rows, completion(), onDevice);
    // The batch counts as running as soon as the call returns. The answer arrives later through
    // the event loop, so the test has to spin for it.
    EXPECT_TRUE(global->isBatchRunning());
    ASSERT_TRUE(spinUntil([&] { return completions == 1; }));
    // The space at the end is part of the expected prompt: the default template puts one after the
    // row's text.
    EXPECT_EQ(onDevice.prompts,
              QStringList{QStringLiteral("Please summarize the following text in a concise way:\n\nHello there ")});
    EXPECT_EQ(storedProject().memo, QStringLiteral("A greeting."));
    EXPECT_TRUE(storedProject().showMemo);
    // The condition cannot become true, so this just keeps the event loop going for a while,
    // giving a late alert or a second completion time to show up.
    spinUntil([] { return false; }, 50);
    EXPECT_TRUE(port.errors.isEmpty()) << port.errors.join(u'|').toStdString();
    EXPECT_EQ(states, (QStringList{Texts::textAppleIntelligence(), QStringLiteral("idle")}));
    EXPECT_FALSE(onDevice.temperatures.first());
}

TEST_F(LLMSummaryTest, FailuresLeaveTheMemoAndEndOnce) {
    // The model's error, and answers no memo should take: the memo stays, and
    // the one alert says why.
    const QString empty = Texts::textTheServiceAnsweredWithAnEmptyText();
    const struct {
        const char* name;
        OnDeviceLanguageModel::Answer answer;
        QString told;
    } answers[] = {
        {"error", OnDeviceLanguageModel::Answer(std::in_place_index<1>, QStringLiteral("model failed")),
         QStringLiteral("model failed")},
        {"empty", OnDeviceLanguageModel::Answer(std::in_place_index<0>, QString()), empty},
        {"blank", OnDeviceLanguageModel::Answer(std::in_place_index<0>, QStringLiteral(" \n ")), empty},
        {"absurd", OnDeviceLanguageModel::Answer(std::in_place_index<0>, QString(26'000, u'x')),
         QLocale().toString(26'000)},
    };
    for (const auto& c : answers) {
        SCOPED_TRACE(c.name);
        // Both are cleared for each answer, so the checks for one completion and one alert apply
        // to this run alone.
        port.errors.clear();
        completions = 0;
        onDevice.answer = c.answer;
        global->runRoleOnAppleModel(project, rows, completion(), onDevice);
        // Both conditions are awaited because the completion and the alert need not arrive in the
        // same turn of the event loop.
        ASSERT_TRUE(spinUntil([&] { return completions == 1 && !port.errors.isEmpty(); }));
        spinUntil([] { return false; }, 50);
        EXPECT_EQ(storedProject().memo, QStringLiteral("old memo"));
        // A refused answer must not open the memo either; the flag stays as the project was
        // stored.
        EXPECT_FALSE(storedProject().showMemo);
        EXPECT_FALSE(global->isBatchRunning());
        ASSERT_EQ(port.errors.size(), 1);
        EXPECT_TRUE(port.errors.first().contains(c.told)) << port.errors.first().toStdString();
    }
    // The count is set to a known value, from which the two runs below bring it to 2 and then to
    // 3.
    completions = 1;
    port.errors.clear();
    // The fake model collects prompts over all runs, so the number so far is kept to show that the
    // next run adds none.
    const qsizetype asked = onDevice.prompts.size();

    // A prompt that does not render is not sent.
    SettingsStore::write(SettingsKey::apple_llm_summary, QStringLiteral("{% for st in subtitles %}"));
    global->runRoleOnAppleModel(project, rows, completion(), onDevice);
    // The template has a loop without an end and fails before the model is asked. The completion
    // is therefore expected on return, without spinning the event loop.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(onDevice.prompts.size(), asked);
    EXPECT_EQ(port.errors.size(), 1);
    EXPECT_FALSE(global->isBatchRunning());

    // Unavailable models: the reason, no batch state.
    struct Case {
        OnDeviceLanguageModel::Availability state;
        QString text;
    };
    const Case cases[] = {
        {OnDeviceLanguageModel::Availability::deviceNotEligible, Texts::textDeviceNotEligible()},
        {OnDeviceLanguageModel::Availability::appleIntelligenceNotEnabled, Texts::textAppleIntelligenceNotEnabled()},
        {OnDeviceLanguageModel::Availability::modelNotReady, Texts::textModelNotReady()},
        {OnDeviceLanguageModel::Availability::other, Texts::textUnknownReason() + QStringLiteral(": later(7)")},
    };
    int batches = 0;
    // The counter is connected here, after the runs above, so their signals do not count towards
    // the expected 0.
    QObject::connect(global.get(), &LLMGlobalVM::batchChanged, [&] { ++batches; });
    for (const Case& c : cases) {
        onDevice.state = c.state;
        // The reason is set for every state, but the expected text contains it just for "other";
        // the three known states have a fixed text.
        onDevice.reason = QStringLiteral("later(7)");
        // The completion is left empty here. Calling an empty std::function throws
        // std::bad_function_call, so the runner has to check before it calls.
        global->runRoleOnAppleModel(project, rows, {}, onDevice);
        EXPECT_EQ(port.errors.last(), c.text);
    }
    EXPECT_EQ(batches, 0);
    NoOnDeviceModel none;
    global->runRoleOnAppleModel(project, rows, completion(), none);
    // The caller is told even when there is no model to ask. The count goes from 2 to 3 because
    // the loop above passed no completion.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(port.errors.last(), Texts::textDeviceNotEligible());
}
