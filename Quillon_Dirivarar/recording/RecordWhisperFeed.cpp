// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordWhisperFeed.h"

#include "recording/SerialWorker.h"
#include "recording/WhisperLiveChunker.h"

#include <vector>

// Hands each frame to the attached chunker as a job on its worker, and drops it while none is
// attached. The job owns a copy of the samples and a share of the chunker, so it stays valid after
// detach.
void RecordWhisperFeed::processWhisperStreamBuffer(std::span<const float> frame) {
    std::lock_guard lock(m_mutex);
    if (!m_chunker || !m_worker)
        return;
    m_received += qint64(frame.size());
    m_worker->post(
        [chunker = m_chunker, samples = std::vector<float>(frame.begin(), frame.end())] { chunker->feed(samples); });
}

void RecordWhisperFeed::attach(std::shared_ptr<WhisperLiveChunker> chunker, SerialWorker* worker) {
    std::lock_guard lock(m_mutex);
    m_chunker = std::move(chunker);
    m_worker = worker;
}

void RecordWhisperFeed::detach() {
    std::lock_guard lock(m_mutex);
    m_chunker.reset();
    m_worker = nullptr;
}
