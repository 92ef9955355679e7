// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include "shared/TypedSave.h"
#include <QList>

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class LLMGlobalVM;
class TaskEditorViewModel;

// The model of one role edit window: the role (read again from the database
// after every write, so every view shows the stored role), the recent
// projects offered for a test, the transcript editor model of the chosen
// project's latest task, and the adaptation of the role to its process rule
// (text and prompt modes, the result rules the rule allows, the default
// message template while the template is locked). Every edit of the role is
// one write of its own. Main thread.
class LLMEditWinViewModel : public QObject {
    Q_OBJECT
public:
    // Makes the editor model of a test task: the launch lends the editors'
    // services, tests their recording stand-ins.
    using EditorMaker = std::function<std::unique_ptr<TaskEditorViewModel>(const RProject&, const RTask&)>;

    // The default message templates: the SRT one (seven lines, 108
    // characters, the rows between two lines of three double quotes) and the
    // speaker one (three lines, 71 characters).
    static const QString& srtTemplate();
    static const QString& speakerTemplate();
    static QString defaultTemplate(RLLMRoleProcessRule rule);
    // The result rules a process rule allows, in the order the result picker offers them.
    static QList<RLLMRoleResultRule> offeredResults(RLLMRoleProcessRule rule);
    // The result rule kept under the process rule: the current one when the rule allows it, else the replacement.
    static RLLMRoleResultRule allowedResult(RLLMRoleProcessRule rule, RLLMRoleResultRule result);

    // A project given by the opener (the editor's quick panel) is appended to
    // the recent projects when it is not one of them, and becomes the choice.
    LLMEditWinViewModel(LLMGlobalVM& global, EditorMaker makeEditor, const RLLMRole& role,
                        const std::optional<RProject>& project, QObject* parent = nullptr);
    ~LLMEditWinViewModel() override;

    const RLLMRole& role() const { return m_role; }
    const QList<RProject>& last3projects() const { return m_last3projects; }
    const std::optional<RProject>& selectedProject() const { return m_selectedProject; }
    TaskEditorViewModel* taskEditorViewModel() const { return m_editor.get(); }
    bool isTextMode() const { return m_isTextMode; }
    bool isPromptMode() const { return m_isPromptMode; }
    bool isShowSpeaker() const { return m_isShowSpeaker; }
    void setShowSpeaker(bool on);
    bool winCloseMark() const { return m_winCloseMark; }
    // The writes of the role's fields; a refused one is said in the window.
    const TypedSave& typedSave() const { return m_typedSave; }
    // Toggles the mark, which closes the window.
    void toggleWinCloseMark();

    // Chooses the test project (by its id among the recent ones) and prepares its task.
    void selectProject(const QString& projectId);
    // A new editor model over the chosen project's latest task, then the
    // role's adaptation; nothing changes without a project or a latest task.
    void prepareTestTask();
    // Sets the modes from the rule, brings the result rule into the rule's
    // set (a write only when it changes) and, while the template is locked,
    // writes the rule's default template.
    void applyRuleDefaults();
    // The selected rows of the test editor, by oid, later rows of one oid first.
    QList<RSubtitle> selectedTestRows() const;
    // Runs the role once on the test task through the role runner, in test
    // mode with the request log on; refuses with the alerts of the rule's
    // scope (no rows, no selection, an empty prompt).
    void runTest(const RLLMRole& role);
    // Gives the test task's rows, in list order, SPEAKER_01, SPEAKER_00, ... in one write.
    void writeSampleSpeakers();
    // Whether the snapshot bar may delete the task: never the project's only one.
    bool canDeleteSnapshot(const RTask& task) const;
    // Asks, then deletes the snapshot through the editor model (which moves
    // to the first remaining one when it was shown); false when refused or declined.
    bool deleteSnapshot(const RTask& task);

    // --- edits of the role, each stored at once
    void setName(const QString& name);
    void setQuickAccess(bool on);
    // The source picker: stores the rule, then adapts the role to it.
    void setRule(RLLMRoleProcessRule rule);
    void setResultRule(RLLMRoleResultRule result);
    void setMemo(const QString& memo);
    void setInstructions(const QString& instructions);
    void setMessageTemplate(const QString& text);
    void toggleTemplateLock();

signals:
    void roleChanged();
    // The project choice or the test's editor model changed.
    void testTaskChanged();
    void modesChanged();
    void winCloseMarkChanged();

private:
    // One write of the role; the stored role is read back afterwards. False
    // when the write failed: said in the window, the field keeping its text.
    // One field of the role (named for the save that waits when refused).
    bool editRole(const QString& field, std::function<void(RLLMRole&)> change);
    void reloadRole();

    LLMGlobalVM& m_global;
    EditorMaker m_makeEditor;
    RLLMRole m_role;
    QList<RProject> m_last3projects;
    std::optional<RProject> m_selectedProject;
    std::unique_ptr<TaskEditorViewModel> m_editor;
    bool m_isTextMode = false;
    bool m_isPromptMode = false;
    bool m_isShowSpeaker = false;
    bool m_winCloseMark = false;
    TypedSave m_typedSave;
};
