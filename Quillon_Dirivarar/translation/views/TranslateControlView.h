// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/views/TranslateEngineNewView.h"

#include <QWidget>

#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QShortcut;
class QToolButton;
class TaskEditorViewModel;
class TranslateColumnOptionsView;
class TranslateProgressView;
class TranslateTaskViewModel;

// The editor's translation bar, shown while the task's translation box is
// on: the column options (table view), the progress of the running
// translation with its stop, the notice about LLM instructions sent once,
// the engine chooser of the project, and the two start buttons (the selected
// rows, all rows). A start writes the task's translation language and hands
// project, task, languages and the selected-rows flag to the translation
// model, which picks the rows, checks the engine and runs it; an error it
// throws is logged and shown. While the translate-all button has never been
// used, Return starts it, but only while the keyboard focus is inside the
// bar: a Return meant for the table never starts a paid run of every row.
// On-device engines, where this system has none, show a text in place of
// the buttons. Main thread.
class TranslateControlView : public QWidget {
    Q_OBJECT
public:
    TranslateControlView(TaskEditorViewModel& editor, std::shared_ptr<TranslateTaskViewModel> model,
                         TranslateViewHooks hooks, QWidget* parent = nullptr);

    TranslateEngineNewView* chooser() const { return m_chooser; }
    TranslateProgressView* progress() const { return m_progress; }
    TranslateColumnOptionsView* columnOptions() const { return m_columns; }
    QToolButton* translateSelectedButton() const { return m_selected; }
    QToolButton* translateAllButton() const { return m_all; }
    QToolButton* noticeMenuButton() const { return m_notice; }
    QLabel* onDeviceNotice() const { return m_onDeviceText; }

    void translateSelected();
    void translateAll();
    void refresh();

private:
    void start(bool selectedOnly);
    void refreshStartControls();

    TaskEditorViewModel& m_editor;
    std::shared_ptr<TranslateTaskViewModel> m_model;
    TranslateViewHooks m_hooks;
    QHBoxLayout* m_row = nullptr;
    TranslateColumnOptionsView* m_columns = nullptr;
    TranslateProgressView* m_progress = nullptr;
    QToolButton* m_notice = nullptr;
    TranslateEngineNewView* m_chooser = nullptr;
    QToolButton* m_selected = nullptr;
    QLabel* m_hint = nullptr;
    QToolButton* m_all = nullptr;
    QLabel* m_onDeviceText = nullptr;
    QShortcut* m_returnKey = nullptr;
    QShortcut* m_enterKey = nullptr;
    int m_frame = -1;                   // 0: text view, 1: dark table frame, 2: light
    std::optional<bool> m_allIsDefault; // the look the translate-all button has
};
