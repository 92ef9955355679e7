// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppRecording.h"

#include "pipeline/GlobalViewModel.h"
#include "recording/CaptureTargets.h"
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAudio.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordWriter.h"
#include "recording/SessionClock.h"
#include "recording/views/RecordAlertPort.h"
#include "shared/LogMan.h"

namespace {

// Nothing can be listed for capture yet: the searches find no target.
class UnbuiltContent : public ShareableContentSource {
public:
    void listContent(std::function<void(std::optional<ShareableContent>)> answer) override {
        LogMan::app().info(QStringLiteral("the capturable windows and displays cannot be listed in this build"));
        answer(std::nullopt);
    }
};

} // namespace

struct AppRecording::Parts {
    explicit Parts(MTrack& track) : port(track) {}
    RecordAlertPort port;
    // The microphone through the sound server; the other sources have no
    // capture in this build yet, and the session's roll-back says so.
    PulseCaptureFactory captures;
    MediaRecordWriterFactory writers;
    PulseInputDevices inputDevices;
    UnbuiltContent content;
    SteadySessionClock clock;
    std::unique_ptr<RecordSessionRegistry> registry;
};

AppRecording::AppRecording(GlobalViewModel& global, MTrack& track)
    : m_global(global), m_parts(std::make_unique<Parts>(track)) {
    RecordServices services{
        global, m_parts->port, m_parts->captures, m_parts->writers, m_parts->content, m_parts->clock, {}};
    services.inputDevices = &m_parts->inputDevices;
    m_parts->registry = std::make_unique<RecordSessionRegistry>(services);
    m_global.registerDefaultInputDeviceListener = [this](std::function<void(const QString&)> changed) {
        return m_parts->inputDevices.registerDefaultInputDeviceListener(std::move(changed));
    };
    m_global.projectDeleting = [this](const QString& projectId) { m_parts->registry->projectDeleting(projectId); };
}

AppRecording::~AppRecording() {
    m_global.projectDeleting = {};
    m_global.registerDefaultInputDeviceListener = {};
}

RecordSessionRegistry& AppRecording::registry() {
    return *m_parts->registry;
}
