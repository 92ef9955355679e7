// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/SettingsStore.h"
#include "velkkit/KeyNames.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/TextCatalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(KitTexts, ModifierSymbolsReadAsThisDesktopsKeyNames) {
    // A plus sign is added when a key or another modifier follows directly (⌘⇧Y gives
    // Ctrl+Shift+Y). It is not doubled where the text already has one, and not added before a
    // closing bracket or at the end of the text.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Copy ⌘+C", "Copy Ctrl+C"},
        {"SRT - ⌘+⇧+S", "SRT - Ctrl+Shift+S"},
        {"with the shortcut ⌘Y.", "with the shortcut Ctrl+Y."},
        {"or ⌘⇧Y to all rows", "or Ctrl+Shift+Y to all rows"},
        {"blocks: ⌥← and ⌥→.", "blocks: Alt+← and Alt+→."},
        {"1 seconds (with ⇧) backward", "1 seconds (with Shift) backward"},
        {"Shortcut ⌃+z", "Shortcut Meta+z"},
        {"font ⌘+(+/-)", "font Ctrl+(+/-)"},
        {"ends with ⌘", "ends with Ctrl"},
        {"no symbols at all", "no symbols at all"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopKeyNames(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(KitTexts, EveryKeyHasAnEnglishTextInTheBuiltInCatalogue) {
    EXPECT_TRUE(MText::catalogue().languages().contains(QStringLiteral("en")));
    // Tables of the keys rather than a check written out per key: that kept
    // this the slowest file of the build to compile.
    struct Constant {
        const char* key;
        // Each constant is a static function returning a reference, so a plain function pointer is
        // enough to call it from the table.
        const QString& (*read)();
    };
    // The include expands once per key under the macro defined here: an entry VELK_TEXT(sysCancel)
    // becomes {"sysCancel", &MText::sysCancel}. A key added to the list is therefore checked
    // without touching this test.
    static const Constant constants[] = {
#define VELK_TEXT(key) {#key, &MText::key},
#include "velkkit/MText_Keys.inc"
#undef VELK_TEXT
    };
    static const char* const ids[] = {
#define VELK_TEXT_ID(id) id,
#include "velkkit/velkkit_ids.inc"
#undef VELK_TEXT_ID
    };
    // Gathers every gap before failing, so one run names all the missing keys.
    QStringList missing;
    // A key without a text reads as the key itself, so equality with its own name counts as
    // missing, just like an empty text.
    for (const Constant& constant : constants)
        if (constant.read() == QLatin1String(constant.key) || constant.read().isEmpty())
            missing << QLatin1String(constant.key);
    // Uses find() because text() answers an unknown id with the id, which could not be told from
    // an English text that equals its id.
    for (const char* id : ids)
        if (!MText::catalogue().find(QString::fromUtf8(id)))
            missing << QString::fromUtf8(id);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
    EXPECT_EQ(MText::sysCancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(MText::sysWarnning(), QStringLiteral("Warning"));
    EXPECT_EQ(velkTextUpgrade(), QStringLiteral("Upgrade"));
    // The name is looked up under the prefix sysLang_, here as sysLang_German. A miss would give
    // back that prefixed key, as the next test shows.
    EXPECT_EQ(MText::languageName(QStringLiteral("German")), QStringLiteral("German"));
}

TEST(KitTexts, MissingKeysAndLanguageNamesReadAsTheirKeys) {
    EXPECT_EQ(MText::text(QStringLiteral("sysNoSuchKey")), QStringLiteral("sysNoSuchKey"));
    EXPECT_EQ(MText::languageName(QString()), QStringLiteral("sysLang_"));
    // Names are not normalised: the lower-case name is another key.
    EXPECT_EQ(MText::languageName(QStringLiteral("german")), QStringLiteral("sysLang_german"));
}

// Test files: English complete; German with "sysCancel" and "%d files"
// translated and "sysOK" left unfinished.
class TextCatalogueTest : public testing::Test {
protected:
    // Each test gets a fresh catalogue, so a language put in force by one does not carry over to
    // the next. The two arguments are the file name's stem and its folder; the language code and
    // .qm are appended, as in cattest_en.qm.
    TextCatalogue catalogue{QStringLiteral("cattest"), QStringLiteral(":/i18n-test")};
};

TEST_F(TextCatalogueTest, EnglishUntilAnotherLanguageIsPutInForce) {
    // Both languages are listed although English alone is in force until useLanguage() is called.
    EXPECT_EQ(catalogue.languages(), (QStringList{"de", "en"}));
    EXPECT_EQ(catalogue.language(), "en");
    EXPECT_EQ(catalogue.text(QStringLiteral("sysCancel")), "Cancel");

    // The return value is the language really in force afterwards, which need not be the one asked
    // for.
    EXPECT_EQ(catalogue.useLanguage(QStringLiteral("de")), "de");
    struct Case {
        const char* id;
        QString expected;
    } cases[] = {
        {"sysCancel", "Abbrechen"},
        // Untranslated: the English text, never the id.
        {"sysOK", "OK"},
        {"%d files", "%1 Dateien"},
        {"sysNoSuchKey", "sysNoSuchKey"},
    };
    // The answers fall back in order: the German text, then the English one, then the id. The
    // German text for "%d files" holds Qt's %1, so callers fill it with QString::arg and not with
    // printf formatting.
    for (const Case& c : cases)
        EXPECT_EQ(catalogue.text(QString::fromLatin1(c.id)), c.expected) << c.id;
    EXPECT_FALSE(catalogue.find(QStringLiteral("sysNoSuchKey")));
}

TEST_F(TextCatalogueTest, ALanguageWithoutAFileLeavesEnglishInForce) {
    // German is in force first, so the first round proves a real switch back to English; the later
    // rounds start from English.
    catalogue.useLanguage(QStringLiteral("de"));
    for (const QString& language : {QStringLiteral("fr"), QStringLiteral("en"), QString()}) {
        EXPECT_EQ(catalogue.useLanguage(language), "en") << language.toStdString();
        EXPECT_EQ(catalogue.text(QStringLiteral("sysCancel")), "Cancel");
    }
}

TEST(TextCatalogueDeathTest, AMissingEnglishFileStopsTheProcess) {
    // The threadsafe style runs the test program again for the child instead of continuing from a
    // bare fork, which matters when the process already has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The expected text is a pattern matched against the child's error output, so the message must
    // name the file that could not be loaded.
    EXPECT_DEATH(TextCatalogue(QStringLiteral("nosuch"), QStringLiteral(":/i18n-test")),
                 "unable to load the text catalogue :/i18n-test/nosuch_en.qm");
}

TEST(KitTexts, ConstantKeepsItsFirstAnswer) {
    const QString first = MText::sysOK();
    // Equal addresses show that both calls return the same stored string, not two equal copies.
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
    // With an empty label the result is exactly what the form adds, including its spaces.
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
    // With nothing stored, a read through the typed key still has to give its default.
    EXPECT_EQ(SettingsStore::read(SettingsKey::velk_startup), 0);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::velk_rated));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::color_scheme_light));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::sys_dev_tester));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::sys_dev_kit_active));
    // The default is also visible to a plain read by name, which does not go through the typed
    // key.
    EXPECT_EQ(UserDefaults::standard().object(QStringLiteral("velk_rated")), QVariant(false));
    // These two keys have no default: the typed read gives an empty optional, and the plain read
    // below finds no value either.
    EXPECT_FALSE(SettingsStore::read(SettingsKey::debug_test_dir));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::velk_rated_request_date));
    EXPECT_FALSE(UserDefaults::standard().object(SettingsKey::debug_test_dir.name()));
}

} // namespace
