// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MTrack.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "velkkit/FileWrite.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/VelkApp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QUuid>

namespace {
// Writes usage events and breadcrumbs as text lines to a sink or the log, and detects a run that
// ended badly through a marker file. setup comes first: it records the start event, looks for a
// marker left by the previous run, then writes its own and starts a timer that keeps the marker's
// time fresh. endSession removes the marker, so one found at the next setup means that call was
// never reached. Analytics and crash reporting are switched separately.
const QString kMarkerName = QStringLiteral("session.running");

// The compact form has no line breaks, so each event stays on one log line.
QString propertiesText(const QVariantMap& properties) {
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(properties)).toJson(QJsonDocument::Compact));
}
} // namespace

// The texts also serve as the keys of trackOnce, so two events must not share one. A value outside
// the enum gives an empty string.
QString eventName(MTrackEvent event) {
    switch (event) {
    case MTrackEvent::sessionStart:
        return QStringLiteral("Session Start");
    case MTrackEvent::firstStart:
        return QStringLiteral("First Start");
    case MTrackEvent::submitFeedback:
        return QStringLiteral("Submit Feedback");
    case MTrackEvent::rateRequest:
        return QStringLiteral("Rate Request");
    case MTrackEvent::menubarQuickRecord:
        return QStringLiteral("Menubar Quick Record");
    case MTrackEvent::welcomeSkip:
        return QStringLiteral("Welcome Skip");
    case MTrackEvent::toggleProjectGroup:
        return QStringLiteral("Toggle Project Group");
    case MTrackEvent::updateDownloaded:
        return QStringLiteral("Update Downloaded");
    case MTrackEvent::updateDownloadFailed:
        return QStringLiteral("Update Download Failed");
    }
    return {};
}

MTrack::MTrack(Sink sink) : m_sink(std::move(sink)) {}

// Defined here, where QTimer is a complete type, as the unique_ptr in the header needs. It leaves
// the marker in place: only endSession counts as a clean end.
MTrack::~MTrack() = default;

void MTrack::write(const QString& line) const {
    if (m_sink)
        m_sink(line);
    else
        LogMan::app().debug(line);
}

MTrack::SetupResult MTrack::setup(const QString& markerFolder, bool isFirstStartup, qint64 startupCount) {
    SetupResult result;
    result.analytics = SettingsStore::read(SettingsKey::enable_analytics);
    if (result.analytics) {
        // Before the first event, which would otherwise go out without the super properties.
        registerSuperProperties();
        track(isFirstStartup ? MTrackEvent::firstStart : MTrackEvent::sessionStart);
    } else {
        LogMan::app().warn(QStringLiteral("⚠️ usage analytics are disabled"));
    }

    // Set before the crash-reporting check, because the disabled branch and endSession both need
    // the path to remove the file.
    m_markerPath = QDir(markerFolder).filePath(kMarkerName);
    // The setting is copied once for the whole run, so a change made later takes effect at the
    // next launch; enable_analytics, by contrast, is read again at every event.
    result.crashReporting = m_crashReporting = SettingsStore::read(SettingsKey::enable_crash_report);
    if (!m_crashReporting) {
        LogMan::app().warn(QStringLiteral("⚠️ crash reporting is disabled"));
        // A marker of an earlier run must not be taken for a crash once
        // reporting is switched on again.
        QFile::remove(m_markerPath);
        return result;
    }
    // Must run before this run's marker is written below, which would make every start look like a
    // crash and overwrite the time of the last one.
    if (QFile::exists(m_markerPath)) {
        result.crashedLastRun = true;
        // Id128 gives 32 hex digits without braces or hyphens.
        const QString eventId = QUuid::createUuid().toString(QUuid::Id128);
        // The last run's last sign of life, not this start.
        QDateTime crashed = QFileInfo(m_markerPath).lastModified();
        if (!crashed.isValid())
            crashed = QDateTime::currentDateTime();
        SettingsStore::write(SettingsKey::sentry_last_crash_event_id, eventId);
        SettingsStore::write(SettingsKey::sentry_last_crash_event_msg,
                             QStringLiteral("⚠️ Crash on ") + QLocale().toString(crashed, QLocale::ShortFormat));
        write(QStringLiteral("crash event %1: the previous run did not end cleanly").arg(eventId));
    }
    VelkApp::makePath(markerFolder);
    // Without the marker the next start cannot tell a crash; nothing else is lost.
    if (const auto failure = FileWrite::write(m_markerPath, QByteArray::number(QCoreApplication::applicationPid())))
        LogMan::app().warning(failure->text());
    m_heartbeat = std::make_unique<QTimer>();
    m_heartbeat->setInterval(heartbeatInterval);
    // The path is captured by value, so the callback does not depend on this object. The timer
    // needs a running event loop: while the main thread is blocked the marker's time stands still.
    QObject::connect(m_heartbeat.get(), &QTimer::timeout, [path = m_markerPath] {
        QFile marker(path);
        // ReadWrite keeps the content and creates the file if it is missing; setFileTime needs an
        // open file. A run killed 100 s after the timer started was last touched at 90 s, so the
        // crash is reported about 10 s early.
        if (marker.open(QIODevice::ReadWrite))
            marker.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    });
    m_heartbeat->start();
    breadcrumb(QStringLiteral("device: ") + SettingsStore::read(SettingsKey::deviceUuid) + QStringLiteral(" stimes: ") +
               QString::number(startupCount));
    return result;
}

void MTrack::endSession() {
    // The timer goes first, since a later tick would create the marker again and the next start
    // would report a crash.
    m_heartbeat.reset();
    // The path is empty when setup never ran, and then there is nothing to remove.
    if (!m_markerPath.isEmpty())
        QFile::remove(m_markerPath);
}

void MTrack::track(MTrackEvent event, const QVariantMap& properties) {
    track(eventName(event), properties);
}

void MTrack::trackOnce(MTrackEvent event, const QVariantMap& properties) {
    const QString name = eventName(event);
    if (m_trackedOnce.contains(name))
        return;
    // Marked before track checks the setting, so the name is used up even if no line is written.
    m_trackedOnce.insert(name, true);
    track(name, properties);
}

void MTrack::track(const QString& name, const QVariantMap& properties) {
    if (!SettingsStore::read(SettingsKey::enable_analytics))
        return;
    QVariantMap all = m_superProperties;
    // On equal keys the event's own value replaces the super property.
    all.insert(properties);
    write(QStringLiteral("usage event \"%1\" %2").arg(name, propertiesText(all)));
}

// Takes a snapshot: a theme or model changed later appears in events only after another call.
// While analytics are off the map stays as it was, so switching them on in mid-run gives events
// without these values until this is called.
void MTrack::registerSuperProperties() {
    if (!SettingsStore::read(SettingsKey::enable_analytics))
        return;
    m_superProperties = {
        {QStringLiteral("MDevice UUID"), SettingsStore::read(SettingsKey::deviceUuid)},
        {QStringLiteral("MApp Pack"), QStringLiteral("UNI")},
        {QStringLiteral("MTheme"), SettingsStore::read(SettingsKey::color_scheme_light)},
        {QStringLiteral("MLModel"), SettingsStore::read(SettingsKey::latest_modelstr)},
        {QStringLiteral("MSidebar"), SettingsStore::read(SettingsKey::project_sidebar_show)},
    };
}

// m_crashReporting is false until setup has run, so earlier breadcrumbs are dropped.
void MTrack::breadcrumb(const QString& message, const QString& category) {
    if (m_crashReporting)
        write(QStringLiteral("breadcrumb [%1] %2").arg(category, message));
}
