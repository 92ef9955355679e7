// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

// Mono 16-bit PCM as a synthesiser speaks it, at its own rate.
struct SpeechPcm {
    std::vector<int16_t> samples;
    int sampleRate = 0;
};

// A synthesis that could not be made; what() is the text shown to the user.
class SpeechSynthesisError : public std::runtime_error {
public:
    explicit SpeechSynthesisError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A text-to-speech engine: prepare a voice, speak texts at a speed into PCM,
// release. Voices are named by the application's stored voice identifiers
// ("af_heart", "am_adam", ...); an identifier the engine does not know gets
// its default voice. Implementations serialise their calls themselves, so
// any thread may call them.
class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;
    // The engine and its voice data are there.
    virtual bool isInstalled() = 0;
    // Throws SpeechSynthesisError when the voice cannot be made ready.
    virtual void prepare(const QString& voice) = 0;
    // speed 1 is the engine's normal rate. Throws SpeechSynthesisError.
    virtual SpeechPcm synthesize(const QString& text, const QString& voice, float speed) = 0;
    virtual void release() = 0;
};
