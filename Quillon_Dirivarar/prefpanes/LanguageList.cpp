// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefpanes/LanguageList.h"

#include "platform/objectstore/ObjectStore.h"

#include <QSet>

#include <algorithm>

namespace LanguageList {

namespace {

// Sorts and filters the rows of the language table. Fixed code sets give each language a region,
// and the catalogue is read into rows that remember their stored position. A click on a header
// produces a new list of sort keys, and that list together with the chosen category turns the
// catalogue rows into the rows to show. Nothing here keeps state between calls except the constant
// sets, each built on first use.
const QSet<QString>& asia() {
    static const QSet<QString> codes{"zh", "zh-Hans", "zh-Hant", "ja", "ko", "th", "vi", "id", "ms", "yue",
                                     "hi", "bn",      "ta",      "te", "kn", "ml", "gu", "mr", "as", "pa",
                                     "ne", "si",      "my",      "km", "lo", "jw", "su", "tl", "bo", "mn"};
    return codes;
}

// Codes are looked up whole, so a regional variant needs its own entry: "pt" alone would not cover
// "pt-PT".
const QSet<QString>& europe() {
    static const QSet<QString> codes{"en", "fr", "de", "es", "it", "pt", "pt-PT", "nl", "ru", "pl", "sv", "fi", "no",
                                     "nb", "nn", "da", "is", "cs", "sk", "hu",    "ro", "bg", "hr", "sr", "bs", "sl",
                                     "mk", "el", "lv", "lt", "et", "mt", "ga",    "cy", "eu", "ca", "gl", "oc", "lb",
                                     "fo", "be", "uk", "tt", "ba", "kk", "ky",    "uz", "tk", "tg", "hy", "ka", "az"};
    return codes;
}

// "ar" is held here and not in middleEast(), so it is listed under Africa.
const QSet<QString>& africa() {
    static const QSet<QString> codes{"ar", "am", "ha", "sw", "sn", "so", "af", "zu", "xh", "ig",
                                     "yo", "wo", "rw", "lg", "ny", "st", "ts", "ve", "tn", "ss"};
    return codes;
}

const QSet<QString>& middleEast() {
    static const QSet<QString> codes{"fa", "he", "ur", "ps", "sd", "ku"};
    return codes;
}

// Negative, zero or positive as a sorts before, with or after b under the key.
int compare(const Row& a, const Row& b, SortKey key) {
    // Compares instead of subtracting, so values far apart cannot overflow.
    const auto cmp = [](qint64 x, qint64 y) { return x < y ? -1 : (x > y ? 1 : 0); };
    switch (key) {
    case SortKey::storedOrder:
        return cmp(a.storedOrder, b.storedOrder);
    case SortKey::mOrder:
        return cmp(a.lang.mOrder, b.lang.mOrder);
    case SortKey::whisper:
        // A set flag counts as 1 and an unset one as 0, so ascending order puts the unset rows
        // first and descending order the set ones.
        return cmp(a.lang.whisper ? 1 : 0, b.lang.whisper ? 1 : 0);
    case SortKey::translate:
        return cmp(a.lang.translate ? 1 : 0, b.lang.translate ? 1 : 0);
    }
    return 0;
}

} // namespace

QList<LanguageListCategory> categories() {
    const auto& cases = StoredEnum<LanguageListCategory>::cases;
    return QList<LanguageListCategory>(cases.begin(), cases.end());
}

const QStringList& mostUsedCodes() {
    static const QStringList codes{"en", "zh", "zh-Hans", "zh-Hant", "ja", "ko", "yue", "fr", "de", "es",
                                   "it", "pt", "ru",      "ar",      "hi", "th", "vi",  "id", "tr"};
    return codes;
}

// No code stands in two of the sets, so the order of the tests does not affect the result. A code
// added to a second set would stay in the region tested first. The result is never `most`, which
// is not a region.
LanguageListCategory category(const QString& code) {
    if (asia().contains(code))
        return LanguageListCategory::asia;
    if (europe().contains(code))
        return LanguageListCategory::europe;
    if (africa().contains(code))
        return LanguageListCategory::africa;
    if (middleEast().contains(code))
        return LanguageListCategory::middleEast;
    return LanguageListCategory::all;
}

bool isShown(const QString& code, LanguageListCategory chosen) {
    switch (chosen) {
    case LanguageListCategory::all:
        return true;
    // Has its own test because category() does not return `most`; a language can be listed here
    // and under its region too.
    case LanguageListCategory::most:
        return mostUsedCodes().contains(code);
    case LanguageListCategory::asia:
    case LanguageListCategory::europe:
    case LanguageListCategory::africa:
    case LanguageListCategory::middleEast:
        return category(code) == chosen;
    }
    return false;
}

QList<SortComparator> initialSortOrder() {
    return {{SortKey::mOrder, true}, {SortKey::whisper, false}, {SortKey::translate, true}};
}

// From mOrder up, whisper down, translate up, a click on whisper gives whisper up, mOrder up,
// translate up. A second click turns whisper down and leaves the rest. A key not yet in the order,
// such as storedOrder, is put in front and makes the list longer.
QList<SortComparator> clickedSortOrder(const QList<SortComparator>& order, SortKey key) {
    QList<SortComparator> result;
    bool ascending = true;
    if (!order.isEmpty() && order.first().key == key)
        ascending = !order.first().ascending;
    result.append({key, ascending});
    for (const SortComparator& c : order)
        if (c.key != key)
            result.append(c);
    return result;
}

QList<Row> catalogueRows() {
    QList<Row> rows;
    qint64 stored = 0;
    for (const RLang& lang : ObjectStore::objects<RLang>()) {
        // Counts before "auto" is skipped, so the numbers remain true stored positions: if "auto"
        // is the first record, the next one gets 2.
        ++stored;
        if (lang.code != QLatin1String("auto"))
            rows.append({lang, stored});
    }
    return rows;
}

QList<Row> shownRows(QList<Row> rows, const QList<SortComparator>& order, LanguageListCategory chosen) {
    // The first key that tells two rows apart decides. Rows equal under every key compare false
    // both ways, as the sort requires, and stable_sort then leaves them in their incoming order.
    std::stable_sort(rows.begin(), rows.end(), [&order](const Row& a, const Row& b) {
        for (const SortComparator& c : order) {
            const int result = compare(a, b, c.key);
            if (result != 0)
                return c.ascending ? result < 0 : result > 0;
        }
        return false;
    });
    // Removing rows keeps the order of the others, so filtering after the sort does not disturb
    // it.
    rows.removeIf([chosen](const Row& row) { return !isShown(row.lang.code, chosen); });
    return rows;
}

} // namespace LanguageList
