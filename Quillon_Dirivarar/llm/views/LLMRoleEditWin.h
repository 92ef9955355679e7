// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "llm/core/LLMEditWinViewModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class LLMChatViewModel;
class LLMConfViewModel;
class LLMGlobalLogView;
class LLMGlobalVM;
class LLMRecordTextEdit;
class LLMTestView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// What a role edit window is lent by the launch.
struct LLMRoleEditServices {
    LLMGlobalVM& global;
    LLMConfViewModel& conf;
    // The common chat, whose connection and model a test uses.
    LLMChatViewModel& chat;
    LLMEditWinViewModel::EditorMaker makeEditor;
    // Opens the project's latest task in a project editor window.
    std::function<void(const RProject&)> openInEditor;
};

// The role editor: the test pane beside the form (name and enabled switch,
// source and result rules, the result's explanation, memo, instructions and
// the message template with its lock), and below the form the request log,
// the connection switcher, the running batch and the test button. Every edit
// is stored at once.
class LLMRoleEditView : public QWidget {
    Q_OBJECT
public:
    LLMRoleEditView(const LLMRoleEditServices& services, LLMEditWinViewModel& window, QWidget* parent = nullptr);

    LLMTestView* testView() const { return m_testView; }
    QComboBox* sourcePicker() const { return m_source; }
    // The result segments offered now, in order.
    QList<QToolButton*> resultSegments() const;
    QPlainTextEdit* templateEditor() const;
    QToolButton* templateLockButton() const { return m_lock; }
    QPushButton* testButton() const { return m_test; }
    QLabel* batchLabel() const { return m_batch; }
    QPushButton* batchStopButton() const { return m_batchStop; }
    LLMGlobalLogView* logView() const { return m_log; }

private:
    QWidget* makeForm();
    QWidget* makeBottomBar();
    void refreshFromRole();
    void rebuildResults();
    void rebuildExplanation();
    void refreshBatch();
    void refreshLog();

    const LLMRoleEditServices& m_services;
    LLMEditWinViewModel& m_window;
    LLMTestView* m_testView = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_enabled = nullptr;
    QComboBox* m_source = nullptr;
    QHBoxLayout* m_results = nullptr;
    QButtonGroup* m_resultGroup = nullptr;
    QVBoxLayout* m_explanation = nullptr;
    LLMRecordTextEdit* m_memo = nullptr;
    LLMRecordTextEdit* m_instructions = nullptr;
    QWidget* m_templateRow = nullptr;
    LLMRecordTextEdit* m_template = nullptr;
    QToolButton* m_lock = nullptr;
    QVBoxLayout* m_logHolder = nullptr;
    LLMGlobalLogView* m_log = nullptr;
    QLabel* m_batch = nullptr;
    QPushButton* m_batchStop = nullptr;
    QPushButton* m_test = nullptr;
    QString m_resultsBuiltFor;
    QString m_explanationBuiltFor;
    bool m_filling = false;
};

// The window of one role: 1200 by 800 at first, its frame kept under the
// role's name (at opening) and " Window 8"; it owns its model and closes when
// the model's close mark changes. Deleted when closed.
class LLMRoleEditWin : public QWidget {
    Q_OBJECT
public:
    LLMRoleEditWin(const LLMRoleEditServices& services, const RLLMRole& role, const std::optional<RProject>& project,
                   QWidget* parent = nullptr);
    ~LLMRoleEditWin() override;

    static QString frameName(const QString& title) { return title + QStringLiteral(" Window 8"); }
    LLMEditWinViewModel& model() { return *m_model; }
    LLMRoleEditView* view() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LLMRoleEditServices m_services;
    std::unique_ptr<LLMEditWinViewModel> m_model;
    QString m_frameName;
    LLMRoleEditView* m_view = nullptr;
};

// Opens a new role edit window for the role (never an open one again) and brings it to the front.
LLMRoleEditWin* showLLMRoleEditWin(const LLMRoleEditServices& services, const RLLMRole& role,
                                   const std::optional<RProject>& project);
