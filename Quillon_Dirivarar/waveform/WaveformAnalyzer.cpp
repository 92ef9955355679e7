// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformAnalyzer.h"

#include "media/AudioDecoder.h"
#include "texts/Texts.h"
#include "waveform/WaveformTrace.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

namespace {

// Every 16-bit magnitude has one clipped level, so the level of a sample is a
// look-up: the decibels of 20 x log10(|x| / 32767), clipped into the floor to 0.
class DecibelTable {
public:
    explicit DecibelTable(float floor) : m_levels(32769) {
        for (int magnitude = 0; magnitude <= 32768; ++magnitude) {
            const float level = 20.0f * std::log10(float(magnitude) / 32767.0f); // -inf for 0
            m_levels[size_t(magnitude)] = std::min(std::max(level, floor), 0.0f);
        }
    }
    float operator[](int16_t sample) const { return m_levels[size_t(std::abs(int(sample)))]; }

private:
    std::vector<float> m_levels; // 128 kB: not on a worker's stack
};

// The mean level of each slice of perSlice samples, as the samples come in
// blocks; only the first `wanted` means are kept, so a file that holds more
// than its duration promised costs no memory.
class SliceMeans {
public:
    SliceMeans(qint64 perSlice, int wanted, float floor)
        : m_table(floor), m_perSlice(perSlice), m_floor(floor), m_wanted(wanted) {
        m_means.reserve(wanted);
    }

    void add(const int16_t* samples, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            m_sum += m_table[samples[i]];
            if (++m_filled == m_perSlice)
                close();
        }
    }

    // Fills what is missing with silence: the open slice first, then whole silent slices.
    void padWithSilence() {
        if (m_means.size() >= m_wanted)
            return;
        m_sum += double(m_floor) * double(m_perSlice - m_filled);
        close();
        while (m_means.size() < m_wanted)
            m_means.append(m_floor);
    }

    QList<float> means() const { return m_means; }

private:
    void close() {
        if (m_means.size() < m_wanted)
            m_means.append(float(m_sum / double(m_perSlice)));
        m_sum = 0;
        m_filled = 0;
    }

    DecibelTable m_table;
    qint64 m_perSlice;
    float m_floor;
    qsizetype m_wanted = 0;
    QList<float> m_means;
    double m_sum = 0;
    qint64 m_filled = 0;
};

AVStream* firstAudioStream(const MediaInput& input) {
    for (unsigned i = 0; i < input->nb_streams; ++i)
        if (input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            return input->streams[i];
    return nullptr;
}

// The stream's duration in seconds, else the file's; nothing when neither is known.
std::optional<double> durationSeconds(const MediaInput& input, const AVStream* stream) {
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (input->duration != AV_NOPTS_VALUE && input->duration > 0)
        return double(input->duration) / double(AV_TIME_BASE);
    return std::nullopt;
}

} // namespace

DomainError WaveformAnalyzer::analyzeError() {
    return DomainError(kErrorDomain, 0, Texts::textTheAudioOfTheWaveformCouldNotBeAnalysed());
}

WaveformAnalyzer::WaveformAnalyzer(MediaInput input, AVStream* track, CancelToken cancel)
    : m_input(std::move(input)), m_track(track), m_cancel(std::move(cancel)) {}

WaveformAnalyzer::~WaveformAnalyzer() = default;

std::unique_ptr<WaveformAnalyzer> WaveformAnalyzer::open(const QString& audioPath, const CancelToken& cancel) {
    OpenedMedia opened = tryOpenMediaInput(audioPath, cancel);
    if (!opened.input) {
        qCWarning(waveformTrace).noquote() << QStringLiteral("ERROR loading asset ") + opened.error;
        return nullptr;
    }
    AVStream* track = firstAudioStream(opened.input);
    if (!track) {
        qCWarning(waveformTrace).noquote() << QStringLiteral("ERROR loading asset track");
        return nullptr;
    }
    return std::unique_ptr<WaveformAnalyzer>(new WaveformAnalyzer(std::move(opened.input), track, cancel));
}

QList<float> WaveformAnalyzer::samples(int count) {
    if (count < 1)
        throw analyzeError();
    const std::optional<double> seconds = durationSeconds(m_input, m_track);
    if (!seconds) {
        qCWarning(waveformTrace).noquote() << QStringLiteral("failed to load due to: unknown error");
        throw analyzeError();
    }
    const AVCodecParameters* format = m_track->codecpar;
    const qint64 total = qint64(*seconds * double(std::max(0, format->sample_rate))) *
                         qint64(std::max(0, format->ch_layout.nb_channels));
    const qint64 perValue = std::max<qint64>(1, total / count);

    SliceMeans means(perValue, count, noiseFloorDecibelCutoff);
    try {
        // libav asks the token between its reads; the blocks it already holds are looked at here.
        AudioDecoder decoder(m_input, m_track, {AV_SAMPLE_FMT_S16, 0, 0},
                             [this, &means](const uint8_t* const* data, int frames, int channels, int) {
                                 if (m_cancel.isCancelled())
                                     throw DomainError(kErrorDomain, 0, Texts::textReadingWasCancelled());
                                 means.add(reinterpret_cast<const int16_t*>(data[0]),
                                           size_t(frames) * size_t(channels));
                             });
        decoder.run();
        // A file cut short reads to its end, with its last packet marked.
        if (decoder.sawDamagedPacket())
            throw DomainError(kErrorDomain, 0, Texts::textTheFileIsTruncatedOrDamaged());
    } catch (const DomainError& error) {
        qCWarning(waveformTrace).noquote()
            << QStringLiteral("ERROR: reading waveform audio data has failed ") + error.localizedDescription();
        throw analyzeError();
    }
    means.padWithSilence();
    QList<float> values = means.means();
    // + 0 turns the -0 of a full-scale level into 0.
    for (float& value : values)
        value = value / noiseFloorDecibelCutoff + 0.0f;
    return values;
}
