// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ModuleDefaults.h"

namespace AudioOutputSettings {

// Provides the live audio format as a keyed map, built once from the header's constants, and
// converts property names to and from their snake case keys.
const QVariantMap& settings() {
    static const QVariantMap values{{QStringLiteral("format"), QString::fromLatin1(kFormatLinearPCM)},
                                    {QStringLiteral("sampleRate"), kSampleRate},
                                    {QStringLiteral("channels"), kNumberOfChannels},
                                    {QStringLiteral("quality"), kEncoderAudioQualityHigh}};
    return values;
}

} // namespace AudioOutputSettings

namespace RealtimeKeyCoding {

QString toSnakeCase(const QString& propertyName) {
    QString out;
    for (qsizetype i = 0; i < propertyName.size(); ++i) {
        const QChar c = propertyName[i];
        if (c.isUpper()) {
            // A run of capitals is one word ("audioURL" -> "audio_url"); a
            // capital that starts a new word after it is split off.
            const bool afterLower = i > 0 && (propertyName[i - 1].isLower() || propertyName[i - 1].isDigit());
            // Splits before the last capital of a run when a lower-case letter follows: in
            // "audioURLPath" the P comes after L and before "a", giving "audio_url_path".
            const bool beforeLower =
                i > 0 && i + 1 < propertyName.size() && propertyName[i - 1].isUpper() && propertyName[i + 1].isLower();
            if (afterLower || beforeLower)
                out += QLatin1Char('_');
            out += c.toLower();
        } else {
            out += c;
        }
    }
    return out;
}

// Capital runs do not come back: "audio_url" becomes "audioUrl". Empty parts are skipped, so "_id"
// gives "id", while a key of nothing but underscores is returned unchanged.
QString fromSnakeCase(const QString& key) {
    const QStringList words = key.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return key;
    QString out = words.first();
    for (qsizetype i = 1; i < words.size(); ++i)
        out += words[i].left(1).toUpper() + words[i].mid(1);
    return out;
}

} // namespace RealtimeKeyCoding
