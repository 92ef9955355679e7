// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSessionFixture.h"

#include "data/EnumDisplayTexts.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/SerialWorker.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/AppPaths.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <atomic>
#include <future>

// ---- The model and the registry ----------------------------------------------------------------------

TEST_F(RecordSessionTest, OneModelPerProjectAndALiveTaskForAProjectWithoutOne) {
    const RProject a = addLiveProject("a");
    const auto first = session(a);
    // A choice made on the first model has to show up through the second lookup, which a newly
    // built model would not have.
    first->selectedMic = InputDevice{"m", "Mic"};
    EXPECT_EQ(session(a), first);
    EXPECT_EQ(session(a)->selectedMic->name, "Mic");
    EXPECT_EQ(first->streamState(), StreamState::modelNotInited);
    EXPECT_FALSE(first->recording());

    // Stored without createStreamTask, unlike the projects of addLiveProject, so the live task has
    // to come from the lookup itself.
    RProject bare;
    bare.projectId = "bare";
    bare.fileKind = ProjectFileKind::stream;
    ObjectStore::write([&](WriteTxn& t) { t.put(bare); });
    const auto vm = session(project("bare"));
    ASSERT_FALSE(vm->task.taskId.isEmpty());
    EXPECT_EQ(vm->task.fileKind, TaskFileKind::stream);
    EXPECT_EQ(project("bare").latestTask.key(), vm->task.taskId);
}

TEST_F(RecordSessionTest, CapturePreviewSizeAndTinyRows) {
    const auto vm = session(addLiveProject("p"));
    vm->updateCapturePreviewSize(13, 7);
    // The height is 195 divided by the aspect ratio: 195 / (13 / 7) = 105. For 1920 by 1080 it is
    // 109.6875.
    EXPECT_DOUBLE_EQ(vm->capturePreviewHeight, 105);
    vm->updateCapturePreviewSize(1920, 1080);
    EXPECT_NEAR(vm->capturePreviewsFactor, 1.7777, 1e-3);
    EXPECT_NEAR(vm->capturePreviewHeight, 195 / (1920.0 / 1080.0), 1e-9);
    RSubtitle shown, gone, silent;
    gone.state = SubtitleState::deleted;
    silent.state = SubtitleState::liveSilent;
    shown.text = "kept";
    // The deleted and the silent row surround the shown one, so the filter has to drop rows at
    // both ends.
    vm->tinyViewSessionRows = {gone, shown, silent};
    ASSERT_EQ(vm->visibleTinyRows().size(), 1);
    EXPECT_EQ(vm->visibleTinyRows().first().text, "kept");
}

TEST_F(RecordSessionTest, WindowNameReplacesThePlaceholderWithoutNumbersInParentheses) {
    struct Case {
        QString fileName;
        QString title;
        QString expected;
    };
    // Removing "(2)" from "Team (2) Sync" leaves both spaces around it, while spaces at the ends
    // are trimmed: "  Room (12)" becomes "Room". The first placeholder is replaced and a second
    // one stays; a name without one is left as it is.
    const QList<Case> cases{
        {"Call $windowName notes", "Team (2) Sync", "Call Team  Sync notes"},
        {"$windowName", "  Room (12)", "Room"},
        {"$windowName and $windowName", "Doc(3)", "Doc and $windowName"},
        {"Plain name", "Doc (3)", "Plain name"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const RProject p = addLiveProject(QString("w%1").arg(n++), [&](RProject& r) { r.fileName = c.fileName; });
        const auto vm = session(p);
        vm->selectedAppWindow = CaptureWindow{7, c.title, CaptureApp{"app", "App"}, QRectF(0, 0, 800, 600)};
        vm->updateRecordWinName();
        EXPECT_EQ(project(p.projectId).fileName, c.expected) << c.fileName.toStdString();
    }
}

// ---- The toggle and the start ------------------------------------------------------------------------

TEST_F(RecordSessionTest, ToggleActsByState) {
    // A whisper.cpp project without a model: a start shows its alert and nothing else.
    const RProject p = addLiveProject("t", [](RProject& r) {
        r.recordTranscribe = true;
        r.engine = TranscribeEngine::localWhisper;
    });
    const auto vm = session(p);
    struct Case {
        StreamState state;
        int alerts;
        StreamState after;
    };
    // From the two idle states a press tries to start and meets the missing model, one alert each.
    // Loading and stopping ignore the press, and the last two states end in finished without an
    // alert.
    const QList<Case> cases{
        {StreamState::modelNotInited, 1, StreamState::modelNotInited},
        {StreamState::finished, 1, StreamState::finished},
        {StreamState::modelLoading, 0, StreamState::modelLoading},
        {StreamState::stopping, 0, StreamState::stopping},
        // A press while the service is being reached ends the attempt.
        {StreamState::realtimeAPIConnecting, 0, StreamState::finished},
        {StreamState::capturing, 0, StreamState::finished},
    };
    for (const Case& c : cases) {
        recordPort.alerts.clear();
        // The state is forced, with no capture or writer behind it, so ending from capturing also
        // has to cope with nothing to stop.
        vm->setStreamState(c.state);
        vm->toggleRecording();
        EXPECT_EQ(recordPort.alerts.size(), c.alerts) << streamStateName(c.state);
        EXPECT_EQ(vm->streamState(), c.after) << streamStateName(c.state);
    }
    // The list was cleared at the top of the last round, which expects no alert, so value(0) falls
    // back to a default string here.
    EXPECT_EQ(recordPort.alerts.value(0), "");
    EXPECT_TRUE(files("t").isEmpty());
}

// startStream() differs from the toggle here: during loading or connecting it goes through the
// checks again, where the toggle ignores the press or ends the attempt. Only stopping holds it
// back, with a toast and no alert.
TEST_F(RecordSessionTest, StartWhileStoppingShowsTheToastAndWhileLoadingStartsAgain) {
    const RProject p = addLiveProject("s", [](RProject& r) {
        r.engine = TranscribeEngine::localWhisper;
        r.recordTranscribe = true;
    });
    const auto vm = session(p);
    QSignalSpy toasts(vm.get(), &RecordViewModel::toastRequested);
    vm->setStreamState(StreamState::stopping);
    vm->startStream();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().first().toString(), Texts::textStreamIsStoppingPleaseWait());
    EXPECT_TRUE(recordPort.alerts.isEmpty());

    for (StreamState s : {StreamState::modelLoading, StreamState::realtimeAPIConnecting}) {
        recordPort.alerts.clear();
        vm->setStreamState(s);
        vm->startStream();
        EXPECT_EQ(recordPort.alerts, QStringList{noModelRefusal(TranscribeEngine::localWhisper)});
    }
}

TEST_F(RecordSessionTest, OptionsAreCopiedBySourceVideoMicrophoneAndSetting) {
    struct Case {
        RecordSource source;
        bool video, mic, liveModeMic;
        bool expectVideo, expectMic;
    };
    // Video is kept for the app source when the project asks for it. The microphone needs the app
    // source, the project's option and the live_mode_mic setting together: the second row differs
    // from the first in the setting alone and loses the microphone. The other two sources drop
    // both options.
    const QList<Case> cases{
        {RecordSource::app, true, true, true, true, true},
        {RecordSource::app, true, true, false, true, false},
        {RecordSource::app, false, true, true, false, true},
        {RecordSource::app, false, false, true, false, false},
        {RecordSource::mic, true, true, true, false, false},
        {RecordSource::mic, false, true, false, false, false},
        {RecordSource::pureAudioApp, true, true, true, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SettingsStore::write(SettingsKey::live_mode_mic, c.liveModeMic);
        const RProject p = addLiveProject(QString("o%1").arg(n++), [&](RProject& r) {
            r.recordSource = c.source;
            r.recordVideo = c.video;
            r.recordMic = c.mic;
            r.recordTranscribe = true;
            // This engine passes the start checks without a model or key, so an alert would have
            // to come from the options.
            r.engine = TranscribeEngine::importFromMedia;
        });
        const auto vm = session(p);
        vm->selectedMic = InputDevice{"m", "Mic"};
        // No recordAppId is set, so the video cases get a display to record, which is also listed
        // as available.
        vm->selectedDisplay = CaptureDisplay{1, "d"};
        vm->availableDisplays = {*vm->selectedDisplay};
        vm->startStream();
        // n was already raised when the project was made, so a failure in the first case, project
        // o0, prints 1.
        EXPECT_EQ(vm->projectRecordVideo, c.expectVideo) << n;
        EXPECT_EQ(vm->projectRecordMic, c.expectMic) << n;
        EXPECT_TRUE(vm->projectRecordTranscribe);
        EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
    }
}

// The checks run in an order the cases rely on: Deepgram asks for its key before it objects to the
// language "auto", and WhisperKit asks for a model before it reports that it cannot run.
TEST_F(RecordSessionTest, EngineChecksNameWhatIsMissing) {
    struct Case {
        TranscribeEngine engine;
        std::function<void(RProject&)> adjust;
        QString token;
        bool realtime;
        QString alert; // empty: passes
    };
    // The fixture registers live engines for Deepgram and Parakeet only, so WhisperKit with a
    // model chosen still has nothing to run on.
    const QString unavailable =
        Texts::textLiveTranscriptionWith1IsNotAvailableOnThisCo().arg(label(TranscribeEngine::whisperkit));
    const QList<Case> cases{
        {TranscribeEngine::localWhisper, {}, "", false, noModelRefusal(TranscribeEngine::localWhisper)},
        {TranscribeEngine::deepgram, [](RProject& r) { r.lang = "de"; }, "", false,
         Texts::textPleaseEnterDeepgramApiKeyFi()},
        {TranscribeEngine::deepgram, [](RProject& r) { r.lang = "auto"; }, "key", false,
         Texts::textDeepgramStreamTranscribeMus()},
        {TranscribeEngine::deepgram, [](RProject& r) { r.lang = "de"; }, "key", false, ""},
        {TranscribeEngine::openAIRealtimeAPI, {}, "", false, Texts::textPleaseUseSettingButtonToActivateOpenaiRealti()},
        {TranscribeEngine::whisperkit, {}, "", false, noModelRefusal(TranscribeEngine::whisperkit)},
        {TranscribeEngine::whisperkit, [](RProject& r) { r.modelWK = "wk"; }, "", false, unavailable},
        {TranscribeEngine::parakeet, [](RProject& r) { r.modelParakeet = QString(); }, "", false,
         noModelRefusal(TranscribeEngine::parakeet)},
        {TranscribeEngine::parakeet, [](RProject& r) { r.modelParakeet = "pk"; }, "", false, ""},
        {TranscribeEngine::apple, {}, "", false, noLanguageRefusal(TranscribeEngine::apple)},
        {TranscribeEngine::importFromMedia, {}, "", false, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SettingsStore::write(SettingsKey::deepgram_api_token, c.token);
        SettingsStore::write(SettingsKey::openai_realtime_active, c.realtime);
        const RProject p = addLiveProject(QString("e%1").arg(n++), [&](RProject& r) {
            r.engine = c.engine;
            r.recordTranscribe = true;
            if (c.adjust)
                c.adjust(r);
        });
        const auto vm = session(p);
        vm->selectedMic = InputDevice{"m", "Mic"};
        recordPort.alerts.clear();
        recordPort.errors.clear();
        // The optional tells a callback that was not called from one that answered false. It is
        // read right after the call, so these checks have to answer before checkCanStart()
        // returns.
        std::optional<bool> answer;
        // checkCanStart() is called directly, without startStream(), so the session's engine is
        // set by hand to match the project's.
        vm->engine = c.engine;
        vm->checkCanStart([&](bool ok) { answer = ok; });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.alert.isEmpty()) << n;
        // What is still to be chosen is asked for; an engine that cannot run is a failure.
        const bool failure = c.alert == unavailable;
        // For a case that passes, both lists are empty and value(0) gives the empty text the case
        // expects.
        const QStringList& told = failure ? recordPort.errors : recordPort.alerts;
        EXPECT_EQ(told.value(0), c.alert) << n;
        // One problem gives one message: a second alert, or an alert along with an error, would
        // fail here.
        EXPECT_LE(recordPort.alerts.size() + recordPort.errors.size(), 1) << n;
    }
}

TEST_F(RecordSessionTest, EditModeIsSwitchedOffWithANoticeAndTheStartGoesOn) {
    SettingsStore::write(SettingsKey::editor_edit_mode, true);
    const auto vm = session(addLiveProject("edit", [](RProject& r) { r.engine = TranscribeEngine::importFromMedia; }));
    vm->selectedMic = InputDevice{"m", "Mic"};
    vm->engine = TranscribeEngine::importFromMedia;
    // The spy has to be connected before the check, since the toast is sent while the check runs.
    QSignalSpy toasts(vm.get(), &RecordViewModel::toastRequested);
    std::optional<bool> answer;
    vm->checkCanStart([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    // The setting itself is changed, not just overruled for this start, so edit mode is still off
    // afterwards.
    EXPECT_FALSE(SettingsStore::read(SettingsKey::editor_edit_mode));
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().first().toString(), Texts::textRecordingDoNotSupportIn());
}

// Windows of other programs, or with no owner, are passed over. A window with the wanted title
// wins if its size is allowed; otherwise titled windows come before untitled ones, then the
// tallest is taken, and the first in the list on a tie. An unknown title such as "nobody" falls
// back to that same order.
TEST_F(RecordSessionTest, WindowChoiceFollowsSizeTitleAndHeight) {
    const CaptureApp app{"com.app", "App"};
    const CaptureApp other{"com.other", "Other"};
    const auto w = [&](qint64 id, std::optional<QString> title, double wd, double ht, std::optional<CaptureApp> owner) {
        return CaptureWindow{id, title, owner, QRectF(0, 0, wd, ht)};
    };
    // A window manager's decorations around the program's own size.
    const auto framed = [&](qint64 id, QString title, QSizeF own) {
        // The frame adds 25 to the height, but the program's own size counts: 200 is refused
        // although its frame is 225 high, and 201 is accepted. A window of exactly 500 by 500 is
        // refused as well, even when its title "a" is the one asked for.
        return CaptureWindow{id, title, app, QRectF(0, 0, own.width() + 2, own.height() + 25), own};
    };
    struct Case {
        QList<CaptureWindow> windows;
        QString title;
        std::optional<qint64> expected;
    };
    const QList<Case> cases{
        {{w(1, "a", 500, 500, app), w(2, "b", 800, 600, app)}, "", 2},
        {{w(1, "a", 400, 180, app)}, "", std::nullopt},
        {{w(1, "a", 800, 300, app), w(2, "b", 800, 600, app)}, "nobody", 2},
        {{w(1, "a", 800, 300, app), w(2, "b", 800, 600, app)}, "a", 1},
        {{w(1, std::nullopt, 800, 900, app), w(2, "b", 800, 400, app)}, "", 2},
        {{w(1, std::nullopt, 800, 900, app), w(2, "", 800, 400, app)}, "", 1},
        {{w(1, "x", 800, 900, other), w(2, "y", 800, 400, std::nullopt), w(3, "b", 800, 400, app)}, "", 3},
        {{w(1, "a", 800, 400, app), w(2, "b", 800, 400, app)}, "", 1},
        {{framed(1, "a", {500, 500}), framed(2, "b", {300, 200})}, "", std::nullopt},
        {{framed(1, "a", {500, 500}), framed(2, "b", {300, 201})}, "a", 2},
    };
    for (const Case& c : cases) {
        ShareableContent content;
        // The wanted program is second, so it has to be found by its identifier and not by its
        // place.
        content.applications = {other, app};
        content.windows = c.windows;
        const FoundAppWindow found = findRecordAppWindow(content, "com.app", c.title);
        // The program is reported even when none of its windows qualifies, so a caller can still
        // name it in a message.
        EXPECT_EQ(found.app, app);
        EXPECT_EQ(found.window ? std::optional<qint64>(found.window->windowID) : std::nullopt, c.expected);
    }
    ShareableContent displays;
    // With no displays there is no result, but a stale number does have one: 9 is unknown and
    // falls back to the first display, 1.
    EXPECT_FALSE(findRecordDisplay(displays.displays, 3));
    displays.displays = {{1, "one"}, {2, "two"}};
    EXPECT_EQ(findRecordDisplay(displays.displays, 2)->displayID, 2);
    EXPECT_EQ(findRecordDisplay(displays.displays, 9)->displayID, 1);
    EXPECT_FALSE(findRecordAppWindow(displays, "com.app", "").app);
}

// A program whose only windows are 200 pixels high or less: none is offered,
// and the refusal says that is why.
TEST_F(RecordSessionTest, LowWindowsAreLeftOutWithAWord) {
    const RProject p = addLiveProject("low", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordVideo = true;
        r.recordAppId = "com.app";
    });
    const auto vm = session(p);
    content.content.applications = {{"com.app", "App"}};
    // A height of 200 is the limit itself and still too low; the 201 of the later window is the
    // least that passes.
    content.content.windows = {{4, "Toolbox", CaptureApp{"com.app", "App"}, QRectF(0, 0, 900, 200)},
                               {5, "Strip", CaptureApp{"com.app", "App"}, QRectF(0, 0, 900, 120)}};
    std::optional<bool> answer;
    vm->ensureCaptureTarget([&](bool ok) { answer = ok; });
    // The listing is answered on another thread, so the result has to be waited for. The 30
    // seconds are a ceiling, not the expected time.
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, 30000));
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(vm->availableAppWindows.isEmpty());
    EXPECT_EQ(vm->tooLowAppWindows, 2);
    // The listing contains the program, so the message can use its display name, "App".
    EXPECT_EQ(recordPort.alerts, QStringList{Texts::textNoWindowOf1CanBeRecordedWindows200PixelsHigh().arg("App")});

    // One tall window among them: it is offered, the low one counted.
    content.content.windows.append({6, "Main", CaptureApp{"com.app", "App"}, QRectF(0, 0, 900, 201)});
    recordPort.alerts.clear();
    // Without the reset the wait below would see the first answer and return at once.
    answer.reset();
    vm->ensureCaptureTarget([&](bool ok) { answer = ok; });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, 30000));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(vm->selectedAppWindow->windowID, 6);
    // Low windows are counted even when the search succeeds, so the count alone does not mean a
    // refusal.
    EXPECT_EQ(vm->tooLowAppWindows, 2);
    EXPECT_TRUE(recordPort.alerts.isEmpty());
}

TEST_F(RecordSessionTest, CaptureTargetSearchFillsTheChoiceOrTimesOutWithTheAlert) {
    const RProject p = addLiveProject("target", [](RProject& r) {
        r.recordSource = RecordSource::app;
        r.recordVideo = true;
        r.recordAppId = "com.app";
    });
    const auto vm = session(p);
    content.content.applications = {{"com.app", "App"}};
    content.content.windows = {{4, "Main", CaptureApp{"com.app", "App"}, QRectF(0, 0, 900, 700)}};
    std::optional<bool> answer;
    vm->ensureCaptureTarget([&](bool ok) { answer = ok; });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(vm->selectedAppWindow->windowID, 4);

    // The earlier choice is dropped so that the search has to run again instead of being satisfied
    // by window 4.
    vm->selectedAppWindow.reset();
    // The fake now swallows the request without calling back, so the session's own time limit has
    // to bring the answer.
    content.answers = false;
    answer.reset();
    vm->ensureCaptureTarget([&](bool ok) { answer = ok; });
    // Still open right after the call: a silent listing is waited for and not taken as a refusal
    // at once.
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, 30000));
    EXPECT_FALSE(*answer);
    // Nothing listed in time: the program is named as the project knows it.
    EXPECT_EQ(recordPort.alerts, QStringList{Texts::textTheProgram1ShowsNoWindowToRecordOpenOneOrRec().arg("com.app")});

    // recordVideo is not set here, so no target is needed. The listing is still silent, so the
    // immediate true also shows that no answer from it was waited for.
    const auto unrecorded = session(addLiveProject("novideo", [](RProject& r) { r.recordSource = RecordSource::app; }));
    answer.reset();
    unrecorded->ensureCaptureTarget([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
}

// trackRecordStart() is called without a recording, which keeps the events apart from those of a
// real start.
TEST_F(RecordSessionTest, StartEventsNameTheEngineAndCarryTheirProperties) {
    const RModel en = addModel("ggml-base.en");
    const RProject p = addLiveProject("ev", [&](RProject& r) {
        r.engine = TranscribeEngine::localWhisper;
        r.model = Link<RModel>::to(en);
        r.lang = "fr";
        r.recordVideo = true;
        r.recordVideoQuality = RRecordVideoQuality::medium;
        r.recordVideoSize = RFileVideoSize::two1;
        r.recordMic = true;
        r.recordMicDeviceName = "Desk";
    });
    const auto vm = session(p);
    vm->engine = TranscribeEngine::localWhisper;
    vm->winMode = RecordWinMode::tiny;
    vm->trackRecordStart();
    // The start comes first, then one event for video and one for the microphone, each sent only
    // because its option is on. The properties are in key order because they travel in a
    // QVariantMap.
    EXPECT_EQ(
        recordPort.events,
        (QStringList{"Start Record Tiny - Whisper.cpp MEngine=0,MModelStr=ggml-base.en,MTaskLang=fr",
                     "Capture Video MRVPreview=true,MRVQuality=sysMedium,MRVSize=2", "Capture Mic MMicName=Desk"}));

    recordPort.events.clear();
    update("ev", [](RProject& r) {
        r.modelApple = std::nullopt;
        r.recordVideo = false;
        r.recordMic = false;
    });
    // The row was changed in the store, so it is read back into the session before the next event
    // is built from it.
    vm->project = project("ev");
    vm->engine = TranscribeEngine::apple;
    vm->winMode = RecordWinMode::normal;
    vm->trackRecordStart();
    // The normal window mode adds no word, which leaves two spaces before the dash. Without an
    // Apple model, neither the model nor the language is reported, although the project still has
    // "fr".
    EXPECT_EQ(recordPort.events, QStringList{"Start Record  - Apple MEngine=6"});

    recordPort.events.clear();
    update("ev", [](RProject& r) { r.recordMonitor = true; });
    vm->project = project("ev");
    vm->trackRecordStart();
    // Monitoring replaces the engine's event: the engine is still Apple, but neither its name nor
    // a property appears.
    EXPECT_EQ(recordPort.events, QStringList{"Start Record Monitor"});
}

TEST_F(RecordSessionTest, AnEnglishOnlyModelTurnsAutoIntoEnglish) {
    struct Case {
        QString modelKey;
        TranscribeEngine engine;
        QString lang;
        QString expected;
    };
    // The ".en" may be followed by more, as in "ggml-base.en_q5", and an empty language counts as
    // "auto". A language chosen outright, here "de", is kept even though the model is English, and
    // another engine leaves the language alone although the project still links the model.
    const QList<Case> cases{
        {"ggml-base.en", TranscribeEngine::localWhisper, "auto", "en"},
        {"ggml-base.en_q5", TranscribeEngine::localWhisper, "", "en"},
        {"ggml-base", TranscribeEngine::localWhisper, "auto", "auto"},
        {"ggml-base.en", TranscribeEngine::localWhisper, "de", "de"},
        {"ggml-base.en", TranscribeEngine::importFromMedia, "auto", "auto"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const RModel model = addModel(c.modelKey);
        const RProject p = addLiveProject(QString("en%1").arg(n++), [&](RProject& r) {
            r.engine = c.engine;
            r.model = Link<RModel>::to(model);
            r.lang = c.lang;
        });
        const auto vm = session(p);
        vm->selectedMic = InputDevice{"m", "Mic"};
        // startRecording() is called directly, past the checks and the model loading of
        // startStream(), because the language is corrected in this step.
        vm->startRecording();
        EXPECT_EQ(project(p.projectId).lang, c.expected) << c.modelKey.toStdString();
        // Stopped and waited for, so the next case does not begin while this capture or its file
        // is still open.
        vm->stopRecording();
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
    }
}

// ---- A whole session ---------------------------------------------------------------------------------

TEST_F(RecordSessionTest, AWholeSessionForEachSourceWithAFakeEngine) {
    // Needed for the app source, whose microphone is switched off without this setting; the
    // request checked at the end depends on it.
    SettingsStore::write(SettingsKey::live_mode_mic, true);
    int n = 0;
    for (RecordSource source : {RecordSource::mic, RecordSource::pureAudioApp, RecordSource::app}) {
        const RProject p = addLiveProject(QString("whole%1").arg(n++), [&](RProject& r) {
            r.recordSource = source;
            r.recordTranscribe = true;
            r.engine = TranscribeEngine::parakeet;
            r.modelParakeet = "pk";
            r.recordMic = true;
        });
        const auto vm = session(p);
        vm->selectedMic = InputDevice{"m", "Mic"};
        // The same fake engine serves all three rounds and its count runs on, so each round
        // measures from its own start.
        const qint64 fedBefore = engineParakeet.samples;
        vm->startStream();
        ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
        EXPECT_TRUE(vm->recording());
        EXPECT_EQ(sleep.unSleepActivityCount(), 1);
        // The live task and the file row are marked as recording as soon as startStream() returns,
        // before any sound has been played.
        EXPECT_EQ(task(vm->task.taskId).streamState, TaskStreamState::recording);
        ASSERT_EQ(files(p.projectId).size(), 1);
        EXPECT_EQ(files(p.projectId).first().state, RFileState::recording);
        play(2.0);
        // Samples are counted across threads, so the total is waited for and not read straight
        // after play().
        ASSERT_TRUE(waitFor([&] { return engineParakeet.samples - fedBefore >= 16000; }));
        EXPECT_GT(vm->audioStartTime(), 0 - 1);

        vm->toggleRecording();
        // The sleep block is lifted by the stop itself; the file is finished later, which is why
        // the state is waited for below.
        EXPECT_EQ(sleep.unSleepActivityCount(), 0);
        EXPECT_FALSE(vm->recording());
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        // Read again after finished, because size, length and state are filled in when the writer
        // is done.
        const RFile file = files(p.projectId).first();
        EXPECT_EQ(file.state, RFileState::inited);
        // A plain PCM WAV header takes 44 bytes, so a larger file holds samples.
        EXPECT_GT(file.fileSize, 44);
        EXPECT_EQ(file.fileSize, QFileInfo(file.url).size());
        // Lengths are in milliseconds: play(2.0) should give about 2000, with 300 allowed for
        // buffers at either end.
        EXPECT_NEAR(file.audioLen, 2000, 300);
        EXPECT_EQ(project(p.projectId).streams.keys<RFile>(), QList<qint64>{file.id});
        EXPECT_EQ(task(vm->task.taskId).streamState, TaskStreamState::inited);
        // n was raised when the project was made, so after the first round one stop is expected,
        // and after the third round three.
        EXPECT_EQ(engineParakeet.stops, n);
        EXPECT_TRUE(recordPort.errors.isEmpty());
    }
    // Requests are noted in the order of the loop, so index 2 is the app source, whose microphone
    // had to pass both the project's option and the setting.
    EXPECT_EQ(captures.requests.value(2).microphone, true);
    EXPECT_EQ(captures.requests.value(0).source, RecordSource::mic);
}

// A start that fails at the capture has to take back what it had set up, in full: the sleep block,
// the file row, its link in the project and the file on disk. Otherwise the project would list a
// recording that was not made.
TEST_F(RecordSessionTest, ARefusedCaptureRollsTheStartBack) {
    captures.refusal = QStringLiteral("no such device");
    const RProject p = addLiveProject("roll", [](RProject& r) { r.recordSource = RecordSource::pureAudioApp; });
    const auto vm = session(p);
    vm->startStream();
    // Checked without waiting: the refusal comes back from the capture's start(), so the rollback
    // is over when startStream() returns.
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    EXPECT_FALSE(vm->recording());
    EXPECT_EQ(sleep.unSleepActivityCount(), 0);
    EXPECT_TRUE(files("roll").isEmpty());
    EXPECT_TRUE(project("roll").streams.isEmpty());
    EXPECT_TRUE(QDir(project("roll").projectFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheRecordingCouldNotStart1().arg("no such device")});

    // The next start works once the capture does.
    captures.refusal.reset();
    // The same session is used again, so anything left over from the failed attempt would show up
    // as a blocked start or a second file row.
    vm->startStream();
    EXPECT_EQ(vm->streamState(), StreamState::capturing);
    play(0.5); // sound for the file: one without is not kept
    vm->stopRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    EXPECT_EQ(files("roll").size(), 1);
}

TEST_F(RecordSessionTest, ReleaseRunsOnceAndMarksFilesInited) {
    const RProject p = addLiveProject("rel");
    const auto vm = session(p);
    vm->selectedMic = InputDevice{"m", "Mic"};
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing);
    // Connected before the release, so both calls are counted. The second one must neither signal
    // again nor lower the sleep count a second time.
    QSignalSpy released(vm.get(), &RecordViewModel::released);
    vm->releaseResources();
    vm->releaseResources();
    EXPECT_EQ(released.size(), 1);
    EXPECT_TRUE(vm->isResReleased());
    EXPECT_FALSE(vm->recording());
    EXPECT_EQ(sleep.unSleepActivityCount(), 0);
    // Read without waiting for finished: the release itself has to leave the row in a state that
    // no longer says recording.
    EXPECT_EQ(files("rel").first().state, RFileState::inited);
}

TEST_F(RecordSessionTest, DeletingARecordingProjectStopsAndForgetsItsSession) {
    const RProject p = addLiveProject("del");
    const auto vm = session(p);
    // Ties the deletion to the registry, as deleteProject() alone knows nothing of this fixture's
    // sessions.
    global->projectDeleting = [this](const QString& id) { registry->projectDeleting(id); };
    vm->selectedMic = InputDevice{"m", "Mic"};
    vm->startStream();
    play(0.5);
    ASSERT_EQ(vm->streamState(), StreamState::capturing);
    global->deleteProject(p);
    // The session is already released when deleteProject() returns, so the writer does not go on
    // in a folder that is being removed.
    EXPECT_TRUE(vm->isResReleased());
    EXPECT_FALSE(registry->find("del"));
    EXPECT_EQ(sleep.unSleepActivityCount(), 0);
    // The clock moves on after the deletion, because a capture still running would now deliver
    // sound and could bring the folder back.
    play(0.5);
    // The condition cannot become true, so this is a plain wait of 200 ms that gives late work
    // time to show.
    waitFor([] { return false; }, 200);
    EXPECT_FALSE(QFileInfo::exists(projectFolderPath("del")));
    // The hook captures this test and its registry, so it is emptied before the registry goes.
    global->projectDeleting = {};
}

// ---- The stream model --------------------------------------------------------------------------------

class StreamModelLoadTest : public RecordSessionTest, public testing::WithParamInterface<int> {};

TEST_P(StreamModelLoadTest, ABrokenModelShowsTheLoadErrorAndNeverRecords) {
    // No file is written for the model here, so kind 0 goes on with a row whose file is missing.
    const RModel model = addModel("ggml-live", ModelSize::tiny, false);
    const QString path = QDir(AppPaths::modelsPath()).filePath(model.fileName);
    const int kind = GetParam();
    if (kind == 1) {
        // Opening for writing creates the file and nothing is written, which leaves it empty.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    } else if (kind == 2) {
        // Written to at least 500000 bytes and then cut to exactly that, so the beginning is that
        // of a real model and the loader has to notice the missing rest.
        ASSERT_TRUE(TinyWhisperModel::writeAtLeast(path, 500000));
        QFile f(path);
        ASSERT_TRUE(f.resize(500000));
    } else if (kind == 3) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Random bytes differ from run to run and have no model structure, so the loader must
        // refuse them from their content.
        QByteArray bytes(300000, '\0');
        for (char& b : bytes)
            b = char(QRandomGenerator::global()->generate());
        f.write(bytes);
    }
    const RProject p = addLiveProject(QString("load%1").arg(kind), [&](RProject& r) {
        r.engine = TranscribeEngine::localWhisper;
        r.model = Link<RModel>::to(model);
        r.recordTranscribe = true;
    });
    const auto vm = session(p);
    vm->selectedMic = InputDevice{"m", "Mic"};
    vm->startStream();
    // startStream() returns while the model is still being loaded, so the error arrives later and
    // has to be waited for.
    EXPECT_EQ(vm->streamState(), StreamState::modelLoading);
    ASSERT_TRUE(waitFor([&] { return !recordPort.errors.isEmpty(); }));
    // Back to modelNotInited and not finished, so the next press starts from the beginning and
    // loads again.
    EXPECT_EQ(vm->streamState(), StreamState::modelNotInited);
    EXPECT_FALSE(vm->usingAIModelKey.has_value());
    EXPECT_FALSE(vm->hasWhisper());
    EXPECT_TRUE(recordPort.errors.first().startsWith(Texts::textTheLiveModelCouldNotBeLoaded1().arg(QString())));
    // The first check allows for an empty reason; the greater length shows that one was filled in.
    EXPECT_GT(recordPort.errors.first().size(), Texts::textTheLiveModelCouldNotBeLoaded1().arg(QString()).size());
    EXPECT_EQ(sleep.unSleepActivityCount(), 0);
    EXPECT_TRUE(files(p.projectId).isEmpty());
    // The start is reported once a recording begins, so a failed load must leave no event behind.
    EXPECT_TRUE(recordPort.events.isEmpty());
}

// The values are the kinds in the order of the suite's name: 0 missing, 1 empty, 2 truncated, 3
// foreign.
INSTANTIATE_TEST_SUITE_P(MissingEmptyTruncatedForeign, StreamModelLoadTest, testing::Values(0, 1, 2, 3));

TEST_F(RecordSessionTest, ALoadedStreamModelRecordsAndFeedsWhisper) {
    // The ".en" in the key matters: it is what turns the project's language into "en", as checked
    // below.
    const RModel model = addModel("ggml-live.en", ModelSize::tiny, false);
    ASSERT_TRUE(TinyWhisperModel::write(QDir(AppPaths::modelsPath()).filePath(model.fileName), false));
    const RProject p = addLiveProject("live", [&](RProject& r) {
        r.engine = TranscribeEngine::localWhisper;
        r.model = Link<RModel>::to(model);
        r.recordTranscribe = true;
        r.recordSource = RecordSource::app;
    });
    const auto vm = session(p);
    vm->startStream();
    ASSERT_TRUE(waitState(*vm, StreamState::capturing)) << recordPort.errors.join("|").toStdString();
    EXPECT_TRUE(vm->hasWhisper());
    EXPECT_EQ(vm->usingAIModelKey, "ggml-live.en");
    EXPECT_EQ(project("live").lang, "en");
    play(1.0);
    // Whisper works at 16 kHz, so 8000 samples are half a second, well within the one second
    // played.
    ASSERT_TRUE(waitFor([&] { return vm->whisperSamplesFed() >= 8000; }));
    vm->stopRecording();
    // The model is let go by stopRecording() itself, before the wait for the file to be finished.
    EXPECT_FALSE(vm->hasWhisper());
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    EXPECT_EQ(sleep.unSleepActivityCount(), 0);
}

// ---- The recording clock -----------------------------------------------------------------------------

TEST_F(RecordSessionTest, TheClockCountsDownFromTheStartAndMarksTheTask) {
    const auto vm = session(addLiveProject("clock"));
    // Stopping a clock that was not started must do no harm and leave the task as it was.
    vm->stopRecordTimer();
    EXPECT_EQ(task(vm->task.taskId).streamState, TaskStreamState::inited);
    vm->startRecordTimer();
    EXPECT_EQ(vm->recordedTime, 0.0);
    EXPECT_EQ(task(vm->task.taskId).streamState, TaskStreamState::recording);
    sessionClock.advance(2.0);
    // The value is refreshed in real time although the session clock is moved by hand, so the wait
    // bridges the gap until the next refresh.
    ASSERT_TRUE(waitFor([&] { return vm->recordedTime && *vm->recordedTime < -1.5; }, 3000));
    // The time left counts down from zero, so two seconds of recording read as -2.0. The manual
    // clock allows the tight tolerance.
    EXPECT_NEAR(*vm->recordedTime, -2.0, 1e-9);
    vm->stopRecordTimer();
    // Empty and not zero, so a stopped clock can be told from one that has just started.
    EXPECT_FALSE(vm->recordedTime);
    EXPECT_EQ(task(vm->task.taskId).streamState, TaskStreamState::inited);
}

// ---- Release and the registry ------------------------------------------------------------------------

namespace {

// Notes each call as it is made, from whichever thread makes it.
class CallLog {
public:
    void note(const QString& call) {
        std::lock_guard lock(m_mutex);
        m_calls << call;
    }
    QStringList calls() const {
        // The lock covers the copy that is returned, so the caller can search it while other
        // threads go on adding calls.
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_calls;
};

class LoggingWriter : public RecordWriter {
public:
    explicit LoggingWriter(CallLog& log) : m_log(log) {}
    std::optional<QString> startWriting(const QString&) override { return std::nullopt; }
    void append(const CapturedAudio&) override { m_log.note("append"); }
    void markInputsFinished() override { m_log.note("inputs finished"); }
    void finishWriting(std::function<void(bool)> done) override {
        m_log.note("finish");
        // Reported at once on the calling thread, so the log shows the session's own order and no
        // delay from a writer.
        done(true);
    }

private:
    // Owned by the factory, which therefore has to outlive the writers it made.
    CallLog& m_log;
};

class LoggingWriters : public RecordWriterFactory {
public:
    CallLog log;
    std::unique_ptr<RecordWriter> makeWriter(const CaptureRequest&) override {
        return std::make_unique<LoggingWriter>(log);
    }
    QString extension(const CaptureRequest&) const override { return ".wav"; }
};

} // namespace

TEST_F(RecordSessionTest, StoppingFinishesTheWriterInputsAfterTheLastAppend) {
    LoggingWriters logging;
    RecordServices services{*global, recordPort, captures, logging, content, sessionClock, {}, 300};
    // Built directly, because the fixture's registry works with the WAV writers. The logging
    // factory is declared first and so is destroyed after the session that writes to its log.
    auto vm = std::make_unique<RecordViewModel>(services, addLiveProject("order"), RecordWinMode::normal, false);
    vm->selectedMic = InputDevice{"m", "Mic"};
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing);
    // The clock keeps moving on another thread while the stop runs.
    std::jthread pacer([this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // Moves 0.05 s about every millisecond, so buffers keep falling due while
            // stopRecording() runs; a late append has a real chance to slip in. The pacer is a
            // jthread, so a failed ASSERT also stops and joins it.
            sessionClock.advance(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ASSERT_TRUE(waitFor([&] { return logging.log.calls().count("append") >= 5; }));
    vm->stopRecording();
    // Asked to end only after stopRecording() has returned, which keeps the sound coming
    // throughout the stop.
    pacer.request_stop();
    pacer.join();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    const QStringList calls = logging.log.calls();
    const qsizetype finished = calls.indexOf("inputs finished");
    ASSERT_GE(finished, 5);
    // Everything from the first "inputs finished" on is compared, so an append after it or a
    // second finish would fail the test. The index of at least 5 shows that the earlier appends
    // came before it.
    EXPECT_EQ(calls.mid(finished), (QStringList{"inputs finished", "finish"}));
}

// The session is held by a unique_ptr outside the registry, so nothing but its destructor can
// release it.
TEST_F(RecordSessionTest, AModelDroppedWithoutReleaseReleasesItself) {
    RecordServices services{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
    auto vm = std::make_unique<RecordViewModel>(services, addLiveProject("drop"), RecordWinMode::tiny, false);
    vm->selectedMic = InputDevice{"m", "Mic"};
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing);
    ASSERT_EQ(sleep.unSleepActivityCount(), 1);
    vm.reset();
    // Both this and the file row are checked without a wait, so the destructor has to complete the
    // release before it returns.
    EXPECT_EQ(sleep.unSleepActivityCount(), 0);
    ASSERT_EQ(files("drop").size(), 1);
    EXPECT_EQ(files("drop").first().state, RFileState::inited);
}

TEST_F(RecordSessionTest, TheRegistryForgetsADeletedProjectsModelOnceReleased) {
    const RProject kept = addLiveProject("kept");
    const RProject gone = addLiveProject("gone");
    const auto keptModel = session(kept);
    const auto goneModel = session(gone);
    // Marking the row as deleted does not remove the model by itself; the registry decides when
    // the model is released.
    update("gone", [](RProject& p) { p.state = ProjectState::deleted; });
    keptModel->releaseResources();
    goneModel->releaseResources();
    // A released model of a project that still exists stays in the registry, so release alone is
    // not the reason to forget it.
    EXPECT_EQ(registry->find("kept"), keptModel);
    EXPECT_FALSE(registry->find("gone"));
}

TEST_F(RecordSessionTest, ACaptureThatEndsByItselfStopsTheRecordingAndSaysWhy) {
    captures.endsWith = QStringLiteral("the device went away");
    const auto vm = session(addLiveProject("ends", [](RProject& r) { r.recordSource = RecordSource::pureAudioApp; }));
    vm->startStream();
    // Nothing here asks for a stop: the capture reports its end from its own thread, and the
    // session has to finish from that.
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheRecordingStopped1().arg("the device went away")});
    EXPECT_EQ(sleep.unSleepActivityCount(), 0);
    EXPECT_FALSE(vm->recordedTime);
    ASSERT_EQ(files("ends").size(), 1);
    EXPECT_EQ(files("ends").first().state, RFileState::inited);
    // The single buffer of 1600 samples was delivered before the end was reported and must still
    // reach the file, past the 44 bytes of the header.
    EXPECT_GT(files("ends").first().fileSize, 44);
}

// ---- Live translation ------------------------------------------------------------------------------------

// However it is switched on (a language menu, the tiny view, a preset), live
// translation with an engine that lacks its key goes off again and the
// translation preferences open; with a ready engine the choice is kept and
// the live task shows its translation. No panel needs to be on screen.
TEST_F(RecordSessionTest, LiveTranslationFollowsTheSwitchWhereverItWasMade) {
    struct Case {
        TransEngine engine;
        bool kept;
    };
    SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::free);
    int n = 0;
    for (const Case c : {Case{TransEngine::deepl, false}, Case{TransEngine::googleWeb, true}}) {
        const RProject p = addLiveProject(QString("t%1").arg(n++), [&](RProject& r) { r.autoTransEngine = c.engine; });
        const auto vm = session(p);
        recordPort.translationPreferences = 0;
        // Set to the opposite of the expected result, so the wait below ends on a real change and
        // not on a leftover value.
        SettingsStore::write(SettingsKey::latest_record_translate, !c.kept);
        // Written straight to the store, as a menu or preset might do; the open session has to
        // notice the change by itself.
        update(p.projectId, [](RProject& r) { r.recordAutoTranslate = true; });
        ASSERT_TRUE(waitFor([&] { return SettingsStore::read(SettingsKey::latest_record_translate) == c.kept; })) << n;
        // Waits another 50 ms, so that a switch going back off, or a second opening of the
        // preferences, would be seen.
        waitFor([] { return false; }, 50);
        EXPECT_EQ(project(p.projectId).recordAutoTranslate, c.kept) << n;
        EXPECT_EQ(recordPort.translationPreferences, c.kept ? 0 : 1) << n;
        const RTask t = task(vm->task.taskId);
        EXPECT_EQ(t.showTransBox, c.kept) << n;
        EXPECT_EQ(t.showText1, c.kept) << n;
    }
}

// A project stored with live translation on and an engine whose key was
// removed since: the start goes on, without the translation.
TEST_F(RecordSessionTest, AStartTurnsOffLiveTranslationWhoseEngineLacksItsKey) {
    // No key is stored in a fresh home.
    const RProject p = addLiveProject("tstart", [](RProject& r) {
        r.autoTransEngine = TransEngine::google;
        r.recordAutoTranslate = true;
        r.recordTranscribe = true;
        r.engine = TranscribeEngine::parakeet;
        r.modelParakeet = QStringLiteral("pk");
    });
    const auto vm = session(p);
    vm->selectedMic = InputDevice{"m", "Mic"};
    // Takes effect because the factory reads wavPath when a capture is made, which happens in
    // startStream().
    captures.wavPath = makeWav("t.wav", 2);
    vm->startStream();
    ASSERT_TRUE(waitState(*vm, StreamState::capturing));
    EXPECT_FALSE(project(p.projectId).recordAutoTranslate);
    EXPECT_EQ(recordPort.translationPreferences, 1);
    // Dropping the translation must not cost the transcription: the live engine is still started,
    // and just once.
    EXPECT_EQ(engineParakeet.starts, 1);
    vm->stopRecording();
    waitState(*vm, StreamState::finished);
}

// ---- A recording too short to hold sound -------------------------------------------------------------

// Stopped before any buffer reached the file, for each source: the file
// holds no sound and cannot be played, so neither it nor its row stays, and
// the user is told why; the next recording is listed as usual.
TEST_F(RecordSessionTest, ARecordingStoppedBeforeAnySoundIsNotListedAndSaysWhy) {
    int n = 0;
    for (RecordSource source : {RecordSource::mic, RecordSource::pureAudioApp, RecordSource::app}) {
        SCOPED_TRACE(int(source));
        const RProject p = addLiveProject(QString("empty%1").arg(n++), [&](RProject& r) {
            r.recordSource = source;
            r.recordTranscribe = false;
        });
        const auto vm = session(p);
        vm->selectedMic = InputDevice{"m", "Mic"};
        recordPort.alerts.clear();
        recordPort.errors.clear();
        vm->startStream();
        ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
        ASSERT_EQ(files(p.projectId).size(), 1);
        // Taken while the row exists, since the row that holds the path is expected to be gone
        // after the stop.
        const QString path = files(p.projectId).first().url;
        // There is no play() before this stop, so the manual clock has not moved and no sound has
        // become due.
        vm->toggleRecording();
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        EXPECT_TRUE(files(p.projectId).isEmpty());
        EXPECT_TRUE(project(p.projectId).streams.keys<RFile>().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path));
        // No file was written: a failure, under the error icon.
        EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheRecordingWasTooShortToHoldAnySoundNoFileW()});
        EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();

        recordPort.alerts.clear();
        // The same session records again, so the discarded file must leave nothing behind that
        // blocks a start or adds a row.
        vm->startStream();
        ASSERT_EQ(vm->streamState(), StreamState::capturing);
        play(1.0);
        vm->toggleRecording();
        ASSERT_TRUE(waitState(*vm, StreamState::finished));
        ASSERT_EQ(files(p.projectId).size(), 1);
        EXPECT_GT(files(p.projectId).first().audioLen, 0);
        EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
    }
}

// ---- The writers' worker thread ----------------------------------------------------------------------

// A writer's completion job may hold the last reference to the writer: the
// writer, and its worker, then end on the worker's own thread when the job is
// done. The worker does not wait for itself (that ended the program with
// "Resource deadlock avoided"), drops what was queued behind for the writer
// that is gone, and a drain asked from its own job returns.
TEST(SerialWorkerTest, AWorkerEndedByItsOwnJobLetsItsThreadEndAndDropsWhatFollows) {
    struct Owner {
        SerialWorker worker;
        std::shared_ptr<std::promise<std::thread::id>> ended;
        // The destructor's body runs before the members go, so the thread is noted before the
        // worker is destroyed on that same thread.
        ~Owner() { ended->set_value(std::this_thread::get_id()); }
    };
    // The outcome depends on how the threads happen to interleave, so the scene is repeated.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        auto ended = std::make_shared<std::promise<std::thread::id>>();
        std::future<std::thread::id> endedOn = ended->get_future();
        auto owner = std::make_shared<Owner>();
        owner->ended = ended;
        std::promise<void> gate;
        std::shared_future<void> opened = gate.get_future().share();
        auto followed = std::make_shared<std::atomic<bool>>(false);
        // The job waits at the gate while holding a reference. Once the test has dropped its own,
        // this is the last one, and destroying the job ends the owner on the worker's thread.
        owner->worker.post([held = owner, opened] {
            opened.wait();
            held->worker.drain(); // from its own job: returns
        });
        // The flag is shared and not captured by reference, so it stays valid however late this
        // job is destroyed.
        owner->worker.post([followed] { *followed = true; });
        // Has to come before the gate opens; otherwise the job could finish first and the owner
        // would end on the test's thread.
        owner.reset();
        gate.set_value();
        // The time limit turns a worker stuck on itself into a failed test instead of a hang.
        ASSERT_EQ(endedOn.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_NE(endedOn.get(), std::this_thread::get_id());
        EXPECT_FALSE(*followed);
    }
}

// Ended from elsewhere, the worker still runs what was queued and then joins.
TEST(SerialWorkerTest, AWorkerEndedFromAnotherThreadRunsWhatIsQueuedFirst) {
    // Declared outside the block, so the counter outlives the worker whose jobs add to it.
    std::atomic<int> ran = 0;
    {
        SerialWorker worker;
        for (int i = 0; i < 100; ++i)
            worker.post([&ran] { ++ran; });
    }
    // The worker's destructor has returned by now, so the count is final: all 100 jobs ran
    // although none was waited for.
    EXPECT_EQ(ran, 100);
}
