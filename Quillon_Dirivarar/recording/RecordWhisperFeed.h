// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/whisper/WhisperIngressAggregator.h"

#include <atomic>
#include <memory>
#include <mutex>

class SerialWorker;
class WhisperLiveChunker;

// Where a session's 16 kHz samples for whisper.cpp go: the source aggregator
// forwards its chosen frames here, the session the rest. Each frame is handed
// to the recording's live engine on the session's whisper worker, in order;
// between recordings frames are dropped. Any thread.
class RecordWhisperFeed : public WhisperIngressSink {
public:
    void processWhisperStreamBuffer(std::span<const float> frame) override;
    // The recording's engine and the worker it runs on.
    void attach(std::shared_ptr<WhisperLiveChunker> chunker, SerialWorker* worker);
    void detach();
    qint64 received() const { return m_received.load(); }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<WhisperLiveChunker> m_chunker;
    SerialWorker* m_worker = nullptr;
    std::atomic<qint64> m_received{0};
};
