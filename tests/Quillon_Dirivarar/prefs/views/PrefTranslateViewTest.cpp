// SPDX-License-Identifier: GPL-3.0-or-later
// The translation pane over the real settings store: the engine menu's order
// and label, the switches with the sections they bring, changes made
// elsewhere, and the settings of the three LLM translator slots.
#include "prefs/views/PrefTranslateView.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "prefs/LlmSlotSettings.h"
#include "settings/SettingsKeys_Translation.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class PrefTranslateViewTest : public testing::Test {
protected:
    PrefTranslateViewTest() { UserDefaults::standard().removePersistentDomain(); }
    ~PrefTranslateViewTest() override { UserDefaults::standard().removePersistentDomain(); }

    static void setAll(bool on) {
        for (const PrefTranslateView::Engine& engine : PrefTranslateView::engines())
            SettingsStore::write(engine.enabled, on);
    }
    // Waits for the pane to take up a change made elsewhere.
    static bool shows(const PrefTranslateView& pane, const QStringList& sections) {
        return QTest::qWaitFor([&] { return pane.shownSections() == sections; }, 2000);
    }
};

// The engines that cannot run here come last, under a line that says so,
// and cannot be switched on.
TEST_F(PrefTranslateViewTest, TheMenuOffersAllTenSwitchesWithThoseThatCannotRunHereLastAndMarked) {
    PrefTranslateView pane;
    QStringList labels;
    QStringList offered;
    for (const QAction* entry : pane.engineMenuButton()->menu()->actions()) {
        if (entry->isSeparator()) {
            labels << "|";
            continue;
        }
        labels << entry->text();
        if (entry->isEnabled())
            offered << entry->text();
        if (entry->objectName() == QLatin1String("notAvailableHere"))
            continue;
        EXPECT_TRUE(entry->isCheckable());
    }
    const QString reason = Texts::textNotAvailableOnThisSystem();
    EXPECT_EQ(labels, (QStringList{"DeepL", "Google API", "Google Web", "Microsoft", "Libre", "GPT - OpenAI",
                                   "GPT - Gemini", "Ollama", "|", reason, "Apple", "Apple macOS26"}));
    EXPECT_EQ(offered, (QStringList{"DeepL", "Google API", "Google Web", "Microsoft", "Libre", "GPT - OpenAI",
                                    "GPT - Gemini", "Ollama"}));
    for (const char* name : {"translate_engine_enable_apple", "translate_engine_enable_apple26"})
        EXPECT_EQ(pane.engineEntry(QLatin1String(name))->toolTip(), reason) << name;
    EXPECT_TRUE(pane.engineMenuButton()->menu()->toolTipsVisible());
    // First run: the defaults are checked, and no engine that cannot run here.
    QStringList checked;
    for (const QAction* entry : pane.engineMenuButton()->menu()->actions())
        if (entry->isChecked())
            checked << entry->text();
    EXPECT_EQ(checked, (QStringList{"DeepL", "Google Web"}));
    EXPECT_EQ(pane.engineMenuButton()->text(), MText::sysEngine() + " - Google Web");
}

TEST_F(PrefTranslateViewTest, OnlyTheEnginesThatCannotRunHereHaveASectionSayingSo) {
    PrefTranslateView pane;
    // First run: DeepL and Google Web have no settings view of their own yet,
    // and nothing says "not available".
    EXPECT_EQ(pane.shownSections(), QStringList());

    // Left on by a former setting, each says it cannot run here, and its
    // entry can switch it off.
    SettingsStore::write(SettingsKey::translate_engine_enable_apple26, true);
    EXPECT_TRUE(shows(pane, {"Apple 26"}));
    SettingsStore::write(SettingsKey::translate_engine_enable_apple, true);
    EXPECT_TRUE(shows(pane, {"Apple", "Apple 26"}));
    EXPECT_TRUE(pane.engineEntry(QStringLiteral("translate_engine_enable_apple"))->isEnabled());
    for (const char* name : {"translate_engine_enable_apple", "translate_engine_enable_apple26"}) {
        QWidget* section = pane.section(QLatin1String(name));
        ASSERT_TRUE(section) << name;
        auto* notice = section->findChild<QLabel*>(QStringLiteral("notice"));
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text(), Texts::textNotAvailableOnThisSystem());
    }

    // Switched off in the menu: the section goes at once.
    pane.engineEntry(QStringLiteral("translate_engine_enable_apple"))->trigger();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::translate_engine_enable_apple));
    EXPECT_TRUE(shows(pane, {"Apple 26"}));
    EXPECT_FALSE(pane.section(QStringLiteral("translate_engine_enable_apple")));
}

TEST_F(PrefTranslateViewTest, WithEverySwitchOffOnlyTheTitleAndTheEngineBoxRemain) {
    SettingsStore::write(SettingsKey::latest_auto_trans_engine, TransEngine::deepl);
    PrefTranslateView pane;
    setAll(false);
    EXPECT_TRUE(shows(pane, {}));
    for (const QAction* entry : pane.engineMenuButton()->menu()->actions())
        EXPECT_FALSE(entry->isChecked()) << entry->text().toStdString();
    // The label keeps naming the latest engine, switched off or not.
    EXPECT_EQ(pane.engineMenuButton()->text(), MText::sysEngine() + " - DeepL");
    setAll(true);
    EXPECT_TRUE(shows(pane, {"Apple", "Apple 26"}));
}

TEST_F(PrefTranslateViewTest, ChangesMadeElsewhereShowAtOnce) {
    PrefTranslateView pane;
    SettingsStore::write(SettingsKey::latest_auto_trans_engine, TransEngine::gpt2);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pane.engineMenuButton()->text() == MText::sysEngine() + " - chatGPT-2"; }, 15000));
    SettingsStore::write(SettingsKey::hide_translation_engine_selector, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.hideSelectorSwitch()->isChecked(); }, 15000));
    SettingsStore::write(SettingsKey::translate_engine_enable_libre, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.engineEntry("translate_engine_enable_libre")->isChecked(); }, 15000));
    // Renaming a slot changes neither its menu label nor anything shown here.
    SettingsStore::write(SettingsKey::gpt_name_2, QStringLiteral("Mine"));
    EXPECT_EQ(pane.engineEntry("translate_engine_enable_gpt2")->text(), "GPT - Gemini");
}

TEST_F(PrefTranslateViewTest, AnEngineChosenInTheMenuIsNamedOnTheButtonAtOnce) {
    PrefTranslateView pane;
    const QString engineLabel = MText::sysEngine() + " - ";
    pane.engineEntry(QStringLiteral("translate_engine_enable_libre"))->trigger();
    EXPECT_EQ(pane.engineMenuButton()->text(), engineLabel + "Libre");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_engine), TransEngine::libreTranslate);
    EXPECT_TRUE(pane.engineEntry(QStringLiteral("translate_engine_enable_libre"))->isChecked());
    // Switching off another engine leaves the choice; switching off the one
    // in force gives way to the first engine still on, in the menu's order.
    pane.engineEntry(QStringLiteral("translate_engine_enable_google_web"))->trigger();
    EXPECT_EQ(pane.engineMenuButton()->text(), engineLabel + "Libre");
    pane.engineEntry(QStringLiteral("translate_engine_enable_libre"))->trigger();
    EXPECT_EQ(pane.engineMenuButton()->text(), engineLabel + "DeepL");
    // An engine that cannot run here is never put in force.
    PrefTranslateView::switchEngine(PrefTranslateView::engines().at(4), true);
    EXPECT_EQ(pane.engineMenuButton()->text(), engineLabel + "DeepL");
}

TEST_F(PrefTranslateViewTest, AFlippedSwitchIsKeptForTheNextPane) {
    {
        PrefTranslateView pane;
        pane.engineEntry(QStringLiteral("translate_engine_enable_gpt3"))->trigger();
        pane.hideSelectorSwitch()->click();
    }
    // In the settings file, as the next run reads it.
    const UserDefaults file(UserDefaults::standard().filePath());
    EXPECT_EQ(file.persistentObject(QStringLiteral("translate_engine_enable_gpt3")), QVariant(true));
    EXPECT_EQ(file.persistentObject(QStringLiteral("hide_translation_engine_selector")), QVariant(true));
    PrefTranslateView again;
    EXPECT_TRUE(again.engineEntry(QStringLiteral("translate_engine_enable_gpt3"))->isChecked());
    EXPECT_TRUE(again.hideSelectorSwitch()->isChecked());
}

// Each slot's settings in the order its settings view takes them, and the
// defaults in which the slots differ.
TEST_F(PrefTranslateViewTest, TheThreeLlmSlotsAndWhereTheirDefaultsDiffer) {
    struct Case {
        int slot;
        TransEngine engine;
        QString suffix;
        bool noV1;
        double sleep;
        bool nameEmpty;
    } cases[] = {
        {1, TransEngine::gpt, "", false, 1.0, true},
        {2, TransEngine::gpt2, "_2", true, 1.0, false},
        {3, TransEngine::gpt3, "_3", false, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const LlmSlotSettings* slot = llmSlotSettings(c.slot);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->engine, c.engine);
        const QStringList names{
            slot->name.name(),        slot->host.name(),   slot->token.name(),       slot->sleep.name(),
            slot->model.name(),       slot->org.name(),    slot->instruction.name(), slot->messageTemplate.name(),
            slot->temperature.name(), slot->saveTo.name(), slot->noV1.name(),        slot->instructionOnce.name()};
        QStringList expected;
        for (const char* base :
             {"gpt_name", "gpt_host", "gpt_token", "gpt_sleep", "gpt_model", "gpt_org", "gpt_instruction",
              "gpt_template", "gpt_temperature", "gpt_save_to", "gpt_no_v1", "gpt_instruction_once"})
            expected << QLatin1String(base) + c.suffix;
        EXPECT_EQ(names, expected);
        EXPECT_EQ(SettingsStore::read(slot->noV1), c.noV1);
        EXPECT_DOUBLE_EQ(SettingsStore::read(slot->sleep), c.sleep);
        EXPECT_EQ(SettingsStore::read(slot->name).isEmpty(), c.nameEmpty);
    }
    EXPECT_FALSE(llmSlotSettings(0));
    EXPECT_FALSE(llmSlotSettings(4));
}

} // namespace
