// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppEditorNeighbours.h"
#include "burn/views/QuickExportView.h"
#include "editor/EditorPort.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/PipelinePort.h"
#include "velkkit/WorkRunner.h"
#include "vocab/SettingsEnums.h"

#include <functional>
#include <vector>

struct AppPlayer;
class EditorTabHost;
class GlobalViewModel;

// The project editors of the application: what their models show and open
// through the kit's alerts and the clipboard, and the services every editor
// window is lent. The launch makes one after the players and the main
// window's tab host.
class AppEditorWin : public EditorPort, public ProjectEditorPort {
public:
    AppEditorWin(const MFileBook& fileBook, AppPlayer& player, GlobalViewModel& global, EditorTabHost* tabHost);
    // Open editors borrow these services: they close first.
    ~AppEditorWin() override;

    // Opens the project's editor in the tab host (in a window of its own when
    // asked); an editor already open is brought forward.
    void open(const RProject& project, const RTask& task, bool ownWindow, std::optional<QSizeF> mainWindowSize);

    ProjectEditorWinServices& services() { return m_services; }
    EditorWinHooks& hooks() { return m_services.hooks; }
    AppEditorNeighbours& neighbours() { return m_neighbours; }

    // EditorPort.
    bool confirmAreYouSure(const QString& message, const QString& confirmTitle) override;
    bool confirmReplace(const QString& question) override;
    void addMediaLocations(const QList<QUrl>& locations) override {
        if (m_addMediaLocations)
            m_addMediaLocations(locations);
    }
    // Where media dropped on an editor goes: the main window's list.
    void setMediaLocationsHandler(std::function<void(const QList<QUrl>&)> handler) {
        m_addMediaLocations = std::move(handler);
    }
    bool confirmDelete(const QString& message) override;
    void showAlert(const QString& title, const QString& message) override;
    void showFailure(const QString& title, const QString& message) override;
    std::optional<QString> promptText(const QString& title, const QString& message, const QString& text) override;
    void copyToClipboard(const QString& text) override;
    void trackEvent(const QString& event, bool once) override;
    void stepFontSize(FontSizeTarget target, int delta) override;
    void resignTableFocus() override;
    bool isEditorWindowFullScreen(TaskEditorViewModel& editor) override;
    void toggleEditorWindowFullScreen(TaskEditorViewModel& editor) override;
    void openTuneWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) override;
    void openSplitWindow(TaskEditorViewModel& editor, const RSubtitle& row) override;
    std::optional<QString> clipboardText() override;
    std::optional<QString> chooseSavePath(const QString& suggestedName, const QString& extension,
                                          const QString& folder) override;
    void revealFile(const QString& path) override;
    void openBatchTimeWindow(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) override;
    void openWrapWindow(TaskEditorViewModel& editor) override;
    void openSnapshotWindow(TaskEditorViewModel& editor) override;
    void alertThen(const QString& message, std::function<void()> then) override;

    // ProjectEditorPort.
    void showCriticalError(const QString& message) override;
    // Without a maker of the floating preview window the editors show their
    // own video and the floating-preview entries say it is not available.
    bool hasFloatingPreview() const override { return bool(makeFloatingPreview); }
    QObject* openFloatingPreview(TaskEditorViewModel& editor, MPlayerViewModel* player) override;
    QObject* openFloatingPreviewFor(ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                                    MPlayerViewModel* player) override;
    void closeFloatingPreview(QObject* window) override;

    // A panel of another area for the inspector's tabs: the panel of the tab,
    // or none when the tab is not this area's. Each area adds its own at
    // launch; the inspector asks them in the order they were added.
    using InspectorPanel = std::function<QWidget*(TaskEditorViewModel& editor, MPlayerViewModel* player,
                                                  InspectorViewObject tab, QWidget* parent)>;
    void addInspectorPanel(InspectorPanel panel) { m_inspectorPanels.push_back(std::move(panel)); }
    // The first of those panels that takes the tab; none when none does.
    QWidget* inspectorPanel(TaskEditorViewModel& editor, MPlayerViewModel* player, InspectorViewObject tab,
                            QWidget* parent) const;

    // What the burn form and the export panel borrow from areas above burn/:
    // the shared subtitle layout picker and the clip cutter of the cut tab
    // (unset: a plain layout menu, and a cut tab that says it is not built).
    std::function<QWidget*(TaskEditorViewModel& editor, QWidget* parent)> subtitleLayoutPicker;
    ClipCutterFactory clipCutter;

    // The floating preview window of an editor's player (app/AppPlayerControls), shown by the caller.
    std::function<QWidget*(ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                           MPlayerViewModel& player)>
        makeFloatingPreview;

    // Closes the quick preview, whose models borrow these services (app/AppQuickPreview).
    std::function<void()> closeQuickPreview;

    // The template and script editor windows of an editor.
    void openTemplateEditor(TaskEditorViewModel& editor);
    void openScriptEditor(TaskEditorViewModel& editor);

    // The range re-transcription bar under an editor's table (app/AppDocModes); none shows none.
    std::function<QWidget*(TaskEditorViewModel& editor, QWidget* parent)> retransBar;
    // The subtitle files the tools menu's import asks for; tests answer it.
    std::function<QStringList()> chooseSubtitleFiles;
    // The outside diarization script's panel the speaker bars open, below
    // their button (AppDiarization.h); none shows the command line alone.
    std::function<QWidget*(TaskEditorViewModel& editor, QWidget* anchor)> diarizationPanel;

private:
    std::function<void(const QList<QUrl>&)> m_addMediaLocations;
    void presentBeside(TaskEditorViewModel& editor, const QString& kind, QWidget* window);
    BurnViewHooks burnViewHooks() const;
    // The table, bars, inspector and tools menu the editor windows place.
    void setUpPanels();
    // The tools menu of an editor's top toolbar, filled when it opens.
    void fillToolsMenu(TaskEditorViewModel& editor, QMenu& menu);

    SystemClock m_clock;
    AppEditorNeighbours m_neighbours;
    ProjectEditorWinServices m_services;
    QSet<QString> m_sentOnce;
    std::vector<InspectorPanel> m_inspectorPanels;
};
