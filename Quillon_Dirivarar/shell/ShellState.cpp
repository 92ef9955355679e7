// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "platform/settings/SettingsStore.h"
#include "player/AudioClipPlayHandler.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "shell/ShellPort.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

ShellState::ShellState(GlobalViewModel& global, ShellPort& port, ShellHooks hooks, QObject* parent)
    : QObject(parent), m_global(global), m_port(port), m_hooks(std::move(hooks)),
      m_sortOrder(defaultProjectSortOrder()), m_seenSelection(global.selection) {
    m_global.sortOrder = projectLessThan(m_sortOrder);
    connect(&m_global, &GlobalViewModel::changed, this, &ShellState::onGlobalChanged);
}

int ShellState::maxCPUCount(int processorCount) {
    return std::max(0, std::min(processorCount - 2, 8));
}

void ShellState::setProjectOptionsSidebarShow(bool show) {
    if (m_isProjectOptionsSidebarShow == show)
        return;
    m_isProjectOptionsSidebarShow = show;
    emit changed();
}

void ShellState::dismissToast() {
    if (!m_toastShown)
        return;
    m_toastShown = false;
    emit changed();
}

// ---- Order and selection ---------------------------------------------------------

void ShellState::onGlobalChanged() {
    // Every change of the selection, whoever made it (the table, the run
    // queue moving on, new projects being selected), passes here. While work
    // over many projects runs, the rows it takes away leave the selection a
    // slice at a time: the selection is taken once, when the work's end reads
    // the list again.
    if (m_global.selection == m_seenSelection || m_global.isBulkWorkRunning())
        return;
    m_seenSelection = m_global.selection;
    onSelectionChanged(m_seenSelection);
}

void ShellState::setSortOrder(const ProjectSortOrder& order) {
    m_sortOrder = order;
    m_global.sortOrder = projectLessThan(order);
    emit m_global.changed();
    emit changed();
}

void ShellState::setSelection(const QSet<QString>& projectIds) {
    if (m_global.selection == projectIds)
        return;
    m_global.selection = projectIds;
    emit m_global.changed();
}

void ShellState::onSelectionChanged(const QSet<QString>& projectIds) {
    // As stored now, in the list's order; one the list has and the store no
    // longer gives stays as listed.
    QStringList listed;
    QHash<QString, const RProject*> asListed;
    for (const RProject& p : m_global.projects)
        if (projectIds.contains(p.projectId)) {
            listed.append(p.projectId);
            asListed.insert(p.projectId, &p);
        }
    QHash<QString, RProject> stored;
    for (RProject& p : ObjectStore::objectsWithKeys<RProject>(listed))
        stored.insert(p.projectId, std::move(p));
    QList<RProject> picked;
    picked.reserve(listed.size());
    for (const QString& id : std::as_const(listed))
        picked.append(stored.value(id, *asListed.value(id)));
    m_selectionProjects = picked;
    std::stable_sort(m_selectionProjects.begin(), m_selectionProjects.end(), projectLessThan(m_sortOrder));
    QStringList ids;
    for (const RProject& p : m_selectionProjects)
        ids.append(p.projectId);
    m_selectionProjectsKeyString = ids.join(QLatin1Char('-'));
    if (!m_isProjectOptionsSidebarShow && !m_selectionProjects.isEmpty())
        m_isProjectOptionsSidebarShow = true;
    if (!picked.isEmpty())
        SettingsStore::write(SettingsKey::latest_open_project_id, std::optional<QString>(picked.first().projectId));
    emit changed();
}

void ShellState::selectOnlyProject(const RProject& project) {
    setSelection({});
    setSelection({project.projectId});
}

void ShellState::selectFirstProject() {
    if (!m_global.projects.isEmpty())
        selectOnlyProject(m_global.projects.first());
}

void ShellState::setProjectPriority(qint64 priority) {
    m_projectPriority = priority;
    if (priority < 0) {
        emit changed();
        return;
    }
    m_global.setPriorityOfSelectedProjects(priority);
    m_projectPriority = -1;
    emit changed();
}

void ShellState::restoreLastOpenedProject() {
    const auto remembered = SettingsStore::read(SettingsKey::latest_open_project_id);
    PipelineClock& clock = m_global.services().clock;
    // The choice is made a moment after the list appears; a project the person
    // (or a file on the command line) selected meanwhile stays selected.
    if (!remembered || remembered->isEmpty()) {
        clock.after(300, this, [this] {
            if (m_global.selection.isEmpty())
                selectFirstProject();
        });
        return;
    }
    const auto found = std::find_if(m_global.projects.begin(), m_global.projects.end(),
                                    [&](const RProject& p) { return p.projectId == *remembered; });
    if (found == m_global.projects.end())
        return;
    const RProject project = *found;
    clock.after(100, this, [this, project] {
        if (m_global.selection.isEmpty())
            selectOnlyProject(project);
    });
}

// ---- Toast and rating ----------------------------------------------------------------

void ShellState::showToast(const QString& text) {
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            m_toastText = text;
            m_toastShown = true;
            emit changed();
        },
        Qt::QueuedConnection);
}

void ShellState::scheduleRateRequest() {
    m_global.services().clock.after(2000, this, [this] { requestAppRating(); });
}

void ShellState::requestAppRating() {
    if (m_port.promptForRating() && SettingsStore::read(SettingsKey::enable_analytics))
        m_port.trackEvent(QStringLiteral("Rate Request"));
}
