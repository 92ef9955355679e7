// SPDX-License-Identifier: GPL-3.0-or-later
// Translation through the pipeline's own calls, with the scripted whisper.cpp
// engine: instant translation of each new row, the step after a run, and the
// chain going on in every outcome.
#include "../pipeline/PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "translation/OnDeviceTranslation.h"
#include "translation/ProjectTranslation.h"
#include "translation/TranslatePort.h"

#include <QNetworkAccessManager>
#include <QTimer>

namespace {

// Answers every warning with yes at once, so a run does not stop to wait for a person.
class QuietTranslatePort : public TranslatePort {
public:
    QStringList alerts;
    void showErrorAlert(const QString& message) override { alerts << message; }
    void openTranslatePreferences() override {}
    void showToast(const QString&) override {}
    bool confirmWarning(const QString&, const QString&) override { return true; }
};

// The pipeline's neighbours with the translation calls of the application.
class TranslatingNeighbours : public RecordingNeighbours {
public:
    // Set in the test's constructor before the pipeline is built, and used below without a null
    // check; it has to be there before the first run.
    ProjectTranslation* translation = nullptr;
    void translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel& vm) override {
        // value(0) gives an empty row for an empty list, so the note can be written without
        // checking the size.
        calls << "instant " + rows.value(0).text;
        translation->translateRowsSilently(rows, vm);
    }
    // Notes the call and then goes by name to the PipelineNeighbours version, past the recording
    // class in between, so that the step really translates. done is moved on and must not be used
    // here afterwards.
    void translateOnFinish(const RProject& p, ProjectViewModel& vm, Done done) override {
        calls << "translate";
        PipelineNeighbours::translateOnFinish(p, vm, std::move(done));
    }
    void translateRows(const QList<RSubtitle>& rows, ProjectViewModel& vm, Done done) override {
        translation->translateRows(rows, vm, std::move(done));
    }
    // The result is noted as a digit: "interrupt translation 1" means that a translation was
    // running when the interrupt came.
    bool interruptTranslation(ProjectViewModel& vm) override {
        const bool running = translation->interruptTranslation(vm);
        calls << QStringLiteral("interrupt translation %1").arg(running);
        return running;
    }
};

class PipelineTranslationTest : public PipelineTest {
protected:
    // The members below exist by the time this body runs, so the base fixture's view model can be
    // replaced by one built over the translating neighbours. The old one is let go before the new
    // one is made.
    PipelineTranslationTest() {
        translating.translation = &translation;
        global.reset();
        global = std::make_unique<GlobalViewModel>(translatedServices);
    }
    // global belongs to the base class and would outlive the members of this class. It is dropped
    // first because it works with the services, hub and neighbours declared here.
    ~PipelineTranslationTest() override { global.reset(); }
    QuietTranslatePort translatePort;
    QNetworkAccessManager network;
    NoOnDeviceTranslation onDevice;
    OnDeviceSessions sessions{onDevice};
    int requests = 0;
    // Read when the answer is due, not when the request is made.
    bool failing = false;
    bool holding = false; // requests wait in held until answered or cancelled
    // Shared with the cancel function of each request: cancelling empties the kept reply, so a
    // test can tell an ended request from one still waiting.
    QList<std::shared_ptr<TranslateReply>> held;
    // These members depend on one another in the order they are declared: the services refer to
    // the port, network and sessions above, the hub is built on the services, and the translation
    // on the hub. Moving one up would hand out something not yet constructed.
    TranslateServices translateServices{
        translatePort,
        network,
        onDevice,
        sessions,
        {},
        [this](const EngineRequest& request) -> std::optional<EngineSetup> {
            return EngineSetup{
                [this, target = request.target](const QString& text, const RSubtitle&, TranslateReply reply) {
                    ++requests;
                    if (holding) {
                        auto kept = std::make_shared<TranslateReply>(reply);
                        held << kept;
                        return CancelRequest([kept] { *kept = nullptr; });
                    }
                    // The answer comes from a timer, after the translator has returned its cancel
                    // function, as a reply over the network would.
                    QTimer::singleShot(1, [this, text, target, reply] {
                        if (failing)
                            reply(TranslateFailure{QStringLiteral("down"), false});
                        else
                            reply(target + ":" + text);
                    });
                    return CancelRequest();
                },
                2, 0};
        },
        {}};
    TranslateHUB hub{translateServices};
    ProjectTranslation translation{hub};
    TranslatingNeighbours translating;
    PipelineServices translatedServices{work.runner(), port, clock, sleep, fileBook, translating, &whisper, {}, {}};
    // A finished run of a project with three rows and the given switches.
    QList<RSubtitle> runWith(const std::function<void(RProject&)>& switches) {
        addModel();
        whisper.script = {ScriptedCall{{seg(0, 400, "uno"), seg(400, 900, "dos"), seg(900, 1400, "tres")}, false, {}}};
        const RProject p = addReadyProject("p", [&](RProject& r) {
            r.autoTranslate = true;
            r.autoTransEngine = TransEngine::googleWeb;
            r.autoTransFrom = QStringLiteral("es");
            r.autoTransTo = QStringLiteral("en");
            // Diarization is switched on as a marker: it is the step that follows translation, so
            // its call shows that the chain went on.
            r.autoDiarization = true;
            switches(r);
        });
        runToEnd(p);
        // Waiting for the step after translation means that the rows read below already hold what
        // the translation step wrote.
        EXPECT_TRUE(waitFor([&] { return translating.calls.contains("diarize"); }));
        return rows(*project("p").latestTask.key());
    }
};

} // namespace

TEST_F(PipelineTranslationTest, InstantTranslationTranslatesEachNewRow) {
    const QList<RSubtitle> written = runWith([](RProject& r) { r.autoTransInstant = true; });
    ASSERT_EQ(written.size(), 3);
    // Instant translations run beside the recognition, so the last one is waited for on its own.
    // One request a row makes 3, and the third row's text has to be there as well.
    ASSERT_TRUE(waitFor([&] { return requests == 3 && rows(*project("p").latestTask.key())[2].text1 == "en:tres"; }));
    for (const RSubtitle& row : rows(*project("p").latestTask.key()))
        EXPECT_EQ(row.text1, "en:" + row.text);
    EXPECT_TRUE(translating.calls.contains("instant uno"));
    EXPECT_TRUE(translating.calls.contains("instant tres"));
    EXPECT_EQ(project("p").state, ProjectState::finished);
}

TEST_F(PipelineTranslationTest, TheStepAfterARunTranslatesAndTheChainGoesOn) {
    const QList<RSubtitle> written = runWith([](RProject&) {});
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[1].text1, QStringLiteral("en:dos"));
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(project("p").state, ProjectState::finished);
}

// Every request answers with a failure. runWith still sees the diarize call, so the chain goes on,
// and the rows keep their recognised text, get a warning and no translation.
TEST_F(PipelineTranslationTest, AFailingEngineStillLetsTheChainGoOn) {
    failing = true;
    const QList<RSubtitle> written = runWith([](RProject&) {});
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0].text1, QString());
    EXPECT_TRUE(written[0].warn);
    EXPECT_EQ(written[0].text, QStringLiteral("uno"));
    EXPECT_EQ(project("p").state, ProjectState::finished);
}

TEST_F(PipelineTranslationTest, TheProjectsInterruptStopsItsTranslation) {
    // Set before the start, so the requests stay open and the interrupt meets a translation that
    // is truly under way.
    holding = true;
    addModel();
    whisper.script = {ScriptedCall{{seg(0, 400, "uno"), seg(400, 900, "dos")}, false, {}}};
    const RProject p = addReadyProject("p", [](RProject& r) {
        r.autoTranslate = true;
        r.autoTransEngine = TransEngine::googleWeb;
        r.autoTransFrom = QStringLiteral("es");
        r.autoTransTo = QStringLiteral("en");
        r.autoDiarization = true;
    });
    global->startProject(p, true);
    ASSERT_TRUE(waitFor([&] {
        // The pipeline runs on the test's own clock, which has to be moved on at each check or the
        // run would not get as far as translating.
        clock.advance(100);
        return !held.isEmpty();
    }));
    const auto vm = global->runningProjectMap.value("p");
    ASSERT_TRUE(vm);
    vm->interruptSubTask();
    EXPECT_TRUE(translating.calls.contains("interrupt translation 1"));
    // Both rows are out at the same time. The size is asserted before held[0] is read.
    ASSERT_EQ(held.size(), 2);
    EXPECT_FALSE(*held[0]) << "the requests in flight were ended";
    for (const RSubtitle& row : rows(*project("p").latestTask.key()))
        EXPECT_EQ(row.text1, QString()) << "nothing is written for an ended request";
    ASSERT_TRUE(hub.existing("p"));
    // Checked without waiting: the interrupt itself has to bring the model to its end, not a later
    // reply.
    EXPECT_EQ(hub.existing("p")->state(), TranslateState::finished) << "the run ended at once";
    ASSERT_TRUE(waitFor([&] {
        clock.advance(100);
        return !isRunning("p");
    }));
    // Stopping the translation leaves the recognition's result alone, so the task ends as finished
    // and not as interrupted.
    EXPECT_EQ(task(*project("p").latestTask.key()).state, TaskState::finished)
        << caseName(task(*project("p").latestTask.key()).state);
}
