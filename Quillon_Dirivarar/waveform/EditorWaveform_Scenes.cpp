// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform's edge drops and its scene-cut commands: jumps over the stored
// cuts, small steps of the play time, and detection with its stored result.
#include "waveform/EditorWaveform.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/RowOverlaps.h"
#include "editor/TaskEditorViewModel.h"
#include "media/MediaAnalysis.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "velkkit/DomainError.h"
#include "waveform/WaveformTrace.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>

#include <cmath>

using MediaKit::shortestDecimalText;

// --- Edge drops -----------------------------------------------------------------------------------

std::optional<double> EditorWaveform::dropEdge(qint64 rowId, bool isStart, qint64 ms) {
    // Set only inside the modify callback, so an empty value after the write means the row no
    // longer exists.
    std::optional<RSubtitle> written;
    try {
        // An edge dragged over a neighbour's is marked, as every overlap is;
        // the rows whose mark changes belong to the drop's undo step.
        const auto newTimes = [&](const RSubtitle& row) {
            RSubtitle moved = row;
            // Only the dragged edge moves, and it stops at the minimum length from the other one.
            // For a row from 1000 to 3000, a start dropped at 3500 lands at 3000 minus that
            // minimum.
            moved.t0 = isStart ? std::min(ms, row.t1 - minimumStretchedLengthMs) : row.t0;
            moved.t1 = isStart ? row.t1 : std::max(ms, row.t0 + minimumStretchedLengthMs);
            return moved;
        };
        // The marks are needed before the write, because the undo step must be given the ids of
        // all rows it will touch. If the row is gone the list stays empty.
        QList<QPair<qint64, bool>> marks;
        if (const std::optional<RSubtitle> current = ObjectStore::object<RSubtitle>(rowId))
            marks = RowOverlaps::changesFor(m_editor.visibleRows(), {newTimes(*current)});
        m_editor.recordRowStep(RowOverlaps::withMarked({rowId}, marks), [&] {
            ObjectStore::write([&](WriteTxn& txn) {
                txn.modify<RSubtitle>(rowId, [&](RSubtitle& stored) {
                    // The limits are applied again to the record inside the transaction, so they
                    // hold for the edges stored at that moment. Both new times are computed before
                    // either field is changed.
                    const RSubtitle moved = newTimes(stored);
                    stored.t0 = moved.t0;
                    stored.t1 = moved.t1;
                    stored.tlen = stored.t1 - stored.t0;
                    stored.tft = stored.timeRangeText();
                    written = stored;
                });
                // Without this check the neighbours would be marked for a drop that never took
                // place.
                if (written)
                    RowOverlaps::apply(txn, marks);
            });
        });
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("writing a dragged row edge failed: ") + error.message());
        m_editor.services().port.showFailure(QString(), StoreFailure::sentence(error));
        // A failed write ends here, so the player does not move to a time that was not stored.
        return std::nullopt;
    }
    if (!written) {
        qCDebug(waveformTrace).noquote() << "拖动的字幕已不存在";
        return std::nullopt;
    }
    // Taken from the written row, so the player goes to the edge after limiting, not to the drop
    // point: 2500 ms becomes 2.5 s.
    const double seconds = double(isStart ? written->t0 : written->t1) / 1000.0;
    m_editor.seekPlayer(seconds);
    if (isStart && written->thumbnail)
        m_editor.services().neighbours.requestThumbnails(m_editor, {*written});
    m_editor.services().port.trackEvent(QStringLiteral("Waveform Align"), true);
    return seconds;
}

// --- Jumps and steps ------------------------------------------------------------------------------

EditorWaveform::SceneJump EditorWaveform::sceneJump(const QList<double>& scenes, double current, bool backward,
                                                    double tolerance) {
    // Works from its arguments alone and returns the target together with the line to log; an
    // empty target means the player stays where it is.
    if (scenes.isEmpty())
        return {std::nullopt, QStringLiteral("no scenes available for jumping")};
    const auto found = [&](double s) -> SceneJump {
        return {s, QStringLiteral("jump to scene at time: ") + shortestDecimalText(s) +
                       QStringLiteral(" (tolerance: ") + shortestDecimalText(tolerance) + QStringLiteral(")")};
    };
    if (backward) {
        // The cuts are taken to be in ascending order, so walking from the end meets the nearest
        // earlier cut first. With cuts at 2, 5 and 9, a time of 5.05 and a tolerance of 0.1, the 5
        // is too close and 2 is chosen; without the tolerance, repeated jumps could stick at 5.
        for (qsizetype i = scenes.size() - 1; i >= 0; --i)
            if (current > scenes[i] && std::fabs(scenes[i] - current) > tolerance)
                return found(scenes[i]);
        // No earlier cut is far enough away. The first cut is then the target even when it lies
        // ahead: from 1 with a first cut at 2, a backward jump goes to 2.
        const double first = scenes.first();
        if (std::fabs(first - current) > tolerance)
            return {first,
                    QStringLiteral("no backward scene found, jump to first scene: ") + shortestDecimalText(first)};
        return {std::nullopt, QStringLiteral("already at or near the first scene")};
    }
    // The mirror of the backward search: the first later cut beyond the tolerance is the nearest
    // one.
    for (const double s : scenes)
        if (s > current && std::fabs(s - current) > tolerance)
            return found(s);
    // Past the final cut a forward jump goes back to it: from 12 with a last cut at 9, the target
    // is 9.
    const double last = scenes.last();
    if (std::fabs(last - current) > tolerance)
        return {last, QStringLiteral("no forward scene found, jump to last scene: ") + shortestDecimalText(last)};
    return {std::nullopt, QStringLiteral("already at or near the last scene")};
}

void EditorWaveform::jumpToScene(bool backward, double tolerance) {
    const SceneJump jump = sceneJump(m_editor.project().scenes, m_editor.currentPlayerTime, backward, tolerance);
    // Logged in every case, also when there is no target and the player is left alone.
    LogMan::app().info(jump.line);
    if (jump.target)
        m_editor.seekPlayer(*jump.target);
}

double EditorWaveform::nudgeTarget(double current, bool backward, double step) {
    // A backward step stops at zero, so 0.3 less a step of 0.5 gives 0. A forward step has no
    // upper limit here.
    return backward ? std::max(current - step, 0.0) : current + step;
}

void EditorWaveform::nudgePlayer(bool backward, double step) {
    const double current = m_editor.currentPlayerTime;
    const double target = nudgeTarget(current, backward, step);
    LogMan::app().info(QStringLiteral("move from ") + shortestDecimalText(current) + QStringLiteral(" to ") +
                       shortestDecimalText(target) + QStringLiteral(" seconds (") +
                       (backward ? QStringLiteral("backward") : QStringLiteral("forward")) + QStringLiteral(")"));
    m_editor.seekPlayer(target);
}

// --- Detection ------------------------------------------------------------------------------------

void EditorWaveform::detectSceneCuts(const QString& threshold) {
    // Each detection takes the next number and its callbacks compare against it. If run 5 starts
    // while run 4 is working, the progress and the result of run 4 are ignored.
    const quint64 generation = ++m_sceneCutGeneration;
    m_sceneCutProgress.reset();
    setSceneCutState(SceneCutLoadState::loading);
    // Everything the worker needs is copied out here on the main thread; its function captures
    // plain strings and never touches the editor.
    const RProject frozen = m_editor.project();
    const QUrl address(frozen.fileUrl);
    // A file address is turned into a path. Anything else, a plain path without a scheme included,
    // is passed on as it stands.
    const QString media = address.isLocalFile() ? address.toLocalFile() : frozen.fileUrl;
    const QString folder = projectFolderPath(frozen.projectId);
    const QPointer<EditorWaveform> guard(this);
    // Called from the detection's work, so it touches no member itself: it posts the text to the
    // main thread, where the guard and the generation are tested.
    MediaKit::ExtraStateWriter progress = [guard, generation](const std::optional<QString>& text) {
        QMetaObject::invokeMethod(
            qApp,
            [guard, generation, text] {
                // Text equal to the current one is dropped too, which spares the listeners
                // needless updates.
                if (guard && guard->m_sceneCutGeneration == generation && guard->m_sceneCutProgress != text) {
                    guard->m_sceneCutProgress = text;
                    emit guard->changed();
                }
            },
            Qt::QueuedConnection);
    };
    using Result = WorkResult<QList<double>>;
    m_runner.run(
        this,
        [media, folder, threshold, progress](const CancelToken& cancel) {
            return MediaKit::sceneCutDetection(media, folder, threshold, progress, cancel);
        },
        std::function<void(const Result&)>([this, generation, threshold](const Result& result) {
            if (generation != m_sceneCutGeneration)
                return; // a later detection decides
            m_sceneCutProgress.reset();
            // The value is read only after success. A cancelled run is not reported as a failure.
            if (result.succeeded())
                applySceneCuts(*result.value, threshold);
            else if (!result.cancelled)
                failSceneCuts(result.error ? result.error->localizedDescription() : QString());
        }));
}

void EditorWaveform::applySceneCuts(const QList<double>& scenes, const QString& threshold) {
    m_sceneCutProgress.reset();
    setSceneCutState(SceneCutLoadState::success);
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(m_editor.project().projectId, [&](RProject& project) {
                // The cuts and the threshold that produced them are stored in one change, so the
                // stored pair stays matched.
                project.scenes = scenes;
                project.scenesThreshold = threshold;
                project.extraState.reset();
            });
        });
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("storing the scene cuts failed: ") + error.message());
        m_editor.services().port.showFailure(QString(), StoreFailure::sentence(error));
    }
    // The reload comes before the signals, so listeners do not read the project from before the
    // write.
    m_editor.reloadRecords();
    emit m_editor.changed();
    emit changed();
}

void EditorWaveform::failSceneCuts(const QString& error) {
    m_sceneCutProgress.reset();
    setSceneCutState(SceneCutLoadState::fail);
    LogMan::app().error(QStringLiteral("scene cut detection failed: ") + error);
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            // Only the extra state is cleared; cuts stored by an earlier detection remain.
            txn.modify<RProject>(m_editor.project().projectId, [](RProject& project) { project.extraState.reset(); });
        });
    } catch (const ObjectStoreError& writeError) {
        // Failing to clear the state is only logged, and the person is still shown the detection
        // error below.
        LogMan::app().error(QStringLiteral("clearing the project's state failed: ") + writeError.message());
    }
    m_editor.reloadRecords();
    m_editor.services().port.showFailure(QString(), error);
    emit m_editor.changed();
}
