// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsFixture.h"

#include "platform/keychain/Keychain.h"

#include <QFile>

namespace {

// Covers the rule predicates of LLM roles and the storage of a connection's API key. The key tests
// share one stored connection, conn-1, and an in-memory keychain, and they look at the key in
// three places: the keychain, the record's apiKey column and the loaded object. Saving writes to
// the keychain, and loading also moves a key still held by the record. When the keychain refuses,
// the new value lives on for the session and the column stays as it was.
TEST(LLMRoleRules, PredicatesByRule) {
    const struct {
        RLLMRoleProcessRule rule;
        // In this table each and srt exclude one another, as do project and selected. The last
        // column is not simply srt and project together: prompt has it with neither.
        bool each, srt, project, selected, projectSrtOrPrompt;
    } cases[] = {
        {RLLMRoleProcessRule::selectedAll, false, false, false, true, false},
        {RLLMRoleProcessRule::selectedEach, true, false, false, true, false},
        {RLLMRoleProcessRule::selectedSrt, false, true, false, true, false},
        {RLLMRoleProcessRule::projectAll, false, false, true, false, false},
        {RLLMRoleProcessRule::projectAllEach, true, false, true, false, false},
        {RLLMRoleProcessRule::projectAllSrt, false, true, true, false, true},
        {RLLMRoleProcessRule::textModeContent, false, false, false, false, false},
        {RLLMRoleProcessRule::prompt, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        RLLMRole role;
        role.rule = c.rule;
        EXPECT_EQ(role.isEachRule(), c.each) << caseName(c.rule);
        EXPECT_EQ(role.isSrtRule(), c.srt) << caseName(c.rule);
        EXPECT_EQ(role.isProjectRule(), c.project) << caseName(c.rule);
        EXPECT_EQ(role.isSelectedRule(), c.selected) << caseName(c.rule);
        EXPECT_EQ(role.isProjectSrtOrPromptRule(), c.projectSrtOrPrompt) << caseName(c.rule);
    }
}

// A keychain that refuses every write, as a locked Secret Service does.
class RefusingSecretStore final : public SecretStore {
public:
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
    bool remove(const QString&) override { return false; }
};

class LLMKeyTest : public RecordsStoreTest {
protected:
    void SetUp() override {
        RecordsStoreTest::SetUp();
        m_keychain = std::make_shared<MemorySecretStore>();
        Keychain::setStore(m_keychain);
        RLLMConnect connect;
        connect.connectKey = QStringLiteral("conn-1");
        ObjectStore::write([&](WriteTxn& t) { t.add(connect); });
    }
    void TearDown() override {
        // The store is set through a static call and would outlive the fixture, so an empty one
        // takes its place and no key reaches the next test.
        Keychain::setStore(std::make_shared<MemorySecretStore>());
        RecordsStoreTest::TearDown();
    }

    // Reads the record anew on each call, so a test sees what was stored and not what its own
    // object holds in memory.
    RLLMConnect stored() const { return ObjectStore::object<RLLMConnect>(QStringLiteral("conn-1")).value(); }
    // Goes round the record class on purpose: loadApiKey() may move a key out of the column and so
    // change what is being checked.
    QString storedKeyColumn() const {
        return rawSql(QStringLiteral("SELECT apiKey FROM RLLMConnect WHERE connectKey = 'conn-1'"));
    }
    // What an older version left behind: the key in the record itself.
    void plantLegacyKey(const QString& key) const {
        rawSql(QStringLiteral("UPDATE RLLMConnect SET apiKey = '%1' WHERE connectKey = 'conn-1'").arg(key));
    }

    std::shared_ptr<MemorySecretStore> m_keychain;
};

TEST_F(LLMKeyTest, KeyGoesToTheKeychainOnly) {
    RLLMConnect connect = stored();
    ASSERT_TRUE(connect.saveApiKey(QStringLiteral("sk-secret")));
    EXPECT_EQ(m_keychain->read(QStringLiteral("conn-1")), QStringLiteral("sk-secret"));
    EXPECT_EQ(stored().loadApiKey(), QStringLiteral("sk-secret"));

    // Even a record that carries a key in memory writes the empty text.
    connect.apiKey.text = QStringLiteral("sk-secret");
    ObjectStore::write([&](WriteTxn& t) { t.update(connect); });
    EXPECT_EQ(storedKeyColumn(), QString());
    // SQLite's write-ahead log can hold pages that are not yet in the main file, so both are
    // searched. A file that can't be opened counts as empty.
    for (const QString& file : {path(), path() + QStringLiteral("-wal")}) {
        QFile f(file);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        EXPECT_FALSE(bytes.contains("sk-secret")) << file.toStdString();
    }

    // Saving an empty key removes the keychain entry instead of storing an empty text.
    ASSERT_TRUE(connect.saveApiKey(QString()));
    EXPECT_FALSE(m_keychain->read(QStringLiteral("conn-1")));
    EXPECT_EQ(stored().loadApiKey(), QString());
    EXPECT_TRUE(connect.saveApiKey(QString())) << "removing a key that is not there succeeds";
}

TEST_F(LLMKeyTest, LegacyKeyMovesToTheKeychainOnFirstLoad) {
    plantLegacyKey(QStringLiteral("sk-old"));
    RLLMConnect connect = stored();
    EXPECT_EQ(connect.loadApiKey(), QStringLiteral("sk-old"));
    EXPECT_EQ(m_keychain->read(QStringLiteral("conn-1")), QStringLiteral("sk-old"));
    EXPECT_EQ(storedKeyColumn(), QString());
    EXPECT_EQ(connect.apiKey.text, QString());
    // A freshly read record has nothing left in its column, so this value can come only from the
    // keychain.
    EXPECT_EQ(stored().loadApiKey(), QStringLiteral("sk-old"));
}

TEST_F(LLMKeyTest, RefusingKeychainLosesNothingAndWritesNothingElse) {
    plantLegacyKey(QStringLiteral("sk-old"));
    Keychain::setStore(std::make_shared<RefusingSecretStore>());

    RLLMConnect connect = stored();
    EXPECT_FALSE(connect.saveApiKey(QStringLiteral("sk-new")));
    EXPECT_EQ(storedKeyColumn(), QStringLiteral("sk-old")) << "the new key never falls back to the record";
    // The refusing store reads back nothing, so this value comes from the session values, which
    // win over the old key still in the column.
    EXPECT_EQ(connect.loadApiKey(), QStringLiteral("sk-new")) << "used for this session";
    EXPECT_EQ(storedKeyColumn(), QStringLiteral("sk-old")) << "kept until the keychain takes it";

    // The next start, with a keychain that takes keys: the record's old key
    // moves into it.
    Keychain::forgetSessionValues();
    Keychain::setStore(m_keychain);
    // With the session values forgotten, sk-new is gone and the column's sk-old is found again.
    EXPECT_EQ(stored().loadApiKey(), QStringLiteral("sk-old"));
    EXPECT_EQ(storedKeyColumn(), QString());
}

} // namespace
