// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"

namespace {

using StartTaskTest = PipelineTest;

// Starts the project's view model directly, as the queue does, and returns what it threw.
std::optional<DomainError> startError(ProjectViewModel& vm) {
    try {
        vm.start();
    } catch (const DomainError& error) {
        return error;
    }
    return std::nullopt;
}

TEST_F(StartTaskTest, AProjectThatCannotStartWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(RProject&)> adjust;
        qint64 code;
    };
    addModel();
    for (const Case& c : {Case{"no audio", [](RProject& p) { p.channelsMeta.clear(); }, 4001},
                          Case{"no model", [](RProject& p) { p.model = Link<RModel>(); }, 4005},
                          Case{"no extracted file", [](RProject& p) { p.audioUrl.reset(); }, 4001},
                          Case{"apple without model", [](RProject& p) { p.engine = TranscribeEngine::apple; }, 4005}}) {
        SCOPED_TRACE(c.name);
        const RProject p = addReadyProject(c.name, c.adjust);
        const auto vm = global->adopt(ProjectViewModel::make(services, p));
        const auto error = startError(*vm);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->domain(), "ProjectViewModel");
        EXPECT_EQ(error->code(), c.code);
        EXPECT_EQ(project(c.name).state, ProjectState::waitExec);
    }
}

TEST_F(StartTaskTest, AParakeetProjectRunsInAutomaticLanguage) {
    const RProject p = addReadyProject("p", [](RProject& r) {
        r.engine = TranscribeEngine::parakeet;
        r.modelParakeet = "parakeet-v3";
        r.lang = "en";
    });
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    startError(*vm); // no Parakeet engine in the tests: the run is refused after the task exists
    EXPECT_EQ(project("p").lang, "auto");
    const RTask t = task(*project("p").latestTask.key());
    EXPECT_EQ(t.modelKeyParakeet, "parakeet-v3");
}

TEST_F(StartTaskTest, AnImportedLatestTaskRunsTheOldestTranscriptionTaskAgain) {
    addModel();
    whisper.script = {ScriptedCall{{}, true, {}}};
    const RProject p = addReadyProject("p");
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    const RTask first = vm->createTask(ObjectStore::resolve(p.model), {}, {}, {}, "en", 0);
    RTask imported = vm->createTask({}, {}, {}, {}, "en", 0);
    imported.engine = TranscribeEngine::importFromMedia;
    ObjectStore::write([&](WriteTxn& t) {
        t.update(imported);
        t.modify<RProject>("p", [&](RProject& r) { r.latestTask = Link<RTask>::to(imported); });
    });
    ASSERT_FALSE(startError(*vm));
    EXPECT_EQ(*project("p").latestTask.key(), first.taskId);
    EXPECT_EQ(ObjectStore::count<RTask>(), 2);
    vm->cancelRun();
    ASSERT_TRUE(waitFor([&] { return project("p").state == ProjectState::waitExec; }));
}

TEST_F(StartTaskTest, ATranslationTaskRunsTheChainAgainWithoutANewTask) {
    addModel();
    const RProject p = addReadyProject("p", [](RProject& r) { r.autoTranslate = true; });
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    RTask translation = vm->createTask(ObjectStore::resolve(p.model), {}, {}, {}, "en", 0);
    translation.taskType = RTaskType::translate;
    ObjectStore::write([&](WriteTxn& t) {
        t.update(translation);
        t.modify<RProject>("p", [&](RProject& r) { r.latestTask = Link<RTask>::to(translation); });
    });
    ASSERT_FALSE(startError(*vm));
    ASSERT_TRUE(waitFor([&] { return neighbours.calls.contains("translate"); }));
    EXPECT_EQ(ObjectStore::count<RTask>(), 1);
    EXPECT_EQ(*project("p").latestTask.key(), translation.taskId);
}

TEST_F(StartTaskTest, ARangeTaskWithoutAProjectCannotRun) {
    addModel();
    const auto vm = global->adopt(ProjectViewModel::make(services, addReadyProject("p")));
    RTask range;
    range.taskId = "r";
    range.taskType = RTaskType::range;
    try {
        vm->runTask(range);
        FAIL();
    } catch (const DomainError& error) {
        EXPECT_EQ(error.code(), 4001);
    }
}

TEST_F(StartTaskTest, ANewTaskTakesTheProjectsChoices) {
    struct Case {
        const char* name;
        std::function<void(RProject&)> adjust;
        std::optional<QString> wk, parakeet, apple;
        std::function<void(const RTask&)> check;
    };
    SettingsStore::write(SettingsKey::latest_big_text_editor_template, QString("{{ text }}"));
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
        EXPECT_FALSE(project(c.name).latestTask);
        c.check(task(t.taskId));
    }
}

} // namespace
