// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppRecording.h"

#include "app/AppEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "realtime/RealtimeLiveEngine.h"
#include "recording/CaptureTargets.h"
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAppAudio.h"
#include "recording/PulseAudio.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/RecordWriter.h"
#include "recording/SessionClock.h"
#include "recording/views/ProcessSelectionView.h"
#include "recording/views/RecordAlertPort.h"
#include "recording/views/StreamControlHost.h"
#include "recording/views/StreamControlServices.h"
#include "shared/LogMan.h"
#include "shell/ShellPort.h"

#include <QLocalSocket>
#include <QPointer>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>

namespace {

// Nothing can be listed for capture yet: the searches find no target.
class UnbuiltContent : public ShareableContentSource {
public:
    void listContent(std::function<void(std::optional<ShareableContent>)> answer) override {
        LogMan::app().info(QStringLiteral("the capturable windows and displays cannot be listed in this build"));
        answer(std::nullopt);
    }
};

// Where the sound server listens: PULSE_SERVER's socket when it names one,
// else the user's runtime folder (PipeWire's pulse server listens there too).
QString soundServerSocket() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString server = env.value(QStringLiteral("PULSE_SERVER"));
    if (server.startsWith(QLatin1String("unix:")))
        return server.mid(5);
    if (server.startsWith(QLatin1Char('/')))
        return server;
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/pulse/native");
}

// Asks whether the sound server takes a connection; answers on the main
// thread within a second.
void askSoundServer(std::function<void(bool)> answer) {
    const QString path = soundServerSocket();
    if (path.isEmpty()) {
        answer(false);
        return;
    }
    auto* socket = new QLocalSocket;
    auto done = std::make_shared<bool>(false);
    const auto settle = [socket, done, answer](bool reachable) {
        if (*done)
            return;
        *done = true;
        socket->abort();
        socket->deleteLater();
        answer(reachable);
    };
    QObject::connect(socket, &QLocalSocket::connected, socket, [settle] { settle(true); });
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [settle] { settle(false); });
    QTimer::singleShot(1000, socket, [settle] { settle(false); });
    socket->connectToServer(path);
}

} // namespace

struct AppRecording::Parts {
    explicit Parts(MTrack& track) : port(track) {}
    RecordAlertPort port;
    // The microphone and the programs' audio through the sound server; the
    // screen has no capture in this build yet, and the session's roll-back
    // says so.
    PulseCaptureFactory captures;
    MediaRecordWriterFactory writers;
    PulseInputDevices inputDevices;
    PulseAudioProcesses audioProcesses;
    UnbuiltContent content;
    SteadySessionClock clock;
    Realtime::RealtimeLiveEngine realtime{Realtime::OpenAIRealtimeManager::shared(), port, clock};
    std::unique_ptr<RecordSessionRegistry> registry;
    std::unique_ptr<StreamControlServices> views;
};

AppRecording::AppRecording(GlobalViewModel& global, MTrack& track)
    : m_global(global), m_parts(std::make_unique<Parts>(track)) {
    RecordServices services{
        global, m_parts->port, m_parts->captures, m_parts->writers, m_parts->content, m_parts->clock, {}};
    services.inputDevices = &m_parts->inputDevices;
    services.audioProcesses = &m_parts->audioProcesses;
    services.engines[TranscribeEngine::openAIRealtimeAPI] = &m_parts->realtime;
    m_parts->registry = std::make_unique<RecordSessionRegistry>(services);
    m_global.registerDefaultInputDeviceListener = [this](std::function<void(const QString&)> changed) {
        return m_parts->inputDevices.registerDefaultInputDeviceListener(std::move(changed));
    };
    m_global.projectDeleting = [this](const QString& projectId) { m_parts->registry->projectDeleting(projectId); };
}

AppRecording::~AppRecording() {
    setStreamControlServices(nullptr);
    m_global.projectDeleting = {};
    m_global.registerDefaultInputDeviceListener = {};
}

void AppRecording::attachViews(AppEditorWin& editors, std::function<void(const StreamEditorOpening&)> openEditor,
                               QWidget* mainWindow) {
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
    setStreamControlServices(m_parts->views.get());
    installProcessPicker();
}

ProjectOptionsColumn::OptionsFactory AppRecording::optionsFactory(ProjectOptionsColumn::OptionsFactory others) {
    return [others = std::move(others)](const QString& projectId, QWidget* parent) -> QWidget* {
        const auto project = ObjectStore::object<RProject>(projectId);
        if (project && project->fileKind == ProjectFileKind::stream)
            return makeStreamControlHost(projectId, false, parent);
        return others ? others(projectId, parent) : nullptr;
    };
}

void AppRecording::setTranslationPreferencesOpener(std::function<void()> open) {
    m_parts->port.openPreferencesOnTranslation = std::move(open);
}

RecordSessionRegistry& AppRecording::registry() {
    return *m_parts->registry;
}
