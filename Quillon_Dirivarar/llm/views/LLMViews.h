// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RTask.h"
#include "shared/ui/EditedText.h"

#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <optional>

class LLMChatViewModel;
class LLMConfViewModel;
class LLMGlobalVM;
class LLMRoleSection;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class TaskEditorViewModel;

// The connection, model and temperature of a chat model's channel as one
// compact menu: only validated connections are offered; the model entry is
// absent for on-device connections. Every choice is stored on the channel.
class LLMConnectSwitchView : public QToolButton {
    Q_OBJECT
public:
    LLMConnectSwitchView(LLMChatViewModel& chat, LLMConfViewModel& conf, QWidget* parent = nullptr);
    // The label as shown: the model, or the on-device text.
    static QString labelText(const LLMChatViewModel& chat);
    // Fills the menu anew from the chat model and the stored connections.
    void rebuildMenu();

private:
    LLMChatViewModel& m_chat;
};

// The result window: a floating tool window over the others with the text
// to read and edit, then share (clipboard or a mail draft), append to the
// project's memo (only offered with a project; the window then closes) or
// save to a file. Each call opens a further window.
class TextWindow : public QWidget {
    Q_OBJECT
public:
    TextWindow(const QString& text, const std::optional<QString>& projectId, QWidget* parent = nullptr);
    static QString frameName();
    QString text() const;
    void setText(const QString& text);
    // Appends the current text to the project's memo after a line feed and
    // closes the window; a failed write is shown and the window stays. With
    // the project's editor open, the append is one step of its undo history.
    void appendToMemo();
    // The editor whose history takes the append (of the window's project only).
    void setEditor(TaskEditorViewModel* editor);
    // Writes the text to the file (UTF-8, whole); false, with an error alert, when it fails.
    bool saveTo(const QString& path);
    void saveToFile();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> m_projectId;
    QPointer<TaskEditorViewModel> m_taskEditor;
    QPlainTextEdit* m_editor = nullptr;
    // An overlong answer (one token repeated by a stuck model) is edited as
    // far as the box lays it out at a keystroke; copied, appended and saved whole.
    EditedText m_held;
};
TextWindow* showTextWindow(const QString& text, const std::optional<QString>& projectId,
                           TaskEditorViewModel* editor = nullptr);

// The configuration window's view: the connection table (name, protocol,
// host, masked key, models, the "/v1" switch, test), the activated section
// (the common chat's connection, model and temperature) and the role list
// with its commands.
class LLMConfView : public QWidget {
    Q_OBJECT
public:
    LLMConfView(LLMConfViewModel& conf, LLMChatViewModel& chat, QWidget* parent = nullptr);
    QTableWidget* connectionTable() const { return m_table; }
    // The test button of a connection's row; none for a key not listed.
    QPushButton* testButton(const QString& connectKey) const;
    QComboBox* connectionPicker() const { return m_connectPicker; }
    QComboBox* modelPicker() const { return m_modelPicker; }
    QComboBox* temperaturePicker() const { return m_temperPicker; }
    LLMRoleSection* roleSection() const { return m_roles; }
    void reloadConnections();
    void reloadActivated();
    void reloadRoles();
    // The chat-test button opens a chat window through this.
    void setChatOpener(std::function<void()> open);
    QPushButton* chatTestButton() const { return m_chatTest; }

private:
    QWidget* makeConnectionsSection();
    QWidget* makeActivatedSection();
    QWidget* makeRolesSection();
    void refreshTestButtons();

    LLMConfViewModel& m_conf;
    LLMChatViewModel& m_chat;
    QTableWidget* m_table = nullptr;
    QComboBox* m_connectPicker = nullptr;
    QComboBox* m_modelPicker = nullptr;
    QComboBox* m_temperPicker = nullptr;
    QPushButton* m_chatTest = nullptr;
    LLMRoleSection* m_roles = nullptr;
    bool m_filling = false;
};

// The LLM configuration window: made once by the window opener, only hidden
// when closed; its frame is kept under "LLM Window 10".
class LLMConfWin : public QWidget {
    Q_OBJECT
public:
    LLMConfWin(LLMConfViewModel& conf, LLMChatViewModel& chat, QWidget* parent = nullptr);
    ~LLMConfWin() override;
    static QString frameName() { return QStringLiteral("LLM Window 10"); }
    LLMConfView* view() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LLMConfView* m_view = nullptr;
};

// The "LLM" tab of an editor's inspector: the connection switcher of the
// common chat, the running batch's progress, the configuration button and
// one row per quick-access role of the task's view (table or text), each
// with its run button.
class QuickLLMView : public QWidget {
    Q_OBJECT
public:
    QuickLLMView(LLMGlobalVM& global, LLMConfViewModel& conf, LLMChatViewModel& chat, TaskEditorViewModel& editor,
                 std::function<void()> openConfWin, QWidget* parent = nullptr);
    // The roles listed for the task as it is shown now.
    QList<RLLMRole> listedRoles() const;
    QLabel* progressLabel() const { return m_progress; }
    // Stops the running batch; shown while one runs.
    QPushButton* stopButton() const { return m_stop; }
    QToolButton* configurationButton() const { return m_confButton; }
    QPushButton* runButton(const QString& roleKey) const;
    // What a role's edit button opens (the role edit window with the editor's
    // project); the buttons are disabled until it is set.
    void setRoleEditor(std::function<void(const RLLMRole&)> open);
    void reloadRoles();

private:
    void refreshProgress();

    LLMGlobalVM& m_global;
    TaskEditorViewModel& m_editor;
    QLabel* m_progress = nullptr;
    QPushButton* m_stop = nullptr;
    QToolButton* m_confButton = nullptr;
    QVBoxLayout* m_list = nullptr;
    QWidget* m_listHolder = nullptr;
    std::function<void(const RLLMRole&)> m_roleEditor;
    // The view of the task that the listed roles are for.
    std::optional<RTaskViewStyle> m_shownStyle;
};
