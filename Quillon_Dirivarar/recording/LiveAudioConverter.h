// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

struct CapturedAudio;
struct SwrContext;

// The sample formats a capture may hand over.
enum class LiveSampleFormat { unknown, s16, s32, f32, f64 };

// One captured buffer as it lies in memory: interleaved in one plane, or one
// plane per channel. The planes are borrowed for the call.
struct LiveAudioInput {
    LiveSampleFormat format = LiveSampleFormat::unknown;
    bool planar = false;
    int sampleRate = 0;
    int channels = 0;
    int frames = 0;
    std::vector<const void*> planes;

    // A session buffer: interleaved floats at their own rate.
    static LiveAudioInput of(const CapturedAudio& buffer);
};

// Turns one source's captured buffers into the 16 kHz mono floats the live
// engines take: channels averaged, resampled by libswresample. One converter
// serves one source for one recording and keeps the resampler's state from
// buffer to buffer, so a stream comes out whole, without gaps, repeats or
// drift; a change of rate, format or channels starts a new resampler. Not
// thread-safe: one capture thread at a time.
class LiveAudioConverter {
public:
    static constexpr int kOutputRate = 16000;

    enum class Outcome { converted, dropped, noConverter };

    // Mono floats at outputRate (16 kHz for the live engines, 24 kHz for the
    // realtime voice service).
    explicit LiveAudioConverter(int outputRate = kOutputRate);
    ~LiveAudioConverter();
    int outputRate() const { return m_outputRate; }
    LiveAudioConverter(const LiveAudioConverter&) = delete;
    LiveAudioConverter& operator=(const LiveAudioConverter&) = delete;

    // Appends the converted samples to out. A buffer without a format, without
    // frames, at a rate of 0 or with samples that are not finite is dropped
    // with one log line; noConverter when libswresample could not be set up
    // for the input (out is left alone).
    Outcome convert(const LiveAudioInput& input, std::vector<float>& out);
    // What the resampler still holds at the end of the stream.
    void flush(std::vector<float>& out);

    // Why the input cannot be converted; none when it can.
    static std::optional<QString> refusal(const LiveAudioInput& input);

private:
    struct SwrDeleter {
        void operator()(SwrContext* context) const;
    };
    bool prepare(const LiveAudioInput& input);

    std::unique_ptr<SwrContext, SwrDeleter> m_swr;
    LiveSampleFormat m_format = LiveSampleFormat::unknown;
    bool m_planar = false;
    int m_rate = 0;
    int m_channels = 0;
    int m_outputRate = kOutputRate;
};
