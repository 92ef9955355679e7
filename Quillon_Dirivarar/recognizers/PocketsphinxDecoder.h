// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/PocketsphinxModels.h"
#include "recognizers/SentenceGrouping.h"
#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct ps_decoder_s;
struct cmd_ln_s;

// Opens a decoder on the model, searching the JSGF grammar when one is given
// (else the model's language model), with the library's silence filter on or
// off. Throws DomainError naming what failed; on success both are set and
// the caller frees them (ps_free, then cmd_ln_free_r).
void openPocketsphinx(const PocketsphinxModel& model, const QString& jsgfGrammar, bool removeSilence, cmd_ln_s*& config,
                      ps_decoder_s*& decoder);

// A stretch of the samples to decode, [first, last), and the speech in it,
// [speechFirst, speechLast): from its first loud frame to the end of its last.
struct UtteranceSpan {
    size_t first = 0;
    size_t last = 0;
    size_t speechFirst = 0;
    size_t speechLast = 0;
};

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

    // The words of one decoded stretch, in order (none for a stretch of noise).
    using Heard = std::function<void(const QList<TranscriptSegment>& words)>;

    // The words of 16 kHz mono samples, in order, each with the blank before
    // it and its time in the samples. Decodes one stretch of speech at a
    // time (see utteranceSpans), hands each stretch's words to heard as soon
    // as it is decoded, and returns what it has when the token is cancelled:
    // the stretches decoded whole (the token is looked at every quarter of a
    // second of samples fed, and the stretch it stops is dropped).
    // Stretches that end at or before fromSample (where an earlier run of
    // the same samples stopped) are not decoded.
    QList<TranscriptSegment> recognize(const std::vector<int16_t>& samples, const CancelToken& cancel,
                                       const Heard& heard = {}, size_t fromSample = 0);

private:
    // The words of one stretch; none when the token stopped it.
    std::optional<QList<TranscriptSegment>> decodeSpan(const std::vector<int16_t>& samples, const UtteranceSpan& span,
                                                       const CancelToken& cancel);

    cmd_ln_s* m_config = nullptr;
    ps_decoder_s* m_decoder = nullptr;
};

// The stretches of the samples to decode one by one: cut in the middle of
// pauses of 0.3 s or more, at most 30 s each (cut at the quietest moment of
// their last 5 s), each holding at most 0.3 s of quiet before and after its
// speech; silent stretches left out.
std::vector<UtteranceSpan> utteranceSpans(const std::vector<int16_t>& samples);

// The 16-bit samples of a 16 kHz mono WAV file; throws DomainError.
std::vector<int16_t> readRecognizerWav(const QString& path);
