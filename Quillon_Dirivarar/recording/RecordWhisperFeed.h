// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/whisper/WhisperIngressAggregator.h"

#include <atomic>
#include <mutex>
#include <vector>

// Where a session's 16 kHz samples for whisper.cpp collect: the source
// aggregator forwards its chosen frames here, the session's worker the rest.
// It keeps at most the eleven seconds a live pass looks at.
class RecordWhisperFeed : public WhisperIngressSink {
public:
    static constexpr size_t kMaxKeptSamples = 176000;

    void processWhisperStreamBuffer(std::span<const float> frame) override;
    void clear();
    size_t buffered() const;
    qint64 received() const { return m_received.load(); }

private:
    mutable std::mutex m_mutex;
    std::vector<float> m_buffer;
    std::atomic<qint64> m_received{0};
};
