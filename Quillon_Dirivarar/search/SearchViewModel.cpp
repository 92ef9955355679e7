// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchViewModel.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "search/SearchKeyDBHelper.h"
#include "search/SearchPort.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"

#include <QHash>

#include <algorithm>

namespace {

// Rows by id, in the order of the ids; ids whose row is gone are left out.
// Read in slices, so a long selection stays within SQLite's bound values.
QList<RSubtitle> rowsInOrder(const QList<qint64>& ids) {
    constexpr qsizetype slice = 500;
    // The queries need not return rows in the order of the ids, so the rows are gathered by id
    // first and then picked in that order. 1200 ids take three queries, of 500, 500 and 200.
    QHash<qint64, RSubtitle> byId;
    byId.reserve(ids.size());
    for (qsizetype from = 0; from < ids.size(); from += slice)
        for (RSubtitle& row :
             ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("id"), Query::Op::in, ids.mid(from, slice))))
            byId.insert(row.id, std::move(row));
    QList<RSubtitle> rows;
    rows.reserve(byId.size());
    for (const qint64 id : ids)
        if (const auto it = byId.constFind(id); it != byId.constEnd())
            rows.append(*it);
    return rows;
}

bool analyticsOn() {
    return SettingsStore::read(SettingsKey::enable_analytics);
}

} // namespace

SearchViewModel::SearchViewModel(SearchPort& port, QObject* parent) : QObject(parent), m_port(port) {
    // One shot per start: a burst of commits during the wait ends in a single refresh.
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &SearchViewModel::refresh);
    // Rows written by an editor or an engine, projects deleted, moved to
    // another group or transcribed again: the hits follow.
    ObjectStore::observe<RSubtitle>(this, [this](const RecordChange& change) { noteChangedRows(change); });
    ObjectStore::observe<RProject>(this, [this](const RecordChange&) { noteChangedProjects(); });
}

SearchViewModel::~SearchViewModel() = default;

void SearchViewModel::setTextKeyword(const QString& keyword) {
    if (keyword == m_textKeyword)
        return;
    // Only stored here. The hits and the highlighted keyword stay those of the last search until
    // search() runs.
    m_textKeyword = keyword;
    emit keywordChanged();
}

void SearchViewModel::setSearchMarkOnly(bool on) {
    if (on == m_isSearchMarkOnly)
        return;
    m_isSearchMarkOnly = on;
    emit markOnlyChanged();
}

void SearchViewModel::setKeywordBoxDisable(bool disable) {
    if (disable == m_isKeywordBoxDisable)
        return;
    m_isKeywordBoxDisable = disable;
    emit keywordBoxDisableChanged();
}

void SearchViewModel::setShowSearchResult(bool show) {
    if (show == m_isShowSearchResult)
        return;
    // Set before scheduleRefresh is called, which does nothing while the panel counts as hidden.
    m_isShowSearchResult = show;
    emit showSearchResultChanged(show);
    // Changes made while the panel was away are caught up now.
    if (show)
        scheduleRefresh();
}

void SearchViewModel::setStSelection(const QSet<qint64>& ids) {
    if (ids == m_stSelection)
        return;
    m_stSelection = ids;
    emit selectionChanged();
}

void SearchViewModel::setStSortOrder(const QList<SearchSortKey>& order) {
    if (order == m_hits.order())
        return;
    m_hits.setOrder(order);
    emit sortOrderChanged();
    // The hits are the same but their table positions are not, so sameIds is false.
    emit hitsChanged(false);
}

void SearchViewModel::requestFocus(bool focus) {
    m_searchFocusValue = focus;
    // Flips at every request, so two requests in a row with the same value can still be told
    // apart.
    m_searchFocusMark = !m_searchFocusMark;
    emit searchFocusRequested(focus);
}

void SearchViewModel::search(bool keepFocus) {
    // Nothing to look for: the panel goes, the hits stay for its next opening.
    if (m_textKeyword.isEmpty() && !m_isSearchMarkOnly) {
        setShowSearchResult(false);
        requestFocus(false);
        return;
    }
    // A copy of the inputs as they are now. Live refreshes use this copy, so a keyword typed later
    // does not change what the shown hits are matched against.
    Request request;
    request.markedOnly = m_isSearchMarkOnly;
    // With the setting on but no group chosen, groupId stays unset and the search covers every
    // project.
    if (SettingsStore::read(SettingsKey::search_current_group_only))
        if (const auto group = m_port.selectedGroup())
            request.groupId = group->groupId;
    request.alternatives = SearchQuery::alternatives(m_textKeyword);
    // Published before run() emits hitsChanged, so a view that redraws on the new hits already
    // highlights the new keyword.
    if (m_matching != m_textKeyword) {
        m_matching = m_textKeyword;
        emit matchingChanged();
    }
    run(request);
    if (!m_textKeyword.isEmpty()) {
        try {
            // A failure to save the key is told to the user but does not stop the search: its hits
            // are already published.
            SearchKeyDBHelper::saveKey(m_textKeyword);
        } catch (const ObjectStoreError& error) {
            StoreFailure::tell(error);
        }
        if (analyticsOn())
            m_port.track(QStringLiteral("Search Global"));
    }
    // Comes after run(), which has cleared the noted changes; opening the panel then finds nothing
    // to catch up and does not search a second time.
    setShowSearchResult(true);
    // An empty keyword gets this far only with the marked-only switch on, and then the field gives
    // up the focus instead of taking it.
    if (!keepFocus)
        requestFocus(!(m_textKeyword.isEmpty() && m_isSearchMarkOnly));
}

SearchQuery::Filter SearchViewModel::filterOf(const Request& request) {
    SearchQuery::Filter filter;
    filter.markedOnly = request.markedOnly;
    // No group leaves projectIds unset, which means every project. A group without live projects
    // gives a list that is set but empty, which is not the same.
    if (request.groupId)
        filter.projectIds = SearchQuery::liveProjectIdsOfGroup(*request.groupId);
    filter.alternatives = request.alternatives;
    return filter;
}

void SearchViewModel::run(const Request& request) {
    const QList<qint64> before = m_hits.sortedIds();
    QElapsedTimer clock;
    clock.start();
    QList<SearchHit> hits;
    // filterOf is inside the try because it may read the group's projects from the database.
    try {
        hits = SearchHitList::evaluate(filterOf(request));
    } catch (const ObjectStoreError& error) {
        m_port.reportError(QStringLiteral("search failed: ") + error.message());
    }
    m_lastRunMs = clock.elapsed();
    // Kept after a failure too, so a later change can run the request again. refresh() passes
    // *m_live itself, so m_live must not be reset before this line while request is still in use.
    m_live = request;
    m_changedRows.clear();
    m_rerunWhole = false;
    m_hits.setHits(std::move(hits));
    emit hitsChanged(m_hits.sortedIds() == before);
}

void SearchViewModel::runChangedRows() {
    const QList<qint64> before = m_hits.sortedIds();
    QElapsedTimer clock;
    clock.start();
    SearchQuery::Filter filter = filterOf(*m_live);
    filter.rowIds = QList<qint64>(m_changedRows.cbegin(), m_changedRows.cend());
    QList<SearchHit> found;
    try {
        found = SearchHitList::evaluate(filter);
    } catch (const ObjectStoreError& error) {
        // The hits stay as they were; the next change tries again.
        m_port.reportError(QStringLiteral("search failed: ") + error.message());
        return;
    }
    // The changed rows leave the hits and those that still match come back,
    // each in its place by createTime.
    QList<SearchHit> hits;
    hits.reserve(m_hits.size() + found.size());
    for (const SearchHit& hit : m_hits.hits())
        if (!m_changedRows.contains(hit.id))
            hits.append(hit);
    const auto newerFirst = [](const SearchHit& a, const SearchHit& b) { return a.createTime > b.createTime; };
    const qsizetype kept = hits.size();
    hits.append(found);
    // The merge needs both parts newest first. Kept hits with times 9 and 5 and a found hit with 7
    // become 9, 7, 5; at equal times the kept hit comes first.
    std::inplace_merge(hits.begin(), hits.begin() + kept, hits.end(), newerFirst);
    // Cleared only after the query has succeeded, so a failed attempt keeps these ids for the next
    // one.
    m_changedRows.clear();
    m_lastRunMs = clock.elapsed();
    m_hits.setHits(std::move(hits));
    emit hitsChanged(m_hits.sortedIds() == before);
}

void SearchViewModel::noteChangedRows(const RecordChange& change) {
    // Without a search there are no hits to follow, and a pending whole run covers these rows
    // anyway.
    if (!m_live || m_rerunWhole)
        return;
    // Deleted rows are noted like the others: the query no longer finds them, so they drop out of
    // the hits. A row changed by several commits counts once.
    for (const QVariantList* keys : {&change.insertions, &change.modifications, &change.deletions})
        for (const QVariant& key : *keys)
            m_changedRows.insert(key.toLongLong());
    // The limit applies to rows gathered since the last run, not to one commit: 3000 rows and then
    // 2500 others make 5500 and lead to a whole run.
    if (m_changedRows.size() > kRowsLookedAtAlone) {
        m_changedRows.clear();
        m_rerunWhole = true;
    }
    scheduleRefresh();
}

void SearchViewModel::noteChangedProjects() {
    if (!m_live)
        return;
    // Which tasks and groups count may have changed: every row may have.
    m_changedRows.clear();
    m_rerunWhole = true;
    scheduleRefresh();
}

void SearchViewModel::scheduleRefresh() {
    // A running timer is not restarted, or steady commits could put the refresh off without end.
    // While the panel is hidden the changes stay noted, and setShowSearchResult calls here again.
    if (!m_live || !m_isShowSearchResult || m_refreshTimer.isActive())
        return;
    if (!m_rerunWhole && m_changedRows.isEmpty())
        return;
    // Twice the last run's time, held between 300 ms and 10 s: a run of 40 ms waits 300, one of
    // 1000 waits 2000, one of 8000 waits 10000.
    m_refreshTimer.start(int(std::clamp<qint64>(2 * m_lastRunMs, kRefreshIntervalMs, 10000)));
}

void SearchViewModel::refresh() {
    // Asked again because the panel may have closed during the wait; the noted changes are then
    // left for its next opening.
    if (!m_live || !m_isShowSearchResult)
        return;
    if (m_rerunWhole)
        run(*m_live);
    else if (!m_changedRows.isEmpty())
        runChangedRows();
}

QList<RSubtitle> SearchViewModel::sortedSubtitles() {
    return rowsInOrder(m_hits.sortedIds());
}

QList<RSubtitle> SearchViewModel::selectedSubtitles() const {
    QList<qint64> ids;
    // Walks the hits rather than the selection, because a set has no order of its own.
    for (const SearchHit& hit : m_hits.hits())
        if (m_stSelection.contains(hit.id))
            ids.append(hit.id);
    return rowsInOrder(ids);
}

void SearchViewModel::toggleMarkOfSelected() {
    QList<RSubtitle> rows;
    try {
        rows = selectedSubtitles();
        if (rows.isEmpty())
            return;
        ObjectStore::write([&](WriteTxn& t) {
            // Each row flips by itself, so a mixed selection swaps its marks rather than becoming
            // uniform. The hits are not touched here; the commit reaches them through
            // noteChangedRows.
            for (const RSubtitle& row : rows)
                t.setFields<RSubtitle>(row.id, {WriteTxn::assign(&RSubtitle::marked, row.marked == 1 ? 0 : 1)});
        });
    } catch (const ObjectStoreError& error) {
        StoreFailure::tell(error);
    }
}

void SearchViewModel::jump(const RSubtitle& row) {
    if (analyticsOn())
        m_port.track(QStringLiteral("Search Jump"));
    LogMan::app().info(QStringLiteral("jump to ") + row.projectId + QStringLiteral(" -> ") + QString::number(row.id));
    std::optional<RProject> project;
    std::optional<RTask> task;
    try {
        // Read afresh, since the hit may be older than the project's present state.
        project = ObjectStore::object<RProject>(row.projectId);
        // A project deleted since the search is gone for the user too.
        if (project && project->state == ProjectState::deleted)
            project.reset();
        if (project)
            task = ObjectStore::resolve(project->latestTask);
        if (task && task->taskViewStyle == RTaskViewStyle::texteditor) {
            // The editor opens on its table, where the row can be shown.
            ObjectStore::write([&](WriteTxn& t) {
                t.setFields<RTask>(task->taskId, {WriteTxn::assign(&RTask::taskViewStyle, RTaskViewStyle::table)});
            });
            task->taskViewStyle = RTaskViewStyle::table;
        }
    } catch (const ObjectStoreError& error) {
        StoreFailure::tell(error);
        return;
    }
    if (!project) {
        m_port.reportError(QStringLiteral("jump project not exist"));
        return;
    }
    // A missing project is reported above; a missing latest task just ends the jump.
    if (!task)
        return;
    // A stream project opens at once. The other editor opens later, with copies of project and
    // row, because the caller's row may be gone by then.
    if (project->fileKind == ProjectFileKind::stream) {
        m_port.openStreamProjectEditor(*project, row);
        return;
    }
    // On the next turn, so the table that asked finishes its event first.
    QTimer::singleShot(0, this, [this, project = *project, row] { m_port.openProjectEditor(project, row); });
}

void SearchViewModel::saveSelectedAudioClips() {
    QList<RSubtitle> rows;
    try {
        rows = selectedSubtitles();
    } catch (const ObjectStoreError& error) {
        m_port.reportError(QStringLiteral("clips not saved: ") + error.message());
        return;
    }
    // Nothing selected, or every selected row gone from the database: the port is not asked.
    if (!rows.isEmpty())
        m_port.saveAudioClips(rows);
}

void SearchViewModel::clearKeyHistory() {
    try {
        // The current keyword and the hits stay as they are.
        SearchKeyDBHelper::clearKeys();
    } catch (const ObjectStoreError& error) {
        StoreFailure::tell(error);
    }
}

std::optional<RProjectGroup> SearchViewModel::selectedGroup() const {
    return m_port.selectedGroup();
}
