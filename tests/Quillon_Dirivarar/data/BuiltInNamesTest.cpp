// SPDX-License-Identifier: GPL-3.0-or-later
// Names the program gives (built-in templates, an imported file's task, a new
// live project) read in the interface language, while a name a person typed
// stays as typed. Each test runs in a process of its own, so the language put
// in force at its start is the one every text is read in.
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "platform/settings/SettingsStore.h"
#include "settings/LiveSettings.h"
#include "settings/SettingsKeys_Live.h"
#include "texts/InterfaceLanguage.h"

#include <gtest/gtest.h>

namespace {

class BuiltInNamesTest : public testing::Test {
protected:
    void SetUp() override {
        UserDefaults::standard().removePersistentDomain();
        InterfaceLanguage::install(MLang::japan, {});
    }
    void TearDown() override {
        UserDefaults::standard().removePersistentDomain();
        InterfaceLanguage::install(MLang::english, {});
    }
};

TEST_F(BuiltInNamesTest, BuiltInTemplatesReadInTheInterfaceLanguageUntilRenamed) {
    const struct {
        const char* id;
        QString stored;
        QString shown;
    } cases[] = {
        // As the bundled list stored them.
        {"sys-4", "Text with speakers", "話者付きテキスト"},
        {"sys-2", "SRT template", "SRT テンプレート"},
        // Named by their format: the same in every language.
        {"sys-3", "WebVTT", "WebVTT"},
        // Renamed by a person, or a person's own template with a built-in's name.
        {"sys-4", "Meine Sprecherliste", "Meine Sprecherliste"},
        {"sys-4", "Text with speakers ", "Text with speakers "},
        {"20260101-abc", "Text with speakers", "Text with speakers"},
        // No name: the menu has no entry; elsewhere (the templates window's
        // tab) a reserved slot goes by its number in the language, any other
        // template by its key.
        {"sys-8", "", ""},
        {"20260101-abc", "", ""},
    };
    for (const auto& c : cases) {
        RTemplate tmpl;
        tmpl.id = QString::fromLatin1(c.id);
        tmpl.menuName = c.stored;
        EXPECT_EQ(tmpl.menuTitle(), c.shown) << c.id << " " << c.stored.toStdString();
        const QString unnamed = tmpl.id == QLatin1String("sys-8") ? QString::fromUtf8("テンプレート 8") : tmpl.id;
        EXPECT_EQ(tmpl.displayName(), c.stored.isEmpty() ? unnamed : c.shown) << c.id;
    }
}

TEST_F(BuiltInNamesTest, AnImportedFilesTaskReadsInTheInterfaceLanguage) {
    const struct {
        TranscribeEngine engine;
        QString stored;
        QString title;
        QString shown;
    } cases[] = {
        {TranscribeEngine::importFromMedia, "auto", "自動", "自動"},
        // A subtitle stream named by its title, a typed name, no name at all.
        {TranscribeEngine::importFromMedia, "Director's commentary", "Director's commentary", "Director's commentary"},
        {TranscribeEngine::localWhisper, "auto", "auto", "auto"},
        {TranscribeEngine::localWhisper, "", "", "既定"},
    };
    for (const auto& c : cases) {
        RTask task;
        task.engine = c.engine;
        task.snapshotName = c.stored;
        EXPECT_EQ(task.snapshotTitle(), c.title) << c.stored.toStdString();
        EXPECT_EQ(task.snapshotDisplayName(), c.shown) << c.stored.toStdString();
    }
    RTask imported;
    imported.engine = TranscribeEngine::importFromMedia;
    imported.snapshotName = QStringLiteral("auto");
    EXPECT_EQ(imported.shortLabel(1), "自動");
}

TEST_F(BuiltInNamesTest, ANewLiveProjectIsNamedInTheInterfaceLanguageUnlessAPersonSetTheFormat) {
    EXPECT_EQ(LiveSettings::newLiveProjectNameFormat(), "会議_{{yyyyMMdd}}");
    // The built-in format as a stored value holds it when nobody changed it.
    SettingsStore::write(SettingsKey::new_stream_project_name_format, QStringLiteral("Meeting_{{yyyyMMdd}}"));
    EXPECT_EQ(LiveSettings::newLiveProjectNameFormat(), "会議_{{yyyyMMdd}}");
    SettingsStore::write(SettingsKey::new_stream_project_name_format, QStringLiteral("Standup {{yyyy}}"));
    EXPECT_EQ(LiveSettings::newLiveProjectNameFormat(), "Standup {{yyyy}}");
    SettingsStore::write(SettingsKey::new_stream_project_name_format, QStringLiteral("Meeting {{yyyy}}"));
    EXPECT_EQ(LiveSettings::newLiveProjectNameFormat(), "Meeting {{yyyy}}");
}

} // namespace
