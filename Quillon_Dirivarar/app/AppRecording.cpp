// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppRecording.h"

#include "app/AppEditorWin.h"
#include "app/AppLiveEngines.h"
#include "app/AppRecordMonitor.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "realtime/RealtimeLiveEngine.h"
#include "recording/CaptureTargets.h"
#include "recording/LiveEngineLanguage.h"
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAppAudio.h"
#include "recording/PulseAudio.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/RecordWriter.h"
#include "recording/ScreenCapture.h"
#include "recording/SessionClock.h"
#include "recording/X11ShareableContent.h"
#include "recording/views/ProcessSelectionView.h"
#include "recording/views/RecordAlertPort.h"
#include "recording/views/RecordAppSelectorView.h"
#include "recording/views/RecordAppWindowSelector.h"
#include "recording/views/ScreenShareChoiceRow.h"
#include "recording/views/StreamControlHost.h"
#include "recording/views/StreamControlOptionsView.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/StreamOptionsRows.h"
#include "shared/LogMan.h"
#include "shell/ShellPort.h"
#include "translation/ProjectTranslation.h"

#include <QLocalSocket>
#include <QPointer>
#include <QProcessEnvironment>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Where the sound server listens: PULSE_SERVER's socket when it names one,
// else the user's runtime folder (PipeWire's pulse server listens there too).
QString soundServerSocket() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString server = env.value(QStringLiteral("PULSE_SERVER"));
    // The five characters of the prefix are cut off: unix:/run/user/1000/pulse/native becomes
    // /run/user/1000/pulse/native.
    if (server.startsWith(QLatin1String("unix:")))
        return server.mid(5);
    if (server.startsWith(QLatin1Char('/')))
        return server;
    // Any other PULSE_SERVER value, such as a tcp: address, ends up here too and is not tried
    // itself. An empty result means that no socket path is known.
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/pulse/native");
}

// Asks whether the sound server takes a connection; answers on the main
// thread within a second.
void askSoundServer(std::function<void(bool)> answer) {
    const QString path = soundServerSocket();
    if (path.isEmpty()) {
        // With no path to try, the answer comes before this function returns; callers cannot count
        // on it being delayed.
        answer(false);
        return;
    }
    auto* socket = new QLocalSocket;
    // Connecting, failing and the timeout each hold a copy of `settle`, so the flag is shared
    // between the copies: the first to arrive answers and the others return.
    auto done = std::make_shared<bool>(false);
    const auto settle = [socket, done, answer](bool reachable) {
        if (*done)
            return;
        *done = true;
        // The flag is already set, so a signal raised by the abort cannot answer a second time.
        // The socket may be in the middle of its own signal here, hence deleteLater() instead of a
        // plain delete.
        socket->abort();
        socket->deleteLater();
        answer(reachable);
    };
    QObject::connect(socket, &QLocalSocket::connected, socket, [settle] { settle(true); });
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [settle] { settle(false); });
    // The socket is the timer's context, so a timeout still pending when the socket is deleted is
    // never delivered.
    QTimer::singleShot(1000, socket, [settle] { settle(false); });
    // Started last, because a local socket can connect or fail within this very call, and the
    // handlers have to be in place by then.
    socket->connectToServer(path);
}

} // namespace

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// The captures borrow `sound`, the engines borrow `port` and `clock`, and the registry stands
// below everything its services point to. The views borrow the registry and so come after it. A
// new member that the sessions use belongs above the registry.
struct AppRecording::Parts {
    Parts(MTrack& track, WorkRunner runner) : port(track), content(runner) {}
    RecordAlertPort port;
    // The microphone through the sound server, and the screen capture over
    // it, which takes its sound from there.
    PulseCaptureFactory sound;
    ScreenCaptureFactory captures{sound};
    MediaRecordWriterFactory writers;
    PulseInputDevices inputDevices;
    PulseAudioProcesses audioProcesses;
    // Displays from the screens, other programs' windows from the X server.
    X11ShareableContentSource content;
    SteadySessionClock clock;
    AppRecordMonitor monitor;
    Realtime::RealtimeLiveEngine realtime{Realtime::OpenAIRealtimeManager::shared(), port, clock};
    AppLiveEngines liveEngines{port, clock};
    std::unique_ptr<RecordSessionRegistry> registry;
    std::unique_ptr<StreamControlServices> views;
    StreamOptionsHooks optionsHooks;
    LiveEngineLanguage engineLanguage;
};

AppRecording::AppRecording(GlobalViewModel& global, MTrack& track, WorkRunner runner)
    : m_global(global), m_parts(std::make_unique<Parts>(track, runner)) {
    // Gathers references and pointers into m_parts, which keeps owning the objects. The devices,
    // alerts and engines are all entered before the registry is built from it; the empty braces
    // leave the last listed field at its default.
    RecordServices services{
        global, m_parts->port, m_parts->captures, m_parts->writers, m_parts->content, m_parts->clock, {}};
    services.inputDevices = &m_parts->inputDevices;
    services.audioProcesses = &m_parts->audioProcesses;
    services.monitorAlerts = &m_parts->monitor;
    services.engines[TranscribeEngine::openAIRealtimeAPI] = &m_parts->realtime;
    m_parts->liveEngines.registerIn(services);
    m_parts->registry = std::make_unique<RecordSessionRegistry>(services);
    // This hook and the next capture `this`, so the destructor has to clear them before the parts
    // go.
    m_global.registerDefaultInputDeviceListener = [this](std::function<void(const QString&)> changed) {
        return m_parts->inputDevices.registerDefaultInputDeviceListener(std::move(changed));
    };
    m_global.projectDeleting = [this](const QString& projectId) { m_parts->registry->projectDeleting(projectId); };
}

AppRecording::~AppRecording() {
    // The views' services are withdrawn first, while m_parts still owns the object behind the
    // pointer. The two hooks follow, so that the global model cannot call into a destroyed
    // registry.
    setStreamControlServices(nullptr);
    m_global.projectDeleting = {};
    m_global.registerDefaultInputDeviceListener = {};
}

void AppRecording::attachViews(AppEditorWin& editors, std::function<void(const StreamEditorOpening&)> openEditor,
                               QWidget* mainWindow) {
    // Taken by reference from the editors, so the editors' services must exist before this call.
    const ProjectEditorServices& project = editors.services().session.project;
    m_parts->views = std::make_unique<StreamControlServices>(
        StreamControlServices{*m_parts->registry,
                              m_global,
                              project,
                              EditorServices{editors, project.clock, editors.neighbours()},
                              std::move(openEditor),
                              askSoundServer,
                              [window = QPointer<QWidget>(mainWindow)] {
                                  if (window)
                                      window->lower();
                              },
                              {},
                              {}});
    // Needs m_parts->views, so it cannot run earlier. It also comes before the services are
    // published on the next line, so whoever finds them there finds both view factories filled in.
    attachOptions();
    setStreamControlServices(m_parts->views.get());
    installProcessPicker();
    StreamOptionsRows::appPicker = [](RecordViewModel& session, QWidget* parent) -> QWidget* {
        return new RecordAppSelectorView(session, parent);
    };
    StreamOptionsRows::windowPicker = [](RecordViewModel& session, bool isInStreamTopToolbar,
                                         QWidget* parent) -> QWidget* {
        // The desktop's screen-sharing dialog chooses on Wayland.
        if (screenSharedThroughPortal())
            return new ScreenShareChoiceRow(session, parent);
        return new RecordAppWindowSelector(session, isInStreamTopToolbar, false, parent);
    };
}

std::shared_ptr<RecordViewModel> AppRecording::sharedSession(RecordViewModel& vm) const {
    // Finding a session under the project's id is not enough: a live editor may run its own
    // session for the same project. Only when the addresses match does the caller get a share in
    // the registry's session.
    if (auto shared = m_parts->registry->find(vm.project.projectId); shared.get() == &vm)
        return shared;
    // A live editor's own session: the view that asks holds it for longer
    // than the row or options it makes, so they borrow it.
    return std::shared_ptr<RecordViewModel>(std::shared_ptr<RecordViewModel>(), &vm);
}

void AppRecording::attachOptions() {
    StreamControlServices& views = *m_parts->views;
    views.sourcePicker = [this](RecordViewModel& vm, QWidget* parent) -> QWidget* {
        return makeStreamSourcePicker(sharedSession(vm), parent);
    };
    // The hooks are read when an options view is made, not here, so a setOptionsHooks() that comes
    // after attachViews() still reaches the views made from then on.
    views.options = [this](RecordViewModel& vm, TaskEditorViewModel* editor, bool isInMainSidebar, bool isInBatchSet,
                           QWidget* parent) -> QWidget* {
        return new StreamControlOptionsView(*m_parts->views, sharedSession(vm), editor, true, isInMainSidebar,
                                            isInBatchSet, m_parts->optionsHooks, parent);
    };
}

void AppRecording::setOptionsHooks(const StreamOptionsHooks& hooks) {
    m_parts->optionsHooks = hooks;
}

namespace {

// The options of a preset's editing project own their session, which goes with them.
class PresetEditorOptions : public QWidget {
public:
    PresetEditorOptions(StreamControlServices& services, std::shared_ptr<RecordViewModel> vm,
                        const StreamOptionsHooks& hooks, QWidget* parent)
        : QWidget(parent), m_vm(std::move(vm)) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new StreamControlOptionsView(services, m_vm, nullptr, false, false, false, hooks, this));
    }
    ~PresetEditorOptions() override {
        // Left to QWidget's destructor, the children would go only after this body and after m_vm.
        // Deleting them first means the options view is gone before its session releases its
        // resources.
        qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        m_vm->releaseResources();
    }

private:
    std::shared_ptr<RecordViewModel> m_vm;
};

} // namespace

QWidget* AppRecording::makePresetEditorOptions(const QString& projectId, QWidget* parent) {
    const auto project = ObjectStore::object<RProject>(projectId);
    // The views' services are null until attachViews() has run, and the id may be unknown to the
    // store; both give no widget.
    if (!project || !m_parts->views)
        return nullptr;
    // Not the registry's: editing a preset never touches a live project's session.
    auto vm = std::make_shared<RecordViewModel>(m_parts->registry->services(), *project, RecordWinMode::normal, false);
    // The session is moved into the widget, so closing the preset's options ends it.
    return new PresetEditorOptions(*m_parts->views, std::move(vm), m_parts->optionsHooks, parent);
}

ProjectOptionsColumn::OptionsFactory AppRecording::optionsFactory(ProjectOptionsColumn::OptionsFactory others) {
    return [others = std::move(others)](const QString& projectId, QWidget* parent) -> QWidget* {
        // The kind is looked up at each call, since one factory serves all projects. An id the
        // store does not know goes to `others` like any project that is not live, and gives null
        // when there is no such factory.
        const auto project = ObjectStore::object<RProject>(projectId);
        if (project && project->fileKind == ProjectFileKind::stream)
            return makeStreamControlHost(projectId, false, parent);
        return others ? others(projectId, parent) : nullptr;
    };
}

void AppRecording::setTranslationPreferencesOpener(std::function<void()> open) {
    m_parts->port.openPreferencesOnTranslation = std::move(open);
}

void AppRecording::setLiveTranslation(ProjectTranslation* translation) {
    // A reference, so that the assignments below change the registry's own services and not a
    // copy.
    auto& translateRows = m_parts->registry->services().translateRows;
    if (!translation) {
        translateRows = {};
        return;
    }
    // Captures the bare pointer, so the hook must be emptied with a null call before the
    // translation is destroyed.
    translateRows = [translation](TaskEditorViewModel& editor, const QList<RSubtitle>& rows, const RProject& project,
                                  std::function<void()> done) {
        translation->translateLiveRows(editor, rows, project, std::move(done));
    };
}

void AppRecording::setRealtimeTestWindowOpener(std::function<void()> open) {
    m_parts->port.openRealtimeTestWindow = std::move(open);
}

RecordSessionRegistry& AppRecording::registry() {
    return *m_parts->registry;
}

AppRecordMonitor& AppRecording::monitor() {
    return m_parts->monitor;
}
