// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamFileListView.h"

#include "editor/TaskEditorViewModel.h"
#include "recording/RecordFileListVM.h"
#include "recording/RecordViewModel.h"
#include "recording/views/SpeechRecordReplayView.h"
#include "recording/views/StreamFilesActions.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shows the files of a RecordFileListVM as a table and carries the user's edits back to it.
// Changes of the model or its session queue one sync(), which rebuilds the rows if the files
// differ, then restores the selection and the sort arrow, and last updates the action bar and the
// scroll position. Selection and header clicks go the other way, into the session's selection and
// the saved sort order. m_syncing separates the two directions, so that a selection set by sync()
// is not taken for the user's.
QLabel* label(const QString& text, int pointSize, QWidget* parent, bool secondary = false) {
    auto* l = new QLabel(text, parent);
    QFont font = l->font();
    font.setPointSize(pointSize);
    l->setFont(font);
    if (secondary)
        l->setForegroundRole(QPalette::PlaceholderText);
    return l;
}

// A negative spacing keeps the style's own; zero or more replaces it. Callers add their widgets
// through box->layout().
QWidget* cellBox(QWidget* parent, int spacing = -1) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(6, 0, 6, 0);
    if (spacing >= 0)
        row->setSpacing(spacing);
    return box;
}

QProgressBar* spinner(QWidget* parent) {
    auto* busy = new QProgressBar(parent);
    // An empty range from 0 to 0 makes the bar run as a busy indicator without a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setMaximumSize(40, 8);
    return busy;
}

QWidget* timeCell(const RFile& file, QWidget* parent) {
    QWidget* box = cellBox(parent);
    box->layout()->addWidget(label(QString::number(file.id), 8, box, true));
    box->layout()->addWidget(label(Date::monthDayTimeText(file.createTime), 12, box));
    box->setToolTip(file.taskSnapShotName);
    return box;
}

// The box is made inside the cases and there is no default, so a state added to the enum needs a
// case here, or the cell gets a null widget.
QWidget* stateCell(const RFile& file, QWidget* parent) {
    QWidget* box = nullptr;
    switch (file.state) {
    case RFileState::recording:
        box = cellBox(parent, 4);
        box->layout()->addWidget(spinner(box));
        box->setToolTip(Texts::textRecording());
        break;
    case RFileState::merging:
    case RFileState::micAppMerging:
    case RFileState::compressing:
        box = cellBox(parent);
        box->layout()->addWidget(spinner(box));
        box->layout()->addWidget(label(Texts::textMerging(), 12, box));
        break;
    case RFileState::inited:
    case RFileState::playing:
    case RFileState::pause: {
        box = cellBox(parent, 4);
        box->layout()->addWidget(label(Int64::fileSizeText(file.fileSize), 10, box));
        if (file.video) {
            auto* mark = new QLabel(box);
            mark->setObjectName(QStringLiteral("videoMark"));
            mark->setPixmap(MIcons::symbolPixmap(QStringLiteral("video"), 10));
            box->layout()->addWidget(mark);
        }
        if (file.marked) {
            auto* mark = new QLabel(box);
            mark->setObjectName(QStringLiteral("bookmarkMark"));
            mark->setPixmap(MIcons::symbolPixmap(QStringLiteral("bookmark.fill"), 9, QColor(Qt::yellow)));
            box->layout()->addWidget(mark);
        }
        break;
    }
    }
    return box;
}

} // namespace

// The view keeps a reference to the model and reads its session through it, so the model must
// outlive the view. The first sync() runs directly at the end, once the table, action row and
// replay bar it relies on exist.
StreamFileListView::StreamFileListView(RecordFileListVM& files, QWidget* parent) : QWidget(parent), m_files(files) {
    setObjectName(QStringLiteral("StreamFileListView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("recordingFilesTable"));
    m_table->setHorizontalHeaderLabels({MText::sysTime(), Texts::textDuration(), QString()});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->horizontalHeader()->setSectionsClickable(true);
    // The header only shows the arrow and reports clicks. The table's own sorting stays off, since
    // the row order comes from sortedStreams().
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(timeColumn, 135);
    m_table->setColumnWidth(durationColumn, 60);
    // The filter sees the table's key presses before the table does, which is how Delete reaches
    // eventFilter().
    m_table->installEventFilter(this);
    column->addWidget(m_table, 1);

    m_actionBar = new QWidget(this);
    m_actionBar->setObjectName(QStringLiteral("recordingFilesActionBar"));
    m_actionBar->setStyleSheet(
        QStringLiteral("#recordingFilesActionBar { border-top: 1px solid rgba(170,170,170,77); }"));
    m_actionRow = new QHBoxLayout(m_actionBar);
    m_actionRow->setSpacing(6);
    column->addWidget(m_actionBar);

    m_replay = new SpeechRecordReplayView(files, this);
    column->addWidget(m_replay);

    connect(m_table, &QTableWidget::itemSelectionChanged, this, &StreamFileListView::selectionEdited);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, &StreamFileListView::headerClicked);
    connect(m_table, &QWidget::customContextMenuRequested, this, &StreamFileListView::openContextMenu);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { doubleClicked(row); });
    connect(&m_files, &RecordFileListVM::changed, this, &StreamFileListView::scheduleSync);
    connect(&m_files.session(), &RecordViewModel::changed, this, &StreamFileListView::scheduleSync);
    sync();
}

// Gathers a burst of change signals into one sync() on the next pass of the event loop. The first
// signal sets the flag and starts the timer; later ones return until it fires.
void StreamFileListView::scheduleSync() {
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before sync(), so a change signalled while it runs queues another pass instead
        // of being lost.
        m_syncQueued = false;
        sync();
    });
}

void StreamFileListView::sync() {
    // Clearing the table and selecting rows below both emit itemSelectionChanged. Without this
    // flag selectionEdited() would write the emptied selection back to the session and lose the
    // user's choice.
    m_syncing = true;
    const QList<RFile> rows = m_files.sortedStreams();
    // The session changes every second while it records: the rows are made
    // again only when a file changed, so a selection being made stays put.
    if (rows != m_shown) {
        m_shown = rows;
        m_table->clearContents();
        m_table->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const RFile& file = rows[i];
            auto* key = new QTableWidgetItem;
            // The id travels in the item under the cell widget. Selection and scrolling read it
            // from there without a null check, so every row needs an item in this column.
            key->setData(Qt::UserRole, file.id);
            m_table->setItem(i, timeColumn, key);
            m_table->setCellWidget(i, timeColumn, timeCell(file, m_table));
            // The division comes before the cast: with an integer length, 61900 gives 61 and not
            // 61.9.
            auto* length = new QTableWidgetItem(Double::abbreviatedTimeText(double(file.audioLen / 1000)));
            QFont font = length->font();
            font.setPointSize(10);
            length->setFont(font);
            length->setForeground(palette().color(QPalette::PlaceholderText));
            m_table->setItem(i, durationColumn, length);
            m_table->setItem(i, stateColumn, new QTableWidgetItem);
            m_table->setCellWidget(i, stateColumn, stateCell(file, m_table));
        }
        m_table->resizeRowsToContents();
    }
    // The session's set decides what is selected. With rows of ids 5, 7 and 9 and the set {7, 9},
    // rows 1 and 2 are selected over all columns; an id that has no row is passed over and stays
    // in the set.
    const QSet<qint64>& selection = m_files.session().stSelectionStream;
    QItemSelection wanted;
    for (int i = 0; i < m_table->rowCount(); ++i)
        if (selection.contains(m_table->item(i, timeColumn)->data(Qt::UserRole).toLongLong()))
            wanted.select(m_table->model()->index(i, 0), m_table->model()->index(i, m_table->columnCount() - 1));
    // Applied only on a difference, so an unchanged selection is not cleared and set again on
    // every sync.
    if (m_table->selectionModel()->selection() != wanted)
        m_table->selectionModel()->select(wanted, QItemSelectionModel::ClearAndSelect);
    if (!m_files.stSortOrder.isEmpty()) {
        // Only the first sort entry is shown. A key other than the creation time or the length
        // falls to the last column, matching the file size key that headerClicked() uses there.
        const RecordFileSort& sort = m_files.stSortOrder.first();
        const int sortColumn = sort.key == RecordFileSort::Key::createTime ? timeColumn
                               : sort.key == RecordFileSort::Key::audioLen ? durationColumn
                                                                           : stateColumn;
        m_table->horizontalHeader()->setSortIndicator(sortColumn,
                                                      sort.reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    m_syncing = false;
    syncActionBar();
    scrollToRequested();
}

// Called by sync() and straight from selectionEdited(). m_offered starts empty, so the first call
// always goes through and sets the bar's visibility.
void StreamFileListView::syncActionBar() {
    // The buttons are made again only when what they offer changed: a
    // replay's progress and a recording's clock change the list many times a
    // second, and a button made again under the pointer loses its click.
    const qsizetype selected = m_files.session().stSelectionStream.size();
    // The selection counts by its size alone: moving it from one file to another leaves the same
    // buttons in place.
    const std::tuple<qsizetype, bool, bool> offered{selected, m_files.isEnableMergeButton,
                                                    m_files.isMergingAudioFiles()};
    if (m_offered == offered)
        return;
    m_offered = offered;
    // Deleting a layout item does not delete its widget, so the button goes first. The stretch is
    // an item without a widget.
    while (QLayoutItem* item = m_actionRow->takeAt(0)) {
        if (QWidget* w = item->widget())
            delete w;
        delete item;
    }
    const bool any = !m_files.session().stSelectionStream.isEmpty();
    m_actionBar->setVisible(any);
    if (!any)
        return;
    m_actionRow->addStretch(1);
    for (QWidget* button : StreamFilesActions::makeButtons(m_files, m_actionBar))
        m_actionRow->addWidget(button);
}

// Serves a scroll request once, until a different id is asked for. Without m_scrolledTo each sync
// during a recording would pull the table back while the user scrolls elsewhere.
void StreamFileListView::scrollToRequested() {
    const std::optional<qint64>& target = m_files.session().stSelectionScrollTo;
    if (!target || target == m_scrolledTo)
        return;
    m_scrolledTo = target;
    for (int i = 0; i < m_table->rowCount(); ++i)
        if (m_table->item(i, timeColumn)->data(Qt::UserRole).toLongLong() == *target) {
            m_table->scrollToItem(m_table->item(i, timeColumn), QAbstractItemView::PositionAtCenter);
            return;
        }
}

// Replaces the session's whole set with the ids of the selected rows. The action bar is updated
// here at once rather than with a later queued sync.
void StreamFileListView::selectionEdited() {
    if (m_syncing)
        return;
    QSet<qint64> ids;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows(timeColumn))
        ids.insert(m_table->item(index.row(), timeColumn)->data(Qt::UserRole).toLongLong());
    m_files.setSelection(ids);
    syncActionBar();
}

// Makes the clicked column the only sort key. Nothing is reordered here: the rows move when sync()
// next reads sortedStreams().
void StreamFileListView::headerClicked(int column) {
    const RecordFileSort::Key key = column == timeColumn       ? RecordFileSort::Key::createTime
                                    : column == durationColumn ? RecordFileSort::Key::audioLen
                                                               : RecordFileSort::Key::fileSize;
    RecordFileSort sort{key, false};
    // A new column starts with reverse false and a second click on it turns that round: time,
    // time, length gives false, true, false.
    if (!m_files.stSortOrder.isEmpty() && m_files.stSortOrder.first().key == key)
        sort.reverse = !m_files.stSortOrder.first().reverse;
    m_files.saveSortOrder({sort});
}

// The menu lives on the stack, which works because exec() returns only after it closes. The
// position comes in the viewport's coordinates, so it is mapped from the viewport and not from the
// table, whose header would shift it.
void StreamFileListView::openContextMenu(const QPoint& at) {
    QMenu menu(this);
    StreamFilesActions::fillMenu(m_files, menu);
    if (!menu.isEmpty())
        menu.exec(m_table->viewport()->mapToGlobal(at));
}

// The row passed in is not used: the click has already changed the session's selection through
// selectionEdited(), and only a selection of exactly one file is opened.
void StreamFileListView::doubleClicked(int row) {
    Q_UNUSED(row);
    if (m_files.session().stSelectionStream.size() != 1)
        return;
    QPointer<TaskEditorViewModel> editor = m_files.session().taskEditorViewModel;
    if (!editor)
        return;
    // Opening waits until the double-click has been handled. The file is captured by value, and
    // the editor is tested again because it can be destroyed before the timer fires.
    for (const RFile& file : m_files.selectedFiles())
        QTimer::singleShot(0, this, [this, editor, file] {
            if (editor)
                m_files.showFileRows(file, *editor);
        });
}

bool StreamFileListView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            m_files.deleteSelectedFiles();
            // Returning true keeps the key from the table's own handling.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
