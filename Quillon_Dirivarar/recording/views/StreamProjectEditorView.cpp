// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamProjectEditorView.h"

#include "data/RProject.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/bars/ProjectInspectorView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordViewModel.h"
#include "recording/SidebarWidthMemory.h"
#include "recording/views/StreamEditorHooks.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/ui/ShownText.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The caption rows of the tiny panel as plain lines, newest last, until the
// tiny caption view is set.
class TinyRowsStandIn : public QWidget {
public:
    TinyRowsStandIn(RecordViewModel& record, QWidget* parent) : QWidget(parent), m_record(record) {
        setObjectName(QStringLiteral("tinyRowsStandIn"));
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(14, 10, 14, 10);
        // This stretch stays at index 0. It pushes the lines to the bottom of the panel, and
        // reload() relies on finding it there.
        m_column->addStretch();
        connect(&record, &RecordViewModel::changed, this, [this] { reload(); });
        reload();
    }

private:
    void reload() {
        // Index 1 is taken again and again until the stretch alone is left: with three lines the
        // count goes 4, 3, 2, 1. takeAt() hands the item over without deleting it or its widget,
        // so both are deleted here, the widget first because the item is what leads to it.
        while (m_column->count() > 1) {
            QLayoutItem* item = m_column->takeAt(1);
            delete item->widget();
            delete item;
        }
        for (const RSubtitle& row : m_record.visibleTinyRows()) {
            auto* line = new QLabel(ShownText::forParagraph(row.text), this);
            line->setObjectName(QStringLiteral("tinyRow"));
            line->setWordWrap(true);
            QFont font = line->font();
            // The size grows in proportion to the label's default font: 10 pt becomes 14 pt.
            font.setPointSizeF(font.pointSizeF() * 1.4);
            line->setFont(font);
            m_column->addWidget(line);
        }
    }

    RecordViewModel& m_record;
    QVBoxLayout* m_column;
};

} // namespace

// The widgets are built first, then the observers are connected. The observers report later
// changes only, so the sync methods are called once by hand at the end to take over the current
// tab, width, sidebar setting and mode.
StreamProjectEditorView::StreamProjectEditorView(ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                                                 RecordViewModel& record, const EditorWinHooks& hooks, QWidget* parent)
    : QWidget(parent), m_projectEditor(projectEditor), m_editor(editor), m_record(record),
      m_width(new SidebarWidthMemory(editor.services().clock, this)) {
    setObjectName(QStringLiteral("StreamProjectEditorView"));
    // One of the two pages shows; the hidden one asks for no room, so the tiny
    // panel can be smaller than the editor and its sidebar.
    m_pages = new QVBoxLayout(this);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_pages->setSpacing(0);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("streamSplit"));
    m_splitter->setChildrenCollapsible(false);
    // Without a hook, or when the hook gives no widget, an empty widget takes the place. The
    // sidebar therefore keeps index 1 in the splitter, which the stretch factors and setSizes()
    // below count on.
    m_editorColumn = hooks.makeEditorColumn ? hooks.makeEditorColumn(projectEditor, editor, m_splitter) : nullptr;
    if (!m_editorColumn)
        m_editorColumn = new QWidget(m_splitter);
    m_editorColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_splitter->addWidget(m_editorColumn);
    m_splitter->setStretchFactor(0, 1);

    m_sidebar = new QWidget(m_splitter);
    m_sidebar->setObjectName(QStringLiteral("streamSidebar"));
    auto* column = new QVBoxLayout(m_sidebar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_panelBox = new QVBoxLayout;
    column->addLayout(m_panelBox, 1);
    column->addWidget(new InspectorTabView(editor, true, m_sidebar));
    m_splitter->addWidget(m_sidebar);
    // Factor 0 against the editor's 1 lets a change of the window's width go to the editor column,
    // while the sidebar keeps its width.
    m_splitter->setStretchFactor(1, 0);
    m_sidebar->installEventFilter(this);
    m_pages->addWidget(m_splitter, 1);

    m_tinyPage = new QWidget(this);
    m_tinyPage->setObjectName(QStringLiteral("tinyPage"));
    auto* tinyColumn = new QVBoxLayout(m_tinyPage);
    tinyColumn->setContentsMargins(0, 0, 0, 0);
    m_tinyView =
        StreamEditorHooks::tinyView ? StreamEditorHooks::tinyView(record.project.projectId, m_tinyPage) : nullptr;
    if (!m_tinyView)
        m_tinyView = new TinyRowsStandIn(record, m_tinyPage);
    tinyColumn->addWidget(m_tinyView);
    m_pages->addWidget(m_tinyPage, 1);

    // The signal does not say what changed, so the tab is compared with the one shown; otherwise
    // the panel would be rebuilt, and lose its state, on unrelated changes. m_panelMade is needed
    // because m_shownTab starts as base even before a panel has been made.
    connect(&editor, &TaskEditorViewModel::changed, this, [this] {
        if (!m_panelMade || m_editor.inspectorView != m_shownTab)
            syncPanel();
    });
    connect(&record, &RecordViewModel::winModeChanged, this, &StreamProjectEditorView::syncMode);
    SettingsViewBinding(SettingsKey::stream_project_hidesidebar).onChange(this, [this] { syncSidebar(); });
    SettingsViewBinding(SettingsKey::split_stream_locked).onChange(this, [this] { applyWidthBounds(); });
    // The record keeps its copy of the project's auto scroll current, in either mode.
    const QString projectId = record.project.projectId;
    ObjectStore::observe<RProject>(this, [this, projectId](const RecordChange& change) {
        if (!change.modifications.contains(projectId))
            return;
        if (const auto project = ObjectStore::object<RProject>(projectId))
            m_record.projectRecordAutoScroll = project->recordAutoScroll;
    });
    syncPanel();
    applyWidthBounds();
    // The stored width is applied only while the width is not locked. QSplitter shares out the
    // real width by these numbers when their sum does not match it, so 1000 is a weight for the
    // editor and not a fixed width.
    if (!SettingsStore::read(SettingsKey::split_stream_locked))
        m_splitter->setSizes({1000, int(SettingsStore::read(SettingsKey::split_stream_width))});
    syncSidebar();
    syncMode();
}

StreamProjectEditorView::~StreamProjectEditorView() {
    m_width->cancel();
}

// Exactly one page is visible afterwards. Both the record's signal and the window's applyWinMode()
// call this; a second call with the same mode changes nothing.
void StreamProjectEditorView::syncMode() {
    const bool tiny = m_record.winMode == RecordWinMode::tiny;
    m_splitter->setVisible(!tiny);
    m_tinyPage->setVisible(tiny);
}

void StreamProjectEditorView::syncSidebar() {
    const bool hidden = SettingsStore::read(SettingsKey::stream_project_hidesidebar);
    m_sidebar->setVisible(!hidden);
    if (hidden)
        m_width->cancel();
}

void StreamProjectEditorView::applyWidthBounds() {
    const SidebarWidthMemory::Bounds bounds = SidebarWidthMemory::bounds();
    m_sidebar->setMinimumWidth(bounds.min);
    // A maximum of 0 or less means no upper limit, which Qt expresses as QWIDGETSIZE_MAX; passing
    // 0 on would squeeze the sidebar to nothing.
    m_sidebar->setMaximumWidth(bounds.max > 0 ? bounds.max : QWIDGETSIZE_MAX);
}

// A null result is normal: the tab has no panel here, or its hook is not set. syncPanel() then
// fills the space with a stretch. The memo panel alone is made directly, without a hook.
QWidget* StreamProjectEditorView::makePanel(TaskEditorViewModel& editor, InspectorViewObject tab, QWidget* parent) {
    const QString projectId = editor.project().projectId;
    switch (tab) {
    case InspectorViewObject::base:
        return StreamEditorHooks::livePanel ? StreamEditorHooks::livePanel(projectId, &editor, parent) : nullptr;
    case InspectorViewObject::files:
        return StreamEditorHooks::recordingFiles ? StreamEditorHooks::recordingFiles(projectId, parent) : nullptr;
    case InspectorViewObject::llmRole:
    case InspectorViewObject::llmchat:
    case InspectorViewObject::kits:
        return StreamEditorHooks::sidebarPanel ? StreamEditorHooks::sidebarPanel(editor, tab, parent) : nullptr;
    case InspectorViewObject::memo:
        return memoPanel(projectId, parent, editorHistoryStep(editor));
    case InspectorViewObject::chapters:
    case InspectorViewObject::quickEditor:
    case InspectorViewObject::subtitleStyle:
    case InspectorViewObject::export_:
        break;
    }
    return nullptr;
}

void StreamProjectEditorView::syncPanel() {
    if (m_panel) {
        m_panelBox->removeWidget(m_panel);
        // The old panel leaves the layout at once but is deleted in a later turn, because the tab
        // change may have been started by code of that panel that is still running.
        m_panel->deleteLater();
        m_panel = nullptr;
    }
    // The tab and the flag are set before the panel is made, so a change signal sent during
    // makePanel() finds the tab already current and does not start a second build.
    m_shownTab = m_editor.inspectorView;
    m_panelMade = true;
    m_panel = makePanel(m_editor, m_shownTab, m_sidebar);
    if (m_panel)
        m_panelBox->addWidget(m_panel, 1);
    else
        m_panelBox->addStretch(1);
    // Only the newest filler stays.
    for (int i = m_panelBox->count() - 1; i >= 0; --i) {
        QLayoutItem* item = m_panelBox->itemAt(i);
        // Going backwards keeps the lower indices valid while items are taken out. After two tabs
        // without a panel the box holds two fillers: index 1 is the last and stays, index 0 goes.
        // With a panel present, a filler goes wherever it is.
        if (item->spacerItem() && (m_panel || i != m_panelBox->count() - 1))
            delete m_panelBox->takeAt(i);
    }
}

bool StreamProjectEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_sidebar) {
        if (event->type() == QEvent::Resize)
            m_width->widthChanged(static_cast<QResizeEvent*>(event)->size().width());
        else if (event->type() == QEvent::Hide)
            m_width->cancel();
    }
    // The sidebar is only watched: the event goes on to it, so its own resizing and hiding work as
    // usual.
    return QWidget::eventFilter(watched, event);
}
