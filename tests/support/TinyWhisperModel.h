// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Writes a Whisper model file in the ggml layout with hyper-parameters, mel
// filters and vocabulary but no tensors. whisper.cpp loads it as an empty test
// model and transcribes to no segments: enough to run the real loading and
// running code where no weights can be had.
namespace TinyWhisperModel {
// multilingual: 51865 tokens, else 51864 (English only). Returns false on a write error.
bool write(const QString& path, bool multilingual = true);
// The same model with longer filler tokens, so that the file has at least the given size.
bool writeAtLeast(const QString& path, qint64 bytes);
// A Silero voice-activity model in whisper.cpp's layout, with hyper-parameters
// and no weights: it loads, and every probability it gives is 0.5.
bool writeSileroVad(const QString& path);
} // namespace TinyWhisperModel
