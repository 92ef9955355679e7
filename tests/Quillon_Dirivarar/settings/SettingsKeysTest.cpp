// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsKeys.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsEnumLabels.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/VelkApp.h"

#include <QSettings>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Pins down how typed settings keys map to stored values: which raw numbers an enum key accepts,
// which defaults are registered, how cases are ordered and labelled, and where credentials and the
// installation's identifier end up. Tests write either through the typed key or, with storeRaw,
// straight into the store, and then read back through the typed key. The fixture empties the
// persistent store before each of its tests, because an earlier value would hide a default. Stored
// numbers are a file format: changing one makes existing settings read as another case or as the
// default.
class SettingsKeysTest : public testing::Test {
protected:
    UserDefaults& defaults = UserDefaults::standard();
    void SetUp() override { defaults.removePersistentDomain(); }
    // Goes around the typed key, which could write only values that belong to a case. The fallback
    // tests need numbers that no case has.
    void storeRaw(const QString& name, qint64 raw) { defaults.setObject(name, QVariant::fromValue(raw)); }
};

// An enum key holding a raw integer reads as the case with that stored value,
// or as the key's default when no case has it.
struct RawEnumCase {
    const char* key;
    qint64 raw;
    // A function rather than a value, because the read has to happen after the raw number is
    // stored. It also lets keys of different enum types share one table.
    std::function<qint64()> readBack; // the stored value of the case read back
    qint64 expected;
};

// Reads the setting, with its fallback, and turns the resulting case back into its stored number.
// The key is captured by reference and so must outlive the returned function, as the keys in
// namespace SettingsKey do.
template <class E> std::function<qint64()> codeOf(const Setting<E>& key) {
    return [&key] { return qint64(StoredEnum<E>::code(SettingsStore::read(key))); };
}

TEST_F(SettingsKeysTest, EnumKeysReadStoredValuesAndFallBackToTheirDefault) {
    using namespace SettingsKey;
    // Where raw and expected differ, the number belongs to no case and the key's default shows
    // through: engine 10 reads as 4, thumbnail size 3 as 90, extract size 500 as 640. Zero gets no
    // special treatment: it is a valid extract size, but for burn_hard_file_format it falls back
    // to 1.
    const RawEnumCase cases[] = {
        {"deepl_host_type", 1, codeOf(deepl_host_type), 0}, // no case is stored as 1
        {"deepl_host_type", 2, codeOf(deepl_host_type), 2},
        {"monitor_tabview_sidebar", 1, codeOf(monitor_tabview_sidebar), 0},
        {"monitor_tabview_sidebar", 3, codeOf(monitor_tabview_sidebar), 3},
        {"editor_layout", 1, codeOf(editor_layout), 1},
        {"wk_audio_encoder", 3, codeOf(wk_audio_encoder), 3},
        {"latest_auto_trans_engine", 5, codeOf(latest_auto_trans_engine), 5},
        {"latest_auto_trans_engine", 7, codeOf(latest_auto_trans_engine), 7},
        {"latest_auto_trans_engine", 10, codeOf(latest_auto_trans_engine), 4},
        {"burn_hard_file_format", 0, codeOf(burn_hard_file_format), 1},
        {"burn_hard_file_format", 2, codeOf(burn_hard_file_format), 2},
        {"thumbnail_view_size", 90, codeOf(thumbnail_view_size), 90},
        {"thumbnail_view_size", 3, codeOf(thumbnail_view_size), 90},
        {"thumbnail_extract_image_size", 0, codeOf(thumbnail_extract_image_size), 0},
        {"thumbnail_extract_image_size", 500, codeOf(thumbnail_extract_image_size), 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " holding " << c.raw);
        storeRaw(QString::fromLatin1(c.key), c.raw);
        EXPECT_EQ(c.readBack(), c.expected);
    }
}

TEST_F(SettingsKeysTest, DefaultsAreRegisteredAsStoredValuesAndOptionalsStayUnregistered) {
    using namespace SettingsKey;
    EXPECT_EQ(SettingsStore::read(editor_layout), EditorLayout::hstackLeft);
    // The registered default is the stored form and not the enum itself: hstackLeft is registered
    // as 3, mp4 as 1 and MLang::system as the text "base".
    EXPECT_EQ(defaults.registeredDefault(editor_layout.name())->toLongLong(), 3);
    EXPECT_EQ(SettingsStore::read(burn_hard_file_format), BurnHardFileFormat::mp4);
    EXPECT_EQ(defaults.registeredDefault(burn_hard_file_format.name())->toLongLong(), 1);
    EXPECT_EQ(SettingsStore::read(latest_use_model), std::nullopt);
    // For an optional key, absence is itself the value. A registered default would make "nothing
    // chosen" impossible to read.
    EXPECT_FALSE(defaults.registeredDefault(latest_use_model.name()).has_value());
    EXPECT_EQ(SettingsStore::read(app_custom_language), MLang::system);
    EXPECT_EQ(defaults.registeredDefault(app_custom_language.name())->toString(), "base");
}

TEST(SettingsEnums, OrderIsByStoredValueAndListsKeepDeclarationOrder) {
    std::vector<TransEngine> engines{TransEngine::gpt, TransEngine::appleTranslate26, TransEngine::deepl};
    std::sort(engines.begin(), engines.end());
    // Sorting uses the stored numbers, so deepl comes before appleTranslate26 and gpt comes last,
    // whatever order the cases are declared in.
    EXPECT_EQ(engines, (std::vector{TransEngine::deepl, TransEngine::appleTranslate26, TransEngine::gpt}));

    const auto units = allCases<RMLComputeUnits>();
    // allCases follows the declaration, which is the order a list built from it will show. Moving
    // a case in the enum changes this list but not the sort order.
    EXPECT_EQ(std::vector(units.begin(), units.end()),
              (std::vector{RMLComputeUnits::cpuOnly, RMLComputeUnits::cpuAndGPU, RMLComputeUnits::all,
                           RMLComputeUnits::cpuAndNeuralEngine}));
    EXPECT_EQ(allCases<ThumbnailExtractSize>().back(), ThumbnailExtractSize::sAsSrc);
    EXPECT_LT(EditorLayout::largeSizePreview, EditorLayout::hstackLeft);
}

TEST(SettingsEnums, LabelsAreFixedOrComeFromTheCatalogues) {
    EXPECT_EQ(label(TransEngine::appleTranslate), "Apple");
    // Two engines share one label, so a label cannot be used to find the engine again.
    EXPECT_EQ(label(TransEngine::appleTranslate26), "Apple");
    EXPECT_EQ(label(TransEngine::gpt3), "chatGPT-3");
    EXPECT_EQ(label(DiarizationMethod::pyannote), "Pyannote");
    EXPECT_EQ(label(ThumbnailExtractSize::s1024), "1024");

    struct Case {
        QString label;
        QString expected;
    } cases[] = {
        {label(DiarizationMethod::embed), MText::sysEmbed()},
        {label(RecordSource::mic), QStringLiteral("Mic")},
        {label(RecordSource::pureAudioApp), QStringLiteral("Audio Only")},
        {label(ExportEmbedTrack::original), MText::sysOriginal()},
        {label(ExportEmbedTrack::originalAndTranslation), QStringLiteral("Original + Translation")},
        {label(ThumbnailViewSize::mini), QStringLiteral("Mini")},
        {label(ThumbnailViewSize::ultra), MText::sysUltra()},
        {label(ThumbnailExtractSize::sAsSrc), QStringLiteral("Original Video Resolution")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.label, c.expected);
}

TEST_F(SettingsKeysTest, LlmSlotsShareOneDeclarationWithTheirOwnDefaults) {
    using namespace SettingsKey;
    EXPECT_EQ(SettingsStore::read(gpt_name), "");
    // The slots differ only in their defaults: the first has no name, the second is Gemini with
    // its no-v1 switch on, and the third is Ollama with no pause.
    EXPECT_EQ(SettingsStore::read(gpt_name_2), "Gemini");
    EXPECT_TRUE(SettingsStore::read(gpt_no_v1_2));
    EXPECT_EQ(SettingsStore::read(gpt_name_3), "Ollama");
    EXPECT_DOUBLE_EQ(SettingsStore::read(gpt_sleep_3), 0.0);
    EXPECT_EQ(SettingsStore::read(gpt_save_to_3), TranslateSaveToColumn::text1);
    EXPECT_EQ(SettingsStore::read(gpt_instruction_2), Texts::textYouAreAnEnglishKoreanTransl2());
    // The comparison above would also pass if both sides were empty, so the beginning of the text
    // is checked as well.
    EXPECT_TRUE(SettingsStore::read(gpt_instruction_2).startsWith(QStringLiteral("You are an English-Korean")));
}

TEST_F(SettingsKeysTest, CredentialsNeverReachTheSettingsFile) {
    using namespace SettingsKey;
    ASSERT_TRUE(SettingsStore::write(gpt_token_2, QStringLiteral("sk-secret")));
    ASSERT_TRUE(SettingsStore::write(smtp_pass, QStringLiteral("hunter2")));
    // The credentials must be readable through the same keys as other settings, although their
    // values are kept out of the file.
    EXPECT_EQ(SettingsStore::read(gpt_token_2), "sk-secret");
    QFile file(defaults.filePath());
    // The file may not exist at this point. Then there is no text to search, and the test passes
    // on the reads alone.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        EXPECT_FALSE(text.contains("sk-secret"));
        EXPECT_FALSE(text.contains("hunter2"));
    }
}

// The identifier that goes out with analytics, breadcrumbs and feedback is made
// up for this installation and kept; it never is the machine's own identifier.
TEST_F(SettingsKeysTest, DeviceUuidIsARandomIdOfThisInstallationKeptOnceMade) {
    using namespace SettingsKey;
    // This first read has a side effect: it makes the identifier and stores it. The second read
    // must therefore return the same text instead of making another.
    const QString first = SettingsStore::read(deviceUuid);
    EXPECT_FALSE(QUuid::fromString(first).isNull()) << first.toStdString();
    EXPECT_NE(first, VelkApp::hardwareUUID());
    EXPECT_EQ(SettingsStore::read(deviceUuid), first);
    // persistentObject is asked directly, since a value held only in memory would satisfy the
    // repeated read but be lost at exit.
    EXPECT_EQ(defaults.persistentObject(deviceUuid.name()).value_or(QVariant()).toString(), first)
        << "kept in the settings file, so the next launch sends the same one";

    defaults.removePersistentDomain(); // a new installation
    const QString second = SettingsStore::read(deviceUuid);
    EXPECT_NE(second, first);
    EXPECT_FALSE(QUuid::fromString(second).isNull());

    // A value already stored is returned unchanged, even one that is not a UUID. The identifier is
    // made only when none is there.
    SettingsStore::write(deviceUuid, QStringLiteral("kept"));
    EXPECT_EQ(SettingsStore::read(deviceUuid), QStringLiteral("kept"));
}

TEST_F(SettingsKeysTest, PreviewAssFormatDefaultsToTwoStyleLines) {
    // The default holds one style line per subtitle track, separated by a single newline.
    // Placeholders such as ${FontSize+20} are still unresolved in the stored text.
    const QStringList lines = SettingsStore::read(SettingsKey::previewer_ass_format).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Style: ORI,Arial,${FontSize},"));
    EXPECT_TRUE(lines[1].endsWith(",${FontSize+20},1"));
}

} // namespace
