// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/EditorWaveform.h"

#include "editor/EditorPort.h"
#include "editor/RowOverlaps.h"
#include "editor/TaskEditorViewModel.h"
#include "media/MediaKit.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "waveform/BackgroundMusic.h"
#include "waveform/WaveformExtractor.h"
#include "waveform/WaveformTrace.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>

// Keeps the waveform values and zoom of one editor and turns commands on the waveform into row
// times and player seeks. A load copies what it needs on the calling side, works through the
// runner and brings its result back to this object, where a generation number decides whether it
// still counts. Stretching reads the row afresh from the store, finds its neighbour among the
// visible rows and writes through a single undo step. Views learn of new state through changed(),
// which is emitted after the fields are set.
#define TRACE qCDebug(waveformTrace).noquote().nospace()

EditorWaveform::EditorWaveform(TaskEditorViewModel& editor, WorkRunner runner, QObject* parent)
    : QObject(parent), m_editor(editor), m_runner(std::move(runner)) {
    // The other level file belongs to the other setting: switching loads again.
    SettingsStore::observe(SettingsKey::waveform_denoise, {},
                           [guard = QPointer<EditorWaveform>(this)](const SettingsChange<bool>& change) {
                               // A write that leaves the setting as it was must not cost a new
                               // load.
                               if (!guard || change.newValue == change.oldValue)
                                   return;
                               // The callback only queues the load, so it runs on this object's
                               // own thread whichever thread reports the change. The pointer is
                               // tested again there because time has passed in between.
                               QMetaObject::invokeMethod(
                                   guard.data(),
                                   [guard] {
                                       // Before the first load there is nothing to refresh: load()
                                       // reads the setting itself when it starts.
                                       if (guard && guard->m_loadStarted)
                                           guard->load(WaveformLoadState::refreshing);
                                   },
                                   Qt::QueuedConnection);
                           })
        .tieToLifetime(this);
}

EditorWaveform::~EditorWaveform() {
    // The work outlives the call that started it, so it is told to stop here rather than carry on
    // for an editor that is gone.
    m_loadWork.cancel();
    for (const WorkHandle& work : m_alignWork)
        work.cancel();
}

// --- Values -------------------------------------------------------------------------------------

void EditorWaveform::setLoadState(WaveformLoadState state) {
    if (m_loadState == state)
        return;
    m_loadState = state;
    emit changed();
}

void EditorWaveform::loadOnce() {
    // A load that failed also counts as started, so showing the panel again does not retry it;
    // reload() does.
    if (!m_loadStarted)
        load(WaveformLoadState::loading);
}

void EditorWaveform::reload() {
    m_datasRemoved = false;
    load(WaveformLoadState::refreshing);
}

void EditorWaveform::load(WaveformLoadState startState) {
    m_loadStarted = true;
    // The cancel asks the older work to stop, and the raised number makes whatever it still
    // delivers be ignored. Both are needed, since a status text or result may already be on its
    // way when the cancel comes.
    m_loadWork.cancel();
    const quint64 generation = ++m_loadGeneration;
    m_extraState.reset();
    setLoadState(startState);

    // The project and the setting are read before the work starts and captured by value, so the
    // worker never touches the editor, and a change made during the load does not mix into it.
    const RProject frozen = m_editor.project();
    const bool denoise = SettingsStore::read(SettingsKey::waveform_denoise);
    const QPointer<EditorWaveform> guard(this);
    // The status line of this load only; a newer load owns it once started.
    WaveformExtractor::StatusWriter status = [guard, generation](const std::optional<QString>& text) {
        // The text is posted to the application object because the guard may be looked into only
        // on the main thread, where this object can be destroyed. An equal text emits nothing,
        // which spares the views needless updates.
        QMetaObject::invokeMethod(
            qApp,
            [guard, generation, text] {
                if (guard && guard->m_loadGeneration == generation && guard->m_extraState != text) {
                    guard->m_extraState = text;
                    emit guard->changed();
                }
            },
            Qt::QueuedConnection);
    };
    // The values, or none with whether the media simply has no sound.
    struct Loaded {
        std::optional<QList<float>> values;
        bool withoutSound = false;
    };
    using Result = WorkResult<Loaded>;
    m_loadWork = m_runner.run(
        this,
        [frozen, denoise, status](const CancelToken& cancel) {
            // Silent media can show itself in two ways, as missing values or as an exception, and
            // both end in the same result without values. Asking about the sound costs extra work,
            // so it is done only when the values did not come.
            try {
                Loaded loaded{WaveformExtractor::loadWaveform(frozen, denoise, status, cancel)};
                if (!loaded.values)
                    loaded.withoutSound = WaveformExtractor::mediaHasNoSound(frozen, cancel);
                return loaded;
            } catch (...) {
                // After a cancel the media is not examined again; the original exception simply
                // goes on.
                if (!cancel.isCancelled() && WaveformExtractor::mediaHasNoSound(frozen, cancel))
                    return Loaded{std::nullopt, true};
                throw;
            }
        },
        std::function<void(const Result&)>([this, generation](const Result& result) {
            if (generation != m_loadGeneration)
                return; // a later load decides
            m_extraState.reset();
            // This is settled before the failure reason, which stays empty for media without sound
            // so that the view does not present it as an error.
            m_withoutSound = result.succeeded() && result.value->withoutSound;
            m_failureReason = result.error && !m_withoutSound ? result.error->localizedDescription() : QString();
            if (result.succeeded() && result.value->values) {
                // The fields are set directly instead of through setLoadState(), so listeners get
                // one changed() after everything fits together. It also comes when the state stays
                // the same but the values are new.
                m_datas = *result.value->values;
                m_loadState = WaveformLoadState::success;
            } else {
                if (result.error)
                    LogMan::app().error(QStringLiteral("waveform data loading failed: ") +
                                        result.error->localizedDescription());
                else if (m_withoutSound)
                    LogMan::app().info(QStringLiteral("no waveform: the media has no audio stream"));
                // m_datas is not cleared, so values from an earlier load remain available after a
                // failure.
                m_loadState = WaveformLoadState::fail;
            }
            emit changed();
        }));
}

// --- Zoom ---------------------------------------------------------------------------------------

void EditorWaveform::setZoomScale(double scale) {
    if (m_zoomScale == scale)
        return;
    m_zoomScale = scale;
    // The false tells listeners to jump to the scale; only stepZoom() asks for an animated change.
    emit zoomScaleChanged(false);
    emit changed();
}

void EditorWaveform::nextZoomLevel() {
    stepZoom(+1);
}

void EditorWaveform::previousZoomLevel() {
    stepZoom(-1);
}

void EditorWaveform::stepZoom(int direction) {
    // Scales are compared with a tolerance, as a stored 0.505 should still step from 50%. From
    // there one step up gives 1.0 and one step down 0.25.
    const auto at = std::find_if(zoomLevels.begin(), zoomLevels.end(), [this](const ZoomLevel& level) {
        return std::fabs(level.scale - m_zoomScale) < zoomTolerance;
    });
    if (at == zoomLevels.end()) {
        // A scale set elsewhere: back to 100 % at once.
        setZoomScale(1.0);
        return;
    }
    const auto to = (at - zoomLevels.begin()) + direction;
    // At either end of the table a further step does nothing and emits nothing.
    if (to < 0 || to >= qsizetype(zoomLevels.size()))
        return;
    // The scale is assigned here rather than through setZoomScale(), which would announce it as
    // not animated.
    m_zoomScale = zoomLevels[size_t(to)].scale;
    emit zoomScaleChanged(true);
    emit changed();
}

// --- Typed play time ----------------------------------------------------------------------------

void EditorWaveform::applyCurrentTimeEdit() {
    try {
        const MediaKit::Timecode time = MediaKit::parseTimecode(currentPlayerTimeEditText);
        // The division is done in floating point to keep the milliseconds: 00:01:02,500 is 62500
        // ms and seeks to 62.5 s. The edit mode ends only afterwards, so a text that throws leaves
        // it open.
        m_editor.seekPlayer(double(time.totalMilliseconds()) / 1000.0);
        currentPlayerTimeEditMode = false;
        emit changed();
    } catch (const DomainError& error) {
        LogMan::app().error(error.localizedDescription());
    }
}

// --- Stretching ---------------------------------------------------------------------------------

std::optional<RSubtitle> EditorWaveform::stretchNeighbour(const RSubtitle& row, bool forward) const {
    // Relies on the visible rows being in cue order. Forward, the first row sorting after this one
    // is the nearest; backward, the last one sorting before it is, so the loop keeps overwriting
    // its find. The result is empty for the first or last row.
    std::optional<RSubtitle> found;
    for (const RSubtitle& other : m_editor.visibleRows()) {
        if (other.id == row.id)
            continue;
        if (forward && ProjectKit::cueOrderLess(row, other))
            return other;
        if (!forward && ProjectKit::cueOrderLess(other, row))
            found = other;
    }
    return found;
}

void EditorWaveform::writeStretch(const RSubtitle& row, qint64 t0, qint64 t1) {
    try {
        // The rows whose overlap mark the new times change belong to the
        // same undo step as the row itself.
        RSubtitle edited = row;
        // The new times go into a copy so that the overlap marks can be worked out before the
        // write, as if the row had already moved.
        edited.t0 = t0;
        edited.t1 = t1;
        const auto marks = RowOverlaps::changesFor(m_editor.visibleRows(), {edited});
        // The ids of the row and of the rows whose marks change are handed over before the write
        // runs, since the undo step has to cover them all.
        m_editor.recordRowStep(RowOverlaps::withMarked({row.id}, marks), [&] {
            ObjectStore::write([&](WriteTxn& txn) {
                const bool found = txn.modify<RSubtitle>(row.id, [&](RSubtitle& stored) {
                    stored.t0 = t0;
                    stored.t1 = t1;
                    // Length and time text are stored beside the times and must change with them:
                    // 1000 to 2500 gives a length of 1500.
                    stored.tlen = t1 - t0;
                    stored.tft = stored.timeRangeText();
                });
                // If the row has been deleted meanwhile, the marks stay as they are, because they
                // were computed for times that were never stored.
                if (found)
                    RowOverlaps::apply(txn, marks);
            });
        });
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("stretching a row failed: ") + error.message());
        m_editor.services().port.showFailure(QString(), StoreFailure::sentence(error));
    }
}

void EditorWaveform::extendToPrevious(const RSubtitle& row) {
    // The row passed in may be an older copy, so the current times are read from the store; a
    // deleted row ends the command.
    const std::optional<RSubtitle> current = ObjectStore::object<RSubtitle>(row.id);
    if (!current) {
        TRACE << "❌ extendToPrevious: 找不到当前字幕";
        return;
    }
    const std::optional<RSubtitle> previous = stretchNeighbour(*current, false);
    qint64 t0 = 0;
    if (previous) {
        t0 = previous->t1;
        TRACE << "📍 extendToPrevious: t0设为前一个字幕的t1=" << t0 << "ms";
    } else {
        TRACE << "📍 extendToPrevious: 第一个字幕，t0设为0";
    }
    // The minimum length wins over the neighbour: with an end at 5000 and a previous end at 4950
    // the start becomes 4900, overlapping the previous row. The outer bound keeps the start from
    // going negative when the row ends before 100 ms.
    t0 = std::max<qint64>(0, std::min(t0, current->t1 - minimumStretchedLengthMs));
    writeStretch(*current, t0, current->t1);
    TRACE << "✅ extendToPrevious完成: " << t0 << "ms - " << current->t1 << "ms";
}

void EditorWaveform::extendToNext(const RSubtitle& row) {
    const std::optional<RSubtitle> current = ObjectStore::object<RSubtitle>(row.id);
    if (!current) {
        TRACE << "❌ extendToNext: 找不到当前字幕";
        return;
    }
    const std::optional<RSubtitle> next = stretchNeighbour(*current, true);
    qint64 t1 = 0;
    if (next) {
        t1 = next->t0;
        TRACE << "📍 extendToNext: t1设为下一个字幕的t0=" << t1 << "ms";
    } else {
        t1 = m_editor.task().audioLen;
        TRACE << "📍 extendToNext: 最后一个字幕，t1设为audioLen=" << t1 << "ms";
    }
    // The same rule at the other edge: a start at 4000 and a next start at 4050 give an end at
    // 4100. It applies to the audio length as well, so the end may lie past it.
    t1 = std::max(t1, current->t0 + minimumStretchedLengthMs);
    writeStretch(*current, current->t0, t1);
    TRACE << "✅ extendToNext完成: " << current->t0 << "ms - " << t1 << "ms";
}

// --- Background music ---------------------------------------------------------------------------

bool EditorWaveform::removeBackgroundMusic() {
    // This works on the values as they are now, so a second call estimates and subtracts from an
    // already lowered list. On false neither the flag nor the listeners are touched.
    if (!BackgroundMusic::remove(m_datas))
        return false;
    m_datasRemoved = true;
    emit changed();
    return true;
}

void EditorWaveform::removeBackgroundMusicOrWarn() {
    if (!removeBackgroundMusic())
        m_editor.raiseToast(QStringLiteral("⚠️ ") + Texts::textNoDetectableBackgroundNoiseBaselineProcessin());
}

// --- Scene cuts ---------------------------------------------------------------------------------

void EditorWaveform::setSceneCutState(SceneCutLoadState state) {
    if (m_sceneCutState == state)
        return;
    m_sceneCutState = state;
    emit changed();
}
