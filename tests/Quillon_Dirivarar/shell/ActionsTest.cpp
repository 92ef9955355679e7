// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QFile>

namespace {

using ActionsTest = ShellTest;

TEST_F(ActionsTest, BatchStartMovesStatesAndStartsTheMostUrgent) {
    addModel();
    struct Case {
        const char* label;
        QList<std::pair<ProjectState, qint64>> projects; // state, priority
        bool somethingRuns;
        QList<ProjectState> after;
        int started; // index of the project started, -1 none
    } cases[] = {
        {"waiting, nothing runs",
         {{ProjectState::waitExec, 0}, {ProjectState::waitExec, 4}},
         false,
         {ProjectState::queued, ProjectState::running},
         1},
        {"waiting while one runs", {{ProjectState::waitExec, 0}}, true, {ProjectState::queued}, -1},
        {"queued while one runs", {{ProjectState::queued, 0}}, true, {ProjectState::waitExec}, -1},
        {"queued, nothing runs: the most urgent starts anyway",
         {{ProjectState::queued, 2}, {ProjectState::queued, 2}},
         false,
         {ProjectState::running, ProjectState::waitExec},
         0},
    };
    int n = 0;
    for (const auto& c : cases) {
        whisper.script = {ScriptedCall{{}, true, {}}};
        QStringList ids;
        QSet<QString> chosen;
        for (const auto& [state, priority] : c.projects) {
            const QString id = QStringLiteral("c%1").arg(n++);
            addReadyProject(id, [&](RProject& p) { p.state = state, p.priority = priority; });
            ids << id;
            chosen.insert(id);
        }
        if (c.somethingRuns) {
            global->startProject(addReadyProject(QStringLiteral("c%1").arg(n++)), true);
            ASSERT_FALSE(global->runningProjectMap.isEmpty()) << c.label;
        }
        shell->setSelection(chosen);
        shell->batchStart();
        for (int i = 0; i < ids.size(); ++i) {
            const ProjectState state = project(ids[i]).state;
            if (i == c.started)
                EXPECT_TRUE(isRunning(ids[i])) << c.label;
            else
                EXPECT_EQ(state, c.after[i]) << c.label << " " << i;
        }
        for (const auto& vm : global->runningProjectMap)
            vm->cancelRun();
        ASSERT_TRUE(waitFor([&] { return global->runningProjectMap.isEmpty(); })) << c.label;
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RProject>(); });
        global->reloadProjects();
    }
    EXPECT_TRUE(shellPort.alerts.isEmpty());
}

TEST_F(ActionsTest, BatchStartTellsWhyWhenNothingQualifies) {
    addReadyProject("done", [](RProject& p) { p.state = ProjectState::finished; });
    addReadyProject("subs", [](RProject& p) { p.state = ProjectState::finished, p.fileKind = ProjectFileKind::srt; });
    shell->batchStart();
    shell->setSelection({"done"});
    shell->batchStart();
    EXPECT_EQ(shellPort.alerts,
              (QStringList{"|" + Texts::textPleaseSelectRows(), "|" + Texts::textSelectedRowsNotContainA()}));
    EXPECT_EQ(project("done").state, ProjectState::finished);
    // A subtitle file's project has no sound to run over: it is not queued.
    shell->setSelection({"subs"});
    shell->batchStart();
    EXPECT_EQ(shellPort.alerts.size(), 3);
    EXPECT_EQ(shellPort.alerts.value(2), "|" + Texts::textSelectedRowsNotContainA());
    EXPECT_EQ(project("subs").state, ProjectState::finished);
}

TEST_F(ActionsTest, MainActionLeavesTheQueueThenStarts) {
    addModel();
    whisper.script = {ScriptedCall{{}, true, {}}};
    addReadyProject("p", [](RProject& p) { p.state = ProjectState::queued; });
    shell->doMainActionToProject(QStringLiteral("p"));
    EXPECT_EQ(project("p").state, ProjectState::waitExec);
    shell->doMainActionToProject(QStringLiteral("p"));
    EXPECT_TRUE(isRunning("p"));
    global->runningProjectMap.value("p")->cancelRun();
    ASSERT_TRUE(waitFor([&] { return !isRunning("p"); }));
}

TEST_F(ActionsTest, MainActionOpensEditorsAndLiveWindowsByKind) {
    addReadyProject("done");
    const RTask task = addTask("done");
    addReadyProject("busy");
    addTask("busy", TaskState::preProcessing);
    addReadyProject("live", [](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    for (const char* id : {"done", "busy", "live", "unknown"})
        shell->doMainActionToProject(QString::fromLatin1(id));
    EXPECT_EQ(shellPort.editors, QStringList{"done/" + task.taskId});
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_open_project_id), "done");
    EXPECT_TRUE(shellPort.streamEditors.isEmpty()) << "a live project opens in a later turn";
    QCoreApplication::processEvents();
    EXPECT_EQ(shellPort.streamEditors, QStringList{"live"});
}

// A project that never ran opens its editor with an empty task when it
// could run now; otherwise the user is told why and nothing is made.
TEST_F(ActionsTest, ANeverRunProjectOpensWithAnEmptyTask) {
    const RModel model = addModel();
    const struct {
        const char* name;
        ProjectState state;
        bool withModel;
        QString alert; // empty: the editor opens
        // The system recognizer, which runs with a language and no model file.
        bool systemRecognizer = false;
    } cases[] = {
        {"waiting", ProjectState::waitExec, true, {}},
        {"audio extraction failed", ProjectState::audioExtractFail, true, {}},
        {"queued", ProjectState::queued, true, Texts::textCurrentProjectStatusCan()},
        {"being extracted", ProjectState::audioExtracting, true, Texts::textCurrentProjectStatusCan()},
        {"no model", ProjectState::waitExec, false, Texts::textPleaseSelectProcessMode()},
        {"system recognizer", ProjectState::waitExec, false, {}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QStringLiteral("new%1").arg(n++);
        addReadyProject(id, [&](RProject& p) {
            p.state = c.state;
            p.engine = c.systemRecognizer ? TranscribeEngine::apple : TranscribeEngine::localWhisper;
            p.lang = "de";
            if (c.systemRecognizer)
                p.modelApple = QStringLiteral("de-DE");
            if (!c.withModel)
                p.model = {};
        });
        QFile(QUrl(project(id).fileUrl).toLocalFile()).open(QIODevice::WriteOnly);
        shellPort.alerts.clear();
        shellPort.editors.clear();
        shell->openProjectEditor(project(id));
        const auto latest = project(id).latestTask.key();
        if (!c.alert.isEmpty()) {
            EXPECT_EQ(shellPort.alerts, QStringList{"|" + c.alert});
            EXPECT_TRUE(shellPort.editors.isEmpty());
            EXPECT_FALSE(latest);
            EXPECT_EQ(project(id).state, c.state);
            continue;
        }
        EXPECT_TRUE(shellPort.alerts.isEmpty());
        ASSERT_TRUE(latest);
        EXPECT_EQ(shellPort.editors, QStringList{id + "/" + *latest});
        const RTask made = task(*latest);
        if (c.withModel) {
            EXPECT_EQ(made.modelKey, model.modelKey);
        }
        EXPECT_EQ(made.lang, "de");
        EXPECT_EQ(made.audioLen, project(id).audioLen);
        EXPECT_EQ(made.engine, c.systemRecognizer ? TranscribeEngine::apple : TranscribeEngine::localWhisper);
        EXPECT_TRUE(rows(*latest).isEmpty());
        EXPECT_EQ(SettingsStore::read(SettingsKey::latest_open_project_id), id);
        // Opened again: the same task, no second one.
        shell->openProjectEditor(project(id));
        EXPECT_EQ(shellPort.editors, (QStringList{id + "/" + *latest, id + "/" + *latest}));
        EXPECT_EQ(ObjectStore::count<RTask>(Query().where(QStringLiteral("project"), id)), 1);
    }
}

TEST_F(ActionsTest, EditorNeedsAReachableFile) {
    // The media file is gone: the repair window lists it for this project.
    addReadyProject("lost");
    addTask("lost");
    QFile::remove(QUrl(project("lost").fileUrl).toLocalFile());
    shell->openProjectEditor(project("lost"));
    EXPECT_TRUE(shellPort.editors.isEmpty());
    ASSERT_EQ(shellPort.fixWindows.size(), 1);
    ASSERT_EQ(shellPort.fixWindows[0].size(), 1);
    EXPECT_EQ(shellPort.fixWindows[0][0].url.toString(), project("lost").fileUrl);
    EXPECT_EQ(shellPort.fixWindows[0][0].project->projectId, "lost");
    // Forced open skips the check.
    shell->openProjectEditor(project("lost"), std::nullopt, true);
    EXPECT_EQ(shellPort.editors.size(), 1);
}

TEST_F(ActionsTest, NotificationOpensOnlyAProjectThatExists) {
    addReadyProject("p");
    addTask("p");
    for (const char* id : {"", "gone", "p' OR 1=1 --", "../p", "p"})
        shell->openProjectFromNotification(QString::fromLatin1(id));
    EXPECT_EQ(shellPort.editors, QStringList{"p/p-task"});
}

} // namespace
