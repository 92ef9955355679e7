// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectListModel.h"

#include "data/RModel.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectDrops.h"
#include "projectlist/ProjectOrder.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "shared/ui/ShownText.h"
#include "shell/MediaImport.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/VelkApp.h"

#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <utility>

// Presents the projects as a table, one row per project, by following two sources. The global list
// and sort order arrive through sync, which adds, removes and moves rows; database changes arrive
// through recordsChanged, which swaps or repaints single rows. A row is a bare pointer either into
// m_source, the shared list as last read, or into m_fresh, which holds records read again since,
// so both must outlive m_rows. Tasks and model cells are read when a cell is drawn and cached, so
// each change has to drop what it makes stale before it repaints.
ProjectListModel::ProjectListModel(ShellState& shell, QObject* parent) : QAbstractTableModel(parent), m_shell(shell) {
    m_context.isUseGPU = SettingsStore::read(SettingsKey::is_use_gpu);
    m_context.showTimeInColumn = SettingsStore::read(SettingsKey::show_time_in_column);
    m_context.isTester = VelkApp::isTesterMode();
    connect(&m_shell.global(), &GlobalViewModel::changed, this, &ProjectListModel::sync);
    connect(&m_shell, &ShellState::changed, this, &ProjectListModel::sync);
    connect(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::recordsChanged, this,
            &ProjectListModel::recordsChanged);
    // Model cells are cached with the names known when they are built, so the names are read
    // before there are rows to draw.
    readModelNames();
    sync();
}

// ---- Following the global list -------------------------------------------------

void ProjectListModel::sync() {
    // A view answers removed rows by changing its selection, and the shell's
    // selection change announces the global state again while the rows are
    // still being changed here; that announcement is followed once this
    // change is complete, never in the middle of it.
    if (m_syncing) {
        // However many announcements arrive during a pass, they fold into one further pass. That
        // is enough, because followGlobalList compares with the state as it is then, not with what
        // each announcement meant.
        m_syncAgain = true;
        return;
    }
    m_syncing = true;
    do {
        m_syncAgain = false;
        followGlobalList();
    } while (m_syncAgain);
    m_syncing = false;
}

// The lists are compared by buffer address, not by content. m_source shares the buffer, which
// keeps it alive, so an equal address and size cannot be a new list placed in reused memory.
void ProjectListModel::followGlobalList() {
    const QList<RProject>& source = m_shell.global().projects;
    const bool sameSource = source.constData() == m_source.constData() && source.size() == m_source.size();
    const bool sameOrder = m_shell.sortOrder() == m_order;
    if (sameSource && sameOrder)
        return;
    // Set before either branch, since resort and rebuildFrom both sort by m_order.
    m_order = m_shell.sortOrder();
    if (sameSource)
        resort();
    else
        rebuildFrom(source);
}

// Rebuilds the lookups from project id to row and from latest task to project. It has to run after
// every change of row positions, or database changes would repaint the wrong row.
void ProjectListModel::reindex() {
    m_rowOf.clear();
    m_projectOfTask.clear();
    m_rowOf.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const RProject& p = *m_rows.at(i);
        m_rowOf.insert(p.projectId, int(i));
        if (const auto task = p.latestTask.key<RTask>())
            m_projectOfTask.insert(*task, p.projectId);
    }
}

// Reorders the same set of rows while selections and other persistent indexes follow their
// projects. newRowOfOld is indexed by the old row: when A, B, C becomes C, A, B it holds {1, 2,
// 0}, so an index on C moves from row 2 to row 0. Both lists must be as long as m_rows.
void ProjectListModel::moveRows(const QList<const RProject*>& next, const QList<int>& newRowOfOld) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_rows = next;
    reindex();
    // Taken after the layoutAboutToBeChanged signal, because proxies and views may create
    // persistent indexes in answer to it. Their rows still read as the old ones here.
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex& index : persistent)
        changePersistentIndex(index, this->index(newRowOfOld.at(index.row()), index.column()));
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Moves from the old rows to the new list in steps, so that views keep selection and scroll
// position instead of being reset. With rows A, B, C, D and a new display order D, A, E, rows 1 to
// 2 go in one run, A, D is reordered to D, A, and E is inserted at row 2.
void ProjectListModel::rebuildFrom(const QList<RProject>& source) {
    // The old records stay alive until every row points at the new ones.
    const QList<RProject> previous = std::exchange(m_source, source);
    // Like the old list, the old re-read records are held in a local until the end: rows point at
    // them during the removals below.
    const auto previousFresh = std::exchange(m_fresh, {});
    QList<const RProject*> records;
    records.reserve(source.size());
    // Read through a const view: a non-const one would copy the shared list.
    // A row changed since the list was read is read again: a new list is not
    // always a newer one (a non-const use of the global list copies it as it
    // was read, and that copy arrives here as a new list).
    // One the new list holds as it was read after the change needs no
    // reading; the others are read in one go (a slice of a bulk action
    // changes hundreds).
    QStringList stale;
    QHash<QString, std::shared_ptr<RProject>> current;
    for (const RProject& p : std::as_const(m_source)) {
        const auto fresh = previousFresh.constFind(p.projectId);
        if (fresh == previousFresh.constEnd())
            continue;
        // Equal content means the list already includes the change. The existing slot is reused as
        // it is.
        if (**fresh == p)
            current.insert(p.projectId, *fresh);
        else
            stale.append(p.projectId);
    }
    if (!stale.isEmpty())
        for (RProject& fresh : ObjectStore::objectsWithKeys<RProject>(stale)) {
            const QString id = fresh.projectId;
            current.insert(id, std::make_shared<RProject>(std::move(fresh)));
        }
    for (const RProject& p : std::as_const(m_source)) {
        // A project whose stale record was not found by the read has no slot, so its row falls
        // back to the record in the list.
        if (const auto slot = current.value(p.projectId)) {
            m_fresh.insert(p.projectId, slot);
            records.append(slot.get());
            continue;
        }
        // The pointer goes into the buffer of m_source, so it holds only as long as that list is
        // neither replaced nor detached by a non-const access.
        records.append(&p);
    }
    // Each entry is a position in records: [2, 0, 1] shows the third record first, then the first,
    // then the second.
    const QList<qsizetype> order = projectDisplayOrder(records, m_order);
    QHash<QString, qsizetype> wantedAt;
    wantedAt.reserve(order.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        wantedAt.insert(records.at(order.at(i))->projectId, i);

    // Rows that left, from the bottom, in runs.
    for (qsizetype i = m_rows.size() - 1; i >= 0;) {
        if (wantedAt.contains(m_rows.at(i)->projectId)) {
            --i;
            continue;
        }
        qsizetype first = i;
        while (first > 0 && !wantedAt.contains(m_rows.at(first - 1)->projectId))
            --first;
        // Going from the bottom up leaves the row numbers still to be visited unchanged. The begin
        // call must come before m_rows changes, because views still ask about the old rows while
        // they handle it.
        beginRemoveRows({}, int(first), int(i));
        m_rows.remove(first, i - first + 1);
        endRemoveRows();
        i = first - 1;
    }

    // Rows that stay, into their new order (pointing at the new records).
    QSet<QString> staying;
    staying.reserve(m_rows.size());
    for (const RProject* p : m_rows)
        staying.insert(p->projectId);
    if (!m_rows.isEmpty()) {
        QList<qsizetype> stayingOrder; // new positions of the staying rows, in display order
        for (qsizetype i = 0; i < order.size(); ++i)
            if (staying.contains(records.at(order.at(i))->projectId))
                stayingOrder.append(i);
        QHash<QString, int> oldRow;
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            oldRow.insert(m_rows.at(i)->projectId, int(i));
        QList<const RProject*> next;
        next.reserve(m_rows.size());
        QList<int> newRowOfOld(m_rows.size());
        bool moved = false;
        // At this point i is the row among the staying ones alone, without gaps for the new rows,
        // which are inserted afterwards.
        for (qsizetype i = 0; i < stayingOrder.size(); ++i) {
            const RProject* record = records.at(order.at(stayingOrder.at(i)));
            const int from = oldRow.value(record->projectId);
            moved = moved || from != i;
            newRowOfOld[from] = int(i);
            next.append(record);
        }
        if (moved) {
            moveRows(next, newRowOfOld);
        } else {
            // Even with no row moved the pointers must be exchanged, since the old records are
            // released when this method returns.
            m_rows = next;
        }
    }

    // New rows where they belong, in runs.
    for (qsizetype i = 0; i < order.size();) {
        // Going up in display order, all rows before i are already in their final place, so i is
        // the true row at which the run is inserted.
        if (staying.contains(records.at(order.at(i))->projectId)) {
            ++i;
            continue;
        }
        qsizetype last = i;
        while (last + 1 < order.size() && !staying.contains(records.at(order.at(last + 1))->projectId))
            ++last;
        beginInsertRows({}, int(i), int(last));
        for (qsizetype k = i; k <= last; ++k)
            m_rows.insert(k, records.at(order.at(k)));
        endInsertRows();
        i = last + 1;
    }

    // Cleared before the repaint below, which would otherwise show tasks and model cells cached
    // for the old records. The index is rebuilt after the insertions because they shift the rows
    // beneath them.
    m_tasks.clear();
    m_modelCells.clear();
    reindex();
    // The staying rows show the records read with the list.
    if (!staying.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount_ - 1));
}

// Sorts the rows in hand without reading anything. The order lists old rows by new place, and
// newRowOfOld is its inverse: {2, 0, 1} becomes {1, 2, 0}. If each row is already in place, no
// layout signal goes out.
void ProjectListModel::resort() {
    const QList<qsizetype> order = projectDisplayOrder(m_rows, m_order);
    bool moved = false;
    for (qsizetype i = 0; i < order.size() && !moved; ++i)
        moved = order.at(i) != i;
    if (!moved)
        return;
    QList<const RProject*> next;
    next.reserve(m_rows.size());
    QList<int> newRowOfOld(m_rows.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        newRowOfOld[order.at(i)] = int(i);
        next.append(m_rows.at(order.at(i)));
    }
    moveRows(next, newRowOfOld);
}

// ---- Following the database --------------------------------------------------------

void ProjectListModel::readModelNames() {
    // Emptied first, so a model that has been deleted does not leave its name behind.
    m_modelNames.clear();
    for (const RModel& m : ObjectStore::objects<RModel>())
        m_modelNames.insert(m.modelKey, m.displayName());
}

// Sends a change to the part it concerns. Project insertions and deletions are not acted on here;
// rows come and go only in rebuildFrom. Inserted tasks do count, since a row may already point at
// a task whose record arrives later.
void ProjectListModel::recordsChanged(const RecordChange& change) {
    if (change.recordClass == QLatin1String(RModel::recordClassName)) {
        readModelNames();
        m_modelCells.clear();
        if (!m_rows.isEmpty())
            emit dataChanged(index(0, model), index(int(m_rows.size()) - 1, model));
    } else if (change.recordClass == QLatin1String(RProject::recordClassName))
        refreshProjects(change.modifications);
    else if (change.recordClass == QLatin1String(RTask::recordClassName)) {
        refreshTasks(change.modifications);
        refreshTasks(change.insertions);
    }
}

// Puts newly read records under the rows that show them, without changing the row count. Keys of
// projects that are not shown are passed over before anything is read.
void ProjectListModel::refreshProjects(const QVariantList& keys) {
    // The shown ones among them, read in one go (a commit may change hundreds).
    QStringList shownIds;
    for (const QVariant& key : keys)
        if (const QString id = key.toString(); rowOf(id) >= 0)
            shownIds.append(id);
    if (shownIds.isEmpty())
        return;
    bool reorder = false;
    for (const RProject& fresh : ObjectStore::objectsWithKeys<RProject>(shownIds)) {
        const QString& id = fresh.projectId;
        // Looked up for each record, so nothing depends on the store returning them in the order
        // of the keys.
        const int row = rowOf(id);
        if (row < 0)
            continue;
        const RProject& shown = *m_rows.at(row);
        // Must be asked before the slot is written: once a row points into m_fresh, shown is the
        // very object that the new record overwrites, and old and new would compare equal.
        reorder = reorder || changesDisplayPlace(shown, fresh, m_order);
        // When a project goes from task t1 to t2, t1 loses its link and cached record and t2 is
        // linked. Later changes to t1 then no longer repaint this row.
        if (shown.latestTask != fresh.latestTask) {
            if (const auto old = shown.latestTask.key<RTask>()) {
                m_projectOfTask.remove(*old);
                m_tasks.remove(*old);
            }
            if (const auto now = fresh.latestTask.key<RTask>())
                m_projectOfTask.insert(*now, id);
        }
        m_modelCells.remove(id);
        // On the first change this makes an empty slot, and the row turns from the shared list,
        // which is not written to, to a record of its own. The record sits behind a shared
        // pointer, so its address survives the hash growing.
        std::shared_ptr<RProject>& slot = m_fresh[id];
        if (slot)
            *slot = fresh; // the row points at it already
        else
            slot = std::make_shared<RProject>(fresh);
        m_rows[row] = slot.get();
        repaintRow(row);
    }
    // Asked for once after the loop, so rows keep their numbers while the records are being put
    // in.
    if (reorder)
        resortSoon();
}

// The exchange returns the previous flag: the first call starts the timer and further calls before
// it fires do nothing, so a burst of commits costs one sort.
void ProjectListModel::resortSoon() {
    if (std::exchange(m_resortPending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // Lowered before sorting, so a change that arrives during the sort can ask for another.
        m_resortPending = false;
        resort();
    });
}

// A task that is not the latest of a shown project has no entry in m_projectOfTask and is skipped,
// so changes to earlier runs cost nothing here.
void ProjectListModel::refreshTasks(const QVariantList& keys) {
    for (const QVariant& key : keys) {
        const QString taskId = key.toString();
        const auto projectId = m_projectOfTask.constFind(taskId);
        if (projectId == m_projectOfTask.constEnd())
            continue;
        // Read again when the row is next drawn.
        m_tasks.remove(taskId);
        // The model cell may contain the language of the task, so it goes stale together with it.
        m_modelCells.remove(*projectId);
        const int row = rowOf(*projectId);
        if (row >= 0)
            repaintRow(row, duration, state);
    }
}

void ProjectListModel::repaintRow(int row, int firstColumn, int lastColumn) {
    emit dataChanged(index(row, firstColumn), index(row, lastColumn));
}

// Reads the task at the first request and answers from m_tasks until refreshTasks, refreshProjects
// or rebuildFrom drops the entry. The row must be valid; a project without a latest task gives
// nullopt.
std::optional<RTask> ProjectListModel::latestTask(int row) const {
    const auto key = m_rows.at(row)->latestTask.key<RTask>();
    if (!key)
        return std::nullopt;
    auto cached = m_tasks.constFind(*key);
    if (cached == m_tasks.constEnd())
        cached = m_tasks.insert(*key, ObjectStore::object<RTask>(*key));
    return *cached;
}

// The reference points into m_modelCells and holds only until that cache next changes, which is
// why cellData takes a copy. An entry depends on the project, its latest task and the model names,
// so a change to one of these must remove it.
const QList<ModelCellPiece>& ProjectListModel::modelCell(int row) const {
    const RProject& p = *m_rows.at(row);
    auto cached = m_modelCells.constFind(p.projectId);
    if (cached != m_modelCells.constEnd())
        return *cached;
    // Only the Whisper engines show the language of the latest run.
    std::optional<QString> taskLang;
    // For the other projects no task is read at all, which keeps drawing their cells free of that
    // database access.
    if (p.fileKind != ProjectFileKind::stream && p.isWhisperEngine() && !p.latestTask.isNull())
        if (const auto task = latestTask(row))
            taskLang = task->lang;
    return *m_modelCells.insert(p.projectId, modelCellPieces(p, taskLang, m_modelNames));
}

// The context is used in the state column alone and its text is not cached, so repainting that
// column is enough.
void ProjectListModel::setStateContext(const StateContext& context) {
    m_context = context;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, state), index(int(m_rows.size()) - 1, state));
}

// ---- Table ---------------------------------------------------------------------------

int ProjectListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProjectListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const RProject& p = *m_rows.at(index.row());
    if (role == projectIdRole)
        return p.projectId;
    // The edit text bypasses the shortening below, because what the editor holds is what setData
    // stores.
    if (role == Qt::EditRole && index.column() == name)
        return editableProjectName(p);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // A cell and its tip show a line of what they hold: a name or a failure a
    // service sent may be of any length, and the view's size hints lay the
    // cell's text out whole.
    const QVariant shown = cellData(index, role);
    // An invalid value is passed on as it is, since wrapping it would turn "no data" into a text.
    return shown.isValid() ? QVariant(ShownText::forLine(shown.toString())) : shown;
}

// Expects an index that data has already checked, as the row is used here without a test.
QVariant ProjectListModel::cellData(const QModelIndex& index, int role) const {
    const RProject& p = *m_rows.at(index.row());
    switch (index.column()) {
    case name:
        return p.fileName;
    case created:
        // With a priority of 1 or more the tip explains the priority while the cell keeps the
        // date; with 0 both show the date.
        return role == Qt::ToolTipRole && p.priority >= 1 ? Texts::textHighPriorityWillProcessFirst()
                                                          : createdCellText(p);
    case duration:
        return durationCellText(p);
    case model: {
        const QList<ModelCellPiece> pieces = modelCell(index.row());
        return role == Qt::ToolTipRole ? modelCellToolTip(pieces) : modelCellText(pieces);
    }
    case state:
        return statePiecesText(projectStatePieces(p, latestTask(index.row()), m_context));
    default:
        return {};
    }
}

QVariant ProjectListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case name:
        return Texts::textFile();
    case created:
        return Texts::textCreatedAt();
    case duration:
        return Texts::textDuration();
    case model:
        return Texts::textModel();
    case state:
        return Texts::textState();
    default:
        return {};
    }
}

Qt::ItemFlags ProjectListModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the free area around the rows, so files can be dropped there
    // and on an empty list.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Files dropped on a row are taken as dropped on the list.
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (index.column() == name)
        f |= Qt::ItemIsEditable;
    return f;
}

// Writes to the store and leaves m_rows alone. The new name reaches the row through recordsChanged
// and refreshProjects, which may also move it when the list is sorted by name.
bool ProjectListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != name || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    // The announcement of the write repaints the row.
    return storeProjectName(m_rows.at(index.row())->projectId, value.toString());
}

namespace {
using SortField = ProjectComparator::Field;
// The field each column sorts by.
constexpr SortField kColumnFields[ProjectListModel::columnCount_] = {
    SortField::fileName, SortField::createTime, SortField::audioLen, SortField::mSize, SortField::state};
} // namespace

// The header can mark one column, so just the first comparator counts. Column -1 means no mark,
// either because there is no order or because its first field belongs to no column.
std::pair<int, Qt::SortOrder> ProjectListModel::sortIndicator() const {
    const ProjectSortOrder& order = m_shell.sortOrder();
    if (order.isEmpty())
        return {-1, Qt::AscendingOrder};
    for (int column = 0; column < columnCount_; ++column)
        if (kColumnFields[column] == order.first().field)
            return {column, order.first().reverse ? Qt::DescendingOrder : Qt::AscendingOrder};
    return {-1, Qt::AscendingOrder};
}

void ProjectListModel::sort(int column, Qt::SortOrder order) {
    const auto& fields = kColumnFields;
    if (column < 0 || column >= columnCount_)
        return;
    ProjectSortOrder next = m_shell.sortOrder();
    // Removes the field's earlier entry before it goes to the front, and the others stay behind it
    // as tie-breakers: sorting by name after created gives fileName, then createTime.
    next.removeIf([&](const ProjectComparator& c) { return c.field == fields[column]; });
    next.prepend({fields[column], order == Qt::DescendingOrder});
    // Picked by the numeric value of the field, so this list must follow the order of the Field
    // enum, not that of the columns. The two differ.
    static const char* names[] = {"createTime", "audioLen", "fileName", "mSize", "state"};
    QList<QPair<QString, bool>> remembered;
    for (const ProjectComparator& c : next)
        remembered.append({QString::fromLatin1(names[int(c.field)]), c.reverse});
    GlobalViewModel::rememberSortOrder(remembered);
    // No row moves in this method itself; followGlobalList notices that the order differs from
    // m_order and resorts.
    m_shell.setSortOrder(next);
}

// ---- Drag and drop ----------------------------------------------------------------------

QStringList ProjectListModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

Qt::DropActions ProjectListModel::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

Qt::DropActions ProjectListModel::supportedDragActions() const {
    // Dragged projects are copied out: the list never loses a row to a drop.
    return Qt::CopyAction;
}

// The position does not matter, since dropped files go to the list as a whole. Drags made by
// mimeData carry no addresses, so the list does not take its own projects.
bool ProjectListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const {
    return data && data->hasUrls();
}

bool ProjectListModel::dropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) {
    if (!data || !data->hasUrls())
        return false;
    const FileDrop drop = classifyFileDrop(data->urls());
    LogMan::app().info(fileDropLogLine(drop));
    // Handed over in a later turn, so the drag ends first.
    QPointer<ShellState> shell(&m_shell);
    // The timer is tied to this model and the pointer to the shell is guarded, so nothing runs if
    // either has gone by then. The addresses are copied into the lambda because the mime data may
    // not outlive the drop.
    QTimer::singleShot(0, this, [shell, drop] {
        if (!shell)
            return;
        shell->addFileProjects(collectImportableFiles(drop.files + drop.directories, supportedImportContentTypes()));
    });
    // The drop counts as taken even when classifyFileDrop kept nothing of it.
    return true;
}

QMimeData* ProjectListModel::mimeData(const QModelIndexList& indexes) const {
    // The whole selection travels, in list order, whichever row was grabbed.
    QList<RProject> dragged = m_shell.global().selectedProjects();
    // Without a selection the given indexes decide. They come one per cell, so taking column 0
    // alone gives a fully grabbed row once instead of five times.
    if (dragged.isEmpty())
        for (const QModelIndex& index : indexes)
            if (index.column() == 0 && index.row() < m_rows.size())
                dragged << *m_rows.at(index.row());
    // With no data to carry, the view starts no drag.
    if (dragged.isEmpty())
        return nullptr;
    QStringList ids;
    QStringList names;
    for (const RProject& p : dragged) {
        ids << p.projectId;
        names << p.fileName;
    }
    return makeProjectsDrag(ids, projectsDragName(names, MText::sysProjects()));
}
