// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "data/ProjectDBHelper.h"
#include "data/RProjectGroup.h"
#include "pipeline/AddedFilesAlerts.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

using RunQueueTest = PipelineTest;

// The projects exist as soon as addProjects returns, but the selection follows on a timer, so it
// is still empty until the clock has moved 300 ms.
TEST_F(RunQueueTest, AddingFilesMakesProjectsSelectedAfterAMoment) {
    const QUrl a = QUrl::fromLocalFile(makeWav("a.wav", 0.1));
    const QUrl b = QUrl::fromLocalFile(makeWav("b.wav", 0.1));
    const auto added = global->addProjects({a, b});
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(global->projects.size(), 2);
    EXPECT_TRUE(global->selection.isEmpty());
    clock.advance(300);
    EXPECT_EQ(global->selection, (QSet<QString>{added[0].projectId, added[1].projectId}));
    // Adding the same file again makes another project.
    EXPECT_EQ(global->addProjects({a}).size(), 1);
    EXPECT_EQ(global->projects.size(), 3);
}

// Adding is all or nothing: the usable file stands before the missing one and still gets no
// project. The missing file is told in a single alert.
TEST_F(RunQueueTest, OneUnusableFileAddsNothing) {
    const QUrl a = QUrl::fromLocalFile(makeWav("a.wav", 0.1));
    const QUrl gone = QUrl::fromLocalFile(m_dir.filePath("gone.wav"));
    EXPECT_TRUE(global->addProjects({a, gone, a}).isEmpty());
    EXPECT_TRUE(global->projects.isEmpty());
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(port.alerts[0], "|" + MText::sysCantAccessFile() + " " + gone.toString());
}

TEST_F(RunQueueTest, AutomaticStartOnlyWhenAskedOrFromAWatchedFolder) {
    addModel();
    // New projects need a chosen model, or a start would stop at the model check and never reach
    // the missing audio that the error code below stands for.
    SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>("ggml-tiny"));
    const QUrl a = QUrl::fromLocalFile(makeWav("a.wav", 0.1));
    global->addProjects({a});
    // Moving the clock by 0 lets a start that was put off without a delay run now. For files added
    // by hand there must be none.
    clock.advance(0);
    EXPECT_TRUE(global->runningProjectMap.isEmpty());
    EXPECT_TRUE(port.errors.isEmpty());

    // Without extracted audio the start fails with 4001, which shows it was tried.
    RProjectApppendParam fromMonitor;
    fromMonitor.isFromMonitor = true;
    global->addProjects({a}, {}, fromMonitor);
    clock.advance(0);
    ASSERT_EQ(port.errors.size(), 1);
    EXPECT_EQ(port.errors[0].code(), 4001);
    EXPECT_TRUE(port.events.contains("Monitor Folder New Project"));
}

// Files added together that cannot start are told once, the reason with the
// files it holds back; the projects are made all the same. A lone file is
// named in the same words.
TEST_F(RunQueueTest, FilesAddedTogetherTellWhatHoldsThemBackOnce) {
    RProjectApppendParam fromMonitor;
    fromMonitor.isFromMonitor = true;
    // Adds the files as a watched folder would, lets the automatic starts be tried, and returns
    // how many projects were made. The alert is due only after those tries, so the clock step
    // belongs in here.
    const auto add = [&](const QStringList& names) {
        QList<QUrl> files;
        for (const QString& name : names)
            files.append(QUrl::fromLocalFile(makeWav(name, 0.1)));
        const qsizetype made = global->addProjects(files, {}, fromMonitor).size();
        clock.advance(0);
        return made;
    };
    const QStringList five{"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"};
    ASSERT_EQ(add(five), 5);
    EXPECT_EQ(port.sheets, QStringList{Texts::textForFirstTimeRunTaskItNe() + "\n" +
                                       Texts::textTheseFilesWereAddedAsProjectsAndWaitForIt1().arg(
                                           "a.wav, b.wav, c.wav, d.wav, e.wav")});
    // Five projects are held back by the same reason, yet the preferences open once, with the one
    // sheet.
    EXPECT_EQ(port.prefsOpened, 1);
    EXPECT_TRUE(port.alerts.isEmpty());
    EXPECT_EQ(global->projects.size(), 5);
    EXPECT_TRUE(global->runningProjectMap.isEmpty());
    // Idle means that no adding is under way and no alert is up or waiting; something left behind
    // here would hold back the next adding's alert.
    EXPECT_TRUE(services.addedFiles.idle());

    // The port keeps everything it was told, so its lists are cleared before the next adding is
    // checked.
    port.sheets.clear();
    ASSERT_EQ(add({"lone.wav"}), 1);
    EXPECT_EQ(port.sheets, QStringList{Texts::textForFirstTimeRunTaskItNe() + "\n" +
                                       Texts::textThisFileWasAddedAsAProjectAndWaitsForIt1().arg("lone.wav")});

    // With a model the starts fail one after the other (no extracted audio):
    // each is reported, one alert names them.
    addModel();
    SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>("ggml-tiny"));
    port.sheets.clear();
    port.errors.clear();
    ASSERT_EQ(add({"f.wav", "g.wav", "h.wav"}), 3);
    // Every failed start still reports its own error; only what the user sees is gathered into one
    // message.
    EXPECT_EQ(port.errors.size(), 3);
    EXPECT_EQ(port.failures, QStringList{Texts::textAudioFileNotExtract() + "\nf.wav, g.wav, h.wav"});
    EXPECT_TRUE(port.sheets.isEmpty()) << "a failure, under the error icon";
    EXPECT_TRUE(port.alerts.isEmpty());
}

// An alert of added files still up holds the next: closing it opens the
// models preferences and then shows what came meanwhile, once. A long list
// names the first files and counts the rest.
TEST_F(RunQueueTest, AnAlertOfAddedFilesStillUpHoldsTheNext) {
    // Keeps the dismiss callback and does not call it, so the sheet counts as still up until the
    // test runs close.
    struct HeldPort : RecordingPort {
        std::function<void()> close;
        void sheetAlert(const QString& message, std::function<void()> onDismiss) override {
            sheets << message;
            close = std::move(onDismiss);
        }
    } held;
    AddedFilesAlerts alerts(held);
    const AddedFilesAlerts::Reason noModel{Texts::textForFirstTimeRunTaskItNe(), true, true};
    // Between begin and end the reasons for these ids are gathered, and end shows them. gather
    // returns false for an id that is not being added, which leaves that message to the caller.
    alerts.begin({"a"});
    EXPECT_TRUE(alerts.gather("a", "a.wav", noModel));
    EXPECT_FALSE(alerts.gather("other", "other.wav", noModel)) << "not being added";
    alerts.end({"a"});
    ASSERT_EQ(held.sheets,
              QStringList{noModel.text + "\n" + Texts::textThisFileWasAddedAsAProjectAndWaitsForIt1().arg("a.wav")});

    QStringList ids;
    // Ten files are two more than the message names: it lists 0.wav to 7.wav and counts the other
    // 2.
    for (int i = 0; i < 10; ++i)
        ids.append(QString::number(i));
    alerts.begin(ids);
    for (const QString& id : ids)
        alerts.gather(id, id + ".wav", noModel);
    alerts.end(ids);
    EXPECT_EQ(held.sheets.size(), 1) << "the first is still up";
    EXPECT_FALSE(alerts.idle());

    // The callback is taken out of held.close before it runs, because running it shows the next
    // sheet, which stores a new callback in the same member. Called in place, the function would
    // be overwritten while it is still running.
    std::exchange(held.close, {})();
    EXPECT_EQ(held.prefsOpened, 1);
    ASSERT_EQ(held.sheets.size(), 2);
    EXPECT_EQ(held.sheets[1],
              noModel.text + "\n" +
                  Texts::textTheseFilesWereAddedAsProjectsAndWaitForIt1().arg(
                      "0.wav, 1.wav, 2.wav, 3.wav, 4.wav, 5.wav, 6.wav, 7.wav " + Texts::textAnd1More().arg(2)));
    std::exchange(held.close, {})();
    EXPECT_TRUE(alerts.idle());

    // A list refused for one file, tried again file by file, refuses it
    // twice: it is told once, as it always was.
    {
        // While the scope lives, refused files are gathered and nothing is shown; its end tells
        // them. The same file and reason given twice make one entry.
        const AddedFilesAlerts::Scope together(alerts);
        const QString alone = MText::sysCantAccessFile() + " file:///gone.wav";
        EXPECT_TRUE(alerts.gatherFile("gone.wav", {MText::sysCantAccessFile()}, alone));
        EXPECT_TRUE(alerts.gatherFile("gone.wav", {MText::sysCantAccessFile()}, alone));
        EXPECT_TRUE(held.failures.isEmpty());
    }
    // A refused file is a failure: it is told under the error icon.
    EXPECT_EQ(held.failures, QStringList{MText::sysCantAccessFile() + " file:///gone.wav"});
    EXPECT_TRUE(held.alerts.isEmpty());

    // An adding that prepares for minutes (a long video) holds what a file
    // dropped meanwhile was refused for a few seconds at most, and its own
    // end then has nothing more to tell.
    held.failures.clear();
    // This adding stays open until its end below, so the scope inside it is not the last one and
    // its end may not show the failure yet.
    alerts.begin({"long"});
    // From before the drop: the time the failure was held for, at least.
    QElapsedTimer waited;
    // The hold runs on real time and not on the fixture's clock, so the test has to wait it out:
    // at least 2 s, with 20 s as the limit for a slow machine.
    waited.start();
    {
        const AddedFilesAlerts::Scope dropped(alerts);
        EXPECT_TRUE(alerts.gatherFile("broken.wav", {MText::sysCantAccessFile()}, "broken.wav cannot be read"));
    }
    EXPECT_TRUE(held.failures.isEmpty()) << "gathered with what the adding under way may tell";
    QTRY_COMPARE_WITH_TIMEOUT(held.failures, QStringList{"broken.wav cannot be read"}, 20000);
    EXPECT_GE(waited.elapsed(), 2000);
    // The failure was already told on its own, so the end of the long adding must not tell it
    // again.
    alerts.end({"long"});
    EXPECT_EQ(held.failures.size(), 1);
    EXPECT_EQ(held.sheets.size(), 2);
    EXPECT_TRUE(alerts.idle());
}

// One project runs at a time. A start while another runs marks the project as queued, and the end
// of a finished run picks it up; a run the user cancels does not.
TEST_F(RunQueueTest, ASecondStartWaitsAndRunsWhenTheFirstFinishes) {
    addModel();
    // The first call is scripted to wait, which keeps p1 running for as long as the test needs to
    // queue p2 behind it.
    whisper.script = {ScriptedCall{{seg(0, 500, "one")}, true, {}}, ScriptedCall{{seg(0, 500, "two")}, false, {}}};
    // Both say their last run was cut off: a start, at once or from the queue, ends the note.
    const RProject first =
        addReadyProject("p1", [](RProject& p) { p.stateMsg = ProjectDBHelper::interruptedRunNote(); });
    const RProject second =
        addReadyProject("p2", [](RProject& p) { p.stateMsg = ProjectDBHelper::interruptedRunNote(); });
    global->startProject(first, true);
    global->startProject(second, true);
    EXPECT_TRUE(isRunning("p1"));
    EXPECT_FALSE(isRunning("p2"));
    EXPECT_EQ(project("p2").state, ProjectState::queued);
    EXPECT_FALSE(project("p1").stateMsg);
    // The note goes when the project is queued, before its own run has begun.
    EXPECT_FALSE(project("p2").stateMsg);

    // The first run is stopped by the engine's cancel; the user cancelling
    // ends the series, so the waiting project stays queued.
    whisper.waitUntilWaiting();
    // Cancelled only once the engine is inside its call, so that a run under way is stopped and
    // not one that is still getting ready.
    global->runningProjectMap.value("p1")->cancelRun();
    ASSERT_TRUE(waitFor([&] { return !isRunning("p1"); }));
    EXPECT_EQ(project("p1").state, ProjectState::waitExec);
    EXPECT_EQ(project("p2").state, ProjectState::queued);
    // A cancelled run does not count as finished, so the series starts again from 0 and reaches 2
    // with the two runs below.
    EXPECT_EQ(global->currentRunSessionFinishedCount, 0);

    // A run that finishes starts the waiting project and selects it.
    whisper.script = {ScriptedCall{{seg(0, 500, "again")}, false, {}}};
    runToEnd(project("p1"));
    ASSERT_TRUE(waitFor([&] { return project("p2").state == ProjectState::finished; }));
    EXPECT_EQ(global->selection, QSet<QString>{"p2"});
    EXPECT_EQ(project("p1").state, ProjectState::finished);
    // The cleaning up after a run hangs on timers, so the clock has to move before the map of
    // running projects can be expected empty.
    clock.advance(1000);
    EXPECT_TRUE(global->runningProjectMap.isEmpty());
    EXPECT_EQ(global->currentRunSessionFinishedCount, 2);
    EXPECT_EQ(global->currentProjectCompletePercent, QString("100%"));
    EXPECT_EQ(port.notifications.size(), 2);
}

// Deleting or resetting the running project lets the project waiting behind
// it start: the queue is not left waiting for a run that is gone.
TEST_F(RunQueueTest, DeletingOrResettingTheRunningProjectStartsTheNext) {
    // Each pass has project ids of its own, because the first pass leaves its records in the
    // store.
    for (const bool deleting : {true, false}) {
        SCOPED_TRACE(deleting ? "delete" : "reset");
        addModel();
        const QString first = deleting ? "d1" : "r1";
        const QString second = deleting ? "d2" : "r2";
        whisper.script = {ScriptedCall{{seg(0, 500, "one")}, true, {}}, ScriptedCall{{seg(0, 500, "two")}, false, {}}};
        const RProject one = addReadyProject(first);
        const RProject two = addReadyProject(second);
        global->startProject(one, true);
        global->startProject(two, true);
        ASSERT_TRUE(isRunning(first));
        ASSERT_EQ(project(second).state, ProjectState::queued);
        whisper.waitUntilWaiting();
        if (deleting)
            global->deleteProject(project(first));
        else
            global->resetProject(project(first));
        // The next start is put off to the event loop with no delay; this step lets it happen.
        clock.advance(0);
        ASSERT_TRUE(waitFor([&] { return project(second).state == ProjectState::finished; }))
            << int(project(second).state);
        // A deleted project keeps its record and is only marked as deleted, so it can still be
        // looked up; a reset one goes back to inited.
        EXPECT_EQ(project(first).state, deleting ? ProjectState::deleted : ProjectState::inited);
        // The next pass expects its first project to start at once, so the runs of this one must
        // be gone by then. The clock moves on with every try.
        ASSERT_TRUE(waitFor([&] {
            clock.advance(1000);
            return global->runningProjectMap.isEmpty();
        }));
    }
}

// The choice goes by state, then priority, then order of adding. "idle" has the highest priority
// but is not queued, "low" is queued with less, and of the two with priority 5 "highA" was added
// first.
TEST_F(RunQueueTest, NextQueuedIsTheFirstOfTheHighestPriorityInEveryGroup) {
    addModel();
    RProjectGroup shown, other;
    shown.groupId = "g1";
    other.groupId = "g2";
    ObjectStore::write([&](WriteTxn& t) {
        t.put(shown);
        t.put(other);
    });
    addReadyProject("low", [](RProject& p) { p.state = ProjectState::queued; });
    addReadyProject("highA", [&](RProject& p) {
        p.state = ProjectState::queued;
        p.priority = 5;
        // The project to be picked lies in the group that is not shown, so a search through the
        // visible list would miss it.
        p.group = Link<RProjectGroup>::to(other);
    });
    addReadyProject("highB", [](RProject& p) {
        p.state = ProjectState::queued;
        p.priority = 5;
    });
    addReadyProject("idle", [](RProject& p) { p.priority = 9; });
    // The sidebar shows another group: the queue still sees every project.
    global->selectedGroup = [shown] { return std::optional<RProjectGroup>(shown); };
    global->reloadProjects();
    EXPECT_TRUE(global->projects.isEmpty());
    ASSERT_TRUE(global->nextQueuedProject());
    EXPECT_EQ(global->nextQueuedProject()->projectId, "highA");
}

// "broken" has the higher priority and is tried first, but it has no extracted audio. It must
// leave the queued state when it fails, or it would be picked again and "fine" would never get its
// turn.
TEST_F(RunQueueTest, AFailedStartLetsTheQueueGoOn) {
    addModel();
    addReadyProject("broken", [](RProject& p) {
        p.state = ProjectState::queued;
        p.priority = 1;
        p.channelsMeta.clear();
    });
    addReadyProject("fine", [](RProject& p) { p.state = ProjectState::queued; });
    global->startNextQueuedProject();
    ASSERT_EQ(port.errors.size(), 1);
    EXPECT_EQ(port.errors[0].code(), 4001);
    EXPECT_EQ(project("broken").state, ProjectState::waitExec);
    clock.advance(0);
    ASSERT_TRUE(waitFor([&] { return project("fine").state == ProjectState::finished; }));
}

// One engine and model setup with the message it must lead to. The message is held as a function,
// so the text is fetched when the test runs and not while the parameters are built at program
// start.
struct ModelCheckCase {
    const char* name;
    TranscribeEngine engine;
    std::function<void(RProject&)> adjust;
    bool withModels;
    const QString& (*alert)(); // none: no model alert
    bool sheetOpensPreferences;
};

class ModelCheckTest : public PipelineTest, public testing::WithParamInterface<ModelCheckCase> {};

// The model is added before the project, which links to it when it is made ready; a case that
// wants none takes the link or name away in adjust. With an alert expected, the project must
// neither run nor be left in the queue.
TEST_P(ModelCheckTest, StartsOnlyWithAModelOfTheEngine) {
    const auto& c = GetParam();
    if (c.withModels)
        addModel();
    const RProject p = addReadyProject("p", [&](RProject& r) {
        r.engine = c.engine;
        // Cases without a change leave adjust empty, and calling an empty std::function throws.
        if (c.adjust)
            c.adjust(r);
    });
    global->startProject(p, true);
    // A missing download is told in a sheet that leads to the preferences; a model that is merely
    // not chosen is told in a plain alert. A case with neither must show nothing.
    if (c.sheetOpensPreferences) {
        ASSERT_EQ(port.sheets.size(), 1);
        EXPECT_EQ(port.sheets[0], c.alert());
        EXPECT_EQ(port.prefsOpened, 1);
    } else if (c.alert) {
        EXPECT_EQ(port.alerts, QStringList{"|" + c.alert()});
    } else {
        EXPECT_TRUE(port.alerts.isEmpty());
        EXPECT_TRUE(port.sheets.isEmpty());
    }
    if (c.alert) {
        EXPECT_FALSE(isRunning("p"));
        EXPECT_EQ(project("p").state, ProjectState::waitExec);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Engines, ModelCheckTest,
    testing::Values(ModelCheckCase{"whisperNoDownloadedModel",
                                   TranscribeEngine::localWhisper,
                                   {},
                                   false,
                                   &Texts::textForFirstTimeRunTaskItNe,
                                   true},
                    ModelCheckCase{"whisperNoModelChosen", TranscribeEngine::localWhisper,
                                   [](RProject& p) { p.model = Link<RModel>(); }, true,
                                   &Texts::textPleaseSelectProcessMode, false},
                    ModelCheckCase{"parakeetEmptyModel", TranscribeEngine::parakeet,
                                   [](RProject& p) { p.modelParakeet = QString(); }, true,
                                   &Texts::textPleaseSelectProcessMode, false},
                    ModelCheckCase{"deepgramNeedsNone", TranscribeEngine::deepgram, {}, false, nullptr, false}),
    [](const testing::TestParamInfo<ModelCheckCase>& info) { return std::string(info.param.name); });

// The tiny model gets a sheet and no start, the small one asks and starts only on yes, and the
// medium one starts without a word. The small model comes twice, once for each answer.
TEST_F(RunQueueTest, TheDemoProjectAdvisesOnItsModelSize) {
    struct Case {
        ModelSize size;
        bool confirm;
        bool starts;
    };
    for (const Case& c : {Case{ModelSize::tiny, true, false}, Case{ModelSize::small, false, false},
                          Case{ModelSize::small, true, true}, Case{ModelSize::medium, false, true}}) {
        SCOPED_TRACE(int(c.size));
        // The passes share one project id, so whatever the last pass left running or recorded must
        // not reach the checks of this one.
        global->runningProjectMap.clear();
        port.sheets.clear();
        port.confirmations.clear();
        port.confirmAnswer = c.confirm;
        const RModel model = addModel("m" + QString::number(int(c.size)), c.size);
        addReadyProject("demo-3", [&](RProject& p) { p.model = Link<RModel>::to(model); });
        global->startProject(project("demo-3"), true);
        EXPECT_EQ(isRunning("demo-3"), c.starts);
        EXPECT_EQ(port.sheets.size(), c.size == ModelSize::tiny ? 1 : 0);
        EXPECT_EQ(port.confirmations.size(), c.size == ModelSize::small ? 1 : 0);
        // Where a run was started, it has to end before the next pass sets the same project up
        // again.
        ASSERT_TRUE(waitFor([&] {
            clock.advance(1000);
            return !isRunning("demo-3");
        }));
    }
}

// A single project is a series of one, so its finish is also the last. The first finish ever also
// clears is_first_project_finish and brings up the model button.
TEST_F(RunQueueTest, TheLastFinishOfASeriesPlaysTheDoneSound) {
    addModel();
    SettingsStore::write(SettingsKey::play_sound_on_finish, true);
    runToEnd(addReadyProject("p1"));
    EXPECT_EQ(port.doneSounds, 1);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::is_first_project_finish));
    EXPECT_TRUE(global->isShowModelConfButton);
}

TEST_F(RunQueueTest, PriorityOfTheSelection) {
    addReadyProject("a");
    addReadyProject("b");
    // The selection is set directly, without the timer that follows an adding. The project outside
    // it must keep its priority of 0.
    global->selection = {"b"};
    global->setPriorityOfSelectedProjects(7);
    EXPECT_EQ(project("a").priority, 0);
    EXPECT_EQ(project("b").priority, 7);
}

} // namespace
