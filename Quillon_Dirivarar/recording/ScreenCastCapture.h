// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/CaptureSource.h"
#include "recording/ScreenCastPortal.h"

#include <QDBusConnection>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The last screen a project shared through the desktop's screen-sharing
// service: the token that spares the user the question at the next start,
// and what was shared (for the pickers to show).
struct ScreenShareMemory {
    QString restoreToken;
    bool window = false;
    QSize size;
};

// The shares of all projects, in "screen-sharing.json" of the application's
// data folder, keyed by project id. Main thread.
namespace ScreenShareMemories {
std::optional<ScreenShareMemory> read(const QString& projectKey);
void write(const QString& projectKey, const ScreenShareMemory& memory);
// Forgets a project's share: the next start asks the user again.
void forget(const QString& projectKey);
} // namespace ScreenShareMemories

// The screen through the desktop's screen-sharing service: start() asks the
// service for the screen (the user chooses in the service's own dialog, or
// the project's token chooses again), then reads its PipeWire stream. A
// refusal, a missing service, a time-out or an answer without streams gives
// the reason for the user; permissionRefused() tells the refusals apart.
class ScreenCastCapture : public CaptureSource {
public:
    struct Options {
        QDBusConnection bus = QDBusConnection::sessionBus();
        ScreenCastPortal::Limits limits;
        int firstFrameLimitMs = 5000;
    };
    ScreenCastCapture(const CaptureRequest& request, SessionClock& clock, Options options);
    ~ScreenCastCapture() override;
    std::optional<QString> start(CaptureSink& sink) override;
    void stop() override;
    bool permissionRefused() const override { return m_permissionRefused; }

private:
    CaptureRequest m_request;
    SessionClock& m_clock;
    Options m_options;
    std::unique_ptr<ScreenCastPortal> m_portal;
    std::unique_ptr<CaptureSource> m_stream;
    bool m_permissionRefused = false;
};

// Whether screens are shared through the desktop's service: on a Wayland
// session (XDG_SESSION_TYPE, or WAYLAND_DISPLAY with no session type), or
// with no X server to grab.
bool screenSharedThroughPortal();
