// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/speech/SpeechSynthesizer.h"

// Speech through libespeak-ng. The library keeps one global state and is not
// re-entrant: it is initialised once per process (synchronous output, samples
// collected by a callback), and every call of every instance goes through one
// lock. It speaks at 22,050 Hz.
//
// Voices: the "af_*" identifiers are American English female variants, the
// "am_*" ones male variants, anything else the default American English voice.
class EspeakSynthesizer : public SpeechSynthesizer {
public:
    bool isInstalled() override;
    void prepare(const QString& voice) override;
    SpeechPcm synthesize(const QString& text, const QString& voice, float speed) override;
    void release() override {}

    // The espeak-ng voice name for a stored identifier ("en-us+f3", "en-us").
    static QString voiceName(const QString& voice);
    // Words a minute: 175 times the speed, kept within 80 to 450.
    static int rateForSpeed(float speed);
    // Where espeak-ng found its data, or empty when it found none.
    static QString dataPath();
};
