// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"

#include <QString>
#include <QStringList>

#include <optional>

class TaskEditorViewModel;

// Text mode's document: the task's visible rows rendered through the task's
// template (the program's template engine, no loader) into the task's stored
// taskViewTextResult, which the person then edits in place. Rendering never
// touches the rows. Main thread; every write is one transaction, after which
// the editor model reads its records again and tells its views (changed).
//
// A render that fails (a template error, an example that is missing) keeps
// the stored document and says why. Once the document was edited by hand in
// this editor, automatic refreshes leave it alone until a render is asked
// for (the refresh button, an example).
namespace TaskTextResult {

// The examples menu's templates, by index; any other index is 0.
constexpr int exampleCount = 5;
QString exampleResourceName(int index);
// The label of the example in the examples menu.
QString exampleLabel(int index);
// The bundled text resource "<name>.txt"; none when there is none.
std::optional<QString> loadBundledTemplateText(const QString& name);
// The example's text, its comments in the interface language; none when its
// resource is missing.
std::optional<QString> exampleTemplateText(int index);

// Why an automatic refresh renders or not, in the order the rules are read.
enum class RefreshDecision {
    autoRefreshOff,  // big_text_auto_refresh is off
    tableMode,       // the task is shown as the table
    handEdited,      // the person edited the document since the last render
    finishedAlready, // a file task rendered once while finished
    render,          // render and keep tracking
    renderAndFinish, // render, then mark the task as rendered when finished
};
RefreshDecision refreshDecision(const RTask& task, bool autoRefresh, bool handEdited);

// Renders the visible rows into the document. With no visible rows nothing
// is written. Returns the error's text when the render failed (the document
// is kept and the failure logged); none otherwise. With showError the
// failure is also shown as an alert.
std::optional<QString> renderTextResult(TaskEditorViewModel& editor, bool showError = true);
// The editor's change wiring, after the rows changed: renders as the rules
// allow; a failure is logged and shown as the editor's toast.
RefreshDecision refreshTextResult(TaskEditorViewModel& editor);
// First appearance of the document view: an empty document gets the task's
// template (example 0 when it has none) rendered.
void ensureTextResult(TaskEditorViewModel& editor);
// Puts the example in as the task's template and renders; the template is
// remembered for new tasks. A missing example changes nothing and says so.
void applyExampleTemplate(TaskEditorViewModel& editor, int index);
// The refresh button: renders the current template and remembers it.
void refreshByRequest(TaskEditorViewModel& editor);
// Switches the task between the table and text mode.
void toggleTextResultView(TaskEditorViewModel& editor);
// The document (or the second text) to the clipboard, with the toast.
void copyTextResult(TaskEditorViewModel& editor, bool assistant);
// The document (or the second text) as a UTF-8 file through a save panel
// proposing the project's file name with the extension; the written file is
// shown. A write error is shown and leaves any earlier file as it was.
void saveTextResult(TaskEditorViewModel& editor, const QString& extension, bool assistant);
// The name the save panel proposes: the file name with its last extension replaced.
QString proposedFileName(const QString& projectFileName, const QString& extension);

// The panes' edits: each writes its field at once. An edit of the document
// marks it as edited by hand.
void editTextResult(TaskEditorViewModel& editor, const QString& text);
void editTemplate(TaskEditorViewModel& editor, const QString& text);
void editAssistant(TaskEditorViewModel& editor, const QString& text);
// Flips one of the task's text-mode switches (the second-text pane, the template pane).
void setShowsAssistant(TaskEditorViewModel& editor, bool on);
void setShowsTemplate(TaskEditorViewModel& editor, bool on);
bool isHandEdited(const TaskEditorViewModel& editor);

} // namespace TaskTextResult
