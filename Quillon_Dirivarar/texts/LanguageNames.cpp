// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/LanguageNames.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Finds language codes in a constant table and answers with a flag or a localized name;
// separately, it brings locale ids to one form. languageFlagEmoji and languageDisplayName share
// the lookup in find, but the codes that have a flag and no name count for the first one alone.
// Both deal with special codes such as "auto" themselves. A code that is still unknown is printed
// to standard output and answered with a fallback text, so callers get something to show.
struct LanguageCode {
    const char* code;
    const char* englishName;
    // Two letters of a country, or the flag written out.
    const char* flag;
};

// The English name is never shown itself: it names the kit's text
// "sysLang_" + name.
constexpr LanguageCode languageCodes[] = {
    {"base", "Multi", "🌎"},
    {"zh-Hans", "Chinese", "CN"},
    {"zh-Hant", "Chinese Traditional", "HK"},
    {"en", "English", "US"},
    {"zh", "Chinese", "CN"},
    {"ko", "Korean", "KR"},
    {"ja", "Japanese", "JP"},
    {"ar", "Arabic", "SA"},
    {"ca", "Catalan", "AD"},
    {"cs", "Czech", "CZ"},
    {"da", "Danish", "DK"},
    {"nl", "Dutch", "NL"},
    {"fi", "Finnish", "FI"},
    {"fr", "French", "FR"},
    {"de", "German", "DE"},
    {"el", "Greek", "GR"},
    {"he", "Hebrew", "IL"},
    {"hi", "Hindi", "IN"},
    {"hu", "Hungarian", "HU"},
    {"id", "Indonesian", "ID"},
    {"it", "Italian", "IT"},
    {"ms", "Malay", "MY"},
    {"no", "Norwegian", "NO"},
    {"pl", "Polish", "PL"},
    {"pt", "Portuguese", "PT"},
    {"ro", "Romanian", "RO"},
    {"ru", "Russian", "RU"},
    {"es", "Spanish", "ES"},
    {"sv", "Swedish", "SE"},
    {"ta", "Tamil", "LK"},
    {"th", "Thai", "TH"},
    {"tr", "Turkish", "TR"},
    {"uk", "Ukrainian", "UA"},
    {"vi", "Vietnamese", "VN"},
    {"af", "Afrikaans", "ZA"},
    {"hy", "Armenian", "AM"},
    {"az", "Azerbaijani", "AZ"},
    {"be", "Belarusian", "BY"},
    {"bn", "Bengali", "BD"},
    {"bs", "Bosnian", "BA"},
    {"bg", "Bulgarian", "BG"},
    {"yue", "Cantonese", "HK"},
    {"hr", "Croatian", "HR"},
    {"et", "Estonian", "EE"},
    {"gl", "Galician", "ES"},
    {"is", "Icelandic", "IS"},
    {"kn", "Kannada", "IN"},
    {"kk", "Kazakh", "KZ"},
    {"lv", "Latvian", "LV"},
    {"lt", "Lithuanian", "LT"},
    {"mk", "Macedonian", "MK"},
    {"ml", "Malayalam", "IN"},
    {"mi", "Maori", "NZ"},
    {"mr", "Marathi", "IN"},
    {"ne", "Nepali", "NP"},
    {"fa", "Persian", "IR"},
    {"sr", "Serbian", "RS"},
    {"sk", "Slovak", "SK"},
    {"sl", "Slovenian", "SI"},
    {"sw", "Swahili", "TZ"},
    {"tl", "Tagalog", "PH"},
    {"te", "Telugu", "IN"},
    {"ur", "Urdu", "PK"},
    // The flag of Wales: a black flag and the tag letters g b w l s, then the cancel tag.
    {"cy", "Welsh", "\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F"},
    {"am", "Amharic", "ET"},
    {"as", "Assamese", "IN"},
    {"ba", "Bashkir", "RU"},
    {"fo", "Faroese", "FO"},
    {"ka", "Georgian", "GE"},
    {"gu", "Gujarati", "IN"},
    {"ha", "Hausa", "NG"},
    {"haw", "Hawaiian", "US"},
    {"jw", "Javanese", "ID"},
    {"km", "Khmer", "KH"},
    {"lo", "Lao", "LA"},
    {"ln", "Lingala", "CD"},
    {"lb", "Luxembourgish", "LU"},
    {"mg", "Malagasy", "MG"},
    {"mt", "Maltese", "MT"},
    {"my", "Myanmar", "MM"},
    {"nn", "Nynorsk", "NO"},
    {"oc", "Occitan", "FR"},
    {"ps", "Pashto", "AF"},
    {"pa", "Punjabi", "IN"},
    {"sa", "Sanskrit", "IN"},
    {"sn", "Shona", "ZW"},
    {"sd", "Sindhi", "PK"},
    {"si", "Sinhala", "LK"},
    {"so", "Somali", "SO"},
    {"su", "Sundanese", "ID"},
    {"tg", "Tajik", "TJ"},
    {"tt", "Tatar", "RU"},
    {"bo", "Tibetan", "CN"},
    {"tk", "Turkmen", "TM"},
    {"uz", "Uzbek", "UZ"},
    {"yi", "Yiddish", "IL"},
};

// Codes that have a flag but no name.
constexpr LanguageCode flagOnlyCodes[] = {
    {"pt-PT", nullptr, "PT"},
    {"nb", nullptr, "NO"},
};

// The comparison is case-sensitive and the first match wins. The pointer leads into a static
// table, so it stays valid and is not to be freed. Callers that read englishName have to pass
// false, because it is null in the flag-only rows.
const LanguageCode* find(const QString& code, bool withFlagOnly) {
    for (const LanguageCode& entry : languageCodes)
        if (code == QLatin1String(entry.code))
            return &entry;
    if (withFlagOnly)
        for (const LanguageCode& entry : flagOnlyCodes)
            if (code == QLatin1String(entry.code))
                return &entry;
    return nullptr;
}

// Two country letters become their two regional-indicator symbols.
QString flagOf(const LanguageCode& entry) {
    const QByteArray flag(entry.flag);
    // Anything but two capitals from A to Z is taken as a finished flag in UTF-8, as with the
    // globe and the flag of Wales.
    if (flag.size() != 2 || flag[0] < 'A' || flag[0] > 'Z' || flag[1] < 'A' || flag[1] > 'Z')
        return QString::fromUtf8(flag);
    // The symbols follow the alphabet from U+1F1E6 for A. For "DE", D is 3 further and gives
    // U+1F1E9, E is 4 further and gives U+1F1EA; side by side they are drawn as one flag.
    const char32_t symbols[] = {char32_t(0x1F1E6 + (flag[0] - 'A')), char32_t(0x1F1E6 + (flag[1] - 'A'))};
    return QString::fromUcs4(symbols, 2);
}

// The code as a debug listing quotes it: in double quotes, with quotes,
// backslashes and line ends escaped.
QString quoted(const QString& code) {
    QString text = code;
    // The backslash has to come first. Replaced later, it would double the backslashes the other
    // steps put in, and a line feed would end up as two backslashes and an n.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void reportUnknown(const QString& code) {
    const QByteArray line = (QStringLiteral("Unknown language code: ") + quoted(code) + QLatin1Char('\n')).toUtf8();
    // Written by length, so a null character inside the code does not cut the line short. The
    // flush makes the line appear at once even when standard output is a buffered pipe.
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fflush(stdout);
}

const QString& globe() {
    static const QString earthAmericas = QString::fromUcs4(U"\U0001F30E", 1);
    return earthAmericas;
}

} // namespace

QString languageFlagEmoji(const QString& code, bool globeForAuto) {
    if (code.isEmpty())
        return {};
    if (code == QLatin1String("base"))
        return globe();
    if (const LanguageCode* entry = find(code, true))
        return flagOf(*entry);
    // "auto" has no row in the table, so it comes through the search and has to be caught before
    // the code is reported as unknown.
    if (code == QLatin1String("auto"))
        return globeForAuto ? globe() : MText::sysAuto();
    reportUnknown(code);
    return MText::sysUnset();
}

QString languageDisplayName(const QString& code, bool withFlag, bool showCode) {
    if (code.isEmpty())
        return {};
    // Answered with a globe alone, whatever withFlag and showCode say. It is U+1F30F, not the
    // U+1F30E that languageFlagEmoji uses.
    if (code == QLatin1String("auto"))
        return QString::fromUcs4(U"\U0001F30F", 1);
    if (code == QLatin1String("autoDetect"))
        return Texts::textDetect();
    // Without the flag-only rows, "pt-PT" and "nb" are unknown here, since they have no English
    // name to build a label from.
    const LanguageCode* entry = find(code, false);
    if (!entry) {
        reportUnknown(code);
        return MText::sysUnknown();
    }
    const QString prefix = withFlag ? flagOf(*entry) + QLatin1Char(' ') : QString();
    // With the flag and the code both asked for, "de" gives the German flag, a space and "de".
    // Without showCode, the English name "German" leads to the kit's text.
    const QString label = showCode ? code : MText::languageName(QString::fromLatin1(entry->englishName));
    return prefix + label;
}

// Recases each part by its place and length: the first in lower case, a later part of four letters
// as a script with a leading capital, the others in upper case. "ZH-hant_tw" becomes "zh_Hant_TW".
// Empty parts are dropped, so "en--us" gives "en_US" and an id of separators alone gives an empty
// string.
QString canonicalLocaleId(const QString& id) {
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    QStringList parts = id.trimmed().split(separators, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString& part = parts[i];
        if (i == 0)
            part = part.toLower();
        else if (part.size() == 4 && std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c.isLetter(); }))
            part = part.left(1).toUpper() + part.mid(1).toLower();
        else
            part = part.toUpper();
    }
    return parts.join(QLatin1Char('_'));
}

QString localizedLanguageName(const QString& englishName) {
    const QString key = QStringLiteral("sysLang_") + englishName;
    const QString name = MText::text(key);
    // An answer equal to the key, or an empty one, counts as no translation, and the English name
    // is returned so that the raw key is not shown.
    return name == key || name.isEmpty() ? englishName : name;
}
