// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/views/TaggedTabsWindow.h"
#include "tools/views/TemplateView.h"

#include <QPointer>
#include <QWidget>

class CodeTextView;
class QTabWidget;
class TaskEditorViewModel;

// The test-result tab: the last test render in a code view, with its save
// and back buttons.
class TemplateTestResultView : public QWidget {
    Q_OBJECT
public:
    explicit TemplateTestResultView(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    CodeTextView& codeView() const { return *m_code; }
    void showResult();
    // Saves the shown text through a save panel named after the project,
    // with the template's suffix.
    void save();
    void back();

private:
    TaskEditorViewModel& m_editor;
    CodeTextView* m_code = nullptr;
};

// The template editor: every stored template as a tab (by order), then the
// test-result tab (tag 99). It belongs to one task editor, whose project the
// tests render; the tab shown last is opened again next time.
class TemplateConfWin : public TaggedTabsWindow {
    Q_OBJECT
public:
    static constexpr qint64 testResultTag = 99;

    explicit TemplateConfWin(TaskEditorViewModel& editor, TemplateEditorHooks hooks = {}, QWidget* parent = nullptr);
    ~TemplateConfWin() override;

    TemplateView* page(const QString& templateId) const;
    // The template language help at the window's left.
    QWidget& helpSidebar() const { return *m_help; }
    TemplateTestResultView& testResultView() const { return *m_result; }
    // The title frames are kept under, with " Window 10".
    static QString frameName();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followEditor();

    QPointer<TaskEditorViewModel> m_editor;
    TemplateTestResultView* m_result = nullptr;
    QWidget* m_help = nullptr;
};
