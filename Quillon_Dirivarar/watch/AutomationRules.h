// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "data/RTemplate.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of a project's automation panel, apart from its widgets.
namespace AutomationRules {

// The AI choice that runs the on-device summary (hidden here, kept when stored).
inline constexpr const char* kOnDeviceSummary = "Macos26Summary";

// The collapsed header's codes of the switches that are on, in the fixed
// order B R M Z J A E @ S, joined by one space.
QString headerCodes(const RProject& project);
// The actions menu face: the symbols of the switches that are on, in menu
// order; empty when none is (the face then reads " - ").
QStringList menuIcons(const RProject& project);

// The export templates on offer (a menu name, by mOrder) and the
// JavaScript processors (a menu name, not the library "syslib").
QList<RTemplate> sysTemplates();
QList<RJs> jsProcessors();
// The roles the AI row offers: not deleted, quick access, a rule that works
// on the whole project (2, 3, 4 or 6), by name.
QList<RLLMRole> quickAccessRoles();
// The export choices' options: "srt" first, then the templates.
QList<std::pair<QString, QString>> exportOptions();

// The reactions to changed automation fields of one project: each changed
// field is remembered in its setting, then linked fields are adjusted
// (merging and re-transcribing exclude each other and keep a snapshot; the
// dictionary keeps a snapshot; export and e-mail take the remembered
// template, folder, recipients and content when they have none). An
// adjustment is a change too, and is remembered the same way. Main thread.
void reactToChanges(const RProject& before, const RProject& after);

} // namespace AutomationRules

// Runs the reactions for one project while it lives: compares each stored
// change of the project with what it saw last, whoever wrote it.
class AutomationWatcher : public QObject {
    Q_OBJECT
public:
    AutomationWatcher(QString projectId, QObject* parent = nullptr);
    const QString& projectId() const { return m_projectId; }

signals:
    // The project changed (after the reactions ran).
    void projectChanged();

private:
    void onChange();

    QString m_projectId;
    RProject m_seen;
};
