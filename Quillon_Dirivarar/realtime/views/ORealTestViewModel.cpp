// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/views/ORealTestViewModel.h"

#include "platform/settings/SettingsStore.h"
#include "settings/LiveSettings.h"
#include "settings/SettingsKeys_Live.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

// Applies writes to the marks the test window and its views share, and tells listeners by signal.
// The connect and demo marks signal only on a real change, so a listener that writes the same
// value back starts no loop, while the close mark signals on every write. The prompt reset touches
// no mark and goes straight to the settings store.
void ORealTestViewModel::setWinCloseMark(bool value) {
    m_winCloseMark = value;
    emit winCloseMarkChanged();
}

void ORealTestViewModel::setConnectMark(bool value) {
    if (m_connectMark == value)
        return;
    m_connectMark = value;
    emit connectMarkChanged(value);
}

void ORealTestViewModel::setSendingDemoA(bool value) {
    if (m_sendingDemoA == value)
        return;
    m_sendingDemoA = value;
    // Both demo marks share this signal, which carries no value, so a listener has to read both
    // marks again.
    emit sendingDemoChanged();
}

void ORealTestViewModel::setSendingDemoB(bool value) {
    if (m_sendingDemoB == value)
        return;
    m_sendingDemoB = value;
    emit sendingDemoChanged();
}

void ORealTestViewModel::resetSystemPrompt(bool confirm) {
    // Without confirm the stored prompt is replaced unasked; a refusal leaves it as it was.
    if (confirm && !MacOSKit::confirm(Texts::textReplaceCurrentSystemPromptToDefaultPrompt()))
        return;
    // The interface language in use is the one the prompt asks for.
    SettingsStore::write(SettingsKey::openai_realtime_system_prompt,
                         LiveSettings::defaultRealtimeSystemPrompt({InterfaceLanguage::inForce()}));
}
