// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/BurnViewModel.h"

#include <QWidget>

#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

// The burn window's last row: while idle, the test button (whole-media
// exports only) and the export button of the kind `eburn_type` names; while
// an export runs, a spinner, the percentage and the cancel button; while a
// cancel is under way, nothing. Redrawn on every change of the job's state
// or progress and of the two settings.
class BurnActionBar : public QWidget {
    Q_OBJECT
public:
    // What the buttons start: the soft-track export or the burn, with the
    // job model's isTestExport already set.
    struct Actions {
        std::function<void()> exportSoftTracks;
        std::function<void()> startHardBurn;
    };
    BurnActionBar(std::shared_ptr<BurnViewModel> viewModel, Actions actions, QWidget* parent = nullptr);

    // The captions shown now, for tests: the buttons, or the progress caption
    // and the cancel button.
    QStringList shownTexts() const;
    QPushButton* testButton() const { return m_test; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* progressLabel() const { return m_percent; }

    void refresh();

private:
    void run(bool test);

    std::shared_ptr<BurnViewModel> m_viewModel;
    Actions m_actions;
    QWidget* m_idle = nullptr;
    QWidget* m_running = nullptr;
    QPushButton* m_test = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_cancel = nullptr;
    QProgressBar* m_spinner = nullptr;
    QLabel* m_percent = nullptr;
};
