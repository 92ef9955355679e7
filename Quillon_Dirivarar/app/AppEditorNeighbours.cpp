// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppEditorNeighbours.h"
#include "waveform/EditorWaveform.h"

#include "analysis/ProjectDiarization.h"
#include "analysis/PyannoteKit.h"
#include "data/RTask.h"
#include "docmodes/TaskTextResult.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/ThumbnailBarModel.h"
#include "media/MediaAnalysis.h"
#include "media/MediaCutting.h"
#include "media/MediaJoin.h"
#include "media/MediaKit.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"
#include "tools/JSPKit.h"
#include "velkkit/FileWrite.h"
#include "velkkit/StringExt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

namespace {

// A folder that happens to bear the name does not count, so callers can open what passes here as a
// file.
bool isRegularFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// The pixels across of the thumbnail setting; 0 keeps the source's own size.
int thumbnailWidth() {
    return int(StoredEnum<ThumbnailExtractSize>::code(SettingsStore::read(SettingsKey::thumbnail_extract_image_size)));
}

// One row's clip: where it is kept in the project folder, and the audio it is cut from.
struct ClipSource {
    qint64 t0 = 0;
    qint64 t1 = 0;
    QString clip;
    // None when the row has no audio path. That matters just when the clip is missing, because
    // readyClip then has nothing to cut from and throws.
    std::optional<QString> audio;
};

// Read on the main thread, where the records are.
QList<ClipSource> clipSources(const QList<RSubtitle>& rows) {
    QList<ClipSource> sources;
    for (const RSubtitle& row : rows) {
        // One row without a clip path fails the whole list, and the message ends with that row's
        // oid so it can be found.
        const auto clip = row.clipAudioPath();
        if (!clip)
            throw DomainError::text(Texts::textSubtitleAudioClipNotExi() + u' ' + QString::number(qint64(row.oid)));
        sources.append({row.t0, row.t1, *clip, row.audioFilePath()});
    }
    return sources;
}

// The clip on disk, cut from the row's audio first when missing (a
// recording's CAF file is converted to WAV for that).
QString readyClip(const ClipSource& source, const CancelToken& cancel) {
    // Existence alone decides: a clip already there is returned without a look at t0, t1 or the
    // audio, so a row whose source audio is gone can still be saved.
    if (isRegularFile(source.clip))
        return source.clip;
    LogMan::app().debug(QStringLiteral("audio clip not exist : ") + source.clip);
    std::optional<QString> audio = source.audio;
    // The extension is compared in lower case, so "CAF" is converted too. The converted path
    // replaces the local copy, and the file check below then applies to the WAV file.
    if (audio && GlobalViewModel::fullPathExtension(*audio).toLower() == QStringLiteral("caf"))
        audio = MediaKit::extractSandboxCaf2Wav(*audio, cancel);
    if (!audio || !isRegularFile(*audio))
        throw DomainError::text(Texts::textAudioFileNotExtract());
    // The cut goes to the row's own clip path, not to a temporary one, so the next save of this
    // row finds it by the check at the top.
    MediaKit::cutStWav(source.t0, source.t1, *audio, source.clip, cancel);
    return source.clip;
}

// Writes the clips (one copied, several joined) to the target through a
// hidden file beside it, so the target is only ever a whole file.
void writeClips(const QList<ClipSource>& sources, const QString& target, const QStringList& read,
                const CancelToken& cancel) {
    // The finished file is renamed over the target: never over what it is made from.
    MediaKit::refuseOutputOverSource(target, read, MediaKit::cutFailed);
    // Kept in the order of the sources, which is the order of the rows handed in; a joined file
    // plays in that order.
    QStringList clips;
    for (const ClipSource& source : sources) {
        // Checked before each clip. Leaving here has put nothing at or beside the target; clips
        // already cut stay in the project folder for a later save.
        if (cancel.isCancelled())
            return;
        clips.append(readyClip(source, cancel));
    }
    const QString partial = MediaKit::partialOutputPath(target);
    // Clears what an interrupted save may have left under the same name before this one writes
    // there.
    QFile::remove(partial);
    // The sources must not be empty: zero clips would take the other branch, which calls
    // clips.first(). saveSubtitleAudioClips ensures this by returning on no rows, and clipSources
    // gives one source per row or throws.
    if (clips.size() == 1) {
        if (const auto failure = FileWrite::copy(clips.first(), partial))
            throw DomainError::text(MediaKit::outputFailedText(target, failure->words));
    } else {
        // The list of clips lies in the first clip's folder under a unique name. The object
        // deletes it at the end of this branch, so it must outlive mergeFiles, which reads it by
        // name.
        QTemporaryFile list(QFileInfo(clips.first()).dir().filePath(QStringLiteral("merge-XXXXXX.txt")));
        if (!list.open())
            throw DomainError::text(Texts::textMergeAudioFilesFail() + u' ' + list.errorString());
        // Opening was needed to create the file and settle its name. Closing leaves it on disk,
        // and writeConcatList then fills it through the name.
        list.close();
        MediaKit::writeConcatList(list.fileName(), clips);
        MediaKit::mergeFiles(list.fileName(), partial, cancel);
    }
    // The last point at which a cancel leaves the target as it was; after the commit below the new
    // file is in place.
    if (cancel.isCancelled()) {
        QFile::remove(partial);
        return;
    }
    QString failure;
    if (!MediaKit::commitMediaOutput(partial, target, std::nullopt, &failure))
        throw DomainError::text(Texts::textMergeAudioFilesFail() + u' ' + failure);
}

} // namespace

// --- Thumbnails -----------------------------------------------------------------------------------

void AppEditorNeighbours::cleanThumbnails(TaskEditorViewModel& editor) {
    ThumbnailBar::cleanAll(editor);
}

void AppEditorNeighbours::requestThumbnails(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    if (rows.isEmpty())
        return;
    const QString folder = editor.project().thumbnailsFolder();
    QList<qint64> link;
    QList<RSubtitle> render;
    for (const RSubtitle& row : rows) {
        // The disk decides, not the row's mark. Of five rows, two without a file are rendered even
        // if marked, one with a file but no mark is linked, and two with both need nothing.
        const bool onDisk = isRegularFile(QDir(folder).filePath(MediaKit::thumbnailFileName(row.t0)));
        if (!onDisk)
            render.append(row);
        else if (!row.thumbnail)
            link.append(row.id);
    }
    // Written before anything is rendered, and also when nothing needs rendering. A place already
    // chosen for the thumbnails is kept; just the hidden state is changed, so that the requested
    // images show up.
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RTask>(editor.task().taskId, [](RTask& task) {
            task.thumbnailGenerated = true;
            if (task.thumbnailShowIn == ThumbnailShowIn::hide)
                task.thumbnailShowIn = ThumbnailShowIn::subtitle;
        });
    });
    if (!link.isEmpty())
        ObjectStore::write([&](WriteTxn& txn) {
            for (qint64 id : link)
                txn.modify<RSubtitle>(id, [](RSubtitle& row) { row.thumbnail = true; });
        });
    // The writes above went to the store, so the editor has to read its records again before the
    // rendering goes on.
    editor.reloadRecords();
    if (render.isEmpty())
        return;
    // For an editor not met before this creates an empty run, whose null pointer leads into the
    // same reset as a stale one. Without that reset, a new editor at a reused address could
    // inherit generating as true and wait for a batch that never ends.
    ThumbnailRun& run = m_thumbnails[&editor];
    if (run.editor.isNull()) // an earlier editor at the same address is gone
        run = ThumbnailRun{&editor, {}, 0, false};
    run.queue.append(render);
    // One batch at a time per editor. While one is running, appending is enough: its end calls
    // nextThumbnailBatch, which takes the new rows up; the signal just tells of the longer queue.
    if (!run.generating)
        nextThumbnailBatch(editor);
    else
        emit editor.changed();
}

EditorNeighbours::ThumbnailProgress AppEditorNeighbours::thumbnailProgress(const TaskEditorViewModel& editor) const {
    // A lookup that does not insert, so asking about an editor without a run leaves the table as
    // it is and gives the default progress.
    const auto found = m_thumbnails.constFind(&editor);
    if (found == m_thumbnails.cend() || found->editor.isNull())
        return {};
    // The queue no longer holds the rows being rendered. With 100 rows requested, the first batch
    // reports 56 waiting and 44 running.
    return {found->generating, found->queue.size(), found->running};
}

void AppEditorNeighbours::nextThumbnailBatch(TaskEditorViewModel& editor) {
    ThumbnailRun& run = m_thumbnails[&editor];
    if (run.queue.isEmpty()) {
        run.generating = false;
        emit editor.changed();
        return;
    }
    // mid() gives what is left when fewer rows remain, so 100 rows go out as 44, 44 and 12.
    const QList<RSubtitle> batch = run.queue.mid(0, thumbnailBatch);
    run.queue.remove(0, batch.size());
    run.generating = true;
    run.running = batch.size();
    QList<qint64> starts;
    for (const RSubtitle& row : batch)
        starts << row.t0;
    // What the work needs is copied out here, on the main thread, so the work itself touches
    // neither the editor nor a record. The width is read anew per batch, so a changed setting
    // takes effect with the next one.
    const RProject project = editor.project();
    const QUrl address(project.fileUrl);
    const QString media = address.isLocalFile() ? address.toLocalFile() : project.fileUrl;
    const QString folder = project.thumbnailsFolder();
    const int width = thumbnailWidth();
    // Sent after the run's numbers are set, so a listener that asks thumbnailProgress sees this
    // batch.
    emit editor.changed();
    m_runner.run(
        &editor,
        [media, folder, starts, width](const CancelToken& cancel) {
            MediaKit::generateSubtitleThumbnails(media, folder, starts, width, cancel);
        },
        std::function<void(const WorkResult<void>&)>(
            [this, &editor](const WorkResult<void>& result) { thumbnailBatchEnded(editor, result); }));
}

void AppEditorNeighbours::thumbnailBatchEnded(TaskEditorViewModel& editor, const WorkResult<void>& result) {
    ThumbnailRun& run = m_thumbnails[&editor];
    // A failure or cancel drops the waiting rows as well as the batch. Marks from earlier batches
    // stay, and images this batch did finish are linked by the next request, which finds them on
    // disk. A cancel ends without a message.
    if (!result.succeeded()) {
        run.queue.clear();
        run.running = 0;
        run.generating = false;
        emit editor.changed();
        if (result.cancelled)
            return;
        const QString reason = result.error ? result.error->localizedDescription() : QString();
        LogMan::app().error(QStringLiteral("Thumbnail generation error: ") + reason);
        editor.services().port.showFailure(QString(), Texts::textGenerateThumbnailFail());
        return;
    }
    // Every shown row whose image is there now, not only the batch's: rows
    // that share a start time share one file.
    const QString folder = editor.project().thumbnailsFolder();
    ObjectStore::write([&](WriteTxn& txn) {
        // A row whose image did not appear stays unmarked and is not queued again here; a later
        // request for it renders it.
        for (const RSubtitle& row : editor.subtitles())
            if (!row.thumbnail && isRegularFile(QDir(folder).filePath(MediaKit::thumbnailFileName(row.t0))))
                txn.modify<RSubtitle>(row.id, [](RSubtitle& stored) { stored.thumbnail = true; });
    });
    // Starts the next batch or, with the queue empty, ends the run.
    nextThumbnailBatch(editor);
}

// --- Diarization ----------------------------------------------------------------------------------

QStringList AppEditorNeighbours::applyDiarization(const QString& result, const QList<RSubtitle>& rows) {
    return PyannoteKit::assignSpeakers(result, rows);
}

// Each way out that still has an editor calls endDiarizationProcessing once, with the message for
// its outcome. A new early return has to do the same, or the editor is never told that the
// processing ended.
void AppEditorNeighbours::startDiarization(TaskEditorViewModel& editor, const QString& audioPath) {
    const QString failed = Texts::textSpeakerDiarization() + QStringLiteral(": ");
    if (!diarizationToolkit) {
        editor.endDiarizationProcessing(failed + Texts::textModelUnavailable());
        return;
    }
    const QPointer<TaskEditorViewModel> target(&editor);
    // The work holds its own share of the toolkit, so it stays alive even if diarizationToolkit is
    // replaced meanwhile. The models folder is looked up here, before the work starts.
    m_runner.run(
        &editor,
        [toolkit = diarizationToolkit, audioPath, folder = SpeechDiarization::modelsFolder()](
            const CancelToken& cancel) { return SpeechDiarization::runOnDevice(*toolkit, audioPath, folder, cancel); },
        std::function<void(const WorkResult<DiarizationResult>&)>(
            [target, failed](const WorkResult<DiarizationResult>& result) {
                // The editor may have been closed while the work ran; there is then nobody to tell
                // and nothing is written.
                if (!target)
                    return;
                // Every failure leaves the speakers as they were.
                if (!result.succeeded()) {
                    // A failure without an error is taken for a cancel, and it is reported here,
                    // unlike in the thumbnail and clip runs, because the processing state has to
                    // end.
                    target->endDiarizationProcessing(
                        failed + (result.error ? result.error->localizedDescription() : Texts::textCancelled()));
                    return;
                }
                // Must come before the write: applying a result also clears speakers, so an empty
                // one would wipe them and give none back.
                if (result.value->segments.isEmpty()) {
                    target->endDiarizationProcessing(Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea());
                    return;
                }
                // The speakers it gives (and clears) and the task's list of
                // them are one step of the editor's undo history.
                try {
                    const QList<RSubtitle> shown = target->subtitles();
                    // The step covers the ids of all the editor's rows, not just the visible ones,
                    // since rows that receive no speaker can change too.
                    target->recordRowStep(EditorHistory::idsOf(shown), [&] {
                        ProjectDiarization::applyDiarizationResult(*result.value, target->task().taskId,
                                                                   target->visibleRows(), shown);
                    });
                } catch (const std::exception& error) {
                    LogMan::app().error(QStringLiteral("diarization result not written: ") +
                                        QString::fromUtf8(error.what()));
                    target->endDiarizationProcessing(failed + QString::fromUtf8(error.what()));
                    return;
                }
                target->endDiarizationProcessing(QStringLiteral("✅ ") +
                                                 Texts::textRecognitionIsCompletePleaseUseTheBatchRename());
            }));
}

// --- Row clips ------------------------------------------------------------------------------------

void AppEditorNeighbours::saveSubtitleAudioClips(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    if (rows.isEmpty())
        return;
    EditorPort& port = editor.services().port;
    QList<ClipSource> sources;
    try {
        // Done before the save dialog, so a row without a clip path is reported before a place is
        // asked for, and on the main thread, where records may be read.
        sources = clipSources(rows);
    } catch (const DomainError& error) {
        port.showFailure(Texts::textCutAudioFail(), error.localizedDescription());
        return;
    }
    const RProject project = editor.project();
    // One row gets its own clip name. For several rows of talk.mp4 the name is "talk_clips_"
    // followed by the range from the first to the last row, in the order they were passed.
    QString name = GlobalViewModel::clipCopyName(project, rows.first());
    if (rows.size() > 1)
        name = String::deletingPathExtension(project.fileName) + QStringLiteral("_clips_") +
               GlobalViewModel::clipsRangeText(rows.first(), rows.last());
    const std::optional<QString> target = port.chooseSavePath(name, QStringLiteral("wav"), project.mediaFolderPath());
    // The files this save may read from: the project's media, the clips and their audio. The list
    // serves twice, for the approval here and for the refusal in writeClips just before writing.
    QStringList read = project.mediaFiles();
    for (const ClipSource& source : sources)
        read << source.clip << source.audio.value_or(QString());
    if (!target || !OutputTarget::approve(*target, read, editor.targetAsking()))
        return;
    m_runner.run(
        &editor,
        [sources, target = *target, read](const CancelToken& cancel) { writeClips(sources, target, read, cancel); },
        std::function<void(const WorkResult<void>&)>([&port, target = *target](const WorkResult<void>& result) {
            // Has to come first: writeClips returns quietly on a cancel, and without this check a
            // file that was never written would be revealed.
            if (result.cancelled)
                return;
            if (result.error) {
                LogMan::app().error(QStringLiteral("saving row clips failed: ") + result.error->localizedDescription());
                port.showFailure(Texts::textCutAudioFail(), result.error->localizedDescription());
                return;
            }
            port.revealFile(target);
        }));
}

void AppEditorNeighbours::runScript(TaskEditorViewModel& editor, const RJs& script, const QList<RSubtitle>& rows,
                                    bool testRun, bool quiet) {
    // The run belongs to the editor: closing it stops the script, and the
    // rows written until then stay written.
    auto* run = new JSPRun(m_runner, scriptNetwork, &editor);
    // Lets stopScript find the run by its editor. The table holds a guarded pointer, which turns
    // null if the run is deleted along with its editor.
    m_scriptRuns.insert(&editor, run);
    const QPointer<TaskEditorViewModel> guard(&editor);
    // Connected before start() is called, so an end signalled during the start is not missed.
    QObject::connect(run, &JSPRun::finished, run,
                     [this, guard, run, script, testRun, quiet](const JSPOutcome& outcome) {
                         // Deferred, because this handler runs inside the run's own signal and the
                         // object must survive until that returns.
                         run->deleteLater();
                         if (!guard)
                             return;
                         m_scriptRuns.remove(guard.data());
                         // A real run shows its summary, the rows it left as they were
                         // with why, and the error that ended or marred it (a syntax error
                         // with its line, a limit it ran into).
                         guard->batchJsRunFinished(script, testRun, quiet, outcome.consoleLogs, outcome.report(),
                                                   !outcome.refusals.isEmpty() || !outcome.lastException.isEmpty());
                     });
    LogMan::app().info(QStringLiteral("run js ") + script.id + (testRun ? QStringLiteral(" (test)") : QString()) +
                       QStringLiteral(" over rows: ") + QString::number(rows.size()));
    // The refusals name a row by its place in the table, counted from the top.
    QHash<qint64, qint64> places;
    const QList<RSubtitle>& shown = editor.subtitles();
    // Places count from 1, which leaves 0 free for a row that is not in the table. Rows at indexes
    // 2 and 5 get the numbers 3 and 6.
    for (qsizetype i = 0; i < shown.size(); ++i)
        places.insert(shown.at(i).id, i + 1);
    // Runs parallel to rows: the number at an index belongs to the row at the same index, so the
    // two lists must keep the same length and order.
    QList<qint64> numbers;
    numbers.reserve(rows.size());
    for (const RSubtitle& row : rows)
        numbers << places.value(row.id, 0);
    run->start(testRun, editor.project(), script.content, rows, numbers);
}

void AppEditorNeighbours::stopScript(TaskEditorViewModel& editor) {
    // An editor without a run yields a null pointer and nothing happens. The entry is left in the
    // table here; the finished handler removes it.
    if (const QPointer<JSPRun> run = m_scriptRuns.value(&editor))
        run->stop();
}

// --- Waveform -------------------------------------------------------------------------------------

void AppEditorNeighbours::previousWaveformZoomLevel(TaskEditorViewModel& editor) {
    m_waveforms.of(editor).previousZoomLevel();
}

void AppEditorNeighbours::nextWaveformZoomLevel(TaskEditorViewModel& editor) {
    m_waveforms.of(editor).nextZoomLevel();
}

void AppEditorNeighbours::refreshTextResult(TaskEditorViewModel& editor) {
    TaskTextResult::refreshTextResult(editor);
}

void AppEditorNeighbours::toggleTextResultView(TaskEditorViewModel& editor) {
    TaskTextResult::toggleTextResultView(editor);
}

void AppEditorNeighbours::saveTextResult(TaskEditorViewModel& editor, const QString& extension) {
    TaskTextResult::saveTextResult(editor, extension, true);
}
