// SPDX-License-Identifier: GPL-3.0-or-later
// The live options on the offscreen platform, over real session models: the
// rules of what shows (tables), the texts of the folded sections, and the
// panel itself writing the project, the remembered settings and the folded
// states, locking while a capture runs, and following engine changes.
#include "../RecordSessionFixture.h"

#include "data/EnumDisplayTexts.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "recording/LiveEngineLanguage.h"
#include "recording/views/StreamControlOptionsView.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/StreamOptionsRows.h"
#include "recording/views/StreamOptionsRules.h"
#include "recording/views/StreamRecordMicSelector.h"
#include "settings/SettingsEnumLabels.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/AppPaths.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace StreamOptionsRules;

namespace {

// An editor port that writes down the text each prompt is opened with and answers as if the user
// had cancelled. Its confirmations all say no and the rest does nothing, so a panel action cannot
// go past its question.
class PromptingEditorPort : public EditorPort {
public:
    QStringList prompts;
    bool confirmAreYouSure(const QString&, const QString&) override { return false; }
    bool confirmDelete(const QString&) override { return false; }
    void showAlert(const QString&, const QString&) override {}
    std::optional<QString> promptText(const QString&, const QString&, const QString& text) override {
        // The third argument is the text the prompt starts from, which is the part the snapshot
        // test compares.
        prompts << text;
        return std::nullopt;
    }
    void copyToClipboard(const QString&) override {}
    void trackEvent(const QString&, bool) override {}
    void stepFontSize(FontSizeTarget, int) override {}
    void resignTableFocus() override {}
    bool isEditorWindowFullScreen(TaskEditorViewModel&) override { return false; }
    void toggleEditorWindowFullScreen(TaskEditorViewModel&) override {}
    void openTuneWindow(TaskEditorViewModel&, const QList<RSubtitle>&) override {}
    void openSplitWindow(TaskEditorViewModel&, const RSubtitle&) override {}
};

// Satisfies the project services without any window: errors and events are dropped, and a floating
// preview is never opened.
class OptionsQuietProjectPort : public ProjectEditorPort {
public:
    void showCriticalError(const QString&) override {}
    void trackEvent(const QString&, bool) override {}
    QObject* openFloatingPreview(TaskEditorViewModel&, MPlayerViewModel*) override { return nullptr; }
    void closeFloatingPreview(QObject*) override {}
};

// Builds a project in memory for the rule tests, without the store: a program's windows are
// recorded with transcription and video on and the preview off. The adjustment runs last, so a
// case names only what it changes.
RProject liveProject(const std::function<void(RProject&)>& adjust) {
    RProject p;
    p.fileKind = ProjectFileKind::stream;
    p.recordSource = RecordSource::app;
    p.recordTranscribe = true;
    p.recordVideo = true;
    p.recordVideoPreview = false;
    adjust(p);
    return p;
}

} // namespace

// ---- The rules -----------------------------------------------------------------------------------

TEST(StreamOptionsRulesTest, SectionsFollowSourceFeaturesAndPlace) {
    // Each case pairs a project and a session state with the exact set of sections expected, so a
    // section that shows too much fails just like one that is missing.
    struct Case {
        const char* name;
        std::function<void(RProject&)> project;
        SessionState session;
        bool mainSidebar, batch;
        Sections expected;
    };
    // Fills only the four sections the table is about; the other fields of Sections keep their
    // defaults and are compared as well.
    const auto sections_ = [](bool transcription, bool monitor, bool video, bool files) {
        Sections s;
        s.transcription = transcription;
        s.monitor = monitor;
        s.video = video;
        s.files = files;
        return s;
    };
    // The first two cases differ only in transcription, which the monitor needs. The last three
    // all have 3 recorded files, and these show only when idle and outside the batch panel.
    const QList<Case> cases{
        {"monitor needs transcription",
         [](RProject& p) { p.recordTranscribe = false, p.recordMonitor = true; },
         {},
         true,
         false,
         sections_(false, false, true, false)},
        {"monitor with transcription",
         [](RProject& p) { p.recordMonitor = true; },
         {},
         true,
         false,
         sections_(true, true, true, false)},
        {"no video from a microphone",
         [](RProject& p) { p.recordSource = RecordSource::mic; },
         {},
         true,
         false,
         sections_(true, false, false, false)},
        {"no video from a program's audio",
         [](RProject& p) { p.recordSource = RecordSource::pureAudioApp; },
         {},
         true,
         false,
         sections_(true, false, false, false)},
        {"files when idle", [](RProject&) {}, {.recordedFiles = 3}, true, false, sections_(true, false, true, true)},
        {"no files while recording",
         [](RProject&) {},
         {.recording = true, .recordedFiles = 3},
         true,
         false,
         sections_(true, false, true, false)},
        {"no files in the batch panel",
         [](RProject&) {},
         {.recordedFiles = 3},
         true,
         true,
         sections_(true, false, true, false)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sections(liveProject(c.project), c.session, c.mainSidebar, c.batch), c.expected) << c.name;

    // A known issue needs two things: the issue itself and the flag that it may be shown. With the
    // issue alone the section stays away.
    SessionState issue;
    issue.knowIssue = RecordKnowIssue::appNotStart;
    EXPECT_FALSE(sections(liveProject([](RProject&) {}), issue, true, false).knownIssue);
    issue.knowIssueShow = true;
    EXPECT_TRUE(sections(liveProject([](RProject&) {}), issue, true, false).knownIssue);
}

// Tries the preview rule over window mode, place, transcription and recording, always with a
// program as the source and the preview switched on.
TEST(StreamOptionsRulesTest, PreviewBelongsWhereTheCaptionWindowIsNot) {
    struct Case {
        RecordWinMode mode;
        bool mainSidebar, transcribe, recording, expected;
    };
    // With transcription the place decides: in normal mode the preview shows outside the main
    // sidebar, in tiny mode inside it. The last two cases have no transcription and sit in the
    // sidebar, where it takes a running recording to show the preview.
    const QList<Case> cases{
        {RecordWinMode::normal, false, true, false, true}, {RecordWinMode::normal, true, true, true, false},
        {RecordWinMode::tiny, true, true, false, true},    {RecordWinMode::tiny, false, true, true, false},
        {RecordWinMode::normal, true, false, true, true},  {RecordWinMode::normal, true, false, false, false},
    };
    for (const Case& c : cases) {
        const RProject p = liveProject([&](RProject& p) {
            p.recordVideoPreview = true;
            p.recordTranscribe = c.transcribe;
        });
        SessionState s;
        s.winMode = c.mode;
        s.recording = c.recording;
        EXPECT_EQ(previewRule(p, s, c.mainSidebar), c.expected)
            << int(c.mode) << c.mainSidebar << c.transcribe << c.recording;
    }
    // Without the preview switch, or from a microphone, never.
    SessionState editor;
    // liveProject leaves recordVideoPreview off, so this case is held back by the switch alone.
    EXPECT_FALSE(previewRule(liveProject([](RProject&) {}), editor, false));
    EXPECT_FALSE(previewRule(liveProject([](RProject& p) {
                                 p.recordVideoPreview = true;
                                 p.recordSource = RecordSource::mic;
                             }),
                             editor, false));
}

// Checks that the symbols, the audio-only label and the two toggles agree with each other about
// the same project.
TEST(StreamOptionsRulesTest, FeaturesLabelAndToggles) {
    EXPECT_EQ(featureSymbols(liveProject([](RProject& p) { p.recordMonitor = true; })),
              (QStringList{"text.bubble", "video", "text.magnifyingglass"}));
    // recordVideo is still on from liveProject, yet a microphone shows neither the video symbol
    // nor an enabled screen toggle.
    const RProject mic = liveProject([](RProject& p) { p.recordSource = RecordSource::mic; });
    EXPECT_EQ(featureSymbols(mic), QStringList{"text.bubble"});
    EXPECT_FALSE(screenToggleEnabled(mic));
    // The monitor is on but has no transcription to work from, so it does not count as a feature
    // and the project is audio only.
    const RProject audioOnly = liveProject([](RProject& p) {
        p.recordTranscribe = false;
        p.recordVideo = false;
        p.recordMonitor = true;
    });
    EXPECT_TRUE(featuresAudioOnly(audioOnly));
    EXPECT_EQ(featureSymbols(audioOnly), QStringList{"waveform"});
    EXPECT_FALSE(monitorToggleEnabled(audioOnly));
    // A microphone with the screen switch left on records audio only.
    const RProject micWithVideo = liveProject([](RProject& p) {
        p.recordSource = RecordSource::mic;
        p.recordTranscribe = false;
    });
    EXPECT_TRUE(featuresAudioOnly(micWithVideo));
    EXPECT_EQ(featureSymbols(micWithVideo), QStringList{"waveform"});
}

// Covers the one-line texts of folded sections, with the cases where a part is unknown and has to
// be left out.
TEST(StreamOptionsRulesTest, FoldedSummaries) {
    // The target, by source.
    const CaptureApp browser{"org.example.browser", QStringLiteral("Browser")};
    EXPECT_EQ(targetSummary(liveProject([](RProject&) {}), browser, {}, {}), "App - Browser");
    // Without a chosen program the summary says all, while a pure audio source further down gives
    // an empty text in the same situation.
    EXPECT_EQ(targetSummary(liveProject([](RProject&) {}), {}, {}, {}), "App - " + MText::sysAll());
    const RProject mic = liveProject([](RProject& p) { p.recordSource = RecordSource::mic; });
    EXPECT_EQ(targetSummary(mic, {}, InputDevice{"usb-1", "USB Headset"}, {}), "Mic - USB Headset");
    // A microphone that is not known by name falls back to the text for the default one.
    EXPECT_EQ(targetSummary(mic, {}, {}, {}), "Mic - " + Texts::textDefaultMic());
    const RProject tap = liveProject([](RProject& p) { p.recordSource = RecordSource::pureAudioApp; });
    EXPECT_EQ(targetSummary(tap, {}, {}, QStringLiteral("mpv")), "App - mpv");
    EXPECT_EQ(targetSummary(tap, {}, {}, {}), "");

    // The video: a 1440 x 900 window at half size.
    RProject video = liveProject([](RProject& p) {
        p.recordVideoPreview = true;
        p.recordVideoSize = RFileVideoSize::two1;
        p.recordVideoQuality = RRecordVideoQuality::medium;
    });
    // Half size divides both sides: 1440 / 2 = 720 and 900 / 2 = 450. The symbol at the front
    // stands for the preview switch.
    EXPECT_EQ(videoSummary(video, QSizeF(1440, 900)), QStringLiteral(u"🖥️ 720 x 450 (1/2) ") + MText::sysMedium());
    video.recordVideoPreview = false;
    video.recordVideoSize = RFileVideoSize::four1;
    // With the preview off the symbol goes, and with a size of 0 by 0 the measures go too. The
    // space before the fraction stays, so the text starts with a blank.
    EXPECT_EQ(videoSummary(video, QSizeF(0, 0)), " (1/4) " + MText::sysMedium());
    EXPECT_EQ(videoSizeText(RFileVideoSize::original) + ' ' + label(RRecordVideoQuality::best),
              Texts::textOriginalSize() + ' ' + MText::sysBest());

    // The transcription, only while folded.
    RProject dg = liveProject([](RProject& p) {
        p.engine = TranscribeEngine::deepgram;
        p.dgTier = DeepGramTier::nova3;
        p.recordAutoTranslate = true;
        p.autoTransTo = QStringLiteral("de");
    });
    EXPECT_EQ(transcriptionSummary(dg, {}, ORealTimeAPIServer::openAI, true),
              QStringLiteral(u"DG Nova-3 → ") + languageFlagEmoji("de", false));
    // The last argument says whether the section is folded; open, it shows its rows and needs no
    // summary.
    EXPECT_EQ(transcriptionSummary(dg, {}, ORealTimeAPIServer::openAI, false), "");
    const RProject parakeet = liveProject([](RProject& p) {
        p.engine = TranscribeEngine::parakeet;
        p.modelParakeet = QStringLiteral("parakeet-tdt-0.6b-v3-coreml");
    });
    // The "-coreml" at the end of the model's name is dropped for display.
    EXPECT_EQ(transcriptionSummary(parakeet, {}, ORealTimeAPIServer::openAI, true), "parakeet-tdt-0.6b-v3");
    // Without a model name there is nothing to tell, so the summary is empty rather than naming
    // the engine.
    EXPECT_EQ(transcriptionSummary(liveProject([](RProject& p) { p.engine = TranscribeEngine::parakeet; }), {},
                                   ORealTimeAPIServer::openAI, true),
              "");
    const RProject realtime = liveProject([](RProject& p) { p.engine = TranscribeEngine::openAIRealtimeAPI; });
    // The server is named after the engine only where it matters; here the Azure setting adds
    // "@Azure".
    EXPECT_EQ(transcriptionSummary(realtime, {}, ORealTimeAPIServer::azure, true), "OpenAI @Azure");
    const RProject whisper = liveProject([](RProject& p) { p.lang = QStringLiteral("auto"); });
    // The model loses its "ggml-" in front, and the flag of the spoken language takes the place
    // that a translation target has above.
    EXPECT_EQ(transcriptionSummary(whisper, QStringLiteral("ggml-base.en"), ORealTimeAPIServer::openAI, true),
              "base.en " + languageFlagEmoji("auto", true));
}

TEST(StreamOptionsRulesTest, EngineChoicesByPluginsAndCapabilities) {
    using E = TranscribeEngine;
    // Two engines need neither a plugin nor a system service, so the list is never empty. The
    // others slip into their fixed places as their capability appears.
    EXPECT_EQ(engineChoices({}), (QList<E>{E::localWhisper, E::parakeet}));
    EXPECT_EQ(engineChoices({.systemRecognizer = true, .deepgramPlugin = true, .realtimePlugin = true}),
              (QList<E>{E::localWhisper, E::apple, E::parakeet, E::deepgram, E::openAIRealtimeAPI}));
    EXPECT_EQ(engineChoices({.deepgramPlugin = true}), (QList<E>{E::localWhisper, E::parakeet, E::deepgram}));
    EXPECT_FALSE(showsLanguageRow(E::parakeet));
    EXPECT_FALSE(showsLanguageRow(E::openAIRealtimeAPI));
    EXPECT_TRUE(showsLanguageRow(E::deepgram));
    // The limit itself is still quiet: 5000 rows give no warning, 5001 do.
    EXPECT_FALSE(showsManyRowsWarning(5000));
    EXPECT_TRUE(showsManyRowsWarning(5001));
}

TEST(StreamOptionsRulesTest, DefaultSnapshotNameFromTheWindow) {
    CaptureWindow window;
    window.title = QStringLiteral("Standup (2) - YouTube ");
    // Both the counter "(2)" and the site name after the dash are removed, along with the blanks
    // around them.
    EXPECT_EQ(defaultSnapshotName(window), "Standup");
    window.title = QStringLiteral(u"会議 <b>(12)</b> メモ");
    // Display text: markup stays as it is typed.
    EXPECT_EQ(defaultSnapshotName(window), QStringLiteral(u"会議 <b></b> メモ"));
    // Without a window there is no name to propose, and an empty text is returned instead.
    EXPECT_EQ(defaultSnapshotName(std::nullopt), "");
}

// ---- The panel -------------------------------------------------------------------------------------

class StreamControlOptionsTest : public RecordSessionTest {
protected:
    // Bundles everything the panel asks for into one object: the registry, the settings and the
    // quiet ports. The answering callback says yes at once, so nothing waits for a user.
    StreamControlOptionsTest() {
        views = std::make_unique<StreamControlServices>(
            StreamControlServices{*registry,
                                  *global,
                                  ProjectEditorServices{fileBook, projectPort, clock},
                                  EditorServices{editorPort, clock, editorNeighbours},
                                  [](const StreamEditorOpening&) {},
                                  [](std::function<void(bool)> answer) { answer(true); },
                                  [] {},
                                  {},
                                  {}});
    }
    // The panel goes first, while the session and services it refers to are still there. The slots
    // are static and shared by all tests, so each is emptied lest a later test find this one's
    // rows.
    ~StreamControlOptionsTest() override {
        panel.reset();
        StreamOptionsRows::appPicker = {};
        StreamOptionsRows::windowPicker = {};
        StreamOptionsRows::monitorSection = {};
        StreamOptionsRows::recordFileRow = {};
        StreamOptionsRows::processPicker = {};
    }

    // A live project that transcribes with whisper.cpp; adjust before it is stored.
    RProject addProject(const QString& id, const std::function<void(RProject&)>& adjust = {}) {
        // The defaults are set before the caller's adjustment, so a test can still choose another
        // engine or switch transcription off.
        return addLiveProject(id, [&](RProject& p) {
            p.recordTranscribe = true;
            p.engine = TranscribeEngine::localWhisper;
            if (adjust)
                adjust(p);
        });
    }
    // Makes the session and the panel for a project and lets the first layout run. A panel that is
    // already open is replaced, and the reference returned is good only until the next open() or
    // reset().
    StreamControlOptionsView& open(const RProject& p, TaskEditorViewModel* editor = nullptr, bool mainSidebar = true) {
        vm = session(p);
        StreamOptionsHooks hooks;
        // Keeps the names of the preference panes the panel asks for instead of opening a window.
        hooks.openPreferences = [this](const QString& pane) { panes << pane; };
        panel = std::make_unique<StreamControlOptionsView>(*views, vm, editor, true, mainSidebar, false, hooks);
        panel->resize(320, 900);
        panel->show();
        QCoreApplication::processEvents();
        return *panel;
    }
    // Brings the panel up to date with the store. One turn of the event loop may queue work for
    // the next, so it turns three times, and refreshNow() then does at once what might still be
    // pending.
    void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (panel)
            panel->refreshNow();
    }
    // Changes the project from outside the panel, as another window would. The panel learns of it
    // through the store, so a settle() or waitFor() has to come before the check.
    static void write(const QString& id, const std::function<void(RProject&)>& change) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(id, change); });
    }
    // Reads the project as it stands now and needs one with this id to exist; copies made earlier
    // do not follow later writes.
    RProject stored(const QString& id) const { return *ObjectStore::object<RProject>(id); }
    // Returns a widget only if it would be seen inside the panel, and null both for a hidden one
    // and for one that was never built. Tests can therefore ask about a row without knowing how it
    // was taken away.
    QWidget* shown(const QString& name) const {
        auto* w = panel->findChild<QWidget*>(name);
        return w && w->isVisibleTo(panel.get()) ? w : nullptr;
    }
    // Finds a menu entry by its object name, so translated texts do not matter. Null means that
    // the button or the entry is missing.
    QAction* entry(const QString& menu, const QString& name) const {
        auto* button = panel->findChild<QToolButton*>(menu);
        return button ? button->menu()->findChild<QAction*>(name) : nullptr;
    }

    PromptingEditorPort editorPort;
    EditorNeighbours editorNeighbours;
    OptionsQuietProjectPort projectPort;
    std::unique_ptr<StreamControlServices> views;
    std::shared_ptr<RecordViewModel> vm;
    std::unique_ptr<StreamControlOptionsView> panel;
    QStringList panes;
};

// Features switched in the menu come and go as sections and are remembered
// for new live projects.
TEST_F(StreamControlOptionsTest, FeaturesShowTheirSectionsAndAreRemembered) {
    // The monitor section comes from another view through this slot; a plain label is enough to
    // see whether the panel gives it a place.
    StreamOptionsRows::monitorSection = [](RecordViewModel&, TaskEditorViewModel*, bool, QWidget* parent) {
        return new QLabel(QStringLiteral("monitor"), parent);
    };
    const RProject p = addProject("live-1", [](RProject& p) {
        p.recordSource = RecordSource::app;
        p.recordVideo = true;
        p.recordMonitor = true;
    });
    open(p);
    EXPECT_TRUE(shown("streamTranscriptionSection"));
    EXPECT_TRUE(shown("streamMonitorSection"));
    EXPECT_TRUE(shown("streamVideoSection"));
    // The first entry switches transcription and says so.
    QAction* transcription = entry("streamFeaturesMenu", "featureTranscription");
    ASSERT_TRUE(transcription);
    EXPECT_EQ(transcription->text(), Texts::textTranscription());
    transcription->trigger();
    settle();
    EXPECT_FALSE(stored("live-1").recordTranscribe);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::latest_record_transcribe));
    EXPECT_FALSE(shown("streamTranscriptionSection"));
    // The monitor goes although its own switch was not touched, because it works on the
    // transcription that was just turned off.
    EXPECT_FALSE(shown("streamMonitorSection"));
    ASSERT_TRUE(entry("streamFeaturesMenu", "featureMonitor"));
    EXPECT_FALSE(entry("streamFeaturesMenu", "featureMonitor")->isEnabled());

    // The entry is looked up again instead of kept, since the menu may have been filled anew by
    // the refresh.
    entry("streamFeaturesMenu", "featureScreen")->trigger();
    settle();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::latest_record_video));
    EXPECT_FALSE(shown("streamVideoSection"));
    auto* features = panel->findChild<QToolButton*>("streamFeaturesMenu");
    // Neither transcription nor screen is left, so the button names what still gets recorded.
    EXPECT_EQ(features->text(), Texts::textAudioOnly());

    // From a microphone there is no screen to record.
    write("live-1", [](RProject& p) {
        // The screen switch is turned on together with the microphone to show that the source wins
        // over it.
        p.recordSource = RecordSource::mic;
        p.recordVideo = true;
    });
    settle();
    EXPECT_FALSE(shown("streamVideoSection"));
    EXPECT_FALSE(entry("streamFeaturesMenu", "featureScreen")->isEnabled());
    EXPECT_TRUE(shown("streamRecordMicSelector"));

    // The source chosen in its menu is remembered too: the programs' audio
    // again, then the microphone.
    for (RecordSource source : {RecordSource::app, RecordSource::mic}) {
        QAction* choice = nullptr;
        auto* sourceMenu = panel->findChild<QToolButton*>("streamSourceMenu");
        ASSERT_TRUE(sourceMenu);
        // The source entries are found by the label of their value, the same text the user reads.
        // The search runs anew for each round because the menu may have changed with the last
        // choice.
        for (QAction* action : sourceMenu->menu()->actions())
            if (action->text() == label(source))
                choice = action;
        ASSERT_TRUE(choice);
        choice->trigger();
        settle();
        EXPECT_EQ(stored("live-1").recordSource, source);
        EXPECT_EQ(SettingsStore::read(SettingsKey::latest_record_source), source);
    }
}

// Folded states are the user's: another panel, of another project, and a
// later run find them so; the folded header names the target.
TEST_F(StreamControlOptionsTest, FoldedSectionsStayFoldedAndSummarise) {
    // A microphone without a chosen device, so the folded header has a text that does not depend
    // on the machine: "Mic - " and the default.
    const RProject p = addProject("live-2", [](RProject& p) { p.recordSource = RecordSource::mic; });
    open(p);
    auto* target = panel->findChild<ConfigurationSection*>("streamTargetSection");
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->isCollapsed());
    target->headerTapped();
    settle();
    // The state is read from the remembered settings here, not from the widget, because that is
    // what the next panel will start from.
    EXPECT_TRUE(StreamControlOptionsView::collapsed(StreamControlOptionsView::targetCollapsedKey));
    // The section is looked up again after the refresh, so the check does not depend on the old
    // pointer.
    target = panel->findChild<ConfigurationSection*>("streamTargetSection");
    QStringList texts;
    // The header's labels are gathered without regard to their order, as the summary is just one
    // of them.
    for (QLabel* label : target->headerBar()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Mic - " + Texts::textDefaultMic())) << texts.join(" | ").toStdString();

    panel.reset();
    const RProject other = addProject("live-3");
    open(other);
    // This is another project with a new panel and session, so the fold can only have come from
    // the shared setting.
    EXPECT_TRUE(panel->findChild<ConfigurationSection*>("streamTargetSection")->isCollapsed());
}

// While a capture runs the options that change the recording are locked, and
// open again after it stops.
TEST_F(StreamControlOptionsTest, RecordingLocksWhatIsRecorded) {
    const RProject p = addProject("live-4", [](RProject& p) { p.recordSource = RecordSource::mic; });
    open(p);
    // The lock is set directly on the view model; no capture has to run to see how the panel
    // reacts to it.
    vm->isDisableOptionForm = true;
    emit vm->changed();
    settle();
    // These four stand for what defines a recording: source, features, engine and model. The loop
    // after the unlock uses the same names, so a row that stays locked would show.
    for (const char* name : {"streamSourceRow", "streamFeaturesRow", "streamEngineMenu", "streamModelRow"})
        EXPECT_FALSE(panel->findChild<QWidget*>(name)->isEnabled()) << name;
    vm->isDisableOptionForm = false;
    emit vm->changed();
    settle();
    for (const char* name : {"streamSourceRow", "streamFeaturesRow", "streamEngineMenu", "streamModelRow"})
        EXPECT_TRUE(panel->findChild<QWidget*>(name)->isEnabled()) << name;
}

// A chosen engine is remembered; Parakeet takes the language "auto" however
// it was chosen, a preset applied while no panel is open included.
TEST_F(StreamControlOptionsTest, EngineChangeIsRememberedAndParakeetDetectsTheLanguage) {
    // Nothing below calls this object; it is there for its lifetime. The second half runs without
    // a panel, and the language still has to be set back to "auto".
    LiveEngineLanguage language;
    const RProject p = addProject("live-5", [](RProject& p) { p.lang = QStringLiteral("en"); });
    open(p);
    auto* menu = panel->findChild<QToolButton*>("streamEngineMenu");
    ASSERT_TRUE(menu);
    QAction* parakeet = nullptr;
    // The entries carry the engine's number as their data, which finds Parakeet without relying on
    // its menu text.
    for (QAction* a : menu->menu()->actions())
        if (a->data().toInt() == int(TranscribeEngine::parakeet))
            parakeet = a;
    ASSERT_TRUE(parakeet);
    parakeet->trigger();
    settle();
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_engine_stream), TranscribeEngine::parakeet);
    EXPECT_EQ(stored("live-5").lang, "auto");
    // Parakeet finds the language by itself, so the row for choosing one goes as well.
    EXPECT_FALSE(shown("streamLanguageRow"));

    // From here on no panel is open, which leaves out any correction the panel might make itself.
    panel.reset();
    write("live-5", [](RProject& p) {
        p.engine = TranscribeEngine::localWhisper;
        p.lang = QStringLiteral("fr");
    });
    // Lets the change to whisper.cpp with "fr" be noticed first. Otherwise both writes could
    // arrive as one and the engine would seem not to have changed.
    QCoreApplication::processEvents();
    // As a preset does it: engine and language in one write.
    write("live-5", [](RProject& p) {
        p.engine = TranscribeEngine::parakeet;
        p.lang = QStringLiteral("fr");
    });
    // The correction is a second write that follows the first through the event loop, so "fr" may
    // be seen for a moment.
    EXPECT_TRUE(waitFor([&] { return stored("live-5").lang == "auto"; }));
}

// A whisper.cpp project keeps the warning outline without a model, and with
// a model whose file was deleted; the outline goes once the file is there.
TEST_F(StreamControlOptionsTest, ModelWithoutItsFileKeepsTheWarning) {
    // Reads the warning from the property that the outline is drawn by. A missing holder counts as
    // no warning, so the checks for true also prove that it is there.
    const auto warned = [&] {
        auto* holder = panel->findChild<QWidget*>("streamModelHolder");
        return holder && holder->property("warning").toBool();
    };
    open(addProject("live-6"));
    EXPECT_TRUE(warned());

    RModel model;
    model.modelKey = QStringLiteral("base");
    model.fileName = QStringLiteral("ggml-base.bin");
    // The stored state says downloaded although no file exists yet, which is the same situation as
    // a file deleted later.
    model.state = QNModelState::downloaded;
    // The model is stored and linked in one transaction, so the project never points to a model
    // that is not there.
    ObjectStore::write([&](WriteTxn& t) {
        t.put(model);
        t.modify<RProject>("live-6", [&](RProject& p) { p.model = Link<RModel>::to(model); });
    });
    settle();
    // A chosen model is not enough: the warning goes by the file on disk and not by the stored
    // state.
    EXPECT_TRUE(warned());
    QDir().mkpath(AppPaths::modelsPath());
    QFile file(QDir(AppPaths::modelsPath()).filePath(model.fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ggml");
    file.close();
    // Creating a file changes nothing in the store, so no notice is sent; the signal makes the
    // panel look at the disk again.
    emit vm->changed();
    settle();
    EXPECT_FALSE(warned());
}

// Live translation switched on with an engine that lacks its key goes off
// again and opens the translation preferences; with a working engine the
// chooser shows in the language row.
TEST_F(StreamControlOptionsTest, UnconfiguredTranslationSwitchesBackOff) {
    // The engine is set while translation is still off, so the write after it is the very moment
    // of switching on.
    open(addProject("live-10", [](RProject& p) { p.autoTransEngine = TransEngine::google; }));
    write("live-10", [](RProject& p) { p.recordAutoTranslate = true; });
    // The panel sees the switch go on, finds the engine unusable and writes it off again, so the
    // result takes a few turns of the event loop.
    EXPECT_TRUE(waitFor([&] { return !stored("live-10").recordAutoTranslate; }));
    // Exactly one request: the write that switches translation off must not open the preferences a
    // second time.
    EXPECT_EQ(recordPort.translationPreferences, 1);
    settle();
    EXPECT_FALSE(shown("streamTranslationChooser"));

    // This engine works without a key. Engine and switch change in one write, so the switch is not
    // judged against the old engine.
    write("live-10", [](RProject& p) {
        p.autoTransEngine = TransEngine::googleWeb;
        p.recordAutoTranslate = true;
    });
    settle();
    EXPECT_TRUE(stored("live-10").recordAutoTranslate);
    EXPECT_TRUE(shown("streamTranslationChooser"));
    // Parakeet has no language row, so no chooser either.
    write("live-10", [](RProject& p) { p.engine = TranscribeEngine::parakeet; });
    settle();
    // Translation itself is still on; the chooser is missing only because the row that holds it is
    // gone.
    EXPECT_FALSE(shown("streamTranslationChooser"));
}

// The new snapshot's name prompt starts from the window's name, or empty.
TEST_F(StreamControlOptionsTest, NewSnapshotProposesTheWindowName) {
    const RProject p = addProject("live-7");
    // The prompt for a snapshot needs an editor on the same project, made here from the stored
    // project and its latest task.
    auto editor =
        std::make_unique<TaskEditorViewModel>(EditorServices{editorPort, clock, editorNeighbours}, stored("live-7"),
                                              *ObjectStore::resolve(stored("live-7").latestTask));
    open(p, editor.get());
    // No window is selected yet, so the first prompt opens with an empty text.
    panel->newSnapshot();
    CaptureWindow window;
    window.title = QStringLiteral("Standup (2) - YouTube ");
    vm->selectedAppWindow = window;
    panel->newSnapshot();
    // Both calls asked, since the port answers as cancelled and nothing is created in between. The
    // second text has lost the counter and the site name.
    EXPECT_EQ(editorPort.prompts, (QStringList{"", "Standup"}));
    // The panel is a member of the fixture and would outlive the local editor it was given, so it
    // is dropped first.
    panel.reset();
}

// The recorded files list the newest two until the header asks for all: the
// header shows their count with the symbol of a press, and is pressed by the
// pointer and by the keyboard alike (Tab reaches it, Space or Return presses),
// so that every recording is reached however many there are.
TEST_F(StreamControlOptionsTest, RecordedFilesShowTwoThenAll) {
    StreamOptionsRows::recordFileRow = [](const RFile& file, RecordViewModel&, QWidget* parent) {
        return new QLabel(file.fileId, parent);
    };
    const RProject p = addProject("live-8");
    ObjectStore::write([&](WriteTxn& t) {
        // Each file is created a second after the one before, so f4 is the newest. It goes into
        // the store and into the project's list within the same transaction.
        for (int i = 0; i < 5; ++i) {
            RFile f;
            f.id = i + 1;
            f.fileId = QStringLiteral("f%1").arg(i);
            f.projectId = "live-8";
            f.taskId = p.latestTask.key().value_or(QString());
            f.url = QStringLiteral("/tmp/none-%1.m4a").arg(i);
            f.createTime = QDateTime::currentDateTime().addSecs(i);
            t.add(f);
            t.modify<RProject>("live-8", [&](RProject& stored) { stored.streams.append(f); });
        }
    });
    // The copy in p was made before the files were added, so the project is read again for the
    // panel.
    open(stored("live-8"));
    const auto rows = [&] { return int(panel->findChildren<QWidget*>("streamFileRow").size()); };
    // Looked up at each use, because a refresh may replace the section and leave an old pointer
    // dangling.
    const auto section = [&] { return panel->findChild<ConfigurationSection*>("streamFilesSection"); };
    ASSERT_TRUE(shown("streamFilesSection"));
    EXPECT_EQ(rows(), 2);
    // The count names all five files although just two rows are shown, which tells the user that
    // there is more.
    EXPECT_EQ(section()->headerAction()->text(), "5");
    auto* symbol = section()->findChild<QLabel*>("headerActionIcon");
    ASSERT_NE(symbol, nullptr) << "the count stands without the symbol that says it is pressed";
    // A label without a picture would still be found by name, so the pixmap is checked too.
    EXPECT_TRUE(symbol->isVisibleTo(panel.get()) && !symbol->pixmap().isNull());

    struct Press {
        const char* how;
        std::function<void(QWidget* header)> press;
    };
    // The keyboard cases give the header the focus as Tab would before they send the key, because
    // a key goes to the widget that has the focus.
    const Press presses[] = {
        {"a click", [](QWidget* header) { QTest::mouseClick(header, Qt::LeftButton); }},
        {"Space",
         [](QWidget* header) {
             header->setFocus(Qt::TabFocusReason);
             QTest::keyClick(header, Qt::Key_Space);
         }},
        {"Return",
         [](QWidget* header) {
             header->setFocus(Qt::TabFocusReason);
             QTest::keyClick(header, Qt::Key_Return);
         }},
    };
    // Each way of pressing opens the list and closes it again, so the next round starts from two
    // rows as the first one did.
    for (const Press& press : presses) {
        SCOPED_TRACE(press.how);
        // keyClick would work even on a header that Tab skips, so the focus policy is checked on
        // its own.
        EXPECT_TRUE(section()->headerBar()->focusPolicy() & Qt::TabFocus) << "Tab never reaches the header";
        press.press(section()->headerBar());
        settle();
        EXPECT_EQ(rows(), 5);
        press.press(section()->headerBar());
        settle();
        EXPECT_EQ(rows(), 2);
    }
}

// The realtime engine before any test connection: the Settings button the
// start refusal points to is in the panel; once a test switched the service
// on, the engine row's button takes its place.
TEST_F(StreamControlOptionsTest, TheRealtimeSettingsButtonShowsBeforeTheFirstTest) {
    // Stands in for the button that another view builds; its object name lets shown() find it in
    // the engine row.
    StreamOptionsRows::realtimeSettingsButton = [](RecordViewModel&, QWidget* parent) {
        auto* button = new QPushButton(QStringLiteral("Settings"), parent);
        button->setObjectName(QStringLiteral("realtimeSettingsButton"));
        return static_cast<QWidget*>(button);
    };
    // The fixture's destructor does not empty this slot, so the test does it, also when an
    // assertion ends it early.
    const auto reset = qScopeGuard([] { StreamOptionsRows::realtimeSettingsButton = {}; });
    // The plugin is switched on while its service is not, which is the state after installing and
    // before the first successful test.
    SettingsStore::write(SettingsKey::plugin_openai_realtime, true);
    SettingsStore::write(SettingsKey::openai_realtime_active, false);
    const RProject p = addProject("live-rt", [](RProject& p) { p.engine = TranscribeEngine::openAIRealtimeAPI; });
    open(p);
    // The panel's own row holds the button until the service is on.
    EXPECT_TRUE(shown("streamRealtimeSettingsRow"));
    // The two buttons exclude each other: as long as the panel's own row is there, the engine row
    // has none.
    EXPECT_FALSE(shown("realtimeSettingsButton"));
    // Only a setting changes here, not the project, so the panel has to follow the settings as
    // well.
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    settle();
    EXPECT_FALSE(shown("streamRealtimeSettingsRow"));
    EXPECT_TRUE(shown("realtimeSettingsButton"));
}

// A live project deleted while its panel shows takes the panel with it.
TEST_F(StreamControlOptionsTest, DeletedProjectDropsThePanel) {
    const RProject p = addProject("live-9");
    open(p);
    // The panel will delete itself, so the test gives up its ownership; a unique_ptr would delete
    // it a second time. The QPointer turns null by itself when the widget is gone.
    QPointer<QWidget> watched = panel.release();
    ObjectStore::write([&](WriteTxn& t) { t.remove<RProject>("live-9"); });
    // The deletion is not expected within the write itself, so the test waits for the event loop
    // to carry it out.
    EXPECT_TRUE(waitFor([&] { return watched.isNull(); }));
}

// Names from elsewhere of any length or script keep to the column's width:
// a folded header naming a long microphone, a long window title's note.
TEST_F(StreamControlOptionsTest, LongNamesKeepTheColumnNarrow) {
    // The fold is set before the panel is built, so the long name goes into the header's summary
    // right away.
    UserDefaults::standard().setObject(StreamControlOptionsView::targetCollapsedKey, true);
    // 15 characters repeated 40 times make 600, far more than fits, in two scripts and with
    // accents.
    const QString longName = QString(QStringLiteral(u"会議室マイク Ünïcödé ")).repeated(40);
    const RProject p = addProject("live-11", [&](RProject& p) {
        p.recordSource = RecordSource::mic;
        p.recordAppId = longName;
    });
    open(p);
    // The device and the issue are put into the session by hand, since no real microphone or
    // missing program would give such names.
    vm->selectedMic = InputDevice{"long", longName};
    vm->knowIssue = RecordKnowIssue::appNotStart;
    vm->knowIssueShow = true;
    emit vm->changed();
    settle();
    ASSERT_TRUE(shown("streamKnownIssue"));
    // Both hints matter: the minimum decides how far the column can shrink, the other how wide it
    // would like to be. A label that neither wraps nor shortens its text would push them far
    // beyond 400.
    EXPECT_LT(panel->minimumSizeHint().width(), 400);
    EXPECT_LT(panel->sizeHint().width(), 400);
}

// In the main window's narrow column a long engine name takes two lines and a
// device name is cut short; every row keeps its title beside it.
TEST_F(StreamControlOptionsTest, ANarrowColumnKeepsEveryRowsTitle) {
    const RProject p = addProject("live-12", [](RProject& p) {
        p.recordSource = RecordSource::pureAudioApp;
        p.engine = TranscribeEngine::apple;
    });
    open(p);
    // Inside the main window the column can be narrower than the panel would
    // ask for as a window of its own.
    QWidget column;
    // As a child the panel takes the size it is given, while a window of its own would not go
    // below its minimum.
    panel->setParent(&column);
    panel->setGeometry(0, 0, 190, 900);
    column.resize(190, 900);
    column.show();
    settle();
    // The column is now the panel's parent and would delete it at the end of the test, while the
    // fixture owns it too. The guard is declared after the column, so it runs first and takes the
    // panel out.
    const auto release = qScopeGuard([&] { panel->setParent(nullptr); });
    auto* engine = panel->findChild<QToolButton*>(QStringLiteral("streamEngineMenu"));
    ASSERT_TRUE(engine);
    // The name is whole, on lines that each fit.
    for (const QString& line : engine->text().split(u'\n'))
        EXPECT_LE(engine->fontMetrics().horizontalAdvance(line), StreamControlOptionsView::maxEngineNameWidth)
            << line.toStdString();
    // With the line break turned back into a space the name must be complete, so it was broken and
    // not cut short.
    EXPECT_EQ(engine->text().replace(u'\n', u' '), StreamOptionsRules::engineMenuText(TranscribeEngine::apple));
    EXPECT_EQ(engine->toolTip(), StreamOptionsRules::engineMenuText(TranscribeEngine::apple));
    int titles = 0;
    for (MFormLabel* row : panel->findChildren<MFormLabel*>()) {
        // Hidden rows have no valid layout, and rows without a title have nothing that could be
        // covered.
        if (!row->isVisibleTo(panel.get()) || row->title().isEmpty())
            continue;
        // Only direct children are searched: the title's label belongs to the row itself, while
        // labels deeper down belong to its content.
        for (QLabel* label : row->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text() == row->title()) {
                ++titles;
                // A label narrower than its size hint would cut the title; the next check makes
                // sure that the content begins to the right of it.
                EXPECT_GE(label->width(), label->sizeHint().width()) << row->title().toStdString();
                EXPECT_LT(label->geometry().right(), row->content()->geometry().left()) << row->title().toStdString();
            }
    }
    // Guards against a loop that found nothing: without it the test would pass even if no title
    // were shown.
    EXPECT_GT(titles, 2);
}

// The video section writes its choices and remembers the quality; the
// preview switch reaches a running capture at once, also while recording.
TEST_F(StreamControlOptionsTest, VideoQualityIsRememberedAndThePreviewFollowsAtOnce) {
    const RProject p = addProject("live-12", [](RProject& p) {
        p.recordSource = RecordSource::app;
        p.recordVideo = true;
        p.recordVideoQuality = RRecordVideoQuality::best;
        p.recordVideoPreview = false;
    });
    open(p);
    auto* menu = panel->findChild<QToolButton*>("streamVideoMenu");
    ASSERT_TRUE(menu);
    // Size and quality share one button, here the original size and the best quality from the
    // project above.
    EXPECT_EQ(menu->text(), Texts::textOriginal() + ' ' + MText::sysBest());
    QAction* small = nullptr;
    // The menu mixes sizes and qualities, so the entry is found by the text of the quality alone.
    for (QAction* a : menu->menu()->actions())
        if (a->text() == MText::sysSmall())
            small = a;
    ASSERT_TRUE(small);
    small->trigger();
    settle();
    EXPECT_EQ(stored("live-12").recordVideoQuality, RRecordVideoQuality::small);
    // The quality is stored twice, for this project and as the start value of the next one.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_record_quality), RRecordVideoQuality::small);

    vm->isDisableOptionForm = true;
    emit vm->changed();
    settle();
    // Size and quality cannot change in the middle of a recording, while the preview switch next
    // to them must stay usable.
    EXPECT_FALSE(panel->findChild<QToolButton*>("streamVideoMenu")->isEnabled());
    auto* preview = panel->findChild<QCheckBox*>("streamPreviewSwitch");
    ASSERT_TRUE(preview && preview->isEnabled());
    preview->click();
    settle();
    EXPECT_TRUE(stored("live-12").recordVideoPreview);
    // The session keeps its own copy of the switch, which a running capture goes by, so the stored
    // value alone would not be enough.
    EXPECT_TRUE(vm->projectRecordVideoPreview);
}

// The rows other views build stand where they belong while their slot is
// set and are absent, not stand-ins, while it is not; the toolbar's picker
// follows the source.
TEST_F(StreamControlOptionsTest, BorrowedRowsStandByTheSourceOnlyWhileSet) {
    using Slot = std::function<QWidget*(RecordViewModel&, QWidget*)>;
    using PlacedSlot = std::function<QWidget*(RecordViewModel&, bool, QWidget*)>;
    // Makes a builder whose label carries its name in a property, so borrowed rows can be told
    // from the panel's own labels.
    const auto slot = [](const QString& name) -> Slot {
        return [name](RecordViewModel&, QWidget* parent) {
            auto* w = new QLabel(name, parent);
            w->setProperty("slot", name);
            return static_cast<QWidget*>(w);
        };
    };
    // Its label tells where it was placed.
    const auto placedSlot = [](const QString& name) -> PlacedSlot {
        // The extra flag tells the builder where it is used. It goes only into the text, so the
        // same name is found in the property either way.
        return [name](RecordViewModel&, bool isInStreamTopToolbar, QWidget* parent) {
            auto* w = new QLabel(name + (isInStreamTopToolbar ? " in the toolbar" : ""), parent);
            w->setProperty("slot", name);
            return static_cast<QWidget*>(w);
        };
    };
    // Lists the visible borrowed rows by name and sorts them, so the comparison does not depend on
    // the order in which they were built.
    const auto slotsShown = [&] {
        QStringList names;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->property("slot").isValid() && label->isVisibleTo(panel.get()))
                names << label->property("slot").toString();
        names.sort();
        return names;
    };
    struct Case {
        RecordSource source;
        bool set;
        QStringList expected;
    };
    // A program brings its own picker and the window's, pure audio brings the process picker, and
    // a microphone brings neither even with every slot set. With the slots empty the list must be
    // empty as well.
    const QList<Case> cases{
        {RecordSource::app, true, {"app", "window"}},    {RecordSource::mic, true, {}},
        {RecordSource::pureAudioApp, true, {"process"}}, {RecordSource::app, false, {}},
        {RecordSource::pureAudioApp, false, {}},
    };
    const RProject p = addProject("live-13", [](RProject& p) { p.recordVideo = true; });
    for (const Case& c : cases) {
        // The slots are filled before open(), so the panel is built with them, and each round gets
        // a new panel.
        StreamOptionsRows::appPicker = c.set ? slot("app") : Slot();
        StreamOptionsRows::windowPicker = c.set ? placedSlot("window") : PlacedSlot();
        StreamOptionsRows::processPicker = c.set ? placedSlot("process") : PlacedSlot();
        write("live-13", [&](RProject& stored) { stored.recordSource = c.source; });
        open(stored("live-13"));
        EXPECT_EQ(slotsShown(), c.expected) << int(c.source) << c.set;
        // The microphone's row belongs to the panel itself and does not depend on a slot, so it
        // follows the source in every case.
        EXPECT_EQ(bool(shown("streamRecordMicSelector")), c.source == RecordSource::mic) << int(c.source);
        panel.reset();
    }

    StreamOptionsRows::windowPicker = placedSlot("window");
    write("live-13", [](RProject& stored) { stored.recordSource = RecordSource::mic; });
    // The toolbar's picker is built without a panel; no parent is given, so the unique_ptr owns
    // it.
    std::unique_ptr<QWidget> picker(makeStreamSourcePicker(session(stored("live-13")), nullptr));
    EXPECT_TRUE(picker->findChild<StreamRecordMicSelector*>());
    // The source changes while the picker exists, so it has to exchange its content instead of
    // being built anew.
    write("live-13", [](RProject& stored) { stored.recordSource = RecordSource::app; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(picker->findChild<StreamRecordMicSelector*>());
    // The only label expected now is the one from the slot, and its text shows that the toolbar
    // flag was passed on.
    auto* window = picker->findChild<QLabel*>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->text(), "window in the toolbar");
}
