// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/views/BurnView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class QVBoxLayout;
class TaskEditorViewModel;

// The clip cutter the cut tab hosts, as the launch builds it for an editor:
// the view in its quick form (no project row), whether it has a run of
// selected rows now, and how to hear that this may have changed.
struct ClipCutterPane {
    QWidget* view = nullptr;
    std::function<bool()> hasRuns;
    std::function<void(QObject* context, std::function<void()> changed)> onRunsChanged;
};
using ClipCutterFactory = std::function<ClipCutterPane(TaskEditorViewModel& editor, QWidget* parent)>;

// The export panel of the editor's inspector: the video exports of the open
// task without a window, in three tabs, cut (the clip cutter of the selected
// rows), embed and burn (the burn form, quick variant). The tab shown is the
// setting `burn_action_type`, so the panel opens on the tab last used; the
// embed and burn tabs keep `eburn_type`, which the form and its exports read,
// in step with it.
class QuickExportView : public QWidget {
    Q_OBJECT
public:
    QuickExportView(TaskEditorViewModel& editor, BurnJobs::Environment env, BurnViewHooks hooks,
                    ClipCutterFactory clipCutter, QWidget* parent = nullptr);

    // The job model of the editor's panel: made once per editor and kept with
    // it, so that an export started here still shows when the panel is built
    // again; it follows the editor's selection.
    static std::shared_ptr<BurnViewModel> jobModelFor(TaskEditorViewModel& editor);

    QTabWidget* tabs() const { return m_tabs; }
    BurnView* form() const { return m_form; }
    // The cut tab's content shown now: "cutter", "hint" or nothing (empty).
    QString cutPaneShown() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildCutPage(QWidget* page, ClipCutterFactory factory);
    void refreshCutPane();
    void followSetting();
    void tabChosen(int index);
    void tabShown(int index);

    QPointer<TaskEditorViewModel> m_editor;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_pages[3] = {nullptr, nullptr, nullptr};
    BurnView* m_form = nullptr;
    ClipCutterPane m_cutter;
    QLabel* m_hint = nullptr;
    bool m_syncing = false;
};
