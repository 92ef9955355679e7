// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorPort.h"

class BatchTimeWin;
class SplitWin;
class TuneWin;
class WrapWin;

// Opens the editor's small windows: a split, fine-tune, wrap or batch time
// window, shown and brought to the front; a window of the kind already open
// over the same editor and rows is brought to the front instead of a second
// one. The windows delete themselves when closed; the opener keeps no
// reference to them.
class EditorWindowsOpener {
public:
    static SplitWin* openSplitWindow(TaskEditorViewModel& editor, const RSubtitle& row);
    static TuneWin* openTuneWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows);
    static WrapWin* openWrapWindow(TaskEditorViewModel& editor);
    static BatchTimeWin* openBatchTimeWindow(TaskEditorViewModel& editor);
};

// The editor's port for the views: opens the windows itself and hands every
// other request to the port it wraps (alerts, clipboard, events, ...).
class EditorWindowsPort : public EditorPort {
public:
    explicit EditorWindowsPort(EditorPort& inner) : m_inner(inner) {}

    bool confirmAreYouSure(const QString& message, const QString& confirmTitle) override {
        return m_inner.confirmAreYouSure(message, confirmTitle);
    }
    bool confirmDelete(const QString& message) override { return m_inner.confirmDelete(message); }
    void showAlert(const QString& title, const QString& message) override { m_inner.showAlert(title, message); }
    void showFailure(const QString& title, const QString& message) override { m_inner.showFailure(title, message); }
    std::optional<QString> promptText(const QString& title, const QString& message, const QString& text) override {
        return m_inner.promptText(title, message, text);
    }
    void copyToClipboard(const QString& text) override { m_inner.copyToClipboard(text); }
    void trackEvent(const QString& event, bool once) override { m_inner.trackEvent(event, once); }
    void stepFontSize(FontSizeTarget target, int delta) override { m_inner.stepFontSize(target, delta); }
    void resignTableFocus() override { m_inner.resignTableFocus(); }
    bool isEditorWindowFullScreen(TaskEditorViewModel& editor) override {
        return m_inner.isEditorWindowFullScreen(editor);
    }
    void toggleEditorWindowFullScreen(TaskEditorViewModel& editor) override {
        m_inner.toggleEditorWindowFullScreen(editor);
    }
    std::optional<QString> clipboardText() override { return m_inner.clipboardText(); }
    std::optional<QString> chooseSavePath(const QString& suggestedName, const QString& extension,
                                          const QString& folder) override {
        return m_inner.chooseSavePath(suggestedName, extension, folder);
    }
    void revealFile(const QString& path) override { m_inner.revealFile(path); }
    void openSnapshotWindow(TaskEditorViewModel& editor) override { m_inner.openSnapshotWindow(editor); }
    void alertThen(const QString& message, std::function<void()> then) override {
        m_inner.alertThen(message, std::move(then));
    }
    void openBatchTimeWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) override;
    void openWrapWindow(TaskEditorViewModel& editor) override;
    void openTuneWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) override;
    void openSplitWindow(TaskEditorViewModel& editor, const RSubtitle& row) override;

private:
    EditorPort& m_inner;
};
