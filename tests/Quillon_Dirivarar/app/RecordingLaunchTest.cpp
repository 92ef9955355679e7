// SPDX-License-Identifier: GPL-3.0-or-later
// Recording sessions as the launch wires them: a new live project (the
// shell's command behind the Live button), the launch's registry lends its session, a start this build cannot
// capture for is refused with the reason shown and leaves nothing behind, and
// deleting the project releases its session; a live project's control panel
// in the options column and the batch panel, and its keyword monitor section;
// the tiny caption view.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppLiveEditor.h"
#include "app/AppPipeline.h"
#include "app/AppRecording.h"
#include "app/AppServices.h"
#include "data/EnumDisplayTexts.h"
#include "data/RFile.h"
#include "data/RModel.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/InspectorTabs.h"
#include "engines/coreml/ParakeetEngine.h"
#include "engines/coreml/ParakeetRun.h"
#include "engines/coreml/WhisperKitModels.h"
#include "media/MediaKit.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "realtime/OpenAIRealtimeManager.h"
#include "realtime/views/ORealSettingsView.h"
#include "realtime/views/ORealTestContainerView.h"
#include "realtime/views/ORealTestWin.h"
#include "recognizers/PocketsphinxModels.h"
#include "recording/DeepgramLive.h"
#include "recording/RecordFileListVM.h"
#include "recording/RecordServices.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/SpeechRecordReplayHandler.h"
#include "recording/views/MiniStatusItem.h"
#include "recording/views/ProcessSelectionView.h"
#include "recording/views/RecordAppWindowSelector.h"
#include "recording/views/StreamControlHost.h"
#include "recording/views/StreamFileListView.h"
#include "recording/views/StreamFileSideBarView.h"
#include "recording/views/StreamFilesActions.h"
#include "recording/views/StreamMonitorSection.h"
#include "recording/views/StreamOptionsRows.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "recording/views/StreamRecordMicSelector.h"
#include "recording/views/StreamStartStopButtonView.h"
#include "recording/views/StreamTinyView.h"
#include "recording/views/TinyWinRowView.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/AppPaths.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "support/DamagedRecognizerModel.h"
#include "support/LoopWatch.h"
#include "support/LoopbackHttpServer.h"
#include "support/PrivatePulseAudio.h"
#include "support/RealtimeStubServer.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "support/WindowWait.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QWindow>

namespace {

// The start's refusal of a whisper.cpp project without a model.
QString noWhisperModel() {
    return Texts::textLiveTranscriptionWith1HasNoModelYetChooseOne().arg(label(TranscribeEngine::localWhisper),
                                                                         MText::sysModel(), Texts::textTranscription());
}

QList<RProject> liveProjects() {
    QList<RProject> out;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
            out.append(p);
    return out;
}

// The desktop entry of an installed program `binary` named `name`, in the
// test's own data folder.
bool addDesktopEntry(const QString& binary, const QString& name) {
    const QString applications = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("applications");
    QDir().mkpath(applications);
    QFile entry(QDir(applications).filePath(binary + ".desktop"));
    if (!entry.open(QIODevice::WriteOnly))
        return false;
    entry.write(QString("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %U\n").arg(name, binary).toUtf8());
    return true;
}

// A new live project made by the shell's Live command and changed as given;
// its session from the launch, or none when the project did not appear.
std::shared_ptr<RecordViewModel> newLiveSession(AppSession& app, const std::function<void(RProject&)>& change) {
    const qsizetype before = liveProjects().size();
    app.shell().createNamedLiveProject();
    if (!QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 5000))
        return nullptr;
    const QString projectId = liveProjects().last().projectId;
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, change); });
    return app.recording().registry().modelFor(*ObjectStore::object<RProject>(projectId));
}

// The program picker the live options place, shown in `options`, with the
// program named `name` picked in its menu; none when it is not offered.
ProcessSelectionView* pickProgram(RecordViewModel& vm, QWidget& options, const QString& name) {
    if (!StreamOptionsRows::processPicker)
        return nullptr;
    auto* picker = qobject_cast<ProcessSelectionView*>(StreamOptionsRows::processPicker(vm, false, &options));
    if (!picker)
        return nullptr;
    options.show();
    for (QAction* action : picker->menu()->actions())
        if (action->text() == name) {
            action->trigger();
            return picker;
        }
    return nullptr;
}

// A microphone project of the launch recording the private server's spoken
// microphone into a file, its live editor open; none when it could not start.
std::shared_ptr<RecordViewModel> recordMicrophone(AppSession& app, PrivatePulseAudio& pulse, const QString& name) {
    if (pulse.addSpokenMicrophone(name, "Desk Microphone", AppSessionTest::makeTone(name + "-tone.wav")) < 0)
        return nullptr;
    const auto vm = newLiveSession(app, [](RProject& p) {
        p.engine = TranscribeEngine::importFromMedia;
        p.recordSource = RecordSource::mic;
        p.recordTranscribe = false;
    });
    if (!vm || !pulse.setDefaultSource(name))
        return nullptr;
    vm->checkMicrophoneAuthorization();
    if (!app.liveEditor().open(vm->project))
        return nullptr;
    vm->startStream();
    return vm->streamState() == StreamState::capturing ? vm : nullptr;
}

QList<RFile> recordFiles(const QString& projectId) {
    return ObjectStore::objects<RFile>(Query().where(QStringLiteral("projectId"), projectId));
}

// The start and stop row of the session's live editor.
StreamStartStopButtonView* liveEditorRow(AppSession& app, const RecordViewModel& vm) {
    for (StreamProjectEditorWin* win : app.liveEditor().windows())
        if (&win->recordViewModel() == &vm)
            return win->findChild<StreamStartStopButtonView*>();
    return nullptr;
}

// A press and release of the left button where a person points, on whatever
// is there then (a click on a hidden or disabled control reaches nothing).
void clickAt(QWidget* window, const QPoint& global) {
    QWidget* under = window->childAt(window->mapFromGlobal(global));
    if (under && under->isEnabled())
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(global));
}

// A downloaded whisper.cpp model of that key, the weightless test model in
// the models folder; an empty key when its file could not be written.
RModel downloadedTinyModel(const QString& key) {
    RModel model;
    model.modelKey = key;
    model.fileName = QStringLiteral("ggml-%1.bin").arg(key);
    model.state = QNModelState::downloaded;
    model.lang = ModelLang::multiLang;
    ObjectStore::write([&](WriteTxn& t) { t.put(model); });
    QDir().mkpath(AppPaths::modelsPath());
    if (!TinyWhisperModel::write(QDir(AppPaths::modelsPath()).filePath(model.fileName)))
        return {};
    return model;
}

} // namespace

// Live projects made on one day have names of their own, and each starts on
// the source chosen last.
TEST_F(AppSessionTest, NewLiveProjectsOfOneDayAreNamedApartAndStartOnTheSourceChosenLast) {
    SettingsStore::write(SettingsKey::latest_record_source, RecordSource::mic);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        const qsizetype before = liveProjects().size();
        session().shell().createNamedLiveProject();
        ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
        const RProject made = liveProjects().last();
        EXPECT_EQ(made.recordSource, RecordSource::mic) << made.fileName.toStdString();
        EXPECT_FALSE(names.contains(made.fileName)) << made.fileName.toStdString();
        names << made.fileName;
    }
    // The day's name, then the first free number after it.
    QString day = names.at(0);
    day.remove(QRegularExpression(QStringLiteral(" \\(\\d+\\)$")));
    for (const QString& name : names)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(day) +
                                       QStringLiteral("( \\([2-9]\\d*\\))?$"))
                        .match(name)
                        .hasMatch())
            << name.toStdString();
    SettingsStore::write(SettingsKey::latest_record_source, RecordSource::app);
}

TEST_F(AppSessionTest, ANewLiveProjectGetsItsSessionFromTheLaunch) {
    // The shell's command behind the toolbar's Live button makes the project.
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    RProject project = liveProjects().last();

    RecordSessionRegistry& registry = session().recording().registry();
    const auto vm = registry.modelFor(project);
    EXPECT_EQ(registry.modelFor(project), vm);
    ASSERT_FALSE(vm->task.taskId.isEmpty());

    // A whisper.cpp project without a model: the start check says so.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.engine = TranscribeEngine::localWhisper;
            p.model = {};
        });
    });
    {
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
        EXPECT_EQ(closer.alertTexts().first(), noWhisperModel());
    }
    EXPECT_EQ(vm->streamState(), StreamState::modelNotInited);

    // No sound server runs here: the programs' audio cannot be recorded and the start is rolled back.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.engine = TranscribeEngine::importFromMedia;
            p.recordSource = RecordSource::pureAudioApp;
            p.recordTranscribe = false;
        });
    });
    {
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
        EXPECT_EQ(closer.alertTexts().first(),
                  Texts::textTheRecordingCouldNotStart1().arg(
                      Texts::textNoSoundServerAnswered1().arg(Texts::textTheConnectionWasRefused())));
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
            << closer.alertsNotTellingAFailure().join(u'|').toStdString();
    }
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    EXPECT_EQ(session().services().sleepPrevention.unSleepActivityCount(), 0);
    EXPECT_EQ(ObjectStore::count<RFile>(Query().where(QStringLiteral("projectId"), project.projectId)), 0);

    // The folder the recording goes to refuses files: the refusal names it.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) { p.recordSource = RecordSource::mic; });
    });
    {
        const QString folder = ObjectStore::object<RProject>(project.projectId)->makeProjectFolder();
        SmallDisk readOnly(QStringLiteral("64k"), folder, SmallDisk::Access::readOnly);
        SKIP_UNLESS_MOUNTED(readOnly);
        vm->selectedMic = InputDevice{QStringLiteral("desk"), QStringLiteral("Desk Microphone")};
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
        EXPECT_EQ(
            closer.alertTexts().first(),
            Texts::textTheRecordingCouldNotStart1().arg(
                QStringLiteral("the folder “%1” cannot be written (%2)").arg(folder, MText::sysReasonReadOnly())));
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
            << closer.alertsNotTellingAFailure().join(u'|').toStdString();
        EXPECT_EQ(vm->streamState(), StreamState::finished);
        EXPECT_TRUE(readOnly.entries().isEmpty());
    }
    EXPECT_EQ(ObjectStore::count<RFile>(Query().where(QStringLiteral("projectId"), project.projectId)), 0);

    session().pipeline().global().deleteProject(project);
    EXPECT_TRUE(vm->isResReleased());
    EXPECT_FALSE(registry.find(project.projectId));
}

// A person selects a live project in the main list: its options column shows
// the start and stop row; Start goes through the live editor and starts the
// session there, whose start check names what is missing. Two live projects
// selected show the batch panel's control panel without a row. Deleting the
// project takes its panel away.
TEST_F(AppSessionTest, ALiveProjectsOptionsShowItsStartRowAndStartGoesThroughTheLiveEditor) {
    ProjectOptionsColumn* column = session().projectArea()->optionsColumn();
    const auto shownHost = [column]() -> StreamControlViewWrapper* {
        for (auto* host : column->findChildren<StreamControlViewWrapper*>())
            if (host->isVisibleTo(column) && !host->isInBatchSet())
                return host;
        return nullptr;
    };
    // The run queue selects each project it starts: the demo projects of the
    // first launch go through it before the test chooses its own selection.
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    session().shell().setProjectOptionsSidebarShow(true);
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    // The new project is selected a turn later.
    QTest::qWait(100);
    const RProject project = liveProjects().last();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.engine = TranscribeEngine::localWhisper;
            p.model = {};
            p.recordTranscribe = true;
        });
    });
    session().shell().setSelection({project.projectId});
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownHost() && shownHost()->projectId() == project.projectId; }, 30000));
    QPointer<StreamControlViewWrapper> host = shownHost();
    auto* row = host->findChild<StreamStartStopButtonView*>();
    ASSERT_TRUE(row);
    auto* start = row->findChild<QPushButton*>(QStringLiteral("streamStartButton"));
    ASSERT_TRUE(start);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // No X server lists the programs to record: the row explains that in place of the start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !start->isVisibleTo(row); }, 30000));
        GTEST_SKIP() << "a program recording starts only where an X server lists the programs (run under Xvfb)";
    }
    ASSERT_TRUE(start->isVisibleTo(row));
    EXPECT_TRUE(row->findChild<QPushButton*>(QStringLiteral("streamEditorButton"))->isVisibleTo(row));
    {
        ModalCloser closer(true);
        start->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
        EXPECT_EQ(closer.alertTexts().first(), noWhisperModel());
    }
    const auto vm = session().recording().registry().find(project.projectId);
    ASSERT_TRUE(vm);
    // The live editor opened with the panel's session, and its editor is the one the session follows.
    ASSERT_EQ(session().liveEditor().windows().size(), 1);
    StreamProjectEditorWin* live = session().liveEditor().windows().first();
    EXPECT_EQ(&live->recordViewModel(), vm.get());
    EXPECT_EQ(vm->taskEditorViewModel, live->taskEditor());
    ASSERT_TRUE(host);

    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 2; }, 30000));
    QTest::qWait(100);
    session().shell().setSelection({project.projectId, liveProjects().last().projectId});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return column->batchPanel() && column->batchPanel()->findChild<StreamControlViewWrapper*>(); }, 30000));
    auto* batchHost = column->batchPanel()->findChild<StreamControlViewWrapper*>();
    EXPECT_TRUE(batchHost->isInBatchSet());
    ASSERT_TRUE(batchHost->panel());
    EXPECT_FALSE(batchHost->findChild<StreamStartStopButtonView*>());

    session().shell().setSelection({project.projectId});
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownHost() != nullptr; }, 30000));
    host = shownHost();
    session().pipeline().global().deleteProject(ObjectStore::object<RProject>(project.projectId).value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host || !host->panel(); }, 30000));
    EXPECT_FALSE(session().recording().registry().find(project.projectId));
}

TEST_F(AppSessionTest, TheLaunchRecordsTheMicrophoneFollowsTheDefaultAndSaysWhenItGoesAway) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    const int desk = pulse.addSpokenMicrophone("desk", "Desk Microphone", makeTone("desk-tone.wav"));
    ASSERT_GE(desk, 0);
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    const QString projectId = liveProjects().last().projectId;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [](RProject& p) {
            p.engine = TranscribeEngine::importFromMedia;
            p.recordSource = RecordSource::mic;
            p.recordTranscribe = false;
            p.recordMicDeviceName = "Headset";
        });
    });
    const auto vm = session().recording().registry().modelFor(*ObjectStore::object<RProject>(projectId));

    // No device of the stored name: the first is chosen, then the new default.
    vm->checkMicrophoneAuthorization();
    ASSERT_TRUE(vm->selectedMic);
    EXPECT_EQ(vm->selectedMic->id, "sine");
    ASSERT_TRUE(pulse.setDefaultSource("desk"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->selectedMic && vm->selectedMic->id == "desk"; }, 30000));

    ModalCloser closer(true);
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing) << closer.alertTexts().join("|").toStdString();
    QTest::qWait(1500);
    ASSERT_TRUE(pulse.unloadModule(desk));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
    EXPECT_EQ(closer.alertTexts().first(),
              Texts::textTheRecordingStopped1().arg(Texts::textTheInputDevice1WentAway().arg("Desk Microphone")));
    EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
        << closer.alertsNotTellingAFailure().join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    const QList<RFile> files = ObjectStore::objects<RFile>(Query().where(QStringLiteral("projectId"), projectId));
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().url.endsWith(".m4a"));
    EXPECT_EQ(files.first().state, RFileState::inited);
    EXPECT_NEAR(files.first().audioLen, 1500, 400);
}

// The Device row of a project whose chosen microphone is unplugged while no
// recording runs: the default input device takes its place in the row,
// though the default itself did not change, and the project keeps its
// microphone; plugged in again, the row takes it back by itself.
TEST_F(AppSessionTest, TheDeviceRowLeavesAMicrophoneThatWasRemoved) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    const int usb = pulse.addSpokenMicrophone("usb", "USB Headset");
    ASSERT_GE(usb, 0);
    const auto vm = newLiveSession(session(), [](RProject& p) {
        p.recordSource = RecordSource::mic;
        p.recordMicDeviceName = "USB Headset";
    });
    ASSERT_TRUE(vm);
    StreamRecordMicSelector row(vm, false);
    row.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return row.labelText() == "USB Headset"; }, 30000))
        << row.labelText().toStdString();
    ASSERT_TRUE(pulse.unloadModule(usb));
    ASSERT_TRUE(QTest::qWaitFor([&] { return row.labelText() != "USB Headset"; }, 30000));
    ASSERT_TRUE(vm->selectedMic);
    EXPECT_EQ(vm->selectedMic->id, "sine");
    EXPECT_EQ(row.labelText(), MicLabel::title(vm->selectedMic->name));
    QStringList offered;
    for (QAction* action : row.menu()->actions())
        offered << action->text();
    EXPECT_FALSE(offered.contains("USB Headset"));
    EXPECT_EQ(ObjectStore::object<RProject>(vm->project.projectId)->recordMicDeviceName, "USB Headset");

    ASSERT_GE(pulse.addSpokenMicrophone("usb", "USB Headset"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return row.labelText() == "USB Headset"; }, 30000))
        << row.labelText().toStdString();
    EXPECT_EQ(vm->selectedMic->id, "usb");
}

// A person picks a playing program in the live options of an "Audio only"
// project and records it: the launch lists the programs, records the chosen
// one through the sound server and writes its PCM file.
TEST_F(AppSessionTest, TheLaunchRecordsTheProgramPickedInTheOptionsIntoACaf) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ASSERT_TRUE(addDesktopEntry("beta", "Beta Player"));
    ASSERT_TRUE(pulse.playTone("beta", "beta", 440));
    const auto vm = newLiveSession(session(), [](RProject& p) {
        p.engine = TranscribeEngine::importFromMedia;
        p.recordSource = RecordSource::pureAudioApp;
        p.recordTranscribe = false;
    });
    ASSERT_TRUE(vm);
    const QString projectId = vm->project.projectId;
    QWidget options;
    ProcessSelectionView* picker = pickProgram(*vm, options, "Beta Player");
    ASSERT_TRUE(picker);
    EXPECT_EQ(ObjectStore::object<RProject>(projectId)->recordAppName, "Beta Player");

    ModalCloser closer(true);
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing) << closer.alertTexts().join("|").toStdString();
    EXPECT_TRUE(picker->isCapturingForm());
    QTest::qWait(1500);
    vm->stopRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
    const QList<RFile> files = ObjectStore::objects<RFile>(Query().where(QStringLiteral("projectId"), projectId));
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().url.endsWith(".caf"));
    EXPECT_NEAR(files.first().audioLen, 1500, 400);
    QProcess probe;
    probe.start("ffprobe",
                {"-v", "error", "-show_entries", "stream=codec_name,sample_rate", "-of", "csv=p=0", files.first().url});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), "pcm_s24le,44100");
}

// The live editor's toolbar as the launch wires it: beside the start button
// stands the picker of the project's source, made for the toolbar, while no
// recording runs or after one; it follows a change of source, and leaves
// while a recording runs or stops.
TEST_F(AppSessionTest, TheLiveToolbarPlacesTheSourcesPickerWhileNoRecordingRuns) {
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liveProjects().isEmpty(); }, 30000));
    const QString projectId = liveProjects().last().projectId;
    const auto source = [&](RecordSource value) {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& p) {
                p.recordSource = value;
                p.recordVideo = value == RecordSource::app;
            });
        });
        QCoreApplication::processEvents();
    };
    source(RecordSource::app);
    // The toolbar holds the row while the options sidebar is hidden.
    SettingsStore::write(SettingsKey::stream_project_hidesidebar, true);
    QWidget toolbar;
    auto* line = new QHBoxLayout(&toolbar);
    QWidget* item = makeStreamToolbarStateItem(projectId, &toolbar);
    ASSERT_TRUE(item);
    line->addWidget(item);
    toolbar.show();
    auto* row = item->findChild<StreamStartStopButtonView*>();
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->isInWinTopStateView());
    const auto vm = session().recording().registry().find(projectId);
    ASSERT_TRUE(vm);
    // The placed picker, named as a person reads it, and whether it is for the toolbar.
    const auto placed = [&]() -> std::pair<QString, bool> {
        auto* group = row->findChild<QWidget*>(QStringLiteral("streamSourceGroup"));
        if (!group || !group->isVisibleTo(row))
            return {QString(), false};
        if (auto* windows = group->findChild<RecordAppWindowSelector*>())
            return {QStringLiteral("window or display"), windows->isInStreamTopToolbar()};
        if (auto* processes = group->findChild<ProcessSelectionView*>())
            return {processes->menuButton()->text(), processes->isInWinTopStateView()};
        if (auto* mic = group->findChild<StreamRecordMicSelector*>())
            return {QStringLiteral("microphone"), mic->isInStreamTopToolbar()};
        return {QStringLiteral("nothing"), false};
    };
    struct Case {
        RecordSource source;
        StreamState state;
        QString shown;
    };
    const QList<Case> cases{
        {RecordSource::app, StreamState::modelNotInited, "window or display"},
        {RecordSource::pureAudioApp, StreamState::modelNotInited, MText::sysAll()},
        {RecordSource::mic, StreamState::modelNotInited, "microphone"},
        {RecordSource::mic, StreamState::modelLoading, ""},
        {RecordSource::pureAudioApp, StreamState::capturing, ""},
        {RecordSource::app, StreamState::stopping, ""},
        {RecordSource::app, StreamState::finished, "window or display"},
        {RecordSource::pureAudioApp, StreamState::finished, MText::sysAll()},
    };
    for (const Case& c : cases) {
        source(c.source);
        vm->setStreamState(c.state);
        const auto [shown, forToolbar] = placed();
        EXPECT_EQ(shown, c.shown) << int(c.source) << " " << streamStateName(c.state);
        EXPECT_EQ(forToolbar, !c.shown.isEmpty()) << int(c.source) << " " << streamStateName(c.state);
    }
    vm->setStreamState(StreamState::modelNotInited);
}

// The realtime engine as the launch wires it: the start connects to the
// configured service, and once the service reports the session the capture
// is asked for, which this build refuses with the reason shown.
TEST_F(AppSessionTest, ARealtimeStartConnectsFirstAndThenAsksForCapture) {
    RealtimeStubServer stub;
    ASSERT_TRUE(stub.listen());
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    const RProject project = liveProjects().last();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.engine = TranscribeEngine::openAIRealtimeAPI;
            p.recordSource = RecordSource::pureAudioApp;
            p.recordTranscribe = true;
        });
    });
    const auto vm = session().recording().registry().modelFor(project);
    ModalCloser closer(true);
    vm->startStream();
    EXPECT_EQ(vm->streamState(), StreamState::realtimeAPIConnecting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.handshakes().size() == 1; }, 30000));
    EXPECT_EQ(stub.handshakes().first().header("Authorization"), "Bearer tok");
    EXPECT_TRUE(closer.alertTexts().isEmpty());

    stub.send(RealtimeStubServer::sessionCreated());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
    EXPECT_EQ(closer.alertTexts().first(),
              Texts::textTheRecordingCouldNotStart1().arg(
                  Texts::textNoSoundServerAnswered1().arg(Texts::textTheConnectionWasRefused())));
    EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
        << closer.alertsNotTellingAFailure().join(u'|').toStdString();
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    // The stop closed the conversation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.lastCloseCode() == 1001; }, 30000));
}

namespace {

// How often a 16-bit mono signal crosses zero, per sample: a tone of f Hz at
// r Hz crosses 2f/r times a sample.
double zeroCrossingsPerSample(const QByteArray& pcm16) {
    const auto* samples = reinterpret_cast<const qint16*>(pcm16.constData());
    const qsizetype count = pcm16.size() / 2;
    int crossings = 0;
    for (qsizetype i = 1; i < count; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return count > 1 ? double(crossings) / double(count - 1) : 0;
}

QStringList rowTexts(const QString& taskId) {
    QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId));
    std::sort(rows.begin(), rows.end(), [](const RSubtitle& a, const RSubtitle& b) { return a.oid < b.oid; });
    QStringList texts;
    for (const RSubtitle& row : rows)
        texts << row.text;
    return texts;
}

// A live project of the launch recording the tone a program plays through
// the realtime engine, pointed at the stub; none when it could not be made.
std::shared_ptr<RecordViewModel> realtimeProgramSession(AppSession& app, PrivatePulseAudio& pulse,
                                                        const RealtimeStubServer& stub, QWidget& options) {
    if (!addDesktopEntry("tone", "Tone Player") || !pulse.playTone("tone", "tone", 440))
        return nullptr;
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    const auto vm = newLiveSession(app, [](RProject& p) {
        p.engine = TranscribeEngine::openAIRealtimeAPI;
        p.recordSource = RecordSource::pureAudioApp;
        p.recordTranscribe = true;
    });
    if (!vm || !pickProgram(*vm, options, "Tone Player"))
        return nullptr;
    return vm;
}

} // namespace

// A person records a playing program with the realtime engine: the start
// connects first and capture follows the reported session; the service hears
// the program as 24 kHz 16-bit mono and its answers become the live rows; the
// connection lost after a row stops the recording, which starts again on a new
// connection and goes on adding rows.
TEST_F(AppSessionTest, ARealtimeRecordingOfAProgramGivesRowsAndALostConnectionRestartsIt) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    RealtimeStubServer stub;
    ASSERT_TRUE(stub.listen());
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    stub.answerAudio(10, [](int answer, qint64) { return QString("Answer %1").arg(answer); });
    stub.dropAfterAnswer(2);
    QWidget options;
    const auto vm = realtimeProgramSession(session(), pulse, stub, options);
    ASSERT_TRUE(vm);
    const QString projectId = vm->project.projectId;
    ASSERT_EQ(ObjectStore::object<RProject>(projectId)->recordAppName, "Tone Player");

    ModalCloser closer(true);
    QList<StreamState> states;
    QObject::connect(vm.get(), &RecordViewModel::streamStateChanged, &options,
                     [&states](StreamState state) { states << state; });
    vm->startStream();
    EXPECT_EQ(vm->streamState(), StreamState::realtimeAPIConnecting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::capturing; }, 30000))
        << closer.alertTexts().join("|").toStdString();
    const QString taskId = vm->task.taskId;
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTexts(taskId).size() == 2; }, 15000))
        << rowTexts(taskId).join("|").toStdString();
    const QList<QJsonObject> updates = stub.receivedOfType("session.update");
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.first().value("session").toObject().value("input_audio_format").toString(), "pcm16");
    // The connection goes after the second answer: the recording stops and starts again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.connections() == 2 && rowTexts(taskId).size() >= 5; }, 20000))
        << rowTexts(taskId).join("|").toStdString();
    EXPECT_EQ(rowTexts(taskId).mid(0, 5), QStringList({"Answer 1", "Answer 2", "Answer 3", "Answer 4", "Answer 5"}));
    EXPECT_EQ(vm->streamState(), StreamState::capturing);
    EXPECT_TRUE(states.contains(StreamState::finished));
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
    // The tone, heard at 24 kHz: 2 * 440 / 24000 crossings a sample (in the
    // latest half second; a recording of a program may begin with silence).
    QByteArray heard;
    for (const QByteArray& audio : stub.appendedAudio())
        heard += audio;
    ASSERT_GT(heard.size(), 48000);
    EXPECT_NEAR(zeroCrossingsPerSample(heard.right(24000)), 880.0 / 24000.0, 0.002);
    // Our own stop closes the connection: nothing is shown and nothing starts again.
    const int connections = stub.connections();
    vm->stopRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.lastCloseCode() == 1001; }, 30000));
    QTest::qWait(200);
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    EXPECT_EQ(stub.connections(), connections);
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
}

// The realtime service's answers keep the rules of every service answer:
// an empty or blank one writes no row, one far too long for the speech it
// is of never reaches a row, and the stop tells, in one alert, how many were
// refused and why.
TEST_F(AppSessionTest, ARealtimeRecordingWritesNoRowForAnEmptyBlankOrAbsurdAnswer) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    RealtimeStubServer stub;
    ASSERT_TRUE(stub.listen());
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    const QString absurd(26000, QLatin1Char('a'));
    stub.answerAudio(5, [&absurd](int answer, qint64) {
        switch (answer) {
        case 1:
            return QString();
        case 2:
            return QStringLiteral(" \n ");
        case 3:
            return absurd;
        default:
            return QString("Answer %1").arg(answer);
        }
    });
    QWidget options;
    const auto vm = realtimeProgramSession(session(), pulse, stub, options);
    ASSERT_TRUE(vm);

    ModalCloser closer(true);
    vm->startStream();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::capturing; }, 30000))
        << closer.alertTexts().join("|").toStdString();
    const QString taskId = vm->task.taskId;
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTexts(taskId).contains("Answer 5"); }, 30000))
        << "waited for the fifth answer's row; answers sent: " << stub.answers()
        << ", rows: " << rowTexts(taskId).join("|").toStdString();
    EXPECT_EQ(rowTexts(taskId).mid(0, 2), QStringList({"Answer 4", "Answer 5"}));
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();

    vm->stopRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000))
        << "waited for the alert of the refused answer";
    ASSERT_EQ(closer.alertTexts().size(), 1) << closer.alertTexts().join("|").toStdString();
    const QString told = closer.alertTexts().first();
    EXPECT_TRUE(told.startsWith(Texts::counted("textNLiveResultsWereNotWritten1", 1).arg(QString())))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QLocale().toString(26000))) << told.toStdString();
    EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
        << closer.alertsNotTellingAFailure().join(u'|').toStdString()
        << "refused results are told under the error icon";
    for (const QString& text : rowTexts(taskId))
        EXPECT_LT(text.size(), 100) << "an absurd answer reached a row";
}

// A realtime service flooding answers while a program plays: the answers
// continue the row before instead of making thousands of rows too short to
// read, what grows absurd for the speech is refused and told once at the
// stop, and the window keeps answering.
TEST_F(AppSessionTest, ARealtimeFloodOfAnswersGivesNoEmptyRowsAndTheWindowAnswers) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    RealtimeStubServer stub;
    ASSERT_TRUE(stub.listen());
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    QWidget options;
    const auto vm = realtimeProgramSession(session(), pulse, stub, options);
    ASSERT_TRUE(vm);

    ModalCloser closer(true);
    vm->startStream();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::capturing; }, 30000))
        << closer.alertTexts().join("|").toStdString();
    // Some of the program heard first, so the first answer has speech to be of.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.appendedAudio().size() >= 5; }, 30000));
    const QString taskId = vm->task.taskId;
    constexpr int kAnswers = 4800;
    LoopWatch watch;
    for (int i = 1; i <= kAnswers; ++i)
        for (const QString& line :
             RealtimeStubServer::assistantText(QString("f%1").arg(i), QString("Answer %1").arg(i)))
            stub.send(line);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rowTexts(taskId).isEmpty(); }, 30000));
    vm->stopRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId));
    EXPECT_LT(rows.size(), 100);
    for (const RSubtitle& row : rows) {
        EXPECT_GE(row.tlen, qint64(Realtime::OpenAIRealtimeManager::kJoinSeconds * 1000) - 1)
            << "a row too short to read: " << row.text.left(40).toStdString();
        EXPECT_TRUE(row.text.startsWith("Answer ")) << row.text.left(40).toStdString();
    }
    // Generous, for a loaded machine: a row written for each answer held it for many seconds.
    EXPECT_LT(watch.longestMs(), 2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000))
        << "the refused answers are told at the stop";
    EXPECT_EQ(closer.alertTexts().size(), 1) << closer.alertTexts().join("|").toStdString();
}

// A realtime start whose service is down, or closes the connection before
// it is ready: the start ends and the person is told why.
TEST_F(AppSessionTest, ARealtimeStartThatLosesTheServiceStopsAndSaysWhy) {
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liveProjects().isEmpty(); }, 30000));
    const QString projectId = liveProjects().last().projectId;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [](RProject& p) {
            p.engine = TranscribeEngine::openAIRealtimeAPI;
            p.recordSource = RecordSource::pureAudioApp;
            p.recordTranscribe = true;
        });
    });
    const auto vm = session().recording().registry().modelFor(*ObjectStore::object<RProject>(projectId));
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    {
        SCOPED_TRACE("the service is down");
        QUrl gone;
        {
            RealtimeStubServer stub;
            ASSERT_TRUE(stub.listen());
            gone = stub.url();
        }
        SettingsStore::write(SettingsKey::openai_realtime_api_url, gone.toString());
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
        EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textTheRecordingStopped1().arg(
                                           Texts::textTheConnectionToTheRealtimeServiceFailed1().arg(
                                               Texts::textTheServerAtTheAddressRefusedTheConnection()))});
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
            << closer.alertsNotTellingAFailure().join(u'|').toStdString() << "a stop by the service is a failure";
        EXPECT_EQ(vm->streamState(), StreamState::finished);
    }
    {
        SCOPED_TRACE("the service closes the connection");
        RealtimeStubServer stub;
        ASSERT_TRUE(stub.listen());
        SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stub.connections() == 1; }, 30000));
        stub.closeWith(1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
        EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textTheRecordingStopped1().arg(
                                           Texts::textTheRealtimeServiceClosedTheConnection())});
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
            << closer.alertsNotTellingAFailure().join(u'|').toStdString() << "a stop by the service is a failure";
        EXPECT_EQ(vm->streamState(), StreamState::finished);
    }
}

// A realtime service that answers the upgrade by sending it on (301, 302)
// is not followed: the other address gets nothing, the start ends, and the
// person is told the status and the address it pointed to.
TEST_F(AppSessionTest, ARealtimeStartSentOnElsewhereIsRefusedAndNamesTheAddress) {
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liveProjects().isEmpty(); }, 30000));
    const QString projectId = liveProjects().last().projectId;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [](RProject& p) {
            p.engine = TranscribeEngine::openAIRealtimeAPI;
            p.recordSource = RecordSource::pureAudioApp;
            p.recordTranscribe = true;
        });
    });
    const auto vm = session().recording().registry().modelFor(*ObjectStore::object<RProject>(projectId));
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    RealtimeStubServer elsewhere;
    ASSERT_TRUE(elsewhere.listen());
    const QUrl target = elsewhere.url(QStringLiteral("/v1/realtime"));
    for (const int status : {301, 302}) {
        SCOPED_TRACE(status);
        LoopbackHttpServer moved;
        ASSERT_TRUE(moved.listen());
        moved.setRoute(QStringLiteral("/v1/realtime"),
                       LoopbackHttpServer::Reply{status, {{"Location", target.toEncoded()}}, QByteArray()});
        QUrl address = moved.baseUrl();
        address.setScheme(QStringLiteral("ws"));
        address.setPath(QStringLiteral("/v1/realtime"));
        SettingsStore::write(SettingsKey::openai_realtime_api_url, address.toString());
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000))
            << "waited for the alert of the refused start; requests the server saw: " << moved.requests().size();
        const QString reason = QStringLiteral("HTTP %1 %2; ")
                                   .arg(status)
                                   .arg(status == 301 ? QStringLiteral("Moved Permanently") : QStringLiteral("Found")) +
                               MText::sysTheServerSentTheRequestOnToAnotherAddress1Whi().arg(target.toDisplayString());
        EXPECT_EQ(closer.alertTexts().join(u'|').toStdString(),
                  Texts::textTheRecordingStopped1()
                      .arg(Texts::textTheRealtimeServiceRefusedTheConnection1().arg(reason))
                      .toStdString());
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
            << closer.alertsNotTellingAFailure().join(u'|').toStdString() << "a refused connection is a failure";
        EXPECT_EQ(vm->streamState(), StreamState::finished);
        // The upgrade and the one question of where, which carried no key.
        ASSERT_EQ(moved.requests().size(), 2);
        EXPECT_FALSE(moved.requests().at(0).header("Upgrade").isEmpty());
        EXPECT_FALSE(moved.requests().at(0).header("Authorization").isEmpty());
        EXPECT_TRUE(moved.requests().at(1).header("Upgrade").isEmpty());
        EXPECT_TRUE(moved.requests().at(1).header("Authorization").isEmpty()) << "the question carried the key";
    }
    QTest::qWait(200);
    EXPECT_EQ(elsewhere.connections(), 0) << "the address the redirect named got a connection";
}

TEST_F(AppSessionTest, TheLiveOptionsGetTheKeywordMonitorSectionWithItsSettingsWindows) {
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liveProjects().isEmpty(); }, 30000));
    const auto vm = session().recording().registry().modelFor(liveProjects().last());
    ASSERT_TRUE(bool(StreamOptionsRows::monitorSection));
    QWidget panel;
    auto* section = qobject_cast<StreamMonitorSection*>(StreamOptionsRows::monitorSection(*vm, nullptr, true, &panel));
    ASSERT_NE(section, nullptr);

    const auto windowNamed = [](const char* className) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits(className) && w->isVisible())
                return true;
        return false;
    };
    for (QAction* a : section->targetMenu()->actions())
        if (a->text() == "Slack " + MText::sysSettings() || a->text() == MText::sysEMail() + " " + MText::sysSettings())
            a->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowNamed("PrefSlackWin") && windowNamed("PrefEmailWin"); }, 30000));

    // In the main sidebar the test explains, as the application's alert, and runs nothing.
    ModalCloser closer(true);
    section->testMonitor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
    EXPECT_EQ(closer.alertTexts().first(), Texts::textBeforeTestingThisFeaturePleaseEnterTheFullRe());
    EXPECT_FALSE(vm->isMonitorTesting);
}

// A live project whose task has rows opens in tiny mode: the launch's caption
// view shows its last three rows, and a double-click edits one in place.
TEST_F(AppSessionTest, TheTinyPanelOfTheLaunchShowsTheTasksLastRowsAsCaptions) {
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    const RProject project = liveProjects().last();
    ASSERT_FALSE(project.latestTask.isNull());
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < 5; ++i) {
            RSubtitle row;
            row.projectId = project.projectId;
            row.taskId = project.latestTask.key().value_or(QString());
            row.oid = i + 1;
            row.t0 = i * 2000;
            row.t1 = row.t0 + 1800;
            row.text = QStringLiteral("Line %1 of the weekly call").arg(i + 1);
            t.add(row);
        }
    });
    AppLiveEditor::OpenRequest request;
    request.tiny = true;
    request.asTab = false;
    StreamProjectEditorWin* win = session().liveEditor().open(project, request);
    ASSERT_TRUE(win);
    auto* view = win->findChild<StreamTinyView*>();
    ASSERT_TRUE(view) << "the launch sets the tiny caption view";
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->rowsColumn()->rowCount() == 3; }, 30000));
    const auto text = [](qint64 id) { return ObjectStore::object<RSubtitle>(id)->text; };
    EXPECT_EQ(text(view->rowsColumn()->rowId(0)), "Line 3 of the weekly call");
    EXPECT_EQ(text(view->rowsColumn()->rowId(2)), "Line 5 of the weekly call");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->rowsColumn()->builtRows().isEmpty(); }, 30000));
    TinyWinRowView* row = view->rowsColumn()->builtRows().value(view->rowsColumn()->rowId(2));
    ASSERT_TRUE(row);
    row->beginEditingText();
    QTest::keyClicks(row->sourceEditor(), ", noted");
    EXPECT_EQ(text(row->rowId()), "Line 5 of the weekly call, noted");
    win->close();
}

namespace {

QList<ORealTestWin*> realtimeTestWindows() {
    QList<ORealTestWin*> out;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ORealTestWin*>(widget); window && window->isVisible())
            out << window;
    return out;
}

} // namespace

// While the realtime engine is off, the start is refused with a sheet whose
// dismissal opens the realtime test window; the engine's settings button in
// the live options brings that one window forward, never a second over the
// same settings.
TEST_F(AppSessionTest, ARealtimeStartWhileTheEngineIsOffOpensTheTestWindow) {
    SettingsStore::write(SettingsKey::openai_realtime_active, false);
    SettingsStore::write(SettingsKey::openai_realtime_last_refusal, QString());
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    const RProject project = liveProjects().last();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.engine = TranscribeEngine::openAIRealtimeAPI;
            p.recordSource = RecordSource::pureAudioApp;
            p.recordTranscribe = true;
        });
    });
    const auto vm = session().recording().registry().modelFor(project);
    {
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !realtimeTestWindows().isEmpty(); }, 30000));
        EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textPleaseUseSettingButtonToActivateOpenaiRealti()});
    }
    EXPECT_NE(vm->streamState(), StreamState::capturing);
    EXPECT_EQ(realtimeTestWindows().first()->windowTitle(), Texts::textOpenaiRealtimeApiTest());

    ASSERT_TRUE(StreamOptionsRows::realtimeSettingsButton);
    std::unique_ptr<QWidget> row(StreamOptionsRows::realtimeSettingsButton(*vm, nullptr));
    auto* button = row->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), MText::sysSettings());
    button->click();
    button->click();
    EXPECT_EQ(realtimeTestWindows().size(), 1);
    for (ORealTestWin* window : realtimeTestWindows())
        window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return realtimeTestWindows().isEmpty(); }, 30000));
}

// A start after a test that failed names the reason that test got and says
// what to do, whichever way the service failed; before any test the start
// sends the person to make one, and a test that connects forgets the reason.
TEST_F(AppSessionTest, ARealtimeStartAfterAFailedTestNamesItsReason) {
    LoopbackHttpServer http;
    ASSERT_TRUE(http.listen());
    http.setRoute("/refused", LoopbackHttpServer::Reply{401, {}, "unauthorized"});
    http.setRoute("/broken", LoopbackHttpServer::Reply{500, {}, "Internal Server Error"});
    QUrl down;
    {
        RealtimeStubServer gone;
        ASSERT_TRUE(gone.listen());
        down = gone.url();
    }
    SettingsStore::write(SettingsKey::openai_realtime_active, false);
    SettingsStore::write(SettingsKey::openai_realtime_last_refusal, QString());
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    const auto vm = newLiveSession(session(), [](RProject& p) {
        p.engine = TranscribeEngine::openAIRealtimeAPI;
        p.recordSource = RecordSource::pureAudioApp;
        p.recordTranscribe = true;
    });
    ASSERT_TRUE(vm);
    // The start's sheet, answered: its text, and the test window it opens.
    const auto start = [&](QString* said) -> ORealTestWin* {
        ModalCloser closer(true);
        vm->startStream();
        const bool opened = QTest::qWaitFor([&] { return !realtimeTestWindows().isEmpty(); }, 30000);
        *said = closer.alertTexts().join(u'|');
        return opened ? realtimeTestWindows().first() : nullptr;
    };
    const auto closeAll = [] {
        for (ORealTestWin* window : realtimeTestWindows())
            window->close();
        return QTest::qWaitFor([] { return realtimeTestWindows().isEmpty(); }, 30000);
    };
    const QString loopback = QStringLiteral("ws://127.0.0.1:%1").arg(http.port());
    struct Case {
        QString address;
        QString reasonHas;
    };
    const QList<Case> cases{{loopback + "/refused", "401"},
                            {loopback + "/broken", "500"},
                            {down.toString(), Texts::textTheServerAtTheAddressRefusedTheConnection()}};
    QString said;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        SettingsStore::write(SettingsKey::openai_realtime_api_url, c.address);
        ORealTestWin* window = start(&said);
        ASSERT_TRUE(window) << said.toStdString();
        if (&c == &cases.first()) {
            EXPECT_EQ(said, Texts::textPleaseUseSettingButtonToActivateOpenaiRealti()) << "no test was made yet";
        }
        QTest::mouseClick(window->content()->settingsView()->connectButton(), Qt::LeftButton);
        QLabel* error = window->content()->errorLine();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return error->isVisible() &&
                       window->content()->settingsView()->connectButton()->text() == MText::sysConnect();
            },
            30000));
        const QString reason = error->text();
        EXPECT_TRUE(reason.contains(c.reasonHas)) << reason.toStdString();
        ASSERT_TRUE(closeAll());

        ASSERT_TRUE(start(&said));
        EXPECT_EQ(said, Texts::textTheLastTestOfTheRealtimeServiceFailed1CheckI().arg(reason));
        EXPECT_FALSE(said.contains("tok"));
        EXPECT_NE(vm->streamState(), StreamState::capturing);
        ASSERT_TRUE(closeAll());
    }

    RealtimeStubServer stub;
    ASSERT_TRUE(stub.listen());
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
    ORealTestWin* window = start(&said);
    ASSERT_TRUE(window);
    QTest::mouseClick(window->content()->settingsView()->connectButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->content()->connectedLine()->isVisible(); }, 30000));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::openai_realtime_active));
    EXPECT_EQ(SettingsStore::read(SettingsKey::openai_realtime_last_refusal), QString());
    ASSERT_TRUE(closeAll());
    SettingsStore::write(SettingsKey::openai_realtime_active, false);
}

// A live row the translation service does not translate (it answers 500):
// the notice says the row stays untranslated, as it had no translation.
TEST_F(AppSessionTest, ALiveRowTheServiceFailsToTranslateIsSaidToStayUntranslated) {
    LoopbackHttpServer libre;
    ASSERT_TRUE(libre.listen());
    libre.setRoute("/translate", LoopbackHttpServer::Reply{
                                     500, {{"Content-Type", "text/html"}}, "<html>Internal Server Error</html>"});
    SettingsStore::write(SettingsKey::libretranslate_host, libre.baseUrl().toString());
    SettingsStore::write(SettingsKey::libretranslate_threads_sleep, 0.0);
    const auto vm = newLiveSession(session(), [](RProject& p) {
        p.engine = TranscribeEngine::importFromMedia;
        p.recordSource = RecordSource::pureAudioApp;
        p.recordAutoTranslate = true;
        p.autoTransEngine = TransEngine::libreTranslate;
        p.autoTransFrom = QStringLiteral("en");
        p.autoTransTo = QStringLiteral("de");
    });
    ASSERT_TRUE(vm);
    ASSERT_TRUE(session().liveEditor().open(vm->project));
    const RSubtitle row =
        vm->saveStreamSubtitle(0, QStringLiteral("Good morning, everyone"), 0.0, 1.5, true, false, std::nullopt, false)
            .value();
    const QString lead = QStringLiteral("Rows not translated: 1. They stay untranslated. The first reason: ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return session().shell().toastText().startsWith(lead); }, 30000))
        << session().shell().toastText().toStdString();
    EXPECT_TRUE(session().shell().toastText().contains("500")) << session().shell().toastText().toStdString();
    EXPECT_EQ(ObjectStore::object<RSubtitle>(row.id)->text1, QString());
    EXPECT_EQ(libre.requests().size(), 1);
}

namespace {

// A double click on Stop, and the recording key pressed twice: one stop, the
// stopping control shown and disabled while it runs, no new recording.
TEST_F(AppSessionTest, ADoubleClickOnStopOrARepeatedKeyStopsOnceAndStartsNothing) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    struct Case {
        const char* name;
        bool key;
    };
    // The key first: it acts on the first live window, which is then this case's.
    for (const Case& c : {Case{"keyed", true}, Case{"clicked", false}}) {
        SCOPED_TRACE(c.name);
        ModalCloser closer(true);
        const auto vm = recordMicrophone(session(), pulse, c.name);
        ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
        StreamStartStopButtonView* row = liveEditorRow(session(), *vm);
        ASSERT_TRUE(row);
        row->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(row->window(), kWindowWaitMs));
        QTest::qWait(1000); // a second of sound for the file
        QPushButton* stop = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                stop = row->findChild<QPushButton*>(QStringLiteral("streamStopButton"));
                return stop && stop->isVisible();
            },
            15000));
        const QPoint pointer = stop->mapToGlobal(stop->rect().center());
        QList<StreamState> seen;
        const QMetaObject::Connection following = QObject::connect(vm.get(), &RecordViewModel::streamStateChanged,
                                                                   [&seen](StreamState state) { seen << state; });
        if (c.key) {
            session().shell().toggleRecordStartOrStopShortcut();
            QTest::qWait(5);
            session().shell().toggleRecordStartOrStopShortcut();
        } else {
            clickAt(row->window(), pointer);
            QTest::qWait(5);
            clickAt(row->window(), pointer);
        }
        auto* stopping = row->findChild<QPushButton*>(QStringLiteral("streamStoppingButton"));
        ASSERT_TRUE(stopping);
        EXPECT_EQ(vm->streamState(), StreamState::stopping);
        EXPECT_TRUE(stopping->isVisible());
        EXPECT_FALSE(stopping->isEnabled());
        EXPECT_EQ(stopping->findChild<QLabel*>(QStringLiteral("text"))->text(), Texts::textStopping());
        EXPECT_FALSE(stop->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
        // A moment for a start the second press might have made.
        QTest::qWait(500);
        EXPECT_EQ(vm->streamState(), StreamState::finished);
        EXPECT_FALSE(vm->recording());
        QObject::disconnect(following);
        EXPECT_EQ(seen, (QList<StreamState>{StreamState::stopping, StreamState::finished}));
        auto* start = row->findChild<QPushButton*>(QStringLiteral("streamStartButton"));
        EXPECT_TRUE(start->isVisible());
        const QList<RFile> files = recordFiles(vm->project.projectId);
        ASSERT_EQ(files.size(), 1);
        EXPECT_GT(files.first().fileSize, 0);
        EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
    }
}

// Quit while a live project records asks first; declined, the recording goes
// on; accepted, the file is finished and its row holds the file's true size
// and length before the program ends.
TEST_F(AppSessionTest, QuitWhileRecordingAsksAndFinishesTheFileFirst) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ModalCloser closer(false);
    const auto vm = recordMicrophone(session(), pulse, "quitting");
    ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
    MainWin& window = session().mainWindow();
    window.show();
    QTest::qWait(2000);

    window.requestQuit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.seen().isEmpty(); }, 30000));
    EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textQuitWillStopTheRunningRecording()});
    EXPECT_EQ(vm->streamState(), StreamState::capturing);
    EXPECT_TRUE(window.isVisible());

    closer.restart(true);
    window.requestQuit();
    EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textQuitWillStopTheRunningRecording()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 30000));
    // The window closed only once the row was finished.
    const QList<RFile> files = recordFiles(vm->project.projectId);
    ASSERT_EQ(files.size(), 1);
    const RFile file = files.first();
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    EXPECT_GT(file.fileSize, 0);
    EXPECT_EQ(file.fileSize, QFileInfo(file.url).size());
    EXPECT_EQ(file.audioLen, qint64(MediaKit::mediaDuration(file.url) * 1000));
    EXPECT_NEAR(file.audioLen, 2000, 600);
}

// The program ending without the window's Quit (the desktop session ends
// and sends SIGTERM, a later launch asks it to quit) still finishes a running
// recording: the file is whole and its row holds its true size and length.
TEST_F(AppSessionTest, TheProgramEndingOtherwiseThanByQuitFinishesTheRecording) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ModalCloser closer(false);
    const auto vm = recordMicrophone(session(), pulse, "terminated");
    ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
    QTest::qWait(2000);

    // What the termination signal's quit runs once the event loop has ended.
    session().shutDown();
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    const QList<RFile> files = recordFiles(vm->project.projectId);
    ASSERT_EQ(files.size(), 1);
    const RFile file = files.first();
    EXPECT_GT(file.fileSize, 0);
    EXPECT_EQ(file.fileSize, QFileInfo(file.url).size());
    EXPECT_EQ(file.audioLen, qint64(MediaKit::mediaDuration(file.url) * 1000));
    EXPECT_NEAR(file.audioLen, 2000, 600);
    // Made whole: the index stands before the audio, as after a Stop.
    QFile written(file.url);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_FALSE(bytes.contains("moof")) << "still fragmented";
    EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat"));
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
}

// A live start on a recognizer model folder holding a damaged or foreign
// file says the model could not be loaded and why; the program goes on and
// nothing is recorded.
TEST_F(AppSessionTest, ALiveStartOnADamagedModelFolderSaysSoAndTheProgramGoesOn) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ASSERT_GE(pulse.addSpokenMicrophone("desk", "Desk Microphone", makeTone("damaged-tone.wav")), 0);
    ASSERT_TRUE(pulse.setDefaultSource("desk"));
    // The models the user adds: a locale the distribution's folder lacks.
    const QString root = QDir(AppPaths::modelsPath()).filePath("pocketsphinx");
    struct Case {
        const char* folder;
        const char* file;
        std::function<void(const QString&)> damage;
    };
    const QList<Case> cases{
        {"en-gb", "mdef", [](const QString& f) { truncateFile(QDir(f).filePath("mdef"), 1500000); }},
        {"en-au", "transition_matrices",
         [](const QString& f) { truncateFile(QDir(f).filePath("transition_matrices"), 1000); }},
        {"en-in", "feature_transform",
         [](const QString& f) { writeGarbage(QDir(f).filePath("feature_transform"), 4000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString acoustic = copyRecognizerModel(root, c.folder, c.damage);
        if (acoustic.isEmpty())
            GTEST_SKIP() << "the en-us recognizer model is not installed";
        const QString locale = PocketsphinxModels::localeOfFolder(c.folder);
        const auto vm = newLiveSession(session(), [&](RProject& p) {
            p.engine = TranscribeEngine::apple;
            p.modelApple = locale;
            p.recordSource = RecordSource::mic;
            p.recordTranscribe = true;
        });
        ASSERT_TRUE(vm);
        vm->checkMicrophoneAuthorization();
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
        EXPECT_EQ(closer.alertTexts().first(),
                  Texts::textTheLiveModelCouldNotBeLoaded1().arg(
                      Texts::textTheModelFile1In2IsMissingOrDamaged().arg(c.file, acoustic)));
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
            << closer.alertsNotTellingAFailure().join(u'|').toStdString();
        EXPECT_NE(vm->streamState(), StreamState::capturing);
        EXPECT_FALSE(vm->recording());
        EXPECT_TRUE(recordFiles(vm->project.projectId).isEmpty());
    }
}

// A live session's model ticks every second while it records: the options
// column of its project and its live editor keep what they show as it was.
// Each icon drawn anew would be scaled again at its next paint and kept in the
// pixmap cache, each menu made anew left its old choice group behind: about
// 3 MiB a minute of a session, for as long as it ran.
TEST_F(AppSessionTest, ALiveSessionsTicksLeaveTheIconsAndMenusOfItsViewsAsTheyWere) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ASSERT_GE(pulse.addSpokenMicrophone("desk", "Desk Microphone"), 0);
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const auto vm = newLiveSession(session(), [](RProject& p) {
        p.engine = TranscribeEngine::importFromMedia;
        p.recordSource = RecordSource::mic;
        p.recordTranscribe = false;
        p.recordMonitor = true;
    });
    ASSERT_TRUE(vm);
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({vm->project.projectId});
    ProjectOptionsColumn* column = session().projectArea()->optionsColumn();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* host : column->findChildren<StreamControlViewWrapper*>())
                if (host->isVisibleTo(column) && host->projectId() == vm->project.projectId)
                    return true;
            return false;
        },
        30000));
    AppLiveEditor::OpenRequest request;
    request.record = vm;
    StreamProjectEditorWin* live =
        session().liveEditor().open(*ObjectStore::object<RProject>(vm->project.projectId), request);
    ASSERT_TRUE(live);
    session().mainWindow().show();
    QTest::qWait(300);

    // Every window of the program: the main window with the options column
    // and the live editor's tab, and any other.
    const auto icons = [] {
        QStringList keys;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->icon().isNull())
                keys << QString::fromLatin1(button->metaObject()->className()) + u' ' + button->objectName() + u'=' +
                            QString::number(button->icon().cacheKey());
        for (QSystemTrayIcon* tray : qApp->findChildren<QSystemTrayIcon*>())
            keys << QStringLiteral("tray=") + QString::number(tray->icon().cacheKey());
        return keys;
    };
    const auto groups = [] {
        qsizetype n = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            n += window->findChildren<QActionGroup*>().size();
        return n;
    };
    // Before the start and while it records.
    for (const bool recording : {false, true}) {
        SCOPED_TRACE(recording ? "recording" : "before the start");
        if (recording) {
            ModalCloser closer(true);
            vm->startStream();
            ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::capturing; }, 30000))
                << closer.alertTexts().join("|").toStdString();
            QTest::qWait(1500);
        }
        const QStringList iconsBefore = icons();
        const qsizetype groupsBefore = groups();
        ASSERT_FALSE(iconsBefore.isEmpty());
        // The session's clock, and the rows its editor is told of.
        for (int tick = 0; tick < 20; ++tick) {
            emit vm->changed();
            if (TaskEditorViewModel* editor = vm->taskEditorViewModel.data()) {
                emit editor->rowsChanged();
                emit editor->changed();
            }
            QTest::qWait(20);
        }
        QStringList redrawn = icons();
        redrawn.removeIf([&](const QString& key) { return iconsBefore.contains(key); });
        EXPECT_TRUE(redrawn.isEmpty()) << "icons drawn anew: " << redrawn.join(u' ').toStdString();
        EXPECT_EQ(groups(), groupsBefore);
    }
    vm->stopRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
}

} // namespace

// The Files list of the live editor while its file is recorded: every action
// of its bar, of its menu and of the file's row, used on the file being
// written, leaves the recording running into a file that goes on growing;
// those that would touch the file say why they do nothing. After the stop
// the file is whole and listed.
TEST_F(AppSessionTest, TheFilesListLeavesTheFileBeingRecordedAloneAndSaysWhy) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    DesktopGate::setHandlerForTesting([](DesktopGate::Request, const QStringList&) { return true; });
    ModalCloser closer(true);
    const qsizetype projectsBefore = ObjectStore::objects<RProject>().size() + 1;
    const auto vm = recordMicrophone(session(), pulse, "files");
    ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
    StreamProjectEditorWin* live = nullptr;
    for (StreamProjectEditorWin* win : session().liveEditor().windows())
        if (&win->recordViewModel() == vm.get())
            live = win;
    ASSERT_TRUE(live);
    live->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(live, kWindowWaitMs));
    live->taskEditor()->inspectorView = InspectorViewObject::files;
    emit live->taskEditor()->changed();
    StreamFileListView* list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            list = live->findChild<StreamFileListView*>();
            return list && list->table()->rowCount() == 1;
        },
        30000));
    ASSERT_EQ(recordFiles(vm->project.projectId).size(), 1);
    const RFile file = recordFiles(vm->project.projectId).first();
    ASSERT_EQ(file.state, RFileState::recording);
    RecordFileListVM* files = RecordFileListVM::of(*vm);
    ASSERT_TRUE(files);

    // What each action does to a file being written: refused with a word, or
    // left to do what touches no file.
    const QMap<QString, bool> refused{
        {"filesViewRows", false}, {"filesPlay", true},  {"filesSave", true},    {"filesConvert", true},
        {"filesDelete", true},    {"filesMerge", true}, {"filesReveal", false}, {"fileViewText", false},
        {"fileViewRows", false},  {"fileMark", false},
    };
    const auto barButton = [&](const QString& name) { return list->actionBar()->findChild<QToolButton*>(name); };
    const auto select = [&] {
        list->table()->clearSelection();
        list->table()->selectRow(0);
        return QTest::qWaitFor([&] { return barButton("filesDelete") != nullptr; }, 10000);
    };
    QStringList walked;
    const auto check = [&](const QString& name, const std::function<void()>& use) {
        SCOPED_TRACE(name.toStdString());
        walked << name;
        ASSERT_TRUE(refused.contains(name)) << "an action not in the table";
        const qint64 sizeBefore = QFileInfo(file.url).size();
        closer.restart(true);
        use();
        if (refused.value(name)) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 10000));
            EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textTheFileIsStillBeingWrittenStopItsRecordingFi()});
            EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
                << closer.alertsNotTellingAFailure().join(u'|').toStdString() << "a refusal carries the error icon";
        } else {
            QTest::qWait(200); // its queued turn
            EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
        }
        EXPECT_EQ(vm->streamState(), StreamState::capturing);
        const auto project = ObjectStore::object<RProject>(vm->project.projectId);
        ASSERT_TRUE(project);
        EXPECT_TRUE(project->streams.keys().contains(file.id));
        EXPECT_EQ(ObjectStore::object<RFile>(file.id)->state, RFileState::recording);
        EXPECT_EQ(ObjectStore::objects<RProject>().size(), projectsBefore) << "a project was added";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(file.url).size() > sizeBefore; }, 15000))
            << "the recording no longer grows";
    };
    // The bar's buttons, as a person clicks them.
    ASSERT_TRUE(select());
    QStringList barNames;
    for (QToolButton* button : list->actionBar()->findChildren<QToolButton*>())
        barNames << button->objectName();
    ASSERT_FALSE(barNames.isEmpty());
    for (const QString& name : barNames) {
        ASSERT_TRUE(select());
        QToolButton* button = barButton(name);
        ASSERT_TRUE(button);
        if (!button->isEnabled())
            continue;
        check(name, [&] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    // The table's menu: the same actions and those only it holds.
    ASSERT_TRUE(select());
    QMenu tableMenu;
    StreamFilesActions::fillMenu(*files, tableMenu);
    for (QAction* item : tableMenu.actions())
        if (!item->isSeparator() && item->isEnabled() && !walked.contains(item->objectName()))
            check(item->objectName(), [&] { item->trigger(); });
    // The file's row in the live editor's sidebar.
    ASSERT_TRUE(StreamOptionsRows::recordFileRow);
    std::unique_ptr<QWidget> row(StreamOptionsRows::recordFileRow(file, *vm, live));
    auto* fileRow = qobject_cast<StreamFileSideBarView*>(row.get());
    ASSERT_TRUE(fileRow);
    std::unique_ptr<QMenu> rowMenu(fileRow->makeContextMenu(live));
    for (QAction* item : rowMenu->actions())
        if (!item->isSeparator() && item->isEnabled())
            check(item->objectName(), [&] { item->trigger(); });
    EXPECT_TRUE(walked.contains("filesDelete") && walked.contains("filesConvert") && walked.contains("filesPlay"))
        << walked.join(",").toStdString();
    DesktopGate::setHandlerForTesting({});

    closer.restart(true);
    vm->stopRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    const RFile finished = *ObjectStore::object<RFile>(file.id);
    EXPECT_EQ(finished.state, RFileState::inited);
    EXPECT_GT(finished.fileSize, 0);
    EXPECT_EQ(finished.fileSize, QFileInfo(finished.url).size());
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
}

namespace {

// The live editor window of the session; none when it has none open.
StreamProjectEditorWin* liveEditorOf(AppSession& app, const RecordViewModel& vm) {
    for (StreamProjectEditorWin* win : app.liveEditor().windows())
        if (&win->recordViewModel() == &vm && !win->isClosed())
            return win;
    return nullptr;
}

} // namespace

// Each way a person closes a live editor that records asks first, as Quit
// does: declined, the recording goes on and the editor stays; accepted, the
// editor goes and the recording is finished into a whole file.
TEST_F(AppSessionTest, ClosingALiveEditorThatRecordsAsksAsQuitDoes) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    MainWin& main = session().mainWindow();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, kWindowWaitMs));
    EditorTabHost* host = main.tabHost();
    ASSERT_TRUE(host);
    struct Case {
        const char* name;
        // Makes the live editor as the case wants it and closes it as a person does.
        std::function<void(StreamProjectEditorWin&)> close;
    };
    const auto frameClose = [](QWidget* window) {
        // What the frame's close button does: the window system's close
        // reaches the window's handle, not a close the program asks for.
        ASSERT_TRUE(window->windowHandle());
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
    };
    const QList<Case> cases{
        {"the tab's close button",
         [host](StreamProjectEditorWin& win) {
             const int index = host->indexOf(&win);
             ASSERT_GE(index, 0) << "not a tab";
             emit host->tabCloseRequested(index);
         }},
        {"Close in the Window menu",
         [host, &main](StreamProjectEditorWin& win) {
             host->setCurrentWidget(&win);
             QAction* close = nullptr;
             for (QAction* action : main.findChildren<QAction*>())
                 if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_W))
                     close = action;
             ASSERT_TRUE(close);
             close->trigger();
         }},
        {"the frame of the tab's own window",
         [host, frameClose](StreamProjectEditorWin& win) {
             const QString key = win.property("pageKey").toString();
             host->detachPage(key);
             QWidget* window = host->windowOf(key);
             ASSERT_TRUE(window);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWindowWaitMs));
             frameClose(window);
         }},
        {"the frame of the live editor's window",
         [frameClose](StreamProjectEditorWin& win) {
             win.moveOutOfMainWindowTabs();
             ASSERT_TRUE(QTest::qWaitFor([&] { return win.isWindow() && win.isVisible(); }, 10000));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&win, kWindowWaitMs));
             frameClose(&win);
         }},
        {"the tiny panel's close button",
         [](StreamProjectEditorWin& win) {
             if (win.recordViewModel().winMode != RecordWinMode::tiny)
                 win.recordViewModel().switchWinMode();
             QToolButton* close = nullptr;
             ASSERT_TRUE(QTest::qWaitFor(
                 [&] {
                     close = win.findChild<QToolButton*>(QStringLiteral("tinyClose"));
                     return close && close->isVisible();
                 },
                 10000));
             QTest::mouseClick(close, Qt::LeftButton);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalCloser closer(false);
        const auto vm = recordMicrophone(session(), pulse, QStringLiteral("closing%1").arg(++n));
        ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
        StreamProjectEditorWin* win = liveEditorOf(session(), *vm);
        ASSERT_TRUE(win);
        const QPointer<StreamProjectEditorWin> alive(win);
        c.close(*win);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.seen().isEmpty(); }, 10000)) << "closed without asking";
        EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textClosingWillStopTheRunningRecording()});
        QTest::qWait(300); // a close that went on regardless
        EXPECT_EQ(vm->streamState(), StreamState::capturing);
        ASSERT_TRUE(alive);
        EXPECT_FALSE(alive->isClosed());

        closer.restart(true);
        c.close(*alive);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
        EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textClosingWillStopTheRunningRecording()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !liveEditorOf(session(), *vm); }, 10000));
        const QList<RFile> files = recordFiles(vm->project.projectId);
        ASSERT_EQ(files.size(), 1);
        EXPECT_GT(files.first().fileSize, 0);
        EXPECT_EQ(files.first().fileSize, QFileInfo(files.first().url).size());
    }
}

// Recordings stopped at once or after 0.2 s: one that holds no sound is not
// listed as a file that cannot be played, and the user is told why; one that
// holds sound is listed whole. No listed file is empty.
TEST_F(AppSessionTest, ARecordingTooShortToHoldSoundIsNotListedAndTheUserIsTold) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    struct Case {
        const char* name;
        int lengthMs; // how long it records before Stop
    };
    for (const Case& c : {Case{"stopped at once", 0}, Case{"stopped after 0.2 s", 200}}) {
        SCOPED_TRACE(c.name);
        ModalCloser closer(true);
        const auto vm = recordMicrophone(session(), pulse, QString::fromLatin1(c.name).replace(' ', '-'));
        ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
        if (c.lengthMs > 0)
            QTest::qWait(c.lengthMs); // the recording's own length
        vm->stopRecording();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
        QList<RFile> listed;
        for (const RFile& file : recordFiles(vm->project.projectId))
            if (!file.deleted && ObjectStore::object<RProject>(vm->project.projectId)->streams.keys().contains(file.id))
                listed << file;
        if (listed.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 10000));
            EXPECT_EQ(closer.alertTexts(), QStringList{Texts::textTheRecordingWasTooShortToHoldAnySoundNoFileW()});
            EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
                << closer.alertsNotTellingAFailure().join(u'|').toStdString() << "no file written is a failure";
            EXPECT_TRUE(QDir(vm->project.makeProjectFolder()).entryList({"stream_*"}, QDir::Files).isEmpty());
        } else {
            ASSERT_EQ(listed.size(), 1);
            EXPECT_GT(listed.first().fileSize, 0);
            EXPECT_EQ(listed.first().fileSize, QFileInfo(listed.first().url).size());
            EXPECT_GT(listed.first().audioLen, 0);
            EXPECT_GT(MediaKit::mediaDuration(listed.first().url), 0);
            EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
        }
    }
}

// Stop and Start pressed again and again in the live editor, each Start
// 0.3 s after the Stop: the Start is taken once the stop is done, or the
// press meets the stopping control shown in its place; a shown Start always
// starts. No recording is lost and every one is whole, and the writers' and
// captures' threads end each time (a thread that waited for itself ended the
// program here).
TEST_F(AppSessionTest, StopAndStartAgainAndAgainLoseNoStartAndKeepEveryRecording) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ModalCloser closer(true);
    const auto vm = recordMicrophone(session(), pulse, "again");
    ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
    StreamStartStopButtonView* row = liveEditorRow(session(), *vm);
    ASSERT_TRUE(row);
    row->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(row->window(), kWindowWaitMs));
    const auto button = [row](const char* name) { return row->findChild<QPushButton*>(QString::fromLatin1(name)); };
    const auto press = [row](QPushButton* b) { clickAt(row->window(), b->mapToGlobal(b->rect().center())); };
    int started = 1;
    int refusedShown = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return vm->streamState() == StreamState::capturing && button("streamStopButton")->isVisible(); },
            30000));
        QTest::qWait(300 + 150 * (round % 3)); // the recording's own length
        press(button("streamStopButton"));
        ASSERT_NE(vm->streamState(), StreamState::capturing) << "the Stop was not taken";
        QTest::qWait(300); // the person's pause before Start
        if (!button("streamStartButton")->isVisible()) {
            // Not yet: what stands there says so, and a press on it starts nothing.
            QPushButton* stopping = button("streamStoppingButton");
            ASSERT_TRUE(stopping->isVisible());
            EXPECT_EQ(stopping->findChild<QLabel*>(QStringLiteral("text"))->text(), Texts::textStopping());
            press(stopping);
            ++refusedShown;
            ASSERT_TRUE(QTest::qWaitFor([&] { return button("streamStartButton")->isVisible(); }, 30000));
        }
        QPushButton* start = button("streamStartButton");
        ASSERT_TRUE(start->isEnabled());
        press(start);
        ++started;
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::capturing; }, 30000))
            << "a shown Start was lost";
    }
    QTest::qWait(500);
    press(button("streamStopButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    const QList<RFile> files = recordFiles(vm->project.projectId);
    ASSERT_EQ(files.size(), started);
    for (const RFile& file : files) {
        SCOPED_TRACE(file.url.toStdString());
        EXPECT_EQ(file.state, RFileState::inited);
        EXPECT_GT(file.fileSize, 0);
        EXPECT_EQ(file.fileSize, QFileInfo(file.url).size());
        EXPECT_GT(file.audioLen, 0);
    }
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
    RecordProperty("startsMetByTheStoppingControl", refusedShown);
}

namespace {

// One Deepgram result as the streaming endpoint sends it.
QString deepgramLiveResult(const QString& transcript, bool isFinal) {
    return QStringLiteral(R"({"is_final":%1,"channel":{"alternatives":[{"transcript":"%2"}]}})")
        .arg(isFinal ? "true" : "false", transcript);
}

} // namespace

// A Stop the person asks for never ends in an alert, on any live engine and
// at any moment: right after the start, while the service is still being
// reached, and while its answers come; the stop holds (nothing starts again)
// and the service's connection is closed.
TEST_F(AppSessionTest, AStopThePersonAsksForEndsInNoAlertOnAnyLiveEngine) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ASSERT_GE(pulse.addSpokenMicrophone("stopmic", "Desk Microphone", makeTone("stopmic-tone.wav")), 0);
    ASSERT_TRUE(pulse.setDefaultSource("stopmic"));
    ASSERT_TRUE(addDesktopEntry("tone", "Tone Player") && pulse.playTone("tone", "tone", 440));

    // The realtime service, answering every few audio blocks once a session is asked for.
    RealtimeStubServer realtime;
    ASSERT_TRUE(realtime.listen());
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    SettingsStore::write(SettingsKey::openai_realtime_api_url, realtime.url().toString());
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    realtime.answerAudio(5, [](int answer, qint64) { return QString("Answer %1").arg(answer); });

    // Deepgram's streaming endpoint on the loopback, in the launch's own
    // engine list: a result every 100 ms on every open stream.
    QWebSocketServer deepgram(QStringLiteral("deepgram"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(deepgram.listen(QHostAddress::LocalHost));
    QList<QPointer<QWebSocket>> streams;
    QObject::connect(&deepgram, &QWebSocketServer::newConnection,
                     [&] { streams << QPointer<QWebSocket>(deepgram.nextPendingConnection()); });
    QTimer results;
    int said = 0;
    QObject::connect(&results, &QTimer::timeout, [&] {
        ++said;
        for (const QPointer<QWebSocket>& s : streams)
            if (s && s->state() == QAbstractSocket::ConnectedState)
                s->sendTextMessage(deepgramLiveResult(QString("words %1").arg(said), said % 3 == 0));
    });
    results.start(100);
    RecordServices& services = session().recording().registry().services();
    DeepgramLiveEngine loopbackDeepgram(services.port, services.clock,
                                        QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(deepgram.serverPort())));
    LiveEngine* launchDeepgram = services.engines[TranscribeEngine::deepgram];
    services.engines[TranscribeEngine::deepgram] = &loopbackDeepgram;
    const auto restore = qScopeGuard([&] { services.engines[TranscribeEngine::deepgram] = launchDeepgram; });
    SettingsStore::write(SettingsKey::deepgram_api_token, QStringLiteral("live-key"));

    // The whisper.cpp engine on a model with no weights: it loads and runs.
    const RModel model = downloadedTinyModel(QStringLiteral("tiny-stop-test"));
    ASSERT_FALSE(model.modelKey.isEmpty());
    // The Whisper variant on a ggml model without tensors, and Parakeet on the
    // generated test model when the build could make one.
    const QString wkFolder = *WhisperKitModels::modelFolderPath(QStringLiteral("stop-wk"));
    ASSERT_TRUE(QDir().mkpath(wkFolder));
    ASSERT_TRUE(TinyWhisperModel::write(WhisperKitModels::modelFilePath(wkFolder)));
#ifdef QUILLON_PARAKEET_TEST_MODEL
    const QString pkFolder = *ParakeetRun::modelFolderPath(QStringLiteral("stop-parakeet"));
    ASSERT_TRUE(QDir().mkpath(pkFolder));
    ASSERT_TRUE(QFile::copy(QUILLON_PARAKEET_TEST_MODEL, QDir(pkFolder).filePath(ParakeetEngine::kModelFileName)));
#endif

    enum class Moment { atOnce, whileReaching, whileAnswering };
    struct Case {
        const char* name;
        TranscribeEngine engine;
        Moment moment;
    };
    std::vector<Case> cases = {
        {"whisper.cpp, right after the start", TranscribeEngine::localWhisper, Moment::atOnce},
        {"whisper.cpp, while recording", TranscribeEngine::localWhisper, Moment::whileAnswering},
        {"system recognizer, right after the start", TranscribeEngine::apple, Moment::atOnce},
        {"system recognizer, while recording", TranscribeEngine::apple, Moment::whileAnswering},
        {"Deepgram, right after the start", TranscribeEngine::deepgram, Moment::atOnce},
        {"Deepgram, while results come", TranscribeEngine::deepgram, Moment::whileAnswering},
        {"realtime, while the service is reached", TranscribeEngine::openAIRealtimeAPI, Moment::whileReaching},
        {"realtime, while answers come", TranscribeEngine::openAIRealtimeAPI, Moment::whileAnswering},
        {"Whisper variant, right after the start", TranscribeEngine::whisperkit, Moment::atOnce},
        {"Whisper variant, while recording", TranscribeEngine::whisperkit, Moment::whileAnswering},
    };
#ifdef QUILLON_PARAKEET_TEST_MODEL
    cases.push_back({"Parakeet, right after the start", TranscribeEngine::parakeet, Moment::atOnce});
    cases.push_back({"Parakeet, while recording", TranscribeEngine::parakeet, Moment::whileAnswering});
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModalCloser closer(true);
        realtime.onConnect(c.moment == Moment::whileReaching ? QStringList()
                                                             : QStringList{RealtimeStubServer::sessionCreated()});
        const bool program = c.engine == TranscribeEngine::openAIRealtimeAPI;
        QWidget options;
        const auto vm = newLiveSession(session(), [&](RProject& p) {
            p.engine = c.engine;
            p.recordSource = program ? RecordSource::pureAudioApp : RecordSource::mic;
            p.recordTranscribe = true;
            p.lang = QStringLiteral("en");
            p.model = Link<RModel>::to(model);
            p.modelApple = QStringLiteral("en_US");
            p.modelWK = QStringLiteral("stop-wk");
            p.modelParakeet = QStringLiteral("stop-parakeet");
        });
        ASSERT_TRUE(vm);
        if (program) {
            ASSERT_TRUE(pickProgram(*vm, options, "Tone Player"));
        } else {
            vm->checkMicrophoneAuthorization();
        }
        const int connectionsBefore = realtime.connections();
        const qsizetype streamsBefore = streams.size();
        vm->startStream();
        switch (c.moment) {
        case Moment::atOnce:
            break;
        case Moment::whileReaching:
            ASSERT_TRUE(QTest::qWaitFor([&] { return realtime.connections() == connectionsBefore + 1; }, 30000));
            QTest::qWait(300); // the session is asked for, and no answer comes
            ASSERT_EQ(vm->streamState(), StreamState::realtimeAPIConnecting);
            break;
        case Moment::whileAnswering: {
            const QString taskId = vm->task.taskId;
            ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::capturing; }, 30000))
                << closer.alertTexts().join("|").toStdString();
            if (c.engine == TranscribeEngine::deepgram || program) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !rowTexts(taskId).isEmpty(); }, 30000));
            } else {
                QTest::qWait(1500); // a moment of sound heard
            }
            break;
        }
        }
        ASSERT_TRUE(closer.alertTexts().isEmpty())
            << "before the stop: " << closer.alertTexts().join("|").toStdString();
        vm->stopRecording();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000))
            << int(vm->streamState());
        if (program && c.moment != Moment::atOnce) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return realtime.hasDisconnected(connectionsBefore + 1); }, 30000));
        }
        if (c.engine == TranscribeEngine::deepgram && streams.size() > streamsBefore) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !streams.last() || streams.last()->state() == QAbstractSocket::UnconnectedState; },
                30000));
        }
        // Longer than the realtime client gathers its alerts and the model
        // loads and warm-ups take: an alert or a start caused by the stop
        // would have come.
        QTest::qWait(1500);
        EXPECT_EQ(vm->streamState(), StreamState::finished);
        EXPECT_FALSE(vm->recording());
        // A stop at once may leave a file without sound, which is not kept
        // and said so: what the stop asked for, not a fault of the engine.
        QStringList alerts = closer.alertTexts();
        if (c.moment == Moment::atOnce)
            alerts.removeAll(Texts::textTheRecordingWasTooShortToHoldAnySoundNoFileW());
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join("|").toStdString();
        EXPECT_EQ(realtime.connections(), connectionsBefore + (program ? 1 : 0));
        if (c.moment != Moment::whileAnswering)
            continue;
        // Started again, the session records again, and stops again quietly
        // (a whisper.cpp start after a stop once found its context gone).
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::capturing; }, 30000))
            << closer.alertTexts().join("|").toStdString();
        QTest::qWait(500);
        vm->stopRecording();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
        QTest::qWait(1000);
        EXPECT_TRUE(closer.alertTexts().isEmpty()) << "again: " << closer.alertTexts().join("|").toStdString();
    }
    SettingsStore::write(SettingsKey::deepgram_api_token, QString());
}

// While the realtime service is being reached, first or again after a lost
// connection, the live editor's Stop and the tiny panel's button give it up
// at once: no alert (the connection's time limit is short here, so its alert
// would come), the socket closed, and nothing connects or records later. A
// stop asked while the recording stops for its restart ends the restart too.
TEST_F(AppSessionTest, AStopWhileTheRealtimeServiceIsReachedOrReachedAgainEndsTheAttemptQuietly) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    RealtimeStubServer stub;
    ASSERT_TRUE(stub.listen());
    stub.answerAudio(5, [](int answer, qint64) { return QString("Answer %1").arg(answer); });
    Realtime::OpenAIRealtimeManager& manager = Realtime::OpenAIRealtimeManager::shared();
    manager.setWarmupTimeoutMs(1500);
    QStyleHints* hints = QGuiApplication::styleHints();
    const int doubleClick = hints->mouseDoubleClickInterval();
    const auto restore = qScopeGuard([&] {
        manager.setWarmupTimeoutMs(Realtime::OpenAIRealtimeManager::kDefaultWarmupTimeoutMs);
        hints->setMouseDoubleClickInterval(doubleClick);
    });

    enum class Moment { firstReach, reachAgain, stoppingForTheRestart };
    enum class Way { editorStop, tinyButton, session };
    const struct {
        const char* name;
        Moment moment;
        Way way;
    } cases[] = {
        {"first reach, the live editor's Stop", Moment::firstReach, Way::editorStop},
        {"first reach, the tiny panel's button", Moment::firstReach, Way::tinyButton},
        {"reached again after a drop, the live editor's Stop", Moment::reachAgain, Way::editorStop},
        {"reached again after a drop, the tiny panel's button", Moment::reachAgain, Way::tinyButton},
        {"stopping for the restart after a drop", Moment::stoppingForTheRestart, Way::session},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModalCloser closer(true);
        const bool drop = c.moment != Moment::firstReach;
        stub.onConnect(drop ? QStringList{RealtimeStubServer::sessionCreated()} : QStringList());
        // The restart's stop lasts the press interval at least: long enough
        // here for the press meant to land in it.
        hints->setMouseDoubleClickInterval(c.moment == Moment::stoppingForTheRestart ? 5000 : doubleClick);
        QWidget options;
        const auto vm = realtimeProgramSession(session(), pulse, stub, options);
        ASSERT_TRUE(vm);
        ASSERT_TRUE(session().liveEditor().open(vm->project));
        StreamStartStopButtonView* row = liveEditorRow(session(), *vm);
        ASSERT_TRUE(row);
        QWidget* win = row->window();
        win->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win, kWindowWaitMs));
        QToolButton* tiny = nullptr;
        if (c.way == Way::tinyButton) {
            // The editor leaves the main window's tabs for the panel.
            StreamProjectEditorWin* editor = nullptr;
            for (StreamProjectEditorWin* w : session().liveEditor().windows())
                if (&w->recordViewModel() == vm.get())
                    editor = w;
            ASSERT_TRUE(editor);
            win = editor;
            vm->switchWinMode();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    tiny = win->findChild<QToolButton*>(QStringLiteral("tinyRecord"));
                    return tiny && tiny->isVisible();
                },
                15000));
        }
        const QString taskId = vm->task.taskId;
        int connection = stub.connections() + 1;
        std::optional<StreamState> stateAtPress;
        int connectionsAtPress = 0;
        bool armed = c.moment == Moment::stoppingForTheRestart;
        QObject::connect(vm.get(), &RecordViewModel::streamStateChanged, &options, [&](StreamState state) {
            // The recording stopping for its restart: the press comes on the next turn.
            if (!armed || state != StreamState::stopping)
                return;
            armed = false;
            QTimer::singleShot(0, &options, [&] {
                stateAtPress = vm->streamState();
                connectionsAtPress = stub.connections();
                vm->stopRecording();
            });
        });
        vm->startStream();
        if (drop) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !rowTexts(taskId).isEmpty(); }, 30000))
                << closer.alertTexts().join("|").toStdString();
            // The connection goes after the next answer; the one after it is never answered.
            stub.onConnect({});
            stub.dropAfterAnswer(stub.answers() + 1);
            connection = stub.connections() + 1;
        }
        if (c.moment == Moment::stoppingForTheRestart) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return stateAtPress.has_value(); }, 30000));
            EXPECT_EQ(*stateAtPress, StreamState::stopping);
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return stub.connections() == connection && vm->streamState() == StreamState::realtimeAPIConnecting;
                },
                30000))
                << int(vm->streamState());
            QPushButton* stop = row->findChild<QPushButton*>(QStringLiteral("streamConnectingStopButton"));
            QWidget* press = c.way == Way::tinyButton ? static_cast<QWidget*>(tiny) : stop;
            ASSERT_TRUE(press);
            ASSERT_TRUE(QTest::qWaitFor([&] { return press->isVisible() && press->isEnabled(); }, 15000));
            connectionsAtPress = stub.connections();
            clickAt(win, press->mapToGlobal(press->rect().center()));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000))
            << int(vm->streamState());
        if (c.moment != Moment::stoppingForTheRestart) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return stub.hasDisconnected(connection); }, 30000));
        }
        // Past the connection's time limit and the alerts' gathering: an
        // alert, a connection or a start left running would have come.
        QTest::qWait(2500);
        EXPECT_EQ(vm->streamState(), StreamState::finished);
        EXPECT_FALSE(vm->recording());
        EXPECT_EQ(stub.connections(), connectionsAtPress);
        EXPECT_TRUE(stub.hasDisconnected(stub.connections()));
        EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
        win->close();
    }
}

// A Start that comes while a recording is stopping, by any way a person
// starts one, is refused by the session itself, which says why; none is
// kept for later and none starts a second recording. The first press after
// the stop is done starts one recording. The stop here is the tiny panel's
// button, whose second press of a double click is such a Start.
TEST_F(AppSessionTest, AStartDuringTheStopIsRefusedByTheSessionFromEveryWayToStart) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ModalCloser closer(true);
    const auto vm = recordMicrophone(session(), pulse, "refused");
    ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
    StreamStartStopButtonView* row = liveEditorRow(session(), *vm);
    ASSERT_TRUE(row);
    auto* win = qobject_cast<StreamProjectEditorWin*>(row->window());
    if (!win)
        for (StreamProjectEditorWin* w : session().liveEditor().windows())
            if (&w->recordViewModel() == vm.get())
                win = w;
    ASSERT_TRUE(win);
    vm->switchWinMode();
    QToolButton* tiny = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            tiny = win->findChild<QToolButton*>(QStringLiteral("tinyRecord"));
            return tiny && tiny->isVisible();
        },
        15000));
    QTest::qWait(1000); // a second of sound for the file
    ASSERT_EQ(vm->streamState(), StreamState::capturing);
    QStringList toasts;
    QObject::connect(vm.get(), &RecordViewModel::toastRequested, win, [&toasts](const QString& t) { toasts << t; });
    QList<StreamState> seen;
    QObject::connect(vm.get(), &RecordViewModel::streamStateChanged, win,
                     [&seen](StreamState state) { seen << state; });

    tiny->click(); // the stop
    ASSERT_EQ(vm->streamState(), StreamState::stopping);
    const struct {
        const char* name;
        std::function<void()> press;
    } ways[] = {
        {"the tiny panel's button again", [&] { tiny->click(); }},
        {"the start and stop shortcut", [&] { session().shell().toggleRecordStartOrStopShortcut(); }},
        {"the tray's live project", [&] { session().liveEditor().openFromTray(vm->project); }},
        {"the live editor's start", [&] { vm->startStream(); }},
        {"the mini status menu's start",
         [&] {
             if (win->miniStatusItem())
                 win->miniStatusItem()->startEntry()->trigger();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_EQ(vm->streamState(), StreamState::stopping) << "the stop ended before this press";
        way.press();
        EXPECT_FALSE(vm->recording());
    }
    EXPECT_FALSE(toasts.isEmpty());
    EXPECT_TRUE(toasts.contains(Texts::textStreamIsStoppingPleaseWait())) << toasts.join("|").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    // A moment for a start that one of the presses might have left behind.
    QTest::qWait(1000);
    EXPECT_EQ(seen, (QList<StreamState>{StreamState::stopping, StreamState::finished}));
    EXPECT_FALSE(vm->recording());
    EXPECT_EQ(recordFiles(vm->project.projectId).size(), 1);

    // Once stopped, one press starts one recording.
    tiny->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::capturing; }, 30000));
    QTest::qWait(1000);
    tiny->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    EXPECT_EQ(recordFiles(vm->project.projectId).size(), 2);
    EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
}

// ---- A recording's file changed from outside ------------------------------------------------------

namespace {

// A recording of the source started through the launch: the private
// server's spoken microphone, or a program playing a tone picked in the
// options; none when it could not start.
std::shared_ptr<RecordViewModel> recordSource(AppSession& app, PrivatePulseAudio& pulse, RecordSource source,
                                              const QString& name, QWidget& options) {
    if (source == RecordSource::mic)
        return recordMicrophone(app, pulse, name);
    if (!addDesktopEntry(name, name + " Player") || !pulse.playTone(name, name, 440))
        return nullptr;
    const auto vm = newLiveSession(app, [source](RProject& p) {
        p.engine = TranscribeEngine::importFromMedia;
        p.recordSource = source;
        p.recordTranscribe = false;
    });
    if (!vm || !pickProgram(*vm, options, name + " Player"))
        return nullptr;
    vm->startStream();
    return vm->streamState() == StreamState::capturing ? vm : nullptr;
}

// The project's files its list shows.
QList<RFile> listedFiles(const QString& projectId) {
    QList<RFile> listed;
    const auto project = ObjectStore::object<RProject>(projectId);
    for (const RFile& file : recordFiles(projectId))
        if (project && !file.deleted && project->streams.keys().contains(file.id))
            listed << file;
    return listed;
}

} // namespace

// The running recording's file removed, renamed, or emptied from outside (as
// a shell or a file manager does), for each source the launch records without
// a screen: the recording goes on, and Stop keeps it where the person can
// find it (put back under its name, or under the new one), lists it there as
// long as it is, and says what happened once; an emptied file keeps what was
// recorded after the emptying, listed as long as that plays, and says so.
TEST_F(AppSessionTest, ARecordingWhoseFileIsRemovedRenamedOrEmptiedFromOutsideIsKeptAndSaid) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    struct Case {
        const char* what;
        // Done to the file; the path the recording should be listed at.
        std::function<QString(const QString& path)> outside;
        std::function<QString(const QString& listedAt)> told;
    };
    const Case cases[] = {
        {"removed", [](const QString& path) { return QFile::remove(path) ? path : QString(); },
         [](const QString& at) { return Texts::textTheRecordingFileWasRemovedWhileItWasRecorded().arg(at); }},
        {"renamed",
         [](const QString& path) {
             const QString renamed = QFileInfo(path).dir().filePath("Léa's take ✓." + QFileInfo(path).suffix());
             return QFile::rename(path, renamed) ? renamed : QString();
         },
         [](const QString& at) { return Texts::textTheRecordingFileWasRenamedTo1WhileItWasRecor().arg(at); }},
        {"emptied", [](const QString& path) { return QFile::resize(path, 0) ? path : QString(); },
         [](const QString& at) { return Texts::textTheRecordingFile1WasEmptiedOrCutOutsideThePr().arg(at); }},
    };
    // Every source but the screen's, which needs a program's window to record.
    int n = 0;
    for (const auto& source : StoredEnumTables::RecordSource::entries) {
        if (source.value == RecordSource::app)
            continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(source.name) + ", " + c.what);
            ModalCloser closer(true);
            QWidget options;
            const auto vm = recordSource(session(), pulse, source.value, QStringLiteral("outside%1").arg(++n), options);
            ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
            const QString projectId = vm->project.projectId;
            ASSERT_EQ(recordFiles(projectId).size(), 1);
            const RFile file = recordFiles(projectId).first();
            // What reached the disk: the first fragments.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(file.url).size() > 8000; }, 20000));
            const QString expected = c.outside(file.url);
            ASSERT_FALSE(expected.isEmpty()) << "the change from outside could not be made";
            QTest::qWait(1500); // the recording's own length after the change
            vm->stopRecording();
            ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 10000));
            QTest::qWait(200); // a second alert would be queued behind the first
            EXPECT_EQ(closer.alertTexts(), QStringList{c.told(QDir::toNativeSeparators(expected))});
            const QList<RFile> listed = listedFiles(projectId);
            ASSERT_EQ(listed.size(), 1);
            EXPECT_EQ(listed.first().url, expected);
            EXPECT_EQ(listed.first().fileSize, QFileInfo(expected).size());
            if (QString(c.what) == "emptied")
                EXPECT_GT(MediaKit::mediaDuration(expected), 1.0) << "what was recorded after the emptying is lost";
            else
                EXPECT_GT(listed.first().audioLen, 2500) << "the recording is not whole";
            EXPECT_NEAR(MediaKit::mediaDuration(expected) * 1000, double(listed.first().audioLen), 100);
        }
    }
}

// A finished recording emptied or cut from outside is not played, made into a
// project or merged: each says so with the sizes, and nothing is added.
TEST_F(AppSessionTest, AFinishedRecordingCutFromOutsideIsNotPlayedConvertedOrMerged) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty())
        GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
    ModalCloser closer(true);
    const auto vm = recordMicrophone(session(), pulse, "cut-later");
    ASSERT_TRUE(vm) << closer.alertTexts().join("|").toStdString();
    StreamProjectEditorWin* live = liveEditorOf(session(), *vm);
    ASSERT_TRUE(live);
    // Two recordings of a second and a half.
    for (int take = 0; take < 2; ++take) {
        if (take > 0) {
            vm->startStream();
            ASSERT_EQ(vm->streamState(), StreamState::capturing);
        }
        QTest::qWait(1500); // the recording's own length
        vm->stopRecording();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vm->streamState() == StreamState::finished; }, 30000));
    }
    const QList<RFile> files = listedFiles(vm->project.projectId);
    ASSERT_EQ(files.size(), 2);
    ASSERT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join("|").toStdString();
    live->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(live, kWindowWaitMs));
    live->taskEditor()->inspectorView = InspectorViewObject::files;
    emit live->taskEditor()->changed();
    StreamFileListView* list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            list = live->findChild<StreamFileListView*>();
            return list && list->table()->rowCount() == 2;
        },
        30000));
    RecordFileListVM* filesVm = RecordFileListVM::of(*vm);
    ASSERT_TRUE(filesVm);
    const qsizetype projectsBefore = ObjectStore::objects<RProject>().size();
    struct Case {
        const char* what;
        qint64 keep; // bytes left of the first file
    };
    for (const Case& c : {Case{"emptied", 0}, Case{"cut to half", files.first().fileSize / 2}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::resize(files.first().url, c.keep));
        const QString told = Texts::textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI().arg(
            QDir::toNativeSeparators(files.first().url), Int64::byteCountFormatterText(c.keep, ByteCountStyle::file),
            Int64::byteCountFormatterText(files.first().fileSize, ByteCountStyle::file));
        // Each button as a person clicks it, with the files it acts on selected.
        for (const auto& [name, selection] : {std::pair{"filesPlay", QSet<qint64>{files.first().id}},
                                              std::pair{"filesConvert", QSet<qint64>{files.first().id}},
                                              std::pair{"filesMerge", QSet<qint64>{files[0].id, files[1].id}}}) {
            SCOPED_TRACE(name);
            closer.restart(true);
            filesVm->setSelection(selection);
            QToolButton* button = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    button = list->actionBar()->findChild<QToolButton*>(name);
                    return button && button->isEnabled();
                },
                10000));
            const qsizetype rowsBefore = recordFiles(vm->project.projectId).size();
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 10000));
            QTest::qWait(200); // a second alert would be queued behind the first
            EXPECT_EQ(closer.alertTexts(), QStringList{told});
            EXPECT_FALSE(filesVm->replayHandler().record().has_value()) << "the file is played";
            EXPECT_EQ(ObjectStore::objects<RProject>().size(), projectsBefore) << "a project was added";
            EXPECT_EQ(recordFiles(vm->project.projectId).size(), rowsBefore) << "a merge row was added";
            EXPECT_FALSE(filesVm->isMergingAudioFiles());
        }
    }
}

// The sound server's and whisper.cpp's libraries are opened the first time a
// recording needs them, not with the program. One that is damaged or missing
// then is told to the person with the loader's reason, which names the file,
// and the program goes on. The loader reads its search path once, at the
// start, so each case runs in a child process started with a folder holding
// a damaged copy of the library first in that path.
TEST_F(AppSessionTest, ARecordingWhoseLibraryCannotBeOpenedSaysWhichFileAndTheProgramGoesOn) {
    const QString broken = qEnvironmentVariable("QUILLON_BROKEN_LIBRARY");
    if (!broken.isEmpty()) {
        PrivatePulseAudio pulse;
        const bool whisper = broken.startsWith(QLatin1String("libwhisper"));
        if (whisper && !pulse.error().isEmpty())
            GTEST_SKIP() << "no private sound server: " << pulse.error().toStdString();
        if (whisper) {
            ASSERT_GE(pulse.addSpokenMicrophone("desk", "Desk Microphone", makeTone("desk-tone.wav")), 0);
        }
        const RModel model = downloadedTinyModel(QStringLiteral("tiny-missing-library"));
        ASSERT_FALSE(model.modelKey.isEmpty());
        const auto vm = newLiveSession(session(), [&](RProject& p) {
            // The programs' audio for the sound server's library; the
            // microphone through whisper.cpp for its own.
            p.engine = whisper ? TranscribeEngine::localWhisper : TranscribeEngine::importFromMedia;
            p.recordSource = whisper ? RecordSource::mic : RecordSource::pureAudioApp;
            p.recordTranscribe = whisper;
            p.lang = QStringLiteral("en");
            p.model = Link<RModel>::to(model);
        });
        ASSERT_TRUE(vm);
        if (whisper) {
            vm->checkMicrophoneAuthorization();
        }
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
        const QString reason =
            QDir(qEnvironmentVariable("LD_LIBRARY_PATH")).filePath(broken) + QStringLiteral(": invalid ELF header");
        const QString alert = closer.alertTexts().first();
        if (whisper) {
            EXPECT_TRUE(alert.contains(reason)) << alert.toStdString();
        } else {
            EXPECT_EQ(alert,
                      Texts::textTheRecordingCouldNotStart1().arg(Texts::textNoSoundServerAnswered1().arg(reason)));
        }
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
            << closer.alertsNotTellingAFailure().join(u'|').toStdString();
        EXPECT_NE(vm->streamState(), StreamState::capturing);
        // The program goes on: the next project is made and listed.
        EXPECT_TRUE(newLiveSession(session(), [](RProject&) {}));
        return;
    }
    const QTemporaryDir home;
    for (const char* library : {"libpulse.so.0", "libwhisper.so.1"}) {
        SCOPED_TRACE(library);
        const QString folder = home.filePath(QString::fromUtf8("lib's dïr %1").arg(QLatin1String(library)));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile damaged(QDir(folder).filePath(QLatin1String(library)));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder);
        environment.insert(QStringLiteral("QUILLON_BROKEN_LIBRARY"), QLatin1String(library));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=AppSessionTest."
                                    "ARecordingWhoseLibraryCannotBeOpenedSaysWhichFileAndTheProgramGoesOn")});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}
