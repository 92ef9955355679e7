// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPlayer.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel_Private.h"

#include "data/ChapterDBHelper.h"
#include "data/SubTitleDBHelper.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/UnreadableRows.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"

#include <QTextStream>

#include <algorithm>
#include <limits>

namespace {
using Op = Query::Op;

// Counts the models made in this process. The destructor does not lower it, so the number in a
// release line of the log points back to one create line. It is a plain integer, so models are
// made on one thread.
qint64 g_instanceCount = 0;

} // namespace

namespace EditorDetail {
// The sizes are cut to whole numbers and joined without a separator: code PLW with a 1920 by 1080
// video gives "PLW19201080". Projects with the same video size therefore share one remembered
// width.
QString paneWidthKey(const QString& code, const RProject& project) {
    return code + QString::number(qint64(project.videoWidth)) + QString::number(qint64(project.videoHeight));
}
// None both when nothing is stored and when the stored value does not read as a number, so callers
// fall back to their default in either case.
std::optional<double> rememberedPaneWidth(const QString& key) {
    const auto stored = UserDefaults::standard().object(QStringLiteral("editor_pane_width.") + key);
    if (!stored)
        return std::nullopt;
    bool ok = false;
    const double value = stored->toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
void rememberPaneWidth(const QString& key, double width) {
    UserDefaults::standard().setObject(QStringLiteral("editor_pane_width.") + key, width);
}
void printLine(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
}
} // namespace EditorDetail

// The fields are listed by hand: a time added to the struct has to be added here too, or it stays
// invalid and withinSeconds answers false for it. The constructor passes the current time, so for
// the first moments of a model each of these reads as recent.
void MTableHelper::setAll(const QDateTime& t) {
    for (QDateTime* time :
         {&lastPressingCommandKeyTime, &lastPressingShiftKeyTime, &lastLeftMousePressTime, &lastPlayerOnMove,
          &lastSlientChangeRow, &lastSelectionChangeDetected, &lastManualSeekBySlider, &lastManualJumpPlayerRow,
          &lastUpKeyPressed, &lastDownKeyPressed, &lastLeftArrowKeyPressed, &lastRightArrowKeyPressed})
        *time = t;
}

// Kept in ascending order, because the slower and faster steps take the entry before or after the
// current speed.
const QList<double>& TaskEditorViewModel::speeds() {
    static const QList<double> list{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.75, 0.8, 0.9, 0.95, 1.0, 1.25, 1.5, 2.0, 4.0};
    return list;
}

// Settles layout, pane sizes and sort order first, then loads the rows, then hooks up the
// observers, the throttles and the model's own signals. The order matters: the row handlers use
// the throttles that startSubscriptions builds, so work that writes rows or exports is put off to
// a later turn of the clock.
TaskEditorViewModel::TaskEditorViewModel(EditorServices services, const RProject& project, const RTask& task,
                                         std::optional<QSizeF> windowSize, QObject* parent)
    : QObject(parent), m_services(services), m_project(project), m_task(task),
      m_history(std::make_unique<EditorHistory>(task.taskId)) {
    mTableHelper.setAll(now());
    projectFileKind = project.fileKind;
    const bool isStream = project.fileKind == ProjectFileKind::stream;
    if (!isStream)
        inspectorView = SettingsStore::read(SettingsKey::inspector_default_tab);

    // A layout stored with the project is taken as it is. Only the general setting is filtered:
    // largeSizePreview from there opens as hstackLeft.
    if (project.editorLayout) {
        m_projectEditorLayout = *project.editorLayout;
    } else {
        const EditorLayout stored = SettingsStore::read(SettingsKey::editor_layout);
        m_projectEditorLayout = stored == EditorLayout::largeSizePreview ? EditorLayout::hstackLeft : stored;
    }
    projectShowPreview = project.editorShowPreview;

    // Pane sizes: the project's own, else remembered for its video size, else the window's share or the settings.
    const bool hasVideoSize = project.videoWidth > 0 && project.videoHeight > 0;
    // Limits only a width stored with the project: in a window 1000 wide, a stored 900 opens at
    // 850. Without a window the figure is high enough to act as no limit.
    const double upperBound = windowSize ? 0.85 * windowSize->width() : 999999.0;
    if (project.editorLeftWidth > 0) {
        projectLeftWidth = std::min(project.editorLeftWidth, upperBound);
    } else if (!windowSize) {
        projectLeftWidth = SettingsStore::read(SettingsKey::project_editor_left_width);
    } else if (hasVideoSize) {
        // With a window 1200 wide, a remembered 900 is more than 850 and becomes 830, while a
        // remembered 850 stays. With nothing remembered, a landscape or square video gets 840 and
        // a portrait one 830.
        const double w = windowSize->width();
        if (const auto remembered =
                EditorDetail::rememberedPaneWidth(EditorDetail::paneWidthKey(QStringLiteral("PLW"), project)))
            projectLeftWidth = *remembered > w - 350 ? w - 370 : *remembered;
        else
            projectLeftWidth = project.videoWidth / project.videoHeight >= 1 ? 0.7 * w : w - 370;
    } else {
        projectLeftWidth = 0.7 * windowSize->width();
    }
    if (project.inspectorLeftWidth > 0)
        inspectorLeftWidth = project.inspectorLeftWidth;
    else if (const auto remembered = hasVideoSize ? EditorDetail::rememberedPaneWidth(
                                                        EditorDetail::paneWidthKey(QStringLiteral("ILW"), project))
                                                  : std::nullopt)
        inspectorLeftWidth = *remembered;
    else
        inspectorLeftWidth = SettingsStore::read(SettingsKey::project_inspector_left_width);
    if (project.editorUpHeight > 0)
        projectUpHeight = project.editorUpHeight;
    else if (!windowSize)
        projectUpHeight = SettingsStore::read(SettingsKey::project_editor_up_height);
    else
        projectUpHeight = 0.3 * windowSize->height();

    // Newest first needs both the project's flag and a live project; a file project ignores the
    // flag and starts with ascending oid.
    const bool newestFirst = project.editorOrderOid && isStream;
    stSortOrder = {{RowSortKey::oid, newestFirst},
                   {RowSortKey::createTime, true},
                   {RowSortKey::flagRank, false},
                   {RowSortKey::speaker, true},
                   {RowSortKey::text, false}};
    isLatestOnTop = newestFirst;

    // The query is set before startObservingRows connects the row signals, so this first load does
    // not run handleRowsChange, whose throttles do not exist yet.
    m_rows = new EditorRows(this);
    m_rows->setQuery(baseRowQuery());
    // A row of the task holding a value this version does not know is not
    // among the rows shown: it is named rather than silently missing.
    ObjectStore::noteUnreadableRows<RSubtitle>(Query().where(QStringLiteral("taskId"), task.taskId));
    reloadChapters();
    ObjectStore::observe<RChapter>(this, [this](const RecordChange&) { reloadChapters(); });
    ObjectStore::observe<RTask>(this, [this](const RecordChange&) {
        if (snapshots)
            refreshSnapshots();
    });
    // followReplacedTask comes before the plain refresh because, when it switches, it has already
    // taken the new project record and shown the new task. It returns false on a released model,
    // which is why m_released is still tested after it. Changes other than a rename refresh
    // m_project without a changed signal.
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (!change.modifications.contains(QVariant(m_project.projectId)) || followReplacedTask() || m_released)
            return;
        // A rename in the project list reaches the editor's exports and its
        // title now, not at its next key.
        const auto stored = ObjectStore::object<RProject>(m_project.projectId);
        if (!stored)
            return;
        // Compared before m_project is overwritten; afterwards both names would be the same.
        const bool renamed = stored->fileName != m_project.fileName;
        m_project = *stored;
        if (renamed) {
            projectWindowTitleMark = !projectWindowTitleMark;
            markChanged();
        }
    });

    // Applied to whichever source gave the width above: a stored 280 opens at 350, a stored 420
    // stays.
    inspectorLeftWidth = std::max(inspectorLeftWidth, 350.0);
    // The preview file is written on the next turn, once the rows are ready for display.
    if (!isStream)
        m_services.clock.after(0, this, [this] { exportPreviewSubtitles(); });
    startObservingRows();
    // Put off because linking writes rows, and the resulting change report triggers
    // m_bigTextThrottle without a null check; by the next turn startSubscriptions has built it.
    m_services.clock.after(0, this, [this] { linkChaptersToRows(); });
    startSubscriptions();
    connect(this, &TaskEditorViewModel::playerTimeArrived, this, &TaskEditorViewModel::onPlayerMove);
    connect(this, &TaskEditorViewModel::videoSizeArrived, this, &TaskEditorViewModel::updateVideoSize);
    connect(this, &TaskEditorViewModel::stKeywordDelayChanged, this, &TaskEditorViewModel::searchWhileTyping);
    // Ids that are not among the rows shown, for instance hidden by a search, are dropped; the
    // others keep the order they came in.
    connect(this, &TaskEditorViewModel::rowsToSelectArrived, this, [this](const QList<qint64>& ids) {
        QList<RSubtitle> rows;
        for (qint64 id : ids)
            if (const RSubtitle* row = m_rows->rowWithId(id))
                rows.append(*row);
        selectRows(rows);
    });
    currentSortKeyPath = stSortOrder.isEmpty() ? std::nullopt : std::optional<RowComparator>(stSortOrder.first());
    loadSearchKeys();
    refreshSnapshots();
    repairTaskState();

    // Stops at the largest value, since overflowing a signed integer is undefined behaviour.
    // Models made after that would share the last number.
    if (g_instanceCount < std::numeric_limits<qint64>::max())
        ++g_instanceCount;
    m_instanceNumber = g_instanceCount;
    EditorDetail::printLine(QStringLiteral("✅✅✅ TaskVM %1 Create!!").arg(m_instanceNumber));
}

TaskEditorViewModel::~TaskEditorViewModel() {
    LogMan::app().trace(QStringLiteral("✅✅✅ TaskVM %1 Released 💯").arg(m_instanceNumber));
}

// Builds the throttles, with their intervals in milliseconds. The two preview throttles exist only
// for file and url projects and stay null otherwise, so their users must test them; the big text
// throttle is made for every kind. Each callback reads the model's state when it runs, not when it
// was triggered.
void TaskEditorViewModel::startSubscriptions() {
    m_waveformThrottle = std::make_unique<Throttle>(m_services.clock, this, 300, [this] {
        if (m_project.showWaveform) {
            ++updateWaveformScrollViewMark4UI;
            markChanged();
        }
    });
    m_selectionThrottle =
        std::make_unique<Throttle>(m_services.clock, this, 300, [this] { updateSelectedRows(m_stSelection); });
    reloadProjectSpeakers();
    if (projectFileKind == ProjectFileKind::file || projectFileKind == ProjectFileKind::url) {
        m_previewExportThrottle =
            std::make_unique<Throttle>(m_services.clock, this, 3000, [this] { autoExportPreviewSubtitles(); });
        m_previewEditThrottle =
            std::make_unique<Throttle>(m_services.clock, this, 250, [this] { autoExportPreviewSubtitles(); });
    }
    m_bigTextThrottle = std::make_unique<Throttle>(m_services.clock, this, 1000,
                                                   [this] { m_services.neighbours.refreshTextResult(*this); });
}

// The task's rows, cut down to one recording file when filteringSID is set, and without any
// search. It reads m_task and filteringSID as they stand, so both must be set before a query is
// built from it.
EditorRows::RowQuery TaskEditorViewModel::baseRowQuery() const {
    EditorRows::RowQuery q;
    q.taskId = m_task.taskId;
    q.sid = filteringSID;
    return q;
}

// A record that is no longer in the database leaves the model's last copy in place. No signal is
// sent, so views are not told from here.
void TaskEditorViewModel::reloadRecords() {
    if (auto p = ObjectStore::object<RProject>(m_project.projectId))
        m_project = *p;
    if (auto t = ObjectStore::object<RTask>(m_task.taskId))
        m_task = *t;
}

// Without a search the rows shown are already the whole set and no database read is needed. With
// one, the rows are read again, so the result can hold rows that subtitles() does not.
QList<RSubtitle> TaskEditorViewModel::baseQuery() const {
    if (m_narrowing.isEmpty())
        return m_rows->rows();
    return ObjectStore::objects<RSubtitle>(baseRowQuery().query());
}

QList<RSubtitle> TaskEditorViewModel::markedRows() const {
    QList<RSubtitle> out;
    for (const RSubtitle& row : baseQuery())
        if (row.marked == 1)
            out.append(row);
    return out;
}

// All groups must hold, but within a group one condition is enough. Wrapping each condition in a
// group of its own therefore joins them with "and": A and B become {A}, {B}, not {A, B}.
void TaskEditorViewModel::narrowRows(const QList<Query::Condition>& conditions) {
    QList<QList<Query::Condition>> groups;
    for (const Query::Condition& condition : conditions)
        groups.append({condition});
    narrowRowsAnyOf(groups);
}

QList<RTemplate> TaskEditorViewModel::templateMenus() const {
    return ObjectStore::objects<RTemplate>(Query().where(QStringLiteral("menuName"), Op::ne, QString()));
}

// Each call raises the generation, and a timer that finds a newer one does nothing. Typing "a" at
// 0 ms and "ab" at 200 ms: the timer at 300 ms sees generation 2 instead of 1 and stops, the one
// at 500 ms passes on "ab". Assigning stKeyword directly starts no timer, so no search follows.
void TaskEditorViewModel::setStKeyword(const QString& keyword) {
    stKeyword = keyword;
    const quint64 generation = ++m_keywordGeneration;
    m_services.clock.after(300, this, [this, generation] {
        if (generation != m_keywordGeneration)
            return;
        stKeywordDelay = stKeyword;
        emit stKeywordDelayChanged(stKeywordDelay);
    });
    markChanged();
}

void TaskEditorViewModel::startObservingRows() {
    // Each commit reports its keys first, then that the rows changed.
    connect(m_rows, &EditorRows::rowsTouched, this, [this](const QList<qint64>& keys, bool reordered) {
        // Kept for handleRowsChange, which runs on the rowsUpdated that follows and picks its
        // throttle by it.
        m_lastChangeInPlace = !reordered;
        takeTouchedSelectedRows(keys);
    });
    connect(m_rows, &EditorRows::rowsUpdated, this, [this] { handleRowsChange(); });
    connect(m_rows, &EditorRows::rowsFailed, this, [](const QString& message) { LogMan::app().error(message); });
    LogMan::app().trace(QStringLiteral("total subtitle %1").arg(m_rows->rowCount()));
}

// Runs after each reported change of the rows. In a live project both preview throttles are null,
// so neither branch below fires and only the marks, the big text and the signals remain.
void TaskEditorViewModel::handleRowsChange() {
    ++exportSubSRTMark;
    ++exportSubBigTextMark;
    // Rows changed where they stand (an edit, a mark) reach the video's
    // subtitle at once, and at most every 250 ms while typing goes on; rows
    // coming, going or moving (a transcription arriving) every 3 s.
    if (m_lastChangeInPlace && m_previewEditThrottle)
        m_previewEditThrottle->trigger();
    else if (m_previewExportThrottle)
        m_previewExportThrottle->trigger();
    m_bigTextThrottle->trigger();
    emit rowsChanged();
    markChanged();
}

QDateTime TaskEditorViewModel::now() const {
    return m_services.clock.now();
}

// An invalid time is never recent. The limit itself is outside: with 0.5 seconds, 499 ms ago is
// within and 500 ms is not. A time later than now gives a negative distance and counts as within.
bool TaskEditorViewModel::withinSeconds(const QDateTime& time, double seconds) const {
    return time.isValid() && time.msecsTo(now()) < qint64(seconds * 1000);
}

void TaskEditorViewModel::raiseToast(const QString& text) {
    showToastString = text;
    showToast = true;
    emit toastRequested(text);
    markChanged();
}

// The project is read again inside the write, so that changes stored since m_project was taken are
// not overwritten by the older copy. If the project is gone, nothing is written and m_project
// stays.
void TaskEditorViewModel::writeShownTask(const RTask& task) {
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto project = ObjectStore::object<RProject>(m_project.projectId)) {
            writeLatestTask(*project, task);
            txn.update(*project);
            m_project = *project;
        }
    });
}

void TaskEditorViewModel::switchTask(const RTask& task, const std::optional<QString>& selectRowIds,
                                     std::optional<qint64> sid) {
    writeShownTask(task);
    showTask(task, selectRowIds, sid);
    m_services.port.trackEvent(QStringLiteral("Active Snapshot"), true);
}

// The old id is taken before presentTask replaces m_task. presentTask is used rather than
// showTask, which would point the history at the new task and lose the steps that undo has to
// return to; the switch itself is recorded once the new task is shown.
void TaskEditorViewModel::switchToMadeTask(const RTask& task) {
    const QString from = m_task.taskId;
    writeShownTask(task);
    presentTask(task, std::nullopt, std::nullopt);
    m_history->recordTaskSwitch(from, task.taskId);
    m_services.port.trackEvent(QStringLiteral("Active Snapshot"), true);
}

// Switches only when the project names another task that is not deleted and the shown task is
// gone, meaning its state is deleted or its record no longer exists. m_project is replaced before
// showTask because presentTask reads the project's kind and exports from it.
bool TaskEditorViewModel::followReplacedTask() {
    if (m_released)
        return false;
    const auto project = ObjectStore::object<RProject>(m_project.projectId);
    const auto latest = project ? ObjectStore::resolve(project->latestTask) : std::nullopt;
    if (!latest || latest->taskId == m_task.taskId || latest->state == TaskState::deleted)
        return false;
    // Another live task (a snapshot chosen elsewhere) is the person's choice, not a replacement.
    if (const auto shown = ObjectStore::object<RTask>(m_task.taskId); shown && shown->state != TaskState::deleted)
        return false;
    LogMan::app().info(QStringLiteral("editor follows the project's new task ") + latest->taskId);
    m_project = *project;
    showTask(*latest, std::nullopt, std::nullopt);
    return true;
}

void TaskEditorViewModel::showTask(const RTask& task, const std::optional<QString>& selectRowIds,
                                   std::optional<qint64> sid) {
    m_history->show(task.taskId);
    presentTask(task, selectRowIds, sid);
}

// The order counts: the selection is emptied while the old rows are still loaded, and filteringSID
// is set before baseRowQuery reads it. Clearing m_narrowing lets baseQuery use the loaded rows
// again. Selecting comes last, since it needs the new task's rows.
void TaskEditorViewModel::presentTask(const RTask& task, const std::optional<QString>& selectRowIds,
                                      std::optional<qint64> sid) {
    m_task = task;
    setStSelection({});
    filteringSID = sid;
    m_narrowing.clear();
    m_rows->setQuery(baseRowQuery());
    ++exportSubSRTMark;
    projectWindowTitleMark = !projectWindowTitleMark;
    emit rowsChanged();
    markChanged();
    // The player shows the rows of the task shown now, not those of the one
    // shown before: its subtitle file is written again and reloaded.
    if (m_project.fileKind != ProjectFileKind::stream) {
        exportPreviewSubtitles();
        if (m_player && m_player->shownSubtitleTrack() == 100)
            m_player->reloadProjectSubtitleTrack();
    }
    if (selectRowIds) {
        // Stamped before the rows are selected, so that selection handling can tell this change
        // from one made by the person.
        mTableHelper.lastSlientChangeRow = now();
        const QList<RSubtitle> rows = SubTitleDBHelper::subtitlesWithIdList(*selectRowIds);
        if (!selectRowIds->isEmpty())
            selectRows(rows);
    }
    // Runs after the selection by ids, so with both given the last row of the recording file wins.
    // The emptiness test is needed because last() must not be called on an empty list.
    if (sid && !m_rows->hasNoRows())
        selectRows({m_rows->rows().last()});
}

// Each line is a key with an optional replacement: "teh-->the" gives both, "teh" alone has no
// replacement, and "teh-->" has an empty one unless nothing follows it but blanks, which changes
// nothing either way. In "a-->b-->c" the "c" is dropped. Only the whole text is trimmed, so blanks
// around an arrow stay part of the key and the replacement.
void TaskEditorViewModel::loadSearchKeys() {
    searchKeys.clear();
    const QString conf = SettingsStore::read(SettingsKey::search_replace_conf).trimmed();
    if (!conf.isEmpty()) {
        for (const QString& line : conf.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(QStringLiteral("-->"));
            if (parts.size() == 1)
                searchKeys.append({parts.at(0), std::nullopt});
            else
                searchKeys.append({parts.at(0), parts.at(1)});
        }
    }
    markChanged();
}

void TaskEditorViewModel::setFloatPreviewWindowInTaskVM(bool on) {
    m_isFloatPreviewWindowInTaskVM = on;
    markChanged();
}

// --- Chapters linked to rows -----------------------------------------------------------------

void TaskEditorViewModel::reloadChapters() {
    m_chapters = ChapterDBHelper::chapters(m_project.projectId);
    emit chaptersChanged();
}

// Reads the chapters from the database instead of using m_chapters and opens its own write;
// callers already in a transaction use the overload below.
void TaskEditorViewModel::linkChaptersToRows() {
    const QList<RChapter> current = ChapterDBHelper::chapters(m_project.projectId);
    ObjectStore::write([&](WriteTxn& txn) { linkChaptersToRows(txn, current); });
}

// Chapters are half-open spans [start, end): a chapter reaches a row when its
// start lies inside the row's [t0, t1), or, when no row holds it, the first
// row at or after it. All links are written in the caller's transaction.
void TaskEditorViewModel::linkChaptersToRows(WriteTxn& txn, const QList<RChapter>& chapters) {
    // Only the times and the link are read: a long task's rows are not read whole to
    // find the few links that change.
    // Without chapters only the rows still linked to one change.
    Query query = baseRowQuery().query();
    if (chapters.isEmpty())
        query.where(QStringLiteral("chapter"), Query::Op::notNull);
    const QList<RSubtitle> rows = ObjectStore::objectsWithFields<RSubtitle>(
        {QStringLiteral("t0"), QStringLiteral("t1"), QStringLiteral("chapter")}, query);
    // One entry per row, starting as none: a row that no chapter claims below loses the link it
    // has.
    QList<std::optional<qint64>> target(rows.size());
    if (!chapters.isEmpty() && !rows.isEmpty()) {
        // The first chapter goes to the first row whatever its start time. The loops below leave
        // row 0 out, so no later chapter can take it.
        target[0] = chapters.first().id;
        for (qsizetype c = 1; c < chapters.size(); ++c) {
            // Chapter starts are in seconds, row times in milliseconds. A start of 12 becomes
            // 12000: a row from 10000 to 12000 does not hold it, one from 12000 to 15000 does.
            const qint64 start = chapters.at(c).startTime * 1000;
            bool found = false;
            for (qsizetype i = 1; i < rows.size(); ++i) {
                // The search goes on after a hit, so overlapping rows that all hold the start are
                // all linked. When two chapters claim the same row, the one later in the list
                // wins.
                if (rows.at(i).t0 <= start && start < rows.at(i).t1) {
                    target[i] = chapters.at(c).id;
                    found = true;
                }
            }
            if (found)
                continue;
            // The start lies in a gap between rows: with one row ending at 8000 and the next
            // beginning at 11000, a start of 9000 links the later row. A start after the last row
            // links none.
            for (qsizetype i = 2; i < rows.size(); ++i)
                if (rows.at(i).t0 >= start && rows.at(i - 1).t1 <= start)
                    target[i] = chapters.at(c).id;
        }
    }
    // Rows whose link is already right are skipped, so a second run over unchanged data writes
    // nothing. The rows were read with a few fields only, which is why just the link is written
    // back and not the whole row.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).chapter.key() == target.at(i))
            continue;
        const Link<RChapter> link = target.at(i) ? Link<RChapter>(*target.at(i)) : Link<RChapter>(nullptr);
        txn.setFields<RSubtitle>(rows.at(i).id, {WriteTxn::assign(&RSubtitle::chapter, link)});
    }
}
