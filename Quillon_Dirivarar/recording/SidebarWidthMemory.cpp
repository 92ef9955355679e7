// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/SidebarWidthMemory.h"

#include "pipeline/PipelinePort.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"

#include <cmath>

// Debounces width changes: each accepted one takes a new generation number, and a delayed store
// writes only if its number is still the latest, which is also how cancel() voids it.
SidebarWidthMemory::SidebarWidthMemory(PipelineClock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

void SidebarWidthMemory::widthChanged(double width) {
    if (std::abs(width - m_current) <= kIgnoredChange)
        return;
    m_current = width;
    const quint64 generation = ++m_generation;
    m_clock.after(kStoreDelayMs, this, [this, generation, width] {
        if (generation == m_generation)
            SettingsStore::write(SettingsKey::split_stream_width, width);
    });
}

void SidebarWidthMemory::cancel() {
    ++m_generation;
}

SidebarWidthMemory::Bounds SidebarWidthMemory::bounds() {
    if (!SettingsStore::read(SettingsKey::split_stream_locked))
        return {};
    // Equal bounds pin the width to the rounded stored value, 412.6 to 413 for example; kMinWidth
    // is not applied here.
    const int width = int(std::lround(SettingsStore::read(SettingsKey::split_stream_width)));
    return {width, width};
}
