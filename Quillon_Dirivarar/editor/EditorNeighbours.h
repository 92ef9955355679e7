// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "data/RTemplate.h"

#include <QList>
#include <QString>

#include <optional>

class TaskEditorViewModel;
struct RLLMRole;

// The editor's commands that other parts of the application carry out:
// previewer files, search, the big-text view, text kits, exports,
// dictionaries, waveform steps, thumbnails, diarization and range
// re-transcription. Each does nothing until the application overrides it, so
// the model and its key map work on their own.
class EditorNeighbours {
public:
    virtual ~EditorNeighbours() = default;

    virtual void refreshTextResult(TaskEditorViewModel&) {}
    virtual void toggleTextResultView(TaskEditorViewModel&) {}
    virtual void saveTextResult(TaskEditorViewModel&, const QString& /*extension*/) {}
    // Exports through a stored template, and the note export, once the
    // application has them (hasTemplateExports).
    virtual bool hasTemplateExports() const { return false; }
    // The template editor window, opened for this editor.
    virtual bool hasTemplateEditor() const { return false; }
    virtual void openTemplateEditor(TaskEditorViewModel&) {}
    // The script editor window, opened for this editor.
    virtual bool hasScriptEditor() const { return false; }
    virtual void openScriptEditor(TaskEditorViewModel&) {}
    virtual void exportWithTemplate(TaskEditorViewModel&, const RTemplate&, std::optional<RTemplateOutputType>) {}
    virtual void exportThumbnailHTML(TaskEditorViewModel&) {}
    virtual void exportNote(TaskEditorViewModel&, bool /*toLastFolder*/) {}
    // Processor scripts run over rows, once the application has them
    // (hasScriptRuns). runScript starts a run of the script text over the rows
    // and returns at once; the editor hears its end through
    // TaskEditorViewModel::batchJsRunFinished. stopScript interrupts it.
    virtual bool hasScriptRuns() const { return false; }
    virtual void runScript(TaskEditorViewModel&, const RJs& /*script*/, const QList<RSubtitle>& /*rows*/,
                           bool /*testRun*/, bool /*quiet*/) {}
    virtual void stopScript(TaskEditorViewModel&) {}
    // Translation of the selected rows with the project's translation
    // (hasTranslation), and stopping the editor's run when it closes (true
    // when one was running).
    virtual bool hasTranslation() const { return false; }
    virtual void translateSelection(TaskEditorViewModel&) {}
    virtual bool interruptTranslation(TaskEditorViewModel&) { return false; }
    // Whether dictionary groups can be applied to rows (applyDictGroup).
    virtual bool hasDictGroups() const { return false; }
    virtual void applyDictGroup(TaskEditorViewModel&, qint64 /*group*/, bool /*allRows*/) {}
    // Stops the editor's running dictionary pass; the rows it wrote stay.
    virtual void cancelDictPass(TaskEditorViewModel&) {}
    // The dictionary editor (hasDictEditor): its setup, and rows sent to it as new entries.
    virtual bool hasDictEditor() const { return false; }
    virtual void openDictSetup(TaskEditorViewModel&) {}
    virtual void addRowsToDict(TaskEditorViewModel&, const QList<RSubtitle>& /*rows*/) {}
    virtual void requestThumbnails(TaskEditorViewModel&, const QList<RSubtitle>& /*rows*/) {}
    // Removes every thumbnail of the editor's task, as the thumbnail bar's clean does.
    virtual bool hasThumbnailCleaning() const { return false; }
    virtual void cleanThumbnails(TaskEditorViewModel&) {}
    // How far the editor's thumbnails have come: whether a batch is being
    // rendered, the rows waiting and the rows of the running batch.
    struct ThumbnailProgress {
        bool generating = false;
        qsizetype queued = 0;
        qsizetype running = 0;
    };
    virtual ThumbnailProgress thumbnailProgress(const TaskEditorViewModel&) const { return {}; }
    virtual void previousWaveformZoomLevel(TaskEditorViewModel&) {}
    virtual void nextWaveformZoomLevel(TaskEditorViewModel&) {}
    virtual void selectPreviousSubtitleOnWaveform(TaskEditorViewModel&) {}
    virtual void selectNextSubtitleOnWaveform(TaskEditorViewModel&) {}
    // Assigns the speakers of a diarization result to the rows; the names found.
    // Throws a DomainError (and assigns nothing) when the result gives no row a
    // speaker; an empty list also means nothing was assigned.
    virtual QStringList applyDiarization(const QString& /*result*/, const QList<RSubtitle>& /*rows*/) { return {}; }
    // The on-device diarization, once the application has a toolkit that can
    // run on this machine (hasOnDeviceDiarization; the speaker bar offers the
    // outside script instead). startDiarization diarizes the audio file in the
    // background and ends, on the main thread, in the editor's
    // endDiarizationProcessing.
    virtual bool hasOnDeviceDiarization() const { return false; }
    virtual void startDiarization(TaskEditorViewModel&, const QString& /*audioPath*/) {}
    // Offers the rows' audio through a save panel: one row's clip, or several rows' clips merged.
    virtual void saveSubtitleAudioClips(TaskEditorViewModel&, const QList<RSubtitle>& /*rows*/) {}
    // LLM roles, once the application has the LLM core (hasLLMRoles): the
    // configuration window, and a run of the role over the rows with this
    // editor recorded as the one the run writes into.
    virtual bool hasLLMRoles() const { return false; }
    virtual void showLLMConfWin() {}
    virtual void startLLMRole(TaskEditorViewModel&, const RLLMRole&, const QList<RSubtitle>& /*rows*/) {}
    // Speech of the selected rows, once the application has a synthesiser
    // (hasSpeechGeneration): checks, collects the rows and starts the run.
    virtual bool hasSpeechGeneration() const { return false; }
    virtual void generateSpeechForSelection(TaskEditorViewModel&) {}
    // The video export window of the editor's task (hasVideoExport), opened
    // from the table's context menu or the toolbar's export menu.
    virtual bool hasVideoExport() const { return false; }
    virtual void openVideoExport(TaskEditorViewModel&, bool /*fromContextMenu*/) {}
    // The clip window for the runs of selected rows (hasClipCutter), opened
    // from the table's context menu or the toolbar's export menu; nothing
    // opens without a selected row.
    virtual bool hasClipCutter() const { return false; }
    virtual void openClipCutter(TaskEditorViewModel&) {}
    // Cuts start..end (milliseconds) of the project's audio and transcribes it
    // again as a range task, once the application can (hasRangeRetranscription):
    // the editor's retransState follows the cut, the editor shows the range
    // task once it is stored and started.
    virtual bool hasRangeRetranscription() const { return false; }
    virtual void retranscribeRange(TaskEditorViewModel&, qint64 /*start*/, qint64 /*end*/,
                                   const QList<RSubtitle>& /*lockedRows*/) {}
};
