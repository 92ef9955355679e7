// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class TaskEditorViewModel;

// What the editor model shows, asks and opens: the application implements it
// over the kit's alerts, the clipboard and the editor's windows; tests record
// it. The model never shows anything itself.
class EditorPort {
public:
    enum class FontSizeTarget { table, tiny, embedded };

    virtual ~EditorPort() = default;

    // A modal question; true unless the user cancels.
    virtual bool confirmAreYouSure(const QString& message, const QString& confirmTitle) = 0;
    virtual bool confirmDelete(const QString& message) = 0;
    // The question before replacing existing files: true only for Replace,
    // which is not the default button.
    virtual bool confirmReplace(const QString& question) { return confirmAreYouSure(question, QString()); }
    // An empty title shows the message as a sheet on the editor's window.
    virtual void showAlert(const QString& title, const QString& message) = 0;
    // The same for a failure, under the error icon.
    virtual void showFailure(const QString& title, const QString& message) { showAlert(title, message); }
    // The entered text on OK, none on Cancel.
    virtual std::optional<QString> promptText(const QString& title, const QString& message, const QString& text) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    // A usage event; with once, only its first occurrence in this process is sent.
    virtual void trackEvent(const QString& event, bool once) = 0;
    // One step (+1 or -1) of a subtitle font size.
    virtual void stepFontSize(FontSizeTarget target, int delta) = 0;
    // Takes keyboard focus away from the subtitle table when it holds it.
    virtual void resignTableFocus() = 0;
    // The first project editor window: whether it is in full screen, and a
    // switch in or out of it.
    virtual bool isEditorWindowFullScreen(TaskEditorViewModel& editor) = 0;
    virtual void toggleEditorWindowFullScreen(TaskEditorViewModel& editor) = 0;
    // The fine-tune window for the rows, the split window for one row.
    virtual void openTuneWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) = 0;
    virtual void openSplitWindow(TaskEditorViewModel& editor, const RSubtitle& row) = 0;

    // The clipboard, save panels and the batch time window of the editor's
    // operations; each does nothing until the application overrides it.
    // The clipboard's plain text; none when it holds no text.
    virtual std::optional<QString> clipboardText() { return std::nullopt; }
    // A save panel proposing the name and extension in folder (the project's
    // media folder; see MacOSKit::saveDialogPath): the chosen path, none when cancelled.
    virtual std::optional<QString> chooseSavePath(const QString& /*suggestedName*/, const QString& /*extension*/,
                                                  const QString& /*folder*/) {
        return std::nullopt;
    }
    // Shows a written file in the file manager.
    virtual void revealFile(const QString& /*path*/) {}
    // Media dropped on the editor (files that are not subtitles, addresses):
    // projects are made of them, as a drop on the project list makes them.
    virtual void addMediaLocations(const QList<QUrl>& /*locations*/) {}
    virtual void openBatchTimeWindow(TaskEditorViewModel& /*editor*/, const QList<RSubtitle>& /*rows*/) {}
    // The wrap window, which rewraps the selected (or all) rows.
    virtual void openWrapWindow(TaskEditorViewModel& /*editor*/) {}
    // The snapshot window of the editor, brought to the front.
    virtual void openSnapshotWindow(TaskEditorViewModel& /*editor*/) {}
    // An alert without a title, then what follows once it is dismissed.
    virtual void alertThen(const QString& message, std::function<void()> then) {
        showAlert(QString(), message);
        if (then)
            then();
    }
};
