// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/SettingsStore.h"
#include "settings/EditorSettings.h"
#include "settings/LiveSettings.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using EditorSettings::SearchKeyOption;

// Exercises the computations that sit on top of the editor and live settings: parsing, stepping
// through listed values, choosing a layout, naming projects, cutting CJK text into rows and
// building the realtime request. Tests that read or write stored settings use the fixture, which
// empties the persistent store first so that they start from the defaults. Those that work only on
// passed values use plain TEST. Within a fixture test the order of writes matters, since later
// checks build on what earlier ones stored.
class SettingsAlgorithmsTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
};

TEST_F(SettingsAlgorithmsTest, SearchReplaceConfiguration) {
    struct Case {
        QString text;
        QList<SearchKeyOption> expected;
    };
    // A line is cut at "-->", and only the first two parts count: "x --> y --> z" gives "x " and "
    // y ", and z is dropped. Spaces around the parts are kept, because " can" and "can" are
    // different searches. Lines that are empty or hold only spaces produce no entry.
    const Case cases[] = {
        {SettingsStore::read(SettingsKey::search_replace_conf),
         {{"can", std::nullopt}, {" can", QStringLiteral(" can't")}}},
        {"   \n \n  ", {}},
        {"a\n\n\nb-->c", {{"a", std::nullopt}, {"b", QStringLiteral("c")}}},
        {"x --> y --> z", {{"x ", QStringLiteral(" y ")}}},
        {"---\nfoo", {{"---", std::nullopt}, {"foo", std::nullopt}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(EditorSettings::parseSearchReplaceConf(c.text), c.expected);
    }
    // A divider is parsed as an ordinary search text without a replacement, so isDivider is what
    // tells it from a real search.
    EXPECT_TRUE(EditorSettings::parseSearchReplaceConf("---").front().isDivider());
}

TEST(SettingsSteps, FontSizesAndOpacityStepOnlyFromListedValues) {
    const auto sizes = EditorSettings::tableFontSizes();
    // The current value has to be in the list: 17 lies between the listed 16 and 18 but gives
    // nothing. At either end there is no wrap-around, so 100 up and 10 down give nothing too.
    EXPECT_EQ(steppedValue<qint64>(sizes, 16, true), 18);
    EXPECT_EQ(steppedValue<qint64>(sizes, 16, false), 15);
    EXPECT_EQ(steppedValue<qint64>(sizes, 100, true), std::nullopt);
    EXPECT_EQ(steppedValue<qint64>(sizes, 10, false), std::nullopt);
    EXPECT_EQ(steppedValue<qint64>(sizes, 17, true), std::nullopt);

    // The comparison is exact, so the step must yield the very double that the literal 0.65 has.
    EXPECT_EQ(LiveSettings::steppedOpacity(0.6, true), 0.65);
    EXPECT_EQ(LiveSettings::steppedOpacity(1.0, true), std::nullopt);
    EXPECT_EQ(LiveSettings::steppedOpacity(0.0, false), std::nullopt);
    EXPECT_EQ(LiveSettings::steppedOpacity(0.55, true), std::nullopt);
}

TEST_F(SettingsAlgorithmsTest, LargePreviewIsNeverTheStartingArrangement) {
    EXPECT_EQ(EditorSettings::initialEditorLayout(std::nullopt), EditorLayout::hstackLeft);
    // A stored large preview is replaced by hstackLeft when the editor opens. Other stored layouts
    // are used, and a layout passed as the argument wins over the stored one.
    SettingsStore::write(SettingsKey::editor_layout, EditorLayout::largeSizePreview);
    EXPECT_EQ(EditorSettings::initialEditorLayout(std::nullopt), EditorLayout::hstackLeft);
    SettingsStore::write(SettingsKey::editor_layout, EditorLayout::vstack);
    EXPECT_EQ(EditorSettings::initialEditorLayout(std::nullopt), EditorLayout::vstack);
    EXPECT_EQ(EditorSettings::initialEditorLayout(EditorLayout::hstack), EditorLayout::hstack);
}

TEST(LiveProjectName, DatePlaceholdersAreFilledAndWindowNameWaits) {
    const QDateTime ides(QDate(2026, 3, 15), QTime(9, 5, 7));
    struct Case {
        const char* format;
        const char* expected;
    };
    // The text between double braces is used as a date format, so {{HHmm}} at 09:05 gives 0905.
    // Empty braces are left as they are, and so is $windowName, which nameWithWindow fills in
    // later.
    const Case cases[] = {
        {"Meeting_{{yyyyMMdd}}", "Meeting_20260315"},
        {"Plain name", "Plain name"},
        {"{{yyyy-MM-dd}}", "2026-03-15"},
        {"{{yyyy}}/{{HHmm}} $windowName", "2026/0905 $windowName"},
        {"{{}} stays", "{{}} stays"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveSettings::newLiveProjectName(c.format, ides), c.expected) << c.format;
    // The trailing counter "(2)" of the window title and the space at the end of the format are
    // both gone from the result.
    EXPECT_EQ(LiveSettings::nameWithWindow("Call $windowName ", "Zoom Meeting (2)"), "Call Zoom Meeting");
}

TEST_F(SettingsAlgorithmsTest, CjkBreaksCutAfterMarksAndParticles) {
    auto zh = LiveSettings::CjkSentenceBreaker::forLocale("zh-Hans_CN");
    ASSERT_TRUE(zh.has_value());
    auto partial = zh->feed("你好吗？我很", false);
    // The mark ends a row but is not part of it. What follows the last mark waits in pending until
    // more text or the final feed arrives.
    EXPECT_EQ(partial.finishedRows, QStringList{"你好吗"});
    EXPECT_EQ(partial.pending, "我很");
    // The whole text is passed again, yet only the new row comes back: the breaker remembers what
    // it has already handed out, so one instance must serve one growing text.
    auto final = zh->feed("你好吗？我很好。", true);
    EXPECT_EQ(final.finishedRows, QStringList{"我很好"});

    EXPECT_FALSE(LiveSettings::CjkSentenceBreaker::forLocale("ko-KR").has_value()); // off by default
    SettingsStore::write(SettingsKey::apple_ko_morebreaks, true);
    // The locale is matched without regard to case. The option is looked up in forLocale, so a
    // breaker has to be requested after the setting is switched on.
    auto ko = LiveSettings::CjkSentenceBreaker::forLocale("KO-kr");
    ASSERT_TRUE(ko.has_value());
    // There is no punctuation here: the cut falls after the ending of the first word, and the
    // space between the rows is dropped.
    EXPECT_EQ(ko->feed("안녕하세요 반가워요", true).finishedRows, (QStringList{"안녕하세요", "반가워요"}));
    EXPECT_FALSE(LiveSettings::CjkSentenceBreaker::forLocale("en-US").has_value());
}

TEST_F(SettingsAlgorithmsTest, RealtimeRequestCarriesItsCredentialOnlyOverTls) {
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    auto openAI = LiveSettings::realtimeConnection();
    ASSERT_TRUE(openAI.error.isEmpty());
    EXPECT_EQ(openAI.request.url().scheme(), "wss");
    EXPECT_EQ(QUrlQuery(openAI.request.url()).queryItemValue("model"),
              SettingsStore::read(SettingsKey::openai_realtime_model));
    EXPECT_EQ(openAI.request.rawHeader("Authorization"), "Bearer tok");
    EXPECT_EQ(openAI.request.rawHeader("OpenAI-Beta"), "realtime=v1");

    SettingsStore::write(SettingsKey::openai_realtime_server, ORealTimeAPIServer::azure);
    SettingsStore::write(SettingsKey::openai_realtime_azure_base_url, QStringLiteral("wss://example.invalid"));
    SettingsStore::write(SettingsKey::openai_realtime_azure_apikey, QStringLiteral("az"));
    auto azure = LiveSettings::realtimeConnection();
    ASSERT_TRUE(azure.error.isEmpty());
    // The path and query are appended to the stored base address, which therefore holds only
    // scheme and host.
    EXPECT_EQ(
        azure.request.url().toString(),
        "wss://example.invalid/openai/realtime?api-version=2024-10-01-preview&deployment=gpt-4o-realtime-preview");
    EXPECT_EQ(azure.request.rawHeader("api-key"), "az");

    SettingsStore::write(SettingsKey::openai_realtime_azure_base_url, QStringLiteral("ws://example.invalid"));
    auto plain = LiveSettings::realtimeConnection();
    // Besides reporting the error, the request must lack the key header, so a caller that
    // overlooks the error still does not send the key in plain text. The loopback address below is
    // exempt from the TLS rule.
    EXPECT_FALSE(plain.error.isEmpty());
    EXPECT_TRUE(plain.request.rawHeader("api-key").isEmpty());
    SettingsStore::write(SettingsKey::openai_realtime_azure_base_url, QStringLiteral("ws://127.0.0.1:9000"));
    EXPECT_TRUE(LiveSettings::realtimeConnection().error.isEmpty());
}

TEST(RealtimePrompt, NamesThePreferredLanguageInItself) {
    // The language is named in its own tongue, Deutsch rather than German. With no preferred
    // language the placeholder stays in the prompt.
    EXPECT_TRUE(LiveSettings::defaultRealtimeSystemPrompt({"de"}).contains("into Deutsch text"));
    EXPECT_TRUE(LiveSettings::defaultRealtimeSystemPrompt({"en"}).contains("into English text"));
    EXPECT_TRUE(LiveSettings::defaultRealtimeSystemPrompt({}).contains("{{targetLanguage}}"));
}

} // namespace
