// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Transcription.h"

using LoadTest = EditorTest;

TEST_F(LoadTest, OpensTheLiveRowsOfItsTaskInCueOrder) {
    // The first number of each row is its place in the order. The rows are stored as 2, 1, 3, so a
    // model that kept the order of insertion would fail.
    addRows({{2, 2000, 3000, "b"}, {1, 0, 1000, "a"}, {3, 4000, 5000, "c"}});
    addRows({{1, 0, 1000, "other task"}}, "task-2");
    auto rows = addRows({{4, 6000, 7000, "deleted"}});
    // Deleting sets a state and the row stays in the store, so loading has to leave it out by that
    // state.
    writeRow(rows[0].id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
    open();
    QStringList texts;
    for (const auto& r : vm->subtitles())
        texts << r.text;
    EXPECT_EQ(texts, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(vm->exportSRTToProjectSandboxCount, 1); // a file project writes its preview at once
}

// Edits by anyone reach the model, also after the query changed (task switch,
// search), and every change of the rows asks for the preview and big-text refresh.
TEST_F(LoadTest, RowsWrittenAfterLoadSwitchOrSearchReachTheModel) {
    auto rows = addRows({{1, 0, 1000, "one"}, {2, 1000, 2000, "two"}});
    open();
    // Opening may already have moved the mark, so the check below counts from here.
    const qint64 marks = vm->exportSubSRTMark;
    writeRow(rows[1].id, [](RSubtitle& r) { r.text = "TWO"; });
    addRows({{3, 2000, 3000, "three"}});
    settle();
    ASSERT_EQ(vm->subtitles().size(), 3);
    EXPECT_EQ(vm->subtitles()[1].text, "TWO");
    // Two writes before a single settle() still move the mark by two: it counts the changes, not
    // the rounds of delivery.
    EXPECT_EQ(vm->exportSubSRTMark, marks + 2);

    // The match ignores case, so "TWO" and "three" stay and "one" goes. The rows are narrowed
    // within the call, without a settle().
    vm->narrowRows({Query::cond(QStringLiteral("text"), Query::Op::containsNoCase, QStringLiteral("t"))});
    EXPECT_EQ(vm->subtitles().size(), 2);
    writeRow(rows[0].id, [](RSubtitle& r) { r.text = "tone"; });
    settle();
    EXPECT_EQ(vm->subtitles().size(), 3) << "a row that starts matching the search enters";
    writeRow(rows[0].id, [](RSubtitle& r) { r.text = "one"; });
    settle();
    EXPECT_EQ(vm->subtitles().size(), 2) << "and leaves when it stops";

    const RTask second = addTask("task-2", clock.current);
    auto other = addRows({{1, 0, 500, "x"}}, "task-2");
    // The switch loads the new rows at once and drops the search, as the row "x" shows although it
    // has no t in it.
    vm->switchTask(second);
    ASSERT_EQ(vm->subtitles().size(), 1);
    writeRow(other[0].id, [](RSubtitle& r) { r.text = "edited after switch"; });
    settle();
    EXPECT_EQ(vm->subtitles()[0].text, "edited after switch");
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->latestTask.key(), std::optional<QString>("task-2"));
}

TEST_F(LoadTest, RowsMovedByAnOrderChangeKeepTheCueOrder) {
    auto rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}, {3, 2000, 3000, "c"}});
    open();
    // The order value may be a fraction: 2.5 puts the row between 2 and 3 without renumbering the
    // others.
    writeRow(rows[0].id, [](RSubtitle& r) { r.oid = 2.5; });
    settle();
    QStringList texts;
    for (const auto& r : vm->subtitles())
        texts << r.text;
    EXPECT_EQ(texts, (QStringList{"b", "a", "c"}));
    // The lookup by id has to follow the new order as well; the last row is still at index 2.
    EXPECT_EQ(vm->rowSet().positionOfRow(rows[2].id), 2);
}

TEST_F(LoadTest, SwitchingWithASidNarrowsAndSelectsTheLastRow) {
    auto rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}, {3, 2000, 3000, "c"}});
    writeRow(rows[0].id, [](RSubtitle& r) { r.sid = 7; });
    writeRow(rows[1].id, [](RSubtitle& r) { r.sid = 7; });
    open();
    // The task is the one already open, so the effect comes from the 7 alone: rows a and b remain,
    // and b, the last of them, is selected after the delay.
    vm->switchTask(task, std::nullopt, 7);
    ASSERT_EQ(vm->subtitles().size(), 2);
    clock.advance(300);
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[1].id});
}

// The first fields are what the editor finds when it opens, the last three the sizes it should
// choose. A stored or video size of zero means not set, and an absent window means that its size
// is not known.
struct PaneCase {
    const char* name;
    double storedLeft, storedInspector, videoW, videoH;
    std::optional<QSizeF> window;
    std::optional<double> rememberedLeft;
    double left, inspector, up;
};

TEST_F(LoadTest, PaneSizesFollowTheProjectTheRememberedWidthOrTheWindow) {
    // With a window 1000 wide, a stored 2000 is cut to 850, which is 85%. A remembered 700 is too
    // wide there and gives 630, as a portrait video does, while a landscape video gets 700. A
    // stored inspector width of 200 is raised to 350.
    const QList<PaneCase> cases{
        {"stored width capped at 85% of the window", 2000, 0, 0, 0, QSizeF(1000, 800), {}, 850, 350, 240},
        {"remembered width too wide", 0, 0, 1920, 1080, QSizeF(1000, 800), 700, 630, 350, 240},
        {"portrait video", 0, 0, 1080, 1920, QSizeF(1000, 800), {}, 630, 350, 240},
        {"landscape video", 0, 0, 1920, 1080, QSizeF(1000, 800), {}, 700, 350, 240},
        {"no window: the settings", 0, 0, 1920, 1080, {}, {}, 700, 350, 300},
        {"narrow stored inspector", 0, 200, 0, 0, {}, {}, 700, 350, 300},
    };
    for (const PaneCase& c : cases) {
        // Clears the settings of the previous case, since a width remembered there would otherwise
        // decide this one too.
        UserDefaults::standard().removePersistentDomain();
        updateProject([&](RProject& p) {
            p.editorLeftWidth = c.storedLeft;
            p.inspectorLeftWidth = c.storedInspector;
            p.videoWidth = c.videoW;
            p.videoHeight = c.videoH;
        });
        // The width is remembered per video size. The key ends in width and height written
        // together, so 1920 by 1080 ends in 19201080.
        if (c.rememberedLeft)
            UserDefaults::standard().setObject("editor_pane_width.PLW" + QString::number(qint64(c.videoW)) +
                                                   QString::number(qint64(c.videoH)),
                                               *c.rememberedLeft);
        reopen(c.window);
        EXPECT_DOUBLE_EQ(vm->projectLeftWidth, c.left) << c.name;
        EXPECT_DOUBLE_EQ(vm->inspectorLeftWidth, c.inspector) << c.name;
        EXPECT_DOUBLE_EQ(vm->projectUpHeight, c.up) << c.name;
    }
}

TEST_F(LoadTest, ALiveStreamKeepsTheBaseTabWritesNoPreviewAndShowsNewestFirstOnlyWhenAsked) {
    // Asks for the memo tab, so that a live stream opening on the base tab shows the setting being
    // passed over. The same setting takes effect at the end, when the project is a file.
    SettingsStore::write(SettingsKey::inspector_default_tab, InspectorViewObject::memo);
    updateProject([](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    open();
    EXPECT_EQ(vm->inspectorView, InspectorViewObject::base);
    EXPECT_EQ(vm->exportSRTToProjectSandboxCount, 0);
    EXPECT_FALSE(vm->isLatestOnTop);
    // Newest first needs both this flag and a live stream. The flag stays on when the project
    // becomes a file below, and the order still goes back.
    updateProject([](RProject& p) { p.editorOrderOid = true; });
    reopen();
    EXPECT_TRUE(vm->isLatestOnTop);
    updateProject([](RProject& p) { p.fileKind = ProjectFileKind::file; });
    reopen();
    EXPECT_EQ(vm->inspectorView, InspectorViewObject::memo);
    EXPECT_FALSE(vm->isLatestOnTop) << "newest first is for live streams only";
}

TEST_F(LoadTest, SearchKeysAndSpeakersComeFromTheSettings) {
    // The whole text is trimmed, the lines are not.
    SettingsStore::write(SettingsKey::search_replace_conf, QStringLiteral("  a b \n\nfoo-->bar-->baz\nx-->\n"));
    SettingsStore::write(SettingsKey::latest_speakers, QStringLiteral("Ann;; Bob;"));
    open();
    // Trimming the whole text removes the leading spaces, but the space after "a b" is followed by
    // a newline and stays. The blank line is skipped, the third piece baz is dropped, and "x-->"
    // gives an empty replacement where a line without an arrow gives none.
    EXPECT_EQ(vm->searchKeys, (QList<SearchKeyOption>{{"a b ", std::nullopt}, {"foo", "bar"}, {"x", ""}}));
    // Empty names between or after semicolons are dropped, but a name is not trimmed, so Bob keeps
    // his leading space.
    EXPECT_EQ(vm->projectSpeakers, (QStringList{"Ann", " Bob"}));
}

TEST_F(LoadTest, APausedTaskAtFullProgressIsRepairedOnce) {
    // Only full progress counts: at 0.999 the task stays paused, at 1.0 it becomes finished. The
    // state is set back to paused in each round, so the second does not depend on the first.
    for (float progress : {0.999f, 1.0f}) {
        updateTask([&](RTask& t) {
            t.state = TaskState::paused;
            t.currentPrecent = progress;
        });
        // The repair is part of opening, so the editor is opened anew after each change to the
        // task.
        reopen();
        const TaskState expected = progress == 1.0f ? TaskState::finished : TaskState::paused;
        EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->state, expected) << progress;
    }
}

// Chapters at 0 s and 65 s over rows 0-30, 30-64 and 66-90 s: no row holds
// 65 s, so the first row starting after it takes the second chapter.
TEST_F(LoadTest, ChaptersAreLinkedToRowsWhenTheEditorOpens) {
    // Row times are in milliseconds and chapter times in seconds, so the chapter at 65 falls into
    // the gap between 64000 and 66000.
    auto rows = addRows({{1, 0, 30000, "a"}, {2, 30000, 64000, "b"}, {3, 66000, 90000, "c"}});
    ObjectStore::write([&](WriteTxn& txn) {
        RChapter first;
        first.id = 1;
        first.projectId = project.projectId;
        first.startTime = 0;
        first.endTime = 65;
        txn.add(first);
        RChapter second = first;
        second.id = 2;
        second.startTime = 65;
        // Cleared because the copy of the first chapter brought its end of 65 along, which is
        // where this one starts.
        second.endTime = std::nullopt;
        second.mOrder = 1;
        txn.add(second);
    });
    // A wrong link set on purpose: row b ends before the second chapter begins. Opening must
    // remove it as well as add the right ones.
    writeRow(rows[1].id, [](RSubtitle& r) { r.chapter = Link<RChapter>(qint64(2)); });
    open();
    EXPECT_EQ(stored(rows[0].id).chapter.key(), std::optional<qint64>(1));
    EXPECT_EQ(stored(rows[1].id).chapter.key(), std::nullopt);
    EXPECT_EQ(stored(rows[2].id).chapter.key(), std::optional<qint64>(2));
}

// A project without chapters of its own: the row that names another
// project's chapter lets it go, the others are left as they were.
TEST_F(LoadTest, WithoutChaptersARowsLinkToAnotherProjectsChapterIsCleared) {
    auto rows = addRows({{1, 0, 30000, "a"}, {2, 30000, 64000, "b"}});
    ObjectStore::write([&](WriteTxn& txn) {
        RChapter elsewhere;
        elsewhere.id = 7;
        // The chapter does exist in the store, so the link is cleared because of the project it
        // belongs to and not because its target is missing.
        elsewhere.projectId = QStringLiteral("another-project");
        elsewhere.startTime = 0;
        txn.add(elsewhere);
    });
    writeRow(rows[1].id, [](RSubtitle& r) { r.chapter = Link<RChapter>(qint64(7)); });
    open();
    EXPECT_EQ(stored(rows[1].id).chapter.key(), std::nullopt);
    EXPECT_EQ(stored(rows[1].id).text, QStringLiteral("b")) << "only the link is rewritten";
    EXPECT_EQ(stored(rows[0].id).chapter.key(), std::nullopt);
    EXPECT_EQ(stored(rows[0].id).text, QStringLiteral("a"));
}
