// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppRecording.h"

#include "pipeline/GlobalViewModel.h"
#include "realtime/RealtimeLiveEngine.h"
#include "recording/CaptureTargets.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordWriter.h"
#include "recording/SessionClock.h"
#include "recording/views/RecordAlertPort.h"
#include "shared/LogMan.h"

namespace {

// No platform capture is in this build yet: a start is refused, and the
// session's roll-back shows why.
class UnbuiltCaptures : public CaptureSourceFactory {
public:
    std::unique_ptr<CaptureSource> makeCapture(const CaptureRequest&, SessionClock&) override { return nullptr; }
};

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
    UnbuiltCaptures captures;
    WavRecordWriterFactory writers;
    UnbuiltContent content;
    SteadySessionClock clock;
    Realtime::RealtimeLiveEngine realtime{Realtime::OpenAIRealtimeManager::shared(), port, clock};
    std::unique_ptr<RecordSessionRegistry> registry;
};

AppRecording::AppRecording(GlobalViewModel& global, MTrack& track)
    : m_global(global), m_parts(std::make_unique<Parts>(track)) {
    RecordServices services{
        global, m_parts->port, m_parts->captures, m_parts->writers, m_parts->content, m_parts->clock, {}};
    services.engines[TranscribeEngine::openAIRealtimeAPI] = &m_parts->realtime;
    m_parts->registry = std::make_unique<RecordSessionRegistry>(services);
    m_global.projectDeleting = [this](const QString& projectId) { m_parts->registry->projectDeleting(projectId); };
}

AppRecording::~AppRecording() {
    m_global.projectDeleting = {};
}

RecordSessionRegistry& AppRecording::registry() {
    return *m_parts->registry;
}
