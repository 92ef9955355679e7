#include "RecordsFixture.h"

namespace {

// Every field set to a value other than its default, so a round trip shows
// that each one is stored and read back under its own column.
const QString linkTargetKey = QStringLiteral("target");

void perturb(bool& v) {
    v = !v;
}
void perturb(qint64& v) {
    v += 7;
}
void perturb(float& v) {
    v += 0.25f;
}
void perturb(double& v) {
    v += 1.5;
}
void perturb(QString& v) {
    v += QStringLiteral("ü-%1'x");
}
void perturb(QDateTime& v) {
    v = QDateTime::fromMSecsSinceEpoch(1700000000123);
}
void perturb(LegacyApiKey&) {} // never stored; covered by the key tests
template <PersistedEnum E> void perturb(E& v) {
    const auto cases = allCases<E>();
    v = v == cases.back() ? cases.front() : cases.back();
}
template <class R> void perturb(Link<R>& v) {
    v = Link<R>(linkTargetKey);
}
template <class T> void perturb(std::optional<T>& v) {
    T inner = v.value_or(T{});
    perturb(inner);
    v = inner;
}

template <class R> R perturbed() {
    R record;
    R::visitFields([&](const char*, auto member) { perturb(record.*member); });
    return record;
}

template <class R> void addTarget() {
    R target;
    target.setPrimaryKey(linkTargetKey);
    ObjectStore::write([&](WriteTxn& t) { t.add(target); });
}

template <class R> class RecordRoundTrip : public RecordsStoreTest {};

using RecordClasses =
    testing::Types<RProjectPreset, RModel, RLang, RMonitorFolder, RProjectGroup, RMediaFormat, REditorHistory,
                   RSearchKey, RTemplate, RJs, RLLMConnect, RLLMRole, RLLMChannel, RLLMChat, RKit, RDict>;
TYPED_TEST_SUITE(RecordRoundTrip, RecordClasses);

TYPED_TEST(RecordRoundTrip, EveryFieldKeepsANonDefaultValue) {
    using R = TypeParam;
    addTarget<RModel>();
    addTarget<RProjectPreset>();
    addTarget<RLLMConnect>();
    addTarget<RLLMChannel>();

    const R written = perturbed<R>();
    ObjectStore::write([&](WriteTxn& t) { t.put(written); });
    const auto read = ObjectStore::object<R>(written.primaryKey());
    ASSERT_TRUE(read.has_value()) << R::recordClassName;

    const R fresh;
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(fresh.*member)>;
        EXPECT_TRUE(read.value().*member == written.*member) << R::recordClassName << "." << name;
        if constexpr (!std::is_same_v<T, LegacyApiKey>) {
            EXPECT_FALSE(fresh.*member == written.*member) << R::recordClassName << "." << name << " kept its default";
        }
    });
}

TEST_F(RecordsStoreTest, EnumFieldsStoreTheirCodesAndNullStaysNull) {
    RProjectPreset preset;
    preset.presetId = QStringLiteral("p");
    preset.recordVideoQuality = RRecordVideoQuality::best;
    preset.wkAudioEncoder = RMLComputeUnits::cpuAndNeuralEngine;
    preset.dgWhisperSize = DeepGramWhisperSize::unset;
    RLLMChannel channel;
    channel.convKey = QStringLiteral("c");
    RProjectGroup group;
    group.groupId = QStringLiteral("g");
    group.state = RProjectGroupState::deleted;
    ObjectStore::write([&](WriteTxn& t) {
        t.add(preset);
        t.add(channel);
        t.add(group);
    });

    const struct {
        const char* sql;
        const char* stored;
    } cases[] = {
        {"SELECT recordVideoQuality FROM RProjectPreset", "0"},
        {"SELECT wkAudioEncoder FROM RProjectPreset", "0"},
        {"SELECT dgWhisperSize FROM RProjectPreset", ""},
        {"SELECT dgModel FROM RProjectPreset", ""},
        {"SELECT editorLayout FROM RProjectPreset", "<null>"},
        {"SELECT model FROM RProjectPreset", "<null>"},
        {"SELECT state FROM RProjectPreset", "0"},
        {"SELECT maxSendTokens FROM RLLMChannel", "8192"},
        {"SELECT state FROM RProjectGroup", "4"},
        {"SELECT kOrder FROM RProjectGroup", "999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rawSql(QString::fromLatin1(c.sql)), QString::fromLatin1(c.stored)) << c.sql;
}

TEST_F(RecordsStoreTest, DefaultsThatDifferFromTheTypesEmptyValue) {
    EXPECT_FALSE(RProjectPreset().recordVideoPreview);
    EXPECT_EQ(RProjectPreset().state, PresetState::active);
    EXPECT_EQ(RProjectPreset().lang, QStringLiteral("auto"));
    EXPECT_EQ(RProjectPreset().recordVideoQuality, RRecordVideoQuality::low);
    EXPECT_EQ(RModel().mSize, ModelSize::tiny);
    EXPECT_EQ(RModel().lang, ModelLang::en);
    EXPECT_EQ(RProjectGroup().kOrder, 999);
    EXPECT_EQ(RKit().kOrder, 999);
    EXPECT_TRUE(RKit().enable);
    EXPECT_EQ(RMediaFormat().ext, QStringLiteral("mp4"));
    EXPECT_EQ(RLLMConnect().timeout, 180);
    EXPECT_EQ(RLLMConnect().models.split(QLatin1Char(';')).size(), 4);
    EXPECT_TRUE(QUrl(RLLMConnect().hostOllama).isValid());
    EXPECT_EQ(QUrl(RLLMConnect().hostOllama).port(), 11434);
    EXPECT_FLOAT_EQ(RLLMChannel().temper, 0.7f);
    EXPECT_TRUE(RLLMRole().quickAccess);
    EXPECT_TRUE(RLLMRole().templateLock);
}

TEST_F(RecordsStoreTest, ChatMarksAndSelectionStayOutOfTheStore) {
    RLLMChat chat;
    chat.id = 1;
    chat.markRetry();
    chat.markRetry();
    chat.setAiError(QStringLiteral("timed out"));
    chat.isUserRowSelected = true;
    chat.isBotRowSelected = true;
    ObjectStore::write([&](WriteTxn& t) { t.add(chat); });

    EXPECT_EQ(rawSql(QStringLiteral("SELECT loadingState FROM RLLMChat")), QStringLiteral("3"));
    EXPECT_EQ(rawSql(QStringLiteral("SELECT aiRetry FROM RLLMChat")), QStringLiteral("2"));
    const auto read = ObjectStore::object<RLLMChat>(1);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->isUserRowSelected);
    EXPECT_FALSE(read->isBotRowSelected);
    EXPECT_EQ(read->aiError, QStringLiteral("timed out"));

    chat.setAiError(std::nullopt);
    chat.setLoadingState(RLLMChatLoadingState::finish);
    ObjectStore::write([&](WriteTxn& t) { t.update(chat); });
    EXPECT_EQ(rawSql(QStringLiteral("SELECT aiError FROM RLLMChat")), QStringLiteral("<null>"));
    EXPECT_EQ(rawSql(QStringLiteral("SELECT loadingState FROM RLLMChat")), QStringLiteral("0"));
}

} // namespace
