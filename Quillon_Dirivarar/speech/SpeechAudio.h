// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/speech/SpeechSynthesizer.h"

#include <QByteArray>

// A synthesiser's PCM as the run's speech WAV: 24,000 Hz mono 16-bit, resampled
// with libswresample when the synthesiser speaks at another rate. Throws
// SpeechSynthesisError when the samples cannot be converted.
namespace SpeechAudio {
QByteArray toSpeechWav(const SpeechPcm& pcm);
}
