// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/ProjectInspectorView.h"

#include "data/RProject.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/BarStyle.h"
#include "editorwin/bars/InspectorTabs.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// Holds the inspector's two halves, the tab bar and the panel area above it, and the functions
// that make the memo panel and join both into a column. The two widgets do not know each other:
// they share the editor's inspectorView. A click or menu choice writes that field and then emits
// the editor's changed signal, upon which the bar recolours its cells and the panel area swaps its
// panel. The order matters, as both read the field when the signal arrives. The bar also watches
// the project's record for requests to show the memo.
InspectorTabView::InspectorTabView(TaskEditorViewModel& editor, bool isStreamProject, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_isStreamProject(isStreamProject) {
    setObjectName(QStringLiteral("InspectorTabView"));
    setFixedHeight(27);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    connect(&m_editor, &TaskEditorViewModel::changed, this, &InspectorTabView::reload);
    // A switch turned in another editor window shows here at once.
    for (const TabItem& tab : InspectorTabs::tabs(m_isStreamProject))
        if (tab.binding)
            SettingsViewBinding(*tab.binding).onChange(this, [this] { reload(); });
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        // Other projects' records are observed too, so the change is narrowed to this editor's
        // project.
        if (change.modifications.contains(m_editor.project().projectId))
            followMemoRequest();
    });
    reload();
}

// Reacts only when the request goes from off to on. The first change with showMemo set reveals the
// memo; a later edit of the same project finds m_memoAsked already true and leaves the user on the
// tab they have chosen since. A hidden bar does nothing here, because showEvent() takes up the
// stored request.
void InspectorTabView::followMemoRequest() {
    const auto project = ObjectStore::object<RProject>(m_editor.project().projectId);
    const bool asked = project && project->showMemo;
    const bool newRequest = asked && !m_memoAsked;
    // Updated on every call, also when the request is gone, so that the next one counts as new.
    m_memoAsked = asked;
    // Cleared the next time the bar comes on screen.
    if (newRequest && isVisible())
        InspectorTabs::revealMemoIfAsked(m_editor, false);
}

// Discards all cells and makes them again, because the set of visible tabs as well as the current
// one may have changed.
void InspectorTabView::reload() {
    BarStyle::clearLayout(m_row);
    const QColor accent = BarStyle::lightScheme() ? QColor(0, 122, 255) : QColor(255, 149, 0);
    for (const TabItem& tab : InspectorTabs::tabs(m_isStreamProject)) {
        if (!InspectorTabs::isVisible(tab, m_isStreamProject))
            continue;
        auto* cell = new QToolButton(this);
        cell->setObjectName(QStringLiteral("tab:") + QString::number(int(tab.tabObj)));
        cell->setAutoRaise(true);
        cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        cell->setToolTip(tab.help);
        cell->setAccessibleName(tab.text);
        const bool current = m_editor.inspectorView == tab.tabObj;
        cell->setIcon(BarStyle::tintedIcon(tab.iconName, current ? accent : BarStyle::secondary(), 14));
        cell->setIconSize(QSize(18, 14));
        // The current cell is clear; the others lie on the control background.
        cell->setBackgroundRole(QPalette::Button);
        cell->setAutoFillBackground(!current);
        // Copies the tab's value, since the list that the loop variable refers to is gone by the
        // time of a click.
        connect(cell, &QToolButton::clicked, this, [this, tab = tab.tabObj] {
            m_editor.inspectorView = tab;
            emit m_editor.changed();
        });
        m_row->addWidget(cell);
    }
}

void InspectorTabView::fillContextMenu(QMenu& menu) {
    for (const auto& entry : InspectorTabs::tabBarMenu(m_isStreamProject, m_editor.inspectorView)) {
        switch (entry.kind) {
        case InspectorTabs::MenuEntry::Kind::divider:
            menu.addSeparator();
            break;
        case InspectorTabs::MenuEntry::Kind::toggle: {
            QAction* action = menu.addAction(BarStyle::tintedIcon(entry.iconName, BarStyle::secondary()), entry.text);
            action->setCheckable(true);
            // Set before the connection below is made; toggled also fires for setChecked(), so the
            // other order would write the setting back while the menu is being filled.
            action->setChecked(entry.checked);
            // The entry lives only as long as the loop, so the lambda takes a copy of its pointer
            // to the setting.
            const Setting<bool>* binding = entry.binding;
            connect(action, &QAction::toggled, this, [this, binding](bool on) {
                SettingsStore::write(*binding, on);
                reload();
            });
            break;
        }
        case InspectorTabs::MenuEntry::Kind::setDefault: {
            QAction* action = menu.addAction(BarStyle::tintedIcon(entry.iconName, BarStyle::secondary()), entry.text);
            action->setToolTip(Texts::textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu());
            connect(action, &QAction::triggered, this, [this] { InspectorTabs::setCurrentAsDefault(m_editor); });
            break;
        }
        // tabBarMenu() makes no jump entries; the case only completes the switch.
        case InspectorTabs::MenuEntry::Kind::jump:
            break;
        }
    }
}

void InspectorTabView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Takes up a request made while the bar was hidden, and clears one that was already revealed
    // while it was visible.
    InspectorTabs::revealMemoIfAsked(m_editor, true);
    // The request has been dealt with, so the next showMemo counts as new in followMemoRequest().
    m_memoAsked = false;
}

void InspectorTabView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu;
    fillContextMenu(menu);
    // exec() returns only when the menu has closed, so a menu on the stack lives long enough.
    menu.exec(event->globalPos());
}

// The memo field takes all spare height through its stretch of 1, and the hint keeps its natural
// height below. historyStep is handed to the memo field as its fallback for undo and redo.
QWidget* memoPanel(const QString& projectId, QWidget* parent, std::function<void(bool redo)> historyStep) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("memoPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 12);
    auto* editorBox = new QVBoxLayout;
    editorBox->setContentsMargins(16, 0, 16, 6);
    auto* memo = new ProjectMemoEditorView(projectId, panel);
    memo->setHistoryFallback(std::move(historyStep));
    memo->setMinimumHeight(80);
    memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editorBox->addWidget(memo);
    column->addLayout(editorBox, 1);
    auto* hint = new QLabel(Texts::textProjectNotesTemporarilyRecordSomeInformation(), panel);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignHCenter);
    QFont footnote = hint->font();
    // Scales the label's own size, so a 12 point font gives 10.2 points.
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    hint->setFont(footnote);
    BarStyle::setTextColor(hint, BarStyle::tertiary());
    column->addWidget(hint);
    return panel;
}

// Knows the memo panel only and answers null for other tabs, which the inspector shows as an empty
// area. The id and the history step are captured by value, so the factory can outlive the caller's
// arguments.
ProjectInspectorView::PanelFactory standardPanels(const QString& projectId,
                                                  std::function<void(bool redo)> historyStep) {
    return [projectId, historyStep](InspectorViewObject tab, QWidget* parent) -> QWidget* {
        if (tab == InspectorViewObject::memo)
            return memoPanel(projectId, parent, historyStep);
        return nullptr;
    };
}

// Guards the editor with a QPointer: a panel may keep this function longer than the editor lives,
// and the step then does nothing.
std::function<void(bool redo)> editorHistoryStep(TaskEditorViewModel& editor) {
    return [held = QPointer<TaskEditorViewModel>(&editor)](bool redo) {
        if (!held)
            return;
        if (redo)
            held->redo();
        else
            held->undo();
    };
}

// Asks the extra factory first and falls back to the standard panels when there is none or it
// returns null, so a caller can add panels or replace the memo. The project id is read once here,
// so the memo panel stays tied to the project the editor has at this moment. The column is always
// set up as a normal project, without a player area.
QWidget* makeInspectorColumn(TaskEditorViewModel& editor, MPlayerViewModel* player, QWidget* parent,
                             ProjectInspectorView::PanelFactory extra) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("inspectorTabsColumn"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new ProjectInspectorView(
                          editor, player, nullptr,
                          [extra, standard = standardPanels(editor.project().projectId, editorHistoryStep(editor))](
                              InspectorViewObject tab, QWidget* parent) -> QWidget* {
                              if (extra)
                                  if (QWidget* panel = extra(tab, parent))
                                      return panel;
                              return standard(tab, parent);
                          },
                          holder),
                      1);
    // Added after the inspector without a stretch, so the bar keeps its fixed height at the
    // bottom.
    column->addWidget(new InspectorTabView(editor, false, holder));
    return holder;
}

ProjectInspectorView::ProjectInspectorView(TaskEditorViewModel& editor, MPlayerViewModel* player, QWidget* playerArea,
                                           PanelFactory panels, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_player(player), m_playerArea(playerArea), m_panels(std::move(panels)) {
    setObjectName(QStringLiteral("ProjectInspectorView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_playerArea) {
        // Reparenting makes this widget the owner, so the player area is destroyed together with
        // the inspector.
        m_playerArea->setParent(this);
        column->addWidget(m_playerArea);
    }
    m_panelStack = new QVBoxLayout;
    column->addLayout(m_panelStack, 1);
    // The changed signal comes for many reasons, and rebuilding each time would throw away the
    // panel the user is working in. It is replaced only for another tab; while there is no panel,
    // the factory is asked again at each change.
    connect(&m_editor, &TaskEditorViewModel::changed, this, [this] {
        if (m_editor.inspectorView != m_shownTab || !m_panel)
            showCurrentPanel();
    });
    showCurrentPanel();
}

void ProjectInspectorView::showCurrentPanel() {
    if (m_panel) {
        m_panelStack->removeWidget(m_panel);
        // Deletion waits for the event loop, since the tab change may have been started from
        // within the old panel.
        m_panel->deleteLater();
        m_panel = nullptr;
    }
    m_shownTab = m_editor.inspectorView;
    // Both a missing factory and a null answer leave the area empty.
    m_panel = m_panels ? m_panels(m_shownTab, this) : nullptr;
    if (m_panel)
        m_panelStack->addWidget(m_panel);
}

// Hides the docked player area while the preview floats and puts a top margin of 16 in its place.
// On docking again the margin goes back to 0 and the subtitles are reloaded after a delay.
// Repeating the current state does nothing, so no second reload is scheduled.
void ProjectInspectorView::setFloatPreviewWindow(bool floating) {
    if (floating == m_floating)
        return;
    m_floating = floating;
    if (m_playerArea)
        m_playerArea->setVisible(!floating);
    m_panelStack->setContentsMargins(0, floating ? 16 : 0, 0, 0);
    if (!floating) {
        // The delayed call holds a guarded pointer, as the player may be missing or destroyed by
        // then.
        QPointer<MPlayerViewModel> player = m_player;
        m_editor.services().clock.after(300, this, [player] {
            if (player)
                player->reloadSubtitles(true);
        });
    }
}

// Only the change from hidden to shown schedules a subtitle reload; hiding just records the state.
void ProjectInspectorView::setPreviewShown(bool shown) {
    if (shown == m_previewShown)
        return;
    m_previewShown = shown;
    if (shown) {
        QPointer<MPlayerViewModel> player = m_player;
        m_editor.services().clock.after(300, this, [player] {
            if (player)
                player->player().reloadProjectSubtitles();
        });
    }
}

void ProjectInspectorView::fillInspectorMenu(QMenu& menu) {
    // QMenu does not show its actions' tooltips by default, so the note on the current tab would
    // stay unseen.
    menu.setToolTipsVisible(true);
    for (const auto& entry : InspectorTabs::inspectorMenu(false, m_editor.inspectorView)) {
        QAction* action = menu.addAction(BarStyle::tintedIcon(entry.iconName, BarStyle::secondary()), entry.text);
        action->setEnabled(entry.enabled);
        if (entry.tab == m_editor.inspectorView)
            action->setToolTip(Texts::textThisTabIsShownNow());
        connect(action, &QAction::triggered, this, [this, tab = entry.tab] {
            m_editor.inspectorView = tab;
            emit m_editor.changed();
        });
    }
}

void ProjectInspectorView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu;
    fillInspectorMenu(menu);
    menu.exec(event->globalPos());
}

// Sets a floor for the width only: a layout hint of 280 by 200 becomes 350 by 200, while one of
// 420 by 200 stays as it is.
QSize ProjectInspectorView::minimumSizeHint() const {
    return QWidget::minimumSizeHint().expandedTo(QSize(350, 0));
}

// Passes the inspector's width to the player only when the preview is docked and the editor uses
// one of the two hstack layouts; in other layouts the player's width is left alone. The view model
// is tested first because the layout is read through it.
void ProjectInspectorView::syncPlayerWidth() {
    if (m_floating || !m_player || !m_player->taskEditorViewModel())
        return;
    const EditorLayout layout = m_player->taskEditorViewModel()->projectEditorLayout();
    if (layout == EditorLayout::hstack || layout == EditorLayout::hstackLeft)
        m_player->updateViewWidth(width());
}

void ProjectInspectorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    syncPlayerWidth();
}

void ProjectInspectorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing need not bring a resize with it, so the width is passed on here as well.
    syncPlayerWidth();
}
