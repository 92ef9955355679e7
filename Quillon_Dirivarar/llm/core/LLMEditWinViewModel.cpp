// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMEditWinViewModel.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"

#include <algorithm>

using EditRule = RLLMRoleProcessRule;
using EditResult = RLLMRoleResultRule;

// Built once on first use and returned by reference. The empty entry in the list becomes the blank
// line that separates one SRT cue from the next.
const QString& LLMEditWinViewModel::srtTemplate() {
    static const QString text = QStringList{QStringLiteral("\"\"\""),
                                            QStringLiteral("{%- for st in subtitles -%}{{ st.idx1 }}"),
                                            QStringLiteral("{{ st.t0f1 }} --> {{ st.t1f1 }}"),
                                            QStringLiteral("{{ st.text }}"),
                                            QString(),
                                            QStringLiteral("{% endfor %}"),
                                            QStringLiteral("\"\"\"")}
                                    .join(u'\n');
    return text;
}

// Puts st.speakers directly before st.text, with nothing between the two placeholders.
const QString& LLMEditWinViewModel::speakerTemplate() {
    static const QString text =
        QStringList{QStringLiteral("{%- for st in subtitles -%}"), QStringLiteral("{{ st.speakers }}{{ st.text }}"),
                    QStringLiteral("{% endfor %}")}
            .join(u'\n');
    return text;
}

// The template has to fit the data its rule works on: the Each rules address a single row as st,
// while the Srt rules and the fallback loop over subtitles. The three rules that break out of the
// switch share speakerTemplate.
QString LLMEditWinViewModel::defaultTemplate(EditRule rule) {
    switch (rule) {
    case EditRule::textModeContent:
        return QStringLiteral("{{ text }}");
    case EditRule::selectedEach:
    case EditRule::projectAllEach:
        return QStringLiteral("{{ st.text }}");
    case EditRule::selectedSrt:
    case EditRule::projectAllSrt:
        return srtTemplate();
    case EditRule::selectedAll:
    case EditRule::projectAll:
    case EditRule::prompt:
        break;
    }
    return speakerTemplate();
}

// The results to choose from for a rule. The list may be narrower than what allowedResult keeps:
// projectMemo is not offered for textModeContent, and selectedAll offers only popup, yet a role
// that already has such a result does not lose it.
QList<EditResult> LLMEditWinViewModel::offeredResults(EditRule rule) {
    switch (rule) {
    case EditRule::textModeContent:
        return {EditResult::popup, EditResult::textModeRightAssiant};
    case EditRule::selectedEach:
    case EditRule::projectAllEach:
        return {EditResult::rowTranslate, EditResult::rowOrigin, EditResult::rowMemo};
    case EditRule::projectAll:
        return {EditResult::popup, EditResult::projectMemo};
    case EditRule::selectedSrt:
        return {EditResult::popup, EditResult::srt, EditResult::srt1};
    case EditRule::projectAllSrt:
        return {EditResult::popup, EditResult::srt, EditResult::srt1, EditResult::srtc};
    case EditRule::prompt:
        return {EditResult::popup, EditResult::srtc};
    case EditRule::selectedAll:
        break;
    }
    return {EditResult::popup};
}

// Keeps a result that fits the rule and otherwise gives the rule's fallback. A role with popup
// that is switched to selectedEach gets rowTranslate, since that rule has no popup; srtc under
// selectedSrt becomes popup.
RLLMRoleResultRule LLMEditWinViewModel::allowedResult(EditRule rule, EditResult result) {
    // Captures result, so each case names only its permitted values and the replacement.
    const auto keepIn = [result](std::initializer_list<EditResult> kept, EditResult replacement) {
        return std::find(kept.begin(), kept.end(), result) != kept.end() ? result : replacement;
    };
    switch (rule) {
    case EditRule::textModeContent:
        return keepIn({EditResult::popup, EditResult::projectMemo, EditResult::textModeRightAssiant},
                      EditResult::popup);
    case EditRule::selectedEach:
    case EditRule::projectAllEach:
        return keepIn({EditResult::rowTranslate, EditResult::rowMemo, EditResult::rowOrigin}, EditResult::rowTranslate);
    case EditRule::projectAll:
        return keepIn({EditResult::popup, EditResult::projectMemo}, EditResult::popup);
    case EditRule::selectedSrt:
        return keepIn({EditResult::popup, EditResult::srt, EditResult::srt1}, EditResult::popup);
    case EditRule::selectedAll:
    case EditRule::projectAllSrt:
    case EditRule::prompt:
        break;
    }
    // Shared by selectedAll, projectAllSrt and prompt, the rules that permit every subtitle result
    // as well as popup.
    return keepIn({EditResult::popup, EditResult::srt, EditResult::srt1, EditResult::srtc}, EditResult::popup);
}

LLMEditWinViewModel::LLMEditWinViewModel(LLMGlobalVM& global, EditorMaker makeEditor, const RLLMRole& role,
                                         const std::optional<RProject>& project, QObject* parent)
    : QObject(parent), m_global(global), m_makeEditor(std::move(makeEditor)), m_role(role) {
    m_last3projects = RProject::recentProjectsWithTask();
    if (project) {
        // A project outside the recent ones is appended, because selectProject searches only this
        // list and could not return to it otherwise. With no project given, the first recent one
        // is used.
        const bool listed = std::any_of(m_last3projects.begin(), m_last3projects.end(),
                                        [&](const RProject& p) { return p.projectId == project->projectId; });
        if (!listed)
            m_last3projects << *project;
        m_selectedProject = project;
    } else if (!m_last3projects.isEmpty()) {
        m_selectedProject = m_last3projects.first();
    }
    // Needs m_selectedProject, so it comes after the choice above; without a project it returns at
    // once.
    prepareTestTask();
    // An edit that waited for room landed: the window shows the role as stored, as after any edit.
    connect(&m_typedSave, &TypedSave::landed, this, [this] {
        reloadRole();
        emit roleChanged();
    });
}

// The global model was given a bare pointer to this window's editor, which is about to be
// destroyed. The comparison leaves an editor set by someone else in place, and the test mode flag
// is passed on unchanged.
LLMEditWinViewModel::~LLMEditWinViewModel() {
    // A run still under way writes into the database only once its editor is gone.
    if (m_editor && m_global.runningTaskEditorViewModel() == m_editor.get())
        m_global.setRunningTaskEditor(nullptr, m_global.runningTaskIsTestMode);
}

void LLMEditWinViewModel::setShowSpeaker(bool on) {
    if (m_isShowSpeaker == on)
        return;
    m_isShowSpeaker = on;
    emit modesChanged();
}

void LLMEditWinViewModel::toggleWinCloseMark() {
    m_winCloseMark = !m_winCloseMark;
    emit winCloseMarkChanged();
}

void LLMEditWinViewModel::selectProject(const QString& projectId) {
    for (const RProject& project : std::as_const(m_last3projects)) {
        if (project.projectId != projectId)
            continue;
        m_selectedProject = project;
        // prepareTestTask signals only when it has made an editor, so this signal announces the
        // new project even if no task is found for it.
        emit testTaskChanged();
        prepareTestTask();
        return;
    }
}

// Makes the editor for the latest task of the selected project. The current editor is kept when
// there is no project, no stored task or no maker.
void LLMEditWinViewModel::prepareTestTask() {
    if (!m_selectedProject)
        return;
    // The record as stored now: its latest task may have changed since the list was read.
    if (auto fresh = ObjectStore::object<RProject>(m_selectedProject->projectId))
        m_selectedProject = *fresh;
    const auto taskId = m_selectedProject->latestTask.key();
    const auto task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt;
    if (!task || !m_makeEditor)
        return;
    // The old editor is moved into a local so that it lives until this function ends. Listeners
    // can switch to the new one on testTaskChanged before the old one is destroyed. Resetting
    // m_editor directly would leave them, and the global model, with a dangling pointer in
    // between.
    std::unique_ptr<TaskEditorViewModel> previous = std::move(m_editor);
    if (previous && m_global.runningTaskEditorViewModel() == previous.get())
        m_global.setRunningTaskEditor(nullptr, m_global.runningTaskIsTestMode);
    m_editor = m_makeEditor(*m_selectedProject, *task);
    emit testTaskChanged();
    applyRuleDefaults();
}

// Brings the role in line with its rule: first the mode flags, then the result, then the template.
// It runs after an editor is made and after the rule changes, and starts from the stored role
// because the rule decides everything below.
void LLMEditWinViewModel::applyRuleDefaults() {
    reloadRole();
    const bool text = m_role.rule == EditRule::textModeContent;
    const bool prompt = m_role.rule == EditRule::prompt;
    // Both flags are set before the one signal, so a listener does not see a half-changed pair.
    if (text != m_isTextMode || prompt != m_isPromptMode) {
        m_isTextMode = text;
        m_isPromptMode = prompt;
        emit modesChanged();
    }
    const EditResult kept = allowedResult(m_role.rule, m_role.resultRule);
    // Written only when the result does not fit, so a role that is already consistent causes no
    // write here.
    if (kept != m_role.resultRule)
        editRole(QStringLiteral("result"), [kept](RLLMRole& role) { role.resultRule = kept; });
    // A locked template follows the rule and is overwritten with its default on every pass; an
    // unlocked one keeps the user's text.
    if (m_role.templateLock) {
        const QString tmpl = defaultTemplate(m_role.rule);
        editRole(QStringLiteral("template"), [tmpl](RLLMRole& role) { role.messageTemplate = tmpl; });
    }
}

QList<RSubtitle> LLMEditWinViewModel::selectedTestRows() const {
    if (!m_editor)
        return {};
    QList<RSubtitle> rows;
    for (const RSubtitle& row : m_editor->subtitles())
        if (m_editor->isSelected(row))
            rows << row;
    // Sorts by oid, and for equal oids puts the newest first. Rows with oid 2 (older), 1 and 2
    // (newer) come out as 1, 2 (newer), 2 (older).
    std::stable_sort(rows.begin(), rows.end(), [](const RSubtitle& a, const RSubtitle& b) {
        if (a.oid != b.oid)
            return a.oid < b.oid;
        return a.createTime > b.createTime;
    });
    return rows;
}

void LLMEditWinViewModel::runTest(const RLLMRole& given) {
    if (!m_selectedProject || !m_editor)
        return;
    // The role as stored: the form writes every edit at once.
    RLLMRole role = ObjectStore::object<RLLMRole>(given.roleKey).value_or(given);
    LLMPort& port = m_global.port();
    // Read again for the same reason as the role: the editor's copy may lack what was stored
    // since, such as llmUserInput, which is checked below. The copy is used only if the task is no
    // longer stored.
    const RTask task = ObjectStore::object<RTask>(m_editor->task().taskId).value_or(m_editor->task());
    QList<RSubtitle> rows;
    // The rule decides the rows: project rules take the visible ones, selected rules the
    // selection. A prompt works from the user's input, so rows stays empty for it.
    if (role.isProjectRule()) {
        rows = m_editor->visibleRows();
        if (rows.isEmpty()) {
            port.showAlert(QString(), Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle());
            return;
        }
    } else if (role.isSelectedRule()) {
        rows = selectedTestRows();
        if (rows.isEmpty()) {
            port.showAlert(QString(), Texts::textPleaseSelectRows());
            return;
        }
    } else if (role.rule == EditRule::prompt) {
        if (task.llmUserInput.isEmpty()) {
            port.showAlert(QString(), Texts::textPleaseEnterTheKeyInformationYouWouldLikeToPr());
            return;
        }
        try {
            // The previous response is cleared before the run, so that it cannot pass for the new
            // answer. If this fails, the run is not started.
            ObjectStore::write([&](WriteTxn& txn) {
                txn.modify<RTask>(task.taskId, [](RTask& stored) { stored.llmResponse.clear(); });
            });
        } catch (const std::exception& failed) {
            port.showError(StoreFailure::reason(failed));
            return;
        }
    }
    // A run already under way keeps its editor: runRole refuses the second one.
    if (!m_global.isBatchRunning()) {
        // The second argument marks the run as a test. The editor has to be registered before
        // runRole starts.
        m_global.setRunningTaskEditor(m_editor.get(), true);
        m_global.setLogEnable(true);
    }
    m_global.runRole(role, *m_selectedProject, task, rows);
}

void LLMEditWinViewModel::writeSampleSpeakers() {
    if (!m_editor)
        return;
    const QList<RSubtitle> rows = m_editor->subtitles();
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            // Alternates by position: rows 0, 2 and 4 get SPEAKER_01, rows 1 and 3 get SPEAKER_00.
            // Speakers already set are overwritten, and all rows change in one write.
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QString speaker = i % 2 == 0 ? QStringLiteral("SPEAKER_01") : QStringLiteral("SPEAKER_00");
                txn.modify<RSubtitle>(rows[i].id, [&](RSubtitle& row) { row.speaker = speaker; });
            }
        });
    } catch (const std::exception& failed) {
        m_global.port().showError(StoreFailure::reason(failed));
    }
}

// The answer depends only on the count, not on the task passed in: the last remaining snapshot
// cannot be deleted.
bool LLMEditWinViewModel::canDeleteSnapshot(const RTask&) const {
    return m_editor && m_editor->snapshots && m_editor->snapshots->size() > 1;
}

// False means that nothing was deleted, either because the snapshot must stay or because the user
// declined.
bool LLMEditWinViewModel::deleteSnapshot(const RTask& task) {
    if (!canDeleteSnapshot(task))
        return false;
    if (!m_editor->services().port.confirmDelete(Texts::textDeleteThisSnapshot() + QStringLiteral(": ") +
                                                 task.snapshotDisplayName()))
        return false;
    m_editor->deleteSnapshot(task);
    return true;
}

// ---- edits of the role

void LLMEditWinViewModel::reloadRole() {
    // If the role is no longer stored, the last known copy stays in place.
    if (auto stored = ObjectStore::object<RLLMRole>(m_role.roleKey))
        m_role = *stored;
}

// The common path of the setters. The save is named after role and field, so edits of different
// fields have different names, while those made by applyRuleDefaults share the names "result" and
// "template" with the setters. On false, m_role is unchanged and nothing is signalled; the landed
// handler from the constructor does both once the write succeeds.
bool LLMEditWinViewModel::editRole(const QString& field, std::function<void(RLLMRole&)> change) {
    // The write holds its own key and change: a refused one waits, and may land after this window went.
    if (!m_typedSave.save(QStringLiteral("role ") + m_role.roleKey + u' ' + field,
                          [key = m_role.roleKey, change = std::move(change)] {
                              ObjectStore::write([&](WriteTxn& txn) { txn.modify<RLLMRole>(key, change); });
                          }))
        return false;
    reloadRole();
    emit roleChanged();
    return true;
}

void LLMEditWinViewModel::setName(const QString& name) {
    editRole(QStringLiteral("name"), [name](RLLMRole& role) { role.name = name; });
}

void LLMEditWinViewModel::setQuickAccess(bool on) {
    editRole(QStringLiteral("quick access"), [on](RLLMRole& role) { role.quickAccess = on; });
}

void LLMEditWinViewModel::setRule(EditRule rule) {
    // The defaults are applied only when the rule was stored at once. applyRuleDefaults reads the
    // stored role, so with the write still waiting it would judge by the old rule.
    if (editRole(QStringLiteral("rule"), [rule](RLLMRole& role) { role.rule = rule; }))
        applyRuleDefaults();
}

void LLMEditWinViewModel::setResultRule(EditResult result) {
    editRole(QStringLiteral("result"), [result](RLLMRole& role) { role.resultRule = result; });
}

void LLMEditWinViewModel::setMemo(const QString& memo) {
    editRole(QStringLiteral("memo"), [memo](RLLMRole& role) { role.memo = memo; });
}

void LLMEditWinViewModel::setInstructions(const QString& instructions) {
    editRole(QStringLiteral("instructions"), [instructions](RLLMRole& role) { role.instructions = instructions; });
}

// Does not look at templateLock: with the lock on, this text lasts until applyRuleDefaults next
// runs.
void LLMEditWinViewModel::setMessageTemplate(const QString& text) {
    editRole(QStringLiteral("template"), [text](RLLMRole& role) { role.messageTemplate = text; });
}

void LLMEditWinViewModel::toggleTemplateLock() {
    // The new value is fixed at the time of the call, not flipped inside the write, so a write
    // that lands late still stores what the user chose. Turning the lock on leaves the present
    // template until the defaults are next applied.
    editRole(QStringLiteral("template lock"),
             [lock = !m_role.templateLock](RLLMRole& role) { role.templateLock = lock; });
}
