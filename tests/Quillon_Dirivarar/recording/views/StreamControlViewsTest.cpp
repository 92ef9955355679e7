// SPDX-License-Identifier: GPL-3.0-or-later
// The live control views on the offscreen platform, over real session models
// whose state the tests set: what the start and stop row shows in each state
// and place, where its presses go, the panel's host and its view models, the
// toolbar's item and the view that tells where the tiny-window button stands.
#include "../RecordSessionFixture.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/views/EditorToolbarStreamStateView.h"
#include "recording/views/ScreenSpaceCaptureView.h"
#include "recording/views/StreamControlHost.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/StreamControlView.h"
#include "recording/views/StreamStartStopButtonView.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/ui/ToastParts.h"
#include "texts/Texts.h"
#include "velkkit/VelkAlert.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

namespace {

class QuietProjectPort : public ProjectEditorPort {
public:
    void showCriticalError(const QString&) override {}
    void trackEvent(const QString&, bool) override {}
    QObject* openFloatingPreview(TaskEditorViewModel&, MPlayerViewModel*) override { return nullptr; }
    void closeFloatingPreview(QObject*) override {}
};

const QStringList kParts{"streamSourcePicker",  "streamMicPermission",    "streamScreenPermission",
                         "streamStartButton",   "streamConnectingButton", "streamStopButton",
                         "streamSidebarButton", "streamStoppingButton",   "streamEditorButton",
                         "streamTinyButton"};

// The parts of the row a person sees, in row order.
QStringList shownParts(QWidget& row) {
    QStringList shown;
    for (const QString& name : kParts)
        if (auto* w = row.findChild<QWidget*>(name); w && w->isVisibleTo(&row))
            shown << name;
    return shown;
}

// The texts a button shows, in order.
QString shownText(QWidget* button) {
    QStringList texts;
    for (QLabel* label : button->findChildren<QLabel*>())
        if (label->isVisibleTo(button) && !label->text().isEmpty())
            texts << label->text();
    return texts.join(u' ');
}

QString shownSymbol(QWidget* button) {
    auto* symbol = button->findChild<QLabel*>(QStringLiteral("symbol"));
    return symbol && symbol->isVisibleTo(button) ? symbol->property("symbol").toString() : QString();
}

enum class Place { toolbar, editorSidebar, mainSidebar };

} // namespace

class StreamControlViewsTest : public RecordSessionTest {
protected:
    StreamControlViewsTest() {
        views = std::make_unique<StreamControlServices>(
            StreamControlServices{*registry,
                                  *global,
                                  ProjectEditorServices{fileBook, projectPort, clock},
                                  EditorServices{editorPort, clock, editorNeighbours},
                                  [this](const StreamEditorOpening& opening) { openings << opening; },
                                  [this](std::function<void(bool)> answer) { answer(soundServerAnswers); },
                                  [this] { ++mainWindowSentBack; },
                                  {},
                                  {}});
        setStreamControlServices(views.get());
    }
    ~StreamControlViewsTest() override { setStreamControlServices(nullptr); }

    std::unique_ptr<StreamStartStopButtonView> row(const std::shared_ptr<RecordViewModel>& vm, Place place) {
        return std::make_unique<StreamStartStopButtonView>(*views, nullptr, vm, place == Place::toolbar,
                                                           place == Place::mainSidebar);
    }
    static void set(RecordViewModel& vm, StreamState state) {
        vm.setStreamState(state);
        emit vm.changed();
    }

    RefusingEditorPort editorPort;
    EditorNeighbours editorNeighbours;
    QuietProjectPort projectPort;
    std::unique_ptr<StreamControlServices> views;
    QList<StreamEditorOpening> openings;
    bool soundServerAnswers = false;
    int mainWindowSentBack = 0;
};

// ---- The start and stop row ------------------------------------------------------------------------

// What shows in each state and place for a microphone project that
// transcribes, with the elapsed time known; a missing permission of the
// project's own source stands in for the start button before a recording,
// never after one.
TEST_F(StreamControlViewsTest, EachStateAndPlaceShowsItsParts) {
    struct Case {
        StreamState state;
        QStringList toolbar, editorSidebar, mainSidebar;
    };
    const QStringList start{"streamStartButton"};
    const QList<Case> cases{
        {StreamState::modelNotInited,
         {"streamSourcePicker", "streamStartButton"},
         start,
         {"streamStartButton", "streamEditorButton", "streamTinyButton"}},
        {StreamState::modelLoading, start, start, {"streamStartButton", "streamEditorButton"}},
        {StreamState::realtimeAPIConnecting,
         {"streamConnectingButton"},
         {"streamConnectingButton"},
         {"streamConnectingButton", "streamEditorButton"}},
        {StreamState::capturing,
         {"streamStopButton"},
         {"streamStopButton", "streamSidebarButton"},
         {"streamStopButton", "streamEditorButton"}},
        {StreamState::stopping,
         {"streamStoppingButton"},
         {"streamStoppingButton"},
         {"streamStoppingButton", "streamEditorButton"}},
        {StreamState::finished,
         {"streamSourcePicker", "streamStartButton"},
         start,
         {"streamStartButton", "streamEditorButton", "streamTinyButton"}},
    };
    const RProject p = addLiveProject("mic", [](RProject& r) { r.recordTranscribe = true; });
    const auto vm = session(p);
    vm->recordedTime = 12;
    for (const Case& c : cases)
        for (Place place : {Place::toolbar, Place::editorSidebar, Place::mainSidebar})
            for (bool micAllowed : {true, false})
                for (bool screenRefused : {false, true}) {
                    vm->isHasAudioCapturePermission = micAllowed;
                    vm->isNoScreenCaptureKitPermission = screenRefused;
                    set(*vm, c.state);
                    const auto r = row(vm, place);
                    QStringList expected = place == Place::toolbar         ? c.toolbar
                                           : place == Place::editorSidebar ? c.editorSidebar
                                                                           : c.mainSidebar;
                    const bool beforeRecording =
                        c.state == StreamState::modelNotInited || c.state == StreamState::modelLoading;
                    if (!micAllowed && beforeRecording)
                        expected.replaceInStrings("streamStartButton", "streamMicPermission");
                    EXPECT_EQ(shownParts(*r), expected) << streamStateName(c.state) << " place " << int(place)
                                                        << " mic " << micAllowed << " screen " << screenRefused;
                }
}

// Only the permission of the project's source is asked about: an application
// source with the microphone out of reach starts; with the screen-capture
// service refusing, its prompt and tip stand in for the start button.
TEST_F(StreamControlViewsTest, OnlyTheSourcesOwnPermissionHoldsTheStartBack) {
    const RProject p = addLiveProject("app", [](RProject& r) { r.recordSource = RecordSource::app; });
    const auto vm = session(p);
    vm->isHasAudioCapturePermission = false;
    emit vm->changed();
    auto r = row(vm, Place::editorSidebar);
    EXPECT_EQ(shownParts(*r), QStringList{"streamStartButton"});
    vm->isNoScreenCaptureKitPermission = true;
    emit vm->changed();
    EXPECT_EQ(shownParts(*r), QStringList{"streamScreenPermission"});
    EXPECT_TRUE(r->findChild<QWidget*>("streamScreenPermissionTip")->isVisibleTo(r.get()));
    EXPECT_EQ(r->findChild<QPushButton*>("streamScreenPermission")->text(), Texts::textScreenRecordingPermissi());
}

TEST_F(StreamControlViewsTest, TheStartButtonsLabelFollowsStatePlaceAndWhatIsRecorded) {
    struct Case {
        StreamState state;
        Place place;
        std::function<void(RProject&)> adjust;
        QString symbol, text;
        bool enabled, isDefault, spinner;
    };
    const QString record = Texts::textStartRecord();
    const QList<Case> cases{
        {StreamState::modelNotInited, Place::editorSidebar, {}, "beats.headphones", record, true, true, false},
        {StreamState::modelNotInited, Place::mainSidebar, [](RProject& r) { r.recordTranscribe = true; },
         "waveform.and.mic", record, true, true, false},
        {StreamState::modelNotInited, Place::toolbar,
         [](RProject& r) {
             r.recordSource = RecordSource::app;
             r.recordVideo = true;
         },
         "video", "", true, false, false},
        {StreamState::modelLoading, Place::editorSidebar, {}, "", Texts::textInitializingModel(), false, true, true},
        {StreamState::finished, Place::toolbar, {}, "beats.headphones", "", true, true, false},
        {StreamState::finished, Place::mainSidebar, {}, "beats.headphones", record, true, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const RProject p = addLiveProject(QString("l%1").arg(n++), c.adjust);
        const auto vm = session(p);
        set(*vm, c.state);
        const auto r = row(vm, c.place);
        auto* start = r->findChild<QPushButton*>("streamStartButton");
        ASSERT_TRUE(start->isVisibleTo(r.get())) << n;
        EXPECT_EQ(shownSymbol(start), c.symbol) << n;
        EXPECT_EQ(shownText(start), c.text) << n;
        EXPECT_EQ(start->isEnabled(), c.enabled) << n;
        EXPECT_EQ(start->isDefault(), c.isDefault) << n;
        EXPECT_EQ(start->findChild<ActivityIndicator*>()->isVisibleTo(start), c.spinner) << n;
    }
}

TEST_F(StreamControlViewsTest, TheStopButtonShowsTimeAndSizeOnceKnownAndStoppingShowsTheMerge) {
    const RProject p = addLiveProject("stop");
    const auto vm = session(p);
    set(*vm, StreamState::capturing);
    const auto r = row(vm, Place::editorSidebar);
    auto* stop = r->findChild<QPushButton*>("streamStopButton");
    EXPECT_EQ(shownText(stop), Texts::textStop());
    EXPECT_EQ(shownSymbol(stop), "stop.fill");
    EXPECT_EQ(shownParts(*r), QStringList{"streamStopButton"}); // no sidebar button without a time
    vm->recordedTime = -65;                                     // the session's clock runs from the start back to now
    vm->writingAssetFileSize = QStringLiteral("1.2 MB");
    emit vm->changed();
    EXPECT_EQ(shownText(stop), Texts::textStop() + " 0:01:05 1.2 MB");

    struct Case {
        double progress;
        QString shown;
    };
    auto* stopping = r->findChild<QPushButton*>("streamStoppingButton");
    for (const Case& c :
         {Case{0, Texts::textStopping()}, Case{1, Texts::textStopping()}, Case{0.537, Texts::textMerging() + " 53%"}}) {
        vm->trackMergeProgress = c.progress;
        set(*vm, StreamState::stopping);
        EXPECT_EQ(shownText(stopping), c.shown) << c.progress;
        EXPECT_FALSE(stopping->isEnabled());
    }
}

// ---- Presses -----------------------------------------------------------------------------------------

// In the main window's sidebar a start goes to the live editor a tenth of a
// second later; elsewhere it starts the session at once (here its start check
// names the missing model). The known issue of a target application that is
// not running costs one press, which only reveals its notice.
TEST_F(StreamControlViewsTest, StartsGoToTheLiveEditorFromTheMainSidebarAndStraightToTheSessionElsewhere) {
    const RProject p = addLiveProject("start", [](RProject& r) {
        r.recordTranscribe = true;
        r.engine = TranscribeEngine::localWhisper;
    });
    const auto vm = session(p);
    for (Place place : {Place::mainSidebar, Place::editorSidebar, Place::toolbar}) {
        openings.clear();
        recordPort.alerts.clear();
        vm->knowIssue = RecordKnowIssue::appNotStart;
        vm->knowIssueShow = false;
        const auto r = row(vm, place);
        auto* start = r->findChild<QPushButton*>("streamStartButton");
        start->click();
        EXPECT_TRUE(vm->knowIssueShow);
        QTest::qWait(StreamStartStopButtonView::kEditorStartDelayMs + 50);
        EXPECT_TRUE(openings.isEmpty());
        EXPECT_TRUE(recordPort.alerts.isEmpty());

        start->click();
        if (place == Place::mainSidebar) {
            EXPECT_TRUE(openings.isEmpty()); // not before its tenth of a second
            ASSERT_TRUE(waitFor([&] { return !openings.isEmpty(); }, 2000));
            const StreamEditorOpening& o = openings.first();
            EXPECT_EQ(o.project.projectId, p.projectId);
            EXPECT_TRUE(o.start);
            EXPECT_FALSE(o.tiny);
            EXPECT_TRUE(o.asTab);
            EXPECT_FALSE(o.buttonRect.has_value());
            EXPECT_EQ(o.recordViewModel, vm);
            EXPECT_TRUE(recordPort.alerts.isEmpty());
        } else {
            EXPECT_EQ(recordPort.alerts, QStringList{noModelRefusal(TranscribeEngine::localWhisper)}) << int(place);
            QTest::qWait(StreamStartStopButtonView::kEditorStartDelayMs + 50);
            EXPECT_TRUE(openings.isEmpty());
        }
    }
}

// The tiny-window button opens the tiny caption window growing out of the
// button, then sends the main window back; the live editor button opens the
// editor without starting; presses on the disabled connecting and stopping
// buttons do nothing.
TEST_F(StreamControlViewsTest, TheTinyAndEditorButtonsOpenWhatTheySayAndDisabledStatesIgnorePresses) {
    const RProject p = addLiveProject("tiny", [](RProject& r) { r.recordTranscribe = true; });
    const auto vm = session(p);
    QWidget window;
    auto* r = new StreamStartStopButtonView(*views, nullptr, vm, false, true, &window);
    window.resize(500, 80);
    r->resize(500, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    auto* tiny = r->findChild<QPushButton*>("streamTinyButton");
    // It records at once, and says so where a person looks and a screen reader reads.
    const QString says = Texts::textQuickOpenStreamProjectInTinyWindow() + u'\n' + Texts::textStartsRecordingAtOnce();
    EXPECT_EQ(tiny->toolTip(), says);
    EXPECT_EQ(tiny->accessibleName(), says);
    // The window manager may place the window after it is shown.
    ASSERT_TRUE(waitFor(
        [&] { return r->tinyButtonScreenRect() == QRect(tiny->mapToGlobal(QPoint(0, 0)), tiny->size()); }, 2000));
    tiny->click();
    ASSERT_TRUE(waitFor([&] { return mainWindowSentBack == 1; }, 2000));
    ASSERT_EQ(openings.size(), 1);
    EXPECT_TRUE(openings[0].tiny);
    EXPECT_TRUE(openings[0].start);
    EXPECT_EQ(openings[0].buttonRect, r->tinyButtonScreenRect());

    openings.clear();
    r->findChild<QPushButton*>("streamEditorButton")->click();
    ASSERT_TRUE(waitFor([&] { return !openings.isEmpty(); }, 2000));
    EXPECT_FALSE(openings[0].start);
    EXPECT_FALSE(openings[0].tiny);

    openings.clear();
    for (StreamState state : {StreamState::realtimeAPIConnecting, StreamState::stopping}) {
        set(*vm, state);
        for (const char* name : {"streamConnectingButton", "streamStoppingButton"})
            if (auto* b = r->findChild<QPushButton*>(name); b->isVisibleTo(r))
                QTest::mouseClick(b, Qt::LeftButton);
    }
    QTest::qWait(StreamStartStopButtonView::kEditorStartDelayMs + 50);
    EXPECT_TRUE(openings.isEmpty());
    EXPECT_TRUE(recordPort.alerts.isEmpty());
    EXPECT_EQ(vm->streamState(), StreamState::stopping);
}

TEST_F(StreamControlViewsTest, TheLiveEditorButtonsSymbolFollowsTheMiniModeAndTheViewStyle) {
    struct Case {
        bool miniMode;
        StreamState state;
        RTaskViewStyle style;
        QString symbol;
    };
    const RProject p = addLiveProject("symbol");
    const auto vm = session(p);
    const auto r = row(vm, Place::mainSidebar);
    auto* button = r->findChild<EnterStreamEditorButtonView*>("streamEditorButton");
    for (const Case& c : {Case{true, StreamState::capturing, RTaskViewStyle::table, "captions.bubble"},
                          Case{true, StreamState::stopping, RTaskViewStyle::table, "list.and.film"},
                          Case{false, StreamState::capturing, RTaskViewStyle::texteditor, "text.alignleft"}}) {
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RTask>(vm->task.taskId, [&](RTask& task) { task.taskViewStyle = c.style; }); });
        vm->miniMode = c.miniMode;
        set(*vm, c.state);
        EXPECT_EQ(button->shownSymbol(), c.symbol);
    }
}

// Each prompt that stands in for the start keeps within a column narrower
// than its words (the French "Aucun serveur de son pour enregistrer" ran
// past the options column, taking its tip with it): its words are cut with
// "…" and said whole by its tooltip and accessible name; with room they
// show whole.
TEST_F(StreamControlViewsTest, APromptKeepsWithinANarrowColumnAndIsSaidWhole) {
    const struct {
        const char* prompt;
        const char* tip;
        RecordSource source;
    } prompts[] = {{"streamMicPermission", "streamMicPermissionTip", RecordSource::mic},
                   {"streamScreenPermission", "streamScreenPermissionTip", RecordSource::app}};
    for (const auto& c : prompts) {
        SCOPED_TRACE(c.prompt);
        const RProject p = addLiveProject(c.prompt, [&](RProject& r) { r.recordSource = c.source; });
        const auto vm = session(p);
        vm->isHasAudioCapturePermission = false;
        vm->isNoScreenCaptureKitPermission = true;
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        auto* r = new StreamStartStopButtonView(*views, nullptr, vm, false, true, &column);
        layout->addWidget(r);
        emit vm->changed();
        auto* prompt = r->findChild<QPushButton*>(QLatin1String(c.prompt));
        auto* tip = r->findChild<QWidget*>(QLatin1String(c.tip));
        ASSERT_TRUE(prompt && tip);
        const QString words = prompt->toolTip();
        ASSERT_FALSE(words.isEmpty());
        column.show();
        for (const int width : {170, 900}) {
            SCOPED_TRACE(width);
            column.setFixedWidth(width);
            QApplication::processEvents();
            ASSERT_TRUE(prompt->isVisible() && tip->isVisible()) << shownParts(*r).join(u' ').toStdString();
            const QRect inColumn(prompt->mapTo(&column, QPoint()), prompt->size());
            const QRect tipInColumn(tip->mapTo(&column, QPoint()), tip->size());
            EXPECT_LE(inColumn.right(), column.width()) << prompt->text().toStdString();
            EXPECT_LE(tipInColumn.right(), column.width());
            EXPECT_EQ(prompt->accessibleName(), words);
            if (width == 900) {
                EXPECT_EQ(prompt->text(), words);
            } else {
                EXPECT_TRUE(prompt->text().endsWith(u'…')) << prompt->text().toStdString();
            }
        }
    }
}

// The microphone prompt asks the sound server again; when it still cannot be
// reached the user is told so in an alert over the window.
TEST_F(StreamControlViewsTest, TheMicrophonePromptAsksTheSoundServerAndSaysWhenItCannotBeReached) {
    const RProject p = addLiveProject("server");
    const auto vm = session(p);
    vm->isHasAudioCapturePermission = false;
    QWidget window;
    auto* r = new StreamStartStopButtonView(*views, nullptr, vm, false, false, &window);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
    r->findChild<QPushButton*>("streamMicPermission")->click();
    auto* alert = window.findChild<VelkAlert*>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->informativeText(), Texts::textTheSoundServerPulseAudioOrPipeWireCannotBeRe());
    EXPECT_EQ(alert->alertStyle(), AlertStyle::critical) << "a sound server that cannot be reached is a failure";
    alert->close();
    EXPECT_EQ(shownParts(*r), QStringList{"streamMicPermission"});

    soundServerAnswers = true;
    r->findChild<QPushButton*>("streamMicPermission")->click();
    EXPECT_TRUE(vm->isHasAudioCapturePermission);
    EXPECT_EQ(shownParts(*r), QStringList{"streamStartButton"});
}

TEST_F(StreamControlViewsTest, TheSidebarButtonHidesAndShowsTheLiveEditorsSidebar) {
    const RProject p = addLiveProject("sidebar");
    const auto vm = session(p);
    vm->recordedTime = 3;
    set(*vm, StreamState::capturing);
    const auto r = row(vm, Place::editorSidebar);
    auto* sidebar = r->findChild<QPushButton*>("streamSidebarButton");
    sidebar->click();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::stream_project_hidesidebar));
    sidebar->click();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::stream_project_hidesidebar));
}

// ---- The host and its view models --------------------------------------------------------------------

// Selecting live project A, then B, then A again makes three bundles over two
// session models; the session works through the latest bundle's editor model
// and loses that link when the bundle goes, while it keeps its own state.
TEST_F(StreamControlViewsTest, BundlesShareTheProjectsOneSessionModelAndLinkTheLatestEditor) {
    const RProject a = addLiveProject("A");
    const RProject b = addLiveProject("B");
    auto first = StreamControlViewModels::make(*views, "A");
    ASSERT_TRUE(first);
    const std::shared_ptr<RecordViewModel> vmA = first->recordViewModel();
    EXPECT_EQ(vmA->taskEditorViewModel, first->taskEditorViewModel());
    set(*vmA, StreamState::capturing);
    first.reset();
    EXPECT_FALSE(vmA->taskEditorViewModel);

    auto second = StreamControlViewModels::make(*views, "B");
    EXPECT_NE(second->recordViewModel(), vmA);
    second.reset();
    auto third = StreamControlViewModels::make(*views, "A");
    EXPECT_EQ(third->recordViewModel(), vmA);
    EXPECT_EQ(third->recordViewModel()->streamState(), StreamState::capturing);
    EXPECT_EQ(vmA->taskEditorViewModel, third->taskEditorViewModel());
    EXPECT_EQ(third->taskEditorViewModel()->task().taskId, project("A").latestTask.key().value_or(QString()));
    vmA->setStreamState(StreamState::modelNotInited);
}

TEST_F(StreamControlViewsTest, AProjectWithoutATaskGetsItsFirstOneWhenItsPanelIsBuilt) {
    RProject p;
    p.projectId = "bare";
    p.fileName = "bare";
    p.fileKind = ProjectFileKind::stream;
    p.recordSource = RecordSource::mic;
    ObjectStore::write([&](WriteTxn& t) { t.put(p); });
    const auto bundle = StreamControlViewModels::make(*views, "bare");
    ASSERT_TRUE(bundle);
    const auto latest = project("bare").latestTask.key();
    ASSERT_TRUE(latest.has_value());
    EXPECT_EQ(bundle->taskEditorViewModel()->task().taskId, *latest);
    EXPECT_EQ(bundle->recordViewModel()->task.taskId, *latest);
}

// The options column's host carries the row after the options; the batch
// panel's has none; a project that is not there shows an empty column, and
// one deleted while it is shown takes its panel with it.
TEST_F(StreamControlViewsTest, TheHostShowsTheRowOnlyOutsideTheBatchAndDropsADeletedProject) {
    addLiveProject("host");
    StreamControlViewWrapper sidebar(*views, "host", false);
    ASSERT_TRUE(sidebar.panel());
    ASSERT_TRUE(sidebar.panel()->row());
    EXPECT_TRUE(sidebar.panel()->row()->isInMainSidebar());
    // Below the scrolling options, in sight however many sections are open.
    EXPECT_FALSE(sidebar.panel()->scrollArea()->isAncestorOf(sidebar.panel()->row()));

    StreamControlViewWrapper batch(*views, "host", true);
    ASSERT_TRUE(batch.panel());
    EXPECT_FALSE(batch.panel()->findChild<StreamStartStopButtonView*>());

    StreamControlViewWrapper missing(*views, "nothing-here", false);
    EXPECT_FALSE(missing.panel());
    EXPECT_FALSE(missing.viewModels());

    global->deleteProject(project("host"));
    ASSERT_TRUE(waitFor([&] { return !sidebar.panel(); }, 2000));
    EXPECT_FALSE(sidebar.viewModels());
    EXPECT_FALSE(batch.panel());
}

// In the live editor the row stays below the scrolling options; the capture
// preview spans the column's width less its padding, at every resize.
TEST_F(StreamControlViewsTest, TheEditorPanelPinsItsRowAndSizesTheCapturePreview) {
    addLiveProject("editor");
    const std::function<QWidget*(const QString&, QWidget*)> hook = makeStreamEditorSidebarPanel;
    auto* panel = static_cast<StreamControlView*>(hook("editor", nullptr));
    ASSERT_TRUE(panel);
    std::unique_ptr<QWidget> owned(panel);
    ASSERT_TRUE(panel->row());
    EXPECT_FALSE(panel->row()->isInMainSidebar());
    EXPECT_FALSE(panel->scrollArea()->isAncestorOf(panel->row()));
    const auto vm = registry->find("editor");
    for (int width : {320, 420}) {
        panel->resize(width, 600);
        panel->show();
        QApplication::processEvents();
        const int viewport = panel->scrollArea()->viewport()->width();
        EXPECT_EQ(vm->capturePreviewWidth, viewport - 55);
        EXPECT_DOUBLE_EQ(vm->capturePreviewHeight, (viewport - 55) / vm->capturePreviewsFactor);
    }
    EXPECT_FALSE(makeStreamEditorSidebarPanel("nothing-here", nullptr));
}

// The options never run past the column's right edge, where nothing
// scrolls to them: a row that would want more width is laid out in the
// width there is; the start row stays below them, in sight.
TEST_F(StreamControlViewsTest, TheOptionsKeepToTheColumnsWidth) {
    addLiveProject("narrow");
    views->options = [](RecordViewModel&, TaskEditorViewModel*, bool, bool, QWidget* parent) {
        auto* options = new QWidget(parent);
        auto* rows = new QVBoxLayout(options);
        auto* wide =
            new QLabel(QStringLiteral("A share preview and a text that want more width than there is"), options);
        wide->setMinimumWidth(700);
        rows->addWidget(wide);
        auto* tall = new QWidget(options);
        tall->setMinimumHeight(1500);
        rows->addWidget(tall);
        return options;
    };
    StreamControlViewWrapper host(*views, "narrow", false);
    ASSERT_TRUE(host.panel());
    host.resize(300, 600);
    host.show();
    QApplication::processEvents();
    QScrollArea* scroll = host.panel()->scrollArea();
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    StreamStartStopButtonView* row = host.panel()->row();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isVisible());
    EXPECT_LE(row->mapTo(&host, QPoint(0, row->height())).y(), host.height());
    views->options = {};
}

// ---- The toolbar's item ------------------------------------------------------------------------------

// Made before the live editor links its editor model to the session, the
// item takes the link when it comes on screen.
TEST_F(StreamControlViewsTest, TheToolbarItemFollowsTheEditorLinkedWhenItIsShown) {
    addLiveProject("late");
    std::unique_ptr<QWidget> item(makeStreamToolbarStateItem("late", nullptr));
    auto* toolbar = static_cast<EditorToolbarStreamStateView*>(item.get());
    EXPECT_TRUE(toolbar->row()); // no editor known: no panel known to be on screen
    SettingsStore::write(SettingsKey::stream_project_hidesidebar, false);
    const auto bundle = StreamControlViewModels::make(*views, "late");
    bundle->taskEditorViewModel()->inspectorView = InspectorViewObject::base;
    item->show();
    QApplication::processEvents();
    EXPECT_FALSE(toolbar->row());
}

TEST_F(StreamControlViewsTest, TheToolbarItemShowsTheRowWhileThePanelIsNotOnScreen) {
    addLiveProject("bar");
    const auto bundle = StreamControlViewModels::make(*views, "bar");
    TaskEditorViewModel& editor = *bundle->taskEditorViewModel();
    editor.inspectorView = InspectorViewObject::base;
    SettingsStore::write(SettingsKey::stream_project_hidesidebar, false);
    // Made the way the live editor's toolbar hook makes it.
    const std::function<QWidget*(const QString&, QWidget*)> hook = makeStreamToolbarStateItem;
    std::unique_ptr<QWidget> item(hook("bar", nullptr));
    auto* toolbar = static_cast<EditorToolbarStreamStateView*>(item.get());
    struct Case {
        bool hidden;
        InspectorViewObject tab;
        bool shown;
    };
    for (const Case& c : {Case{false, InspectorViewObject::base, false}, Case{false, InspectorViewObject::memo, true},
                          Case{false, InspectorViewObject::base, false}, Case{true, InspectorViewObject::base, true},
                          Case{true, InspectorViewObject::memo, true}}) {
        editor.inspectorView = c.tab;
        emit editor.changed();
        SettingsStore::write(SettingsKey::stream_project_hidesidebar, c.hidden);
        QApplication::processEvents();
        EXPECT_EQ(toolbar->row() != nullptr, c.shown) << c.hidden << " " << int(c.tab);
        if (toolbar->row()) {
            EXPECT_TRUE(toolbar->row()->isInWinTopStateView());
        }
    }
}

// ---- Where the tiny-window button stands ----------------------------------------------------------

TEST_F(StreamControlViewsTest, TheScreenSpaceViewReportsOncePerRealChange) {
    if (!ScreenSpaceCaptureView::canReport())
        GTEST_SKIP() << "a Wayland session tells no client where its windows are";
    QWidget window;
    auto* button = new QPushButton(&window);
    button->setGeometry(10, 10, 40, 20);
    QList<QRect> first, second;
    auto* space = new ScreenSpaceCaptureView([&](const QRect& r) { first << r; }, button);
    button->resize(50, 20);
    EXPECT_TRUE(first.isEmpty()); // not in a shown window yet
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    const auto current = [&] { return QRect(button->mapToGlobal(QPoint(0, 0)), QSize(50, 20)); };
    // Once shown, and again only if the window manager then placed the window.
    ASSERT_TRUE(waitFor([&] { return !first.isEmpty() && first.last() == current(); }, 2000));
    EXPECT_LE(first.size(), 2);
    const qsizetype reports = first.size();
    button->resize(50, 20);
    button->move(10, 10);
    QApplication::processEvents();
    EXPECT_EQ(first.size(), reports);
    window.move(window.pos() + QPoint(5, 0));
    ASSERT_TRUE(waitFor([&] { return first.size() == reports + 1; }, 2000));
    EXPECT_EQ(first.last(), current());
    space->setOnUpdate([&](const QRect& r) { second << r; });
    button->move(30, 10);
    EXPECT_EQ(first.size(), reports + 1);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].topLeft(), button->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(space->lastReportedFrame(), second[0]);
}
