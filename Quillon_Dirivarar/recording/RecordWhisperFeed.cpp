// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordWhisperFeed.h"

void RecordWhisperFeed::processWhisperStreamBuffer(std::span<const float> frame) {
    std::lock_guard lock(m_mutex);
    m_buffer.insert(m_buffer.end(), frame.begin(), frame.end());
    if (m_buffer.size() > kMaxKeptSamples)
        m_buffer.erase(m_buffer.begin(), m_buffer.end() - qsizetype(kMaxKeptSamples));
    m_received += qint64(frame.size());
}

void RecordWhisperFeed::clear() {
    std::lock_guard lock(m_mutex);
    m_buffer.clear();
}

size_t RecordWhisperFeed::buffered() const {
    std::lock_guard lock(m_mutex);
    return m_buffer.size();
}
