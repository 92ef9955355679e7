// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

// How the live aggregator weighs the microphone against application audio.
struct WhisperAggregationConfig {
    int frameSize = 160; // samples per frame (10 ms at 16 kHz)
    int maxFramesPerCycle = 24;
    float enterThreshold = 0.0045f; // RMS at which an idle source counts as speech
    float exitThreshold = 0.008f;   // RMS at which the active source still speaks
    int holdFrames = 2;
    bool appPriority = false;
    float breakHoldRatio = 1.5f;

    // The recording's choice: high accuracy prefers application audio and
    // holds a source longer; default and low latency share the standard one.
    static WhisperAggregationConfig forAccuracy(RRecordAccuracy accuracy);
};

// Where the chosen frames go: the recording that owns the aggregator.
class WhisperIngressSink {
public:
    virtual ~WhisperIngressSink() = default;
    // One frame for live whisper.cpp; returns once the frame was processed.
    virtual void processWhisperStreamBuffer(std::span<const float> frame) = 0;
    // One frame for the toolkit's streaming recognizer, when one is live.
    virtual void streamToolkitFrame(std::span<const float> /*frame*/) {}
};

// The frame-by-frame choice between the two sources: the buffers, the active
// source and its hold. Not thread-safe; the aggregator calls it on its own
// thread and tests call it directly.
class WhisperSourceChooser {
public:
    enum class Source { mic = 0, app = 1 };

    // About three seconds: the source that is not chosen keeps only its newest
    // samples up to this many, so a long one-sided stretch cannot grow it
    // without bound.
    static constexpr size_t kMaxBufferedSamples = 48000;

    explicit WhisperSourceChooser(WhisperAggregationConfig config) : m_config(config) {}

    void append(Source source, std::span<const float> samples);
    // Picks the source of the next frame and updates the hold; none when
    // nothing can be forwarded.
    std::optional<Source> chooseSource();
    // Forwards up to maxFramesPerCycle frames of the chosen sources.
    void drain(const std::function<void(Source, std::span<const float>)>& forward);

    std::optional<Source> activeSource() const { return m_active; }
    int holdCount() const { return m_holdCount; }
    size_t buffered(Source source) const { return buffer(source).size(); }
    // Sets the decision state, as a frame-by-frame history would have left it.
    void setActive(std::optional<Source> source, int holdCount);

private:
    const std::vector<float>& buffer(Source source) const { return source == Source::app ? m_app : m_mic; }
    std::vector<float>& buffer(Source source) { return source == Source::app ? m_app : m_mic; }
    bool isShort(Source source) const { return buffer(source).size() < size_t(std::max(m_config.frameSize, 1)); }
    float rms(Source source) const;
    std::optional<Source> quietFallback(float micRMS);
    std::optional<Source> enter(Source source);

    WhisperAggregationConfig m_config;
    std::vector<float> m_mic;
    std::vector<float> m_app;
    std::optional<Source> m_active;
    int m_holdCount = 0;
};

// Sits between live capture and live transcription: buffers the microphone
// and application audio separately, chooses frame by frame which one speaks
// and forwards only that one's frames to the owner. Capture threads only hand
// samples over; appends, choices and forwarding run in order on the
// aggregator's own thread, which waits for the owner to take each whisper.cpp
// frame. Forwarding stops once the owner is gone.
class WhisperIngressAggregator {
public:
    WhisperIngressAggregator(std::weak_ptr<WhisperIngressSink> owner, WhisperAggregationConfig config,
                             TranscribeEngine engine);
    // Drops what is still queued and joins the thread.
    ~WhisperIngressAggregator();
    WhisperIngressAggregator(const WhisperIngressAggregator&) = delete;
    WhisperIngressAggregator& operator=(const WhisperIngressAggregator&) = delete;

    // Any thread. isApp is true for every source but the microphone.
    void ingest(bool isApp, std::vector<float> samples);
    // Returns once everything handed over so far was appended and drained.
    void waitUntilIdle();

private:
    void loop();

    std::weak_ptr<WhisperIngressSink> m_owner;
    TranscribeEngine m_engine;
    WhisperSourceChooser m_chooser;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::pair<bool, std::vector<float>>> m_pending;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};
