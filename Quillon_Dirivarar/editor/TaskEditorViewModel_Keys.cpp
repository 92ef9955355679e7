// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPlayer.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel_Private.h"

#include "pipeline/PipelinePort.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

using namespace EditorKeys;

namespace {
// Flips one flag of a stored record in one write.
template <class R, class F> void toggleStored(const typename R::Key& key, F&& flip) {
    // The record is looked up by key inside the write, so the flip acts on the stored value and
    // not on the view model's loaded copy. A key with no record writes nothing. Copies such as
    // m_project and m_task are not touched here, so handleKeyDown calls reloadRecords after each
    // use.
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto stored = ObjectStore::object<R>(key)) {
            flip(*stored);
            txn.update(*stored);
        }
    });
}
} // namespace

// The key map runs in stages; the first stage that decides ends the handling.
KeyResult TaskEditorViewModel::handleKeyDown(const EditorKeyEvent& event) {
    const int key = baseKey(event.key);
    const auto mods = event.modifiers;
    const bool hasCommand = mods.testFlag(command);
    const bool hasControl = mods.testFlag(control);
    const bool hasOption = mods.testFlag(option);
    const bool hasShift = mods.testFlag(shift);
    EditorDetail::printLine(QStringLiteral("⌨️TaskVM %1").arg(event.key));

    // Stage 1: text focus.
    if (isTextFieldFocusedBigText || isTextFieldFocusedBigText1) {
        // With a big text field in focus, four shortcuts go on to the later stages: Control+Z, and
        // Command with Equal, Minus or S. Any other key is typing and is passed on at once.
        // Control+Z without Command then ends in stage 2, the Command ones in stage 5.
        const bool passes = (key == Qt::Key_Z && hasControl) ||
                            (hasCommand && (key == Qt::Key_Equal || key == Qt::Key_Minus || key == Qt::Key_S));
        if (!passes) {
            EditorDetail::printLine(QStringLiteral("⌨️ isPass isTextFieldFocusedBigText"));
            return KeyResult::passedOn;
        }
    } else if (event.textInputFocused) {
        // No exceptions here: in any other text input even Command+S stays with the field, and the
        // records are not reloaded.
        EditorDetail::printLine(QStringLiteral("⌨️ in a text editor: shortcuts left to the field"));
        return KeyResult::passedOn;
    }

    // The stages below branch on showWaveform, showSpeaker, thumbnailShowIn and taskViewStyle, so
    // the records are loaded again before the first of these is read.
    reloadRecords();
    // Stage 2: single keys, without Command.
    if (!hasCommand) {
        const bool waveform = m_project.showWaveform;
        // Only Command is ruled out for this stage. Where a case does not test Shift, Option or
        // Control, the key acts with them too, so Shift+D also toggles erased. A case that breaks
        // has not decided: the key goes on to stages 3 and 4.
        switch (key) {
        case Qt::Key_Z:
            if (hasControl) {
                m_services.neighbours.toggleTextResultView(*this);
                return KeyResult::consumed;
            }
            break;
        case Qt::Key_Space:
            // A space typed into the memo field is text, so it must not reach the player.
            if (isTextFieldFocusedMemo)
                return KeyResult::passedOn;
            LogMan::app().debug(QStringLiteral("🔭 space key down . player stop or replay"));
            m_services.port.resignTableFocus();
            // A row picked on the waveform is played as a segment. In the other case the pick is
            // dropped before play is toggled, so the next arrow step starts from the play head and
            // not from an old pick.
            if (waveform && waveformSelectedSubtitle) {
                playRowSegment(*waveformSelectedSubtitle);
            } else {
                waveformSelectedSubtitle.reset();
                if (m_player)
                    m_player->togglePlayPauseFromEditor();
            }
            return KeyResult::consumed;
        case Qt::Key_C:
            // With no player there is nothing to reload, so the key is not consumed here and goes
            // on to the later stages.
            if (m_player) {
                m_player->reloadProjectSubtitleTrack();
                // Asked after the reload, so the toast tells the state the reload led to: the tick
                // stands for shown track 100, the other sign for any other value.
                raiseToast(QStringLiteral("🎉 ") + Texts::textEditorSubtitle() + QStringLiteral(": ") +
                           (m_player->shownSubtitleTrack() == 100 ? QStringLiteral("✅") : QStringLiteral("🚫")));
                return KeyResult::consumed;
            }
            break;
        case Qt::Key_P:
            openSplitWindow();
            return KeyResult::consumed;
        case Qt::Key_T:
            openTuneWindow();
            return KeyResult::consumed;
        case Qt::Key_F2:
            jumpToNextMergeGroup();
            return KeyResult::consumed;
        case Qt::Key_D:
            toggleErased();
            return KeyResult::consumed;
        case Qt::Key_Slash:
            // The key is consumed even when thumbnails are not shown with the subtitles; it then
            // does nothing.
            if (m_task.thumbnailShowIn == ThumbnailShowIn::subtitle)
                m_services.neighbours.requestThumbnails(*this, selectedRowsWithErased());
            return KeyResult::consumed;
        case Qt::Key_Minus:
            if (waveform) {
                m_services.neighbours.previousWaveformZoomLevel(*this);
                return KeyResult::consumed;
            }
            break;
        case Qt::Key_Equal:
            if (waveform) {
                m_services.neighbours.nextWaveformZoomLevel(*this);
                return KeyResult::consumed;
            }
            break;
        case Qt::Key_Right:
            // Shift+Right is left out so that it reaches stage 4 and skips the player by 30, even
            // while the waveform is shown. Without the waveform the plain arrow goes there as well
            // and skips by 5. Left mirrors this.
            if (waveform && !hasShift) {
                mTableHelper.lastRightArrowKeyPressed = now();
                selectNextSubtitleOnWaveform();
                return KeyResult::consumed;
            }
            break;
        case Qt::Key_Left:
            if (waveform && !hasShift) {
                mTableHelper.lastLeftArrowKeyPressed = now();
                selectPreviousSubtitleOnWaveform();
                return KeyResult::consumed;
            }
            break;
        default:
            break;
        }
        if (key == Qt::Key_E) {
            if (!SettingsStore::read(SettingsKey::inspector_tab_edit))
                SettingsStore::write(SettingsKey::inspector_tab_edit, true);
            inspectorView = InspectorViewObject::quickEditor;
            // The flag is flipped, not set, so each press makes a change whatever value it had. It
            // runs 100 ms after inspectorView was switched, and needs its own markChanged because
            // the one below has long been called by then.
            m_services.clock.after(100, this, [this] {
                shouldFocusQuickTextEditor = !shouldFocusQuickTextEditor;
                markChanged();
            });
            markChanged();
            return KeyResult::consumed;
        }
        if (key == Qt::Key_L) {
            if (!SettingsStore::read(SettingsKey::inspector_tab_llmrole))
                SettingsStore::write(SettingsKey::inspector_tab_llmrole, true);
            inspectorView = InspectorViewObject::llmRole;
            markChanged();
            return KeyResult::consumed;
        }
    }

    // Stage 3: speaker keys, any modifiers, while speakers are shown.
    if (m_task.showSpeaker) {
        // This stage comes before the Command shortcuts and does not test Command, so while
        // speakers are shown, a key that speakerIndex knows is taken here even with Command held.
        if (const auto index = speakerIndex(key)) {
            if (!hasControl) {
                setSpeakerOfSelectedRows(qsizetype(*index));
            } else if (*index < projectSpeakers.size()) {
                // Control searches for the speaker instead of assigning one. With two speakers,
                // index 1 searches for the second name; index 2 is past the list, so no search
                // starts, yet the key is still consumed.
                stKeyword = QStringLiteral("@") + projectSpeakers.at(*index);
                searchSubtitles();
            }
            return KeyResult::consumed;
        }
        if (key == Qt::Key_QuoteLeft && hasControl) {
            // An empty keyword is searched at once, which takes back the speaker search set by
            // Control with a speaker key.
            stKeyword.clear();
            searchSubtitles();
            return KeyResult::consumed;
        }
    }

    // Stage 4: any modifiers.
    switch (key) {
    case Qt::Key_F:
        // Must be tested before stage 5, where Command+F opens find without looking at Option.
        // Shift+Command+R below stands before Command+R for the same reason.
        if (hasOption && hasCommand) {
            toggleFullScreenLayout();
            return KeyResult::consumed;
        }
        break;
    case Qt::Key_R:
        if (hasShift && hasCommand) {
            enterRangeRetranscription();
            return KeyResult::consumed;
        }
        break;
    case Qt::Key_Period:
        if (hasShift) {
            // Period passes false and Comma true, the same values that the right and left brackets
            // pass with Option and Command in stage 5.
            stepSpeed(false);
            return KeyResult::consumed;
        }
        break;
    case Qt::Key_Comma:
        if (hasShift) {
            stepSpeed(true);
            return KeyResult::consumed;
        }
        break;
    case Qt::Key_Right:
        // The skip does not consume the key: the break leads to passedOn, with or without Command.
        // While the waveform is shown, this is reached only with Shift or Command, since stage 2
        // takes the plain arrow.
        skipPlayer(hasShift ? 30 : 5);
        break;
    case Qt::Key_Left:
        skipPlayer(hasShift ? -30 : -5);
        break;
    case Qt::Key_Down:
        // Only the time of the press is noted, and only without Shift. The key itself is passed
        // on, so moving the selection is not done here.
        if (!hasShift)
            mTableHelper.lastDownKeyPressed = now();
        break;
    case Qt::Key_Up:
        if (!hasShift)
            mTableHelper.lastUpKeyPressed = now();
        break;
    default:
        break;
    }
    if (!hasCommand)
        return KeyResult::passedOn;

    // Stage 5: Command shortcuts.
    switch (key) {
    case Qt::Key_F:
        isFindMode = true;
        // Flipped so that a second Command+F still makes a change when find mode is already on.
        // Command+R does the same for replace.
        searchFocusMark = !searchFocusMark;
        markChanged();
        return KeyResult::consumed;
    case Qt::Key_U:
        toggleStored<RProject>(m_project.projectId, [](RProject& p) { p.showWaveform = !p.showWaveform; });
        reloadRecords();
        return KeyResult::passedOn;
    case Qt::Key_D:
        // Command+D works as a switch. The first press puts ### in place of whatever keyword was
        // there; the next one finds it and clears both the keyword and the replacement text. The
        // earlier keyword is not kept.
        if (stKeyword == QStringLiteral("###")) {
            stKeyword.clear();
            stReplace.clear();
        } else {
            stKeyword = QStringLiteral("###");
        }
        if (!SettingsStore::read(SettingsKey::realtime_stsearch))
            searchSubtitles();
        else
            setStKeyword(stKeyword); // searched as typed text is
        markChanged();
        return KeyResult::consumed;
    case Qt::Key_R:
        isReplaceMode = true;
        searchFocusMark = !searchFocusMark;
        markChanged();
        return KeyResult::consumed;
    case Qt::Key_E:
        toggleEditorEditMode();
        return KeyResult::consumed;
    case Qt::Key_C:
        if (hasShift)
            copySelectedRowsAsSrt();
        else
            copySelectedRows();
        return KeyResult::consumed;
    case Qt::Key_S:
        // Shift wins over the view style: Shift+Command+S exports with the template even in the
        // text editor view. Without Shift that view saves a text result, and the other styles save
        // an SRT file.
        if (hasShift)
            exportWithFirstTemplate();
        else if (m_task.taskViewStyle == RTaskViewStyle::texteditor)
            m_services.neighbours.saveTextResult(*this, QStringLiteral("txt"));
        else
            saveRowsAsSrtFile(1);
        return KeyResult::consumed;
    case Qt::Key_M:
        if (!hasShift)
            return KeyResult::passedOn;
        mergeGhostRows();
        return KeyResult::consumed;
    case Qt::Key_L:
        toggleStored<RTask>(m_task.taskId, [](RTask& t) { t.showTransBox = !t.showTransBox; });
        reloadRecords();
        return KeyResult::consumed;
    case Qt::Key_K:
        toggleStored<RTask>(m_task.taskId, [](RTask& t) { t.showSpeaker = !t.showSpeaker; });
        reloadRecords();
        return KeyResult::consumed;
    case Qt::Key_Z:
        hasShift ? redo() : undo();
        return KeyResult::consumed;
    case Qt::Key_N:
        newEmptyRow();
        return KeyResult::consumed;
    case Qt::Key_P:
        openSplitWindow();
        return KeyResult::consumed;
    case Qt::Key_T:
        openTuneWindow();
        return KeyResult::consumed;
    case Qt::Key_G:
        combineSelectedRows();
        return KeyResult::consumed;
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
        // Shift is tested first, so Shift+Command+Equal changes the embedded size even in a tiny
        // window. The window kind only matters without Shift.
        const auto target = hasShift       ? EditorPort::FontSizeTarget::embedded
                            : isTinyWindow ? EditorPort::FontSizeTarget::tiny
                                           : EditorPort::FontSizeTarget::table;
        m_services.port.stepFontSize(target, key == Qt::Key_Equal ? 1 : -1);
        return KeyResult::consumed;
    }
    case Qt::Key_B:
        if (hasShift) {
            promptAndCreateSnapshot(std::nullopt);
        } else {
            quickBackup();
        }
        return KeyResult::consumed;
    case Qt::Key_Y:
        m_services.neighbours.applyDictGroup(*this, 0, hasShift);
        return KeyResult::consumed;
    case Qt::Key_BracketRight:
        // Whether or not Option made the speed step, the bracket keys are passed on. Command+V
        // below is passed on after its paste too.
        if (hasOption)
            stepSpeed(false);
        return KeyResult::passedOn;
    case Qt::Key_BracketLeft:
        if (hasOption)
            stepSpeed(true);
        return KeyResult::passedOn;
    case Qt::Key_V:
        if (hasShift)
            pasteSrtAsSnapshot();
        else
            pasteFromClipboard();
        return KeyResult::passedOn;
    default:
        return KeyResult::passedOn;
    }
}

// --- Rows on the waveform ------------------------------------------------------------------------

namespace {

// Where a step beside the waveform lands: the picked row's neighbour; with
// none picked, the row under the play head, else the nearest row in the
// step's direction, else the first (backwards) or last (forwards) row. None
// past either end. `note` says what happened, for the log.
struct WaveformStep {
    // Empty when there is nowhere to go; stepOnWaveform then selects nothing and only logs the
    // note.
    std::optional<RSubtitle> row;
    QString note;
};

// The list must not be empty, as the last fallback takes its first or last row; stepOnWaveform
// returns before the call when it is.
WaveformStep waveformStep(const QList<RSubtitle>& rows, const std::optional<RSubtitle>& picked, qint64 ms,
                          bool forward) {
    // The pick is a copy taken earlier, so it is found again by id and the neighbour comes from
    // the current list. A pick that is no longer among the rows gives no step, rather than a start
    // from the play head.
    if (picked) {
        const qint64 id = picked->id;
        const auto at = std::find_if(rows.begin(), rows.end(), [id](const RSubtitle& r) { return r.id == id; });
        if (at == rows.end())
            return {std::nullopt, QStringLiteral("❌ 找不到当前选中的字幕")};
        if (forward ? at + 1 == rows.end() : at == rows.begin())
            return {std::nullopt, forward ? QStringLiteral("⚠️ 已经是最后一个字幕")
                                          : QStringLiteral("⚠️ 已经是第一个字幕")};
        const RSubtitle& next = forward ? *(at + 1) : *(at - 1);
        return {next,
                (forward ? QStringLiteral("✅ 选中下一个字幕: ") : QStringLiteral("✅ 选中前一个字幕: ")) + next.text};
    }
    std::optional<RSubtitle> near;
    // Take rows 1000–2000, 3000–4000 and 5000–6000. At 3500 both directions give the second row.
    // At 2500 a forward step stops at the second, the first to start later; a backward step gives
    // the first. Both ends count as inside, so where two rows touch, the earlier one in the list
    // wins.
    for (const RSubtitle& row : rows) {
        const bool under = row.t0 <= ms && ms <= row.t1;
        if (under || (forward && row.t0 > ms)) {
            near = row;
            break;
        }
        // No break here: each later row that has also ended replaces this one, and a row further
        // on may still lie under the play head.
        if (!forward && row.t1 < ms)
            near = row;
    }
    if (near)
        return {near, QStringLiteral("✅ 根据时间选中字幕: ") + near->text + QStringLiteral(" (%1ms)").arg(ms)};
    // Reached backwards when no row has begun yet, as at 500 in a list starting at 1000, and
    // forwards when all rows have ended.
    const RSubtitle& end = forward ? rows.last() : rows.first();
    return {end, (forward ? QStringLiteral("✅ 选中最后一个字幕: ") : QStringLiteral("✅ 选中第一个字幕: ")) + end.text};
}

} // namespace

// The arrow keys beside the waveform step its picked row; with none picked
// they start from the play head. The row is chosen in the table as a tap
// would choose it, so the player moves to it.
void TaskEditorViewModel::selectPreviousSubtitleOnWaveform() {
    EditorDetail::printLine(QStringLiteral("'[' onTapLeftBracketOnWaveform"));
    stepOnWaveform(false);
}

void TaskEditorViewModel::selectNextSubtitleOnWaveform() {
    EditorDetail::printLine(QStringLiteral("']' onTapRightBracketOnWaveform"));
    stepOnWaveform(true);
}

void TaskEditorViewModel::stepOnWaveform(bool forward) {
    const QList<RSubtitle> rows = visibleRows();
    if (rows.isEmpty()) {
        EditorDetail::printLine(QStringLiteral("❌ 没有可用的字幕"));
        return;
    }
    // The player's time is in seconds and the row times in milliseconds; the fraction is cut off,
    // so 12.3456 becomes 12345.
    const WaveformStep step = waveformStep(rows, waveformSelectedSubtitle, qint64(currentPlayerTime * 1000), forward);
    if (step.row)
        selectSubtitleFromWaveform(*step.row);
    EditorDetail::printLine(step.note);
}

void TaskEditorViewModel::selectSubtitleFromWaveform(const RSubtitle& row) {
    tapSelect(row);
    // The state is read after the tap. Only a paused player makes the row the waveform's pick,
    // from which the next arrow step and Space work; in any other state the pick is not set here.
    if (m_player && m_player->playbackState() == MPlayState::paused) {
        waveformSelectedSubtitle = row;
        m_services.port.resignTableFocus();
        markChanged();
    }
}
