// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class TaskEditorViewModel;

// The range re-transcription bar under the editor's table, made for the task
// the editor shows while isShowQuickRetranSidebar is up. On the source task
// it shows the locked rows, the engine and model selector, the time margin
// ("retrans_extend"), Cancel and Run; on the range task it shows the task's
// progress, Backfill once the task is finished, and the way back to the
// source task. The range is worked out when the bar is made and whenever the
// margin changes.
class RetransBottomBarView : public QFrame {
    Q_OBJECT
public:
    // The engine and model selector of the project in its re-transcription
    // form; none shows no selector.
    using SelectorFactory = std::function<QWidget*(const QString& projectId, QWidget* parent)>;

    RetransBottomBarView(TaskEditorViewModel& editor, SelectorFactory selector, QWidget* parent = nullptr);

    // The margin items in milliseconds.
    static const QList<qint64>& margins();

    QComboBox* marginPicker() const { return m_margin; }
    QPushButton* runButton() const { return m_run; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* backfillButton() const { return m_backfill; }
    QPushButton* sourceButton() const { return m_source; }
    QProgressBar* cutProgress() const { return m_cutting; }
    QProgressBar* taskProgress() const { return m_taskProgress; }
    QTableWidget* lockedRowsTable() const { return m_table; }
    bool isRangeForm() const { return m_rangeForm; }

private:
    void buildHeader(QHBoxLayout* row);
    void buildBody(QHBoxLayout* row, const SelectorFactory& selector);
    void fillTable();
    void refresh();
    void refreshTask();
    void run();
    void backfill();
    void pressDefault();

    TaskEditorViewModel& m_editor;
    const QString m_taskId;
    bool m_rangeForm = false;
    QLabel* m_marginIcon = nullptr;
    QComboBox* m_margin = nullptr;
    QProgressBar* m_cutting = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_run = nullptr;
    QPushButton* m_backfill = nullptr;
    QPushButton* m_source = nullptr;
    QLabel* m_taskState = nullptr;
    QProgressBar* m_taskProgress = nullptr;
    QTableWidget* m_table = nullptr;
};
