// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class RecordViewModel;
class StreamStartStopButtonView;
class TaskEditorViewModel;
struct StreamControlServices;

// The live editor toolbar's state item: the start and stop row, at the
// item's trailing end, whenever the window does not show the live control
// panel (which has a row of its own): while its option sidebar is hidden, or
// while the inspector shows another tab than the panel's. Otherwise empty.
// It follows the sidebar setting and the inspector tab at once. Main thread.
class EditorToolbarStreamStateView : public QWidget {
    Q_OBJECT
public:
    // The editor model is the one whose inspector tab is followed: the
    // window's own, or else the one linked to the session, taken again
    // whenever the session changes.
    EditorToolbarStreamStateView(StreamControlServices& services, std::shared_ptr<RecordViewModel> recordViewModel,
                                 TaskEditorViewModel* editor, QWidget* parent = nullptr);
    ~EditorToolbarStreamStateView() override;

    // The row, while it is shown.
    StreamStartStopButtonView* row() const { return m_row; }

protected:
    // The window links its editor model to the session around its showing.
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void dropRow();

    StreamControlServices& m_services;
    std::shared_ptr<RecordViewModel> m_vm;
    bool m_followsSessionEditor;
    QPointer<TaskEditorViewModel> m_editor;
    QPointer<TaskEditorViewModel> m_connectedEditor;
    QMetaObject::Connection m_editorChanged;
    QPointer<StreamStartStopButtonView> m_row;
    SettingsObservation m_hideSidebar;
};
