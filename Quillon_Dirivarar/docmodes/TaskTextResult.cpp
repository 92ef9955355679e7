// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/TaskTextResult.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/LogMan.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"
#include "tools/TemplateComments.h"
#include "tools/TemplateKit.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <QFileInfo>
#include <QVariant>

#include <functional>

namespace TaskTextResult {

namespace {

// The editor remembers, per task, that its document was edited by hand.
constexpr const char* kHandEditedTask = "handEditedTaskResult";
// The last failure an automatic refresh showed, so that a live task does not
// toast the same error every second.
constexpr const char* kLastRefreshError = "lastTaskResultRefreshError";

// Renders a task's visible rows through its template into a stored document, and decides when an
// automatic refresh may replace that document. Changes to the task go through writeTask, except
// the view switch, which needs the project in the same transaction. Two dynamic properties on the
// editor carry state between calls: the id of the hand-edited task and the last refresh error
// shown. Requested renders call renderTextResult directly, while row changes pass through
// refreshDecision first. Most entry points reload the records before reading the task, so they
// don't act on an older copy.
void setHandEdited(TaskEditorViewModel& editor, bool on) {
    // The id is stored instead of a flag, so the mark stops applying once the editor shows another
    // task. There is one slot per editor; an invalid variant clears it.
    editor.setProperty(kHandEditedTask, on ? QVariant(editor.task().taskId) : QVariant());
}

// One write to the edited task, then the editor reads its records again.
void writeTask(TaskEditorViewModel& editor, const std::function<void(RTask&)>& change) {
    const QString taskId = editor.task().taskId;
    ObjectStore::write([&](WriteTxn& txn) { txn.modify<RTask>(taskId, change); });
    // The reload must come before changed, because listeners read the task from the editor and
    // would otherwise still see the old fields.
    editor.reloadRecords();
    emit editor.changed();
}

} // namespace

QString exampleResourceName(int index) {
    switch (index) {
    case 1:
        return QStringLiteral("example-seg-with-translate");
    case 2:
        return QStringLiteral("example-seg-reversed");
    case 3:
        return QStringLiteral("example-transcript");
    case 4:
        return QStringLiteral("example-obsidian");
    default:
        return QStringLiteral("example-seg");
    }
}

// The indices pair with exampleResourceName, so a new example needs a case in both switches and a
// higher exampleCount.
QString exampleLabel(int index) {
    switch (index) {
    case 1:
        return Texts::textSegmentWithTranslation();
    case 2:
        return Texts::textSegmentReversed();
    case 3:
        return Texts::textTranscript();
    case 4:
        return QStringLiteral("Obsidian");
    default:
        return MText::sysSegment();
    }
}

std::optional<QString> loadBundledTemplateText(const QString& name) {
    return ProjectKit::bundleText(name);
}

std::optional<QString> exampleTemplateText(int index) {
    const std::optional<QString> text = loadBundledTemplateText(exampleResourceName(index));
    if (!text)
        return std::nullopt;
    return TemplateComments::localized(*text);
}

// The first rule that matches wins. With auto refresh on, in text mode and without hand edits, a
// task already marked as rendered gives render when it is a stream and finishedAlready when it is
// a file; an unmarked one gives renderAndFinish.
RefreshDecision refreshDecision(const RTask& task, bool autoRefresh, bool handEdited) {
    if (!autoRefresh)
        return RefreshDecision::autoRefreshOff;
    if (task.taskViewStyle != RTaskViewStyle::texteditor)
        return RefreshDecision::tableMode;
    if (handEdited)
        return RefreshDecision::handEdited;
    // A stream can still gain rows after the mark was set, so it keeps rendering.
    if (task.taskViewTextResultFinished)
        return task.fileKind == TaskFileKind::stream ? RefreshDecision::render : RefreshDecision::finishedAlready;
    return RefreshDecision::renderAndFinish;
}

// None means either success or no visible rows, so a caller that must know whether something was
// rendered has to check the rows itself.
std::optional<QString> renderTextResult(TaskEditorViewModel& editor, bool showError) {
    const QList<RSubtitle> rows = editor.visibleRows();
    if (rows.isEmpty())
        return std::nullopt;
    QString text;
    try {
        // Rendered into a local string before any write, so a template error leaves the stored
        // document untouched.
        text =
            TemplateKit::render(editor.task().taskViewTextTemplate, TemplateKit::makeContext(editor.project(), rows));
    } catch (const Template::Error& error) {
        const QString reason = QString::fromUtf8(error.what());
        LogMan::app().error(QStringLiteral("text result render failed: ") + reason);
        if (showError)
            editor.services().port.showAlert(MText::sysError(), reason);
        return reason;
    }
    const qint64 count = rows.size();
    // The text and the number of rows it was made from are written in one transaction, so they
    // can't disagree.
    writeTask(editor, [&](RTask& task) {
        task.taskViewTextResult = text;
        task.taskViewTextResultOnRows = count;
    });
    // The document is now the template's output again, so automatic refreshes may replace it.
    setHandEdited(editor, false);
    return std::nullopt;
}

RefreshDecision refreshTextResult(TaskEditorViewModel& editor) {
    editor.reloadRecords();
    const RefreshDecision decision =
        refreshDecision(editor.task(), SettingsStore::read(SettingsKey::big_text_auto_refresh), isHandEdited(editor));
    if (decision != RefreshDecision::render && decision != RefreshDecision::renderAndFinish)
        return decision;
    if (const std::optional<QString> error = renderTextResult(editor, false)) {
        // Only a message that differs from the last one is toasted: the same error on ten
        // refreshes shows once.
        if (editor.property(kLastRefreshError).toString() != *error) {
            editor.setProperty(kLastRefreshError, *error);
            editor.raiseToast(MText::sysError() + QStringLiteral(": ") + *error);
        }
        return decision;
    }
    // A render without an error forgets the message, so the same failure is shown again if it
    // comes back later.
    editor.setProperty(kLastRefreshError, QVariant());
    // The state is read after the render's own reload. The row check is needed because a render
    // with no rows also reports no error, and marking it would stop a file task from ever
    // rendering automatically.
    if (decision == RefreshDecision::renderAndFinish && editor.task().state == TaskState::finished &&
        !editor.visibleRows().isEmpty())
        writeTask(editor, [](RTask& task) { task.taskViewTextResultFinished = true; });
    return decision;
}

// A document that already has text is never replaced here, whatever its template.
void ensureTextResult(TaskEditorViewModel& editor) {
    editor.reloadRecords();
    if (!editor.task().taskViewTextResult.isEmpty())
        return;
    if (editor.task().taskViewTextTemplate.isEmpty()) {
        const std::optional<QString> example = exampleTemplateText(0);
        if (!example) {
            editor.services().port.showAlert(MText::sysError(), MText::sysCantReadContentOfFile() +
                                                                    QStringLiteral(" ") + exampleResourceName(0) +
                                                                    QStringLiteral(".txt"));
            return;
        }
        writeTask(editor, [&](RTask& task) { task.taskViewTextTemplate = *example; });
    }
    // Checked again because the write above emits changed, and a listener may have rendered the
    // document by then.
    if (editor.task().taskViewTextResult.isEmpty())
        renderTextResult(editor);
}

// The template is stored before the render, and it is remembered in the settings even when the
// render reports an error.
void applyExampleTemplate(TaskEditorViewModel& editor, int index) {
    const std::optional<QString> example = exampleTemplateText(index);
    if (!example) {
        // Rendering an empty template would wipe the document.
        editor.services().port.showAlert(MText::sysError(), MText::sysCantReadContentOfFile() + QStringLiteral(" ") +
                                                                exampleResourceName(index) + QStringLiteral(".txt"));
        return;
    }
    writeTask(editor, [&](RTask& task) { task.taskViewTextTemplate = *example; });
    renderTextResult(editor);
    SettingsStore::write(SettingsKey::latest_big_text_editor_template, editor.task().taskViewTextTemplate);
}

// Skips refreshDecision on purpose of the request: hand edits are replaced, and the setting for
// automatic refresh doesn't matter.
void refreshByRequest(TaskEditorViewModel& editor) {
    editor.reloadRecords();
    renderTextResult(editor);
    SettingsStore::write(SettingsKey::latest_big_text_editor_template, editor.task().taskViewTextTemplate);
}

void toggleTextResultView(TaskEditorViewModel& editor) {
    editor.reloadRecords();
    const bool toText = editor.task().taskViewStyle == RTaskViewStyle::table;
    bool exportPreview = false;
    // The task's view style and the project's preview switch change in one transaction, so a
    // failure can't leave only one of them stored.
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RTask>(editor.task().taskId, [&](RTask& task) {
            task.taskViewStyle = toText ? RTaskViewStyle::texteditor : RTaskViewStyle::table;
        });
        if (toText) {
            SettingsStore::write(SettingsKey::latest_big_text_editor_clicked_text, true);
            return;
        }
        SettingsStore::write(SettingsKey::latest_big_text_editor_clicked_table, true);
        // Back in the table the preview shows again, unless the project has
        // no video and gets none (a finished run still turns it on once).
        const RProject& project = editor.project();
        // For a project without video and with none being added: finished with the preview off
        // goes on and turns it on; finished with the preview already on gives false here and
        // returns below.
        const bool finishedWithoutPreview = editor.task().wkState == RWKState::finished && !project.editorShowPreview;
        if (!finishedWithoutPreview && project.isNoVideoStream && !project.isAddingVideoStream)
            return;
        if (!project.editorShowPreview)
            txn.modify<RProject>(project.projectId, [](RProject& p) { p.editorShowPreview = true; });
        // The editor's own flag is separate from the stored one. The export is only noted here,
        // since it has to wait for the transaction to end.
        if (!editor.projectShowPreview) {
            editor.projectShowPreview = true;
            exportPreview = true;
        }
    });
    // Reloaded before the export and the signal, so both work with the records just written.
    editor.reloadRecords();
    if (exportPreview)
        editor.exportPreviewSubtitles();
    emit editor.changed();
    editor.services().port.trackEvent(toText ? QStringLiteral("Switch Text Mode") : QStringLiteral("Switch Table Mode"),
                                      true);
}

void copyTextResult(TaskEditorViewModel& editor, bool assistant) {
    editor.reloadRecords();
    const RTask& task = editor.task();
    editor.services().port.copyToClipboard(assistant ? task.taskViewTextAssiatant : task.taskViewTextResult);
    editor.raiseToast(QStringLiteral("🎉 ") + Texts::textCopyDone());
}

QString proposedFileName(const QString& projectFileName, const QString& extension) {
    const QFileInfo info(projectFileName);
    const QString suffix = info.suffix();
    // Removes the suffix and its dot: "talk.final.mp4" has 14 characters, less 3 and 1 leaves
    // "talk.final", and "srt" makes "talk.final.srt". A name without a suffix is kept whole, so
    // "talk" gives "talk.srt".
    const QString base =
        suffix.isEmpty() ? projectFileName : projectFileName.left(projectFileName.size() - suffix.size() - 1);
    return base + QStringLiteral(".") + extension;
}

void saveTextResult(TaskEditorViewModel& editor, const QString& extension, bool assistant) {
    editor.reloadRecords();
    // Copied before the save panel opens, so the file gets the text as it was when saving was
    // asked for, even if a render replaces it meanwhile.
    const QString text = assistant ? editor.task().taskViewTextAssiatant : editor.task().taskViewTextResult;
    const QString proposed = proposedFileName(editor.project().fileName, extension);
    // The panel takes name and extension separately, so the extension just added comes off again:
    // "talk.srt" is passed as "talk" and "srt".
    const QString base = proposed.left(proposed.size() - extension.size() - 1);
    const std::optional<QString> path =
        editor.services().port.chooseSavePath(base, extension, editor.project().mediaFolderPath());
    // A cancelled panel ends here before approve is called. The project's media files are passed
    // along so that the chosen path can be checked against them.
    if (!path || !OutputTarget::approve(*path, editor.project().mediaFiles(), editor.targetAsking()))
        return;
    if (const auto failure = FileWrite::writeText(*path, text)) {
        LogMan::app().error(QStringLiteral("save text result failed: ") + failure->text());
        editor.services().port.showAlert(MText::sysError(), failure->text());
        return;
    }
    editor.services().port.revealFile(*path);
}

// Text equal to the stored document is ignored, so a view that hands back what it was given
// doesn't mark the document as edited by hand.
void editTextResult(TaskEditorViewModel& editor, const QString& text) {
    if (editor.task().taskViewTextResult == text)
        return;
    writeTask(editor, [&](RTask& task) { task.taskViewTextResult = text; });
    setHandEdited(editor, true);
}

// Stores the template only; the document stays as it is until the next render.
void editTemplate(TaskEditorViewModel& editor, const QString& text) {
    if (editor.task().taskViewTextTemplate != text)
        writeTask(editor, [&](RTask& task) { task.taskViewTextTemplate = text; });
}

void editAssistant(TaskEditorViewModel& editor, const QString& text) {
    if (editor.task().taskViewTextAssiatant != text)
        writeTask(editor, [&](RTask& task) { task.taskViewTextAssiatant = text; });
}

void setShowsAssistant(TaskEditorViewModel& editor, bool on) {
    writeTask(editor, [&](RTask& task) { task.taskViewTextResult1Show = on; });
}

void setShowsTemplate(TaskEditorViewModel& editor, bool on) {
    writeTask(editor, [&](RTask& task) { task.taskViewTextTemplateEdit = on; });
}

bool isHandEdited(const TaskEditorViewModel& editor) {
    // The property outlives a task switch, so its id must match the task shown now.
    const QVariant task = editor.property(kHandEditedTask);
    return task.isValid() && task.toString() == editor.task().taskId;
}

} // namespace TaskTextResult
