// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InterfaceLanguageLaunch.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Checks that the stored interface language takes effect at install and reaches three sources of
// text: the application's catalogues, the kit's, and Qt's own dialog buttons. A step writes the
// choice to the settings, calls install with the system's language list, then compares the
// returned code and the texts. Settings and installed language are shared by the whole process, so
// the fixture clears the one and puts the other back to English. cancelButtonText builds a new
// button box per call, so its text is looked up under the language now in force, and it drops the
// & that marks a mnemonic.
QString cancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

class InterfaceLanguageLaunchTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
    // An installed language outlives its test. Without the return to English, later tests in this
    // process would meet French or Portuguese texts.
    void TearDown() override {
        UserDefaults::standard().removePersistentDomain();
        InterfaceLanguage::install(MLang::english, {});
    }
};

// Each install stands for one launch: the stored choice is read again and put
// in force for the application's texts, the kit's and Qt's own dialogs.
TEST_F(InterfaceLanguageLaunchTest, TheStoredChoiceIsInForceAfterTheNextLaunch) {
    // With nothing stored, the system's list decides, and the region is dropped: en-US gives en.
    EXPECT_EQ(InterfaceLanguageLaunch::install({"en-US"}), "en");
    EXPECT_EQ(cancelButtonText(), "Cancel");
    EXPECT_EQ(Texts::localizedText(QStringLiteral("textRestart")), "Restart");

    struct Launch {
        MLang choice;
        const char* code;
        const char* cancel;             // Qt's own button
        const char* restart;            // textRestart
        const char* switchNeedsRestart; // textSwitchLanguageNeedRestart
        const char* transcribe;         // textTranscribe
        const char* kitCancel;          // the kit's sysCancel
        const char* kitLanguageName;    // the kit's name of German
    };
    const Launch launches[] = {
        {MLang::german, "de", "Abbrechen", "Neu starten",
         "Für den Sprachwechsel ist ein Neustart nötig. Quillon jetzt neu starten?", "Transkribieren", "Abbrechen",
         "Deutsch"},
        {MLang::japan, "ja", "キャンセル", "再起動",
         "言語の切り替えには再起動が必要です。今すぐ Quillon を再起動しますか？", "文字起こし", "キャンセル",
         "ドイツ語"},
        {MLang::chinese, "zh-Hans", "取消", "重新启动", "切换语言需要重新启动。现在重新启动 Quillon 吗？", "转录",
         "取消", "德语"},
    };
    for (const Launch& launch : launches) {
        SettingsStore::write(SettingsKey::app_custom_language, launch.choice);
        // The choice is stored as a language code, not as the enum's number, so the raw value of
        // MLang::chinese is "zh-Hans".
        EXPECT_EQ(UserDefaults::standard().object(QStringLiteral("app_custom_language")), QVariant(launch.code));
        // The system's list stays at en-US throughout the loop, so a result such as "de" can come
        // only from the stored choice.
        EXPECT_EQ(InterfaceLanguageLaunch::install({"en-US"}), launch.code);
        EXPECT_EQ(InterfaceLanguage::inForce(), launch.code);
        EXPECT_EQ(cancelButtonText(), QString::fromUtf8(launch.cancel)) << launch.code;
        EXPECT_EQ(Texts::localizedText(QStringLiteral("textRestart")), QString::fromUtf8(launch.restart));
        EXPECT_EQ(Texts::localizedText(QStringLiteral("textSwitchLanguageNeedRestart")),
                  QString::fromUtf8(launch.switchNeedsRestart));
        EXPECT_EQ(Texts::localizedText(QStringLiteral("textTranscribe")), QString::fromUtf8(launch.transcribe));
        EXPECT_EQ(MText::text(QStringLiteral("sysCancel")), QString::fromUtf8(launch.kitCancel)) << launch.code;
        EXPECT_EQ(MText::languageName(QStringLiteral("German")), QString::fromUtf8(launch.kitLanguageName));
    }

    // MLang::system hands the decision back to the list passed in, even after an explicit choice
    // was in force.
    SettingsStore::write(SettingsKey::app_custom_language, MLang::system);
    EXPECT_EQ(InterfaceLanguageLaunch::install({"fr-CA"}), "fr");
    EXPECT_EQ(cancelButtonText(), "Annuler");
}

TEST_F(InterfaceLanguageLaunchTest, AStoredValueThatNamesNoLanguageFollowsTheSystem) {
    // "Base" matches no language's code, so the list decides again. Russian ends at English, while
    // pt-BR is matched by its language and gets pt-PT despite the other region.
    UserDefaults::standard().setObject(QStringLiteral("app_custom_language"), QStringLiteral("Base"));
    EXPECT_EQ(InterfaceLanguageLaunch::install({"ru-RU"}), "en");
    EXPECT_EQ(InterfaceLanguageLaunch::install({"pt-BR"}), "pt-PT");
}

} // namespace
