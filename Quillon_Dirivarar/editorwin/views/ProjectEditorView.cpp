// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/views/ProjectEditorView.h"

#include "editor/TaskEditorViewModel.h"
#include "editorwin/EditorLayoutActions.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "pipeline/PipelinePort.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "player/views/MPlayerView.h"
#include "player/views/QuickPlayerControlBox.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/ui/ShownText.h"
#include "texts/Texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The table column's stand-in until the transcript table is there: the rows
// with their times, text and translation, read-only.
class RowsStandIn : public QTableWidget {
public:
    // The table fills once here and again on each rowsChanged. The connection uses the table as
    // its context object, so it ends when the table is deleted and reload never runs on a dead
    // widget.
    RowsStandIn(TaskEditorViewModel& editor, QWidget* parent) : QTableWidget(parent), m_editor(editor) {
        setObjectName(QStringLiteral("rowsStandIn"));
        setColumnCount(4);
        setHorizontalHeaderLabels(
            {QStringLiteral("#"), QStringLiteral("Time"), Texts::textOriginal(), Texts::textTranslate()});
        verticalHeader()->setVisible(false);
        horizontalHeader()->setStretchLastSection(true);
        horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setAlternatingRowColors(true);
        connect(&editor, &TaskEditorViewModel::rowsChanged, this, [this] { reload(); });
        reload();
    }

private:
    // Writes every cell anew from the sorted rows. Setting the row count first drops surplus rows,
    // and setItem deletes the item it replaces, so repeated reloads leave nothing behind. The
    // number column is the position in sorted order counted from 1, not a stored id.
    void reload() {
        const QList<RSubtitle> rows = m_editor.sortedRows();
        setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const RSubtitle& row = rows[i];
            setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
            setItem(i, 1, new QTableWidgetItem(row.timeRangeText()));
            setItem(i, 2, new QTableWidgetItem(ShownText::forLine(row.text)));
            setItem(i, 3, new QTableWidgetItem(ShownText::forLine(row.text1)));
        }
        // The translation column stays in the table and is still filled when the task doesn't show
        // its second text, so column indexes hold either way.
        setColumnHidden(3, !m_editor.task().showText1);
        // Fitted after filling, since the widths come from the cells just written. The text column
        // stretches over what remains.
        resizeColumnToContents(0);
        resizeColumnToContents(1);
    }
    TaskEditorViewModel& m_editor;
};

// The label is disabled, so it looks greyed and takes no input. Its parent owns it.
QLabel* standIn(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setEnabled(false);
    return label;
}

// Hides a panel and brings it back under its owner, which also takes it out of the splitter or
// layout that held it. Null is accepted because there may be no control box. A parked panel stays
// hidden until the new arrangement shows it explicitly.
void park(QWidget* widget, QWidget* owner) {
    if (!widget)
        return;
    widget->hide();
    // Only a panel that sits elsewhere moves: moving a video view's host
    // costs its render context.
    if (widget->parentWidget() != owner)
        widget->setParent(owner);
}

} // namespace

// Builds every panel first, then the splitter and the large area that can hold them, and only then
// calls syncLayout, which touches all of them. Until that call the panels are plain children of
// this view, outside its layout.
ProjectEditorView::ProjectEditorView(ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                                     MPlayerViewModel* player, PipelineClock& clock, const EditorWinHooks& hooks,
                                     bool& translationHint, bool& translationHint2, QWidget* parent)
    : QWidget(parent), m_projectEditor(projectEditor), m_editor(editor), m_player(player), m_clock(clock) {
    setObjectName(QStringLiteral("ProjectEditorView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_editorColumn = makeEditorColumn(hooks, translationHint, translationHint2);
    m_playerArea = makePlayerArea(hooks);
    // A hook that returns null leaves m_controlBox null, with no fallback to the quick box. That
    // is why the arrangements test it before use.
    if (m_player && hooks.makeControlBox) {
        m_controlBox = hooks.makeControlBox(projectEditor, editor, *m_player, this);
        if (m_controlBox)
            m_controlBox->hide();
    } else if (m_player) {
        auto* box = new QuickPlayerControlBox(*m_player, editor, this);
        box->hide();
        // Without the launch's control box (a session that lends none), the
        // bare box has no floating bar or full screen to lead to.
        box->floatingControlButton()->hide();
        box->fullScreenButton()->hide();
        m_controlBox = box;
    }
    m_inspectorColumn = new QWidget(this);
    m_inspectorColumn->setObjectName(QStringLiteral("inspectorColumn"));
    auto* inspectorLayout = new QVBoxLayout(m_inspectorColumn);
    inspectorLayout->setContentsMargins(0, 0, 0, 0);
    inspectorLayout->setSpacing(0);
    m_inspectorPanels = hooks.makeInspector ? hooks.makeInspector(projectEditor, editor, player, m_inspectorColumn)
                                            : standIn(QString(), QStringLiteral("inspectorStandIn"), m_inspectorColumn);
    // The panels are the column's only fixed content. In the side-by-side layouts the player area
    // is inserted above them, and park takes it out again.
    inspectorLayout->addWidget(m_inspectorPanels, 1);

    m_splitter = new QSplitter(this);
    m_splitter->setObjectName(QStringLiteral("editorSplitter"));
    // Without this a drag could collapse a panel to nothing.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(3);
    layout->addWidget(m_splitter);
    // Shares the view's layout with the splitter; syncLayout keeps just one of the two visible.
    m_largeArea = new QWidget(this);
    m_largeArea->setObjectName(QStringLiteral("largePreview"));
    auto* largeLayout = new QVBoxLayout(m_largeArea);
    largeLayout->setContentsMargins(0, 0, 0, 0);
    largeLayout->setSpacing(0);
    layout->addWidget(m_largeArea);

    // Each start() on a running single-shot timer begins the wait again, so a drag with many moves
    // leads to one save, 400 ms after the last of them.
    m_splitSave.setSingleShot(true);
    m_splitSave.setInterval(kSplitSaveDelayMs);
    connect(&m_splitSave, &QTimer::timeout, this, &ProjectEditorView::storeSplit);
    connect(m_splitter, &QSplitter::splitterMoved, this, &ProjectEditorView::splitMoved);
    // The signal also comes for changes that have nothing to do with the layout; syncLayout
    // returns early for those.
    connect(&editor, &TaskEditorViewModel::changed, this, &ProjectEditorView::syncLayout);
    // Another layout shows the player's subtitles in another place.
    m_layoutObservation = SettingsStore::observe(SettingsKey::editor_layout, {}, [this](const auto& change) {
        if (change.newValue == change.oldValue)
            return;
        // The player is tested when the delay has run out, not when it is set, because the pointer
        // may have become null in between.
        m_clock.after(300, this, [this] {
            if (m_player)
                m_player->player().reloadProjectSubtitles();
        });
    });
    // The callback captures this view, so the observation must not outlive it.
    m_layoutObservation.tieToLifetime(this);
    syncLayout();
}

ProjectEditorView::~ProjectEditorView() {
    // A drag that ended just before closing is still stored by the window's close.
    m_splitSave.stop();
}

// The order in the column matters: the toolbar must stay at index 0, because the stacked layout
// inserts the control box at index 1, directly below it and above any bars. Only the rows have a
// stretch, so they take the spare height.
QWidget* ProjectEditorView::makeEditorColumn(const EditorWinHooks& hooks, bool& hint, bool& hint2) {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("editorColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_topToolbar = new EditorTopToolbar(m_editor, m_clock, hooks, hint, hint2, column);
    layout->addWidget(m_topToolbar);
    if (hooks.makeBars)
        if (QWidget* bars = hooks.makeBars(m_projectEditor, m_editor, column))
            layout->addWidget(bars);
    QWidget* rows = hooks.makeEditorColumn ? hooks.makeEditorColumn(m_projectEditor, m_editor, column)
                                           : new RowsStandIn(m_editor, column);
    layout->addWidget(rows, 1);
    return column;
}

// Tries three contents in turn: the hook's video area, the bare video view when the player has a
// media URL, and a black label. A hook that returns null falls through to the next. Without a
// player the label is used at once.
QWidget* ProjectEditorView::makePlayerArea(const EditorWinHooks& hooks) {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("playerArea"));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_player && hooks.makeVideoArea) {
        if (QWidget* video = hooks.makeVideoArea(m_projectEditor, m_editor, *m_player, area)) {
            layout->addWidget(video);
            return area;
        }
    }
    if (m_player && m_player->mediaURL()) {
        layout->addWidget(new MPlayerView(*m_player->mediaURL(), *m_player, area));
    } else {
        // A subtitle file's project has no media to miss (its black video may still be made).
        const ProjectFileKind kind = m_projectEditor.project().fileKind;
        const bool subtitleFile = kind == ProjectFileKind::srt || kind == ProjectFileKind::fcpxml;
        // The message appears only if there is a player and the project is not a subtitle file;
        // otherwise the label is just black.
        QLabel* none = standIn(m_player && !subtitleFile ? Texts::textCantAccessMediaFile() : QString(),
                               QStringLiteral("noPlayer"), area);
        none->setAutoFillBackground(true);
        none->setStyleSheet(QStringLiteral("background:black;color:#888;"));
        none->setMinimumHeight(120);
        layout->addWidget(none);
    }
    return area;
}

// Moves the existing panels into the arrangement for the current layout and preview switch.
// m_built forces the first run, which would otherwise be skipped when the editor's values equal
// the members' defaults (hstackLeft, preview on).
void ProjectEditorView::syncLayout() {
    const EditorLayout layout = m_editor.projectEditorLayout();
    const bool preview = m_editor.projectShowPreview;
    if (m_built && layout == m_shownLayout && preview == m_shownPreview)
        return;
    m_built = true;
    m_shownLayout = layout;
    m_shownPreview = preview;

    // Take every panel out, then put back those of the new arrangement.
    for (QWidget* w : {m_editorColumn, m_inspectorColumn, m_playerArea, m_controlBox})
        park(w, this);
    // The cast holds because the constructor gave this column a QVBoxLayout.
    auto* inspectorLayout = static_cast<QVBoxLayout*>(m_inspectorColumn->layout());
    switch (layout) {
    case EditorLayout::hstack:
    case EditorLayout::hstackLeft:
        m_splitter->setOrientation(Qt::Horizontal);
        inspectorLayout->insertWidget(0, m_playerArea, 1);
        m_playerArea->show();
        // The order of adding decides the side: the first widget gets index 0 and sits on the
        // left. applySplitSizes relies on this, since the stored width belongs to whichever panel
        // comes first.
        if (layout == EditorLayout::hstack) {
            m_splitter->addWidget(m_editorColumn);
            m_splitter->addWidget(m_inspectorColumn);
        } else {
            m_splitter->addWidget(m_inspectorColumn);
            m_splitter->addWidget(m_editorColumn);
        }
        m_editorColumn->show();
        // Switching the preview off hides the whole column, inspector panels included, and the
        // table takes its room.
        m_inspectorColumn->setVisible(preview);
        break;
    // The inspector column is not placed here and stays parked and hidden.
    case EditorLayout::vstack:
        m_splitter->setOrientation(Qt::Vertical);
        m_splitter->addWidget(m_playerArea);
        m_splitter->addWidget(m_editorColumn);
        m_playerArea->setVisible(preview);
        m_editorColumn->show();
        // Stacked, the player's controls sit under the top toolbar while the preview shows.
        if (m_controlBox && preview) {
            static_cast<QVBoxLayout*>(m_editorColumn->layout())->insertWidget(1, m_controlBox);
            m_controlBox->show();
        }
        break;
    // Both columns stay parked, so the splitter is empty and hidden, and the preview switch has no
    // effect on what is shown.
    case EditorLayout::largeSizePreview:
        m_largeArea->layout()->addWidget(m_playerArea);
        m_playerArea->show();
        if (m_controlBox) {
            m_largeArea->layout()->addWidget(m_controlBox);
            m_controlBox->show();
        }
        break;
    }
    const bool large = layout == EditorLayout::largeSizePreview;
    m_splitter->setVisible(!large);
    m_largeArea->setVisible(large);
    applySplitSizes();
}

// Gives the first panel its stored size and the second the rest, at least 1. With a width of 1200
// and a stored 800 the sizes are 800 and 400; at a width of 700 they are 800 and 1, which Qt then
// fits to the real space.
void ProjectEditorView::applySplitSizes() {
    if (m_shownLayout == EditorLayout::largeSizePreview || m_splitter->count() < 2)
        return;
    const int total = m_shownLayout == EditorLayout::vstack ? height() : width();
    double first = 0;
    switch (m_shownLayout) {
    case EditorLayout::hstack:
        first = m_editor.projectLeftWidth;
        break;
    case EditorLayout::hstackLeft:
        first = m_editor.inspectorLeftWidth;
        break;
    case EditorLayout::vstack:
        first = m_editor.projectUpHeight;
        break;
    case EditorLayout::largeSizePreview:
        return;
    }
    // While this is set splitMoved returns at once, so sizes applied by the program are not taken
    // for a drag.
    m_applyingSizes = true;
    m_splitter->setSizes({int(first), std::max(total - int(first), 1)});
    m_applyingSizes = false;
}

// Clamps the first panel's size and writes it to the editor model under the current layout's own
// field, so each arrangement remembers its own split.
void ProjectEditorView::splitMoved() {
    if (m_applyingSizes || m_splitter->count() < 2)
        return;
    const double moved = m_splitter->sizes().value(0);
    const double size = EditorLayoutActions::clampSplit(m_shownLayout, moved,
                                                        EditorLayoutActions::splitMinimum(m_shownLayout), width());
    switch (m_shownLayout) {
    case EditorLayout::hstack:
        m_editor.projectLeftWidth = size;
        break;
    case EditorLayout::hstackLeft:
        m_editor.inspectorLeftWidth = size;
        break;
    case EditorLayout::vstack:
        m_editor.projectUpHeight = size;
        if (m_player)
            m_player->setViewHeight(size);
        break;
    case EditorLayout::largeSizePreview:
        return;
    }
    // If the clamp changed the value, the divider is moved back to the allowed position, so the
    // screen matches the model.
    if (size != moved)
        applySplitSizes();
    // Stored once the divider rests.
    m_splitSave.start();
}

// The sizes are already in the model from splitMoved; this only has them saved.
void ProjectEditorView::storeSplit() {
    m_editor.saveEditorLayout();
}

void ProjectEditorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The first panel keeps its stored size and the second absorbs the change: with 800 stored,
    // growing from 1200 to 1400 takes the second from 400 to 600.
    applySplitSizes();
    // Here the player area follows the window instead of a divider, so the player is told both
    // dimensions before it fits the picture to them.
    if (m_player && m_shownLayout == EditorLayout::largeSizePreview) {
        m_player->setViewWidth(m_playerArea->width());
        m_player->setViewHeight(m_playerArea->height());
        m_player->fitViewToAspectRatio();
    }
}
