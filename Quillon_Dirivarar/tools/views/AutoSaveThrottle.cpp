// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/AutoSaveThrottle.h"

#include "pipeline/PipelinePort.h"
#include "shared/TypedSave.h"
#include "texts/Texts.h"

AutoSaveThrottle::AutoSaveThrottle(PipelineClock& clock, std::function<bool()> save, QObject* parent)
    : QObject(parent), m_clock(clock), m_save(std::move(save)) {}

void AutoSaveThrottle::changed() {
    if (m_windowOpen) {
        m_pending = true;
        return;
    }
    m_pending = !m_save();
    openWindow();
}

void AutoSaveThrottle::openWindow() {
    m_windowOpen = true;
    m_clock.after(interval, this, [this] {
        m_windowOpen = false;
        if (!m_pending)
            return;
        m_pending = !m_save();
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

bool saveEditedText(TypedSave& typed, AutoSaveThrottle& autoSave, SavedNotice& notice, const QString& what,
                    const std::function<void()>& write) {
    if (!typed.save(what, write))
        return false;
    autoSave.landed();
    notice.saved();
    return true;
}

bool mayRestoreBuiltIn(const std::function<bool(const QString& message, const QString& confirmTitle)>& confirm,
                       const QString& text, const QString& builtInName) {
    if (text.isEmpty())
        return true;
    return confirm && confirm(Texts::textRestoringTheBuiltInTextReplacesTheTextInTheE(),
                              Texts::textRestoreTheBuiltIn1().arg(builtInName));
}
