// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/SpeechDiarizer.h"
#include "dict/DictManager.h"
#include "editor/EditorNeighbours.h"
#include "translation/ProjectTranslation.h"
#include "velkkit/WorkRunner.h"
#include "waveform/EditorWaveforms.h"

#include <QHash>
#include <QPointer>

// What the editor asks of the application's other areas: the rows'
// thumbnails and audio clips, cut on the work runner, and the speakers of a
// pasted diarization result.
class MFileBook;
class JSPRun;
class QNetworkAccessManager;

class AppEditorNeighbours : public EditorNeighbours {
public:
    // Rows rendered by one run of the media tools.
    static constexpr qsizetype thumbnailBatch = 44;

    AppEditorNeighbours(WorkRunner runner, const MFileBook& fileBook)
        : m_runner(runner), m_fileBook(fileBook), m_waveforms(std::move(runner)) {}

    // Marks rows whose image is already on disk, marks the task as having
    // thumbnails and queues the rest; the queue is rendered a batch at a time
    // at the width of the thumbnail setting. The editor's changed signal tells
    // of each step (see thumbnailProgress).
    void requestThumbnails(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) override;
    bool hasThumbnailCleaning() const override { return true; }
    void cleanThumbnails(TaskEditorViewModel& editor) override;
    ThumbnailProgress thumbnailProgress(const TaskEditorViewModel& editor) const override;
    // Throws a DomainError, writing nothing, when the result gives no row a speaker.
    QStringList applyDiarization(const QString& result, const QList<RSubtitle>& rows) override;
    // The on-device diarization through the toolkit the launch lends (none:
    // the speaker bar offers the outside script): samples read and diarized on
    // the work runner, the result applied to the editor's visible rows on the
    // main thread, the listed rows cleared in the same write.
    std::shared_ptr<DiarizationToolkit> diarizationToolkit;
    bool hasOnDeviceDiarization() const override { return diarizationToolkit && diarizationToolkit->isAvailable(); }
    void startDiarization(TaskEditorViewModel& editor, const QString& audioPath) override;
    // Asks where to save, then writes one row's clip (cut from the project's
    // audio when missing) or several rows' clips joined into one WAV file
    // there, and shows it; a failure is shown and leaves no partial file.
    void saveSubtitleAudioClips(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) override;

    // Exports through stored templates, the thumbnail page and the note
    // export, through the editor's port and the application's alerts.
    bool hasTemplateExports() const override { return true; }
    // A dictionary group over the selected rows, or every row of the query,
    // after the snapshot rule, on the work runner a batch of rows at a time;
    // the editor shows its progress and the first row shows the pass. It ends
    // with one alert naming the entries skipped and on how many rows.
    bool hasDictGroups() const override { return true; }
    void applyDictGroup(TaskEditorViewModel& editor, qint64 group, bool allRows) override;
    void cancelDictPass(TaskEditorViewModel& editor) override;
    // The dictionary editor's setup and quick add, lent by the dictionary views.
    std::function<void()> dictSetupOpener;
    std::function<void(const QList<RSubtitle>&)> dictRowsAdder;
    bool hasDictEditor() const override { return dictSetupOpener && dictRowsAdder; }
    void openDictSetup(TaskEditorViewModel&) override {
        if (dictSetupOpener)
            dictSetupOpener();
    }
    void addRowsToDict(TaskEditorViewModel&, const QList<RSubtitle>& rows) override {
        if (dictRowsAdder)
            dictRowsAdder(rows);
    }
    // The range re-transcription of the document modes (app/AppDocModes).
    using RangeRetranscriber =
        std::function<void(TaskEditorViewModel&, qint64 start, qint64 end, const QList<RSubtitle>& lockedRows)>;
    RangeRetranscriber rangeRetranscriber;
    bool hasRangeRetranscription() const override { return bool(rangeRetranscriber); }
    void retranscribeRange(TaskEditorViewModel& editor, qint64 start, qint64 end,
                           const QList<RSubtitle>& lockedRows) override {
        if (rangeRetranscriber)
            rangeRetranscriber(editor, start, end, lockedRows);
    }
    // The template editor: what the editor windows open it with.
    std::function<void(TaskEditorViewModel&)> templateEditorOpener;
    std::function<void(TaskEditorViewModel&)> scriptEditorOpener;
    bool hasScriptEditor() const override { return bool(scriptEditorOpener); }
    void openScriptEditor(TaskEditorViewModel& editor) override {
        if (scriptEditorOpener)
            scriptEditorOpener(editor);
    }
    bool hasTemplateEditor() const override { return bool(templateEditorOpener); }
    void openTemplateEditor(TaskEditorViewModel& editor) override {
        if (templateEditorOpener)
            templateEditorOpener(editor);
    }
    void exportWithTemplate(TaskEditorViewModel& editor, const RTemplate& tmpl,
                            std::optional<RTemplateOutputType> outputType) override;
    void exportThumbnailHTML(TaskEditorViewModel& editor) override;
    void exportNote(TaskEditorViewModel& editor, bool toLastFolder) override;
    // Asks for the folder an export goes into, starting in the one given;
    // none when cancelled. A folder dialog unless a test sets its own.
    using FolderChooser = std::function<std::optional<QString>(const std::optional<QString>& start)>;
    FolderChooser chooseFolder = chooseFolderWithDialog;
    static std::optional<QString> chooseFolderWithDialog(const std::optional<QString>& start);

    // Processor scripts, run on the work runner; their HTTP requests go
    // through the shared manager (none: every request fails).
    bool hasScriptRuns() const override { return true; }
    void runScript(TaskEditorViewModel& editor, const RJs& script, const QList<RSubtitle>& rows, bool testRun,
                   bool quiet) override;
    void stopScript(TaskEditorViewModel& editor) override;
    QNetworkAccessManager* scriptNetwork = nullptr;

    // Translation of the selected rows and its stop when the editor closes,
    // once the launch lends the editors' translation.
    ProjectTranslation* translation = nullptr;
    bool hasTranslation() const override { return translation != nullptr; }
    void translateSelection(TaskEditorViewModel& editor) override {
        if (translation)
            translation->translateSelection(editor);
    }
    bool interruptTranslation(TaskEditorViewModel& editor) override {
        return translation && translation->interruptTranslation(editor);
    }

    // LLM roles, once the launch lends the LLM core's runner and its window.
    std::function<void()> llmConfOpener;
    std::function<void(TaskEditorViewModel&, const RLLMRole&, const QList<RSubtitle>&)> llmRoleRunner;
    bool hasLLMRoles() const override { return bool(llmRoleRunner); }
    void showLLMConfWin() override {
        if (llmConfOpener)
            llmConfOpener();
    }
    void startLLMRole(TaskEditorViewModel& editor, const RLLMRole& role, const QList<RSubtitle>& rows) override {
        if (llmRoleRunner)
            llmRoleRunner(editor, role, rows);
    }
    // Speech of the selected rows, once the launch lends the launcher (app/AppSpeech).
    std::function<void(TaskEditorViewModel&)> speechGenerator;
    bool hasSpeechGeneration() const override { return bool(speechGenerator); }
    void generateSpeechForSelection(TaskEditorViewModel& editor) override {
        if (speechGenerator)
            speechGenerator(editor);
    }
    // Text mode's document (docmodes/TaskTextResult): the throttled refresh
    // after row changes, the switch between table and text mode, and the
    // save key, which saves the second text.
    void refreshTextResult(TaskEditorViewModel& editor) override;
    void toggleTextResultView(TaskEditorViewModel& editor) override;
    void saveTextResult(TaskEditorViewModel& editor, const QString& extension) override;
    // The video export window, once the launch lends its opener.
    std::function<void(TaskEditorViewModel&, bool fromContextMenu)> videoExportOpener;
    bool hasVideoExport() const override { return bool(videoExportOpener); }
    void openVideoExport(TaskEditorViewModel& editor, bool fromContextMenu) override {
        if (videoExportOpener)
            videoExportOpener(editor, fromContextMenu);
    }
    // The clip window, once the launch lends its opener.
    std::function<void(TaskEditorViewModel&)> clipCutterOpener;
    bool hasClipCutter() const override { return bool(clipCutterOpener); }
    void openClipCutter(TaskEditorViewModel& editor) override {
        if (clipCutterOpener)
            clipCutterOpener(editor);
    }
    const WorkRunner& runner() const { return m_runner; }

    // The editors' waveforms: the zoom keys step the editor's waveform zoom.
    const EditorWaveforms& waveforms() const { return m_waveforms; }
    void previousWaveformZoomLevel(TaskEditorViewModel& editor) override;
    void nextWaveformZoomLevel(TaskEditorViewModel& editor) override;

private:
    struct ThumbnailRun {
        QPointer<TaskEditorViewModel> editor;
        QList<RSubtitle> queue;
        qsizetype running = 0;
        bool generating = false;
    };
    struct DictPass {
        QPointer<TaskEditorViewModel> editor;
        QList<RSubtitle> rows;
        QList<VDictItem> items;
        // The texts of each row as the pass read them, and the entries made
        // ready on the main thread for rows edited while the pass ran.
        QHash<qint64, std::pair<QString, QString>> readTexts;
        std::optional<QList<VDictItem>> mainItems;
        qint64 first = 0;
        // The first row not handed to a batch yet; per batch (by its first
        // row) its work while it runs and the rows it has been through.
        qsizetype next = 0;
        QHash<qsizetype, WorkHandle> works;
        QHash<qsizetype, qsizetype> done;
        DictSkipTally skipped;
        bool cancelled = false;
        QString error;
        // The pass is one step of the editor's undo history, from its start to its end.
        qint64 step = 0;
    };
    void nextDictBatch(const std::shared_ptr<DictPass>& pass);
    void endDictPass(const std::shared_ptr<DictPass>& pass);
    void nextThumbnailBatch(TaskEditorViewModel& editor);
    void thumbnailBatchEnded(TaskEditorViewModel& editor, const WorkResult<void>& result);

    WorkRunner m_runner;
    const MFileBook& m_fileBook;
    QHash<const TaskEditorViewModel*, ThumbnailRun> m_thumbnails;
    QHash<const TaskEditorViewModel*, QPointer<JSPRun>> m_scriptRuns;
    QHash<const TaskEditorViewModel*, std::shared_ptr<DictPass>> m_dictPasses;
    EditorWaveforms m_waveforms;
};
