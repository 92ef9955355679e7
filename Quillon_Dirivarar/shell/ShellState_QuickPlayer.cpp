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
// Opens the one quick preview window for a project and later retires it. A request first passes a
// time limit, then either shows the player already held in m_quickPlayer or has the maker hook
// build one from the stored project, not from the caller's copy. A retired player moves to
// m_releasedQuickPlayers, which frees the slot at once while the object itself lives on for a
// short delay.
constexpr qint64 kQuickPlayIntervalMs = 1000;
constexpr int kQuickPlayerReleaseDelayMs = 100;
} // namespace

void ShellState::quickPlayProjectVideo(const RProject& project) {
    const QDateTime now = m_global.services().clock.now();
    // A call 400 ms after the last accepted one is ignored and one after 1000 ms passes. An
    // ignored call leaves the mark alone, while an accepted one counts even if no window comes of
    // it.
    if (m_lastQuickPlay.isValid() && m_lastQuickPlay.msecsTo(now) < kQuickPlayIntervalMs)
        return;
    m_lastQuickPlay = now;
    if (m_quickPlayer) {
        m_quickPlayer->showQuickPreviewWindow();
        return;
    }
    const auto stored = ObjectStore::object<RProject>(project.projectId);
    if (!stored) {
        m_port.showFailure(QString(), Texts::textProjectNotExist());
        return;
    }
    const std::optional<QString> mediaChange = takeChangedMedia(*stored);
    if (!m_hooks.makeQuickPlayer) {
        LogMan::app().info(QStringLiteral("the quick preview window is not available: ") + stored->fileName);
        return;
    }
    try {
        // Read from the store again, after takeChangedMedia; the earlier copy serves only if the
        // record is gone by now.
        m_quickPlayer = m_hooks.makeQuickPlayer(ObjectStore::object<RProject>(stored->projectId).value_or(*stored));
    } catch (const DomainError& error) {
        // An empty text: the reason has been told already.
        if (!error.localizedDescription().isEmpty())
            m_port.showFailure(QString(), error.localizedDescription());
        return;
    }
    if (!m_quickPlayer)
        return;
    emit changed();
    m_quickPlayer->showQuickPreviewWindow();
    // Over the window it concerns.
    if (mediaChange)
        m_port.showAlert(QString(), *mediaChange);
}

void ShellState::releaseQuickPlayerViewModels(const QuickPlayer* player) {
    if (!player || m_quickPlayer.get() != player)
        return;
    m_releasedQuickPlayers.push_back(std::move(m_quickPlayer));
    emit changed();
    // The pointer is only compared, never followed, so it may outlive its player, as after
    // dropQuickPlayers.
    m_global.services().clock.after(kQuickPlayerReleaseDelayMs, this, [this, player] {
        // Only that player: a newer one made meanwhile stays.
        std::erase_if(m_releasedQuickPlayers, [player](const auto& held) { return held.get() == player; });
    });
}

void ShellState::dropQuickPlayers() {
    m_quickPlayer.reset();
    m_releasedQuickPlayers.clear();
}

void ShellState::setQuickPlayerMaker(std::function<std::unique_ptr<QuickPlayer>(const RProject& project)> maker) {
    m_hooks.makeQuickPlayer = std::move(maker);
    emit changed();
}
