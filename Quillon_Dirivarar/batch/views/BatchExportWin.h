// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchExportViewModel.h"
#include "editor/windows/WindowChrome.h"

#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// The batch export window over a new model for the projects it is given: the
// output kind, template and strategy pickers (each writes its setting at
// once), the project list in export order (reordered by dragging), Cancel and
// Export. While a run is under way the form is blocked and a progress bar
// with a stop button shows; the window stays open after a run.
class BatchExportWin : public EditorSideWindow {
    Q_OBJECT
public:
    struct Hooks {
        // Opens the template editor over the project's latest task.
        std::function<void(const RProject& project)> openTemplateEditor;
    };

    BatchExportWin(QList<RProject> projects, std::unique_ptr<BatchExportPort> port, WorkRunner runner,
                   Hooks hooks = {});
    ~BatchExportWin() override;

    static QString title();
    // The title with " Window 13".
    static QString frameAutosaveName();

    BatchExportViewModel& viewModel() { return *m_viewModel; }
    QListWidget* projectList() const { return m_list; }
    // The line that says what the last run did.
    QLabel* summaryLabel() const { return m_summary; }
    QComboBox* templatePicker() const { return m_templates; }
    QComboBox* strategyPicker() const { return m_strategy; }
    QPushButton* exportButton() const { return m_export; }
    QWidget* templateRow() const { return m_templateRow; }
    QPushButton* kindButton(BatchExportTo kind) const;

    void openTemplateEditor();
    void strategyChanged();

private:
    void refreshKind();
    void refreshTemplates();
    void refreshStrategy();
    void refreshProjects();
    void takeListOrder();
    void showRunning(bool running);

    std::unique_ptr<BatchExportPort> m_port;
    std::unique_ptr<BatchExportViewModel> m_viewModel;
    Hooks m_hooks;
    QWidget* m_form = nullptr;
    QFormLayout* m_formLayout = nullptr;
    QButtonGroup* m_kinds = nullptr;
    QWidget* m_templateRow = nullptr;
    QComboBox* m_templates = nullptr;
    QComboBox* m_strategy = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_export = nullptr;
    QWidget* m_runRow = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_summary = nullptr;
    bool m_refreshing = false;
};
