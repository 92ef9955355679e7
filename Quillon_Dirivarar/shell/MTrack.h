// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QTimer;

// The usage events the shell itself records; other areas pass free names.
enum class MTrackEvent {
    sessionStart,
    firstStart,
    submitFeedback,
    rateRequest,
    menubarQuickRecord,
    welcomeSkip,
    toggleProjectGroup,
    updateDownloaded,
    updateDownloadFailed,
};
QString eventName(MTrackEvent event);

// Usage analytics and crash reporting, kept on this computer: events,
// super properties and breadcrumbs are written to the log at debug level and
// nothing leaves the machine; there is no service key. The launch makes one
// and lends it. Main thread.
//
// "enable_analytics" is read at set-up and at every event, so switching it
// off silences events at once. The track-once memory lives for the run.
class MTrack {
public:
    // Where the finished lines go; the default writes them to the log.
    using Sink = std::function<void(const QString& line)>;
    explicit MTrack(Sink sink = {});
    ~MTrack();

    struct SetupResult {
        bool analytics = false;
        bool crashReporting = false;
        // The previous run ended without its clean quit while crash
        // reporting was on: the last-crash settings were filled and the
        // feedback window should open a little later.
        bool crashedLastRun = false;
    };
    // Once per launch. markerFolder holds the marker of a running session:
    // found at launch, it tells that the previous run did not end cleanly.
    // The marker is touched while the run lasts (every heartbeatInterval), so
    // the time it was last touched is the crash's, within that interval.
    SetupResult setup(const QString& markerFolder, bool isFirstStartup, qint64 startupCount);
    // The clean end of the run: the session marker goes.
    void endSession();

    void track(MTrackEvent event, const QVariantMap& properties = {});
    // Each event name at most once per run; a name offered while analytics
    // are off stays spent for the run.
    void trackOnce(MTrackEvent event, const QVariantMap& properties = {});
    void track(const QString& name, const QVariantMap& properties = {});
    void registerSuperProperties();

    // A breadcrumb for the crash record ("app.pelloran" unless given).
    void breadcrumb(const QString& message, const QString& category = QStringLiteral("app.pelloran"));

    const QVariantMap& superProperties() const { return m_superProperties; }
    QString sessionMarkerPath() const { return m_markerPath; }
    static constexpr int heartbeatInterval = 30000; // milliseconds

private:
    void write(const QString& line) const;

    Sink m_sink;
    QHash<QString, bool> m_trackedOnce;
    QVariantMap m_superProperties;
    QString m_markerPath;
    bool m_crashReporting = false;
    std::unique_ptr<QTimer> m_heartbeat;
};
