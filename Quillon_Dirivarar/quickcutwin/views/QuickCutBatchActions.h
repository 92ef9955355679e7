// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QuickCutViewModel;

// The actions at the foot of the inspector. For media alone: export the
// checked chunks, export them merged, transcribe each as a project, and
// transcribe the whole media as one chunk-mode project. For a project whose
// chunks may still change: store the cut points into it. For a project with
// locked chunks: nothing. Every button is disabled while an export runs; the
// running job's button shows its progress in place of its label, with Cancel
// Export at the foot, under what the job tells (Stopping… until the job has
// removed its parts), where it stays as that notice grows. Once Output
// Chunks or Output Chunks & Merge ended well, a notice under the buttons says
// what was written where and what else the folder holds, with a button that
// opens the folder.
class QuickCutBatchActions : public QWidget {
    Q_OBJECT
public:
    explicit QuickCutBatchActions(QuickCutViewModel& session, QWidget* parent = nullptr);

    QPushButton* outputChunksButton() const { return m_outChunks; }
    QPushButton* outputMergedButton() const { return m_outMerged; }
    QPushButton* sendCheckedButton() const { return m_sendChecked; }
    QPushButton* fullMediaButton() const { return m_fullMedia; }
    QPushButton* saveToProjectButton() const { return m_save; }
    // Shown while an export runs: cancels it.
    QPushButton* cancelExportButton() const { return m_cancel; }
    // What the last export wrote and where, with the button that opens the folder.
    QLabel* resultNotice() const { return m_result; }
    QPushButton* openResultFolderButton() const { return m_openResult; }

    void refresh();

private:
    QPushButton* jobButton(const QString& id, const QString& label, const QString& tip);

    QuickCutViewModel& m_session;
    QWidget* m_header = nullptr;
    QPushButton* m_outChunks = nullptr;
    QPushButton* m_outMerged = nullptr;
    QPushButton* m_sendChecked = nullptr;
    QPushButton* m_fullMedia = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_result = nullptr;
    QPushButton* m_openResult = nullptr;
};
