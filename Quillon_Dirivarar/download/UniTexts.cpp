// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/UniTexts.h"

#include "velkkit/TextCatalogue.h"

namespace UniTexts {

// Built on the first call; when several threads arrive together, one builds it and the others
// wait.
TextCatalogue& catalogue() {
    static TextCatalogue table(QStringLiteral("UNI"));
    return table;
}

namespace {
// One key list makes the enumerators, the strings and the functions, so a key has the same index
// in keys and in kept; count comes last and gives kept its size.
enum class Key : std::size_t {
#define UNI_TEXT(key) key,
#include "download/UNI_keys.inc"
#undef UNI_TEXT
    count
};
constexpr const char* keys[] = {
#define UNI_TEXT(key) #key,
#include "download/UNI_keys.inc"
#undef UNI_TEXT
};
KeptText kept[std::size_t(Key::count)];
} // namespace

#define UNI_TEXT(key)                                                                                                  \
    const QString& key() {                                                                                             \
        return keptText(kept[std::size_t(Key::key)], catalogue, keys[std::size_t(Key::key)]);                          \
    }
#include "download/UNI_keys.inc"
#undef UNI_TEXT

} // namespace UniTexts
