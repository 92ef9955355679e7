// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Templates.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "settings/SettingsLaunch.h"
#include "settings/TranscriptionSettings.h"
#include "texts/Texts.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules that turn stored settings into values a run or a connection can use: thread
// counts, launch-time corrections, credential transport, SMTP, request pacing and DeepL's required
// fields. Most calls read the settings afresh, so a test changes one setting, calls again and
// compares. The fixture empties the persistent store first, and the steps inside a test build on
// each other, so their order must be kept. Rules that depend only on their arguments are tested
// without the fixture.
class SettingsRulesTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
};

TEST(TranscriptionRules, SizeClassThreadsAndBeam) {
    // The size is found inside a longer name, whatever surrounds it: the ".en" ending, the "-v3"
    // version and the repeated "distil" prefix do not disturb the match.
    EXPECT_EQ(TranscriptionSettings::modelSizeFromCoreMLName("openai_whisper-tiny.en"), ModelSize::tiny);
    EXPECT_EQ(TranscriptionSettings::modelSizeFromCoreMLName("distil-whisper_distil-medium"), ModelSize::medium);
    EXPECT_EQ(TranscriptionSettings::modelSizeFromCoreMLName("openai_whisper-large-v3"), ModelSize::large);

    // The pairs follow processors minus two, held between 1 and 8: 3 gives 1, 8 gives 6, and 64
    // stops at 8. One processor still gets one thread.
    const std::pair<int, int> threads[] = {{1, 1}, {3, 1}, {4, 2}, {8, 6}, {10, 8}, {64, 8}};
    for (auto [processors, expected] : threads)
        EXPECT_EQ(TranscriptionSettings::automaticThreadCount(processors), expected) << processors;

    // A beam above 6 is cut to 6, while -1 passes through unchanged instead of being raised into
    // the range.
    EXPECT_EQ(TranscriptionSettings::effectiveBeamSize(8), 6);
    EXPECT_EQ(TranscriptionSettings::effectiveBeamSize(-1), -1);
    // Empty parts, from a doubled or a trailing separator, do not become speakers.
    EXPECT_EQ(TranscriptionSettings::speakerNames("Ann;;Bob;"), (QStringList{"Ann", "Bob"}));
}

TEST_F(SettingsRulesTest, ProjectThreadsApplyOnlyWithTheExtraParameters) {
    // The extra parameters are off by default, so the project's 3 is ignored and 16 processors
    // give the automatic 8. Once they are on, 3 is used, but 0 still means automatic.
    EXPECT_EQ(TranscriptionSettings::threadCountForRun(3, 16), 8);
    SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
    EXPECT_EQ(TranscriptionSettings::threadCountForRun(3, 16), 3);
    EXPECT_EQ(TranscriptionSettings::threadCountForRun(0, 16), 8);
}

TEST_F(SettingsRulesTest, LaunchPutsSettingsRight) {
    // Both line endings are covered: "\r\n" has to become one semicolon, not two, and leave no
    // carriage return in a name.
    SettingsStore::write(SettingsKey::latest_speakers, QStringLiteral("Ann\nBob\r\nCid"));
    SettingsLaunch::apply(QStringLiteral("de"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_speakers), "Ann;Bob;Cid");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_to), "de");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_big_text_editor_template),
              "{% for st in subtitles %}{{ st.text }}\n{% endfor %}");
    // This build of whisper.cpp runs on the CPU only.
    EXPECT_EQ(SettingsStore::read(SettingsKey::is_use_gpu), TranscriptionSettings::backendHasGpu());
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_flash_attention));

    // A second launch must not undo what is stored. The target remains "de" although "fr" is
    // passed now, and the user's own template is kept.
    SettingsStore::write(SettingsKey::latest_big_text_editor_template, QStringLiteral("mine"));
    SettingsLaunch::apply(QStringLiteral("fr"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_to), "de"); // a chosen target stays
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_big_text_editor_template), "mine");

    UserDefaults::standard().removePersistentDomain();
    // With no language to go by and an emptied store, the target becomes English.
    SettingsLaunch::apply(QString());
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_to), "en");
}

TEST(ServiceRules, CredentialsTravelOnlyEncryptedOrToThisComputer) {
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example.com/v2/translate", true},
        {"wss://realtime.example.com", true},
        {"http://api.example.com/translate", false},
        {"ws://example.com", false},
        {"http://127.0.0.1:1188/translate", true},
        {"http://localhost:11434", true},
        {"http://[::1]:5000", true},
        {"ftp://127.0.0.1", false},
        {"", false},
    };
    for (auto [url, ok] : cases)
        EXPECT_EQ(ServiceSettings::mayCarryCredential(QUrl(url)), ok) << url;
}

TEST_F(SettingsRulesTest, SmtpPortDecidesTlsAndSenderNameFallsBack) {
    // Only 465 starts with TLS at once. The port is stored as text, so an empty or non-numeric
    // entry has to be handled: both become 587.
    const std::tuple<const char*, int, bool> cases[] = {
        {"465", 465, true}, {"25", 25, false}, {"587", 587, false}, {"", 587, false}, {"abc", 587, false},
    };
    for (auto [text, port, implicitTls] : cases) {
        SettingsStore::write(SettingsKey::smtp_port, QString::fromLatin1(text));
        const auto c = ServiceSettings::smtpConnection();
        EXPECT_EQ(c.port, port) << text;
        EXPECT_EQ(c.implicitTls, implicitTls) << text;
    }
    SettingsStore::write(SettingsKey::smtp_from_name, QString());
    // An empty sender name is replaced by the application's name.
    EXPECT_EQ(ServiceSettings::smtpConnection().fromName, "Quillon");
}

TEST_F(SettingsRulesTest, TranslationPacingIsBoundedAndDeepLNeedsItsSetting) {
    SettingsStore::write(SettingsKey::deepl_threads, qint64(1));
    EXPECT_EQ(ServiceSettings::translationPacing(TransEngine::deepl)->parallelRequests, 1);
    // Zero threads would send nothing, so the count is raised to 1.
    SettingsStore::write(SettingsKey::deepl_threads, qint64(0));
    EXPECT_EQ(ServiceSettings::translationPacing(TransEngine::deepl)->parallelRequests, 1);
    EXPECT_DOUBLE_EQ(ServiceSettings::translationPacing(TransEngine::googleWeb)->pauseSeconds, 0.1);
    // An engine without a pacing rule yields no value, so callers have to test the result before
    // using it.
    EXPECT_FALSE(ServiceSettings::translationPacing(TransEngine::gpt).has_value());

    // The key is asked for first and the address second, so the message changes as the fields are
    // filled in.
    EXPECT_EQ(ServiceSettings::deeplConfigurationProblem(), Texts::textDeeplFreeTypeMustInputA());
    // A key alone is not enough: the free type sends to its stored address.
    SettingsStore::write(SettingsKey::deepl_key, QStringLiteral("k"));
    EXPECT_EQ(ServiceSettings::deeplConfigurationProblem(), Texts::textPleaseSetupTranslateEngineP());
    SettingsStore::write(SettingsKey::deepl_host, QStringLiteral("https://api-free.deepl.com/v2/translate"));
    EXPECT_EQ(ServiceSettings::deeplConfigurationProblem(), std::nullopt);
    // The key is cleared to show that the local type does without one. It asks only for its own
    // address, and the host stored for the free type does not count.
    SettingsStore::write(SettingsKey::deepl_key, QString());
    SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::local);
    EXPECT_EQ(ServiceSettings::deeplConfigurationProblem(), Texts::textDeeplLocalTypeMustInput());
    SettingsStore::write(SettingsKey::deepl_host_local, QStringLiteral("http://127.0.0.1:1188/translate"));
    EXPECT_EQ(ServiceSettings::deeplConfigurationProblem(), std::nullopt);
}

TEST_F(SettingsRulesTest, DictionaryGroupNames) {
    EXPECT_EQ(ServiceSettings::dictionaryGroupName(3), "3");
    // Group 0 has a fixed name and refuses a new one. Other groups show their number until they
    // are renamed.
    EXPECT_FALSE(ServiceSettings::renameDictionaryGroup(0, "Mine"));
    EXPECT_TRUE(ServiceSettings::renameDictionaryGroup(3, "Names"));
    EXPECT_EQ(ServiceSettings::dictionaryGroupName(3), "Names");
    EXPECT_FALSE(ServiceSettings::dictionaryGroupName(0).isEmpty());
    // A negative number must not be taken for group 0.
    EXPECT_NE(ServiceSettings::dictionaryGroupName(-1), ServiceSettings::dictionaryGroupName(0));
}

} // namespace
