// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MText.h"

#include "velkkit/TextCatalogue.h"

namespace MText {

// Serves the kit's interface texts from one catalogue, built on the first call. The key list is
// expanded three times, giving each key a number, a name string and an accessor, all tied together
// by that number. Those accessors and the velkText ones keep the text of their first read, while
// text() and languageName() ask the catalogue on every call. The String helpers only add marks to
// a text they are given.
TextCatalogue& catalogue() {
    static TextCatalogue kit(QStringLiteral("velkkit"));
    return kit;
}

QString text(const QString& key) {
    return catalogue().text(key);
}

// The constants are one table indexed by key rather than a function-local
// text each: a thousand local statics made this the slowest file to compile.
namespace {
// A key's number is its place in the list, so enum and name table must expand the same list in the
// same order; count comes last and thus sizes the slots.
enum class Key : std::size_t {
#define VELK_TEXT(key) key,
#include "velkkit/MText_Keys.inc"
#undef VELK_TEXT
    count
};
constexpr const char* keys[] = {
#define VELK_TEXT(key) #key,
#include "velkkit/MText_Keys.inc"
#undef VELK_TEXT
};
KeptText kept[std::size_t(Key::count)];
} // namespace

#define VELK_TEXT(key)                                                                                                 \
    const QString& key() {                                                                                             \
        return keptText(kept[std::size_t(Key::key)], catalogue, keys[std::size_t(Key::key)]);                          \
    }
#include "velkkit/MText_Keys.inc"
#undef VELK_TEXT

namespace {
// Both label indent functions share this value; readers get a copy, so titles already built keep
// their old indent.
QString& indent() {
    static QString value(7, QLatin1Char(' '));
    return value;
}
} // namespace

QString labelIndent() {
    return indent();
}

void setLabelIndent(const QString& value) {
    indent() = value;
}

// "German" is looked up as "sysLang_German"; without an entry, that whole key comes back, prefix
// included.
QString languageName(const QString& englishName) {
    return text(QStringLiteral("sysLang_") + englishName);
}

} // namespace MText

// The function's own name is the lookup key, so renaming one also changes which text it finds.
#define VELK_TEXT(key)                                                                                                 \
    const QString& key() {                                                                                             \
        static const QString value = MText::text(QStringLiteral(#key));                                                \
        return value;                                                                                                  \
    }
VELK_TEXT(velkTextPleaseInitAppId)
VELK_TEXT(velkTextOK)
VELK_TEXT(velkTextLater)
VELK_TEXT(velkTextDearUser)
VELK_TEXT(velkTextCanYouGiveMeReview)
VELK_TEXT(velkTextUpgrade)
VELK_TEXT(velkTextNewVersionAvaliable)
#undef VELK_TEXT

namespace String {
QString withColon(const QString& text) {
    return text + QLatin1Char(':');
}
QString withQuestionMark(const QString& text) {
    return text + QLatin1Char('?');
}
QString withEllipsis(const QString& text) {
    return text + QStringLiteral(" ...");
}
QString bulleted(const QString& text) {
    return QStringLiteral("- ") + text;
}
namespace {
// QString::number ignores the locale: 3 and "Open" give "3. Open" in every language.
QString numberedItem(int number, const QString& text) {
    return QString::number(number) + QStringLiteral(". ") + text;
}
} // namespace

QString numbered1(const QString& text) {
    return numberedItem(1, text);
}
QString numbered2(const QString& text) {
    return numberedItem(2, text);
}
QString numbered3(const QString& text) {
    return numberedItem(3, text);
}
QString numbered4(const QString& text) {
    return numberedItem(4, text);
}
QString numbered5(const QString& text) {
    return numberedItem(5, text);
}
QString numbered6(const QString& text) {
    return numberedItem(6, text);
}
QString numbered7(const QString& text) {
    return numberedItem(7, text);
}
} // namespace String
