// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/TaskEditorView.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/BackfillBar.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/ui/AlertToastModifier.h"

#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// Whether a commit touched the record with the key.
bool touches(const RecordChange& change, const QString& key) {
    // The change sets are searched with the key as a QVariant. Deletions count too, so the column
    // also reloads when the shown record itself is removed.
    const QVariant k(key);
    return change.modifications.contains(k) || change.insertions.contains(k) || change.deletions.contains(k);
}

// The holder starts hidden and has no margins or spacing, so an empty slot takes no room in the
// column; refresh() and placeRetransBar() show it once there is a bar to put in it.
QWidget* makeHolder(QWidget* parent, const QString& name) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(name);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    holder->hide();
    return holder;
}

} // namespace

TaskEditorView::TaskEditorView(TaskEditorViewModel& editor, QWidget* parent) : QWidget(parent), m_editor(editor) {
    setObjectName(QStringLiteral("taskEditorView"));
    m_stack = new QVBoxLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);
    // Holders are addressed later by their index in the stack: 0 to 4 are these five, 5 is the
    // table, 6 the waveform, 7 the backfill holder, 8 the re-transcription bar, 9 the bottom bar
    // and 10 the strip. Adding or moving a widget here means changing the numbers in the setters,
    // refresh() and placeRetransBar() as well.
    const QStringList holders = {QStringLiteral("topToolbarSlot"), QStringLiteral("speakerBarSlot"),
                                 QStringLiteral("speechBarSlot"), QStringLiteral("thumbnailBarSlot"),
                                 QStringLiteral("bigTextSlot")};
    for (const QString& name : holders)
        m_stack->addWidget(makeHolder(this, name));
    m_table = new SubtitleTableView(editor, this);
    // The table alone has a stretch factor, so it takes the height the bars leave over.
    m_stack->addWidget(m_table, 1);
    m_stack->addWidget(makeHolder(this, QStringLiteral("waveformSlot")));
    m_backfillHolder = new QWidget(this);
    auto* backfillMargin = new QVBoxLayout(m_backfillHolder);
    backfillMargin->setContentsMargins(12, 12, 12, 12);
    m_backfill = new BackfillBar(editor, m_backfillHolder);
    backfillMargin->addWidget(m_backfill);
    m_backfillHolder->hide();
    m_stack->addWidget(m_backfillHolder);
    m_stack->addWidget(makeHolder(this, QStringLiteral("retransBarSlot")));
    m_stack->addWidget(makeHolder(this, QStringLiteral("bottomBarSlot")));
    // A strip of no height at the very bottom: its frame is the container's.
    m_containerStrip = new QWidget(this);
    m_containerStrip->setObjectName(QStringLiteral("containerStrip"));
    m_containerStrip->setFixedHeight(0);
    // Showing or hiding a bar can move the strip without resizing the column. The filter catches
    // the strip's own moves, which resizeEvent() would miss.
    m_containerStrip->installEventFilter(this);
    m_stack->addWidget(m_containerStrip);
    setAcceptDrops(true);

    // The toast lowers the flag when its time is up; the lowering must reach
    // it too, or it stays on screen.
    ValueBinding<bool> presenting(
        [this] { return m_editor.showToast; },
        [this](const bool& on) {
            // The comparison must come before the assignment, since it needs the old value. Only a
            // change from up to down emits toastHidden; lowering a flag that is already down stays
            // silent, so the callback below cannot set off a loop.
            const bool lowered = m_editor.showToast && !on;
            m_editor.showToast = on;
            if (lowered)
                emit m_editor.toastHidden();
        },
        [this](QObject* context, std::function<void()> callback) {
            connect(&m_editor, &TaskEditorViewModel::toastRequested, context, [callback] { callback(); });
            connect(&m_editor, &TaskEditorViewModel::toastHidden, context, [callback] { callback(); });
        });
    m_toast = std::make_unique<AlertToastModifier>(this, presenting, 3.0, true, 0.0, [this] {
        return AlertToast(AlertToast::DisplayMode::alert(), AlertToast::AlertType::regular(), m_editor.showToastString);
    });

    // The id in the signal is ignored: the row is taken from stSelectionScrollTo at this moment,
    // so the editor model must have set it before it emits.
    connect(&m_editor, &TaskEditorViewModel::scrollRequested, this,
            [this](qint64) { scrollRequestChanged(m_editor.stSelectionScrollTo); });
    // The row is looked up by id when the request arrives, and a request for a row that is gone is
    // dropped. markScrollViewFixed() runs once the given seconds have passed.
    connect(&m_editor, &TaskEditorViewModel::animatedScrollRequested, this, [this](qint64 rowId, double seconds) {
        if (const auto row = m_editor.row(rowId))
            scrollToSubtitle(*row, seconds, [this] { m_editor.markScrollViewFixed(); });
    });
    connect(&m_editor, &TaskEditorViewModel::changed, this, [this] { refresh(); });
    // The switches of the shown task and its project (not every task's
    // progress): the editor model takes them and tells its views.
    ObjectStore::observe<RTask>(this, [this](const RecordChange& change) {
        if (!touches(change, m_editor.task().taskId))
            return;
        // The records are reloaded before the signal so that each listener reads the new switches.
        // refresh() is not called here because the changed signal already leads to it through the
        // connection above.
        m_editor.reloadRecords();
        emit m_editor.changed(); // this column and the window's panels follow
    });
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (!touches(change, m_editor.project().projectId))
            return;
        m_editor.reloadRecords();
        emit m_editor.changed();
    });
    SettingsViewBinding(SettingsKey::stream_project_hidesidebar).onChange(this, [this] {
        m_table->reloadSettings();
        refresh();
        m_editor.services().clock.after(100, this, [this] { scrollToLastRow(); });
    });
    // These settings are handed to the table alone; the bars' visibility does not depend on them,
    // so no refresh() is needed.
    const auto reload = [this] { m_table->reloadSettings(); };
    SettingsViewBinding(SettingsKey::st_font_size).onChange(this, reload);
    SettingsViewBinding(SettingsKey::custom_font_table_text).onChange(this, reload);
    SettingsViewBinding(SettingsKey::custom_font_table_text1).onChange(this, reload);
    SettingsViewBinding(SettingsKey::preview_srt_translate_first).onChange(this, reload);
    SettingsViewBinding(SettingsKey::editor_edit_mode).onChange(this, reload);
    SettingsViewBinding(SettingsKey::thumbnail_view_size).onChange(this, reload);

    // The mark row's place in the column changes with each scroll step and with each insertion, so
    // both report its frame again. The live gate is only as fresh as the last report.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { reportMarkFrame(); });
    connect(m_table->tableModel(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                reportMarkFrame();
                followNewLiveRows(first, last);
            });
    refresh();
}

TaskEditorView::~TaskEditorView() {
    // A cell editor reports its focus loss to the editor model, which tells
    // every view: that report comes now, while the column is whole, and the
    // column hears nothing more from the model once it starts coming apart.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    disconnect(&m_editor, nullptr, this, nullptr);
    disconnect(ObjectStoreNotifier::instance(), nullptr, this, nullptr);
    // m_table is set to null before the table is deleted, and the handlers on its model and scroll
    // bar go through m_table. A late signal from either would then dereference null, so both are
    // cut off first.
    disconnect(m_table->tableModel(), nullptr, this, nullptr);
    disconnect(m_table->verticalScrollBar(), nullptr, this, nullptr);
    // The table and its editors go before the bars and slots it lies between.
    delete std::exchange(m_table, nullptr);
}

// Puts a bar into the holder at the given stack index and lets refresh() decide whether it shows.
// With a null widget the slot pointer is empty, so the holder is hidden whatever the switches say.
void TaskEditorView::setSlot(QPointer<QWidget>& slot, QWidget* widget, int order) {
    QWidget* holder = m_stack->itemAt(order)->widget();
    // Deletion waits for the event loop, so a bar can be replaced from within one of its own
    // signal handlers.
    if (slot)
        slot->deleteLater();
    slot = widget;
    // Adding the widget to the holder's layout makes it a child of the holder, which is how the
    // column comes to own it.
    if (widget)
        holder->layout()->addWidget(widget);
    refresh();
}

void TaskEditorView::setTopToolbar(QWidget* bar) {
    setSlot(m_top, bar, 0);
}
void TaskEditorView::setSpeakerBar(QWidget* bar) {
    setSlot(m_speaker, bar, 1);
}
void TaskEditorView::setSpeechBar(QWidget* bar) {
    setSlot(m_speech, bar, 2);
}
void TaskEditorView::setThumbnailBar(QWidget* bar) {
    setSlot(m_thumbnails, bar, 3);
}
void TaskEditorView::setBigTextView(QWidget* view) {
    setSlot(m_bigText, view, 4);
}
void TaskEditorView::setWaveformPanel(QWidget* panel) {
    setSlot(m_waveform, panel, 6);
}
void TaskEditorView::setBottomBar(QWidget* bar) {
    setSlot(m_bottom, bar, 9);
}

// A bar already on screen stays until the flag drops or the task changes; a new factory is first
// used for the next bar. An empty factory counts as no bar wanted, so the refresh takes the
// present one away.
void TaskEditorView::setRetransBarFactory(RetransBarFactory factory) {
    m_retransFactory = std::move(factory);
    refresh();
}

// A bar of its own for each task the editor shows while the flag is up, so
// switching between the source and the range task starts the bar afresh.
void TaskEditorView::placeRetransBar(bool wanted) {
    // A bar being made works out its range, which tells the editor's
    // observers, this column among them: that refresh leaves the bar alone.
    if (m_placingRetrans)
        return;
    const QScopedValueRollback placing(m_placingRetrans, true);
    QWidget* holder = m_stack->itemAt(8)->widget();
    wanted = wanted && m_retransFactory;
    const QString taskId = m_editor.task().taskId;
    // With the flag still up and the task changing from A to B, this block removes A's bar and the
    // next one makes B's in the same call. The old bar is hidden at once because its deletion is
    // deferred, and it would otherwise stand beside the new one.
    if (m_retrans && (!wanted || m_retransTaskId != taskId)) {
        m_retrans->hide();
        m_retrans->deleteLater();
        m_retrans = nullptr;
    }
    if (wanted && !m_retrans) {
        m_retrans = m_retransFactory(holder);
        m_retransTaskId = taskId;
        // The factory may return null. The holder then stays hidden, and the factory is asked
        // again at the next refresh.
        if (m_retrans)
            holder->layout()->addWidget(m_retrans);
    }
    holder->setVisible(m_retrans != nullptr);
}

void TaskEditorView::setCellEditorFactory(SubtitleRowDelegate::CellEditorFactory factory) {
    m_table->setCellEditorFactory(std::move(factory));
}

// Works out every bar's visibility afresh from the current task and project, so it can be called
// at any time and as often as needed. It runs after each change signal and after each slot is
// filled.
void TaskEditorView::refresh() {
    const RTask& task = m_editor.task();
    const RProject& project = m_editor.project();
    const bool tableStyle = task.taskViewStyle == RTaskViewStyle::table;
    const bool hidesSidebar = task.hidesSidebar();
    const auto show = [this](int order, const QPointer<QWidget>& slot, bool condition) {
        m_stack->itemAt(order)->widget()->setVisible(slot && condition);
    };
    show(0, m_top, !hidesSidebar && tableStyle);
    show(1, m_speaker, task.showSpeaker);
    show(2, m_speech, task.showSpeech && tableStyle);
    show(3, m_thumbnails, task.showThumbnail);
    show(4, m_bigText, !tableStyle);
    m_table->setVisible(tableStyle);
    const bool waveform = m_waveform && tableStyle && project.showWaveform && task.fileKind == TaskFileKind::file &&
                          m_editor.projectEditorLayout() != EditorLayout::vstack;
    // Read before the holder is shown, so that the event below is tracked only when the panel goes
    // from hidden to shown and not at each refresh. isVisibleTo() ignores whether the window
    // itself is on screen, so hiding and showing the window does not count as opening the
    // waveform.
    const bool waveformShown = m_stack->itemAt(6)->widget()->isVisibleTo(this);
    show(6, m_waveform, waveform);
    if (waveform && !waveformShown)
        m_editor.services().port.trackEvent(QStringLiteral("Open Waveform"), true);
    // The backfill bar and the re-transcription bar exclude each other: one needs
    // isShowQuickRetranSidebar down, the other needs it up.
    const bool backfill = tableStyle && !m_editor.isShowQuickRetranSidebar && !task.subRefillTask.isNull();
    // The bar's content is brought up to date only as it is about to appear; while it stays
    // visible this column does not refresh it.
    if (backfill && !m_backfillHolder->isVisibleTo(this))
        m_backfill->refresh();
    m_backfillHolder->setVisible(backfill);
    placeRetransBar(tableStyle && m_editor.isShowQuickRetranSidebar);
    show(9, m_bottom, tableStyle && !hidesSidebar);
    m_table->refreshLayout();
}

// --- Scrolling ------------------------------------------------------------------------------------

void TaskEditorView::scrollRequestChanged(const std::optional<RSubtitle>& row) {
    // An empty request is ignored. A row the model does not know, or one at or past the end of the
    // real rows, falls back to position 0; the position only helps performScroll() choose a way to
    // scroll, while centring looks the row up by id.
    if (!row)
        return;
    const bool live = m_editor.projectFileKind == ProjectFileKind::stream;
    const SubtitleTableModel* model = m_table->tableModel();
    int position = model->positionOf(row->id);
    if (position < 0 || position >= model->realRowCount())
        position = 0;
    if (live) {
        // A live table never goes back to an older (or the same) row by itself.
        if (m_lastStreamScrollBottomId >= row->id && !m_editor.isUpdatingSelectionByManual)
            return;
        // With 42 remembered, requests for 42 or 40 are dropped and 43 passes. The id is kept even
        // if performScroll() then refuses to scroll. A manual jump back to 40 lowers it to 40, so
        // 41 is accepted afterwards.
        m_lastStreamScrollBottomId = row->id;
    }
    // The scroll runs later, when the caller's optional may already hold another row, so the row
    // is copied.
    const RSubtitle target = *row;
    m_editor.services().clock.after(0, this, [this, target, position, live] { performScroll(target, position, live); });
}

void TaskEditorView::performScroll(const RSubtitle& row, int position, bool live) {
    // A manual choice comes first and skips both the player-sync setting and the live gate below.
    if (m_editor.isUpdatingSelectionByManual) {
        // A row further down than any reached so far is approached first and centred after a
        // second. If the furthest is 20, choosing 50 takes this path and raises the mark to 50, so
        // choosing 30 later centres directly. Positions up to 10 always centre directly.
        if (position > 10 && m_scrolledToMaxRowIdx < position) {
            scrollToSubtitle(row, 1.0, [this, row] { scrollManually(row); });
            return;
        }
        scrollManually(row);
        return;
    }
    // Without a manual choice, a file project scrolls only if the setting asks for the player's
    // row to be followed, and a stream project only if the gate is open.
    const bool stream = m_editor.project().fileKind == ProjectFileKind::stream;
    if (!stream && !SettingsStore::read(SettingsKey::editor_sync_player_row))
        return;
    if (stream && !isLiveAutoscrollAllowed())
        return;
    m_editor.services().clock.after(0, this, [this, row, live] {
        if (live)
            centreRow(row.id, true);
        else
            trackRow(row);
    });
}

void TaskEditorView::scrollManually(const RSubtitle& row) {
    LogMan::app().trace(QStringLiteral("Manual select from slider ") + row.tft + QStringLiteral(" -> ") + row.text +
                        QStringLiteral(" [") + QString::number(row.id) + QStringLiteral("]"));
    centreRow(row.id, false);
    // Only the id is kept for the second centring, which finds the row's place anew. The manual
    // flag stays up for these 600 ms, so requests arriving meanwhile are treated as manual too; it
    // is lowered here even if the row has since gone.
    const qint64 id = row.id;
    m_editor.services().clock.after(600, this, [this, id] {
        centreRow(id, true);
        m_editor.isUpdatingSelectionByManual = false;
    });
}

// Centres twice, 100 ms apart, so that a layout change between the two passes is made up for.
void TaskEditorView::trackRow(const RSubtitle& row) {
    centreRow(row.id, true);
    const qint64 id = row.id;
    m_editor.services().clock.after(100, this, [this, id] { centreRow(id, true); });
}

// The table is moved the same way whatever animated says; the flag is only passed on with
// rowCentred. A row without a valid index is skipped and sends no signal.
void TaskEditorView::centreRow(qint64 rowId, bool animated) {
    if (!m_appeared)
        return; // nothing to scroll before the table first shows
    const QModelIndex index = m_table->indexOfRow(rowId);
    if (!index.isValid())
        return;
    m_table->scrollTo(index, QAbstractItemView::PositionAtCenter);
    emit rowCentred(rowId, animated);
}

// The scroll bar jumps at once and the seconds only delay done, which therefore runs after the
// table is in place. Before the first show nothing happens and done is not called.
void TaskEditorView::scrollToSubtitle(const RSubtitle& row, double seconds, std::function<void()> done) {
    if (!m_appeared)
        return;
    SubtitleTableModel* model = m_table->tableModel();
    int position = model->positionOf(row.id);
    if (position < 0 || position >= model->realRowCount())
        position = 0;
    m_scrolledToMaxRowIdx = std::max(m_scrolledToMaxRowIdx, position);
    // Rows load in portions, and the header has no position for a row not yet fetched, so fetching
    // must come before the scroll value is computed.
    model->fetchUpTo(position);
    QScrollBar* bar = m_table->verticalScrollBar();
    bar->setValue(std::min(m_table->verticalHeader()->sectionPosition(position), bar->maximum()));
    m_editor.services().clock.after(int(std::lround(seconds * 1000)), this, [done = std::move(done)] {
        if (done)
            done();
    });
}

// Goes to the last row in sorted order in two steps: the table is moved there first, and 0.1 s
// later (100 ms) the editor is asked to scroll to the same row.
void TaskEditorView::scrollToLastRow() {
    const QList<RSubtitle> rows = m_editor.sortedRows();
    if (rows.isEmpty())
        return;
    const RSubtitle last = rows.last();
    scrollToSubtitle(last, 0.1, [this, last] { m_editor.scrollTo(last); });
}

void TaskEditorView::followNewLiveRows(int first, int) {
    // An insertion that starts at or past the real rows holds no subtitle and is ignored.
    // Otherwise the newest real row is requested, not the inserted range, so rows arriving in
    // several portions lead to the same request, and scrollRequestChanged() drops the repeats by
    // id. With the latest on top, the end of the table is not where new rows appear.
    const SubtitleTableModel* model = m_table->tableModel();
    if (m_editor.project().fileKind != ProjectFileKind::stream || m_editor.isLatestOnTop ||
        first >= model->realRowCount() || model->realRowCount() == 0)
        return;
    if (const RSubtitle* newest = model->rowAt(model->realRowCount() - 1))
        scrollRequestChanged(*newest);
}

// --- Frames ----------------------------------------------------------------------------------------

bool TaskEditorView::isLiveAutoscrollAllowed() const {
    // The leading :: is needed because this member hides the free function of the same name. With
    // the container's bottom at 600, a mark row at 597 lies 3 above it and the gate is open; at
    // 500 it lies 100 above and the gate is closed.
    return ::isLiveAutoscrollAllowed(m_markFrame.value, m_containerFrame.value);
}

int TaskEditorView::autoscrollMarkMinY() const {
    return m_markFrame.value ? int(m_markFrame.value->top()) : -1;
}

int TaskEditorView::autoscrollContainerMaxY() const {
    return m_containerFrame.value ? int(m_containerFrame.value->bottom()) : -1;
}

void TaskEditorView::reportContainerFrame() {
    // Until reporting starts the frame is not even offered, so it stays unknown and the live gate
    // stays open. offer() is true only for a new value, so the editor is not written to for
    // repeats.
    if (m_containerReporting && m_containerFrame.offer(QRectF(m_containerStrip->geometry())))
        m_editor.autoscrollContainerMaxY = autoscrollContainerMaxY();
}

void TaskEditorView::reportMarkFrame() {
    const SubtitleTableModel* model = m_table->tableModel();
    // The mark row comes right after the real rows: with 20 of them at 0 to 19 it is at 20, and it
    // can be measured only once at least 21 rows are fetched. Until then the last reported frame
    // is kept.
    const int position = model->realRowCount();
    if (m_editor.project().fileKind != ProjectFileKind::stream || position >= model->fetchedRows())
        return;
    const QRect rect = m_table->rowRect(position);
    if (!m_markReporting) {
        // Reporting begins 300 ms after the mark row is first seen in the viewport. m_markArmed
        // keeps later scrolls and resizes in that time from starting more timers.
        if (!m_markArmed && m_appeared && rect.intersects(m_table->viewport()->rect())) {
            m_markArmed = true;
            m_editor.services().clock.after(300, this, [this] {
                m_markReporting = true;
                reportMarkFrame();
            });
        }
        return;
    }
    // Row rectangles are in viewport coordinates, while the strip's geometry is in the column's.
    // The two frames can be compared only after this mapping.
    const QPoint topLeft = m_table->viewport()->mapTo(this, rect.topLeft());
    if (m_markFrame.offer(QRectF(QRect(topLeft, rect.size()))))
        m_editor.autoscrollMarkMinY = autoscrollMarkMinY();
}

void TaskEditorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_appeared)
        return;
    // Set before jumpToInitialRow(), because centreRow() and scrollToSubtitle() do nothing while
    // it is false. Later shows return above, so a reader's position is not reset when the column
    // is hidden and shown again.
    m_appeared = true;
    m_editor.jumpToInitialRow();
    PipelineClock& clock = m_editor.services().clock;
    // The project's kind and the order of rows are checked when the timer fires, so a change
    // within the 100 ms is respected.
    clock.after(100, this, [this] {
        if (m_editor.project().fileKind == ProjectFileKind::stream && !m_editor.isLatestOnTop)
            scrollToLastRow();
    });
    if (!m_containerArmed) {
        m_containerArmed = true;
        clock.after(300, this, [this] {
            m_containerReporting = true;
            reportContainerFrame();
        });
    }
    reportMarkFrame();
}

void TaskEditorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    reportContainerFrame();
    reportMarkFrame();
}

bool TaskEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_containerStrip && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        reportContainerFrame();
    // The event is only observed; the base class's answer lets the strip handle it as usual.
    return QWidget::eventFilter(watched, event);
}

// --- Dropped files -------------------------------------------------------------------------------

QList<QUrl> TaskEditorView::subtitleFiles(const QList<QUrl>& urls) {
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        // Only the part after the last dot counts, in lower case, so "talk.en.SRT" is taken as
        // srt. Addresses that are not local files are skipped before this.
        const QString extension = QFileInfo(url.toLocalFile()).suffix().toLower();
        if (extension == QLatin1String("srt") || extension == QLatin1String("fcpxml") ||
            extension == QLatin1String("vtt"))
            files.append(url);
    }
    return files;
}

// Anything with URLs is accepted while dragging; sorting subtitle files from the rest waits for
// the drop.
void TaskEditorView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TaskEditorView::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TaskEditorView::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    const QList<QUrl> dropped = event->mimeData()->urls();
    const QList<QUrl> files = subtitleFiles(dropped);
    // The rest (media, folders, addresses) becomes projects, as on the list.
    QList<QUrl> media;
    // Each dropped URL ends up in one of the two lists: with a.srt and b.mp4, files holds the
    // first and media the second.
    for (const QUrl& url : dropped)
        if (!files.contains(url))
            media.append(url);
    QStringList names;
    for (const QUrl& url : files)
        names.append(url.toString());
    LogMan::app().info(QStringLiteral("drag file in subtitle editor: [") + names.join(QStringLiteral(", ")) +
                       QStringLiteral("]"));
    // The import may ask and alert: it runs once the drop has finished.
    QPointer<TaskEditorViewModel> editor(&m_editor);
    // The lists are copied into the callback because the event is gone by the time it runs. The
    // guarded pointer covers an editor destroyed in between. Subtitles are imported before the
    // media is handed over, and an empty list triggers neither call.
    m_editor.services().clock.after(0, this, [editor, files, media] {
        if (!editor)
            return;
        if (!files.isEmpty())
            editor->importDroppedFiles(files);
        if (!media.isEmpty())
            editor->services().port.addMediaLocations(media);
    });
}
