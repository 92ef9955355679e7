// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "data/RModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "pipeline/SnapshotTask.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"

#include <QFile>
#include <QUrl>

namespace {

using StartTaskTest = PipelineTest;

// Starts the project's view model directly, as the queue does, and returns what it threw.
std::optional<DomainError> startError(ProjectViewModel& vm) {
    // Only a DomainError becomes a return value. Another kind of exception passes through and
    // fails the calling test, so an empty optional means that start returned normally.
    try {
        vm.start();
    } catch (const DomainError& error) {
        return error;
    }
    return std::nullopt;
}

// Each case takes one thing away from an otherwise ready project. The start must then throw its
// DomainError and leave the stored project as it was.
TEST_F(StartTaskTest, AProjectThatCannotStartWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(RProject&)> adjust;
        qint64 code;
    };
    addModel();
    // Missing channels and a missing audio file share code 4001, and a missing model gives 4005.
    // The last case changes only the engine and sets no modelApple, so the model link that the
    // ready project has does not count for it.
    for (const Case& c : {Case{"no audio", [](RProject& p) { p.channelsMeta.clear(); }, 4001},
                          Case{"no model", [](RProject& p) { p.model = Link<RModel>(); }, 4005},
                          Case{"no extracted file", [](RProject& p) { p.audioUrl.reset(); }, 4001},
                          Case{"apple without model", [](RProject& p) { p.engine = TranscribeEngine::apple; }, 4005}}) {
        SCOPED_TRACE(c.name);
        // The case name is also the project's id, which keeps the four projects apart in one store
        // and lets project(c.name) find each of them below.
        const RProject p = addReadyProject(c.name, c.adjust);
        const auto vm = global->adopt(ProjectViewModel::make(services, p));
        const auto error = startError(*vm);
        // An assertion and not an expectation, because the next lines dereference the error.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->domain(), "ProjectViewModel");
        EXPECT_EQ(error->code(), c.code);
        // Reads the project again after the failure. The local p is a copy from before the start
        // and would show waitExec whatever the start had written.
        EXPECT_EQ(project(c.name).state, ProjectState::waitExec);
    }
}

// The media a project was made from, deleted after its audio was extracted:
// every engine's start refuses it with the file's name, through the run
// queue's start as a person's Transcribe does; nothing runs, no task
// finishes and the project waits as it did.
TEST_F(StartTaskTest, AProjectWhoseMediaIsGoneFailsOnEveryEngineNamingTheFile) {
    addModel();
    // Goes through the stored enum's own table, so an engine added there is tested here without a
    // change to this test.
    for (const auto& engine : StoredEnumTables::TranscribeEngine::entries) {
        SCOPED_TRACE(engine.name);
        const QString name = QStringLiteral("gone %1").arg(QLatin1String(engine.name));
        // Sets the model choice of several engines at once, whichever engine is being tested. A
        // missing model then cannot be the cause of the refusal, and 4002 must come from the
        // deleted media.
        const RProject p = addReadyProject(name, [&](RProject& r) {
            r.engine = engine.value;
            r.modelWK = QStringLiteral("openai_whisper-tiny");
            r.modelParakeet = QStringLiteral("parakeet-v3");
            r.modelApple = QStringLiteral("en_US");
        });
        const QString media = QUrl(p.fileUrl).toLocalFile();
        // QFile::remove returns false for a file that does not exist, so this also proves that the
        // media was there before the start.
        ASSERT_TRUE(QFile::remove(media));
        // The port lives through the whole loop. Without this, the error of the engine before
        // would still be in the list and the count of one below would fail.
        port.errors.clear();
        global->startProject(p, true);
        // Must hold before errors[0] is read. It also shows that the refusal is reported once and
        // not repeated by the queue.
        ASSERT_EQ(port.errors.size(), 1);
        EXPECT_EQ(port.errors[0].code(), 4002);
        EXPECT_EQ(port.errors[0].localizedDescription(), Texts::textCantAccessMediaFile() + u' ' + media);
        EXPECT_TRUE(global->runningProjectMap.isEmpty());
        EXPECT_EQ(project(name).state, ProjectState::waitExec);
        // A task record may exist after the refusal, but it must not be finished. The query takes
        // the tasks of all projects, so those of the engines tested before are passed over by
        // project key.
        for (const RTask& t : ObjectStore::objects<RTask>(Query())) {
            if (t.project.key() == name) {
                EXPECT_NE(t.state, TaskState::finished);
            }
        }
    }
}

// A project made from a subtitle file has no audio and no speech model: its
// translation task runs all the same.
TEST_F(StartTaskTest, ASubtitleProjectsTranslationTaskRunsWithoutAudioOrModel) {
    // Takes away the same things that make a start fail with 4001 and 4005 in the first test. Here
    // the latest task is a translation, so neither may be asked for.
    const RProject p = addReadyProject("srt", [](RProject& r) {
        r.autoTranslate = true;
        r.channelsMeta.clear();
        r.audioUrl.reset();
        r.model = Link<RModel>();
        r.fileKind = ProjectFileKind::srt;
    });
    // Builds the task by hand, as the import of a subtitle file would leave it: the engine says
    // where the rows came from, and the task type says what is to run.
    RTask rows;
    rows.taskId = "srt-task";
    rows.project = Link<RProject>::to(p);
    rows.engine = TranscribeEngine::importFromMedia;
    rows.taskType = RTaskType::translate;
    // Stores the task and the project's link to it in one write, so the project is never stored
    // with a link to a task that does not exist.
    ObjectStore::write([&](WriteTxn& t) {
        t.put(rows);
        t.modify<RProject>("srt", [&](RProject& r) { r.latestTask = Link<RTask>::to(rows); });
    });
    // Passes the project as stored now. The copy p was taken before latestTask was set and would
    // start without the translation task.
    global->startProject(project("srt"), false, [](const std::optional<RTask>&) {});
    EXPECT_TRUE(port.errors.isEmpty());
    EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(", ").toStdString();
    // The translation begins after startProject has returned, so the call is waited for and not
    // checked at once.
    ASSERT_TRUE(waitFor([&] { return neighbours.calls.contains("translate"); }));
}

TEST_F(StartTaskTest, AParakeetProjectRunsInAutomaticLanguage) {
    // The project asks for English. The start must replace this with "auto" in the store, which is
    // why the language is read again below and not taken from p.
    const RProject p = addReadyProject("p", [](RProject& r) {
        r.engine = TranscribeEngine::parakeet;
        r.modelParakeet = "parakeet-v3";
        r.lang = "en";
    });
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    startError(*vm); // no Parakeet engine in the tests: the run is refused after the task exists
    EXPECT_EQ(project("p").lang, "auto");
    // The dereferenced key relies on the start having linked its new task to the project before
    // the engine was refused.
    const RTask t = task(*project("p").latestTask.key());
    EXPECT_EQ(t.modelKeyParakeet, "parakeet-v3");
}

TEST_F(StartTaskTest, AnImportedLatestTaskRunsTheOldestTranscriptionTaskAgain) {
    addModel();
    // The true keeps the scripted call waiting, so the run is still open while the ids are
    // compared and is ended by cancelRun below.
    whisper.script = {ScriptedCall{{}, true, {}}};
    const RProject p = addReadyProject("p");
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    // Made before the imported task, which makes it the oldest transcription task and the one that
    // the start has to pick.
    const RTask first = vm->createTask(ObjectStore::resolve(p.model), {}, {}, {}, "en", 0);
    RTask imported = vm->createTask({}, {}, {}, {}, "en", 0);
    imported.engine = TranscribeEngine::importFromMedia;
    // createTask leaves the project's latestTask alone, so the link is set here. The changed
    // engine is only in the local copy until update writes it.
    ObjectStore::write([&](WriteTxn& t) {
        t.update(imported);
        t.modify<RProject>("p", [&](RProject& r) { r.latestTask = Link<RTask>::to(imported); });
    });
    ASSERT_FALSE(startError(*vm));
    // The link has moved back from the imported task to the first one. The count of two shows that
    // this was done without making a third task.
    EXPECT_EQ(*project("p").latestTask.key(), first.taskId);
    EXPECT_EQ(ObjectStore::count<RTask>(), 2);
    // Ends the held run and waits until the project is back in waitExec, so no run is still going
    // when the test is over.
    vm->cancelRun();
    ASSERT_TRUE(waitFor([&] { return project("p").state == ProjectState::waitExec; }));
}

TEST_F(StartTaskTest, ATranslationTaskRunsTheChainAgainWithoutANewTask) {
    addModel();
    const RProject p = addReadyProject("p", [](RProject& r) { r.autoTranslate = true; });
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    // Starts as an ordinary task and becomes a translation by its type alone. The write below
    // stores that change together with the project's link.
    RTask translation = vm->createTask(ObjectStore::resolve(p.model), {}, {}, {}, "en", 0);
    translation.taskType = RTaskType::translate;
    ObjectStore::write([&](WriteTxn& t) {
        t.update(translation);
        t.modify<RProject>("p", [&](RProject& r) { r.latestTask = Link<RTask>::to(translation); });
    });
    ASSERT_FALSE(startError(*vm));
    ASSERT_TRUE(waitFor([&] { return neighbours.calls.contains("translate"); }));
    // Still the one task made above, and still the project's latest: the start used it again. A
    // new transcription task would make the count two.
    EXPECT_EQ(ObjectStore::count<RTask>(), 1);
    EXPECT_EQ(*project("p").latestTask.key(), translation.taskId);
}

TEST_F(StartTaskTest, ARangeTaskWithoutAProjectCannotRun) {
    addModel();
    const auto vm = global->adopt(ProjectViewModel::make(services, addReadyProject("p")));
    // This task has an id and a type but no project link, and it is never stored. A range takes
    // its audio from a project, so runTask must refuse it.
    RTask range;
    range.taskId = "r";
    range.taskType = RTaskType::range;
    try {
        vm->runTask(range);
        // Reached only if runTask returns without throwing, which would otherwise let the test
        // pass with nothing checked.
        FAIL();
    } catch (const DomainError& error) {
        EXPECT_EQ(error.code(), 4001);
    }
}

// createTask copies the project's settings into a new task, and each case looks at one rule of
// that copying. The checks run on the task read back from the store, not only on the returned one.
TEST_F(StartTaskTest, ANewTaskTakesTheProjectsChoices) {
    struct Case {
        const char* name;
        std::function<void(RProject&)> adjust;
        // The model keys handed to createTask, in its own argument order. An empty one means that
        // no model of that engine was given.
        std::optional<QString> wk, parakeet, apple;
        std::function<void(const RTask&)> check;
    };
    // Written before the tasks are made, because createTask takes the template over at that
    // moment. The last case finds it in taskViewTextTemplate.
    SettingsStore::write(SettingsKey::latest_big_text_editor_template, QString("{{ text }}"));
    // In the first case both a WhisperKit key and an Apple key are given, and the WhisperKit one
    // decides the engine because it comes first.
    const QList<Case> cases{
        {"first given model key picks the engine",
         {},
         "wk-large",
         {},
         "apple-1",
         [](const RTask& t) { EXPECT_EQ(t.engine, TranscribeEngine::whisperkit); }},
        {"diarisation copied in English",
         [](RProject& p) {
             p.engine = TranscribeEngine::deepgram;
             p.dgDiarize = true;
             p.lang = "en";
         },
         {},
         {},
         {},
         [](const RTask& t) { EXPECT_TRUE(t.dgDiarize); }},
        {"diarisation left out in German",
         [](RProject& p) {
             // The same settings as the case before except for the language. This shows that the
             // language alone drops the diarisation, although the project still asks for it.
             p.engine = TranscribeEngine::deepgram;
             p.dgDiarize = true;
             p.lang = "de";
         },
         {},
         {},
         {},
         [](const RTask& t) { EXPECT_FALSE(t.dgDiarize); }},
        {"one-word segments make a word-level task",
         [](RProject& p) {
             // A segment length of one together with newSegment means one word for each row, so
             // the task has to be word-level.
             p.wrap = RWrap::newSegment;
             p.segmentMaxLen = 1;
         },
         {},
         {},
         {},
         [](const RTask& t) {
             EXPECT_TRUE(t.wordLevel);
             EXPECT_EQ(t.taskViewTextTemplate, "{{ text }}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RProject p = addReadyProject(c.name, c.adjust);
        const auto vm = global->adopt(ProjectViewModel::make(services, p));
        const RTask t = vm->createTask({}, c.wk, c.parakeet, c.apple, p.lang, 2);
        EXPECT_EQ(task(t.taskId).project.key(), p.projectId);
        EXPECT_EQ(t.maxThreads, 2);
        // createTask stores the task with a link to its project but does not set the project's
        // latestTask. That is left to the caller, as the tests above do by hand.
        EXPECT_FALSE(project(c.name).latestTask);
        c.check(task(t.taskId));
    }
}

// "Text Mode" on: the task the pipeline makes for a project opens in the text
// mode whichever road made it (a transcription, the project's subtitle file);
// a snapshot made beside a task keeps the editor's own mode.
TEST_F(StartTaskTest, TheTextModeDefaultReachesEveryTaskMadeForAProject) {
    // One row from 1.0 to 2.5 seconds, with a letter outside ASCII in its text.
    const QString srt = QStringLiteral("1\n00:00:01,000 --> 00:00:02,500\nZoë's row\n");
    const struct {
        const char* name;
        std::function<RTask(ProjectViewModel&)> make;
        // True where the task is the project's own and follows the text mode default. The last
        // argument of createSnapshotTask carries the same value on the two snapshot roads.
        bool projectsOwn;
    } roads[] = {
        {"a transcription", [](ProjectViewModel& vm) { return vm.createTask({}, {}, {}, {}, "en", 2); }, true},
        {"the project's subtitle file",
         [&](ProjectViewModel& vm) { return createSnapshotTask(importedSubtitleFileInfo(), vm.freshProject(), srt, true); },
         true},
        {"a snapshot beside a task",
         [&](ProjectViewModel& vm) { return createSnapshotTask(importedSubtitleFileInfo(), vm.freshProject(), srt, false); },
         false},
    };
    for (const bool textMode : {true, false}) {
        SettingsStore::write(SettingsKey::task_default_text_mode, textMode);
        for (const auto& road : roads) {
            SCOPED_TRACE(road.name);
            SCOPED_TRACE(textMode ? "text mode" : "table");
            // Each road runs once for each mode, so the mode is part of the id, as in "a
            // transcription 1" and "a transcription 0". The road's name alone would give two
            // projects the same id.
            const RProject p = addReadyProject(QStringLiteral("%1 %2").arg(QLatin1String(road.name)).arg(textMode));
            const auto vm = global->adopt(ProjectViewModel::make(services, p));
            const RTask t = road.make(*vm);
            // The condition is both parts together: text mode on and a task of the project's own.
            // Of the six combinations two give the text editor, and the other four give the table.
            EXPECT_EQ(task(t.taskId).taskViewStyle, textMode && road.projectsOwn ? RTaskViewStyle::texteditor
                                                                                 : RTaskViewStyle::table);
        }
    }
    SettingsStore::write(SettingsKey::task_default_text_mode, false);
}

} // namespace
