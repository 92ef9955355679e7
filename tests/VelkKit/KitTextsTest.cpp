#include "platform/settings/SettingsStore.h"
#include "velkkit/KitBundle.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeTable(const QString& bundle, const QString& language, const QByteArray& json) {
    QDir().mkpath(bundle + QLatin1Char('/') + language + QStringLiteral(".lproj"));
    QFile file(bundle + QLatin1Char('/') + language + QStringLiteral(".lproj/Localizable.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
}

TEST(KitTexts, EveryKeyHasAnEnglishTextInTheBuiltInTable) {
    const KitBundle& bundle = KitBundle::shared();
    ASSERT_TRUE(bundle.localizations().contains(QStringLiteral("en")));
    QStringList missing;
#define VELK_TEXT(key)                                                                                                 \
    if (MText::key() == QStringLiteral(#key) || MText::key().isEmpty())                                                \
        missing << QStringLiteral(#key);
#include "velkkit/MText_Keys.inc"
#undef VELK_TEXT
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
    EXPECT_EQ(MText::sysCancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(MText::sysWarnning(), QStringLiteral("Warning"));
    EXPECT_EQ(velkTextUpgrade(), QStringLiteral("Upgrade"));
    EXPECT_EQ(MText::languageName(QStringLiteral("German")), QStringLiteral("German"));
}

TEST(KitTexts, MissingKeysAndLanguageNamesReadAsTheirKeys) {
    EXPECT_EQ(MText::text(QStringLiteral("sysNoSuchKey")), QStringLiteral("sysNoSuchKey"));
    EXPECT_EQ(MText::languageName(QString()), QStringLiteral("sysLang_"));
    // Names are not normalised: the lower-case name is another key.
    EXPECT_EQ(MText::languageName(QStringLiteral("german")), QStringLiteral("sysLang_german"));
}

TEST(KitTexts, TableIsChosenByTheUsersLanguagesAndFallsBackToEnglish) {
    QTemporaryDir dir;
    const QString bundlePath = dir.filePath(QStringLiteral("VelkKit_VelkKit.bundle"));
    writeTable(bundlePath, QStringLiteral("en"), R"({"sysCancel": "Cancel", "sysOK": "OK"})");
    writeTable(bundlePath, QStringLiteral("de"), R"({"sysCancel": "Abbrechen"})");
    writeTable(bundlePath, QStringLiteral("zh-Hans"), R"({"sysCancel": "取消"})");
    auto bundle = KitBundle::open(bundlePath);
    ASSERT_TRUE(bundle);

    struct Case {
        QStringList ui;
        QString language;
    } cases[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("en-US")}, QStringLiteral("de")},
        {{QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-Hans")}, QStringLiteral("zh-Hans")},
        {{QStringLiteral("fr-FR"), QStringLiteral("de")}, QStringLiteral("de")},
        {{QStringLiteral("fr-FR")}, QStringLiteral("en")},
        {{}, QStringLiteral("en")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bundle->preferredLocalization(c.ui), c.language) << c.ui.join(u',').toStdString();

    bundle->setLanguage(QStringLiteral("de"));
    EXPECT_EQ(bundle->text(QStringLiteral("sysCancel")), QStringLiteral("Abbrechen"));
    EXPECT_EQ(bundle->text(QStringLiteral("sysOK")), QStringLiteral("OK"));
    EXPECT_EQ(bundle->text(QStringLiteral("velkTextUpgrade")), QStringLiteral("velkTextUpgrade"));

    EXPECT_FALSE(KitBundle::open(dir.filePath(QStringLiteral("missing"))));
}

TEST(KitTexts, ConstantKeepsItsFirstAnswer) {
    const QString first = MText::sysOK();
    EXPECT_EQ(&MText::sysOK(), &MText::sysOK());
    EXPECT_EQ(MText::sysOK(), first);
}

TEST(KitTexts, LabelForms) {
    struct Case {
        QString (*form)(const QString&);
        QString expected;
    } cases[] = {
        {String::withColon, QStringLiteral(":")},       {String::withQuestionMark, QStringLiteral("?")},
        {String::withEllipsis, QStringLiteral(" ...")}, {String::bulleted, QStringLiteral("- ")},
        {String::numbered1, QStringLiteral("1. ")},     {String::numbered7, QStringLiteral("7. ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.form(QString()), c.expected);
    EXPECT_EQ(String::withColon(QStringLiteral("Size")), QStringLiteral("Size:"));
    EXPECT_EQ(String::numbered3(QStringLiteral("Go")), QStringLiteral("3. Go"));
    EXPECT_EQ(MText::labelIndent(), QString(7, u' '));
}

TEST(KitSettings, DefaultsReadThroughTheStoreAndPlainReads) {
    // Other tests of this program write some of these keys (the file panels
    // remember a test folder): start from none of them stored.
    for (const QString& name :
         {SettingsKey::velk_startup.name(), SettingsKey::velk_rated.name(), SettingsKey::color_scheme_light.name(),
          SettingsKey::sys_dev_tester.name(), SettingsKey::sys_dev_kit_active.name(),
          SettingsKey::debug_test_dir.name(), SettingsKey::velk_rated_request_date.name()})
        UserDefaults::standard().removeObject(name);
    EXPECT_EQ(SettingsStore::read(SettingsKey::velk_startup), 0);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::velk_rated));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::color_scheme_light));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::sys_dev_tester));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::sys_dev_kit_active));
    EXPECT_EQ(UserDefaults::standard().object(QStringLiteral("velk_rated")), QVariant(false));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::debug_test_dir));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::velk_rated_request_date));
    EXPECT_FALSE(UserDefaults::standard().object(SettingsKey::debug_test_dir.name()));
}

} // namespace
