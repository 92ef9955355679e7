// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/AutoSaveThrottle.h"

#include "pipeline/PipelinePort.h"

AutoSaveThrottle::AutoSaveThrottle(PipelineClock& clock, std::function<void()> save, QObject* parent)
    : QObject(parent), m_clock(clock), m_save(std::move(save)) {}

void AutoSaveThrottle::changed() {
    if (m_windowOpen) {
        m_pending = true;
        return;
    }
    m_save();
    openWindow();
}

void AutoSaveThrottle::openWindow() {
    m_windowOpen = true;
    m_clock.after(interval, this, [this] {
        m_windowOpen = false;
        if (!m_pending)
            return;
        m_pending = false;
        m_save();
        openWindow();
    });
}

void SavedNotice::saved() {
    const bool was = m_shown;
    m_shown = true;
    if (!was)
        emit shownChanged(true);
    m_clock.after(duration, this, [this] {
        if (!m_shown)
            return;
        m_shown = false;
        emit shownChanged(false);
    });
}
