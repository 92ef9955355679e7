// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PrefViewModel.h"

#include "data/ProjectDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/PrefPanes.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/LogMan.h"

namespace {

// Loads the settings project into a copy held by the view model, makes it when the store lacks it,
// and fills its empty languages from the last choices. The constructor runs both steps in that
// order, since the second needs the loaded project. Afterwards the copy changes only through
// refreshSysCompileProject(), while the setters store a value and emit their signal.
QString settingsProjectKey() {
    return QString::fromLatin1(PrefViewModel::settingsProjectId);
}

// The settings project, made first when the launch did not make it.
RProject readSettingsProject() {
    const QString key = settingsProjectKey();
    if (auto stored = ObjectStore::object<RProject>(key))
        return *stored;
    LogMan::app().warn(QStringLiteral("the settings project is missing; it is made anew"));
    ProjectDBHelper::initSystemCompileProject();
    // When creating it did not help either, a default project is used, so the caller gets a value
    // in any case.
    return ObjectStore::object<RProject>(key).value_or(RProject());
}

// Fills the project's empty translation languages from the latest choices.
void fillTranslationLanguages(RProject& project) {
    const QString from = SettingsStore::read(SettingsKey::latest_auto_trans_from);
    const QString to = SettingsStore::read(SettingsKey::latest_auto_trans_to);
    // Collects only the fields filled here, so the write leaves the project's other fields out.
    // With an empty source language, a set target and "en" as the last source, it holds one entry.
    QList<WriteTxn::FieldValue> changes;
    if (project.autoTransFrom.isEmpty() && !from.isEmpty()) {
        project.autoTransFrom = from;
        changes.append(WriteTxn::assign(&RProject::autoTransFrom, from));
    }
    if (project.autoTransTo.isEmpty() && !to.isEmpty()) {
        project.autoTransTo = to;
        changes.append(WriteTxn::assign(&RProject::autoTransTo, to));
    }
    // Without a project identifier there is no record to address, and the languages stay in the
    // copy alone.
    if (changes.isEmpty() || project.projectId.isEmpty())
        return;
    ObjectStore::write([&](WriteTxn& t) { t.setFields<RProject>(project.projectId, changes); });
}

} // namespace

PrefViewModel::PrefViewModel(QObject* parent) : QObject(parent), m_selectedTab(PrefPaneId::general) {
    m_sysCompileProject = readSettingsProject();
    fillTranslationLanguages(m_sysCompileProject);
}

PrefViewModel::~PrefViewModel() = default;

void PrefViewModel::setSelectedTab(const QString& tab) {
    m_selectedTab = tab;
    emit selectedTabChanged(tab);
}

void PrefViewModel::setTranslateTestInstructionText(const QString& text) {
    m_instruction = text;
    emit translateTestTextsChanged();
}

void PrefViewModel::setTranslateTestTemplateText(const QString& text) {
    m_template = text;
    emit translateTestTextsChanged();
}

void PrefViewModel::setTranslateTestResultText(const QString& text) {
    m_result = text;
    emit translateTestTextsChanged();
}

void PrefViewModel::refreshSysCompileProject() {
    // If the record is gone, the previous copy is kept; the signal goes out in both cases.
    if (auto stored = ObjectStore::object<RProject>(settingsProjectKey()))
        m_sysCompileProject = *stored;
    emit sysCompileProjectChanged();
}

std::optional<RProject> PrefViewModel::projectForGptTest() {
    const QList<RProject> projects = ProjectDBHelper::allProjects();
    if (projects.isEmpty())
        return std::nullopt;
    // Nothing is sorted here: the choice rests on the order in which allProjects() returns them.
    return projects.last();
}
