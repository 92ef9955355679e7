// SPDX-License-Identifier: GPL-3.0-or-later
// The role edit window's model over a temporary database and the loopback
// stubs: the rule defaults, the projects offered for a test, the test's
// refusals and a whole run, sample speakers and snapshot deletion; and the
// configuration model's role files as the add menu and export use them.
#include "LLMRoleEditFixture.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFile>

namespace {

using Rule = RLLMRoleProcessRule;
using Result = RLLMRoleResultRule;

// Written out by hand, so a new process rule goes untested by the defaults test until it is added
// here.
const QList<Rule> kRules{Rule::selectedAll,    Rule::selectedEach, Rule::projectAll,    Rule::textModeContent,
                         Rule::projectAllEach, Rule::selectedSrt,  Rule::projectAllSrt, Rule::prompt};
// Crossed with the eight process rules and both lock states, these ten give 8 × 10 × 2 = 160 roles
// in the defaults test. textModeRight is here although allowedUnder keeps it under no rule, so its
// replacement is tried under each of them.
const QList<Result> kResults{
    Result::popup,        Result::projectMemo, Result::textModeRight, Result::textModeRightAssiant,
    Result::rowTranslate, Result::rowMemo,     Result::rowOrigin,     Result::srt,
    Result::srt1,         Result::srtc};

// The result rules that stay under each process rule, and what replaces the others.
struct Allowed {
    // A stored result found in this list must come through the opening of the window unchanged.
    QList<Result> kept;
    // Expected when the stored result is not in kept. In each branch below it is itself a member
    // of kept, so a corrected role needs no second correction.
    Result replacement;
};
// The expected table is spelled out apart from the model's own rules, so a change there shows up
// as a failed test. For example, projectAll with rowMemo finds only popup and projectMemo in kept,
// so popup is expected.
Allowed allowedUnder(Rule rule) {
    switch (rule) {
    case Rule::textModeContent:
        return {{Result::popup, Result::projectMemo, Result::textModeRightAssiant}, Result::popup};
    case Rule::selectedEach:
    case Rule::projectAllEach:
        return {{Result::rowTranslate, Result::rowMemo, Result::rowOrigin}, Result::rowTranslate};
    case Rule::projectAll:
        return {{Result::popup, Result::projectMemo}, Result::popup};
    case Rule::selectedSrt:
        return {{Result::popup, Result::srt, Result::srt1}, Result::popup};
    // Covers selectedAll, projectAllSrt and prompt. Compared with selectedSrt above, these also
    // keep srtc.
    default:
        return {{Result::popup, Result::srt, Result::srt1, Result::srtc}, Result::popup};
    }
}

// A failed ASSERT leaves only this helper, not the test that called it, so the caller still runs
// on. The file object closes at the end of the scope, which puts the bytes on disk before the
// caller imports the path.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate drops earlier content, so a shorter text leaves no tail of an older file behind.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Pins the total length, the line count and a few chosen lines rather than a full copy of each
// text. An edit that changes the length fails here even when it touches none of the lines
// compared.
TEST(LLMEditWinDefaults, TemplatesAreTheExactTexts) {
    const QString& srt = LLMEditWinViewModel::srtTemplate();
    // Counts UTF-16 units and includes the newlines: seven lines mean six of the 108 are line
    // breaks.
    EXPECT_EQ(srt.size(), 108);
    const QStringList lines = srt.split(u'\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.first(), QStringLiteral("\"\"\""));
    EXPECT_EQ(lines.last(), QStringLiteral("\"\"\""));
    EXPECT_EQ(lines[1], QStringLiteral("{%- for st in subtitles -%}{{ st.idx1 }}"));
    // The blank fifth line is part of the template. Dropping it as stray whitespace would change
    // the line count and the length above.
    EXPECT_EQ(lines[4], QString());
    const QString& speakers = LLMEditWinViewModel::speakerTemplate();
    EXPECT_EQ(speakers.size(), 71);
    EXPECT_EQ(speakers.split(u'\n').size(), 3);
    // A newline at the end would make split return an empty last part, so this proves that the
    // three parts counted above are not two lines and an empty rest.
    EXPECT_FALSE(speakers.endsWith(u'\n'));
}

// Stores one role for each combination, opens the window on it and compares what the store then
// holds. The corrections are expected from opening alone, as no setter is called.
TEST_F(RoleEditTest, ApplyRuleDefaultsByRuleAndResult) {
    addProject(QStringLiteral("p"), 0, 2);
    int n = 0;
    for (Rule rule : kRules) {
        for (Result result : kResults) {
            for (bool lock : {true, false}) {
                // The counter gives each combination its own key, so a correction made for one
                // role cannot be mistaken for that of another.
                const QString key = QStringLiteral("r%1").arg(n++);
                addRole(key, rule, result, QStringLiteral("mine"), lock);
                LLMEditWinViewModel& vm = openWindow(storedRole(key));
                // Read again after the window has opened. A copy taken before that would still
                // hold the uncorrected result and template.
                const RLLMRole role = storedRole(key);
                const Allowed allowed = allowedUnder(rule);
                // With projectAllEach and srt, for instance, kept has only the three row results,
                // so rowTranslate is expected; with rowMemo the result stays as it was.
                const Result expected = allowed.kept.contains(result) ? result : allowed.replacement;
                const auto what = QStringLiteral("rule %1 result %2 lock %3")
                                      .arg(int(storedCode(rule)))
                                      .arg(int(storedCode(result)))
                                      .arg(lock)
                                      .toStdString();
                EXPECT_EQ(role.resultRule, expected) << what;
                // A locked role loses "mine" to the default of its rule, while an unlocked one
                // keeps it, even if its result was corrected.
                EXPECT_EQ(role.messageTemplate, lock ? LLMEditWinViewModel::defaultTemplate(rule) : "mine") << what;
                EXPECT_EQ(vm.isTextMode(), rule == Rule::textModeContent) << what;
                EXPECT_EQ(vm.isPromptMode(), rule == Rule::prompt) << what;
                EXPECT_TRUE(LLMEditWinViewModel::offeredResults(rule).contains(allowed.replacement)) << what;
            }
        }
    }
    // The loop compares stored templates with defaultTemplate itself, so it could not notice a
    // wrong default. These lines tie four of the rules to fixed texts.
    EXPECT_EQ(LLMEditWinViewModel::defaultTemplate(Rule::textModeContent), QStringLiteral("{{ text }}"));
    EXPECT_EQ(LLMEditWinViewModel::defaultTemplate(Rule::selectedEach), QStringLiteral("{{ st.text }}"));
    EXPECT_EQ(LLMEditWinViewModel::defaultTemplate(Rule::projectAllSrt), LLMEditWinViewModel::srtTemplate());
    EXPECT_EQ(LLMEditWinViewModel::defaultTemplate(Rule::prompt), LLMEditWinViewModel::speakerTemplate());
}

// Follows one role through several rule changes. Each setRule has to correct the stored role at
// once, as the checks read the store without any save in between.
TEST_F(RoleEditTest, SwitchingTheRuleCorrectsTheResultAndTheLockedTemplate) {
    addProject(QStringLiteral("p"), 0, 2);
    addRole(QStringLiteral("r"), Rule::selectedEach, Result::rowMemo, QStringLiteral("x"), true);
    LLMEditWinViewModel& vm = openWindow(storedRole(QStringLiteral("r")));
    // Opening the window has already replaced "x", because the role was stored with its lock on.
    EXPECT_EQ(storedRole("r").messageTemplate, QStringLiteral("{{ st.text }}"));
    vm.setRule(Rule::projectAll);
    EXPECT_EQ(storedRole("r").resultRule, Result::popup);
    EXPECT_EQ(storedRole("r").messageTemplate, LLMEditWinViewModel::speakerTemplate());
    vm.setRule(Rule::selectedEach);
    // The popup forced by projectAll is not allowed here, so it becomes rowTranslate. The rowMemo
    // the role began with does not come back, as the correction looks only at the current result.
    EXPECT_EQ(storedRole("r").resultRule, Result::rowTranslate);
    // Unlocked, the user's template stays through rule changes.
    vm.toggleTemplateLock();
    // Must follow the unlocking: under a locked template the next setRule would put the default of
    // selectedSrt in place of "tuned".
    vm.setMessageTemplate(QStringLiteral("tuned"));
    vm.setRule(Rule::selectedSrt);
    EXPECT_EQ(storedRole("r").messageTemplate, QStringLiteral("tuned"));
    // The model's own copy is checked besides the stored one, since runTest is handed vm.role()
    // and the two must agree.
    EXPECT_EQ(vm.role().messageTemplate, QStringLiteral("tuned"));
}

// The window offers three recent projects and adds the opener's project when it is not among them.
// The projects are stored out of order, so the expected a, b, c has to come from sorting by their
// times.
TEST_F(RoleEditTest, RecentProjectsAndTheOpenersProject) {
    const RProject old = addProject(QStringLiteral("old"), 9, 1);
    addProject(QStringLiteral("a"), 1, 1);
    addProject(QStringLiteral("b"), 2, 1);
    addProject(QStringLiteral("c"), 3, 1);
    // This one and "empty" carry 0, lower than the other projects, so they would head the list if
    // the stream kind and the absent latest task did not rule them out.
    addProject(QStringLiteral("live"), 0, 1, ProjectFileKind::stream);
    addProject(QStringLiteral("empty"), 0, 0, ProjectFileKind::file, false);
    addRole(QStringLiteral("r"), Rule::selectedAll, Result::popup);
    const auto ids = [](const QList<RProject>& projects) {
        QStringList out;
        for (const RProject& p : projects)
            out << p.projectId;
        return out;
    };
    LLMEditWinViewModel& plain = openWindow(storedRole("r"));
    EXPECT_EQ(ids(plain.last3projects()), (QStringList{"a", "b", "c"}));
    // With no opener the first project offered is selected, and the editor below is opened on that
    // project's task.
    EXPECT_EQ(plain.selectedProject()->projectId, QStringLiteral("a"));
    ASSERT_TRUE(plain.taskEditorViewModel());
    EXPECT_EQ(plain.taskEditorViewModel()->task().taskId, QStringLiteral("a-task"));

    LLMEditWinViewModel& opened = openWindow(storedRole("r"), old);
    // The opener's project comes as a fourth entry at the end instead of pushing out "c", and it
    // is selected although it is last.
    EXPECT_EQ(ids(opened.last3projects()), (QStringList{"a", "b", "c", "old"}));
    EXPECT_EQ(opened.selectedProject()->projectId, QStringLiteral("old"));
    EXPECT_EQ(opened.taskEditorViewModel()->task().taskId, QStringLiteral("old-task"));
    // A live project comes in only with its opener; one already listed is not listed twice.
    const RProject live = *ObjectStore::object<RProject>(QStringLiteral("live"));
    EXPECT_EQ(ids(openWindow(storedRole("r"), live).last3projects()), (QStringList{"a", "b", "c", "live"}));
    const RProject b = *ObjectStore::object<RProject>(QStringLiteral("b"));
    EXPECT_EQ(ids(openWindow(storedRole("r"), b).last3projects()), (QStringList{"a", "b", "c"}));

    // Selecting another project must also exchange the editor, or a test would run over the rows
    // of the project shown before.
    window->selectProject(QStringLiteral("c"));
    EXPECT_EQ(window->taskEditorViewModel()->task().taskId, QStringLiteral("c-task"));
}

// Tries six runs that must stop before any request is made: one without an editor and five with an
// editor but lacking the input their rule needs.
TEST_F(RoleEditTest, TestRefusalsStartNothing) {
    connectChannel();
    addRole(QStringLiteral("r"), Rule::selectedAll, Result::popup);
    // No project with a latest task: no editor, and a test does nothing at all.
    addProject(QStringLiteral("empty"), 0, 0, ProjectFileKind::file, false);
    // Has to be opened while "empty" is the only project stored. Once "bare" and "rows" are added,
    // the window would have a task to edit.
    LLMEditWinViewModel& none = openWindow(storedRole("r"));
    EXPECT_FALSE(none.taskEditorViewModel());
    none.runTest(storedRole("r"));
    EXPECT_TRUE(port.alerts.isEmpty());

    // "bare" has a task without rows, for the rules over a whole project. "rows" has three rows
    // with none selected and no user input, for the rules that need a selection or a question.
    addProject(QStringLiteral("bare"), 0, 0);
    addProject(QStringLiteral("rows"), 1, 3);
    struct Case {
        Rule rule;
        QString project;
        QString alert;
    };
    const Case cases[] = {
        {Rule::projectAll, QStringLiteral("bare"), Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle()},
        {Rule::projectAllSrt, QStringLiteral("bare"), Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle()},
        {Rule::selectedEach, QStringLiteral("rows"), Texts::textPleaseSelectRows()},
        {Rule::selectedSrt, QStringLiteral("rows"), Texts::textPleaseSelectRows()},
        {Rule::prompt, QStringLiteral("rows"), Texts::textPleaseEnterTheKeyInformationYouWouldLikeToPr()},
    };
    for (const Case& c : cases) {
        // Each case compares the whole list of alerts, so those of the case before must go first.
        port.alerts.clear();
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RLLMRole>(QStringLiteral("r"), [&](RLLMRole& r) { r.rule = c.rule; }); });
        // Opened after the rule was changed in the store, so the model starts from the new rule.
        // Opening may also correct the popup result, and therefore the run is given vm.role() and
        // not an older copy.
        LLMEditWinViewModel& vm = openWindow(storedRole("r"));
        vm.selectProject(c.project);
        vm.runTest(vm.role());
        // The recording port joins title and message with a bar, so an alert with an empty title
        // reads "|message". Equality with a list of one also rules out a second alert.
        EXPECT_EQ(port.alerts, QStringList{u'|' + c.alert}) << int(storedCode(c.rule));
    }
    // Checked once after all the refusals: none of them may leave logging on, mark a batch as
    // running or reach the server.
    EXPECT_FALSE(global->isLogEnable());
    EXPECT_FALSE(global->isBatchRunning());
    EXPECT_TRUE(server.requests().isEmpty());
}

// Runs a role over two of three rows against the echo stub, then follows the answers into the rows
// and the log.
TEST_F(RoleEditTest, TestRunWritesTheAnswerIntoTheTestRowsAndLogsTheExchange) {
    connectChannel();
    addProject(QStringLiteral("p"), 0, 3);
    addRole(QStringLiteral("r"), Rule::selectedEach, Result::rowTranslate, QStringLiteral("{{ st.text }}"));
    LLMEditWinViewModel& vm = openWindow(storedRole("r"));
    TaskEditorViewModel& editor = *vm.taskEditorViewModel();
    const QList<RSubtitle> rows = editor.subtitles();
    ASSERT_EQ(rows.size(), 3);
    // The ids are given in reverse, last row first, to show that selectedTestRows returns rows in
    // their own order and not in the order of selection.
    editor.setStSelection({rows[2].id, rows[0].id});
    EXPECT_EQ(vm.selectedTestRows().size(), 2);
    EXPECT_EQ(vm.selectedTestRows().first().id, rows[0].id);

    vm.runTest(vm.role());
    // This and the next check come before the event loop runs again, so runTest itself must turn
    // logging on and register the editor before it returns.
    EXPECT_TRUE(global->isLogEnable());
    EXPECT_EQ(global->runningTaskEditorViewModel(), &editor);
    // Waits for both conditions, as the end of the batch and the text in the last selected row
    // need not show in the same round of events. Row 3 is awaited as the later of the two.
    ASSERT_TRUE(spinUntil([&] { return !global->isBatchRunning() && taskRows("p-task")[2].text1 == "Echo: line 3"; }));
    const QList<RSubtitle> after = taskRows(QStringLiteral("p-task"));
    EXPECT_EQ(after[0].text1, QStringLiteral("Echo: line 1"));
    // The middle row was not selected and must stay untouched.
    EXPECT_EQ(after[1].text1, QString());
    // Log entries may arrive after the rows are written, so they get a wait of their own before
    // the text is examined.
    ASSERT_TRUE(spinUntil([&] { return global->logs().size() >= 2; }));
    const QString log = global->logs().join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("line 3")));
    EXPECT_TRUE(log.contains(QStringLiteral("Echo: line 1")));
    EXPECT_FALSE(log.contains(QStringLiteral("sk-test-secret")));
    // Compared without regard to case, because header names and schemes can be written either way.
    // The log may show the exchange but not its credentials.
    EXPECT_FALSE(log.contains(QStringLiteral("Bearer"), Qt::CaseInsensitive));
}

TEST_F(RoleEditTest, PromptTestClearsTheResponseFirst) {
    connectChannel();
    addProject(QStringLiteral("p"), 0, 1);
    // Both fields are stored before the window opens. Without the user input the prompt rule would
    // be refused with an alert, and without an old answer the clearing could not be seen.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RTask>(QStringLiteral("p-task"), [](RTask& task) {
            task.llmUserInput = QStringLiteral("What is said?");
            task.llmResponse = QStringLiteral("an old answer");
        });
    });
    addRole(QStringLiteral("r"), Rule::prompt, Result::popup);
    LLMEditWinViewModel& vm = openWindow(storedRole("r"));
    vm.runTest(vm.role());
    // Read before any events are processed, so the empty text comes from runTest and not from the
    // new answer arriving.
    EXPECT_EQ(ObjectStore::object<RTask>(QStringLiteral("p-task"))->llmResponse, QString());
    ASSERT_TRUE(spinUntil([&] { return port.textWindows.size() == 1; }));
    // Compares only the start, because the recording port adds a bar and the project id when one
    // is passed along.
    EXPECT_TRUE(port.textWindows.first().startsWith(QStringLiteral("Echo: What is said?")));
}

// Five rows, an odd number, show that the pattern starts with SPEAKER_01 and simply stops at the
// last row: rows 1, 3 and 5 get SPEAKER_01, rows 2 and 4 get SPEAKER_00.
TEST_F(RoleEditTest, SampleSpeakersAlternateInRowOrder) {
    addProject(QStringLiteral("p"), 0, 5);
    addRole(QStringLiteral("r"), Rule::selectedAll, Result::popup);
    openWindow(storedRole("r")).writeSampleSpeakers();
    QStringList speakers;
    for (const RSubtitle& row : taskRows(QStringLiteral("p-task")))
        speakers << row.speaker;
    EXPECT_EQ(speakers, (QStringList{"SPEAKER_01", "SPEAKER_00", "SPEAKER_01", "SPEAKER_00", "SPEAKER_01"}));
}

// Goes from one snapshot to two and back to one, checking that the last one left can never be
// deleted.
TEST_F(RoleEditTest, SnapshotDeletionAsksAndKeepsTheOnlyTask) {
    addProject(QStringLiteral("p"), 0, 2);
    addRole(QStringLiteral("r"), Rule::selectedAll, Result::popup);
    LLMEditWinViewModel& vm = openWindow(storedRole("r"));
    TaskEditorViewModel& editor = *vm.taskEditorViewModel();
    editor.refreshSnapshots();
    // A copy, so its id and time remain usable below after the stored task has been deleted.
    const RTask only = editor.task();
    EXPECT_FALSE(vm.canDeleteSnapshot(only));
    EXPECT_FALSE(vm.deleteSnapshot(only));
    // The refusal comes before the question: the user is not asked about a deletion that cannot
    // happen.
    EXPECT_TRUE(editorPort.questions.isEmpty());
    EXPECT_TRUE(ObjectStore::object<RTask>(only.taskId));

    RTask second;
    second.taskId = QStringLiteral("p-second");
    second.project = Link<RProject>(QStringLiteral("p"));
    // A minute later than the first, so the two snapshots have distinct times.
    second.createTime = only.createTime.addSecs(60);
    ObjectStore::write([&](WriteTxn& t) { t.add(second); });
    // The task was written straight to the store, so the list is refreshed before its size is
    // checked.
    editor.refreshSnapshots();
    ASSERT_EQ(editor.snapshots->size(), 2);
    editorPort.answer = false;
    EXPECT_FALSE(vm.deleteSnapshot(only));
    // Exactly one question so far, which belongs to this attempt. Answering no leaves both
    // snapshots in the list.
    EXPECT_EQ(editorPort.questions.size(), 1);
    EXPECT_EQ(editor.snapshots->size(), 2);
    editorPort.answer = true;
    EXPECT_TRUE(vm.deleteSnapshot(only));
    EXPECT_EQ(editor.snapshots->size(), 1);
    // The deleted task was the one being edited, so the editor has to move on to the remaining
    // one, which is now protected in its turn.
    EXPECT_EQ(editor.task().taskId, QStringLiteral("p-second"));
    EXPECT_FALSE(vm.canDeleteSnapshot(editor.task()));
}

// Imports five files one after another and checks for each the errors, the number of roles added
// and the resulting selection, then reads single fields back.
TEST_F(RoleEditTest, RoleFilesThroughTheConfigurationModel) {
    const QString folder = m_dir.path();
    struct Case {
        QString file;
        QByteArray text;
        QStringList names; // of the roles added and selected, in file order; none: refused
        // Separates a file that fails with an error from a valid one that holds no roles. Both
        // have an empty list of names.
        bool refused = false;
    };
    // The files cover text that is not JSON, a single object in place of an array, several roles,
    // an empty array, and a file name that decides the name and memo of its role.
    const Case cases[] = {
        {QStringLiteral("broken.json"), "{ not json", {}, true},
        {QStringLiteral("one.json"), R"({"name":"One","rule":9,"resultMode":10,"quick":"yes"})", {"One"}},
        {QStringLiteral("three.json"),
         R"([{"name":"C"},{"name":"A","rule":7},{"name":"B","fullLock":"1"}])",
         {"C", "A", "B"}},
        {QStringLiteral("empty.json"), "[]", {}},
        {QStringLiteral("llm_Easy_Read.json"),
         R"({"name":"Other","memo":"other","messageTemplate":"{{ text }}"})",
         {QStringLiteral("📋 ") + Texts::textEasyRead()}},
    };
    for (const Case& c : cases) {
        port.alerts.clear();
        port.errors.clear();
        // Counted afresh for each file, as the roles of earlier files stay in the database.
        const qint64 before = ObjectStore::count<RLLMRole>();
        writeFile(folder + u'/' + c.file, c.text);
        conf->importRoles(folder + u'/' + c.file);
        EXPECT_TRUE(port.alerts.isEmpty()) << c.file.toStdString();
        EXPECT_EQ(port.errors, c.refused ? QStringList{MText::sysNotAValidJsonFile()} : QStringList())
            << c.file.toStdString();
        EXPECT_EQ(ObjectStore::count<RLLMRole>(), before + c.names.size()) << c.file.toStdString();
        QStringList selected;
        for (const RLLMRole& role : conf->selectedRoles())
            selected << role.name;
        QStringList expected = c.names;
        // Selection lists in database order, which is the order of the file.
        EXPECT_EQ(selected, c.refused ? selected : expected) << c.file.toStdString();
    }
    // Calls first() without checking for a match, so it may be asked only for names the loop above
    // has imported.
    const auto byName = [](const QString& name) {
        return ObjectStore::objects<RLLMRole>(Query().where(QStringLiteral("name"), name)).first();
    };
    EXPECT_EQ(byName("One").rule, Rule::prompt);
    EXPECT_EQ(byName("One").resultRule, Result::popup);
    // The file holds the text "yes" and not a JSON boolean; likewise "1" for fullLock below. Both
    // must read as true.
    EXPECT_TRUE(byName("One").quickAccess);
    EXPECT_EQ(byName("A").rule, Rule::selectedAll);
    EXPECT_TRUE(byName("B").fullLock);
    const RLLMRole easy = byName(QStringLiteral("📋 ") + Texts::textEasyRead());
    // Name and memo come from the app's texts because of the file name, so "Other" and "other" are
    // dropped, while the template is still taken from the file.
    EXPECT_EQ(easy.memo, Texts::textImproveTheReadabilityOfTheLargeBlockOfText());
    EXPECT_EQ(easy.messageTemplate, QStringLiteral("{{ text }}"));
}

// Writes two differing roles to a file and reads them back as new roles, comparing them field by
// field with the originals.
TEST_F(RoleEditTest, ExportOfTwoRolesProposesTheirNamesAndImportsBack) {
    RLLMRole a = addRole(QStringLiteral("ka"), Rule::projectAllSrt, Result::srtc, QStringLiteral("{{ st.text }}"));
    RLLMRole b = addRole(QStringLiteral("kb"), Rule::textModeContent, Result::textModeRightAssiant);
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMRole>(QStringLiteral("ka"), [](RLLMRole& r) {
            r.name = QStringLiteral("A");
            // JSON allows a slash to be written escaped, so the text must come back as it was
            // whichever form the file uses.
            r.instructions = QStringLiteral("Answer A/B");
            r.fullLock = true;
            r.quickAccess = false;
        });
        t.modify<RLLMRole>(QStringLiteral("kb"), [](RLLMRole& r) {
            r.name = QStringLiteral("B");
            r.memo = QStringLiteral("memo b");
        });
    });
    // The names were changed directly in the store, so the model loads the roles again before they
    // are selected and exported.
    conf->loadRoles();
    conf->setSelectionRole({QStringLiteral("ka"), QStringLiteral("kb")});
    exportPath = m_dir.filePath(QStringLiteral("A_B.json"));
    conf->exportSelectedRoles();
    // The proposed name joins the role names with an underscore and adds the extension: "A" and
    // "B" give "A_B.json".
    EXPECT_EQ(proposedNames, QStringList{QStringLiteral("A_B.json")});
    conf->importRoles(*exportPath);
    // An import selects what it added, so this holds the two new roles and not the exported ones.
    const QList<RLLMRole> back = conf->selectedRoles();
    ASSERT_EQ(back.size(), 2);
    for (const RLLMRole& read : back) {
        // Matched by name, since an imported role gets a new key. The originals are still stored
        // under "ka" and "kb" for comparison.
        const RLLMRole original = storedRole(read.name == QStringLiteral("A") ? "ka" : "kb");
        EXPECT_NE(read.roleKey, original.roleKey);
        EXPECT_EQ(read.instructions, original.instructions);
        EXPECT_EQ(read.memo, original.memo);
        EXPECT_EQ(read.messageTemplate, original.messageTemplate);
        EXPECT_EQ(read.rule, original.rule);
        EXPECT_EQ(read.resultRule, original.resultRule);
        EXPECT_EQ(read.fullLock, original.fullLock);
        EXPECT_EQ(read.quickAccess, original.quickAccess);
        EXPECT_EQ(read.templateLock, original.templateLock);
    }
}
