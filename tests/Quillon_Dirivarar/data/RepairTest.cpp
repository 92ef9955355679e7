// SPDX-License-Identifier: GPL-3.0-or-later
#include "DBServiceFixture.h"

#include "data/FileDBHelper.h"
#include "data/LLMRTables.h"
#include "data/RChapter.h"
#include "data/RChunk.h"
#include "data/RDict.h"
#include "data/REditorHistory.h"
#include "data/RFile.h"
#include "data/RMediaFormat.h"
#include "data/RSearchKey.h"
#include "data/RTask.h"

#include <functional>

// Checks the steps that put records right at launch after the program ended in the middle of its
// work. Each test stores records in the state such an end leaves behind, calls the ProjectDBHelper
// or FileDBHelper steps, and reads the records back from ObjectStore, so only what reached the
// store counts. Tests that need both state repairs call fixProjectStates before fixTaskStates. The
// state tests are mostly tables whose rows hold the input next to the expected result, and all
// rows are stored before the step runs once over them. The purge tests instead check what
// purgeDeletedRecords removes, what it keeps and which links it clears.
TEST_F(DBServiceTest, InterruptedProjectsComeBackToRest) {
    struct Case {
        const char* id;
        std::function<void(RProject&)> before;
        std::function<void(RProject&)> after; // applied to "before" to get the expected record
    };
    const Case cases[] = {
        {"extracting",
         [](RProject& p) {
             // A project caught while reading its media goes back to inited, loses its extra state
             // and gets the reading note. The video extracting case below ends the same way.
             p.state = ProjectState::audioExtracting;
             p.extraState = QStringLiteral("x");
         },
         [](RProject& p) {
             p.state = ProjectState::inited;
             p.extraState.reset();
             p.stateMsg = ProjectDBHelper::interruptedReadingNote();
         }},
        {"queued", [](RProject& p) { p.state = ProjectState::queued; },
         [](RProject& p) {
             p.state = ProjectState::waitExec;
             p.stateMsg = ProjectDBHelper::interruptedQueueNote();
         }},
        {"detecting", [](RProject& p) { p.state = ProjectState::audioLangDetecting; },
         [](RProject& p) { p.state = ProjectState::waitExec; }},
        {"fetching",
         [](RProject& p) {
             // The address state and the project state are repaired apart from each other: the
             // fetch becomes pause while finished stays as it is.
             p.urlState = URLProjectState::fetchingInfo;
             p.state = ProjectState::finished;
         },
         [](RProject& p) { p.urlState = URLProjectState::pause; }},
        {"stopping", [](RProject& p) { p.urlStateDownloading = URLProjectStateDownloading::stopping; },
         [](RProject& p) { p.urlStateDownloading = URLProjectStateDownloading::normal; }},
        {"mailing", [](RProject& p) { p.autoEmailState = RSendMailState::error; },
         [](RProject& p) { p.autoEmailState = RSendMailState::idle; }},
        {"adding video",
         [](RProject& p) {
             p.isAddingVideoStream = true;
             p.stateMsg = QStringLiteral("adding");
         },
         [](RProject& p) {
             p.isAddingVideoStream = false;
             // Assigning QString() leaves the optional holding an empty text, unlike reset(),
             // which leaves it without a value. The repair is expected to write the former here.
             p.stateMsg = QString();
         }},
        {"exporting", [](RProject& p) { p.exportState = QStringLiteral("e"); },
         [](RProject& p) { p.exportState.reset(); }},
        {"video extracting", [](RProject& p) { p.state = ProjectState::videoExtracting; },
         [](RProject& p) {
             p.state = ProjectState::inited;
             p.stateMsg = ProjectDBHelper::interruptedReadingNote();
         }},
        // A run that was under way waits to be started again, as after a cancelled run.
        {"running", [](RProject& p) { p.state = ProjectState::running; },
         [](RProject& p) { p.state = ProjectState::waitExec; }},
        {"waiting", [](RProject& p) { p.state = ProjectState::waitExec; }, [](RProject&) {}},
        {"translating", [](RProject& p) { p.state = ProjectState::autoTranslating; }, [](RProject&) {}},
        {"finished", [](RProject& p) { p.state = ProjectState::finished; }, [](RProject&) {}},
    };
    QList<RProject> expected;
    // The order matters: the record is stored as the interruption left it, and only then does
    // after() turn the local copy into the expected one. A case with an empty after() states that
    // the repair must leave the record alone, as with autoTranslating.
    for (const auto& c : cases) {
        RProject p;
        p.projectId = QString::fromLatin1(c.id);
        c.before(p);
        add(p);
        c.after(p);
        expected.append(p);
    }
    ProjectDBHelper::fixProjectStates();
    // Whole records are compared, not just the state, so a repair that touches some other field of
    // a project fails as well.
    for (const auto& e : expected)
        EXPECT_EQ(*ObjectStore::object<RProject>(e.projectId), e) << e.projectId.toStdString();
}

// Covers tasks without any project. States that mean work in progress become paused, resting
// states stay, and the two other state fields are repaired whatever the main state is.
TEST_F(DBServiceTest, InterruptedTasksArePausedAndShownInOneLaunch) {
    struct Case {
        const char* id;
        TaskState state;
        bool showText;
        RWKState wk;
        TaskStreamState stream;
        // There is no column for showText after the repair, because every task must end up shown.
        TaskState stateAfter;
        RWKState wkAfter;
        TaskStreamState streamAfter;
    };
    using S = TaskState;
    // Only the last row starts with the other two states active: a finished task stays finished
    // while its wkState goes from processing to pause and its streamState from recording to
    // inited.
    const Case cases[] = {
        {"processing", S::processing, true, RWKState::inited, TaskStreamState::inited, S::paused, RWKState::inited,
         TaskStreamState::inited},
        {"hidden processing", S::processing, false, RWKState::inited, TaskStreamState::inited, S::paused,
         RWKState::inited, TaskStreamState::inited},
        {"hidden finished", S::finished, false, RWKState::inited, TaskStreamState::inited, S::finished,
         RWKState::inited, TaskStreamState::inited},
        {"uploading", S::uploading, true, RWKState::inited, TaskStreamState::inited, S::paused, RWKState::inited,
         TaskStreamState::inited},
        {"analytics", S::processingAnalytics, true, RWKState::inited, TaskStreamState::inited, S::paused,
         RWKState::inited, TaskStreamState::inited},
        {"hidden analytics", S::processingAnalytics, false, RWKState::inited, TaskStreamState::inited, S::paused,
         RWKState::inited, TaskStreamState::inited},
        {"inited", S::inited, true, RWKState::inited, TaskStreamState::inited, S::inited, RWKState::inited,
         TaskStreamState::inited},
        {"finished", S::finished, true, RWKState::processing, TaskStreamState::recording, S::finished, RWKState::pause,
         TaskStreamState::inited},
    };
    for (const auto& c : cases) {
        RTask t;
        t.taskId = QString::fromLatin1(c.id);
        t.state = c.state;
        t.showText = c.showText;
        t.wkState = c.wk;
        t.streamState = c.stream;
        add(t);
    }
    ProjectDBHelper::fixTaskStates();
    for (const auto& c : cases) {
        const RTask t = *ObjectStore::object<RTask>(QString::fromLatin1(c.id));
        EXPECT_EQ(t.state, c.stateAfter) << c.id;
        EXPECT_TRUE(t.showText) << c.id;
        EXPECT_EQ(t.wkState, c.wkAfter) << c.id;
        EXPECT_EQ(t.streamState, c.streamAfter) << c.id;
    }
    // The next launch finds nothing left to repair.
    const QList<RTask> afterFirst = ObjectStore::objects<RTask>();
    // The repair must be repeatable: a task it has already paused has to come through a second
    // pass unchanged, field by field.
    ProjectDBHelper::fixTaskStates();
    EXPECT_EQ(ObjectStore::objects<RTask>(), afterFirst);
}

// A project whose task a run was working on says, at the next launch, that
// the run was cut off (its start button runs it again), and, when the run had
// stored rows its engine goes on after, that they are kept; one whose task
// was at rest, or that was deleted, says nothing new.
TEST_F(DBServiceTest, AProjectWhoseRunWasCutOffSaysSo) {
    // The three possible outcomes for the project's message: no note from the repair, the plain
    // cut-off note, or the note that stored rows are kept.
    enum class Told { nothing, cutOff, rowsKept };
    const struct {
        const char* id;
        TaskState state;
        ProjectState project;
        Told told;
        // Rows of the table that name no engine get localWhisper, and those that name no row state
        // store no subtitle at all.
        TranscribeEngine engine = TranscribeEngine::localWhisper;
        std::optional<SubtitleState> row = std::nullopt; // a row the run stored
    } cases[] = {
        {"cut-off", TaskState::processing, ProjectState::running, Told::cutOff},
        {"cut-off-translating", TaskState::autoTranslating, ProjectState::running, Told::cutOff},
        {"cut-off-translating-rows", TaskState::autoTranslating, ProjectState::running, Told::rowsKept,
         TranscribeEngine::localWhisper, SubtitleState::normal},
        {"cut-off-whisper-rows", TaskState::processing, ProjectState::running, Told::rowsKept,
         TranscribeEngine::localWhisper, SubtitleState::normal},
        {"cut-off-recognizer-rows", TaskState::processingAnalytics, ProjectState::running, Told::rowsKept,
         TranscribeEngine::apple, SubtitleState::normal},
        {"cut-off-erased-rows", TaskState::processing, ProjectState::running, Told::cutOff, TranscribeEngine::apple,
         SubtitleState::deleted},
        {"cut-off-parakeet-rows", TaskState::processing, ProjectState::running, Told::rowsKept,
         TranscribeEngine::parakeet, SubtitleState::normal},
        // Its next run starts the file over.
        {"cut-off-variant-rows", TaskState::processing, ProjectState::running, Told::cutOff,
         TranscribeEngine::whisperkit, SubtitleState::normal},
        {"paused", TaskState::paused, ProjectState::waitExec, Told::nothing},
        {"finished", TaskState::finished, ProjectState::finished, Told::nothing},
        {"deleted", TaskState::processing, ProjectState::deleted, Told::nothing},
    };
    // Counts across all cases, not per task, so that each stored subtitle has an id of its own.
    qint64 rowId = 1;
    for (const auto& c : cases) {
        RProject p;
        p.projectId = QString::fromLatin1(c.id);
        p.state = c.project;
        RTask t;
        t.taskId = p.projectId + QStringLiteral("-task");
        t.state = c.state;
        t.engine = c.engine;
        // The project's latestTask stays unset, so the task's own link is what ties the two
        // records together.
        t.project = Link<RProject>::to(p);
        add(p);
        add(t);
        // A subtitle is stored even when its state is deleted. The erased-rows case relies on
        // this: the row exists, yet it must not count as kept, so the project gets the plain note.
        if (c.row) {
            RSubtitle row;
            row.id = rowId++;
            row.taskId = t.taskId;
            row.projectId = p.projectId;
            row.state = *c.row;
            row.text = QStringLiteral("stored before the end");
            add(row);
        }
    }
    // In the first test a running project without a task gets no note from fixProjectStates. Here
    // each project has a task, and the note is checked after both steps have run.
    ProjectDBHelper::fixProjectStates();
    ProjectDBHelper::fixTaskStates();
    for (const auto& c : cases) {
        const RProject p = *ObjectStore::object<RProject>(QString::fromLatin1(c.id));
        // Text other than the two notes counts as nothing, which is why the failure message prints
        // the text that was found.
        Told told = Told::nothing;
        if (p.stateMsg == ProjectDBHelper::interruptedRunNote())
            told = Told::cutOff;
        else if (p.stateMsg == ProjectDBHelper::interruptedRunKeptRowsNote())
            told = Told::rowsKept;
        EXPECT_EQ(told, c.told) << c.id << ": " << p.stateMsg.value_or(QString()).toStdString();
    }
    // The comparisons above take the notes from the helper itself and would pass with any wording,
    // so the exact texts are fixed here.
    EXPECT_EQ(ProjectDBHelper::interruptedRunNote(),
              QStringLiteral("The last run was cut off when the program ended. Start it to run it again."));
    EXPECT_EQ(ProjectDBHelper::interruptedRunKeptRowsNote(),
              QStringLiteral("The last run was cut off when the program ended; the rows it had stored are kept. "
                             "Start it to go on from where it stopped."));
}

// Work the program's end cut off before any run: media being prepared, a
// subtitle file whose rows went to a task its project was not yet given, the
// projects waiting in the run queue. Each says so at the next launch and
// waits for its button, the half-read task gone; a project at rest (one just
// reset too), an address and the system's own projects say nothing.
TEST_F(DBServiceTest, AReadingOrAQueueTheProgramsEndCutOffSaysSo) {
    const QString reading = ProjectDBHelper::interruptedReadingNote();
    const QString queued = ProjectDBHelper::interruptedQueueNote();
    // Says how the case's task is stored: none is not stored at all, linked is also the project's
    // latestTask, unlinked points to the project but is not pointed back to, and deleted is an
    // unlinked one already marked deleted.
    enum class Task { none, linked, unlinked, deleted };
    // The importing srt row is the pattern to compare with: inited, a file, a user's project, an
    // unlinked task. The address, system and with rows cases each change one of these (kind, type,
    // link) and must get no note; so must reset and not yet read, whose task is deleted or absent.
    const struct {
        const char* id;
        ProjectState state;
        ProjectFileKind kind;
        ProjectType type;
        Task task;
        ProjectState stateAfter;
        QString told;
    } cases[] = {
        {"extracting", ProjectState::audioExtracting, ProjectFileKind::file, ProjectType::user, Task::none,
         ProjectState::inited, reading},
        {"importing srt", ProjectState::inited, ProjectFileKind::file, ProjectType::user, Task::unlinked,
         ProjectState::inited, reading},
        {"queued", ProjectState::queued, ProjectFileKind::file, ProjectType::user, Task::linked, ProjectState::waitExec,
         queued},
        {"reset",
         ProjectState::inited,
         ProjectFileKind::srt,
         ProjectType::user,
         Task::deleted,
         ProjectState::inited,
         {}},
        {"not yet read",
         ProjectState::inited,
         ProjectFileKind::file,
         ProjectType::user,
         Task::none,
         ProjectState::inited,
         {}},
        {"address",
         ProjectState::inited,
         ProjectFileKind::url,
         ProjectType::user,
         Task::unlinked,
         ProjectState::inited,
         {}},
        {"system",
         ProjectState::inited,
         ProjectFileKind::file,
         ProjectType::system,
         Task::unlinked,
         ProjectState::inited,
         {}},
        {"with rows",
         ProjectState::inited,
         ProjectFileKind::file,
         ProjectType::user,
         Task::linked,
         ProjectState::inited,
         {}},
        {"waiting",
         ProjectState::waitExec,
         ProjectFileKind::file,
         ProjectType::user,
         Task::none,
         ProjectState::waitExec,
         {}},
    };
    for (const auto& c : cases) {
        RProject p;
        p.projectId = QString::fromLatin1(c.id);
        p.state = c.state;
        p.fileKind = c.kind;
        p.type = c.type;
        // The task is built for every case but written only when the case has one, so for none it
        // is simply dropped.
        RTask t;
        t.taskId = p.projectId + QStringLiteral("-task");
        // The linked and unlinked tasks are both finished, so the task's state alone cannot tell a
        // half-read file from a complete one; the missing link from the project does.
        t.state = c.task == Task::deleted ? TaskState::deleted : TaskState::finished;
        t.project = Link<RProject>::to(p);
        if (c.task == Task::linked)
            p.latestTask = Link<RTask>::to(t);
        // Both records go into one transaction, so the store never shows a project whose
        // latestTask names a task that is not there yet.
        ObjectStore::write([&](WriteTxn& txn) {
            txn.put(p);
            if (c.task != Task::none)
                txn.put(t);
        });
    }
    ProjectDBHelper::fixProjectStates();
    ProjectDBHelper::fixTaskStates();
    for (const auto& c : cases) {
        const RProject p = *ObjectStore::object<RProject>(QString::fromLatin1(c.id));
        EXPECT_EQ(p.state, c.stateAfter) << c.id;
        // A message without a value and an empty one count as the same here, which lets the silent
        // cases use {} for the expected text.
        EXPECT_EQ(p.stateMsg.value_or(QString()), c.told) << c.id;
    }
    // The half-read task is only marked deleted and can still be read; removing marked tasks is
    // the work of purgeDeletedRecords.
    EXPECT_EQ(ObjectStore::object<RTask>(QStringLiteral("importing srt-task"))->state, TaskState::deleted);
    // The counterpart with the link from its project keeps its task untouched.
    EXPECT_EQ(ObjectStore::object<RTask>(QStringLiteral("with rows-task"))->state, TaskState::finished);
    // A second launch says it once, not twice.
    ProjectDBHelper::fixProjectStates();
    // After the first pass this project is at waitExec and the other one's task is marked deleted,
    // so what set off the notes is gone. The exact comparison fails if the second pass clears a
    // note or adds to it.
    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("queued"))->stateMsg, queued);
    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("importing srt"))->stateMsg, reading);
}

// A run the program's end cut short: whisper.cpp goes on from where it
// stopped, so its share stays; the system recognizer goes on after its last
// stored row, so the share those rows reach shows (none without rows); the
// other engines start over, so none shows as done.
TEST_F(DBServiceTest, ARunThatStartsOverShowsNoShareDone) {
    // All cases start from the same share, 0.686, and the same remaining time; only the engine and
    // the reach of the stored rows differ.
    const struct {
        const char* id;
        TranscribeEngine engine;
        float percentAfter;
        qint64 rowsReach = 0; // the task's position: the end of its last stored row
    } cases[] = {
        {"whisper", TranscribeEngine::localWhisper, 0.686f},
        {"recognizer", TranscribeEngine::apple, 0.0f},
        {"recognizer with rows", TranscribeEngine::apple, 0.25f, 45000},
        {"deepgram", TranscribeEngine::deepgram, 0.0f},
    };
    for (const auto& c : cases) {
        RTask t;
        t.taskId = QString::fromLatin1(c.id);
        t.engine = c.engine;
        t.state = TaskState::processing;
        t.currentPrecent = 0.686f;
        t.currentRemainTime = 40.0;
        t.audioLen = 180000;
        // Stays 0 in the cases that give no reach, which for the recognizer means there is nothing
        // to go on from.
        t.currentT1 = c.rowsReach;
        add(t);
    }
    ProjectDBHelper::fixTaskStates();
    for (const auto& c : cases) {
        const RTask t = *ObjectStore::object<RTask>(QString::fromLatin1(c.id));
        EXPECT_EQ(t.state, TaskState::paused) << c.id;
        EXPECT_FLOAT_EQ(t.currentPrecent, c.percentAfter) << c.id;
        // The remaining time goes together with the share: it is dropped when the share falls to 0
        // and must still be present otherwise. Its value is not checked.
        EXPECT_EQ(t.currentRemainTime.has_value(), c.percentAfter > 0) << c.id;
    }
}

TEST_F(DBServiceTest, UnfinishedAndPlayingFiles) {
    // Stores a file and returns the id from the record that add() gives back, since the local one
    // was never given an id.
    auto file = [&](RFileState state, bool deleted) {
        RFile f;
        f.state = state;
        f.deleted = deleted;
        return add(f).id;
    };
    const qint64 recording = file(RFileState::recording, false);
    const qint64 merging = file(RFileState::merging, false);
    const qint64 playing = file(RFileState::playing, false);
    // Its state is a resting one, so the deleted flag alone must be enough for the file to be
    // removed.
    const qint64 marked = file(RFileState::inited, true);
    const qint64 kept = file(RFileState::pause, false);
    // Both steps run before anything is checked, so the results below also show that neither
    // undoes or disturbs the other's work.
    FileDBHelper::deleteUnfinishedFiles();
    FileDBHelper::fixPlayingFiles();
    // A recording left unfinished has its file on the disk: the recording's
    // own launch step keeps it, this one leaves it alone.
    EXPECT_EQ(ObjectStore::object<RFile>(recording)->state, RFileState::recording);
    // A merge cut short leaves nothing to keep, so the record itself goes. The playing file below
    // stays and is only set back to inited.
    EXPECT_FALSE(ObjectStore::object<RFile>(merging));
    EXPECT_FALSE(ObjectStore::object<RFile>(marked));
    EXPECT_EQ(ObjectStore::object<RFile>(playing)->state, RFileState::inited);
    EXPECT_EQ(ObjectStore::object<RFile>(kept)->state, RFileState::pause);
}

// Builds one store with removable and surviving records side by side and purges once, so a
// condition that is too wide shows as a missing survivor.
TEST_F(DBServiceTest, PurgeRemovesMarkedRecordsAndClearsLinksToThem) {
    RTask gone;
    gone.taskId = QStringLiteral("gone");
    gone.state = TaskState::deleted;
    add(gone);
    RTask kept;
    kept.taskId = QStringLiteral("kept");
    add(kept);
    RProject linking;
    linking.projectId = QStringLiteral("linking");
    // The project itself is not marked, so it has to survive the purge while its link to the
    // removed task becomes null.
    linking.latestTask = Link<RTask>::to(gone);
    add(linking);
    RProject tmp;
    tmp.projectId = QStringLiteral("tmp");
    // Finished and not marked deleted: this project must go for its type alone.
    tmp.type = ProjectType::tmp;
    tmp.state = ProjectState::finished;
    add(tmp);
    RProject deletedProject;
    deletedProject.projectId = QStringLiteral("deleted");
    deletedProject.state = ProjectState::deleted;
    add(deletedProject);

    // Both subtitles belong to the task that is kept, so the row's own state is what decides
    // between them.
    RSubtitle deletedRow = row(QStringLiteral("kept"), 1);
    deletedRow.state = SubtitleState::deleted;
    const qint64 deletedRowId = add(deletedRow).id;
    const qint64 liveRowId = add(row(QStringLiteral("kept"), 2)).id;
    RMediaFormat tmpFormat;
    tmpFormat.id = QStringLiteral("f-tmp");
    // For formats the state tmp is what marks them for removal; the second format keeps its
    // default state and stays.
    tmpFormat.state = RStreamState::tmp;
    add(tmpFormat);
    RMediaFormat activeFormat;
    activeFormat.id = QStringLiteral("f-active");
    add(activeFormat);
    REditorHistory history;
    history.id = QStringLiteral("h");
    history.state = RBaseState::deleted;
    add(history);
    RChunk chunk;
    chunk.state = RChunkState::deleted;
    add(chunk);
    RDict dict;
    dict.id = QStringLiteral("d");
    dict.deleted = true;
    add(dict);
    RChapter chapter;
    chapter.state = RChapterState::deleted;
    add(chapter);
    RLLMRole role;
    role.roleKey = QStringLiteral("role");
    role.state = RLLMRoleState::deleted;
    add(role);
    // The chat is left at its defaults and must survive, next to a role that is removed.
    RLLMChat chat;
    add(chat);
    // The keys start a day back and are one second apart, which gives each a distinct createTime
    // and makes the order certain.
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < 25; ++i) {
        RSearchKey key;
        // Pads the number to two digits, so 7 gives k07 and the ids sort in the same order as the
        // times.
        key.id = QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0'));
        key.keyword = key.id;
        key.createTime = start.addSecs(i);
        add(key);
    }
    RSearchKey deletedKey;
    deletedKey.id = QStringLiteral("deleted-key");
    deletedKey.state = RSearchKeyState::deleted;
    add(deletedKey);

    ProjectDBHelper::purgeDeletedRecords();

    EXPECT_FALSE(ObjectStore::object<RTask>(QStringLiteral("gone")));
    EXPECT_TRUE(ObjectStore::object<RTask>(QStringLiteral("kept")));
    // Reading the project through the link's owner shows both halves at once: the project is still
    // there, and its link no longer names the missing task.
    EXPECT_TRUE(ObjectStore::object<RProject>(QStringLiteral("linking"))->latestTask.isNull());
    EXPECT_FALSE(ObjectStore::object<RProject>(QStringLiteral("tmp")));
    EXPECT_FALSE(ObjectStore::object<RProject>(QStringLiteral("deleted")));
    EXPECT_FALSE(ObjectStore::object<RSubtitle>(deletedRowId));
    EXPECT_TRUE(ObjectStore::object<RSubtitle>(liveRowId));
    EXPECT_FALSE(ObjectStore::object<RMediaFormat>(QStringLiteral("f-tmp")));
    EXPECT_TRUE(ObjectStore::object<RMediaFormat>(QStringLiteral("f-active")));
    // Just one record of each of these classes was added, and it was marked, so a count of 0 means
    // it was removed. The chunk and the chapter were given no id here to look them up by.
    EXPECT_EQ(ObjectStore::count<REditorHistory>(), 0);
    EXPECT_EQ(ObjectStore::count<RChunk>(), 0);
    EXPECT_EQ(ObjectStore::count<RDict>(), 0);
    EXPECT_EQ(ObjectStore::count<RChapter>(), 0);
    EXPECT_EQ(ObjectStore::count<RLLMRole>(), 0);
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 1);
    QStringList keys;
    // Sorted from oldest to newest, so front and back show which end was cut.
    for (const auto& k : ObjectStore::objects<RSearchKey>(Query().orderBy(QStringLiteral("createTime"))))
        keys.append(k.id);
    // The purge keeps the ten newest search keys: of k00 to k24 the first fifteen go, leaving k15
    // to k24. The key marked deleted must not take up one of the ten places.
    EXPECT_EQ(keys.size(), 10);
    EXPECT_EQ(keys.front(), QStringLiteral("k15"));
    EXPECT_EQ(keys.back(), QStringLiteral("k24"));
}

// A temporary project's tasks and their rows are never marked deleted; the
// purge that removes the project must not leave them behind without it.
TEST_F(DBServiceTest, PurgedProjectTakesItsTasksAndRowsAlong) {
    // Returns the record as add() gives it back, so the tasks below link to the project as stored.
    // Both projects are finished and differ in their type only.
    const auto project = [&](const char* id, ProjectType type) {
        RProject p;
        p.projectId = QString::fromLatin1(id);
        p.type = type;
        p.state = ProjectState::finished;
        return add(p);
    };
    // The task is finished as well and carries no deleted mark, so it can only be removed on
    // account of its owner.
    const auto task = [&](const char* id, const RProject& owner) {
        RTask t;
        t.taskId = QString::fromLatin1(id);
        t.project = Link<RProject>::to(owner);
        t.state = TaskState::finished;
        return add(t);
    };
    const RProject tmp = project("tmp", ProjectType::tmp);
    const RProject user = project("user", ProjectType::user);
    const RTask tmpTask = task("tmp-task", tmp);
    const RTask userTask = task("user-task", user);

    // Records of each project, filed by task, by project id or by both.
    for (const RTask* t : {&tmpTask, &userTask}) {
        // The key is optional, but value() holds here because task() set the link on both tasks.
        const QString projectId = t->project.key().value();
        RSubtitle r = row(t->taskId, 1);
        r.projectId = projectId;
        add(r);
        RChunk chunk;
        // The chunk is tied to the project only through its task, so the purge has to go from
        // project to task to chunk to find it.
        chunk.task = Link<RTask>::to(*t);
        add(chunk);
        REditorHistory history;
        history.id = t->taskId + QStringLiteral("-h");
        history.taskId = t->taskId;
        history.projectId = projectId;
        add(history);
        RChapter chapter;
        // The chapter names the project and no task, so following the tasks alone would leave it
        // behind.
        chapter.projectId = projectId;
        add(chapter);
    }

    ProjectDBHelper::purgeDeletedRecords();

    EXPECT_FALSE(ObjectStore::object<RProject>(QStringLiteral("tmp")));
    EXPECT_FALSE(ObjectStore::object<RTask>(QStringLiteral("tmp-task")));
    EXPECT_TRUE(ObjectStore::object<RProject>(QStringLiteral("user")));
    EXPECT_TRUE(ObjectStore::object<RTask>(QStringLiteral("user-task")));
    // The loop would also pass on an empty store, so the count after it is needed to show that the
    // user's row survived. The chunks are checked in the same way.
    for (const auto& r : ObjectStore::objects<RSubtitle>())
        EXPECT_EQ(r.taskId, QStringLiteral("user-task"));
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), 1);
    for (const auto& c : ObjectStore::objects<RChunk>())
        EXPECT_EQ(c.task.key(), QStringLiteral("user-task"));
    EXPECT_EQ(ObjectStore::count<RChunk>(), 1);
    // value(0) gives a default record when the list is empty, so a history that was wrongly
    // removed fails the comparison and does not read past the end of the list.
    EXPECT_EQ(ObjectStore::objects<REditorHistory>().value(0).taskId, QStringLiteral("user-task"));
    EXPECT_EQ(ObjectStore::count<REditorHistory>(), 1);
    EXPECT_EQ(ObjectStore::objects<RChapter>().value(0).projectId, QStringLiteral("user"));
    EXPECT_EQ(ObjectStore::count<RChapter>(), 1);
}
