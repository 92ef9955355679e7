// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/EditorToolbarStreamStateView.h"

#include "editor/TaskEditorViewModel.h"
#include "recording/RecordViewModel.h"
#include "recording/views/StreamStartStopButtonView.h"
#include "settings/SettingsKeys_Live.h"

#include <QHBoxLayout>

// Keeps a start and stop row in its layout while it is wanted and discards it otherwise. The
// sidebar setting, the session, the followed editor and the view's own showing all lead to
// refresh(), which compares the wanted state with m_row and changes nothing when they agree. A
// null editor at construction means that the session's editor is followed. m_editor is the model
// whose tab is read, m_connectedEditor the one whose signal is connected.
EditorToolbarStreamStateView::EditorToolbarStreamStateView(StreamControlServices& services,
                                                           std::shared_ptr<RecordViewModel> recordViewModel,
                                                           TaskEditorViewModel* editor, QWidget* parent)
    : QWidget(parent), m_services(services), m_vm(std::move(recordViewModel)), m_followsSessionEditor(!editor),
      m_editor(editor) {
    setObjectName(QStringLiteral("EditorToolbarStreamStateView"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_hideSidebar = SettingsViewBinding(SettingsKey::stream_project_hidesidebar).onChange(this, [this] { refresh(); });
    connect(m_vm.get(), &RecordViewModel::changed, this, &EditorToolbarStreamStateView::refresh);
    refresh();
}

EditorToolbarStreamStateView::~EditorToolbarStreamStateView() {
    m_hideSidebar.invalidate();
}

void EditorToolbarStreamStateView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void EditorToolbarStreamStateView::dropRow() {
    if (!m_row)
        return;
    // Later: the press that changed the state may still run in the row.
    m_row->hide();
    m_row->deleteLater();
    // Cleared at once: the deferred deletion leaves the pointer set until later, and refresh()
    // would take the old row for one still shown.
    m_row = nullptr;
}

void EditorToolbarStreamStateView::refresh() {
    // A row is built for one editor, so a change of editor drops it, and the end of this method
    // builds a new one if it is still wanted.
    if (m_followsSessionEditor && m_editor != m_vm->taskEditorViewModel) {
        m_editor = m_vm->taskEditorViewModel;
        dropRow();
    }
    if (m_editor != m_connectedEditor) {
        // Without this the former editor's changes would go on calling refresh().
        disconnect(m_editorChanged);
        m_connectedEditor = m_editor;
        if (m_editor)
            m_editorChanged =
                connect(m_editor.data(), &TaskEditorViewModel::changed, this, &EditorToolbarStreamStateView::refresh);
    }
    // The tab is asked only while the sidebar shows.
    const bool shown = SettingsStore::read(SettingsKey::stream_project_hidesidebar) || !m_editor ||
                       m_editor->inspectorView != InspectorViewObject::base;
    if (shown == bool(m_row))
        return;
    if (!shown) {
        dropRow();
        return;
    }
    m_row = new StreamStartStopButtonView(m_services, m_editor, m_vm, true, false, this);
    layout()->addWidget(m_row);
}
