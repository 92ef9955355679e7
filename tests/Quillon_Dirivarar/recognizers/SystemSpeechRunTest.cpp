// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/SystemSpeechRun.h"
#include "../pipeline/PipelineFixture.h"
#include "../subtitles/QStringPrinting.h"
#include "data/ProjectDBHelper.h"
#include "recognizers/ModelAppleViewModel.h"
#include "support/DamagedRecognizerModel.h"
#include "texts/Texts.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// Two phrases spoken by espeak-ng with a pause between them, as the 16 kHz
// mono WAV the pipeline extracts.
QString
speechWav(const QString& folder,
          const QString& ssml = QStringLiteral("<speak>hello world<break time=\"1500ms\"/>how are you</speak>")) {
    // Two files, because espeak-ng writes at a rate of its own and ffmpeg then converts the
    // result. If either tool is missing, fails or takes longer than 30 seconds, the path returned
    // is empty, and callers must check for that before they use it.
    const QString spoken = QDir(folder).filePath(QStringLiteral("spoken.wav"));
    const QString wav = QDir(folder).filePath(QStringLiteral("speech16k.wav"));
    QProcess espeak;
    // The -m option makes espeak-ng read the text as markup; without it the break tags would not
    // become pauses. The speed is fixed at 140 words a minute.
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-s"), QStringLiteral("140"),
                  QStringLiteral("-m"), QStringLiteral("-w"), spoken, ssml});
    // The wait also fails when the program could not be started, so a missing tool ends here too.
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0)
        return {};
    QProcess ffmpeg;
    // With -y a file left by an earlier call in the same folder is overwritten, where ffmpeg would
    // otherwise ask first.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                  spoken, QStringLiteral("-ar"), QStringLiteral("16000"), QStringLiteral("-ac"), QStringLiteral("1"),
                  QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), wav});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return {};
    return wav;
}

// Four phrases with pauses between them: four rows.
QString fourPhrases(const QString& folder) {
    // The phrases use only words of the fixture's grammar, and each pause is long enough to end a
    // sentence.
    return speechWav(folder, QStringLiteral("<speak>hello world<break time=\"1500ms\"/>how are you<break "
                                            "time=\"1500ms\"/>hello you<break time=\"1500ms\"/>how are "
                                            "world</speak>"));
}

class SystemSpeechRunTest : public PipelineTest {
protected:
    SystemSpeechRunTest() {
        // The recognizer is held to five words in any order and number. That makes the text of a
        // run predictable enough to be compared word for word.
        setup.grammar = QStringLiteral("#JSGF V1.0;\ngrammar words;\npublic <words> = (hello | world | how | are | "
                                       "you)*;\n");
        // The pipeline's call for this engine is led to the real task with the fixture's setup.
        // The setup is reached through the fixture when a run starts, so a test can put other
        // models in it before starting a project.
        neighbours.appleSpeech = [this](ProjectViewModel& vm, const RTask& t, const QString& path) {
            runAppleSpeechTask(vm, t, path, setup);
        };
    }

    // An empty path leaves the project without the audio set here. The tests of unusable models
    // use that, as their runs are expected to end with an error about the model.
    RProject addSpeechProject(const QString& name, const QString& locale, const QString& wav) {
        return addReadyProject(name, [&](RProject& p) {
            p.engine = TranscribeEngine::apple;
            p.modelApple = locale;
            p.lang = QStringLiteral("en");
            if (!wav.isEmpty()) {
                p.audioUrl = QUrl::fromLocalFile(wav).toString();
                p.audioLen = 4000;
            }
        });
    }

    SystemSpeechSetup setup;
};

TEST_F(SystemSpeechRunTest, SpeechBecomesTimedSentenceRows) {
    // Without the model there is nothing to recognize with, so the test is skipped and not failed.
    if (!setup.models.model(QStringLiteral("en_US")))
        GTEST_SKIP() << "the en-us recognizer model is not installed";
    const QString wav = speechWav(m_dir.path());
    ASSERT_FALSE(wav.isEmpty()) << "espeak-ng and ffmpeg make the speech";
    // The locale as settings and the language field spell it.
    const RProject p = addSpeechProject(QStringLiteral("speech"), QStringLiteral("en-US"), wav);
    runToEnd(p);

    const RProject done = project(p.projectId);
    // Asserted before the key is read on the next line; a project whose run never made a task
    // would have none.
    ASSERT_TRUE(done.latestTask.key());
    const RTask t = task(*done.latestTask.key());
    EXPECT_EQ(t.state, TaskState::finished);
    EXPECT_EQ(t.wkState, RWKState::finished);
    // One for each sentence row, and the transcription is the rows' texts joined by a blank.
    EXPECT_EQ(t.finishSTCount, 2);
    EXPECT_EQ(t.transcription, QStringLiteral("hello world how are you"));
    EXPECT_FLOAT_EQ(t.currentPrecent, 1.0f);
    EXPECT_TRUE(port.errors.isEmpty());

    const auto stored = rows(t.taskId);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(0).text, QStringLiteral("hello world"));
    EXPECT_EQ(stored.at(1).text, QStringLiteral("how are you"));
    EXPECT_LT(stored.at(0).t0, stored.at(0).t1);
    // The pause between the phrases, less the edges the recognizer gives the words.
    EXPECT_GE(stored.at(1).t0 - stored.at(0).t1, 600);
    // Times are milliseconds from the start of the sound, so the last row has to end near the end
    // of the short recording.
    EXPECT_LE(stored.at(1).t1, 4500);
}

// A run the program's end cut off after it had stored two of its four
// sentences: the next launch keeps them and says so, and the project started
// again goes on after them, to the rows a run never cut off makes, each once.
TEST_F(SystemSpeechRunTest, ARunCutOffGoesOnAfterTheRowsItStored) {
    if (!setup.models.model(QStringLiteral("en_US")))
        GTEST_SKIP() << "the en-us recognizer model is not installed";
    const QString wav = fourPhrases(m_dir.path());
    ASSERT_FALSE(wav.isEmpty()) << "espeak-ng and ffmpeg make the speech";
    // Leaves out the ids, so rows of two different tasks can be compared by text and times.
    const auto described = [](const QList<RSubtitle>& list) {
        QStringList out;
        for (const RSubtitle& row : list)
            out << QStringLiteral("%1@%2-%3").arg(row.text).arg(row.t0).arg(row.t1);
        return out;
    };
    // A run that is never cut off, over the same sound, gives the rows that the interrupted one
    // must end with.
    const RProject whole = addSpeechProject(QStringLiteral("whole"), QStringLiteral("en_US"), wav);
    runToEnd(whole);
    const RTask wholeTask = task(*project(whole.projectId).latestTask.key());
    const QStringList expected = described(rows(wholeTask.taskId));
    ASSERT_EQ(expected.size(), 4) << expected.join(u'|').toStdString();

    // The run as the kill left it: its first two rows stored, still at work.
    const RProject cut = addSpeechProject(QStringLiteral("cut"), QStringLiteral("en_US"), wav);
    // The run is first taken to its end and then set back in the store, which gives the same
    // half-done state each time without having to stop a run at the right moment.
    runToEnd(cut);
    const QString taskId = *project(cut.projectId).latestTask.key();
    const QList<RSubtitle> kept = rows(taskId).mid(0, 2);
    // Rows, task and project are changed in one transaction, so the store never shows a half-made
    // mixture of them.
    ObjectStore::write([&](WriteTxn& t) {
        // Row ids rise in the order of the rows. If the second kept row had id 12, everything of
        // this task from 13 on would go; rows of the reference run belong to another task and
        // stay.
        t.removeAll<RSubtitle>(Query()
                                   .where(QStringLiteral("taskId"), taskId)
                                   .where(QStringLiteral("oid"), Query::Op::ge, kept.last().oid + 1));
        // The task looks as if still at work, with its position at the end of the last kept row.
        // The text and the count are emptied, so the values found after the second run must have
        // been made anew. The share of 0.5 is arbitrary and has to be replaced below.
        t.modify<RTask>(taskId, [&](RTask& stored) {
            stored.state = TaskState::processing;
            stored.currentT1 = kept.last().t1;
            stored.currentPrecent = 0.5f;
            stored.transcription.clear();
            stored.finishSTCount = 0;
        });
        t.modify<RProject>(cut.projectId, [](RProject& p) { p.state = ProjectState::running; });
    });
    // A new view model knows of no running project, as after a launch. It has to be in place
    // before the stored states are put right.
    global = std::make_unique<GlobalViewModel>(services);
    ProjectDBHelper::fixProjectStates();
    ProjectDBHelper::fixTaskStates();
    EXPECT_EQ(project(cut.projectId).stateMsg, ProjectDBHelper::interruptedRunKeptRowsNote());
    EXPECT_EQ(task(taskId).state, TaskState::paused);
    // Asserted first because the next check divides by it.
    ASSERT_GT(task(taskId).audioLen, 0);
    // The share is worked out from the rows: a last row ending at 3000 in a sound of 6000 would
    // give 0.5. It is held to 1 at most.
    EXPECT_FLOAT_EQ(task(taskId).currentPrecent,
                    std::min(1.0f, float(double(kept.last().t1) / double(task(taskId).audioLen))))
        << "the share the kept rows reach shows";
    // Putting the states right must not touch the rows themselves.
    ASSERT_EQ(described(rows(taskId)), expected.mid(0, 2));

    // Started again, the project goes on with the same task, which is why the old task id is still
    // used below.
    runToEnd(project(cut.projectId));
    const RTask done = task(taskId);
    EXPECT_EQ(done.state, TaskState::finished);
    EXPECT_EQ(described(rows(taskId)), expected);
    // Here the whole rows are compared, ids included, so rows deleted and written again with the
    // same text would fail.
    EXPECT_EQ(rows(taskId).mid(0, 2), kept) << "the kept rows are the same rows";
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId)), 4)
        << "no row was written twice or put aside";
    // The full text has to cover the kept rows too, not just those of the second run.
    EXPECT_EQ(done.transcription, wholeTask.transcription);
    EXPECT_EQ(done.finishSTCount, wholeTask.finishSTCount);
    EXPECT_FALSE(project(cut.projectId).stateMsg);
    EXPECT_TRUE(port.errors.isEmpty());
}

// A Stop made while the recognizer works through a file ends its work at
// once: the run reports stopped with its thread ended, keeps the rows it had
// stored and stores none after that; the task waits, paused, and started
// again goes on to the rows a run never stopped makes, each once.
TEST_F(SystemSpeechRunTest, AStopEndsTheRecognizersWorkAndKeepsItsRows) {
    if (!setup.models.model(QStringLiteral("en_US")))
        GTEST_SKIP() << "the en-us recognizer model is not installed";
    const QString wav = fourPhrases(m_dir.path());
    ASSERT_FALSE(wav.isEmpty()) << "espeak-ng and ffmpeg make the speech";
    const RProject whole = addSpeechProject(QStringLiteral("whole"), QStringLiteral("en_US"), wav);
    runToEnd(whole);
    // Four rows are the measure for both the rows left at the stop and the rows after going on.
    const QList<RSubtitle> wholeRows = rows(*project(whole.projectId).latestTask.key());
    ASSERT_EQ(wholeRows.size(), 4);

    // The name holds a blank, an apostrophe and accented letters, so the stop and the later start
    // also have to cope with such an id.
    const RProject p = addSpeechProject(QStringLiteral("stopped d'été"), QStringLiteral("en_US"), wav);
    global->startProject(p, true);
    ASSERT_TRUE(isRunning(p.projectId));
    // A shared pointer of the test's own keeps the view model alive after the stop takes it out of
    // the map of running projects.
    const std::shared_ptr<ProjectViewModel> vm = global->runningProjectMap.value(p.projectId);
    // Copied before the stop, so the end of the thread can still be waited for once the run is no
    // longer listed.
    const WorkHandle thread = vm->currentTaskThread;
    // The person's Stop, as the first rows show, through the list's own call.
    bool stopped = false;
    // The signal comes many times in a run. The exchange returns the old value, so only the first
    // one leads to a stop.
    QObject::connect(vm.get(), &ProjectViewModel::completePercentChanged, vm.get(), [&] {
        if (!std::exchange(stopped, true))
            global->interruptSubTask(project(p.projectId));
    });
    ASSERT_TRUE(waitFor([&] { return stopped && !isRunning(p.projectId); }, 60000));
    const QString taskId = *project(p.projectId).latestTask.key();
    // Taken as soon as the run reports stopped, before the thread is waited for, so any row stored
    // later makes a difference.
    const QList<RSubtitle> atStop = rows(taskId);
    ASSERT_TRUE(waitFor([&] { return thread.isFinished(); }, 60000)) << "the recognizer's thread still works";
    // Delivers what the thread may have queued before it ended; a late row on its way would
    // otherwise be missed by the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(taskId), atStop) << "no row came after the run reported stopped";
    EXPECT_GE(atStop.size(), 1);
    // Fewer than four rows show that the stop took hold midway and the file was not simply
    // finished.
    EXPECT_LT(atStop.size(), wholeRows.size()) << "the stop ended the run before its end";
    EXPECT_EQ(task(taskId).state, TaskState::paused);
    EXPECT_EQ(project(p.projectId).state, ProjectState::waitExec);
    EXPECT_TRUE(port.errors.isEmpty());

    runToEnd(project(p.projectId));
    const QList<RSubtitle> done = rows(taskId);
    ASSERT_EQ(done.size(), wholeRows.size());
    EXPECT_EQ(done.mid(0, atStop.size()), atStop) << "the kept rows are the same rows";
    // Rows after the stop come from a second start of the recognizer, so text and start time are
    // held against the run that was never stopped.
    for (qsizetype i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].text, wholeRows[i].text) << i;
        EXPECT_EQ(done[i].t0, wholeRows[i].t0) << i;
    }
}

TEST_F(SystemSpeechRunTest, UnusableLocalesFailTheTaskWithTheirReason) {
    QTemporaryDir emptyRoot;
    struct Case {
        QString locale;
        QString roots;
        QString message;
    };
    // There are two reasons to fail: a locale with no known model at all, and one that is known
    // but not installed under the root given. en-us must lead to the same sentence as en_US.
    const QList<Case> cases{
        {QStringLiteral("xx_YY"), PocketsphinxModels::systemRoot(),
         QStringLiteral("The system recognizer has no model for xx_YY; only languages whose model is installed can "
                        "be used.")},
        {QStringLiteral("en_US"), emptyRoot.path(),
         QStringLiteral("No model of the system recognizer is installed for English (en_US). Install the Debian "
                        "package pocketsphinx-en-us to add it.")},
        {QStringLiteral("en-us"), emptyRoot.path(),
         QStringLiteral("No model of the system recognizer is installed for English (en_US). Install the Debian "
                        "package pocketsphinx-en-us to add it.")},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.toStdString());
        // Replaces the models for the next run only; the project must be started after this line.
        setup.models = PocketsphinxModels({c.roots});
        // The errors of the case before are dropped, so exactly one is expected for each case.
        port.errors.clear();
        const RProject p = addSpeechProject(QStringLiteral("bad%1").arg(n++), c.locale, QString());
        runToEnd(p);
        ASSERT_EQ(port.errors.size(), 1);
        EXPECT_EQ(port.errors.at(0).localizedDescription(), c.message);
        // The project can be started again and its task waits, paused, with no row stored.
        EXPECT_EQ(project(p.projectId).state, ProjectState::waitExec);
        const RTask t = task(*project(p.projectId).latestTask.key());
        EXPECT_EQ(t.state, TaskState::paused);
        EXPECT_TRUE(rows(t.taskId).isEmpty());
    }
}

// A model folder with a damaged or foreign file fails the task with the
// file's name, before the recognizer library (which would end the program on
// most of them) reads it; the sound copy beside them transcribes.
TEST_F(SystemSpeechRunTest, ADamagedModelFolderFailsTheTaskNamingTheFile) {
    QTemporaryDir root;
    // An empty result means that there was no installed model to copy.
    if (copyRecognizerModel(root.path(), QStringLiteral("sound")).isEmpty())
        GTEST_SKIP() << "the en-us recognizer model is not installed";
    // The untouched copy must pass the check; otherwise the cases below could fail for a reason
    // other than their damage.
    EXPECT_EQ(damagedAcousticModelFile(QDir(root.path()).filePath(QStringLiteral("sound/en-us"))), std::nullopt);
    // The file is the name the error must mention, and damage is run on the copied acoustic
    // folder.
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const QString&)> damage;
    };
    const auto at = [](const QString& folder, const char* name) { return QDir(folder).filePath(QLatin1String(name)); };
    // A missing file is reported just like a damaged one: sendump stands in the table once as
    // garbage and once removed, and both must name it.
    const QList<Case> cases{
        // Read past its end by the library.
        {"mdef cut in half", "mdef", [&](const QString& f) { truncateFile(at(f, "mdef"), 1500000); }},
        {"mdef cut in its header", "mdef", [&](const QString& f) { truncateFile(at(f, "mdef"), 1000); }},
        // Each of these makes the library end the program.
        {"mdef of garbage", "mdef", [&](const QString& f) { writeGarbage(at(f, "mdef"), 100000); }},
        {"short transition matrices", "transition_matrices",
         [&](const QString& f) { truncateFile(at(f, "transition_matrices"), 1000); }},
        {"garbage sendump", "sendump", [&](const QString& f) { writeGarbage(at(f, "sendump"), 5000); }},
        {"means of text", "means",
         [&](const QString& f) {
             // The file is replaced and not just missing: the right name, with six bytes of plain
             // text in it.
             QFile::remove(at(f, "means"));
             QFile file(at(f, "means"));
             (void)file.open(QIODevice::WriteOnly);
             file.write("hello\n");
         }},
        {"foreign feature transform", "feature_transform",
         [&](const QString& f) { writeGarbage(at(f, "feature_transform"), 5000); }},
        {"foreign senone map", "senmgau", [&](const QString& f) { writeGarbage(at(f, "senmgau"), 500); }},
        {"no weights", "sendump", [&](const QString& f) { QFile::remove(at(f, "sendump")); }},
        {"no noise dictionary", "noisedict", [&](const QString& f) { QFile::remove(at(f, "noisedict")); }},
        {"feature parameters of garbage", "feat.params",
         [&](const QString& f) { writeGarbage(at(f, "feat.params"), 500); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a root of its own, so damage done for one cannot be the reason another
        // fails.
        QTemporaryDir caseRoot;
        // The folder returned is kept because the error names it beside the file.
        const QString acoustic = copyRecognizerModel(caseRoot.path(), QStringLiteral("en-us"), c.damage);
        setup.models = PocketsphinxModels({caseRoot.path()});
        port.errors.clear();
        const RProject p = addSpeechProject(QStringLiteral("damaged%1").arg(n++), QStringLiteral("en_US"), QString());
        runToEnd(p);
        ASSERT_EQ(port.errors.size(), 1);
        EXPECT_EQ(port.errors.at(0).localizedDescription(),
                  Texts::textTheModelFile1In2IsMissingOrDamaged().arg(QLatin1String(c.file), acoustic));
        const RTask t = task(*project(p.projectId).latestTask.key());
        EXPECT_EQ(t.state, TaskState::paused);
    }
}

// The locale catalogue's test: the built-in project transcribed through the
// pipeline with the locale as model and language, one test at a time.
TEST_F(SystemSpeechRunTest, TheLocaleTestTranscribesTheBuiltInProject) {
    // The part before the skip needs no model: with no built-in project in the store, the test is
    // refused at once.
    ModelAppleViewModel catalogue;
    EXPECT_FALSE(catalogue.testModel(QStringLiteral("en_US"), services));
    ASSERT_EQ(port.errors.size(), 1) << "no built-in project";
    EXPECT_EQ(port.errors.at(0).domain(), QStringLiteral("ModelAppleViewModel"));
    EXPECT_EQ(port.errors.at(0).code(), 4020);
    // A refused start must leave nothing marked as being tested, or the next start would be turned
    // away.
    EXPECT_TRUE(catalogue.currentTestingModel.isEmpty());

    if (!setup.models.model(QStringLiteral("en_US")))
        GTEST_SKIP() << "the en-us recognizer model is not installed";
    const QString wav = speechWav(m_dir.path());
    ASSERT_FALSE(wav.isEmpty()) << "espeak-ng and ffmpeg make the speech";
    // The project is given de_DE on purpose. The test has to run with the locale asked for, and
    // the task is checked for en_US as both model and language below.
    addSpeechProject(QStringLiteral("sys.compile"), QStringLiteral("de_DE"), wav);
    port.errors.clear();
    ASSERT_TRUE(catalogue.testModel(QStringLiteral("en_US"), services));
    EXPECT_EQ(catalogue.currentTestingModel, QStringLiteral("en_US"));
    // No events are processed since the first test started, so that one is still under way. The
    // second is turned away with an alert, and the first stays the current one.
    EXPECT_FALSE(catalogue.testModel(QStringLiteral("en_GB"), services));
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textCantTestTwoModelsAtTheSameTimePleaseWaitTheP()});
    // The steps after a run wait on the clock, which moves only when told.
    ASSERT_TRUE(waitFor(
        [&] {
            // Each round of the wait moves the test clock on by 500; without that the test would
            // never be marked as ended.
            clock.advance(500);
            return catalogue.currentTestingModel.isEmpty();
        },
        60000));

    const RTask t = task(*project(QStringLiteral("sys.compile")).latestTask.key());
    EXPECT_EQ(t.modelKeyApple, QStringLiteral("en_US"));
    EXPECT_EQ(t.lang, QStringLiteral("en_US"));
    EXPECT_EQ(t.state, TaskState::finished);
    EXPECT_EQ(t.transcription, QStringLiteral("hello world how are you"));
    // One notification for the one finished test. Only its beginning is compared, since what
    // follows depends on the run.
    ASSERT_EQ(port.notifications.size(), 1);
    EXPECT_TRUE(port.notifications.at(0).startsWith(Texts::textTestCompletedTotalUseTi() + " "));
    // The first alert is the refusal of en_GB, the second the result with the locale at its start
    // and the recognized text at its end.
    ASSERT_EQ(port.alerts.size(), 2);
    EXPECT_TRUE(port.alerts.at(1).startsWith("|Model: en_US \n"));
    EXPECT_TRUE(port.alerts.at(1).endsWith(Texts::textResult() + ": hello world how are you"));
    EXPECT_TRUE(port.errors.isEmpty());
}

} // namespace
