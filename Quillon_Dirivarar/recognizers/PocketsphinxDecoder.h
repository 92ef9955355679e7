// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/PocketsphinxModels.h"
#include "recognizers/SentenceGrouping.h"
#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct ps_decoder_s;
struct cmd_ln_s;

// One pocketsphinx decoder over an installed model, for one thread at a time.
class PocketsphinxDecoder {
public:
    static constexpr int kSampleRate = 16000;

    // With a JSGF grammar the decoder recognises only what it allows; without
    // one it uses the model's language model. Throws DomainError when the
    // model or the grammar cannot be loaded.
    explicit PocketsphinxDecoder(const PocketsphinxModel& model, const QString& jsgfGrammar = QString());
    ~PocketsphinxDecoder();
    PocketsphinxDecoder(const PocketsphinxDecoder&) = delete;
    PocketsphinxDecoder& operator=(const PocketsphinxDecoder&) = delete;

    // The words of 16 kHz mono samples, in order, each with the blank before
    // it and its time in the samples. Decodes one stretch of speech at a
    // time (see utteranceSpans), reports the share done after each, and
    // returns what it has when the token is cancelled.
    QList<TranscriptSegment> recognize(const std::vector<int16_t>& samples, const CancelToken& cancel,
                                       const std::function<void(double)>& progress = {});

private:
    QList<TranscriptSegment> decodeSpan(const int16_t* samples, size_t count, size_t offset);

    cmd_ln_s* m_config = nullptr;
    ps_decoder_s* m_decoder = nullptr;
};

// Stretches [first, last) of the samples to decode one by one: cut in the
// middle of pauses of 0.3 s or more, at most 30 s each (cut at the quietest
// moment of their last 5 s), silent stretches left out.
std::vector<std::pair<size_t, size_t>> utteranceSpans(const std::vector<int16_t>& samples);

// The 16-bit samples of a 16 kHz mono WAV file; throws DomainError.
std::vector<int16_t> readRecognizerWav(const QString& path);
