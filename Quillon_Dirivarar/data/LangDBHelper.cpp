// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LangDBHelper.h"

#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "velkkit/VelkApp.h"

#include <QHash>

#include <algorithm>

namespace LangDBHelper {

namespace {

// Fills the RLang table from three constant blocks of languages and adds their ISO codes in a
// later pass. initLangs and addBlock each look for one guard row of their block, then turn the
// seeds into rows, sort them and write them with consecutive mOrder values. initLangs numbers from
// 0 whatever the table holds, while addBlock continues after the highest mOrder, so initLangs has
// to come first. initLangsV605 has to come last, because once the English row has a code it fills
// no other row.
struct LangSeed {
    const char* code;
    const char* desc;
    const char* iso6392;
};

// clang-format off
const LangSeed block1[] = {
    {"auto", "Auto", nullptr}, {"en", "English", "eng"}, {"ar", "Arabic", "ara"}, {"ca", "Catalan", "cat"},
    {"zh", "Chinese", "zho"}, {"cs", "Czech", "ces"}, {"da", "Danish", "dan"}, {"nl", "Dutch", "nld"},
    {"fi", "Finnish", "fin"}, {"fr", "French", "fra"}, {"de", "German", "deu"}, {"el", "Greek", "ell"},
    {"he", "Hebrew", "heb"}, {"hi", "Hindi", "hin"}, {"hu", "Hungarian", "hun"}, {"id", "Indonesian", "ind"},
    {"it", "Italian", "ita"}, {"ja", "Japanese", "jpn"}, {"ko", "Korean", "kor"}, {"ms", "Malay", "msa"},
    {"no", "Norwegian", "nob"}, {"pl", "Polish", "pol"}, {"pt", "Portuguese", "por"}, {"ro", "Romanian", "ron"},
    {"ru", "Russian", "rus"}, {"es", "Spanish", "spa"}, {"sv", "Swedish", "swe"}, {"ta", "Tamil", "tam"},
    {"th", "Thai", "tha"}, {"tr", "Turkish", "tur"}, {"uk", "Ukrainian", "ukr"}, {"vi", "Vietnamese", "vie"},
};
const LangSeed block2[] = {
    {"af", "Afrikaans", "afr"}, {"hy", "Armenian", "hye"}, {"az", "Azerbaijani", "aze"}, {"be", "Belarusian", "bel"},
    {"bn", "Bengali", "ben"}, {"bs", "Bosnian", "bos"}, {"bg", "Bulgarian", "bul"}, {"hr", "Croatian", "hrv"},
    {"et", "Estonian", "est"}, {"gl", "Galician", "glg"}, {"is", "Icelandic", "isl"}, {"kn", "Kannada", "kan"},
    {"kk", "Kazakh", "kaz"}, {"lv", "Latvian", "lav"}, {"lt", "Lithuanian", "lit"}, {"mk", "Macedonian", "mkd"},
    {"ml", "Malayalam", "mal"}, {"mi", "Maori", "mri"}, {"mr", "Marathi", "mar"}, {"ne", "Nepali", "nep"},
    {"fa", "Persian", "fas"}, {"sr", "Serbian", "srp"}, {"sk", "Slovak", "slk"}, {"sl", "Slovenian", "slv"},
    {"sw", "Swahili", "swa"}, {"tl", "Tagalog", "tgl"}, {"te", "Telugu", "tel"}, {"ur", "Urdu", "urd"},
    {"cy", "Welsh", "cym"},
};
// ISO codes are not unique: "yue" here and "zh" in block1 both carry "zho", so rows are looked up
// by code instead.
const LangSeed block3[] = {
    {"am", "Amharic", "amh"}, {"as", "Assamese", "asm"}, {"ba", "Bashkir", "bak"}, {"yue", "Cantonese", "zho"},
    {"fo", "Faroese", "fao"}, {"ka", "Georgian", "kat"}, {"gu", "Gujarati", "guj"}, {"ha", "Hausa", "hau"},
    {"haw", "Hawaiian", "haw"}, {"jw", "Javanese", "jav"}, {"km", "Khmer", "khm"}, {"lo", "Lao", "lao"},
    {"ln", "Lingala", "lin"}, {"lb", "Luxembourgish", "ltz"}, {"mg", "Malagasy", "mlg"}, {"mt", "Maltese", "mlt"},
    {"my", "Myanmar", "mya"}, {"nn", "Nynorsk", "nno"}, {"oc", "Occitan", "oci"}, {"ps", "Pashto", "pus"},
    {"pa", "Punjabi", "pan"}, {"sa", "Sanskrit", "san"}, {"sn", "Shona", "sna"}, {"sd", "Sindhi", "snd"},
    {"si", "Sinhala", "sin"}, {"so", "Somali", "som"}, {"su", "Sundanese", "sun"}, {"tg", "Tajik", "tgk"},
    {"tt", "Tatar", "tat"}, {"bo", "Tibetan", "bod"}, {"tk", "Turkmen", "tuk"}, {"uz", "Uzbek", "uzb"},
    {"yi", "Yiddish", "yid"},
};
// clang-format on

template <std::size_t N> QList<RLang> rowsOf(const LangSeed (&seeds)[N]) {
    QList<RLang> rows;
    // The seed's iso6392 is not copied to the row here; initLangsV605 writes it later.
    for (const LangSeed& seed : seeds) {
        RLang row;
        row.code = QString::fromLatin1(seed.code);
        row.desc = QString::fromLatin1(seed.desc);
        rows.append(row);
    }
    return rows;
}

// "auto" first, then (when asked) "en", then by English name, code point by code point.
void sortRows(QList<RLang>& rows, bool englishSecond) {
    // Lower ranks sort first. With englishSecond, block1 begins Auto, English, Arabic, Catalan,
    // Chinese: from Arabic on the ranks tie at 2 and the names decide, not the codes.
    auto rank = [englishSecond](const RLang& r) {
        if (r.code == QLatin1String("auto"))
            return 0;
        if (englishSecond && r.code == QLatin1String("en"))
            return 1;
        return 2;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const RLang& a, const RLang& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return a.desc < b.desc; // QString compares UTF-16 code units: code points for these names
    });
}

// Takes its own copy of the rows, since it fills in mOrder. The position in the list becomes the
// stored order, so callers sort first.
void addRows(QList<RLang> rows, qint64 firstOrder) {
    ObjectStore::write(
        [&](WriteTxn& t) {
            for (qsizetype i = 0; i < rows.size(); ++i) {
                rows[i].mOrder = firstOrder + i;
                t.add(rows[i]);
            }
        },
        ObjectStore::Notify::no);
}

template <std::size_t N> void addBlock(const char* guard, const char* doneMessage, const LangSeed (&seeds)[N]) {
    // The guard must be a code of the same block. Its rows are added in one write, so finding the
    // guard stands for the whole block; a code from elsewhere could skip a block that was not yet
    // added.
    if (ObjectStore::object<RLang>(QString::fromLatin1(guard))) {
        LogMan::app().debug(QString::fromLatin1(doneMessage));
        return;
    }
    QList<RLang> rows = rowsOf(seeds);
    sortRows(rows, false);
    // An empty table has no highest value, and numbering then starts at 1. After block1 alone,
    // whose 32 rows hold 0 to 31, the 29 rows of block2 take 32 to 60.
    const auto highest = ObjectStore::maxOf<RLang, qint64>(QStringLiteral("mOrder"));
    addRows(rows, highest ? *highest + 1 : 1);
}

} // namespace

void initLangs() {
    initLangs(VelkApp::languageCode());
}

void initLangs(const QString& systemLanguageCode) {
    const QString machine = systemLanguageCode.isEmpty() ? QStringLiteral("en") : systemLanguageCode;
    LogMan::app().trace(QStringLiteral("machine language code :") + machine);
    if (ObjectStore::object<RLang>(QStringLiteral("id"))) {
        LogMan::app().debug(QStringLiteral("langs already inited."));
        return;
    }
    LogMan::app().info(QStringLiteral("ready to init langs."));
    QList<RLang> rows = rowsOf(block1);
    for (RLang& row : rows) {
        // Codes are compared exactly. With machine "fr", English and French get both flags and
        // "auto" only whisper. With "fa", which is not in block1, English alone gets both, and
        // addBlock sets no flags when it adds that row.
        row.translate = row.code == QLatin1String("en") || row.code == machine;
        row.whisper = row.translate || row.code == QLatin1String("auto");
    }
    sortRows(rows, true);
    addRows(rows, 0);
}

void initLangsV53() {
    addBlock("fa", "v53 langs already inited.", block2);
}

void initLangsV601() {
    addBlock("si", "v601 langs already inited.", block3);
}

void initLangsV605() {
    const auto english = ObjectStore::object<RLang>(QStringLiteral("en"));
    // Nothing is written without the English row, whose code marks this pass as done, so a later
    // call can still do the work.
    if (!english)
        return;
    if (english->iso6392 && !english->iso6392->isEmpty()) {
        LogMan::app().debug(QStringLiteral("v605 langs already inited."));
        return;
    }
    QHash<QString, QString> iso;
    auto collect = [&iso](const auto& seeds) {
        // "auto" has a null iso6392 and stays out of the map, so the loop below leaves its row
        // alone.
        for (const LangSeed& seed : seeds)
            if (seed.iso6392)
                iso.insert(QString::fromLatin1(seed.code), QString::fromLatin1(seed.iso6392));
    };
    collect(block1);
    collect(block2);
    collect(block3);
    ObjectStore::write(
        [&](WriteTxn& t) {
            // Each row is a copy, and a change to it counts only once update stores it. English
            // gets its code in the same write as the others.
            for (RLang row : ObjectStore::objects<RLang>()) {
                const auto found = iso.constFind(row.code);
                if (found == iso.constEnd())
                    continue;
                row.iso6392 = *found;
                t.update(row);
            }
        },
        ObjectStore::Notify::no);
}

// An unknown code gives a warning in the log and an empty result, which the caller has to check
// for.
std::optional<RLang> lang(const QString& code) {
    auto row = ObjectStore::object<RLang>(code);
    if (!row)
        LogMan::app().warning(QStringLiteral("can get lang obj for ") + code);
    return row;
}

} // namespace LangDBHelper
