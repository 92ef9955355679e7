// SPDX-License-Identifier: GPL-3.0-or-later
// The play head and the table selection: each time report of the player may
// select the row under the play head, unless the user has just clicked,
// jumped or seeked. The windows (0.3 s, 0.6 s, 1.0 s) are read from the
// model's clock, so tests move time by hand.
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPlayer.h"
#include "editor/TaskEditorViewModel_Private.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"

namespace {
// A chapter without an end reaches this far (seconds).
constexpr qint64 kOpenChapterEnd = 99999999;
} // namespace

void TaskEditorViewModel::onPlayerMove(bool isManualSeek, double seconds) {
    handlePlayerTime(seconds); // range end and the current time
    updateCurrentChapter(seconds);
    ++updateWaveformScrollViewMark;
    if (m_waveformThrottle)
        m_waveformThrottle->trigger();
    if (isManualSeek)
        mTableHelper.lastManualSeekBySlider = now();
    if (!SettingsStore::read(SettingsKey::editor_sync_player_row))
        return;
    if (m_projectEditorLayout == EditorLayout::largeSizePreview)
        return;
    const bool clickedWithModifier = withinSeconds(mTableHelper.lastPressingCommandKeyTime, 1.0) ||
                                     withinSeconds(mTableHelper.lastPressingShiftKeyTime, 1.0);
    if (withinSeconds(mTableHelper.lastLeftMousePressTime, 1.0) && !isManualSeek && !clickedWithModifier)
        return;
    if (withinSeconds(mTableHelper.lastManualJumpPlayerRow, 0.6)) {
        LogMan::app().trace(QStringLiteral("🏃♂️manual click row jump row. Not process onplayermove"));
        return;
    }
    if (isLockPlayerOnMove)
        return;
    // The play head inside the one selected row keeps it: the lead of rowAt
    // decides when playback enters the next row, and never takes the selection
    // back from the row the player was sent to, however late the player
    // reports arriving there.
    if (m_stSelection.size() == 1) {
        const qint64 ms = qint64(seconds * 1000);
        const RSubtitle* selected = m_rows->rowWithId(*m_stSelection.cbegin());
        if (selected && selected->t0 <= ms && ms < selected->t1)
            return;
    }
    const std::optional<RSubtitle> row = rowAt(seconds);
    if (!row)
        return;
    if (m_stSelection.size() == 1 && m_stSelection.contains(row->id))
        return;
    const RSubtitle target = *row;
    // A selection made before this one lands (a key, a click) is the user's
    // and wins: the next report decides afresh.
    const QSet<qint64> seen = m_stSelection;
    m_services.clock.after(0, this, [this, target, isManualSeek, seen] {
        if (m_stSelection == seen)
            applyPlayerRowSelection(target, isManualSeek);
    });
}

void TaskEditorViewModel::applyPlayerRowSelection(const RSubtitle& row, bool isManualSeek) {
    mTableHelper.lastPlayerOnMove = now();
    setStSelection({});
    setStSelection({row.id});
    stSelectionOjb = row;
    if (isManualSeek) {
        LogMan::app().trace(QStringLiteral("manual slider change. Auto scroll editor row"));
        isUpdatingSelectionByManual = true;
    }
    stSelectionScrollTo = row;
    emit scrollRequested(row.id);
    markChanged();
}

void TaskEditorViewModel::updateCurrentChapter(double seconds) {
    if (m_chapters.isEmpty() || inspectorView != InspectorViewObject::chapters)
        return;
    for (const RChapter& chapter : m_chapters) {
        const qint64 end = chapter.endTime.value_or(kOpenChapterEnd);
        if (!(double(chapter.startTime) <= seconds && seconds < double(end)))
            continue;
        chapterCurrent = chapter;
        const qint64 duration = chapter.endTime.value_or(m_project.audioLen / 1000) - chapter.startTime;
        chapterCurrentPercent =
            duration > 0 ? std::min(1.0, (seconds - double(chapter.startTime)) / double(duration)) : 1.0;
        markChanged();
        return;
    }
}

void TaskEditorViewModel::selectRowAtStreamFileTime(qint64 fileId, double seconds) {
    const qint64 ms = qint64(seconds * 1000);
    for (const RSubtitle& row : subtitles()) {
        if (!row.sid || *row.sid != fileId || !(row.t0 <= ms && ms < row.t1))
            continue;
        isUpdatingSelectionByManual = true;
        isUpdatingSelectionByStreamFilePlayer = true;
        setStSelection({row.id});
        stSelectionScrollTo = row;
        emit scrollRequested(row.id);
        markChanged();
        return;
    }
}

void TaskEditorViewModel::recordMouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button) {
    if (modifiers & EditorKeys::command)
        mTableHelper.lastPressingCommandKeyTime = now();
    if (modifiers & Qt::ShiftModifier)
        mTableHelper.lastPressingShiftKeyTime = now();
    if (button == Qt::LeftButton)
        mTableHelper.lastLeftMousePressTime = now();
}

void TaskEditorViewModel::seekPlayerBy(SeekStep step) {
    switch (step) {
    case SeekStep::forward5:
        skipPlayer(5);
        break;
    case SeekStep::forward30:
        skipPlayer(30);
        break;
    case SeekStep::back5:
        skipPlayer(-5);
        break;
    case SeekStep::back30:
        skipPlayer(-30);
        break;
    }
}

void TaskEditorViewModel::refreshPausedVideoFrame() {
    if (!m_player || m_player->playbackState() != MPlayState::paused || m_player->mediaCover() == CoverType::audio)
        return;
    m_player->seekPlayerTo(currentPlayerTime);
}

void TaskEditorViewModel::saveSelectedRowsAudio() {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (!rows.isEmpty())
        m_services.neighbours.saveSubtitleAudioClips(*this, rows);
}

void TaskEditorViewModel::clearSelectionAfterLayoutSwitch() {
    m_services.clock.after(1000, this, [this] {
        setStSelection({});
        m_services.clock.after(300, this, [this] { setStSelection({}); });
    });
}
