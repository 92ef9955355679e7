// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../../editor/EditorFixture.h"
#include "LLMFixture.h"

#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMEditWinViewModel.h"
#include "llm/core/LLMRoleResult.h"

// The LLM core over the loopback stubs, a configuration model whose dialogs
// the test answers, and editor models over recording stand-ins: what a role
// edit window is lent.
class RoleEditTest : public LLMTest {
protected:
    void SetUp() override {
        LLMTest::SetUp();
        // Stored before a chat model exists, because roleModel() builds one only at the first
        // request for the common chat.
        SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
        LLMConfDialogs dialogs;
        // The dialog answers are read when a callback runs, so a test may set confirm, roleFile or
        // exportPath at any time before the action that asks. An unset optional is handed back as
        // no choice.
        dialogs.confirmDelete = [this] {
            ++deleteQuestions;
            return confirm;
        };
        dialogs.chooseRoleFile = [this] { return roleFile; };
        dialogs.chooseExportFile = [this](const QString& proposed) -> std::optional<QString> {
            proposedNames << proposed;
            return exportPath;
        };
        dialogs.openRoleEditor = [this](const RLLMRole& role) { openedRoles << role.roleKey; };
        conf =
            std::make_unique<LLMConfViewModel>(LLMConfViewModel::Services{*global, network, *ollama, *apple}, dialogs);
        // Registers a way to get the chat, not the chat itself, so the model is built on first use
        // and can be built anew after a reset.
        global->setCommonChat([this]() -> LLMChatViewModel& { return roleModel(); });
    }
    void TearDown() override {
        // The three models were built over *global and the fixture's services, so they go before
        // the base class takes those down.
        window.reset();
        conf.reset();
        roleChat.reset();
        LLMTest::TearDown();
    }
    // The common chat, delivering role results as the launch's does.
    LLMChatViewModel& roleModel() {
        if (!roleChat) {
            LLMChatServices s = services();
            s.applyRoleResult = [this](const LLMRoleTarget& t, const std::optional<RLLMChat>& c,
                                       const std::optional<DomainError>& e) { LLMRoleResult::apply(*global, t, c, e); };
            roleChat = std::make_unique<LLMChatViewModel>(global->commonChannel(), s);
        }
        return *roleChat;
    }
    LLMEditWinViewModel::EditorMaker editorMaker() {
        // Each editor gets the same port, clock and neighbours of this fixture, so a test finds
        // the calls of several editors in one recorder.
        return [this](const RProject& project, const RTask& task) {
            return std::make_unique<TaskEditorViewModel>(EditorServices{editorPort, editorClock, neighbours}, project,
                                                         task);
        };
    }
    // A validated connection on the common channel, answering "Echo: ...".
    void connectChannel() {
        const RLLMConnect c = addConnect(QStringLiteral("c1"), RLLMAPIProtocol::chatgpt, QStringLiteral("echo"), true,
                                         QStringLiteral("sk-test-secret"));
        setChannel([&](RLLMChannel& ch) {
            ch.connect = Link<RLLMConnect>::to(c);
            ch.model = QStringLiteral("echo");
        });
    }
    // A file project made `age` days ago with a latest task of `rows` rows ("line 1", ...).
    RProject addProject(const QString& id, int age, int rows, ProjectFileKind kind = ProjectFileKind::file,
                        bool withTask = true) {
        RProject project;
        project.projectId = id;
        project.fileName = id + QStringLiteral(".mp4");
        project.fileKind = kind;
        // Age counts back from a fixed moment, so the order of projects never depends on the day
        // of the run: age 2 gives 2 March 2026, 09:00.
        project.createTime = QDateTime(QDate(2026, 3, 4), QTime(9, 0)).addDays(-age);
        RTask task;
        task.taskId = id + QStringLiteral("-task");
        task.project = Link<RProject>(project.projectId);
        task.state = TaskState::finished;
        task.createTime = project.createTime;
        if (withTask)
            project.latestTask = Link<RTask>(task.taskId);
        ObjectStore::write([&](WriteTxn& txn) {
            txn.add(project);
            // Leaves the write with the project alone; `rows` then has no effect, and latestTask
            // was left unset above.
            if (!withTask)
                return;
            txn.add(task);
            for (int i = 1; i <= rows; ++i) {
                RSubtitle row;
                // Row keys are drawn from the transaction because rows of several projects share
                // one table, while oid restarts at 1 for each task.
                row.id = txn.nextKey<RSubtitle>();
                row.taskId = task.taskId;
                row.projectId = project.projectId;
                row.oid = i;
                row.text = QStringLiteral("line %1").arg(i);
                // Rows do not touch: row 2 runs from 2000 to 2500 and row 3 starts at 3000.
                row.t0 = i * 1000;
                row.t1 = i * 1000 + 500;
                txn.add(row);
            }
        });
        return project;
    }
    RLLMRole addRole(const QString& key, RLLMRoleProcessRule rule, RLLMRoleResultRule result,
                     const QString& tmpl = QStringLiteral("{% for st in subtitles %}{{ st.text }}{% endfor %}"),
                     bool templateLock = false) {
        RLLMRole role;
        role.roleKey = key;
        role.name = key;
        role.rule = rule;
        role.resultRule = result;
        role.messageTemplate = tmpl;
        role.templateLock = templateLock;
        ObjectStore::write([&](WriteTxn& t) { t.add(role); });
        // conf was built in SetUp, before this role was stored, so its list is loaded again.
        conf->loadRoles();
        return role;
    }
    // Replaces the window opened before, so a reference from an earlier call is dead after this
    // one.
    LLMEditWinViewModel& openWindow(const RLLMRole& role, const std::optional<RProject>& project = std::nullopt) {
        window = std::make_unique<LLMEditWinViewModel>(*global, editorMaker(), role, project);
        return *window;
    }
    // The key must be stored already, since the result is dereferenced without a check.
    static RLLMRole storedRole(const QString& key) { return *ObjectStore::object<RLLMRole>(key); }
    static QList<RSubtitle> taskRows(const QString& taskId) {
        return ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId).orderBy("oid"));
    }

    EditorClock editorClock;
    RecordingEditorPort editorPort;
    RecordingNeighbours neighbours;
    std::unique_ptr<LLMConfViewModel> conf;
    std::unique_ptr<LLMChatViewModel> roleChat;
    std::unique_ptr<LLMEditWinViewModel> window;
    bool confirm = true;
    int deleteQuestions = 0;
    std::optional<QString> roleFile;
    std::optional<QString> exportPath;
    QStringList proposedNames;
    QStringList openedRoles;
};
