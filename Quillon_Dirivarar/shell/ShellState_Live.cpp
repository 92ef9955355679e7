// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "data/ProjectDBHelper.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "shell/ShellPort.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

QString expandDatePlaceholders(const QString& text, const QDateTime& now) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^}]+)\\}\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(from, match.capturedStart() - from);
        out += QLocale::c().toString(now, match.captured(1));
        from = match.capturedEnd();
    }
    return out + text.mid(from);
}

QString expandDatePlaceholders(const QString& text) {
    return expandDatePlaceholders(text, QDateTime::currentDateTime());
}

void ShellState::createNamedLiveProject() {
    m_newStreamProjectName = expandDatePlaceholders(SettingsStore::read(SettingsKey::new_stream_project_name_format));
    emit changed();
    startRecordStreamProject();
}

void ShellState::startRecordStreamProject() {
    LogMan::app().info(QStringLiteral("start to record stream transcribe project."));
    const RProject inserted =
        ProjectDBHelper::insertStreamProject(m_global.services().newProjects, m_newStreamProjectName);
    ProjectViewModel::make(m_global.services(), inserted)
        ->createStreamTask(SettingsStore::read(SettingsKey::latest_threads));
    const RProject project = ObjectStore::object<RProject>(inserted.projectId).value_or(inserted);
    m_global.reloadProjects();
    if (m_isProjectOptionsSidebarShow)
        QTimer::singleShot(0, this, [this, project] { selectOnlyProject(project); });
    else
        QTimer::singleShot(0, this, [this, project] { m_port.openStreamProjectEditor(project); });
}
