// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/PocketsphinxModels.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct ps_decoder_s;
struct cmd_ln_s;

// One pocketsphinx decoder fed as audio arrives: while the decoder hears
// speech it reports its growing hypothesis, and when the speech ends (half a
// second of quiet) the utterance's final words. Times are seconds from the
// first sample fed, and hold the speech itself: from the first loud 10 ms
// frame of the utterance to the end of its last one (the decoder notices
// speech late and its end only after the quiet that follows it). One thread
// at a time.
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

    // The speech in frame loudness levels (mean absolute 16-bit sample of
    // each 10 ms frame), [first, last) in frames: the first and last frame at
    // least a tenth as loud as the utterance's loud frames (its 90th
    // percentile), and never below the quiet floor. None without a loud frame.
    static std::optional<std::pair<size_t, size_t>> speechFrames(std::span<const float> levels);

private:
    // Starts the next utterance, noting the decoder's cepstral mean before it.
    bool startUtterance();
    // Puts back the cepstral mean noted when the utterance started.
    void restoreCepstralMean();
    void endUtterance(const Results& results);
    QString hypothesis();
    void measure(std::span<const int16_t> samples);
    // The loud frames of the utterance, [first, last) in frames of the
    // stream; none when it has no loud frame.
    std::optional<std::pair<qint64, qint64>> utteranceSpeech() const;
    // The utterance's times, in seconds of the stream: its speech when the
    // levels show some, else from its detected start to what was fed.
    std::pair<double, double> utteranceTimes() const;
    // Whether the last `samples` fed were quiet beside the utterance's loud frames.
    bool quietStep(size_t samples) const;

    cmd_ln_s* m_config = nullptr;
    ps_decoder_s* m_decoder = nullptr;
    bool m_inSpeech = false;
    QString m_partial;
    qint64 m_fed = 0;
    qint64 m_speechStart = 0;
    // The loudness of the 10 ms frames fed lately, the first being frame
    // m_levelsFirst of the stream; a frame still filling is summed in m_frameSum.
    std::deque<float> m_levels;
    qint64 m_levelsFirst = 0;
    double m_frameSum = 0;
    int m_frameFill = 0;
    // Where the speech of the utterance before ended, in frames: the next one starts after it.
    qint64 m_previousSpeechEnd = 0;
    // The decoder's cepstral mean as the utterance in progress started.
    struct CepstralMean {
        std::vector<float> mean;
        std::vector<float> sum;
        int frames = 0;
    } m_cmnBefore;
};
