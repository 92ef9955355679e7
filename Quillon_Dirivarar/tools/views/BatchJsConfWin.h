// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTemplate.h"
#include "tools/views/BatchJsViewModel.h"
#include "tools/views/TaggedTabsWindow.h"
#include "tools/views/TemplateView.h"

#include <QPointer>
#include <QWidget>

class CodeTextView;
class QTabWidget;
class TaskEditorViewModel;

// An example of the script editor's Examples menu; an empty resource is a divider.
struct ScriptExample {
    QString title;
    QString resource;
};
QList<ScriptExample> scriptExampleMenu();

// One processor's tab: its menu name and row scope written to the record on
// every change, its script in the code view (saved by the tab's model), the
// examples, and Test, Run and Save. The common library shows its note and
// Save only.
class BatchJsView : public QWidget {
    Q_OBJECT
public:
    BatchJsView(TaskEditorViewModel& editor, const RJs& script, const TemplateEditorHooks& hooks,
                QWidget* parent = nullptr);
    BatchJsViewModel& model() { return *m_model; }
    CodeTextView& codeView() const { return *m_code; }
    const QString& scriptId() const { return m_id; }
    // A test run over the task's rows of the text as edited, writing nothing;
    // a real run through the editor, with its snapshot rule and confirmation.
    void test();
    void run();

private:
    std::optional<RJs> stored() const;

    TaskEditorViewModel& m_editor;
    QString m_id;
    BatchJsViewModel* m_model = nullptr;
    CodeTextView* m_code = nullptr;
};

class BatchJsTestResultView : public QWidget {
    Q_OBJECT
public:
    explicit BatchJsTestResultView(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    CodeTextView& codeView() const { return *m_code; }
    void showResult();
    void back();

private:
    TaskEditorViewModel& m_editor;
    CodeTextView* m_code = nullptr;
};

// The script editor: every stored processor as a tab (by order, the library
// included), the test-result tab (tag 99), and the script help beside them.
class BatchJsConfWin : public TaggedTabsWindow {
    Q_OBJECT
public:
    static constexpr qint64 testResultTag = 99;

    explicit BatchJsConfWin(TaskEditorViewModel& editor, TemplateEditorHooks hooks = {}, QWidget* parent = nullptr);
    ~BatchJsConfWin() override;

    BatchJsView* page(const QString& scriptId) const;
    BatchJsTestResultView& testResultView() const { return *m_result; }
    QWidget& helpPane() const { return *m_help; }
    static QString frameName();

private:
    void followEditor();
    void showHelpPane();

    QPointer<TaskEditorViewModel> m_editor;
    BatchJsTestResultView* m_result = nullptr;
    QWidget* m_help = nullptr;
};
