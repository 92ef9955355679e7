// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The stored voice identifiers the speech bar offers, in menu order.
namespace SpeechVoices {

struct Voice {
    QString id;          // stored in "speech_kokoro_voice"
    QString labelSource; // the identifier, with a mark for three of them
};

const QList<Voice>& voices();
// The voice a run speaks with when none is stored.
inline QString defaultVoice() {
    return QStringLiteral("af_heart");
}
// "af_heart⭐" gives "Heart⭐ (" + female + ")"; a source without "_" stays as it is.
QString kokoroVoiceDisplayName(const QString& labelSource);

} // namespace SpeechVoices
