// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordPort.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shell/ShellState.h"
#include "velkkit/DomainError.h"

#include <QTimer>

// Live translation is switched in many places: the language menus, the tiny
// view, the translation chooser, a preset applied to the project. The session
// follows the stored switch itself, so whichever place switched it, an engine
// that lacks its key or host never stays switched on.
void RecordViewModel::followLiveTranslate() {
    m_liveTranslate = project.recordAutoTranslate;
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (m_isResReleased || !change.modifications.contains(project.projectId))
            return;
        const auto stored = ObjectStore::object<RProject>(project.projectId);
        if (!stored || stored->recordAutoTranslate == m_liveTranslate)
            return;
        m_liveTranslate = stored->recordAutoTranslate;
        // After the commit that is being announced: the reaction writes again.
        QTimer::singleShot(0, this, [this, on = m_liveTranslate] { liveTranslateSwitched(on); });
    });
}

void RecordViewModel::liveTranslateSwitched(bool on) {
    const auto stored = ObjectStore::object<RProject>(project.projectId);
    if (!stored || stored->recordAutoTranslate != on)
        return;
    if (on && !isTranslateEngineReady(*stored)) {
        refuseLiveTranslate();
        return;
    }
    SettingsStore::write(SettingsKey::latest_record_translate, on);
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RTask>(task.taskId, [on](RTask& stored) {
                stored.showTransBox = on;
                stored.showText1 = on;
            });
        });
    } catch (const DomainError& e) {
        m_services.port.showError(e.localizedDescription());
    }
}

void RecordViewModel::refuseLiveTranslate() {
    LogMan::app().info(QStringLiteral("live translation needs the settings of its engine: switched off"));
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(project.projectId, [](RProject& stored) { stored.recordAutoTranslate = false; });
        });
    } catch (const DomainError& e) {
        m_services.port.showError(e.localizedDescription());
        return;
    }
    reloadProject();
    m_services.port.openTranslationPreferences();
}

void RecordViewModel::settleLiveTranslateAtStart() {
    if (project.recordTranscribe && project.recordAutoTranslate && !isTranslateEngineReady(project))
        refuseLiveTranslate();
}
