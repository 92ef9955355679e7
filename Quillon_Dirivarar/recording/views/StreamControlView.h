// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class ProjectEditorViewModel;
class QScrollArea;
class RecordViewModel;
class StreamStartStopButtonView;
class TaskEditorViewModel;
struct StreamControlServices;

// The live control panel of one live project: a scrolling column of its
// live options and the start and stop row. In the main window's options
// sidebar the row scrolls with the options, after them; in the live editor
// it stays in view below them; in the batch panel there is none. The capture
// preview spans the column's width less its padding, and the recording
// window's name follows the project's name. Main thread.
class StreamControlView : public QWidget {
    Q_OBJECT
public:
    StreamControlView(StreamControlServices& services, ProjectEditorViewModel* projectEditor,
                      TaskEditorViewModel* editor, std::shared_ptr<RecordViewModel> recordViewModel,
                      bool isShowPresetSelector, bool isInMainSidebar, bool isInBatchSet, QWidget* parent = nullptr);
    ~StreamControlView() override;

    // The row, none in the batch panel.
    StreamStartStopButtonView* row() const { return m_row; }
    QScrollArea* scrollArea() const { return m_scroll; }
    bool isShowPresetSelector() const { return m_isShowPresetSelector; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateCapturePreviewWidth();

    std::shared_ptr<RecordViewModel> m_vm;
    QPointer<ProjectEditorViewModel> m_projectEditor;
    QPointer<TaskEditorViewModel> m_editor;
    bool m_isShowPresetSelector;
    QScrollArea* m_scroll = nullptr;
    StreamStartStopButtonView* m_row = nullptr;
    QString m_fileName;
};
