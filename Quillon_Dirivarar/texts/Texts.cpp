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

#define QUILLON_TEXT(key)                                                                                              \
    const QString& key() {                                                                                             \
        static const QString value = catalogue().text(QStringLiteral(#key));                                           \
        return value;                                                                                                  \
    }
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT

} // namespace Texts
