// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/PocketsphinxStream.h"

#include "recognizers/PocketsphinxDecoder.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/feat.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

// The decoder's cepstral mean is noted as floats.
static_assert(std::is_same_v<mfcc_t, float>);

constexpr double kRate = 16000.0;
constexpr qint64 kLeadSamples = 3200; // the decoder notices speech about 0.2 s in
constexpr qint64 kFrame = 160;        // 10 ms
// Frames kept before the detected start of speech, where its first sound may lie.
constexpr qint64 kSearchBackFrames = 40;
// Below this mean level a frame is quiet, however quiet the utterance.
constexpr float kQuietFloor = 64.0f;
// A speaker who never pauses as long as the voice filter waits for (a fast
// lecture, speech over steady noise) would make one utterance of the whole
// talk, its row and the decoder's search growing all the while: past this
// length it ends at the first quiet step, and at the second length in any
// case. In samples.
constexpr qint64 kLongUtterance = qint64(15 * kRate);
constexpr qint64 kLongestUtterance = qint64(30 * kRate);

// The level of an utterance's loud frames: the 90th percentile of its
// frames' levels (not empty).
float loudLevel(std::vector<float> levels) {
    const size_t at90 = std::min(levels.size() - 1, levels.size() * 9 / 10);
    std::nth_element(levels.begin(), levels.begin() + std::ptrdiff_t(at90), levels.end());
    return levels[at90];
}

// The words of a hypothesis without fillers, silences and pronunciation numbers.
QString spokenText(const char* raw) {
    QStringList words;
    for (QString word : QString::fromUtf8(raw ? raw : "").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1Char('<')) || word.startsWith(QLatin1Char('[')) ||
            word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char('(')))
            continue;
        const qsizetype paren = word.indexOf(QLatin1Char('('));
        if (paren > 0)
            word.truncate(paren);
        words << word;
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

PocketsphinxStream::PocketsphinxStream(const PocketsphinxModel& model, const QString& jsgfGrammar) {
    // Live audio keeps the decoder's own voice-activity filter on: it is what
    // tells where an utterance ends.
    openPocketsphinx(model, jsgfGrammar, true, m_config, m_decoder);
    if (!startUtterance()) {
        ps_free(m_decoder);
        cmd_ln_free_r(m_config);
        throw DomainError::text(Texts::textTheSpeechDecoderCanTStart());
    }
}

PocketsphinxStream::~PocketsphinxStream() {
    ps_end_utt(m_decoder);
    ps_free(m_decoder);
    cmd_ln_free_r(m_config);
}

QString PocketsphinxStream::hypothesis() {
    int score = 0;
    return spokenText(ps_get_hyp(m_decoder, &score));
}

bool PocketsphinxStream::startUtterance() {
    const cmn_t* cmn = ps_get_feat(m_decoder)->cmn_struct;
    m_cmnBefore.mean.assign(cmn->cmn_mean, cmn->cmn_mean + cmn->veclen);
    m_cmnBefore.sum.assign(cmn->sum, cmn->sum + cmn->veclen);
    m_cmnBefore.frames = cmn->nframe;
    return ps_start_utt(m_decoder) >= 0;
}

void PocketsphinxStream::restoreCepstralMean() {
    cmn_t* cmn = ps_get_feat(m_decoder)->cmn_struct;
    if (m_cmnBefore.mean.size() != size_t(cmn->veclen))
        return;
    std::copy(m_cmnBefore.mean.begin(), m_cmnBefore.mean.end(), cmn->cmn_mean);
    std::copy(m_cmnBefore.sum.begin(), m_cmnBefore.sum.end(), cmn->sum);
    cmn->nframe = m_cmnBefore.frames;
}

std::optional<std::pair<size_t, size_t>> PocketsphinxStream::speechFrames(std::span<const float> levels) {
    if (levels.empty())
        return std::nullopt;
    const float threshold = std::max(kQuietFloor, 0.1f * loudLevel({levels.begin(), levels.end()}));
    size_t first = 0;
    while (first < levels.size() && levels[first] < threshold)
        ++first;
    if (first == levels.size())
        return std::nullopt;
    size_t last = levels.size();
    while (levels[last - 1] < threshold)
        --last;
    return std::pair{first, last};
}

void PocketsphinxStream::measure(std::span<const int16_t> samples) {
    for (const int16_t sample : samples) {
        m_frameSum += std::abs(int(sample));
        if (++m_frameFill < kFrame)
            continue;
        m_levels.push_back(float(m_frameSum / double(kFrame)));
        m_frameSum = 0;
        m_frameFill = 0;
    }
    // Outside speech only the frames the next utterance may start in are kept.
    if (!m_inSpeech) {
        const qint64 keep = kSearchBackFrames + kLeadSamples / kFrame + 20;
        while (qint64(m_levels.size()) > keep) {
            m_levels.pop_front();
            ++m_levelsFirst;
        }
    }
}

std::optional<std::pair<qint64, qint64>> PocketsphinxStream::utteranceSpeech() const {
    const qint64 from = std::max({m_levelsFirst, m_previousSpeechEnd, m_speechStart / kFrame - kSearchBackFrames});
    const qint64 skip = std::min<qint64>(from - m_levelsFirst, qint64(m_levels.size()));
    std::vector<float> levels(m_levels.begin() + std::ptrdiff_t(skip), m_levels.end());
    if (const auto speech = speechFrames(levels))
        return std::pair{from + qint64(speech->first), from + qint64(speech->second)};
    return std::nullopt;
}

bool PocketsphinxStream::quietStep(size_t samples) const {
    const qint64 frames = qint64(samples) / kFrame;
    const qint64 from = std::max(m_levelsFirst, m_speechStart / kFrame);
    const qint64 skip = std::min<qint64>(from - m_levelsFirst, qint64(m_levels.size()));
    if (frames <= 0 || qint64(m_levels.size()) - skip <= frames)
        return false;
    const float threshold =
        std::max(kQuietFloor, 0.25f * loudLevel({m_levels.begin() + std::ptrdiff_t(skip), m_levels.end()}));
    return std::all_of(m_levels.end() - std::ptrdiff_t(frames), m_levels.end(),
                       [threshold](float level) { return level < threshold; });
}

std::pair<double, double> PocketsphinxStream::utteranceTimes() const {
    if (const auto speech = utteranceSpeech())
        return {double(speech->first * kFrame) / kRate, double(speech->second * kFrame) / kRate};
    return {double(m_speechStart) / kRate, double(m_fed) / kRate};
}

void PocketsphinxStream::process(std::span<const int16_t> samples, const Results& results) {
    // Small steps, so that the end of speech is seen close to where it is.
    constexpr size_t kStep = 1600;
    for (size_t from = 0; from < samples.size(); from += kStep) {
        const size_t count = std::min(kStep, samples.size() - from);
        ps_process_raw(m_decoder, samples.data() + from, count, FALSE, FALSE);
        measure(samples.subspan(from, count));
        m_fed += qint64(count);
        const bool inSpeech = ps_get_in_speech(m_decoder);
        if (inSpeech && !m_inSpeech) {
            m_inSpeech = true;
            m_speechStart = std::max<qint64>(0, m_fed - qint64(count) - kLeadSamples);
        }
        if (inSpeech) {
            const qint64 length = m_fed - m_speechStart;
            if (length >= kLongestUtterance || (length >= kLongUtterance && quietStep(count))) {
                endUtterance(results);
                continue;
            }
            const QString text = hypothesis();
            if (!text.isEmpty() && text != m_partial) {
                m_partial = text;
                const auto [start, end] = utteranceTimes();
                results({text, false, start, end});
            }
        } else if (m_inSpeech) {
            endUtterance(results);
        }
    }
}

void PocketsphinxStream::finish(const Results& results) {
    if (m_inSpeech)
        endUtterance(results);
}

void PocketsphinxStream::endUtterance(const Results& results) {
    ps_end_utt(m_decoder);
    // The decoder's cepstral mean learns from every utterance it ends. One
    // without a loud frame is the voice filter's mistake, most often while it
    // learns the quiet at the start of a stream: learnt from digital silence
    // or a faint hiss, the mean lies so far from speech that the next
    // utterance or two are heard as nothing or as wrong words. Such an
    // utterance leaves the mean as it was.
    if (!utteranceSpeech())
        restoreCepstralMean();
    const QString text = hypothesis();
    const auto [start, end] = utteranceTimes();
    m_previousSpeechEnd = qint64(std::llround(end * kRate)) / kFrame;
    m_inSpeech = false;
    m_partial.clear();
    if (!text.isEmpty())
        results({text, true, start, end});
    startUtterance();
}
