// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperIngressAggregator.h"

#include <algorithm>
#include <cmath>

// Buffers microphone and application samples separately, picks one source per frame by loudness
// and passes that frame to the owner. ingest() queues samples under the mutex; the loop thread
// moves them into the chooser and drains it with the mutex released, so capture threads do not
// wait for the owner. The chooser carries its active source and hold count from frame to frame,
// which keeps short dips from switching sources.
WhisperAggregationConfig WhisperAggregationConfig::forAccuracy(RRecordAccuracy accuracy) {
    WhisperAggregationConfig config;
    if (accuracy == RRecordAccuracy::highAccuracy) {
        config.maxFramesPerCycle = 10;
        config.enterThreshold = 0.01f;
        config.exitThreshold = 0.015f;
        config.holdFrames = 6;
        config.appPriority = true;
        config.breakHoldRatio = 2.0f;
    }
    return config;
}

// ---- The choice -------------------------------------------------------------------

void WhisperSourceChooser::append(Source source, std::span<const float> samples) {
    std::vector<float>& target = buffer(source);
    target.insert(target.end(), samples.begin(), samples.end());
    // Drops the oldest samples: 47,900 buffered plus 160 new make 48,060, so the first 60 go.
    if (target.size() > kMaxBufferedSamples)
        target.erase(target.begin(), target.end() - std::ptrdiff_t(kMaxBufferedSamples));
}

void WhisperSourceChooser::setActive(std::optional<Source> source, int holdCount) {
    m_active = source;
    m_holdCount = holdCount;
}

float WhisperSourceChooser::rms(Source source) const {
    // Besides reporting silence, this guards the loop below, which reads a full frame from the
    // front, the same samples drain() would forward next.
    if (isShort(source))
        return 0.0f;
    const std::vector<float>& samples = buffer(source);
    double sum = 0;
    for (int i = 0; i < m_config.frameSize; ++i)
        sum += double(samples[size_t(i)]) * samples[size_t(i)];
    return float(std::sqrt(sum / m_config.frameSize));
}

std::optional<WhisperSourceChooser::Source> WhisperSourceChooser::enter(Source source) {
    m_active = source;
    m_holdCount = m_config.holdFrames;
    return source;
}

std::optional<WhisperSourceChooser::Source> WhisperSourceChooser::quietFallback(float micRMS) {
    std::optional<Source> chosen;
    if (!m_config.appPriority) {
        if (!isShort(Source::mic) && micRMS >= 0.004f)
            chosen = Source::mic;
        else if (!isShort(Source::app))
            chosen = Source::app;
        else if (!isShort(Source::mic))
            chosen = Source::mic;
    } else if (!isShort(Source::app)) {
        chosen = Source::app;
    } else if (!isShort(Source::mic)) {
        chosen = Source::mic;
    }
    // A quiet choice gets a hold of only 1, so it gives way sooner than one made through enter().
    if (chosen) {
        m_active = chosen;
        if (m_holdCount < 2)
            m_holdCount = 1;
    }
    return chosen;
}

std::optional<WhisperSourceChooser::Source> WhisperSourceChooser::chooseSource() {
    if (isShort(Source::mic) && isShort(Source::app))
        return std::nullopt;
    const float micRMS = rms(Source::mic);
    const float appRMS = rms(Source::app);

    if (m_active) {
        const Source current = *m_active;
        const Source other = current == Source::mic ? Source::app : Source::mic;
        const float currentRMS = current == Source::mic ? micRMS : appRMS;
        const float otherRMS = other == Source::mic ? micRMS : appRMS;
        // Tested before the exit threshold, so a clearly louder source breaks in even while the
        // current one still speaks: at ratio 1.5, 0.016 takes over from 0.010. Without the test
        // for zero, two silent sources would swap on every frame, as 0 >= 0 holds.
        if (!isShort(other) && currentRMS > 0 && otherRMS >= m_config.breakHoldRatio * currentRMS) {
            m_active = other;
            m_holdCount = 1;
            return other;
        }
        if (currentRMS >= m_config.exitThreshold) {
            m_holdCount = std::min(m_holdCount + 1, m_config.holdFrames);
            return current;
        }
        // An active source without a full frame has RMS 0 and also uses up its hold here; drain()
        // then ends that cycle.
        if (m_holdCount > 0) {
            --m_holdCount;
            return current;
        }
        // The hold is spent, so this same frame is chosen afresh below, and the same source may
        // win again.
        m_active.reset();
    }

    const bool micLoud = !isShort(Source::mic) && micRMS >= m_config.enterThreshold;
    const bool appLoud = !isShort(Source::app) && appRMS >= m_config.enterThreshold;
    if (m_config.appPriority) {
        if (appLoud)
            return enter(Source::app);
        if (micLoud)
            return enter(Source::mic);
    } else {
        if (micLoud)
            return enter(Source::mic);
        if (appLoud)
            return enter(Source::app);
    }
    return quietFallback(micRMS);
}

void WhisperSourceChooser::drain(const std::function<void(Source, std::span<const float>)>& forward) {
    std::vector<float> frame;
    // Bounds one cycle: 24 frames of 160 are 3,840 samples. What is left stays buffered until the
    // next ingested block triggers another drain.
    for (int i = 0; i < m_config.maxFramesPerCycle; ++i) {
        const std::optional<Source> source = chooseSource();
        // A held source can be returned with less than a frame buffered; copying from it would run
        // past its end.
        if (!source || isShort(*source))
            return;
        std::vector<float>& from = buffer(*source);
        // The frame is copied out before the erase, and the vector is reused, so the span given to
        // forward is good only during that call.
        frame.assign(from.begin(), from.begin() + m_config.frameSize);
        from.erase(from.begin(), from.begin() + m_config.frameSize);
        forward(*source, frame);
    }
}

// ---- The aggregator's thread ------------------------------------------------------

WhisperIngressAggregator::WhisperIngressAggregator(std::weak_ptr<WhisperIngressSink> owner,
                                                   WhisperAggregationConfig config, TranscribeEngine engine)
    : m_owner(std::move(owner)), m_engine(engine), m_chooser(config), m_thread([this] { loop(); }) {}

WhisperIngressAggregator::~WhisperIngressAggregator() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_pending.clear();
    }
    // The thread may be asleep with an empty queue and must wake to see m_stop; a drain already
    // running finishes before join() returns.
    m_wake.notify_all();
    m_thread.join();
}

void WhisperIngressAggregator::ingest(bool isApp, std::vector<float> samples) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stop)
            return;
        m_pending.emplace_back(isApp, std::move(samples));
    }
    m_wake.notify_one();
}

void WhisperIngressAggregator::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    // m_busy covers the last block, which has left the queue but is still being drained.
    m_idle.wait(lock, [this] { return m_stop || (m_pending.empty() && !m_busy); });
}

void WhisperIngressAggregator::loop() {
    using Source = WhisperSourceChooser::Source;
    const auto forward = [this](Source, std::span<const float> frame) {
        // Locked anew for each frame: the owner stays alive during the call but is not kept alive
        // between frames.
        const std::shared_ptr<WhisperIngressSink> owner = m_owner.lock();
        if (!owner)
            return;
        switch (m_engine) {
        case TranscribeEngine::localWhisper:
            owner->processWhisperStreamBuffer(frame);
            break;
        case TranscribeEngine::parakeet:
            owner->streamToolkitFrame(frame);
            break;
        default:
            break; // other engines take no frames from here
        }
    };
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_pending.empty(); });
        if (m_stop)
            break;
        auto [isApp, samples] = std::move(m_pending.front());
        m_pending.pop_front();
        // Set before the mutex is released, or waitUntilIdle() would see an empty queue and return
        // too early.
        m_busy = true;
        lock.unlock();
        m_chooser.append(isApp ? Source::app : Source::mic, samples);
        m_chooser.drain(forward);
        lock.lock();
        m_busy = false;
        if (m_pending.empty())
            m_idle.notify_all();
    }
    // Releases waiters when the loop ends by m_stop, since the notification above may not have
    // run.
    m_idle.notify_all();
}
