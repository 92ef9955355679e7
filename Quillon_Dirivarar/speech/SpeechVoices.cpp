// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechVoices.h"

#include "velkkit/MText.h"

#include <QStringList>

namespace SpeechVoices {

// Supplies the fixed list of voices and turns their label sources into readable names. The list is
// built on the first call and shared by reference afterwards; the naming function works on a
// label's text alone and does not look the voice up.
const QList<Voice>& voices() {
    static const QList<Voice> list = [] {
        QList<Voice> out;
        const QStringList ids = {QStringLiteral("af_alloy"),  QStringLiteral("af_aoede"),   QStringLiteral("af_bella"),
                                 QStringLiteral("af_heart"),  QStringLiteral("af_jessica"), QStringLiteral("af_kore"),
                                 QStringLiteral("af_nicole"), QStringLiteral("af_nova"),    QStringLiteral("af_river"),
                                 QStringLiteral("af_sarah"),  QStringLiteral("af_sky"),     QStringLiteral("am_adam"),
                                 QStringLiteral("am_echo"),   QStringLiteral("am_eric"),    QStringLiteral("am_fenrir"),
                                 QStringLiteral("am_liam"),   QStringLiteral("am_michael"), QStringLiteral("am_onyx"),
                                 QStringLiteral("am_puck"),   QStringLiteral("am_santa")};
        for (const QString& id : ids) {
            // The mark goes on the label only, so the identifier stays fit for storing and
            // comparing.
            QString label = id;
            if (id == QLatin1String("af_bella"))
                label += QStringLiteral("🔥");
            else if (id == QLatin1String("af_heart"))
                label += QStringLiteral("⭐");
            else if (id == QLatin1String("af_nicole"))
                label += QStringLiteral("🎧");
            out.append({id, label});
        }
        return out;
    }();
    return list;
}

QString kokoroVoiceDisplayName(const QString& labelSource) {
    const QStringList parts = labelSource.split(u'_');
    if (parts.size() < 2)
        return labelSource;
    // The last letter of the prefix decides: "af" is female, any other ending counts as male, so
    // "am_santa" becomes "Santa" with the male word.
    const QString gender = parts.first().endsWith(u'f') ? MText::sysFemale() : MText::sysMale();
    QStringList names;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Only the first letter is raised and the rest lowered; an empty part, as in "af__sky",
        // stays and leaves an extra space.
        names << (part.isEmpty() ? part : part.left(1).toUpper() + part.mid(1).toLower());
    }
    return names.join(u' ') + QStringLiteral(" (") + gender + u')';
}

} // namespace SpeechVoices
