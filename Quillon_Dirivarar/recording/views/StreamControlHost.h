// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "recording/views/StreamControlView.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class ProjectEditorViewModel;
class RecordViewModel;
class TaskEditorViewModel;
struct StreamControlServices;

// The view models of one live control panel that knows only its project:
// the project editor model, the editor model of the latest task (a live
// project without a task gets its first one), and the project's one session
// model, lent by the registry for the whole run. The session works on the
// live rows through the latest bundle's editor model; when a bundle goes,
// that link goes with it while the session stays.
class StreamControlViewModels {
public:
    // None when no project has the identifier.
    static std::unique_ptr<StreamControlViewModels> make(StreamControlServices& services, const QString& projectId);
    ~StreamControlViewModels();

    ProjectEditorViewModel& projectEditorViewModel() const { return *m_projectEditor; }
    TaskEditorViewModel* taskEditorViewModel() const { return m_editor; }
    const std::shared_ptr<RecordViewModel>& recordViewModel() const { return m_vm; }
    const RProject& project() const { return m_project; }

private:
    StreamControlViewModels() = default;

    RProject m_project;
    std::unique_ptr<ProjectEditorViewModel> m_projectEditor;
    QPointer<TaskEditorViewModel> m_editor;
    std::shared_ptr<RecordViewModel> m_vm;
};

// The host of a live project's control panel where only the project's
// identifier is known: the project list's options column (isInBatchSet
// false) and the batch panel over its first project (true). It builds its
// bundle when it is made and keeps it while it lives; another project makes
// another host. A host for a project that does not exist shows an empty
// column; a project deleted while it is shown takes the panel with it.
class StreamControlViewWrapper : public QWidget {
    Q_OBJECT
public:
    StreamControlViewWrapper(StreamControlServices& services, const QString& projectId, bool isInBatchSet,
                             QWidget* parent = nullptr);
    ~StreamControlViewWrapper() override;

    QString projectId() const { return m_projectId; }
    bool isInBatchSet() const { return m_isInBatchSet; }
    // None while the column is empty.
    StreamControlViewModels* viewModels() const { return m_viewModels.get(); }
    StreamControlView* panel() const { return m_panel; }

private:
    void dropPanel();

    QString m_projectId;
    bool m_isInBatchSet;
    // The panel goes before the models it shows.
    std::unique_ptr<StreamControlViewModels> m_viewModels;
    QPointer<StreamControlView> m_panel;
};

// The factories the launch hands to the places that show live controls;
// each finds the services given to setStreamControlServices() and makes
// nothing without them, or without a live project of that identifier.
// The options column and the batch panel: the host above.
QWidget* makeStreamControlHost(const QString& projectId, bool isInBatchSet, QWidget* parent);
// The live editor's option sidebar: the panel with its row pinned below the
// options, over the project's session and the editor model linked to it when
// it is made (the window's own editor model, given, is taken instead).
QWidget* makeStreamEditorSidebarPanel(const QString& projectId, QWidget* parent);
QWidget* makeStreamEditorSidebarPanelFor(const QString& projectId, TaskEditorViewModel* editor, QWidget* parent);
// The live editor toolbar's state item; it follows the inspector tab of the
// editor model linked to the session, or of the window's own when given.
QWidget* makeStreamToolbarStateItem(const QString& projectId, QWidget* parent);
QWidget* makeStreamToolbarStateItemFor(const QString& projectId, TaskEditorViewModel* editor, QWidget* parent);
