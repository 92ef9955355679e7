// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/PipelineServices.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shell/ShellPort.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

namespace {
constexpr qint64 kQuickPlayIntervalMs = 1000;
constexpr int kQuickPlayerReleaseDelayMs = 100;
} // namespace

void ShellState::quickPlayProjectVideo(const RProject& project) {
    const QDateTime now = m_global.services().clock.now();
    if (m_lastQuickPlay.isValid() && m_lastQuickPlay.msecsTo(now) < kQuickPlayIntervalMs)
        return;
    m_lastQuickPlay = now;
    if (m_quickPlayer) {
        m_quickPlayer->showQuickPreviewWindow();
        return;
    }
    const auto stored = ObjectStore::object<RProject>(project.projectId);
    if (!stored) {
        m_port.showAlert(QString(), Texts::textProjectNotExist());
        return;
    }
    if (!m_hooks.makeQuickPlayer) {
        LogMan::app().info(QStringLiteral("the quick preview window is not available: ") + stored->fileName);
        return;
    }
    try {
        m_quickPlayer = m_hooks.makeQuickPlayer(*stored);
    } catch (const DomainError& error) {
        m_port.showAlert(QString(), error.localizedDescription());
        return;
    }
    if (!m_quickPlayer)
        return;
    emit changed();
    m_quickPlayer->showQuickPreviewWindow();
}

void ShellState::releaseQuickPlayerViewModels() {
    m_global.services().clock.after(kQuickPlayerReleaseDelayMs, this, [this] {
        m_quickPlayer.reset();
        emit changed();
    });
}
