// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "data/EnumDisplayTexts.h"
#include "editor/TaskEditorViewModel.h"
#include "engines/whisper/Whisper.h"
#include "engines/whisper/WhisperIngressAggregator.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineNeighbours.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/CaptureTargets.h"
#include "recording/LiveEngine.h"
#include "recording/RecordPort.h"
#include "recording/RecordWhisperFeed.h"
#include "recording/RecordWriter.h"
#include "recording/RecordingRecovery.h"
#include "recording/ScreenCastCapture.h"
#include "recording/ScreenVideoSize.h"
#include "recording/WhisperLiveChunker.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "shared/MSysKit.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

// Takes a press of the record button through its checks and any model load to a running capture,
// and undoes a start that fails. The button reaches startStream, whose checks may answer later;
// then a plain recording starts at once, while a transcribing one first readies its engine.
// startRecording settles language, title and keep-awake, and startNewRecordingSession builds file,
// writer, chunker and capture in that order. Slow work ends in callbacks on the main thread, which
// compare a stop count, load number or session generation so that a late answer cannot revive a
// start already given up.
bool isEnglishOnlyModel(const QString& modelKey) {
    // The mark counts at the end of the key or before an underscore: "base.en" and "base.en_q5"
    // match, while "base" and "base.english" do not.
    return modelKey.endsWith(QStringLiteral(".en")) || modelKey.contains(QStringLiteral(".en_"));
}

// These words become part of the event name in trackRecordStart, so changing one changes the name
// under which its starts are counted.
QString startEventEngineName(TranscribeEngine engine) {
    switch (engine) {
    case TranscribeEngine::deepgram:
        return QStringLiteral("Deepgram");
    case TranscribeEngine::openAIRealtimeAPI:
        return QStringLiteral("OpenAI");
    case TranscribeEngine::importFromMedia:
        return QStringLiteral("Import");
    case TranscribeEngine::parakeet:
        return QStringLiteral("Parakeet");
    case TranscribeEngine::apple:
        return QStringLiteral("Apple");
    case TranscribeEngine::localWhisper:
        return QStringLiteral("Whisper.cpp");
    case TranscribeEngine::whisperkit:
        return QStringLiteral("WhisperVariant");
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler can
    // warn when an engine is added without its name.
    return {};
}

// Fixed words for the "Capture Video" event, independent of the display language.
QString qualityText(RRecordVideoQuality quality) {
    switch (quality) {
    case RRecordVideoQuality::small:
        return QStringLiteral("sysSmall");
    case RRecordVideoQuality::medium:
        return QStringLiteral("sysMedium");
    case RRecordVideoQuality::best:
        return QStringLiteral("sysBest");
    case RRecordVideoQuality::low:
        return QStringLiteral("sysLow");
    }
    return {};
}

// A model choice that was never made and one stored as empty text both count as not chosen.
bool isSet(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

} // namespace

// ---- The toggle and the start -------------------------------------------------------------------

void RecordViewModel::toggleRecording() {
    LogMan::app().trace(QStringLiteral("record start stop mask"));
    // The state alone decides what a press means. In finished and modelNotInited nothing is
    // running, so both start; startStream loads a missing model itself.
    switch (m_streamState) {
    case StreamState::finished:
    case StreamState::modelNotInited:
        startStream();
        break;
    case StreamState::capturing:
    case StreamState::realtimeAPIConnecting:
        // A service still being reached is given up at once.
        stopRecording();
        break;
    // A press while a model loads or a recording is ending is dropped, so it begins neither a
    // second load nor a second stop.
    case StreamState::modelLoading:
    case StreamState::stopping:
        break;
    }
}

// The text goes to the task editor when there is one, and to the signal's listeners in either
// case.
void RecordViewModel::showToast(const QString& text) {
    if (taskEditorViewModel)
        taskEditorViewModel->raiseToast(text);
    emit toastRequested(text);
}

void RecordViewModel::startStream() {
    if (m_isResReleased)
        return;
    // The stored project may have changed since the last read, and the choices below and the
    // checks all work from this copy.
    reloadProject();
    translate2En = project.whisperEnglish;
    realtime_multi_auto_break = SettingsStore::read(SettingsKey::realtime_multi_auto_break);
    // Both are tested because the state and the recording flag change at separate moments; either
    // one means that an earlier session still holds its file.
    if (m_streamState == StreamState::stopping || m_recording.load()) {
        showToast(Texts::textStreamIsStoppingPleaseWait());
        return;
    }
    // A start still on its checks (the capture-target search answers later)
    // takes no second press: it would search and record twice.
    if (m_starting)
        return;
    writingAssetFileSize.reset();
    // The engine is fixed here for this start. The checks, continueStart and the chunker use this
    // copy rather than project.engine.
    engine = project.engine;
    settleLiveTranslateAtStart();
    // Set before the checks are called because they may answer before checkCanStart returns; set
    // afterwards, it would mark a start that is already over.
    m_starting = true;
    QPointer<RecordViewModel> self(this);
    // The stop count is copied as it stands at the press. With 4 copied here and 5 found when the
    // answer comes, a stop was asked in between and the start ends there.
    checkCanStart([self, stops = m_stopsAsked](bool ok) {
        if (!self)
            return;
        self->endStart();
        // A stop asked while the checks ran holds: this start goes no further.
        if (ok && self->m_stopsAsked == stops)
            self->continueStart();
    });
}

// Copies the project's choices into the session's own fields, then goes straight to recording or
// through the engine. Video and the additional microphone belong to app recordings, so for the
// other sources both are switched off here whatever the project stores.
void RecordViewModel::continueStart() {
    const bool fromApp = project.recordSource == RecordSource::app;
    projectRecordTranscribe = project.recordTranscribe;
    projectRecordAutoScroll = project.recordAutoScroll;
    projectRecordVideo = project.recordVideo && fromApp;
    // Three conditions must hold: the project asks for the microphone, the source is an app, and
    // the general setting allows it. A microphone recording therefore has false here, and
    // captureRequest adds its microphone by looking at the source.
    projectRecordMic = project.recordMic && fromApp && SettingsStore::read(SettingsKey::live_mode_mic);
    projectRecordVideoPreview = project.recordVideoPreview;
    langStr = project.lang;
    whisperVAD = project.vad;
    emit changed();
    // Without transcription no engine or model is needed, so the recording starts directly.
    if (!projectRecordTranscribe) {
        startRecording();
        return;
    }
    // Emptied before the test, so that a project with the automatic dictionary off does not keep
    // the entries of an earlier start.
    dicts.clear();
    if (project.autoDict) {
        dicts = DictManager::shared().loadDictItems(project.autoDictGroup);
        LogMan::app().trace(QStringLiteral("transcribe dict loaded ") + QString::number(dicts.size()));
    }
    // Local Whisper has to load its model first and reaches startRecording when that is done. An
    // import starts nothing here; the other engines go through their LiveEngine.
    switch (engine) {
    case TranscribeEngine::localWhisper:
        startWhisperStream();
        break;
    case TranscribeEngine::importFromMedia:
        break;
    default:
        if (LiveEngine* live = liveEngine()) {
            // Set before start, so that anything the engine calls back during start already finds
            // it running.
            m_engineRunning = true;
            live->start(*this);
        }
        break;
    }
}

// ---- Start checks --------------------------------------------------------------------------------

void RecordViewModel::checkCanStart(std::function<void(bool)> answer) {
    // The engine is checked first, then the recording source. The first failed check shows its
    // message and answers false; an app recording leaves its answer to ensureCaptureTarget, which
    // may give it after this function has returned.
    RecordPort& port = m_services.port;
    // What is still to be chosen is asked for; an engine that cannot run fails.
    const auto refuse = [&](const QString& message) {
        port.showAlert(message);
        answer(false);
    };
    // Like refuse, but with the error display. Both helpers hold answer by reference, so they may
    // be used only while this function runs and before answer is moved away at its end.
    const auto fail = [&](const QString& message) {
        port.showError(message);
        answer(false);
    };
    // What the engine lacks is named with the row of the live options' Transcription section that chooses it.
    const auto noModel = [&] {
        return Texts::textLiveTranscriptionWith1HasNoModelYetChooseOne().arg(label(engine), MText::sysModel(),
                                                                             Texts::textTranscription());
    };
    const bool transcribes = project.recordTranscribe;
    switch (engine) {
    case TranscribeEngine::localWhisper:
        // Only a stored reference is asked for here. Whether it still leads to a model is found
        // out when startWhisperStream resolves it.
        if (transcribes && !project.model.key())
            return refuse(noModel());
        break;
    case TranscribeEngine::deepgram:
        // Only whether a key is stored is asked here; the stream reads it itself.
        if (SettingsStore::read(SettingsKey::deepgram_api_token).isEmpty())
            return refuse(Texts::textPleaseEnterDeepgramApiKeyFi());
        // An empty language counts as "auto", and neither is accepted for this engine: a definite
        // language must be chosen.
        if (project.lang.isEmpty() || project.lang == QStringLiteral("auto"))
            return refuse(Texts::textDeepgramStreamTranscribeMus());
        break;
    case TranscribeEngine::openAIRealtimeAPI:
        if (!SettingsStore::read(SettingsKey::openai_realtime_active)) {
            // A test that failed says why the engine is still off; without
            // one, the person is sent to make it. Once the sheet is
            // dismissed, the window where a connection turns the engine on.
            const QString refusal = SettingsStore::read(SettingsKey::openai_realtime_last_refusal);
            // The callback keeps a plain pointer to the port, not to the view model, so the port
            // must live until the sheet is dismissed.
            port.sheetAlert(refusal.isEmpty() ? Texts::textPleaseUseSettingButtonToActivateOpenaiRealti()
                                              : Texts::textTheLastTestOfTheRealtimeServiceFailed1CheckI().arg(refusal),
                            [target = &port] { target->openRealtimeSettings(); });
            answer(false);
            return;
        }
        break;
    case TranscribeEngine::whisperkit:
        if (transcribes && !isSet(project.modelWK))
            return refuse(noModel());
        break;
    case TranscribeEngine::parakeet:
        if (transcribes && !isSet(project.modelParakeet))
            return refuse(noModel());
        break;
    case TranscribeEngine::apple:
        // For this engine modelApple holds the language choice, which is why the message asks for
        // a language. trackRecordStart likewise reports it as the language.
        if (transcribes && !isSet(project.modelApple))
            return refuse(Texts::textLiveTranscriptionWith1HasNoLanguageYetChoose().arg(
                label(engine), Texts::textLanguage(), Texts::textTranscription()));
        break;
    case TranscribeEngine::importFromMedia:
        break;
    }
    // The engines with a starter of their own: one missing, or one this
    // computer cannot run, is named to the user.
    if (project.recordTranscribe && engine != TranscribeEngine::localWhisper &&
        engine != TranscribeEngine::importFromMedia) {
        LiveEngine* live = liveEngine();
        // No value means that the engine can run. A missing starter gives a present but empty
        // text, so the start still fails, with the general message and no second line of reason.
        const std::optional<QString> reason = live ? live->unavailableReason() : std::optional<QString>(QString());
        if (reason) {
            QString message = Texts::textLiveTranscriptionWith1IsNotAvailableOnThisCo().arg(label(engine));
            if (!reason->isEmpty())
                message += QLatin1Char('\n') + *reason;
            return fail(message);
        }
        if (live)
            if (const std::optional<QString> problem = live->startProblem(*this))
                return fail(*problem);
    }
    // Recording and edit mode exclude each other, so the mode is switched off and the start goes
    // on. Coming after the engine checks, this leaves the mode alone when the engine refuses.
    if (SettingsStore::read(SettingsKey::editor_edit_mode)) {
        SettingsStore::write(SettingsKey::editor_edit_mode, false);
        showToast(Texts::textRecordingDoNotSupportIn());
    }
    switch (project.recordSource) {
    // Nothing has to be chosen beforehand for this source; startRecording prepares the choice of
    // program just before the session.
    case RecordSource::pureAudioApp:
        answer(true);
        return;
    case RecordSource::mic:
        // The chosen microphone, gone and plugged in again, is found by its name.
        if (!selectedMic)
            findChosenMicAgain();
        if (selectedMic) {
            answer(true);
            return;
        }
        // Runs when no microphone could be found, even by name. The permission flag is read after
        // both calls to pick the message.
        port.requestMicrophoneAccess();
        checkMicrophoneAuthorization();
        // No sound server to list a microphone from is the failure the start
        // row names, with the error icon, not a device left to choose.
        if (!isHasAudioCapturePermission)
            port.showError(Texts::textTheSoundServerPulseAudioOrPipeWireCannotBeRe());
        else
            port.showAlert(Texts::textPleaseSelectAVoiceInputDevice());
        // This start ends here even if access was granted just now; the user presses again once a
        // microphone is selected.
        answer(false);
        return;
    case RecordSource::app:
        // The answer is handed over for good, because a search may have to keep it after this
        // function has returned.
        ensureCaptureTarget(std::move(answer));
        return;
    }
}

// Makes sure that there is a window or display to record, and answers at once if it is known or
// not needed. Otherwise a search is started and the answer comes later on the main thread, so
// callers must check that the view model still exists. An app start passes here twice: during the
// checks, and again in startStreamRecording before anything is set up.
void RecordViewModel::ensureCaptureTarget(std::function<void(bool)> answer) {
    // The desktop's screen-sharing dialog chooses the window or screen.
    if (!project.recordVideo || screenSharedThroughPortal()) {
        // Sound alone needs no window or display, so it passes without a target.
        answer(true);
        return;
    }
    // An empty app id means that a whole display is recorded; it decides which target is looked
    // for and which message is shown.
    const bool byApp = !project.recordAppId.isEmpty();
    // Holds this as a plain pointer, so settle may call it only after finding self alive.
    const auto missing = [this, byApp] {
        if (byApp) {
            // Says why no window is offered: none open, or only low ones.
            const QString name = selectedApp && !selectedApp->name.isEmpty() ? selectedApp->name
                                 : !project.recordAppName.isEmpty()          ? project.recordAppName
                                                                             : project.recordAppId;
            // The count comes from the latest search, so settle stores it before calling this.
            // With 2 windows too low, the message speaks of their height; with 0, it says that the
            // program shows no window.
            m_services.port.showAlert(tooLowAppWindows > 0
                                          ? Texts::textNoWindowOf1CanBeRecordedWindows200PixelsHigh().arg(name)
                                          : Texts::textTheProgram1ShowsNoWindowToRecordOpenOneOrRec().arg(name));
        } else
            m_services.port.showAlert(Texts::textPleaseSelectScreenWhenRecor());
    };
    // A window found earlier is taken as it is and no search runs.
    if (byApp && selectedApp && selectedAppWindow) {
        answer(true);
        return;
    }
    // With a display list at hand the matter is decided here without a search; an empty list goes
    // on to the search below.
    if (!byApp && !availableDisplays.isEmpty()) {
        if (selectedDisplay) {
            // The chosen display went away: the remembered one, else the first, is recorded.
            if (const auto current =
                    resolveRecordDisplay(availableDisplays, selectedDisplay, project.recordVideoDisplayID);
                current != selectedDisplay) {
                LogMan::app().info(
                    QStringLiteral("the display to record is no longer connected, recording %1").arg(current->name));
                selectedDisplay = current;
                emit changed();
            }
            answer(true);
        } else {
            missing();
            answer(false);
        }
        return;
    }
    // The search answers on its own thread; whichever comes first on the main
    // thread, the answer or the time limit, settles the start.
    auto settled = std::make_shared<bool>(false);
    // settle is copied into both the timer and the search callback, so the answer and the settled
    // flag sit behind shared pointers that every copy sees.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    QPointer<RecordViewModel> self(this);
    // Copied now, so that a project reloaded during the search does not change what is being
    // looked for.
    const QString appId = project.recordAppId;
    const QString title = project.recordVideoAppWinTitle;
    const qint64 displayID = project.recordVideoDisplayID;
    const auto settle = [self, settled, shared, missing, byApp](std::optional<ShareableContent> content,
                                                                const QString& appId, const QString& title,
                                                                qint64 displayID) {
        // The later of the two is dropped before it touches the selection, so a search that
        // answers after the time limit cannot change the target or start the recording.
        if (!self || *settled)
            return;
        *settled = true;
        bool ok = false;
        if (byApp) {
            // No content, as after the time limit, gives an empty result. This clears the earlier
            // app and window too, so no half-valid choice remains.
            const FoundAppWindow found = content ? findRecordAppWindow(*content, appId, title) : FoundAppWindow{};
            self->selectedApp = found.app;
            self->selectedAppWindow = found.window;
            self->tooLowAppWindows = content && found.app ? appWindowsTooLow(*content, *found.app) : 0;
            // An app without a usable window is not enough; both must be found.
            ok = found.app && found.window;
        } else {
            self->selectedDisplay =
                content ? resolveRecordDisplay(content->displays, self->selectedDisplay, displayID) : std::nullopt;
            ok = self->selectedDisplay.has_value();
        }
        if (!ok)
            missing();
        emit self->changed();
        (*shared)(ok);
    };
    // With this as its context the timer does not fire once the view model is gone. It passes no
    // content, which settle treats as nothing found.
    QTimer::singleShot(m_services.captureSearchTimeoutMs, this, [settle, appId, title, displayID] {
        LogMan::app().warning(QStringLiteral("the capture target search did not answer in time"));
        settle(std::nullopt, appId, title, displayID);
    });
    // This callback runs on the search's thread and touches no member. It queues settle through
    // qApp rather than the view model, which may be gone by then, and settle tests self on the
    // main thread.
    m_services.content.listContent([self, settle, appId, title, displayID](std::optional<ShareableContent> content) {
        QMetaObject::invokeMethod(
            qApp, [self, settle, content, appId, title, displayID] { settle(content, appId, title, displayID); },
            Qt::QueuedConnection);
    });
}

// Called from startRecording after the project is read again, so a language just set to "en" is
// reported as such. Monitor projects send one fixed event without engine details; the others send
// engine, model and language.
void RecordViewModel::trackRecordStart() {
    RecordPort& port = m_services.port;
    if (project.recordMonitor) {
        if (SettingsStore::read(SettingsKey::enable_analytics))
            port.trackEvent(QStringLiteral("Start Record Monitor"), {});
    } else {
        // The parts are joined as they stand: a tiny window with Deepgram gives "Start Record Tiny
        // - Deepgram". In the other modes the middle part is empty, and the blanks on both sides
        // of it stay in the name.
        const QString name = QStringLiteral("Start Record ") +
                             (winMode == RecordWinMode::tiny ? QStringLiteral("Tiny") : QString()) +
                             QStringLiteral(" - ") + startEventEngineName(engine);
        QVariantMap properties;
        properties.insert(QStringLiteral("MEngine"), QString::number(qint64(engine)));
        std::optional<QString> model;
        if (engine == TranscribeEngine::localWhisper) {
            // Local Whisper stores a reference to its model, the engines below plain text. If the
            // reference no longer resolves, the event goes out without a model.
            if (const auto m = ObjectStore::resolve(project.model))
                model = m->modelKey;
        } else if (engine == TranscribeEngine::whisperkit) {
            model = project.modelWK;
        } else if (engine == TranscribeEngine::parakeet) {
            model = project.modelParakeet;
        } else if (engine == TranscribeEngine::apple) {
            model = project.modelApple;
        }
        if (model)
            properties.insert(QStringLiteral("MModelStr"), *model);
        const std::optional<QString> lang =
            engine == TranscribeEngine::apple ? project.modelApple : std::optional<QString>(project.lang);
        if (lang)
            properties.insert(QStringLiteral("MTaskLang"), *lang);
        port.trackEvent(name, properties);
    }
    if (project.recordVideo)
        port.trackEvent(QStringLiteral("Capture Video"),
                        {{QStringLiteral("MRVQuality"), qualityText(project.recordVideoQuality)},
                         {QStringLiteral("MRVSize"), qint64(project.recordVideoSize)},
                         {QStringLiteral("MRVPreview"), project.recordVideoPreview}});
    if (project.recordMic)
        port.trackEvent(QStringLiteral("Capture Mic"), {{QStringLiteral("MMicName"), project.recordMicDeviceName}});
}

// ---- Beginning capture ---------------------------------------------------------------------------

void RecordViewModel::startRecording() {
    // An engine or model can become ready after the view model was released; such a late start
    // ends here.
    if (m_isResReleased)
        return;
    // However it comes (an engine ready, a model loaded, a start pressed), a
    // start during a stop is refused, and said so: the file being finished is
    // never started over.
    if (m_streamState == StreamState::stopping || m_recording.load()) {
        LogMan::app().info(QStringLiteral("a start during a stop was refused"));
        showToast(Texts::textStreamIsStoppingPleaseWait());
        return;
    }
    // Time may have passed since startStream, for instance while a model loaded, so the stored
    // project is read again before it is used.
    reloadProject();
    if (const auto group = ObjectStore::resolve(project.group))
        SettingsStore::write(SettingsKey::projectgroup_hightlight_groupid, std::optional<QString>(group->groupId));
    m_services.global.services().neighbours.saveChangedSettingsToSystemPreset(project);

    // Window titles come from other programs: they stay display text here.
    std::optional<QString> title;
    if (selectedAppWindow)
        title = windowNameWithoutNumbers(*selectedAppWindow).trimmed();
    updateRecordWinName();
    // An English-only model cannot detect a language, so an empty or "auto" language is stored as
    // "en" in the project. With "base.en" and "auto" the session runs with "en"; a language chosen
    // explicitly is left alone.
    if (project.engine == TranscribeEngine::localWhisper &&
        (project.lang.isEmpty() || project.lang == QStringLiteral("auto"))) {
        const auto model = ObjectStore::resolve(project.model);
        if (model && isEnglishOnlyModel(model->modelKey))
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(project.projectId, [](RProject& stored) { stored.lang = QStringLiteral("en"); });
            });
    }
    // Brings the stored "en" into this copy. Without it, langStr would keep the value from
    // continueStart and the chunker would be given "auto".
    reloadProject();
    langStr = project.lang;
    recordWinName = title;
    // Only a task without a name takes the window's title, so a name given before is not
    // overwritten.
    if (title && task.snapshotName.isEmpty()) {
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RTask>(task.taskId, [&](RTask& stored) { stored.snapshotName = *title; }); });
        // The write above changed the stored row; the copy in memory needs the same name.
        task.snapshotName = *title;
    }
    trackRecordStart();
    // The tiny view starts with at most the last three rows of before: of 5 rows, the first 2 are
    // dropped.
    if (tinyViewSessionRows.size() > 3)
        tinyViewSessionRows = tinyViewSessionRows.mid(tinyViewSessionRows.size() - 3);
    isReleasing = false;
    // Begun before the target search, which may take a while. Each later path that gives up has to
    // call endKeepAwake, as startStreamRecording and rollBackStart do.
    beginKeepAwake();
    emit changed();
    // An app recording checks its target again and may continue later; the other sources go on to
    // the session at once.
    if (project.recordSource == RecordSource::app) {
        startStreamRecording();
        return;
    }
    if (project.recordSource == RecordSource::pureAudioApp)
        preparePureAudioChoice();
    startNewRecordingSession();
}

// Finds the target, then makes sure that the loaded model is still the project's before the
// session begins. Until startNewRecordingSession is called there is no file to undo, so its early
// exits just give back the keep-awake.
void RecordViewModel::startStreamRecording() {
    // Marks the start as pending again, so that a press during this second search is ignored by
    // startStream.
    m_starting = true;
    QPointer<RecordViewModel> self(this);
    ensureCaptureTarget([self, stops = m_stopsAsked](bool ok) {
        if (!self)
            return;
        self->endStart();
        if (!ok || self->m_stopsAsked != stops) {
            // Nothing was set up for this session (refused, or stopped while
            // the target was searched): the keep-awake goes with it.
            self->endKeepAwake();
            return;
        }
        RecordViewModel& vm = *self;
        if (vm.projectRecordTranscribe) {
            // The aggregator is needed only when the app's sound is recorded together with the
            // microphone. Setting and clearing it both happen under m_feedMutex.
            if (vm.projectRecordMic) {
                std::lock_guard lock(vm.m_feedMutex);
                vm.m_whisperAggregator = std::make_unique<WhisperIngressAggregator>(
                    vm.m_whisperFeed, WhisperAggregationConfig::forAccuracy(vm.project.recordAccuracy), vm.engine);
            }
            if (vm.project.engine == TranscribeEngine::localWhisper) {
                const auto model = ObjectStore::resolve(vm.project.model);
                if (!model) {
                    vm.endKeepAwake();
                    return;
                }
                // A key that is missing or differs means that the loaded model is not the chosen
                // one. The keep-awake is released because the path through startWhisperStream
                // comes back to startRecording, which takes it again. It does not circle
                // endlessly: startWhisperStream records the new key, so the next comparison
                // matches unless the choice changed again.
                if (!vm.usingAIModelKey || *vm.usingAIModelKey != model->modelKey) {
                    LogMan::app().info(QStringLiteral("model changed reload model"));
                    vm.setStreamState(StreamState::modelNotInited);
                    vm.endKeepAwake();
                    vm.startWhisperStream();
                    return;
                }
                LogMan::app().info(QStringLiteral("stream start recording"));
                // The key can match while no recognizer is held, so the object itself is tested
                // too.
                if (!vm.m_whisper) {
                    LogMan::app().warning(QStringLiteral("whisper not inited"));
                    vm.endKeepAwake();
                    vm.m_services.port.showError(Texts::textWhisperFrameworkNotInit());
                    return;
                }
            }
        }
        vm.startNewRecordingSession();
    });
}

// ---- The stream model -----------------------------------------------------------------------------

void RecordViewModel::startWhisperStream() {
    const auto model = ObjectStore::resolve(project.model);
    if (!model)
        return;
    // Noted before the load so that startStreamRecording finds a matching key afterwards. A failed
    // or stopped load clears it again, which makes the next start load anew.
    usingAIModelKey = model->modelKey;
    const QString path = QDir(AppPaths::modelsPath()).filePath(model->fileName);
    setStreamState(StreamState::modelLoading);
    QPointer<RecordViewModel> self(this);
    // Numbers the loads so that only the latest one counts: if load 2 begins while load 1 is
    // running, the answer of load 1 finds 2 here and is ignored.
    const quint64 load = ++m_whisperLoad;
    loadStreamWhisper(path, [self, load](std::optional<QString> error) {
        if (!self || self->m_isResReleased || load != self->m_whisperLoad)
            return;
        // Stopped while the model loaded: the stop holds, nothing starts and
        // nothing is said of the load.
        if (self->m_streamState != StreamState::modelLoading) {
            LogMan::app().info(QStringLiteral("the live model's load ended after a stop"));
            self->usingAIModelKey.reset();
            self->m_whisper.reset();
            return;
        }
        // Tested after the stop, so a load that was both stopped and failed shows no error.
        if (error) {
            // Without its model the session cannot record: no capture, no
            // keep-awake, and the user learns why.
            self->usingAIModelKey.reset();
            // From this state the next press of the button starts again and retries the load.
            self->setStreamState(StreamState::modelNotInited);
            self->m_services.port.showError(Texts::textTheLiveModelCouldNotBeLoaded1().arg(*error));
            return;
        }
        // The state is still modelLoading here, which startRecording lets through; it becomes
        // capturing once the capture runs.
        self->startRecording();
    });
}

// Loads the model on the whisper queue, so the main thread is not held up, and reports back on the
// main thread. done gets no value on success or the error text on failure, and it is called even
// if the view model is gone, so it must check that itself. The loader is copied into the task,
// which therefore reads no member from the queue's thread.
void RecordViewModel::loadStreamWhisper(const QString& modelPath, std::function<void(std::optional<QString>)> done) {
    QPointer<RecordViewModel> self(this);
    m_whisperQueue->post([self, modelPath, load = m_services.loadRecognizer, done = std::move(done)] {
        std::shared_ptr<LiveRecognizer> loaded;
        std::optional<QString> error;
        try {
            // A loader supplied by the services takes precedence; otherwise Whisper opens the
            // file.
            loaded =
                load ? load(modelPath) : std::make_shared<WhisperLiveRecognizer>(std::make_shared<Whisper>(modelPath));
        } catch (const DomainError& e) {
            MErr::report(e);
            error = e.localizedDescription();
        } catch (const std::exception& e) {
            // Other failures are turned into text as well, so that no standard exception leaves
            // the queued task and done still gets its answer.
            MErr::report(e);
            error = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, loaded, error, done] {
                // Stored before done is called, because done goes on to startRecording and the
                // session needs the recognizer.
                if (self && loaded)
                    self->m_whisper = loaded;
                done(error);
            },
            Qt::QueuedConnection);
    });
}

// ---- The session's capture ------------------------------------------------------------------------

CaptureRequest RecordViewModel::captureRequest() const {
    // Gathers the session's choices in one value. The video size is copied from the members, so
    // updateVideoSize must have run before when video is recorded.
    CaptureRequest request;
    request.source = project.recordSource;
    request.video = projectRecordVideo;
    // True for an app recording with the additional microphone and for a recording of the
    // microphone alone.
    request.microphone = projectRecordMic || project.recordSource == RecordSource::mic;
    request.mic = selectedMic;
    request.app = selectedApp;
    request.window = selectedAppWindow;
    request.display = selectedDisplay;
    request.audioQuality = audioQuality;
    if (project.recordSource == RecordSource::pureAudioApp) {
        request.process = pureAudioSelectedProcess;
        // The programs' file is one channel at the quality's rate at most.
        request.audioMostRate = audioQualitySampleRate(audioQuality);
        request.audioChannels = 1;
    }
    request.videoWidth = videoWidth;
    request.videoHeight = videoHeight;
    request.videoBitRate =
        projectRecordVideo ? screenVideoBitRate(project.recordVideoQuality, {videoWidth, videoHeight}) : 0;
    // The setting says to hide the pointer and the request says to draw it, hence the negation.
    request.drawMouse = !SettingsStore::read(SettingsKey::live_screen_hidemouse);
    request.projectKey = project.projectId;
    return request;
}

// Takes back the file of a failed start: first from disk, then its row from the project. Without a
// current file it does nothing.
void RecordViewModel::deleteRecordFile() {
    if (!currentRStream)
        return;
    // Copied before the reset below, because the path and id are still needed afterwards.
    const RFile file = *currentRStream;
    currentRStream.reset();
    QFile::remove(file.url);
    ObjectStore::write([&](WriteTxn& t) { RecordingRecovery::removeFileRow(t, project.projectId, file.id); });
    // The project in memory still lists the removed file until it is read again.
    reloadProject();
}

// Creates the record of the new file and the snapshot that goes with it; the caller then takes the
// path from currentRStream. Storage errors come out as exceptions, which startNewRecordingSession
// turns into a rollback.
void RecordViewModel::beginRecordFile(const CaptureRequest& request) {
    // Tested from the most specific source on, so the microphone switch matters for app recordings
    // alone: an app with its microphone gives appMic, without it app.
    const StreamSource source = project.recordSource == RecordSource::mic            ? StreamSource::mic
                                : project.recordSource == RecordSource::pureAudioApp ? StreamSource::pureAudio
                                : projectRecordMic                                   ? StreamSource::appMic
                                                                                     : StreamSource::app;
    // The id is taken before either step, so that file and snapshot refer to the same one in
    // whichever order they are made.
    const qint64 fileId = ObjectStore::write([](WriteTxn& t) { return t.nextKey<RFile>(); });
    const QString extension = m_services.writers.extension(request);
    // The screen capture's file is made before the snapshot (and moves with
    // it to the new task); the other sources' right after it.
    if (project.recordSource == RecordSource::app) {
        createRecordFile(fileId, source, projectRecordVideo, extension);
        autoCreateSnapshot(fileId);
    } else {
        autoCreateSnapshot(fileId);
        createRecordFile(fileId, source, projectRecordVideo, extension);
    }
    maxStreamSubtitleOid();
}

// Sets up live recognition for the local Whisper engine and does nothing for other engines,
// without transcription or without a loaded model. Its language and start time must be settled
// before the call.
void RecordViewModel::startWhisperChunker() {
    if (!projectRecordTranscribe || engine != TranscribeEngine::localWhisper || !m_whisper)
        return;
    LiveChunkerOptions options;
    options.recordSampleChunkSize = recordSampleChunkSize;
    options.recordSubLenSize = recordSubLenSize;
    options.langStr = langStr;
    options.translate2En = translate2En;
    options.whisperVAD = whisperVAD;
    options.realtime_multi_auto_break = realtime_multi_auto_break;
    QPointer<RecordViewModel> self(this);
    // Each line carries the number of the session it was heard in, so storeLiveLine can tell a
    // late line of an earlier recording from one of this recording.
    const qint64 generation = m_recordingGeneration;
    m_chunker = std::make_shared<WhisperLiveChunker>(m_whisper, options, startTime,
                                                     [self, generation](const LiveLineReport& report) {
                                                         // Lines are handed to the main thread, and the view
                                                         // model is looked for there, since it may have gone
                                                         // while the report was waiting.
                                                         QMetaObject::invokeMethod(
                                                             qApp,
                                                             [self, generation, report] {
                                                                 if (self)
                                                                     self->storeLiveLine(generation, report);
                                                             },
                                                             Qt::QueuedConnection);
                                                     });
    // The feed gets the same queue that loads models, so recognition and loading share it.
    m_whisperFeed->attach(m_chunker, m_whisperQueue.get());
}

// Detaches the feed before stopping, so that no more sound is passed to a chunker that is ending.
// It may also be called when there is none, as at the start of each session.
void RecordViewModel::stopWhisperChunker() {
    m_whisperFeed->detach();
    if (m_chunker)
        m_chunker->stop();
    m_chunker.reset();
}

// Builds the session in a fixed order: old state is cleared, then file, writer, chunker and
// capture are made, each needing the one before or having to be ready for it. From the file on,
// any failure goes to rollBackStart, and the state becomes capturing only when everything runs.
void RecordViewModel::startNewRecordingSession() {
    // The session reset.
    ++m_recordingGeneration;
    transcript = {QString()};
    transcriptMix.clear();
    latestDetectedLang.reset();
    m_audioStartTime = 0;
    stopWhisperChunker();
    // Each source gets a fresh converter, so nothing left from the last recording reaches this
    // one. Each is replaced under its own lock.
    for (size_t source = 0; source < m_converters.size(); ++source) {
        std::lock_guard lock(m_converterMutex[source]);
        m_converters[source] = std::make_unique<LiveAudioConverter>();
    }
    m_converterReported = false;
    m_rowEvents->recordingStarted();
    // The clock is read once, so t0Time and the chunker's start time are exactly the same moment.
    startTime = m_services.clock.now();
    t0Time = startTime;
    t1Time.reset();
    stopTime.reset();
    // The realtime service hears the microphone through its own client.
    m_feedsEngine = !(project.recordSource == RecordSource::mic && engine == TranscribeEngine::openAIRealtimeAPI);
    m_lastWritingFileSizeRefresh.reset();
    // Has to come before captureRequest, which copies the width and height and works out the bit
    // rate from them.
    if (project.recordSource == RecordSource::app && projectRecordVideo)
        updateVideoSize();
    // One request serves the file extension, the writer and the capture, so all three work from
    // the same choices.
    const CaptureRequest request = captureRequest();
    try {
        beginRecordFile(request);
    } catch (const DomainError& e) {
        rollBackStart(e.localizedDescription());
        return;
    } catch (const std::exception& e) {
        rollBackStart(QString::fromUtf8(e.what()));
        return;
    }
    streamAudioSaveURL = currentRStream->url;
    m_writer = m_services.writers.makeWriter(request);
    // The writer's address is kept only to be compared, not used to reach the writer. A report
    // from an earlier session's writer does not match and stops nothing.
    m_writer->setFailureHandler([self = QPointer<RecordViewModel>(this), writer = m_writer.get()](const QString&) {
        // Queued, so a failure reported while the start is still in progress is handled after this
        // function returns, when the state is already capturing or the start has been rolled back.
        QMetaObject::invokeMethod(
            qApp,
            [self, writer] {
                // The stop shows why, once the writer has closed the file.
                if (self && !self->m_isResReleased && self->m_writer.get() == writer &&
                    self->m_streamState == StreamState::capturing)
                    self->stopRecording();
            },
            Qt::QueuedConnection);
    });
    // The writer is opened before the capture starts, so the first sound or picture has a file to
    // go to.
    if (const auto error = m_writer->startWriting(currentRStream->url)) {
        rollBackStart(recordFileStartFailure(currentRStream->url, *error));
        return;
    }
    m_capture = m_services.capture.makeCapture(request, m_services.clock);
    if (!m_capture) {
        // The platform's captures decline only a microphone recording with no
        // input device chosen.
        rollBackStart(Texts::textDoNotFoundAnMicrophoneI());
        return;
    }
    // Comes before the capture starts, so the first words are not lost to live recognition.
    startWhisperChunker();
    // Set before start, so that whatever the capture delivers during that call already finds
    // recording on. rollBackStart clears it if the start fails.
    m_recording = true;
    // The refused permission is asked for before rolling back, because rollBackStart lets go of
    // m_capture.
    if (const auto error = m_capture->start(*this)) {
        // The start prompt explains a screen the user or the desktop withheld.
        if (m_capture->permissionRefused())
            isNoScreenCaptureKitPermission = true;
        rollBackStart(*error);
        return;
    }
    isDisableOptionForm = true;
    setStreamState(StreamState::capturing);
    startRecordTimer();
}

// Undoes a start from whichever stage it reached, so parts not made yet are passed over. Recording
// is switched off and the capture stopped before the writer goes, and the writer goes before its
// file is deleted, so nothing is still writing to a file being removed.
void RecordViewModel::rollBackStart(const QString& reason) {
    LogMan::app().error(QStringLiteral(u"🎬 [Start] recording could not start: ") + reason);
    m_recording = false;
    if (m_capture)
        m_capture->stop();
    m_capture.reset();
    m_writer.reset();
    {
        // The braces keep the lock to this one reset, so it is not held while the chunker is
        // stopped.
        std::lock_guard lock(m_feedMutex);
        m_whisperAggregator.reset();
    }
    stopWhisperChunker();
    streamAudioSaveURL.reset();
    deleteRecordFile();
    stopLiveEngine();
    endKeepAwake();
    isDisableOptionForm = false;
    // Back to finished, from which the button can start again; the reason is shown once everything
    // is undone.
    setStreamState(StreamState::finished);
    m_services.port.showError(Texts::textTheRecordingCouldNotStart1().arg(reason));
}

// The flag makes repeated calls count once, so each startUnsleepActivity is matched by a single
// stop.
void RecordViewModel::beginKeepAwake() {
    if (m_keepAwake)
        return;
    m_keepAwake = true;
    m_services.global.services().sleepPrevention.startUnsleepActivity();
}

// Does nothing when no keep-awake is held, so the paths that give up may call it without asking
// whether it had begun.
void RecordViewModel::endKeepAwake() {
    if (!m_keepAwake)
        return;
    m_keepAwake = false;
    m_services.global.services().sleepPrevention.stopUnsleepActivity();
}
