// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/ScreenCastCapture.h"

#include "recording/PipeWireScreenStream.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

#include <unistd.h>

namespace {

// Brings a shared screen into a recording through the desktop portal. start() looks up the
// project's remembered share, has ScreenCastPortal obtain a grant, stores the token of that grant
// and passes its PipeWire descriptor to a PipeWireScreenStream, which feeds the sink. The
// remembered shares sit in one JSON object keyed by project; each change reads it whole, edits one
// entry and writes it all back, so two changes must not overlap. stop() ends the stream before the
// portal session it reads from.
QString memoriesPath() {
    return AppPaths::appSupportRootPath() + QStringLiteral("/screen-sharing.json");
}

// A file that is missing or holds no JSON object reads as an empty object, the same as no
// remembered shares.
QJsonObject readAll() {
    QFile file(memoriesPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeAll(const QJsonObject& all) {
    VelkApp::makePath(AppPaths::appSupportRootPath());
    if (const auto failure = FileWrite::write(memoriesPath(), QJsonDocument(all).toJson()))
        // Only the convenience is lost: the next start asks the user again.
        LogMan::app().warning(QStringLiteral("the screen sharing grant could not be kept: ") + failure->text());
}

QString refusalText(const ScreenCastOutcome& outcome) {
    switch (outcome.refusal) {
    case ScreenCastRefusal::cancelled:
        return Texts::textTheScreenSharingWasDeclined();
    case ScreenCastRefusal::noService:
        return Texts::textNoScreenSharingServiceAnswersOnThisDesktop();
    case ScreenCastRefusal::timedOut:
        return Texts::textTheScreenSharingServiceDidNotAnswerInTime();
    case ScreenCastRefusal::noStreams:
        return Texts::textTheScreenSharingServiceGrantedNoScreen();
    // These two fall through to the text that carries the outcome's detail; the refusals above
    // have fixed texts without it.
    case ScreenCastRefusal::other:
    case ScreenCastRefusal::none:
        break;
    }
    return Texts::textTheScreenSharingWasRefused1().arg(outcome.detail);
}

} // namespace

namespace ScreenShareMemories {

std::optional<ScreenShareMemory> read(const QString& projectKey) {
    if (projectKey.isEmpty())
        return std::nullopt;
    const QJsonObject entry = readAll().value(projectKey).toObject();
    // An absent key, or one whose value is no object, arrives here as an empty object.
    if (entry.isEmpty())
        return std::nullopt;
    ScreenShareMemory memory;
    memory.restoreToken = entry.value(QStringLiteral("restoreToken")).toString();
    memory.window = entry.value(QStringLiteral("window")).toBool();
    memory.size = QSize(entry.value(QStringLiteral("width")).toInt(), entry.value(QStringLiteral("height")).toInt());
    return memory;
}

void write(const QString& projectKey, const ScreenShareMemory& memory) {
    if (projectKey.isEmpty())
        return;
    QJsonObject all = readAll();
    all.insert(projectKey, QJsonObject{{QStringLiteral("restoreToken"), memory.restoreToken},
                                       {QStringLiteral("window"), memory.window},
                                       {QStringLiteral("width"), memory.size.width()},
                                       {QStringLiteral("height"), memory.size.height()}});
    writeAll(all);
}

void forget(const QString& projectKey) {
    QJsonObject all = readAll();
    if (!all.contains(projectKey))
        return;
    all.remove(projectKey);
    writeAll(all);
}

} // namespace ScreenShareMemories

ScreenCastCapture::ScreenCastCapture(const CaptureRequest& request, SessionClock& clock, Options options)
    : m_request(request), m_clock(clock), m_options(std::move(options)) {}

ScreenCastCapture::~ScreenCastCapture() {
    stop();
}

std::optional<QString> ScreenCastCapture::start(CaptureSink& sink) {
    m_permissionRefused = false;
    const std::optional<ScreenShareMemory> memory = ScreenShareMemories::read(m_request.projectKey);
    ScreenCastChoice choice;
    // The project's target says which kind the user is offered: a window
    // when one is chosen, else a monitor.
    choice.window = m_request.window.has_value() || m_request.app.has_value();
    choice.hideCursor = !m_request.drawMouse;
    // A token brings back the kind of source it was granted for, so one kept for a monitor is not
    // sent when a window is wanted; the user is asked instead.
    if (memory && memory->window == choice.window)
        choice.restoreToken = memory->restoreToken;
    m_portal = std::make_unique<ScreenCastPortal>(m_options.bus, m_options.limits);
    ScreenCastOutcome outcome = m_portal->open(choice);
    if (!outcome.grant) {
        // Stays false for a time-out or a grant without streams, which do not count as a refused
        // permission.
        m_permissionRefused = outcome.permissionRefused();
        m_portal.reset();
        return refusalText(outcome);
    }
    // There is a first stream: the portal turns a grant with an empty list into a refusal.
    const ScreenCastStream& shared = outcome.grant->streams.front();
    ScreenShareMemory kept;
    kept.restoreToken = outcome.grant->restoreToken;
    kept.window = choice.window;
    kept.size = shared.size;
    // Written before the stream starts, so the consent is kept even if PipeWire then fails. Each
    // grant replaces the token of the one before.
    ScreenShareMemories::write(m_request.projectKey, kept);
    m_stream = std::make_unique<PipeWireScreenStream>(outcome.grant->pipeWireFd, shared.node, m_clock,
                                                      m_options.firstFrameLimitMs);
    // The descriptor now belongs to the stream, and the grant must no longer name it.
    outcome.grant->pipeWireFd = -1;
    if (auto reason = m_stream->start(sink)) {
        m_stream.reset();
        m_portal->close();
        m_portal.reset();
        return reason;
    }
    return std::nullopt;
}

// Runs again from the destructor, hence the null checks.
void ScreenCastCapture::stop() {
    if (m_stream)
        m_stream->stop();
    m_stream.reset();
    if (m_portal)
        m_portal->close();
    m_portal.reset();
}

bool screenSharedThroughPortal() {
    const QByteArray type = qgetenv("XDG_SESSION_TYPE").toLower();
    if (type == "wayland")
        return true;
    if (type.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    // With neither Wayland sign, a session type such as "tty" uses the portal when DISPLAY is
    // unset and X11 when it is ":0"; "x11" stays with X11 even without DISPLAY.
    return type != "x11" && qEnvironmentVariableIsEmpty("DISPLAY");
}
