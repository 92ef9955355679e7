// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/SnapshotViewModel.h"

#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "data/RModel.h"
#include "pipeline/SnapshotTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/TextFileDecoding.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

#include <QFile>

namespace {

// Gives each test a task of three rows with ids 1 to 3, of which the second is deleted. The
// helpers read the store directly, so the checks do not rest on what the view model reports.
class SnapshotViewModelTest : public EditorTest {
protected:
    SnapshotViewModelTest() {
        addRows({{1, 0, 1000, "one"}, {2, 1000, 2000, "two"}, {3, 2000, 3000, "three"}});
        // A row in another state than normal stays behind in every copy.
        writeRow(2, [](RSubtitle& row) { row.state = SubtitleState::deleted; });
    }
    // Returns the rows in every state, deleted ones included, which the deletion test relies on.
    // The order by oid makes the checks by index dependable.
    QList<RSubtitle> rowsOf(const QString& taskId) {
        return ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("taskId"), taskId).orderBy(QStringLiteral("oid")));
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // Only EXPECT fits here, because the ASSERT macros return nothing and this function
        // returns a path. The file is closed when the function ends, so a reader finds the bytes
        // complete.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Counts tasks in every state. A softly deleted version still counts, so an unchanged number
    // means that nothing was added.
    qsizetype taskCount() { return ObjectStore::objects<RTask>(Query()).size(); }
};

TEST_F(SnapshotViewModelTest, AFullCopyTakesOnlyNormalRowsWithNewIdsAndNamesItsSource) {
    TaskEditorViewModel& editor = open();
    SnapshotViewModel model(editor);
    model.snapshotName = "before edits";
    const std::optional<RTask> copy = model.createSnapshot();
    ASSERT_TRUE(copy);
    // Read back from the store, so the checks cover what was written and not just the returned
    // value.
    const RTask stored = *ObjectStore::object<RTask>(copy->taskId);
    EXPECT_EQ(stored.state, TaskState::finished);
    EXPECT_EQ(stored.snapshotName, "before edits");
    EXPECT_EQ(stored.snapshotFrom, MText::sysDefault());
    const QList<RSubtitle> rows = rowsOf(copy->taskId);
    // Rows 1 and 3 are copied and the deleted row 2 is not. Ids 1 to 3 are taken, so the copies
    // need ids above 3 and different from each other.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text, "one");
    EXPECT_EQ(rows[1].text, "three");
    EXPECT_GT(rows[0].id, 3);
    EXPECT_NE(rows[0].id, rows[1].id);
    // The editor keeps showing its task; the list has both, oldest first.
    EXPECT_EQ(editor.task().taskId, "task-1");
    ASSERT_TRUE(model.snapshots);
    ASSERT_EQ(model.snapshots->size(), 2);
    EXPECT_EQ(model.snapshots->last().taskId, copy->taskId);
    // The name stays for the next one.
    EXPECT_TRUE(model.createSnapshot());
    // The task itself and two copies. Two versions may therefore carry the same name.
    EXPECT_EQ(model.snapshots->size(), 3);
}

TEST_F(SnapshotViewModelTest, AnEmptyNameIsRefusedButSpacesAreAName) {
    TaskEditorViewModel& editor = open();
    SnapshotViewModel model(editor);
    model.snapshotName.clear();
    EXPECT_FALSE(model.createSnapshot());
    EXPECT_FALSE(model.createEmptySnapshot());
    EXPECT_EQ(port.alerts.size(), 2);
    EXPECT_TRUE(port.alerts[0].endsWith(Texts::textSnapshotNameCantBeEmpty()));
    // The two refusals left no half-made task behind: only the one being edited exists.
    EXPECT_EQ(taskCount(), 1);
    model.snapshotName = "  ";
    EXPECT_TRUE(model.createSnapshot());
    EXPECT_EQ(taskCount(), 2);
}

TEST_F(SnapshotViewModelTest, AnEmptyVersionSwitchesTheEditorToATableWithoutRows) {
    // Fills the source with finished work first. The empty values expected below then show that
    // the new version was reset and not simply copied.
    updateTask([](RTask& t) {
        t.transcription = "spoken";
        t.currentPrecent = 1.0f;
        t.totalUseTime = 40;
    });
    TaskEditorViewModel& editor = open();
    SnapshotViewModel model(editor);
    model.snapshotName = "live";
    const std::optional<RTask> empty = model.createEmptySnapshot();
    ASSERT_TRUE(empty);
    // The editor's change to the new version is complete only after this, so its task and rows are
    // checked afterwards.
    settle();
    const RTask stored = *ObjectStore::object<RTask>(empty->taskId);
    EXPECT_EQ(stored.state, TaskState::inited);
    EXPECT_EQ(stored.transcription, "");
    EXPECT_EQ(stored.currentPrecent, 0.0f);
    EXPECT_EQ(stored.totalUseTime, 0);
    EXPECT_TRUE(rowsOf(empty->taskId).isEmpty());
    EXPECT_EQ(editor.task().taskId, empty->taskId);
    EXPECT_TRUE(editor.subtitles().isEmpty());
    // The project's link to its latest task moves along with the editor.
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->latestTask.key(), empty->taskId);
}

TEST_F(SnapshotViewModelTest, SrtTextBecomesAVersionNumberedFromOneWithAWarningOnZeroLengthCues) {
    TaskEditorViewModel& editor = open();
    SnapshotViewModel model(editor);
    // The second cue starts and ends at three seconds. It is kept as a row with a warning, not
    // dropped, and the rest of the text is still accepted.
    const std::optional<RTask> version = model.saveSnapshot(
        "1\n00:00:01,000 --> 00:00:02,000\nfirst\n\n2\n00:00:03,000 --> 00:00:03,000\nno length\n", "imported");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->snapshotName, "imported");
    const QList<RSubtitle> rows = rowsOf(version->taskId);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].oid, 1.0);
    EXPECT_EQ(rows[1].oid, 2.0);
    EXPECT_EQ(rows[0].t0, 1000);
    EXPECT_FALSE(rows[0].warn);
    EXPECT_TRUE(rows[1].warn);
    EXPECT_EQ(rows[1].warnMsg, Texts::textRowStarttimeAndEndtimeLengh());
    // Ids go on after the largest in the database.
    EXPECT_EQ(rows[0].id, 4);
    // Neither switched nor listed by itself: its callers decide.
    EXPECT_EQ(editor.task().taskId, "task-1");
}

TEST_F(SnapshotViewModelTest, TextThatIsNoSrtThrowsAndStoresNothing) {
    TaskEditorViewModel& editor = open();
    SnapshotViewModel model(editor);
    // Nothing at all, plain prose, and a good cue followed by one cut off in its time line. The
    // last shows that a text is taken whole or not at all.
    for (const char* text : {"", "just some words\nand more", "1\n00:00:01,000 --> 00:00:02,000\nok\n\n2\n00:00:0"}) {
        EXPECT_THROW(model.saveSnapshot(QString::fromUtf8(text), "bad"), DomainError) << text;
        EXPECT_EQ(taskCount(), 1) << text;
    }
}

// Files a person may pick: what is stored, and what is said.
TEST_F(SnapshotViewModelTest, ImportingFilesStoresWhatReadsAndSaysWhyTheRestCannot) {
    TaskEditorViewModel& editor = open();
    SnapshotViewModel model(editor);
    const QByteArray cue = "1\n00:00:01,000 --> 00:00:02,000\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<QString> firstText; // none: refused with an alert
        QString note;                     // what a stored file's guessed encoding says
    };
    // In the Latin-1 bytes the letter after \xE9 is written as \x65, because a plain "e" is itself
    // a hex digit and would be read as part of the escape.
    const QList<Case> cases{
        {"bom.srt", "\xEF\xBB\xBF" + cue + "caf\xC3\xA9\n", QStringLiteral("café")},
        {"latin1.srt", cue + "caf\xE9 cr\xE8me br\xFBl\xE9\x65\n", QStringLiteral("café crème brûlée"),
         QStringLiteral("latin1.srt: Read as Windows-1252: the file does not name its encoding.")},
        {"empty.srt", QByteArray(), std::nullopt},
        {"notes.srt", "Shopping list\n- milk\n- bread\n", std::nullopt},
        {"cut.srt", cue + "ok\n\n2\n00:00:03,0", std::nullopt},
    };
    for (const Case& c : cases) {
        // Alerts from the case before are dropped, so the number and text checked below belong to
        // this file alone.
        port.alerts.clear();
        const qsizetype before = taskCount();
        const std::optional<RTask> task = model.importSnapshot(writeFile(c.name, c.bytes));
        if (c.firstText) {
            ASSERT_TRUE(task) << c.name;
            EXPECT_EQ(task->snapshotName, QFileInfo(c.name).completeBaseName());
            // value(0) gives a blank row when the list is empty, so a missing row shows up as a
            // wrong text and not as a crash.
            EXPECT_EQ(rowsOf(task->taskId).value(0).text, *c.firstText) << c.name;
            EXPECT_EQ(port.alerts, c.note.isEmpty() ? QStringList() : QStringList{Texts::textSnapshot() + "|" + c.note})
                << c.name;
        } else {
            EXPECT_FALSE(task) << c.name;
            EXPECT_EQ(taskCount(), before) << c.name;
            // A refused file gives exactly one alert, and that alert names the file. The number of
            // tasks stays the same.
            ASSERT_EQ(port.alerts.size(), 1) << c.name;
            EXPECT_TRUE(port.alerts[0].contains(c.name)) << port.alerts[0].toStdString();
        }
    }
    EXPECT_FALSE(model.importSnapshot(m_dir.filePath("missing.srt")));
    EXPECT_TRUE(port.alerts.last().contains(MText::sysCantReadContentOfFile()));
}

TEST_F(SnapshotViewModelTest, TheCurrentVersionCannotBeDeletedAndOthersGoSoftlyAfterTheQuestion) {
    TaskEditorViewModel& editor = open();
    SnapshotViewModel model(editor);
    model.snapshotName = "copy";
    const RTask copy = *model.createSnapshot();
    EXPECT_FALSE(model.canDelete(editor.task()));
    EXPECT_FALSE(model.deleteSnapshot(editor.task()));
    // The version open in the editor is refused before any question is put, so the person is not
    // asked about something that cannot happen.
    EXPECT_TRUE(port.questions.isEmpty());
    ASSERT_TRUE(model.canDelete(copy));
    port.answer = false;
    EXPECT_FALSE(model.deleteSnapshot(copy));
    // Answering no leaves the version as it was.
    EXPECT_EQ(ObjectStore::object<RTask>(copy.taskId)->state, TaskState::finished);
    port.answer = true;
    EXPECT_TRUE(model.deleteSnapshot(copy));
    EXPECT_EQ(port.questions.last(), MText::sysAreYouSureDelete() + " copy");
    // The version and its rows stay in the store with the deleted state. Only the list of versions
    // loses it and is down to the editor's own task.
    EXPECT_EQ(ObjectStore::object<RTask>(copy.taskId)->state, TaskState::deleted);
    for (const RSubtitle& row : rowsOf(copy.taskId))
        EXPECT_EQ(row.state, SubtitleState::deleted);
    ASSERT_TRUE(model.snapshots);
    EXPECT_EQ(model.snapshots->size(), 1);
}

TEST_F(SnapshotViewModelTest, SwitchingShowsTheVersionsRowsAndRenamingWritesAtOnce) {
    TaskEditorViewModel& editor = open();
    SnapshotViewModel model(editor);
    const RTask version = *model.saveSnapshot("1\n00:00:01,000 --> 00:00:02,000\nother\n", "srt");
    // saveSnapshot does not add its version to the list, so the list is loaded before switching.
    model.loadSnapshots();
    model.switchTo(version);
    settle();
    EXPECT_EQ(editor.task().taskId, version.taskId);
    ASSERT_EQ(editor.subtitles().size(), 1);
    EXPECT_EQ(editor.subtitles()[0].text, "other");
    model.rename(version, "renamed");
    EXPECT_EQ(ObjectStore::object<RTask>(version.taskId)->snapshotName, "renamed");
    // The mark is a flag that is flipped as a notice, so only a change of its value counts.
    // Entering the edit mode leaves it alone, and leaving the mode flips it.
    const bool mark = editor.projectWindowTitleMark;
    model.setEditMode(true);
    EXPECT_EQ(editor.projectWindowTitleMark, mark);
    model.setEditMode(false);
    EXPECT_NE(editor.projectWindowTitleMark, mark);
}

// The stream import names its version from the language catalogue.
TEST_F(SnapshotViewModelTest, AStreamVersionIsNamedAfterItsLanguageOrItsTitle) {
    // The stream names its language with the three-letter "fre". The catalogue entry turns that
    // into the name "French" and the code "fr".
    ObjectStore::write([](WriteTxn& txn) {
        RLang lang;
        lang.code = "fr";
        lang.iso6392 = "fre";
        lang.desc = "French";
        txn.put(lang);
    });
    struct Case {
        QString language;
        std::optional<QString> title;
        QString name;
        QString lang;
    };
    // A language found in the catalogue wins over the stream's title. An unknown one falls back to
    // the title, then to the code itself, and its language becomes "auto".
    const QList<Case> cases{{"fre", "Director", "French", "fr"},
                            {"xyz", "Commentary", "Commentary", "auto"},
                            {"xyz", std::nullopt, "xyz", "auto"}};
    for (const Case& c : cases) {
        TMediaSubtitleInfo info;
        info.language = c.language;
        info.title = c.title;
        const RTask task = createSnapshotTask(info, project, "1\n00:00:01,000 --> 00:00:02,500\nbonjour\n", false);
        EXPECT_EQ(task.snapshotName, c.name);
        EXPECT_EQ(task.lang, c.lang);
        // The only cue ends at 00:00:02,500, which is 2500 milliseconds.
        EXPECT_EQ(task.audioLen, 2500);
    }
}

TEST(SubtitleFileTextTest, ReadsUtf8AndGuessesOtherCharsets) {
    const auto text = [](const QByteArray& bytes) { return TextFileDecoding::decode(bytes).value().text; };
    EXPECT_EQ(text("\xEF\xBB\xBFhi"), "hi");
    EXPECT_EQ(text("\xC3\xA9t\xC3\xA9"), "été");
    // \xE9 followed by "j" is not valid UTF-8, so the charset has to be guessed. The end of
    // "façade" is written in escapes because its letters are hex digits.
    EXPECT_EQ(text("d\xE9j\xE0 vu, tr\xE8s bien, fa\xE7\x61\x64\x65"), "déjà vu, très bien, façade");
    // An empty file decodes to an empty text without an error. It is refused only at import, where
    // no cue is found in it.
    EXPECT_EQ(text(QByteArray()), "");
}

} // namespace
