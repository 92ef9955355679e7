// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "recording/RecordTypes.h"
#include "recording/views/StreamControlServices.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class RecordViewModel;
class ScreenSpaceCaptureView;
class TaskEditorViewModel;

// A push button whose label is a row of small views (a symbol, texts, a
// spinner); the row's size is the button's.
class StreamRowButton : public QPushButton {
    Q_OBJECT
public:
    explicit StreamRowButton(QWidget* parent);
    QHBoxLayout* content() const { return m_content; }
    // A label inside the row; clicks go through it to the button.
    QLabel* addLabel(const QString& name);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QHBoxLayout* m_content;
};

// The small button that opens the project's live editor without starting
// anything; its symbol tells what the editor will show.
class EnterStreamEditorButtonView : public QPushButton {
    Q_OBJECT
public:
    EnterStreamEditorButtonView(StreamControlServices& services, std::shared_ptr<RecordViewModel> recordViewModel,
                                QString taskId, QWidget* parent);
    // The symbol for the session's state and the task's view style.
    static QString symbolName(bool miniMode, StreamState state, RTaskViewStyle style);
    QString shownSymbol() const { return m_symbol; }

private:
    void refresh();

    StreamControlServices& m_services;
    std::shared_ptr<RecordViewModel> m_vm;
    QString m_taskId;
    QString m_symbol;
};

// The row from which a live project's recording is started, watched and
// stopped. It shows, between two spacers, only what fits the session's state:
// the source picker (toolbar only), the permission prompt or the start
// button, the realtime connection, the stop button with the time and size,
// the stopping and merging progress; in the main window's sidebar also the
// live editor button and the tiny-window button. It keeps no state machine:
// every change of the session or of the project redraws it. Main thread.
class StreamStartStopButtonView : public QWidget {
    Q_OBJECT
public:
    // The editor model is the panel's (or the live editor's); it may be null.
    StreamStartStopButtonView(StreamControlServices& services, TaskEditorViewModel* editor,
                              std::shared_ptr<RecordViewModel> recordViewModel, bool isInWinTopStateView,
                              bool isInMainSidebar, QWidget* parent = nullptr);
    ~StreamStartStopButtonView() override;

    bool isInWinTopStateView() const { return m_isInWinTopStateView; }
    bool isInMainSidebar() const { return m_isInMainSidebar; }
    // The last rectangle the tiny-window button reported.
    std::optional<QRect> tinyButtonScreenRect() const { return m_tinyButtonScreenRect; }

    // How long a start through the live editor waits, on the main thread.
    static constexpr int kEditorStartDelayMs = 100;

private:
    void build();
    void refresh();
    void refreshStartButton(bool idleForm);
    void startSequence();
    void tinySequence();
    // The known issue's first press only reveals its notice: true then.
    bool revealKnownIssue();
    void requestMicrophone();

    StreamControlServices& m_services;
    QPointer<TaskEditorViewModel> m_editor;
    std::shared_ptr<RecordViewModel> m_vm;
    QString m_taskId;
    RProject m_project;
    bool m_isInWinTopStateView;
    bool m_isInMainSidebar;
    std::optional<QRect> m_tinyButtonScreenRect;

    QWidget* m_groupA = nullptr;
    QWidget* m_sourcePicker = nullptr;
    QWidget* m_groupB = nullptr;
    QPushButton* m_micPrompt = nullptr;
    QLabel* m_micTip = nullptr;
    QPushButton* m_screenPrompt = nullptr;
    QLabel* m_screenTip = nullptr;
    StreamRowButton* m_start = nullptr;
    QWidget* m_groupC = nullptr;
    StreamRowButton* m_connecting = nullptr;
    StreamRowButton* m_connectingStop = nullptr;
    QWidget* m_groupD = nullptr;
    StreamRowButton* m_stop = nullptr;
    QPushButton* m_sidebar = nullptr;
    StreamRowButton* m_stopping = nullptr;
    QWidget* m_groupE = nullptr;
    EnterStreamEditorButtonView* m_editorButton = nullptr;
    QPushButton* m_tiny = nullptr;
    ScreenSpaceCaptureView* m_tinySpace = nullptr;
};
