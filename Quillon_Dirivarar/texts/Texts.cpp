// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Texts.h"

#include "velkkit/TextCatalogue.h"

namespace Texts {

TextCatalogue& catalogue() {
    static TextCatalogue application(QStringLiteral("quillon"));
    return application;
}

QString localizedText(const QString& key) {
    return catalogue().text(key);
}

QString counted(const char* key, qint64 n) {
    return catalogue().counted(QString::fromLatin1(key), n);
}

// The constants are one table indexed by key rather than a function-local
// text each: fifteen hundred local statics took half a minute to compile.
namespace {
enum class Key : std::size_t {
#define QUILLON_TEXT(key) key,
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT
    count
};
constexpr const char* keys[] = {
#define QUILLON_TEXT(key) #key,
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT
};
KeptText kept[std::size_t(Key::count)];
} // namespace

#define QUILLON_TEXT(key)                                                                                              \
    const QString& key() {                                                                                             \
        return keptText(kept[std::size_t(Key::key)], catalogue, keys[std::size_t(Key::key)]);                          \
    }
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT

} // namespace Texts
