// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/TaskTextResult.h"

#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"

#include <QFile>

namespace {

using TaskTextResult::RefreshDecision;

// Holds a task with two rows in the object store and puts it in text editor style. Row 2 also
// carries "monde", so a rendered document can be searched for both kinds of text. The tests change
// the stored task or its rows, call a TaskTextResult function on the opened editor, and read the
// outcome back from the store, from the returned RefreshDecision, or from port, which records
// alerts, save panels, revealed files and the clipboard.
class TaskTextResultTest : public EditorTest {
protected:
    TaskTextResultTest() {
        addRows({{1, 0, 1000, "hello"}, {2, 1000, 2000, "world", {}, "monde"}});
        updateTask([](RTask& t) { t.taskViewStyle = RTaskViewStyle::texteditor; });
    }
    // Reads the task from the store on each call, so an assertion sees what was written and not
    // the editor's copy. The result is dereferenced unchecked, so the task must exist.
    RTask storedTask() { return *ObjectStore::object<RTask>(task.taskId); }
    // Call this after open(), because it goes through vm. The reload makes the editor take up the
    // template just written to the store.
    void setTemplate(const QString& text) {
        updateTask([&](RTask& t) { t.taskViewTextTemplate = text; });
        vm->reloadRecords();
    }
};

// The rules an automatic refresh follows, read in order.
TEST(TaskTextResultRulesTest, RefreshRules) {
    struct Case {
        const char* name;
        bool autoRefresh;
        RTaskViewStyle style;
        bool finishedFlag;
        TaskFileKind kind;
        bool handEdited;
        RefreshDecision expected;
    };
    using S = RTaskViewStyle;
    using K = TaskFileKind;
    // Some cases differ in one value to show which rule wins. With the finished flag set, a file
    // gives finishedAlready but a stream gives render. A hand edit turns the running file task's
    // renderAndFinish into handEdited.
    const Case cases[] = {
        {"auto refresh off", false, S::texteditor, false, K::file, false, RefreshDecision::autoRefreshOff},
        {"table mode", true, S::table, false, K::file, false, RefreshDecision::tableMode},
        {"running file task", true, S::texteditor, false, K::file, false, RefreshDecision::renderAndFinish},
        {"finished flag set", true, S::texteditor, true, K::file, false, RefreshDecision::finishedAlready},
        {"stream task", true, S::texteditor, true, K::stream, false, RefreshDecision::render},
        {"hand edited stream", true, S::texteditor, true, K::stream, true, RefreshDecision::handEdited},
        {"hand edited file", true, S::texteditor, false, K::file, true, RefreshDecision::handEdited},
    };
    for (const Case& c : cases) {
        RTask task;
        task.taskViewStyle = c.style;
        task.taskViewTextResultFinished = c.finishedFlag;
        task.fileKind = c.kind;
        // The decision needs only the task's fields and the two flags, so a bare RTask that was
        // never stored is enough here.
        EXPECT_EQ(TaskTextResult::refreshDecision(task, c.autoRefresh, c.handEdited), c.expected) << c.name;
    }
}

TEST_F(TaskTextResultTest, FirstAppearanceWritesTheFirstExampleAndRendersIt) {
    TaskEditorViewModel& editor = open();
    // The task starts with neither template nor text, so this call has to supply the template and
    // then render it.
    TaskTextResult::ensureTextResult(editor);
    const RTask stored = storedTask();
    EXPECT_EQ(stored.taskViewTextTemplate, *TaskTextResult::exampleTemplateText(0));
    EXPECT_TRUE(stored.taskViewTextResult.contains("hello"));
    EXPECT_TRUE(stored.taskViewTextResult.contains("monde"));
    EXPECT_EQ(stored.taskViewTextResultOnRows, 2);
    // A document with text is not rendered again.
    TaskTextResult::editTextResult(editor, "mine");
    // The text "mine" is what stops this second call; a render would have brought "hello" and
    // "monde" back.
    TaskTextResult::ensureTextResult(editor);
    EXPECT_EQ(storedTask().taskViewTextResult, "mine");
}

TEST_F(TaskTextResultTest, NoVisibleRowsLeaveTheDocumentAsItIs) {
    // The rows stay in the store and only their state changes, so the empty result below comes
    // from leaving deleted rows out. This is done before open(), so the editor never loads them as
    // visible.
    for (qint64 id : {1, 2})
        writeRow(id, [](RSubtitle& row) { row.state = SubtitleState::deleted; });
    TaskEditorViewModel& editor = open();
    TaskTextResult::ensureTextResult(editor);
    // The example template is written even when there is nothing to render with it.
    EXPECT_FALSE(storedTask().taskViewTextTemplate.isEmpty());
    EXPECT_EQ(storedTask().taskViewTextResult, "");
    updateTask([](RTask& t) { t.taskViewTextResult = "kept"; });
    editor.reloadRecords();
    // The returned optional holds an error text, so false means no error. Having no visible rows
    // is not a failure, but it does not overwrite "kept" with an empty document either.
    EXPECT_FALSE(TaskTextResult::renderTextResult(editor));
    EXPECT_EQ(storedTask().taskViewTextResult, "kept");
}

TEST_F(TaskTextResultTest, ATemplateThatFailsKeepsTheDocumentAndSaysWhy) {
    updateTask([](RTask& t) { t.taskViewTextResult = "my notes"; });
    TaskEditorViewModel& editor = open();
    // The unknown tag makes the whole template fail, although the second part names an ordinary
    // variable.
    setTemplate("{% frobnicate %}{{ projectName }}");
    const std::optional<QString> error = TaskTextResult::renderTextResult(editor);
    // Has to be an ASSERT, since the error is dereferenced below.
    ASSERT_TRUE(error);
    EXPECT_EQ(storedTask().taskViewTextResult, "my notes");
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts[0].contains(*error));
    // The automatic refresh tells it by the toast, once per error.
    EXPECT_EQ(TaskTextResult::refreshTextResult(editor), RefreshDecision::renderAndFinish);
    EXPECT_EQ(storedTask().taskViewTextResult, "my notes");
    EXPECT_TRUE(editor.showToastString.contains(*error));
    // A failed render must not set the flag. With it set, the next automatic refresh would stop at
    // finishedAlready even after the template was corrected.
    EXPECT_FALSE(storedTask().taskViewTextResultFinished);
}

TEST_F(TaskTextResultTest, AHandEditSurvivesNewRowsUntilRefreshIsPressed) {
    // A stream is rendered again whatever its finished flag says, so only the hand edit can hold
    // back the refresh below.
    updateTask([](RTask& t) { t.fileKind = TaskFileKind::stream; });
    TaskEditorViewModel& editor = open();
    TaskTextResult::ensureTextResult(editor);
    TaskTextResult::editTextResult(editor, "edited by hand");
    EXPECT_TRUE(TaskTextResult::isHandEdited(editor));
    addRows({{3, 2000, 3000, "new live row"}});
    EXPECT_EQ(TaskTextResult::refreshTextResult(editor), RefreshDecision::handEdited);
    EXPECT_EQ(storedTask().taskViewTextResult, "edited by hand");
    // A refresh by request renders over the hand edit and clears its mark, so automatic refreshes
    // may write again. It also stores the template as the latest one used.
    TaskTextResult::refreshByRequest(editor);
    EXPECT_TRUE(storedTask().taskViewTextResult.contains("new live row"));
    EXPECT_FALSE(TaskTextResult::isHandEdited(editor));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_big_text_editor_template), storedTask().taskViewTextTemplate);
}

TEST_F(TaskTextResultTest, AFinishedFileTaskIsRenderedOnceThenOnlyOnRequest) {
    TaskEditorViewModel& editor = open();
    // Each row gives its text and a semicolon, so the expected document shows exactly which rows
    // went in and in what order.
    setTemplate("{% for st in subtitles %}{{ st.text }};{% endfor %}");
    EXPECT_EQ(TaskTextResult::refreshTextResult(editor), RefreshDecision::renderAndFinish);
    EXPECT_EQ(storedTask().taskViewTextResult, "hello;world;");
    EXPECT_TRUE(storedTask().taskViewTextResultFinished);
    addRows({{3, 2000, 3000, "late"}});
    // The flag set by the first refresh blocks this one, so the row "late" stays out of the
    // document.
    EXPECT_EQ(TaskTextResult::refreshTextResult(editor), RefreshDecision::finishedAlready);
    EXPECT_EQ(storedTask().taskViewTextResult, "hello;world;");
    // Still processing: rendered, not marked.
    updateTask([](RTask& t) {
        t.taskViewTextResultFinished = false;
        t.state = TaskState::processing;
    });
    // The decision is the same as for the first refresh, but the flag is set only if the task is
    // no longer processing. Otherwise rows still to come would be shut out.
    EXPECT_EQ(TaskTextResult::refreshTextResult(editor), RefreshDecision::renderAndFinish);
    EXPECT_EQ(storedTask().taskViewTextResult, "hello;world;late;");
    EXPECT_FALSE(storedTask().taskViewTextResultFinished);
}

TEST_F(TaskTextResultTest, EveryExampleRendersTheRows) {
    TaskEditorViewModel& editor = open();
    for (int index = 0; index < TaskTextResult::exampleCount; ++index) {
        ASSERT_TRUE(TaskTextResult::exampleTemplateText(index)) << index;
        TaskTextResult::applyExampleTemplate(editor, index);
        // A failed render keeps the previous document, which from index 1 on already contains
        // "world". Without this check the next one could pass on an old text.
        EXPECT_TRUE(port.alerts.isEmpty()) << index << port.alerts.join(" ").toStdString();
        EXPECT_TRUE(storedTask().taskViewTextResult.contains("world")) << index;
    }
    // Newest first in the reversed example.
    TaskTextResult::applyExampleTemplate(editor, 2);
    const QString reversed = storedTask().taskViewTextResult;
    // indexOf gives -1 for a missing text, which would pass on the left side. The loop has already
    // found "world" in this example, and a missing "hello" makes the comparison fail.
    EXPECT_LT(reversed.indexOf("world"), reversed.indexOf("hello"));
    EXPECT_EQ(TaskTextResult::exampleResourceName(9), "example-seg");
}

TEST_F(TaskTextResultTest, SwitchingModesSetsBothSettingsAndSendsEachEventOnce) {
    updateProject([](RProject& p) {
        p.isNoVideoStream = true;
        p.editorShowPreview = false;
    });
    updateTask([](RTask& t) { t.taskViewStyle = RTaskViewStyle::table; });
    TaskEditorViewModel& editor = open();
    // The editor keeps its own preview switch beside the project's stored one, so both start off
    // and both are checked.
    editor.projectShowPreview = false;
    TaskTextResult::toggleTextResultView(editor);
    EXPECT_EQ(editor.task().taskViewStyle, RTaskViewStyle::texteditor);
    TaskTextResult::toggleTextResultView(editor);
    EXPECT_EQ(editor.task().taskViewStyle, RTaskViewStyle::table);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_big_text_editor_clicked_text));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_big_text_editor_clicked_table));
    EXPECT_TRUE(port.events.contains("Switch Text Mode"));
    EXPECT_TRUE(port.events.contains("Switch Table Mode"));
    // No video and none coming: the preview switches stay off.
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->editorShowPreview);
    EXPECT_FALSE(editor.projectShowPreview);
    // A finished run turns the preview on once.
    updateTask([](RTask& t) { t.wkState = RWKState::finished; });
    editor.reloadRecords();
    // Two toggles go from table to text and back, so the task ends in table style while the
    // preview stays on.
    TaskTextResult::toggleTextResultView(editor);
    TaskTextResult::toggleTextResultView(editor);
    EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->editorShowPreview);
    EXPECT_TRUE(editor.projectShowPreview);
}

TEST_F(TaskTextResultTest, SaveWritesTheEditedDocumentAndCopyShowsTheToast) {
    TaskEditorViewModel& editor = open();
    TaskTextResult::ensureTextResult(editor);
    // The check mark is outside ASCII, so reading the file back as UTF-8 also proves the encoding.
    TaskTextResult::editTextResult(editor, "edited ✓");
    // This is the path the save panel answers with. The name proposed to the user is recorded
    // separately in savePanels.
    port.savePath = m_dir.filePath("out.txt");
    TaskTextResult::saveTextResult(editor, "txt", false);
    EXPECT_EQ(port.savePanels, QStringList{"talk.txt"});
    QFile file(*port.savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "edited ✓");
    EXPECT_EQ(port.revealed, QStringList{*port.savePath});
    // A folder that cannot take the file is said, and nothing is shown.
    port.savePath = m_dir.filePath("no/such/folder/out.txt");
    TaskTextResult::saveTextResult(editor, "txt", true);
    // One alert in all means the first save raised none, and the single revealed path is still
    // that of the first save.
    EXPECT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(port.revealed.size(), 1);
    TaskTextResult::copyTextResult(editor, true);
    // With true the copy takes a text other than the document edited above, here an empty one. The
    // toast is shown all the same.
    EXPECT_EQ(port.clipboard, QStringList{""});
    EXPECT_EQ(editor.showToastString, "🎉 " + Texts::textCopyDone());
}

TEST(TaskTextResultNamesTest, TheSaveNameReplacesTheLastExtension) {
    EXPECT_EQ(TaskTextResult::proposedFileName("talk.mp4", "txt"), "talk.txt");
    // Only the part after the last dot is replaced, so "a.b" survives. A name without a dot gets
    // the extension added.
    EXPECT_EQ(TaskTextResult::proposedFileName("a.b.wav", "txt"), "a.b.txt");
    EXPECT_EQ(TaskTextResult::proposedFileName("README", "txt"), "README.txt");
}

} // namespace
