// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldRoundTrip.h"
#include "RecordsFixture.h"

namespace {

// Commits one target record of class R in a transaction of its own, so it is already in the store
// when the next write or check begins.
template <class R> void addTarget() {
    ObjectStore::write([&](WriteTxn& t) { t.add(Perturb::target<R>()); });
}

template <class R> class RecordRoundTrip : public RecordsStoreTest {};

using RecordClasses =
    testing::Types<RProjectPreset, RModel, RLang, RMonitorFolder, RProjectGroup, RMediaFormat, REditorHistory,
                   RSearchKey, RTemplate, RJs, RLLMConnect, RLLMRole, RLLMChannel, RLLMChat, RKit, RDict>;
TYPED_TEST_SUITE(RecordRoundTrip, RecordClasses);

// Runs once for each class in RecordClasses, each time on a fresh store. The four targets are
// added whatever R is, so the body needs no special case for the classes that link to other
// records.
TYPED_TEST(RecordRoundTrip, EveryFieldKeepsANonDefaultValue) {
    using R = TypeParam;
    addTarget<RModel>();
    addTarget<RProjectPreset>();
    addTarget<RLLMConnect>();
    addTarget<RLLMChannel>();

    expectEveryFieldRoundTrips<R>();
}

// Reads the raw columns with rawSql, because a round trip through the store would also pass if a
// code were written wrongly and read back by the same wrong mapping.
TEST_F(RecordsStoreTest, EnumFieldsStoreTheirCodesAndNullStaysNull) {
    RProjectPreset preset;
    preset.presetId = QStringLiteral("p");
    // The code of best is 0, yet the default is low, so the stored 0 can only come from this
    // assignment.
    preset.recordVideoQuality = RRecordVideoQuality::best;
    preset.wkAudioEncoder = RMLComputeUnits::cpuAndNeuralEngine;
    preset.dgWhisperSize = DeepGramWhisperSize::unset;
    RLLMChannel channel;
    // The channel gets nothing but its key, so the 8192 read below for maxSendTokens is the
    // class's own default.
    channel.convKey = QStringLiteral("c");
    RProjectGroup group;
    group.groupId = QStringLiteral("g");
    group.state = RProjectGroupState::deleted;
    ObjectStore::write([&](WriteTxn& t) {
        t.add(preset);
        t.add(channel);
        t.add(group);
    });

    // Three kinds of nothing are kept apart here: a code of 0, an empty text for an unset size or
    // model, and NULL for a field that has no value.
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

// Looks at freshly built records only and writes none. The defaults are part of what a new record
// means, so changing one in a class has to be matched here.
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
    // Four parts mean three semicolons: the model names are held as one text, and a trailing
    // semicolon would make it five.
    EXPECT_EQ(RLLMConnect().models.split(QLatin1Char(';')).size(), 4);
    EXPECT_TRUE(QUrl(RLLMConnect().hostOllama).isValid());
    EXPECT_EQ(QUrl(RLLMConnect().hostOllama).port(), 11434);
    EXPECT_FLOAT_EQ(RLLMChannel().temper, 0.7f);
    EXPECT_TRUE(RLLMRole().quickAccess);
    EXPECT_TRUE(RLLMRole().templateLock);
}

// The counters and the error are stored, while the two selection flags live only in memory: they
// are set to true before the write and must read back as false.
TEST_F(RecordsStoreTest, ChatMarksAndSelectionStayOutOfTheStore) {
    RLLMChat chat;
    chat.id = 1;
    chat.markRetry();
    chat.markRetry();
    chat.setAiError(QStringLiteral("timed out"));
    chat.isUserRowSelected = true;
    chat.isBotRowSelected = true;
    ObjectStore::write([&](WriteTxn& t) { t.add(chat); });

    // The queries need no WHERE, since this chat is the only row. Two calls of markRetry give
    // aiRetry 2, and after setAiError the loading state is stored as 3.
    EXPECT_EQ(rawSql(QStringLiteral("SELECT loadingState FROM RLLMChat")), QStringLiteral("3"));
    EXPECT_EQ(rawSql(QStringLiteral("SELECT aiRetry FROM RLLMChat")), QStringLiteral("2"));
    const auto read = ObjectStore::object<RLLMChat>(1);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->isUserRowSelected);
    EXPECT_FALSE(read->isBotRowSelected);
    EXPECT_EQ(read->aiError, QStringLiteral("timed out"));

    // The same object is written again under id 1. Clearing the error must reach the file as NULL
    // and not as an empty text, and finish is stored as 0.
    chat.setAiError(std::nullopt);
    chat.setLoadingState(RLLMChatLoadingState::finish);
    ObjectStore::write([&](WriteTxn& t) { t.update(chat); });
    EXPECT_EQ(rawSql(QStringLiteral("SELECT aiError FROM RLLMChat")), QStringLiteral("<null>"));
    EXPECT_EQ(rawSql(QStringLiteral("SELECT loadingState FROM RLLMChat")), QStringLiteral("0"));
}

} // namespace
