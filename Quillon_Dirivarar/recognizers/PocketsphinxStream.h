// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/PocketsphinxModels.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

struct ps_decoder_s;
struct cmd_ln_s;

// One pocketsphinx decoder fed as audio arrives: while the decoder hears
// speech it reports its growing hypothesis, and when the speech ends (half a
// second of quiet) the utterance's final words. Times are seconds from the
// first sample fed. One thread at a time.
class PocketsphinxStream {
public:
    struct Result {
        QString text;
        bool isFinal = false;
        double start = 0; // the utterance's audio, in seconds of the stream
        double end = 0;
    };
    using Results = std::function<void(const Result&)>;

    // Throws DomainError when the model or the grammar cannot be loaded.
    explicit PocketsphinxStream(const PocketsphinxModel& model, const QString& jsgfGrammar = QString());
    ~PocketsphinxStream();
    PocketsphinxStream(const PocketsphinxStream&) = delete;
    PocketsphinxStream& operator=(const PocketsphinxStream&) = delete;

    // 16 kHz mono samples.
    void process(std::span<const int16_t> samples, const Results& results);
    // Ends the utterance in progress, reporting its final words.
    void finish(const Results& results);

private:
    void endUtterance(const Results& results);
    QString hypothesis();

    cmd_ln_s* m_config = nullptr;
    ps_decoder_s* m_decoder = nullptr;
    bool m_inSpeech = false;
    QString m_partial;
    qint64 m_fed = 0;
    qint64 m_speechStart = 0;
};
