// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/PocketsphinxDecoder.h"

#include "pipeline/WhisperCppRun.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

constexpr size_t kFrame = 160;            // 10 ms
constexpr size_t kMinPauseFrames = 30;    // 0.3 s
constexpr size_t kMaxSpanFrames = 3000;   // 30 s
constexpr size_t kSearchBackFrames = 500; // 5 s
constexpr size_t kLeadFrames = 30;        // 0.3 s of quiet kept around the speech
constexpr int kFeedFrames = 25;           // 0.25 s of features searched at a time

// A word of the hypothesis, not silence, a filler or a null arc ("(NULL)"); "word(2)"
// names the second pronunciation of "word".
QString spokenWord(const char* raw) {
    if (!raw)
        return {};
    QString word = QString::fromUtf8(raw);
    if (word.isEmpty() || word.startsWith(QLatin1Char('<')) || word.startsWith(QLatin1Char('[')) ||
        word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char('(')))
        return {};
    const qsizetype paren = word.indexOf(QLatin1Char('('));
    if (paren > 0)
        word.truncate(paren);
    return word;
}

} // namespace

void openPocketsphinx(const PocketsphinxModel& model, const QString& jsgfGrammar, bool removeSilence, cmd_ln_s*& config,
                      ps_decoder_s*& decoder) {
    // A damaged file would end the program inside the library: it is named
    // to the user instead, before the library sees it.
    if (const std::optional<QString> damaged = damagedAcousticModelFile(model.acousticModel))
        throw DomainError::text(Texts::textTheModelFile1In2IsMissingOrDamaged().arg(*damaged, model.acousticModel));
    // The library's own log goes nowhere: it is chatty and only about itself.
    err_set_logfp(nullptr);
    const QByteArray hmm = model.acousticModel.toUtf8();
    const QByteArray dict = model.dictionary.toUtf8();
    const QByteArray lm = model.languageModel.toUtf8();
    const bool useLm = jsgfGrammar.isEmpty() && !lm.isEmpty();
    const char* silence = removeSilence ? "yes" : "no";
    config = useLm ? cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(), "-lm",
                                 lm.constData(), "-remove_silence", silence, "-dither", "yes", "-seed", "1", nullptr)
                   : cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(),
                                 "-remove_silence", silence, "-dither", "yes", "-seed", "1", nullptr);
    decoder = config ? ps_init(config) : nullptr;
    if (!decoder) {
        if (config)
            cmd_ln_free_r(config);
        config = nullptr;
        throw DomainError::text(Texts::textCanTLoadTheSpeechModelOf1().arg(model.localeId));
    }
    if (!jsgfGrammar.isEmpty()) {
        const QByteArray grammar = jsgfGrammar.toUtf8();
        if (ps_set_jsgf_string(decoder, "grammar", grammar.constData()) < 0 || ps_set_search(decoder, "grammar") < 0) {
            ps_free(decoder);
            cmd_ln_free_r(config);
            decoder = nullptr;
            config = nullptr;
            throw DomainError::text(Texts::textTheRecognitionGrammarCanTBeRead());
        }
    }
}

PocketsphinxDecoder::PocketsphinxDecoder(const PocketsphinxModel& model, const QString& jsgfGrammar) {
    // The stretches are cut at pauses before they reach the decoder, so its
    // own silence filter stays off: it drops the quiet frames before and
    // inside an utterance, and the frame numbers of the words then count only
    // the frames it kept, which puts every word early by the silence dropped
    // before it (up to half the pause the stretch begins in). Without the
    // filter, the quiet edges of a stretch reach the features; a faint fixed
    // noise (the same for every run) keeps digital silence from giving them
    // empty spectra, on which the decoder hears words.
    openPocketsphinx(model, jsgfGrammar, false, m_config, m_decoder);
}

PocketsphinxDecoder::~PocketsphinxDecoder() {
    ps_free(m_decoder);
    cmd_ln_free_r(m_config);
}

QList<TranscriptSegment> PocketsphinxDecoder::recognize(const std::vector<int16_t>& samples, const CancelToken& cancel,
                                                        const Heard& heard, size_t fromSample) {
    QList<TranscriptSegment> words;
    for (const UtteranceSpan& span : utteranceSpans(samples)) {
        if (cancel.isCancelled())
            break;
        if (span.last <= fromSample)
            continue;
        const std::optional<QList<TranscriptSegment>> stretch = decodeSpan(samples, span, cancel);
        if (!stretch)
            break;
        words.append(*stretch);
        if (heard)
            heard(*stretch);
    }
    return words;
}

std::optional<QList<TranscriptSegment>> PocketsphinxDecoder::decodeSpan(const std::vector<int16_t>& samples,
                                                                        const UtteranceSpan& span,
                                                                        const CancelToken& cancel) {
    QList<TranscriptSegment> words;
    if (ps_start_utt(m_decoder) < 0)
        throw DomainError::text(Texts::textTheSpeechDecoderCanTStart());
    // The stretch's features are made at once, as the library makes them for
    // a whole utterance (its cepstral mean taken over the stretch), and
    // searched a quarter of a second at a time, so that a stop is heard
    // within one such step rather than after the whole stretch (up to 30 s of
    // speech, seconds of decoding on a busy machine). The library's own
    // normalisation is off meanwhile: it would take the mean of each step.
    fe_t* frontEnd = ps_get_fe(m_decoder);
    feat_t* features = ps_get_feat(m_decoder);
    const int16* raw = samples.data() + span.first;
    size_t count = span.last - span.first;
    int32 frames = 0;
    if (fe_process_frames(frontEnd, nullptr, &count, nullptr, &frames, nullptr) < 0)
        throw DomainError::text(Texts::textTheSpeechDecoderCanTReadTheSound());
    const int width = fe_get_output_size(frontEnd);
    std::vector<mfcc_t> cepstra(size_t(frames + 1) * size_t(width));
    std::vector<mfcc_t*> rows(size_t(frames + 1));
    for (size_t f = 0; f < rows.size(); ++f)
        rows[f] = cepstra.data() + f * size_t(width);
    count = span.last - span.first;
    int32 tail = 0;
    fe_start_utt(frontEnd);
    if (fe_process_frames(frontEnd, &raw, &count, rows.data(), &frames, nullptr) < 0 ||
        fe_end_utt(frontEnd, rows[size_t(frames)], &tail) < 0)
        throw DomainError::text(Texts::textTheSpeechDecoderCanTReadTheSound());
    frames += tail;
    const cmn_type_t normalisation = features->cmn;
    if (normalisation == CMN_BATCH && frames > 0) {
        cmn(features->cmn_struct, rows.data(), features->varnorm, frames);
        features->cmn = CMN_NONE;
    }
    bool stopped = false;
    for (int at = 0; at < frames; at += kFeedFrames) {
        if (cancel.isCancelled()) {
            stopped = true;
            break;
        }
        ps_process_cep(m_decoder, rows.data() + at, std::min(kFeedFrames, frames - at), FALSE, FALSE);
    }
    ps_end_utt(m_decoder);
    features->cmn = normalisation;
    if (stopped)
        return std::nullopt;
    for (ps_seg_t* seg = ps_seg_iter(m_decoder); seg; seg = ps_seg_next(seg)) {
        const QString word = spokenWord(ps_seg_word(seg));
        if (word.isEmpty())
            continue;
        int startFrame = 0;
        int endFrame = 0;
        ps_seg_frames(seg, &startFrame, &endFrame);
        // Frame numbers count from the start of the stretch, 10 ms each. The
        // decoder may stretch the first word over the quiet lead-in and the
        // last over the quiet tail; the words are kept to the speech.
        const size_t start =
            std::clamp(span.first + size_t(std::max(0, startFrame)) * kFrame, span.speechFirst, span.speechLast);
        const size_t end = std::clamp(span.first + size_t(std::max(0, endFrame + 1)) * kFrame, start, span.speechLast);
        TranscriptSegment piece;
        piece.startTime = MediaTime{qint64(start), kSampleRate};
        piece.endTime = MediaTime{qint64(end), kSampleRate};
        piece.text = QLatin1Char(' ') + word;
        words.append(piece);
    }
    return words;
}

std::vector<UtteranceSpan> utteranceSpans(const std::vector<int16_t>& samples) {
    const size_t frames = samples.size() / kFrame + (samples.size() % kFrame ? 1 : 0);
    if (frames == 0)
        return {};
    std::vector<double> energy(frames);
    for (size_t f = 0; f < frames; ++f) {
        const size_t first = f * kFrame;
        const size_t last = std::min(samples.size(), first + kFrame);
        double sum = 0;
        for (size_t i = first; i < last; ++i)
            sum += std::abs(int(samples[i]));
        energy[f] = sum / double(last - first);
    }
    std::vector<double> sorted = energy;
    const size_t at90 = std::min(sorted.size() - 1, sorted.size() * 9 / 10);
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(at90), sorted.end());
    const double threshold = std::max(64.0, 0.1 * sorted[at90]);
    const auto silent = [&](size_t f) { return energy[f] < threshold; };

    std::vector<std::pair<size_t, size_t>> spans; // in frames
    size_t start = 0;
    size_t f = 0;
    while (f < frames) {
        if (silent(f)) {
            size_t end = f;
            while (end < frames && silent(end))
                ++end;
            if (end - f >= kMinPauseFrames) {
                const size_t cut = f + (end - f) / 2;
                if (cut > start)
                    spans.emplace_back(start, cut);
                start = cut;
            }
            f = end;
            continue;
        }
        if (f - start >= kMaxSpanFrames) {
            const size_t from = f - kSearchBackFrames;
            const size_t cut =
                size_t(std::min_element(energy.begin() + std::ptrdiff_t(from), energy.begin() + std::ptrdiff_t(f)) -
                       energy.begin());
            spans.emplace_back(start, std::max(cut, start + 1));
            start = std::max(cut, start + 1);
        }
        ++f;
    }
    if (start < frames)
        spans.emplace_back(start, frames);

    std::vector<UtteranceSpan> result;
    for (const auto& [first, last] : spans) {
        size_t speechFirst = first;
        while (speechFirst < last && silent(speechFirst))
            ++speechFirst;
        if (speechFirst == last)
            continue;
        size_t speechLast = last;
        while (silent(speechLast - 1))
            --speechLast;
        const size_t from = std::max(first, speechFirst - std::min(speechFirst, kLeadFrames));
        const size_t to = std::min(last, speechLast + kLeadFrames);
        const auto sample = [&](size_t frame) { return std::min(samples.size(), frame * kFrame); };
        result.push_back({sample(from), sample(to), sample(speechFirst), sample(speechLast)});
    }
    return result;
}

std::vector<int16_t> readRecognizerWav(const QString& path) {
    const PcmWavSource source = readPcmWav(path);
    if (source.layout.sampleRate != PocketsphinxDecoder::kSampleRate || source.layout.channels != 1)
        throw DomainError::text(Texts::textTheRecognizerNeeds16KHzMonoAudio1().arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(source.layout.dataOffset))
        throw DomainError::text(Texts::textCanTRead1().arg(path));
    std::vector<int16_t> samples(size_t(source.layout.frames()));
    const qint64 want = qint64(samples.size() * sizeof(int16_t));
    if (file.read(reinterpret_cast<char*>(samples.data()), want) != want)
        throw DomainError::text(Texts::textCanTRead1().arg(path));
    return samples;
}
