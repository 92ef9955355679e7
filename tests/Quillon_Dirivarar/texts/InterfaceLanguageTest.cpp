// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TextCatalogue.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Checks how an interface language is chosen, stored, listed and put in force. The tests without a
// fixture ask for codes and names, for the language that a list of preferred ones leads to, and
// for the order of the menu. Those on InstallTest call InterfaceLanguage::install, which changes
// state shared by the whole process: the text catalogues, Qt's own translations and the default
// QLocale. They therefore install a language before they check its texts, and the fixture goes
// back to English after each of them.
TEST(InterfaceLanguage, CasesInDeclarationOrderWithTheirNames) {
    const auto cases = allCases<MLang>();
    // Asserted rather than expected, since front() and back() are undefined on an empty list. The
    // 21 counts system along with the languages.
    ASSERT_EQ(cases.size(), 21u);
    EXPECT_EQ(cases.front(), MLang::system);
    EXPECT_EQ(cases.back(), MLang::norwegian);

    // The code cannot be derived from the name of the case: japan is stored as "ja", norwegian as
    // "nb" and system as "base". The native names are fixed strings except that of system, which
    // is a text of the kit, read when this table is built.
    struct Case {
        MLang language;
        const char* raw;
        QString description;
        QString native;
    } table[] = {
        {MLang::system, "base", "System", MText::sysSystem()},
        {MLang::english, "en", "English", "English"},
        {MLang::chinese, "zh-Hans", "Chinese, Simplified", "简体中文"},
        {MLang::traditional, "zh-Hant", "Chinese, Traditional", "繁體中文"},
        {MLang::japan, "ja", "Japanese", "日本語"},
        {MLang::portuguese, "pt-PT", "Portuguese", "Português"},
        {MLang::vietnamese, "vi", "Vietnamese", "Tiếng Việt"},
        {MLang::indonesian, "id", "Indonesian", "Bahasa Indonesia"},
        {MLang::norwegian, "nb", "Norwegian", "Norsk"},
    };
    for (const Case& c : table) {
        EXPECT_EQ(storedCode(c.language), QLatin1String(c.raw));
        EXPECT_EQ(description(c.language), c.description) << c.raw;
        EXPECT_EQ(nativeName(c.language), c.native) << c.raw;
    }
    // Stored codes are matched exactly: another case or an underscore for the hyphen finds
    // nothing, and an empty code does not stand for system.
    for (const char* notRaw : {"Base", "EN", "", "zh_Hans"})
        EXPECT_FALSE(enumFromCode<MLang>(QString::fromLatin1(notRaw))) << notRaw;
}

TEST(InterfaceLanguage, CurrentLanguageFromThePlatformsFirstPreferredLanguage) {
    struct Case {
        QStringList preferred;
        // Empty when the first preferred language is not translated. That one alone decides: "ru"
        // followed by "de" gives nothing although German exists. An empty list differs from this
        // and gives English. Where no script is written the region settles it, so "zh-HK" is
        // Traditional and "zh-CN" Simplified.
        std::optional<MLang> expected;
    } cases[] = {
        {{"zh-Hant-TW"}, MLang::traditional},
        {{"zh-HK"}, MLang::traditional},
        {{"zh-Hans-CN"}, MLang::chinese},
        {{"zh-CN", "zh-TW"}, MLang::chinese},
        {{"pt-BR"}, MLang::portuguese},
        {{"pt-PT"}, MLang::portuguese},
        {{"no-NO"}, MLang::norwegian},
        {{"nb"}, MLang::norwegian},
        {{"de-CH"}, MLang::german},
        {{"en-GB", "de"}, MLang::english},
        {{}, MLang::english},
        {{"ru"}, std::nullopt},
        {{"ru", "de"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(currentInterfaceLanguage(c.preferred), c.expected) << c.preferred.join(u',').toStdString();
}

TEST(InterfaceLanguage, MenuListsSystemThenTheCurrentLanguageThenTheRest) {
    const QList<MLang> withGerman = interfaceLanguageMenuList(MLang::german);
    // Guards the indexes below. The size is that of all cases, because the current language is
    // moved to the second place and not added a second time.
    ASSERT_EQ(withGerman.size(), 21);
    EXPECT_EQ(withGerman[0], MLang::system);
    EXPECT_EQ(withGerman[1], MLang::german);
    EXPECT_EQ(withGerman[2], MLang::english);
    EXPECT_EQ(withGerman.count(MLang::german), 1);

    const auto cases = allCases<MLang>();
    const QList<MLang> inOrder(cases.begin(), cases.end());
    // Without a current language nothing is moved, and system already stands first, so both calls
    // give the declaration order.
    EXPECT_EQ(interfaceLanguageMenuList(std::nullopt), inOrder) << "ru: system, then all others in order";
    EXPECT_EQ(interfaceLanguageMenuList(MLang::system), inOrder);
}

TEST(InterfaceLanguage, CatalogueLanguageOfAChoice) {
    using InterfaceLanguage::catalogueLanguage;
    // A language chosen by name wins over the preferred list; here "ja-JP" has no say.
    EXPECT_EQ(catalogueLanguage(MLang::german, {"ja-JP"}), "de");
    EXPECT_EQ(catalogueLanguage(MLang::chinese, {}), "zh-Hans");
    EXPECT_EQ(catalogueLanguage(MLang::system, {"zh-Hant-TW"}), "zh-Hant");
    EXPECT_EQ(catalogueLanguage(MLang::system, {"fr-CA", "en"}), "fr");
    // Where currentInterfaceLanguage gives nothing for Russian, the catalogue still needs a
    // language and falls back to English.
    EXPECT_EQ(catalogueLanguage(MLang::system, {"ru-RU"}), "en");
    EXPECT_EQ(catalogueLanguage(MLang::system, {}), "en");
}

// The box is built anew on each call, so that its button takes its text from the translations
// installed at that moment. The ampersand marks the shortcut letter and is taken out, so that the
// words alone are compared.
QString cancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

class InstallTest : public testing::Test {
protected:
    // A language left installed would reach the tests that run later in the same process. English
    // is named outright, so the empty preferred list does not matter.
    void TearDown() override { InterfaceLanguage::install(MLang::english, {}); }
};

TEST_F(InstallTest, PutsTheLanguageInForceForBothCataloguesAndQtsDialogs) {
    // Read before the switch: kept for the rest of the run.
    const QString& ok = Texts::textOK();
    EXPECT_EQ(InterfaceLanguage::install(MLang::german, {"ja"}), "de");
    EXPECT_EQ(InterfaceLanguage::inForce(), "de");
    EXPECT_EQ(Texts::catalogue().language(), "de");
    EXPECT_EQ(MText::catalogue().language(), "de");
    EXPECT_EQ(cancelButtonText(), "Abbrechen") << "Qt's own German translation is installed";
    EXPECT_EQ(Texts::localizedText(QStringLiteral("textCopyDone")), "Kopiert");
    EXPECT_EQ(MText::text(QStringLiteral("sysCancel")), "Abbrechen");
    // Compares addresses, not words: a reference taken before the switch still names the string
    // that the accessor returns after it.
    EXPECT_EQ(&Texts::textOK(), &ok);

    // Going on to English also shows that the German translation is taken out again; left
    // installed, it would still answer "Abbrechen".
    EXPECT_EQ(InterfaceLanguage::install(MLang::system, {"en-US"}), "en");
    EXPECT_EQ(cancelButtonText(), "Cancel") << "Qt's translation goes with English";
}

// Each script of the translated interfaces (and of the dictionary's Korean
// sample) is drawn by an installed font rather than as empty boxes.
TEST(InterfaceLanguage, EveryTranslatedScriptHasAnInstalledFont) {
    // The outcome depends on the fonts of the machine that runs the test.
    for (const auto script :
         {QFontDatabase::Korean, QFontDatabase::Thai, QFontDatabase::Japanese, QFontDatabase::SimplifiedChinese,
          QFontDatabase::TraditionalChinese, QFontDatabase::Cyrillic, QFontDatabase::Vietnamese})
        EXPECT_FALSE(QFontDatabase::families(script).isEmpty())
            << QFontDatabase::writingSystemName(script).toStdString();
}

// Qt's file dialog and standard buttons in each translated language: its Kind
// column names a folder and a drive in the language (Qt's tables leave them
// out in all but German), its labels and buttons read in the language, from
// Qt's table where there is one (European Portuguese borrows the Brazilian
// one), else from the application's (Swedish, Norwegian Bokmål, Thai,
// Vietnamese, Indonesian).
TEST_F(InstallTest, QtsFileDialogSpeaksEachTranslatedLanguage) {
    // For these five the loop compares the dialog's words with the application's own texts. For
    // the others it checks that the English is gone, without fixing the wording of Qt's tables.
    const QStringList withoutQtTable{"sv", "nb", "th", "vi", "id"};
    for (const char* code : {"de", "fr", "ja", "es", "it", "nl", "pt-PT", "pl", "sv", "fi", "nb", "tr", "uk", "ko",
                             "zh-Hans", "zh-Hant", "th", "vi", "id"}) {
        const std::optional<MLang> language = interfaceLanguageFor(QString::fromLatin1(code));
        // Ends the test here, since the optional is dereferenced on the next line.
        ASSERT_TRUE(language) << code;
        InterfaceLanguage::install(*language, {});
        // The third argument is the disambiguation that belongs to this source text in Qt; "Drive"
        // is looked up without one.
        const QString folder =
            QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
        if (QLatin1String(code) != QLatin1String("de")) {
            EXPECT_EQ(folder, MText::text(QStringLiteral("sysFolder"))) << code;
            EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"),
                      Texts::localizedText(QStringLiteral("textDrive")))
                << code;
        }
        // translate() hands back the source text when no table has it, so anything other than the
        // English shows that a translation answered.
        EXPECT_NE(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"), "Drive") << code;
        if (withoutQtTable.contains(QLatin1String(code))) {
            EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                      Texts::localizedText(QStringLiteral("textLookIn")))
                << code;
            EXPECT_EQ(cancelButtonText(), MText::text(QStringLiteral("sysCancel"))) << code;
            continue;
        }
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:") << code;
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Detail View"), "Detail View") << code;
        EXPECT_NE(cancelButtonText(), "Cancel") << code;
    }
    // The loop compares two lookups with each other; here the word itself is fixed, so that a
    // wrong language answering both would be noticed.
    InterfaceLanguage::install(MLang::japan, {});
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
              QString::fromUtf8("フォルダ"));
    InterfaceLanguage::install(MLang::german, {});
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "Verzeichnis")
        << "Qt's own text comes first";
}

// A count reads in the plural forms of the language in force: one or two
// forms, three in Polish and Ukrainian, none in Japanese; each counted text
// of each language has its forms, whatever the number.
TEST_F(InstallTest, CountedTextsTakeTheLanguagesPluralForms) {
    // The numbers sit where the plural rules turn. French counts 0 as singular. Polish 22 takes
    // the form of 3 and not that of 5. Ukrainian 21 takes the singular form because it ends in 1,
    // but 11 does not. German 1234 also shows the grouping of digits.
    const struct {
        MLang language;
        qint64 n;
        const char* text;
    } cases[] = {
        {MLang::english, 1, "1 project"},        {MLang::english, 2, "2 projects"},
        {MLang::german, 1, "1 Projekt"},         {MLang::german, 2, "2 Projekte"},
        {MLang::french, 0, "0 projet"},          {MLang::french, 2, "2 projets"},
        {MLang::portuguese, 1, "1 projeto"},     {MLang::portuguese, 2, "2 projetos"},
        {MLang::polish, 1, "1 projekt"},         {MLang::polish, 3, "3 projekty"},
        {MLang::polish, 5, "5 projektów"},       {MLang::polish, 22, "22 projekty"},
        {MLang::ukrainian, 21, "21 проєкт"},     {MLang::ukrainian, 11, "11 проєктів"},
        {MLang::japan, 1, "1 件のプロジェクト"}, {MLang::japan, 2, "2 件のプロジェクト"},
        {MLang::german, 1234, "1.234 Projekte"},
    };
    for (const auto& c : cases) {
        InterfaceLanguage::install(c.language, {});
        EXPECT_EQ(Texts::counted("textNProjects", c.n), QString::fromUtf8(c.text))
            << storedCode(c.language).toStdString();
    }
    for (MLang language : allCases<MLang>()) {
        // System is no language of its own: with an empty preferred list it would repeat English.
        if (language == MLang::system)
            continue;
        InterfaceLanguage::install(language, {});
        for (const char* key : {"textNProjects", "textNRows", "textNChunks", "textNItems", "textNModels"})
            for (qint64 n : {0, 1, 2, 3, 5, 11, 21, 22, 1000}) {
                const QString text = Texts::counted(key, n);
                // The number is looked for as the default locale writes it, since 1000 may carry a
                // separator; install has set that locale. A remaining "%n" means the number was
                // not filled in, and a beginning of "text" that the lookup gave back the key.
                EXPECT_TRUE(text.contains(QLocale().toString(n)) && !text.contains(QLatin1String("%n")) &&
                            !text.startsWith(QLatin1String("text")))
                    << storedCode(language).toStdString() << " " << key << " " << n << ": " << text.toStdString();
            }
    }
}

// A text the program wrote from a table's wording, in any language, is
// worded anew in the language in force; the person's own text is theirs.
TEST_F(InstallTest, AProgramWrittenTextIsWordedAnewInTheLanguageInForce) {
    const QString id = QStringLiteral("textReformatBasedOnPunctuation");
    // The form the program gives the text: the wording behind a flag sign. It is handed over as a
    // function because the same form has to be put around the wording of more than one language.
    const auto kitName = [](const QString& wording) { return QString::fromUtf8("⛳ ") + wording; };
    InterfaceLanguage::install(MLang::german, {});
    const QString german = kitName(Texts::catalogue().text(id));
    InterfaceLanguage::install(MLang::japan, {});
    const QString japanese = kitName(Texts::catalogue().text(id));
    // If both wordings were equal, the checks below could not tell a reworded text from an
    // untouched one.
    ASSERT_NE(german, japanese);
    EXPECT_EQ(Texts::catalogue().reworded(german, id, kitName), japanese);
    EXPECT_EQ(Texts::catalogue().reworded(QString::fromUtf8("⛳ Reformat Based on Punctuation"), id, kitName), japanese);
    // An empty result means that the text stays as it is. The sign alone is not enough: "Mein
    // Umbruch" carries it too, but is not the wording of this id.
    EXPECT_EQ(Texts::catalogue().reworded(japanese, id, kitName), std::nullopt) << "already in the language";
    EXPECT_EQ(Texts::catalogue().reworded(QString::fromUtf8("⛳ Mein Umbruch"), id, kitName), std::nullopt);
    EXPECT_EQ(Texts::catalogue().reworded(Texts::catalogue().text(id), id, kitName), std::nullopt)
        << "not in the form the program writes";
}

// Qt's dialogs format with the interface language: the default locale follows
// it (the system's own when it speaks the language), and a file dialog shown
// then writes its sizes and dates in it.
TEST_F(InstallTest, TheDefaultLocaleFollowsTheInterfaceLanguage) {
    InterfaceLanguage::install(MLang::french, {});
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
    // The SI format counts in powers of 1000, so 77700000 bytes are 77.7 million, written with a
    // decimal comma and the French unit.
    EXPECT_EQ(QLocale().formattedDataSize(77700000, 1, QLocale::DataSizeSIFormat), QString::fromUtf8("77,7 Mo"));
    InterfaceLanguage::install(MLang::traditional, {});
    // Both Chinese interfaces share one QLocale language, so the script is what tells them apart.
    EXPECT_EQ(QLocale().script(), QLocale::TraditionalChineseScript);
    InterfaceLanguage::install(MLang::english, {});
    EXPECT_EQ(QLocale(), InterfaceLanguage::localeFor(QStringLiteral("en")));
    // This can be checked only on a machine whose system locale is C; elsewhere the comparison
    // with localeFor has to do.
    if (QLocale::system().language() == QLocale::C) {
        EXPECT_EQ(QLocale(), QLocale::system()) << "an English interface on the C locale stays on it";
    }
}

} // namespace
