// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPlayer.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel_Private.h"

#include "data/SubTitleDBHelper.h"
#include "pipeline/PipelinePort.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <algorithm>
#include <utility>

namespace {
// Sorts the ids first because a QSet has no defined order: {7, 3} gives "[3, 7]" every time, and
// an empty set gives "[]".
QString idsText(const QSet<qint64>& ids) {
    QList<qint64> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList parts;
    for (qint64 id : sorted)
        parts.append(QString::number(id));
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
}
QString tick(bool on) {
    return on ? QStringLiteral("✅") : QStringLiteral("❌");
}
} // namespace

// --- Selection ------------------------------------------------------------------------------------

void TaskEditorViewModel::setStSelection(const QSet<qint64>& ids) {
    // Setting the same ids again ends here, so it emits no signal and never seeks the player a
    // second time.
    if (ids == m_stSelection)
        return;
    emit stSelectionWillChange(ids);
    // Runs while m_stSelection still holds the old ids: selectionDidChange subtracts them from the
    // new ones to find the added rows. Assigning first would leave that difference empty.
    selectionDidChange(ids);
    m_stSelection = ids;
    emit stSelectionChanged();
    m_selectionThrottle->trigger();
}

// Sets a selection that must not be read as a click or an arrow key: the flag makes
// selectionDidChange stop before it prunes rows or seeks. The earlier flag value is put back, so a
// nested call does not end the outer one's protection.
void TaskEditorViewModel::takeWholeSelection(const QSet<qint64>& ids) {
    const bool was = std::exchange(m_takingWholeSelection, true);
    setStSelection(ids);
    m_takingWholeSelection = was;
}

// Decides whether a new selection should move the player. It knows the cause only from how
// recently keys, mouse and player left their time stamps, so the order of the early returns
// matters: each rules out one cause before the seek at the end.
void TaskEditorViewModel::selectionDidChange(const QSet<qint64>& next) {
    EditorDetail::printLine(QStringLiteral("🎲 stSelection change ---------------------------------------------> ") +
                            idsText(next));
    // Still the previous selection, since setStSelection assigns the new one after this call. It
    // is taken even when the new selection is empty.
    m_stSelectionLastShot = QList<qint64>(m_stSelection.begin(), m_stSelection.end());
    if (next.isEmpty()) {
        LogMan::app().trace(QStringLiteral("$stSelection empty. not process"));
        return;
    }
    mTableHelper.lastSelectionChangeDetected = now();
    if (withinSeconds(mTableHelper.lastManualSeekBySlider, 0.3))
        return;
    // The multi-row branch at the end stamps this time just before it selects a single row, so
    // that follow-up change stops here instead of seeking again.
    if (withinSeconds(mTableHelper.lastSlientChangeRow, 0.6)) {
        const QString dashes = QStringLiteral("-----------------------------------------------------");
        EditorDetail::printLine(dashes);
        EditorDetail::printLine(QStringLiteral("$stSelection slient force change, skip process"));
        EditorDetail::printLine(dashes);
        return;
    }
    // A recent Command or Shift press makes the click an intended multi-row selection, so isMClick
    // turns false and the rows are kept.
    const bool modifierPressed = withinSeconds(mTableHelper.lastPressingCommandKeyTime, 0.6) ||
                                 withinSeconds(mTableHelper.lastPressingShiftKeyTime, 0.6);
    const bool isMClick = withinSeconds(mTableHelper.lastLeftMousePressTime, 0.6) && !modifierPressed;
    const bool isPlayM = withinSeconds(mTableHelper.lastPlayerOnMove, 0.6);
    const bool isUpDown =
        withinSeconds(mTableHelper.lastUpKeyPressed, 0.6) || withinSeconds(mTableHelper.lastDownKeyPressed, 0.6);
    const bool isLeftRight = withinSeconds(mTableHelper.lastLeftArrowKeyPressed, 0.6) ||
                             withinSeconds(mTableHelper.lastRightArrowKeyPressed, 0.6);
    LogMan::app().trace(QStringLiteral("$Sel-> ") + idsText(next) + QStringLiteral(" [🖱️isMClick] = ") +
                        tick(isMClick) + QStringLiteral(" [isPlayM] = ") + tick(isPlayM) +
                        QStringLiteral(" [isUpDown] = ") + tick(isUpDown));
    if (isTextFieldFocusedMemo) {
        m_services.clock.after(0, this, [this] {
            isTextFieldFocusedMemoLostMark = !isTextFieldFocusedMemoLostMark;
            markChanged();
        });
    }
    // The flag covers one selection change from the stream player: it suppresses the seek now and
    // is cleared through the clock.
    if (isUpdatingSelectionByStreamFilePlayer) {
        m_services.clock.after(0, this, [this] { isUpdatingSelectionByStreamFilePlayer = false; });
        return;
    }
    // What follows reads a click or an arrow key from the time just past.
    if (m_takingWholeSelection)
        return;
    if (isMClick && next.size() > 1) {
        // A plain click left several rows selected: keep only the row it added.
        LogMan::app().trace(QStringLiteral("🪲🪲🪲") + idsText(next) +
                            QStringLiteral(" is more than one and not pressing shift. Auto remove to fix."));
        // With {4} selected before and {4, 9} now, added is {9}. If the new set only lost rows,
        // added is empty.
        QSet<qint64> added = next;
        added.subtract(m_stSelection);
        LogMan::app().trace(QStringLiteral("diff ") + idsText(added));
        // Deferred because setStSelection is still running and assigns m_stSelection after this
        // returns; a selection made here directly would be overwritten by it. Unless exactly one
        // row was added, the selection ends up empty.
        m_services.clock.after(0, this, [this, added] {
            setStSelection({});
            if (added.size() == 1) {
                setStSelection(added);
                LogMan::app().trace(QStringLiteral("insert %1").arg(*added.begin()));
            }
        });
        return;
    }
    if (!isMClick && !isUpDown && !isLeftRight)
        return;
    // Walks the shown rows to the end, so with several selected the last one in shown order
    // becomes the seek target. Selected ids that are not shown count as no hit, and without a hit
    // nothing seeks.
    std::optional<RSubtitle> last;
    int hits = 0;
    for (const RSubtitle& row : subtitles()) {
        if (next.contains(row.id)) {
            last = row;
            ++hits;
        }
    }
    if (!last)
        return;
    LogMan::app().debug(idsText(next) + QStringLiteral(" fire tap subtitle to seek media pos %1 ").arg(last->t0) +
                        last->text);
    const RSubtitle target = *last;
    m_services.clock.after(0, this, [this, target, hits] {
        jumpPlayerToRow(target);
        if (hits >= 2) {
            LogMan::app().trace(QStringLiteral("🪲strange Bug selected Row is two"));
            // Must be stamped before selectOnlyRow, whose own pass through selectionDidChange
            // would otherwise jump the player again.
            mTableHelper.lastSlientChangeRow = now();
            selectOnlyRow(target);
        }
    });
}

// Rebuilds the selected rows from the shown rows alone, so an id that is not shown gets no entry
// here. Rows that compare equal keep their shown order.
void TaskEditorViewModel::updateSelectedRows(const QSet<qint64>& ids) {
    QList<RSubtitle> rows;
    for (const RSubtitle& row : subtitles())
        if (ids.contains(row.id))
            rows.append(row);
    std::stable_sort(rows.begin(), rows.end(), EditorRows::orderLess);
    m_stSelectionRows = rows;
    indexSelectedRows();
    emit stSelectionRowsChanged();
}

// Maps each row id to its position in m_stSelectionRows. Any sort, removal or new list makes the
// positions stale, so this has to run after it.
void TaskEditorViewModel::indexSelectedRows() {
    m_stSelectionIndex.clear();
    m_stSelectionIndex.reserve(m_stSelectionRows.size());
    for (qsizetype i = 0; i < m_stSelectionRows.size(); ++i)
        m_stSelectionIndex.insert(m_stSelectionRows.at(i).id, i);
}

// The selected rows follow the database as the table does: the rows a commit
// touched are taken again, so views of the selection never hold a text older
// than the row's. A row that only left the shown rows (a search no longer
// matches it) stays selected; a deleted row or one of another task leaves.
// Each touched row is found by its key and replaced where it stands: a
// commit per row over a selection of every row of a long task costs the rows
// it touched, and the selection is put in order again only when a row moved.
void TaskEditorViewModel::takeTouchedSelectedRows(const QList<qint64>& keys) {
    if (m_stSelectionRows.isEmpty())
        return;
    bool hit = false;
    bool moved = false;
    QSet<qint64> gone;
    for (const qint64 key : keys) {
        const qsizetype at = m_stSelectionIndex.value(key, -1);
        if (at < 0)
            continue;
        hit = true;
        RSubtitle& held = m_stSelectionRows[at];
        std::optional<RSubtitle> now;
        // The shown copy is taken when there is one; only a hidden row is read from the store, and
        // it stays only if it belongs to this task and is in the normal state.
        if (const RSubtitle* shown = m_rows->rowWithId(key))
            now = *shown;
        else if (std::optional<RSubtitle> stored = ObjectStore::object<RSubtitle>(key);
                 stored && stored->taskId == m_task.taskId && stored->state == SubtitleState::normal)
            now = std::move(stored);
        if (!now) {
            // Only noted for now: removing the row inside the loop would shift the positions the
            // index still gives for the remaining keys.
            gone.insert(key);
            continue;
        }
        // Compared before the assignment below, because held refers to the list entry itself and
        // would already carry the new values.
        moved = moved || now->oid != held.oid || now->createTime != held.createTime;
        held = std::move(*now);
    }
    if (!hit)
        return;
    if (!gone.isEmpty())
        m_stSelectionRows.removeIf([&](const RSubtitle& row) { return gone.contains(row.id); });
    if (moved)
        std::stable_sort(m_stSelectionRows.begin(), m_stSelectionRows.end(), EditorRows::orderLess);
    // Rows replaced in place keep their positions, so a plain text change needs no new index.
    if (moved || !gone.isEmpty())
        indexSelectedRows();
    emit stSelectionRowsUpdated();
}

// Without a movie on the player, a project marked as having no video stream skips the export,
// unless a video stream is being added.
void TaskEditorViewModel::autoExportPreviewSubtitles() {
    const bool noMovie = !m_player || m_player->mediaCover() != CoverType::movie;
    if (noMovie && m_project.isNoVideoStream && !m_project.isAddingVideoStream)
        return;
    LogMan::app().debug(QStringLiteral("📃 auto update export subtitle file"));
    exportPreviewSubtitles();
    // Reloaded after the export so the player picks up the fresh subtitles, and only while it
    // shows that track.
    if (m_player && m_player->shownSubtitleTrack() == 100)
        m_player->reloadProjectSubtitleTrack();
}

void TaskEditorViewModel::selectOnlyRow(const RSubtitle& row) {
    setStSelection({row.id});
}

// A selection made by code lands 0.3 s later, after the caller's writes have
// reached the rows, and holds the player still for 2 s so that a moving
// player does not take the selection away. Only the latest lock releases it.
void TaskEditorViewModel::setStSelectionToRows(const QList<RSubtitle>& rows) {
    LogMan::app().trace(QStringLiteral("setStSelectionToRows -> %1").arg(rows.size()));
    QList<qint64> ids;
    // Only the ids are kept for the delayed step, so edits made to the rows in the meantime do not
    // matter.
    for (const RSubtitle& row : rows)
        ids.append(row.id);
    m_services.clock.after(300, this, [this, ids] {
        isUpdatingSelectionByManual = true;
        isLockPlayerOnMove = true;
        // If lock 5 is taken at 0 s and lock 6 at 1 s, the timer at 2 s finds 5 outdated and does
        // nothing; the one at 3 s releases the player.
        const quint64 lock = ++m_playerLockGeneration;
        setStSelection({});
        // The selection grows row by row: ids 3, 7, 9 give {3}, {3, 7}, {3, 7, 9}, each a change
        // of its own. A duplicate id leaves the set equal and is skipped by setStSelection.
        QSet<qint64> growing;
        for (qint64 id : ids) {
            growing.insert(id);
            setStSelection(growing);
        }
        m_services.clock.after(2000, this, [this, lock] {
            if (lock != m_playerLockGeneration)
                return;
            isLockPlayerOnMove = false;
            LogMan::app().trace(QStringLiteral("isLockPlayerOnMove: back to false"));
        });
    });
}

// --- Player ------------------------------------------------------------------------------------------

void TaskEditorViewModel::setProjectEditorLayout(EditorLayout layout) {
    if (layout == m_projectEditorLayout)
        return;
    // The player plays on: its video view keeps its place among the window's
    // widgets through every arrangement, so nothing would open the media again.
    m_projectEditorLayout = layout;
    markChanged();
}

void TaskEditorViewModel::attachPlayer(EditorPlayer* player) {
    m_player = player;
}

// While a file is opening the seek is dropped, not queued; the manual mark is set either way.
void TaskEditorViewModel::seekPlayer(double seconds) {
    if (!m_player)
        return;
    m_player->markSeekAsManual(true);
    if (!m_player->isOpeningFile())
        m_player->seekPlayerTo(seconds);
}

void TaskEditorViewModel::setSpeed(double speed) {
    currentSpeed = speed;
    if (m_player)
        m_player->applyPlaybackSpeed(speed);
    raiseToast(QStringLiteral("🎉 ") + QString::asprintf("%.2f", speed) + QStringLiteral("X"));
}

// Finds the current speed by exact equality and steps one place, which relies on speeds() being in
// ascending order. In a list 0.5, 1.0, 1.5, slower from 1.0 gives 0.5, and slower from 0.5 gives
// nothing. A speed outside the list has no neighbour.
std::optional<double> TaskEditorViewModel::neighbourSpeed(bool slower) const {
    const QList<double>& list = speeds();
    const qsizetype at = list.indexOf(currentSpeed);
    if (at < 0)
        return std::nullopt;
    const qsizetype next = slower ? at - 1 : at + 1;
    if (next < 0 || next >= list.size())
        return std::nullopt;
    return list.at(next);
}

void TaskEditorViewModel::stepSpeed(bool slower) {
    if (const auto next = neighbourSpeed(slower))
        setSpeed(*next);
}

// Steps like stepSpeed, but its toast shows one decimal where setSpeed shows two: 1.5X instead of
// 1.50X.
void TaskEditorViewModel::stepPlaybackSpeed(bool slower) {
    const auto next = neighbourSpeed(slower);
    if (!next)
        return;
    currentSpeed = *next;
    if (m_player)
        m_player->applyPlaybackSpeed(currentSpeed);
    raiseToast(QStringLiteral("🎉 ") + QString::number(currentSpeed, 'f', 1) + QStringLiteral("X"));
}

// Works as a toggle: while the player is playing, the call only pauses it, whichever row is given.
void TaskEditorViewModel::playRowSegment(const RSubtitle& row) {
    if (m_player && m_player->playbackState() == MPlayState::playing) {
        m_player->toggleCorePause();
        return;
    }
    seekPlayer(double(row.t0) / 1000.0);
    if (m_player)
        m_player->resumeFromPause();
    // Milliseconds become seconds, less 0.01: a row ending at 4200 stops at 4.19. handlePlayerTime
    // does the pausing once that time is reached.
    playSegmentEndTime = double(row.t1) / 1000.0 - 0.01;
}

// Plays from the start of the first row to the end of the last in the order given, gaps included:
// rows 1000-2000 and 5000-6000 play from 1.0 to 5.99 s.
void TaskEditorViewModel::playRowRange(const QList<RSubtitle>& rows) {
    if (rows.isEmpty() || !m_player)
        return;
    if (m_player->playbackState() == MPlayState::playing) {
        m_player->toggleCorePause();
        return;
    }
    seekPlayer(double(rows.first().t0) / 1000.0);
    m_player->resumeFromPause();
    playSegmentEndTime = double(rows.last().t1) / 1000.0 - 0.01;
}

void TaskEditorViewModel::playSelection() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    if (rows.size() == 1)
        playRowSegment(rows.first());
    else
        playRowRange(rows);
}

void TaskEditorViewModel::handlePlayerTime(double seconds) {
    currentPlayerTime = seconds;
    if (playSegmentEndTime && seconds >= *playSegmentEndTime) {
        // Cleared before pausing so the end fires once; otherwise resuming past it would pause
        // again at the next time report.
        playSegmentEndTime.reset();
        if (m_player && m_player->playbackState() == MPlayState::playing)
            m_player->toggleCorePause();
    }
}

void TaskEditorViewModel::skipPlayer(double seconds) {
    if (!m_player || m_player->isOpeningFile())
        return;
    // Counted from the time last given to handlePlayerTime and held at zero: 5 s back from 3 s
    // lands on 0. There is no upper limit here.
    seekPlayer(std::max(0.0, currentPlayerTime + seconds));
}

void TaskEditorViewModel::jumpPlayerToRow(const RSubtitle& row) {
    if (!m_player)
        return;
    const double seconds = double(row.t0) / 1000.0;
    mTableHelper.lastManualJumpPlayerRow = now();
    const QString text = QString::number(seconds, 'g', 15);
    LogMan::app().trace(QStringLiteral("🦘jumpPlayerRow sec ") + text + QStringLiteral(" fixed:") + text);
    m_player->seekPlayerToRow(seconds, double(row.t1) / 1000.0);
}

// --- Jumps and scrolling --------------------------------------------------------------------------------

void TaskEditorViewModel::scrollTo(const RSubtitle& row) {
    isUpdatingSelectionByManual = true;
    stSelectionScrollTo = row;
    // Flipped on each call, so a second scroll to the same row still shows up as a change.
    stSelectionScrollToToggleMark = !stSelectionScrollToToggleMark;
    emit scrollRequested(row.id);
}

void TaskEditorViewModel::scrollToFirstRow() {
    const QList<RSubtitle> rows = sortedRows();
    if (!rows.isEmpty())
        scrollTo(rows.first());
}

void TaskEditorViewModel::scrollToLastRow() {
    const QList<RSubtitle> rows = sortedRows();
    if (!rows.isEmpty())
        scrollTo(rows.last());
}

// The newest row is first or last depending on isLatestOnTop, which handleSortOrderChange keeps in
// step with the project's stored order.
void TaskEditorViewModel::scrollToLatest() {
    isLatestOnTop ? scrollToFirstRow() : scrollToLastRow();
}

void TaskEditorViewModel::scrollToFirstSelectedRow() {
    const auto row = firstSelectedRow();
    if (!row) {
        raiseToast(Texts::textNoSelectedRowInTable());
        return;
    }
    if (scrollViewBugFixed) {
        scrollTo(*row);
        return;
    }
    // The first reveal of a fresh table is an animated scroll; the table calls
    // markScrollViewFixed when it ends.
    emit animatedScrollRequested(row->id, 1.0);
}

void TaskEditorViewModel::markScrollViewFixed() {
    // Must be set before scrollToFirstSelectedRow is called below, or that would request the
    // animated scroll again instead of scrolling directly.
    scrollViewBugFixed = true;
    markChanged();
    scrollToFirstSelectedRow();
}

void TaskEditorViewModel::selectRows(const QList<RSubtitle>& rows) {
    setStSelectionToRows(rows);
    // The selection lands after 300 ms, so at 400 ms the scroll finds the new first row. A delay
    // under 300 ms would use the old selection or report that none is selected.
    m_services.clock.after(400, this, [this] { scrollToFirstSelectedRow(); });
}

void TaskEditorViewModel::revealRow(const RSubtitle& row) {
    isUpdatingSelectionByManual = true;
    selectRows({row});
}

void TaskEditorViewModel::jumpToInitialRow() {
    if (!initJumpSubtitle)
        return;
    LogMan::app().info(QStringLiteral("🦘init subtitle exist. Auto try to jump now"));
    const RSubtitle row = *initJumpSubtitle;
    // Cleared before the delayed reveal, so a second call does nothing. The selection then lands
    // about 600 ms after this call and the scroll follows at about 700 ms.
    initJumpSubtitle.reset();
    m_services.clock.after(300, this, [this, row] { revealRow(row); });
}

// Extending selects everything from the lowest to the highest of the tapped and already selected
// positions. With positions 2 and 5 selected, a tap on 8 gives 2 to 8 and a tap on 3 gives 2 to 5,
// so gaps are filled and the span never shrinks.
void TaskEditorViewModel::tapSelect(const RSubtitle& row, bool extend) {
    if (!extend || m_stSelection.isEmpty()) {
        setStSelection({row.id});
        return;
    }
    const QList<RSubtitle> rows = sortedRows();
    qsizetype target = -1, low = rows.size(), high = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id == row.id)
            target = i;
        if (m_stSelection.contains(rows.at(i).id)) {
            low = std::min(low, i);
            high = std::max(high, i);
        }
    }
    // Either the tapped row or the whole old selection is not among the sorted rows, so there is
    // no range to span and the tap selects its row alone.
    if (target < 0 || high < 0) {
        setStSelection({row.id});
        return;
    }
    const qsizetype from = std::min(target, low), to = std::max(target, high);
    QSet<qint64> range;
    for (qsizetype i = from; i <= to; ++i)
        range.insert(rows.at(i).id);
    setStSelection(range);
}

// Takes the first group start in shown order whose id is above the first selected row's, then
// wraps round. With starts 10, 20, 30 shown in that order, 20 leads to 30 and 30 back to 10; a
// lone group leads to its own start.
void TaskEditorViewModel::jumpToNextMergeGroup() {
    const auto first = firstSelectedRow();
    if (!first) {
        LogMan::app().info(QStringLiteral("first selected row is empty, return"));
        return;
    }
    std::optional<RSubtitle> found;
    for (const RSubtitle& row : subtitles()) {
        if (row.mergeGroupFirst && row.id > first->id) {
            found = row;
            break;
        }
    }
    if (!found) {
        for (const RSubtitle& row : subtitles()) {
            if (row.mergeGroupFirst) {
                found = row;
                break;
            }
        }
    }
    if (!found)
        return;
    tapSelect(*found);
    scrollTo(*found);
    // Called directly because a selection change seeks only after a recent click or arrow key.
    jumpPlayerToRow(*found);
}

void TaskEditorViewModel::handleSortOrderChange(const QList<RowComparator>& order) {
    // Other sort keys are ignored altogether: neither the current order nor the stored project
    // changes.
    if (order.isEmpty() || order.first().key != RowSortKey::oid)
        return;
    stSortOrder = order;
    currentSortKeyPath = order.first();
    ObjectStore::write([&](WriteTxn& txn) {
        // The project is read again inside the write so that only its order flag changes on the
        // stored state, and m_project takes over that result. If it is gone, m_project and so
        // isLatestOnTop keep the earlier order.
        if (auto project = ObjectStore::object<RProject>(m_project.projectId)) {
            project->editorOrderOid = order.first().reverse;
            txn.update(*project);
            m_project = *project;
        }
    });
    isLatestOnTop = m_project.editorOrderOid;
    markChanged();
    if (m_project.fileKind == ProjectFileKind::stream)
        m_services.clock.after(0, this, [this] { scrollToLatest(); });
}

// --- Re-transcription and row windows -------------------------------------------------------------------

void TaskEditorViewModel::openTuneWindow() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (!rows.isEmpty())
        m_services.port.openTuneWindow(*this, rows);
}

// Several selected rows still open the window for the first one only, while openTuneWindow passes
// them all.
void TaskEditorViewModel::openSplitWindow() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (!rows.isEmpty())
        m_services.port.openSplitWindow(*this, rows.first());
}
