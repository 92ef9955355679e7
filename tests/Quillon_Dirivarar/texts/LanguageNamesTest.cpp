// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <gtest/gtest.h>

namespace {

// Checks what a person sees for a language code: its flag, its display name and the texts for an
// unknown code, and also the one spelling of locale identifiers. The expected words come partly
// from the kit's own texts, so they follow the language in force. The Welsh flag is a sequence of
// seven code points that shows as one sign: a black flag, five tag letters and a closing tag,
// whose order matters.
const QString wales = QString::fromUcs4(U"\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F");

TEST(LanguageNames, Flags) {
    struct Case {
        const char* code;
        // For "auto", true gives the globe and false the kit's word. An empty code stays empty.
        bool globeForAuto;
        QString expected;
    } cases[] = {
        {"en", false, "🇺🇸"},      {"yue", false, "🇭🇰"},
        {"zh-Hant", false, "🇭🇰"}, {"haw", false, "🇺🇸"},
        {"cy", false, wales},     {"pt-PT", false, "🇵🇹"},
        {"nb", false, "🇳🇴"},      {"base", false, "🌎"},
        {"auto", true, "🌎"},      {"auto", false, MText::sysAuto()},
        {"", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageFlagEmoji(QString::fromUtf8(c.code), c.globeForAuto), c.expected) << c.code;
}

TEST(LanguageNames, DisplayNames) {
    struct Case {
        const char* code;
        bool withFlag;
        // The code takes the place of the name and is not added to it: "zh-Hant" with both
        // switches on reads as flag and code. "auto" is a globe whatever the switches say, and not
        // the same globe that languageFlagEmoji gives.
        bool showCode;
        QString expected;
    } cases[] = {
        {"zh-Hant", true, true, "🇭🇰 zh-Hant"},
        {"zh-Hant", false, false, MText::languageName("Chinese Traditional")},
        {"base", true, false, "🌎 " + MText::languageName("Multi")},
        {"de", true, false, "🇩🇪 German"},
        {"cy", true, false, wales + " Welsh"},
        {"de", false, true, "de"},
        {"auto", true, true, "🌏"},
        {"auto", false, false, "🌏"},
        {"autoDetect", true, false, Texts::textDetect()},
        {"", true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageDisplayName(QString::fromUtf8(c.code), c.withFlag, c.showCode), c.expected) << c.code;
}

TEST(LanguageNames, EveryNamedCodeHasTheKitsNameForItsLanguage) {
    for (const char* code : {"ca", "my", "nn", "jw", "ba", "yi", "sn", "tl", "zh", "base"}) {
        const QString name = languageDisplayName(QString::fromLatin1(code), false, false);
        // A kit text that is not found reads as its key, so this prefix would show a language
        // without a name.
        EXPECT_FALSE(name.startsWith(QLatin1String("sysLang_"))) << code << " " << name.toStdString();
    }
}

TEST(LanguageNames, UnknownCodesPrintALineAndGiveTheKitsTexts) {
    struct Case {
        const char* code;
        QString flag;
        QString name;
        // Each lookup that fails prints its own line. "EN" has neither flag nor name and prints
        // two, while "pt-PT" has a flag and prints one.
        const char* printed;
    } cases[] = {
        {"EN", MText::sysUnset(), MText::sysUnknown(),
         "Unknown language code: \"EN\"\nUnknown language code: \"EN\"\n"},
        {"pt-PT", "🇵🇹", MText::sysUnknown(), "Unknown language code: \"pt-PT\"\n"},
        {"nb", "🇳🇴", MText::sysUnknown(), "Unknown language code: \"nb\"\n"},
        {"x\"y", MText::sysUnset(), MText::sysUnknown(),
         "Unknown language code: \"x\\\"y\"\nUnknown language code: \"x\\\"y\"\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        const QString flag = languageFlagEmoji(QString::fromUtf8(c.code), true);
        const QString name = languageDisplayName(QString::fromUtf8(c.code), true, true);
        // Ends the capture before the other checks, so that their messages reach the console.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.code;
        EXPECT_EQ(flag, c.flag) << c.code;
        EXPECT_EQ(name, c.name) << c.code << ": no flag before the unknown text";
    }
}

} // namespace

// Locale identifiers reach the recognizer spelt either way.
TEST(LanguageNames, LocaleIdentifiersHaveOneSpelling) {
    // Spaces around are dropped and hyphens become underscores. The language is put in lower case,
    // the script gets a capital and the region upper case, as "zh-hans-cn" becomes "zh_Hans_CN".
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "en_US"}, {"en-US", "en_US"}, {"en-us", "en_US"},           {" EN_us ", "en_US"},
        {"en", "en"},       {"", ""},           {"zh-hans-cn", "zh_Hans_CN"}, {"es-419", "es_419"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(canonicalLocaleId(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
