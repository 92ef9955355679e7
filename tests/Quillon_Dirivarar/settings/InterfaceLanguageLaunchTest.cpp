// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InterfaceLanguageLaunch.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString cancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

class InterfaceLanguageLaunchTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
    void TearDown() override {
        UserDefaults::standard().removePersistentDomain();
        InterfaceLanguage::install(MLang::english, {});
    }
};

// Each install stands for one launch: the stored choice is read again and put
// in force, with Qt's own dialogs following it.
TEST_F(InterfaceLanguageLaunchTest, TheStoredChoiceIsInForceAfterTheNextLaunch) {
    EXPECT_EQ(InterfaceLanguageLaunch::install({"en-US"}), "en");
    EXPECT_EQ(cancelButtonText(), "Cancel");

    SettingsStore::write(SettingsKey::app_custom_language, MLang::german);
    EXPECT_EQ(UserDefaults::standard().object(QStringLiteral("app_custom_language")), QVariant("de"));
    EXPECT_EQ(InterfaceLanguageLaunch::install({"en-US"}), "de");
    EXPECT_EQ(InterfaceLanguage::inForce(), "de");
    EXPECT_EQ(cancelButtonText(), "Abbrechen");
    EXPECT_EQ(Texts::localizedText(QStringLiteral("textRestart")), "Restart") << "English for texts not translated";

    SettingsStore::write(SettingsKey::app_custom_language, MLang::system);
    EXPECT_EQ(InterfaceLanguageLaunch::install({"fr-CA"}), "fr");
    EXPECT_EQ(cancelButtonText(), "Annuler");
}

TEST_F(InterfaceLanguageLaunchTest, AStoredValueThatNamesNoLanguageFollowsTheSystem) {
    UserDefaults::standard().setObject(QStringLiteral("app_custom_language"), QStringLiteral("Base"));
    EXPECT_EQ(InterfaceLanguageLaunch::install({"ru-RU"}), "en");
    EXPECT_EQ(InterfaceLanguageLaunch::install({"pt-BR"}), "pt-PT");
}

} // namespace
