// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerCore.h"

#include "media/MediaCutting.h"
#include "player/MPVNode.h"
#include "player/MPreference.h"
#include "player/MpvNames.h"
#include "player/PlayerConsole.h"
#include "player/VideoOutput.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QThreadPool>

#include <sys/xattr.h>

namespace {

// The address of a path mpv reports: web addresses are parsed (percent-encoded
// first), anything else is a local file.
QUrl urlOfPath(const QString& path) {
    if (!path.contains(QLatin1String("://")))
        return QUrl::fromLocalFile(path);
    const QUrl encoded(QString::fromLatin1(QUrl::toPercentEncoding(path, "/:?#[]@!$&'()*+,;=%~")));
    return encoded.isValid() ? encoded : QUrl(path);
}

QString optionalUrlDescription(const std::optional<QUrl>& url) {
    return url ? QStringLiteral("Optional(%1)").arg(url->toString()) : QStringLiteral("nil");
}

// Whether the file is an MPEG transport stream (188-byte packets, or the
// 192-byte ones of M2TS with a time code before each): its first packets
// begin with the sync byte.
bool isTransportStream(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(192 * 4);
    for (const int size : {188, 192}) {
        const int lead = size - 188;
        bool synced = head.size() >= lead + 3 * size;
        for (int packet = 0; synced && packet < 3; ++packet)
            synced = head.at(lead + packet * size) == 0x47;
        if (synced)
            return true;
    }
    return false;
}

// How far (seconds) before an exact seek's target mpv starts reading a
// transport stream: its seek lands on the first key frame after the byte it
// found for the target, so reading from a whole group of pictures earlier
// shows the frame at the target, not the key frame after it. The file's own
// longest group over its first few, and a second for where the byte lands;
// x264's longest by default (250 frames at 25 fps) where the file does not
// tell within its first half minute.
constexpr double kTransportSeekLeadUnknown = 10;
constexpr double kTransportSeekLeadMargin = 1;

double transportSeekLead(const QString& path) {
    const auto interval = MediaKit::keyFrameInterval(path);
    return interval ? *interval + kTransportSeekLeadMargin : kTransportSeekLeadUnknown;
}

} // namespace

PlayerCore::PlayerCore(QString label, const MpvLaunchOptions& options)
    : m_label(std::move(label)), m_mpv(std::make_unique<MPVController>(options)), m_info(*this) {
    connectEvents();
    lastPreviewSubtitleStyleFormat = SettingsStore::read(SettingsKey::previewer_subtitle_style);
    m_syncPlayTimeTimer.setInterval(40);
    connect(&m_syncPlayTimeTimer, &QTimer::timeout, this, [this] { syncTime(m_reportedPosition, m_reportedAtEnd); });
}

PlayerCore::~PlayerCore() {
    m_syncPlayTimeTimer.stop();
    if (mainVideoView) {
        mainVideoView->uninit();
        mainVideoView->releaseWhenUnowned();
        mainVideoView = nullptr;
    }
}

void PlayerCore::startMPV() {
    m_mpv->mpvInit();
    m_info.subEncoding = m_mpv->subEncoding();
    const QString wanted = SettingsStore::read(MPreference::audioDevice);
    // Listing the devices starts every sound output mpv has; with none
    // chosen there is nothing to look for.
    if (wanted.isEmpty() || wanted == QLatin1String("auto")) {
        m_mpv->setString(MpvName::audioDevice, QStringLiteral("auto"));
        return;
    }
    for (const QVariantMap& device : getAudioDevices()) {
        const QVariant name = device.value(QStringLiteral("name"));
        if (!name.isValid())
            continue;
        if (name.toString() == wanted)
            return;
    }
    m_mpv->setString(MpvName::audioDevice, QStringLiteral("auto"));
}

QList<QVariantMap> PlayerCore::getAudioDevices() const {
    const auto node = m_mpv->getNode(MpvName::audioDeviceList);
    if (!node || node->typeId() != QMetaType::QVariantList)
        return {};
    QList<QVariantMap> devices;
    for (const QVariant& entry : node->toList()) {
        if (entry.typeId() != QMetaType::QVariantMap)
            return {};
        const QVariantMap map = entry.toMap();
        for (const QVariant& value : map)
            if (value.typeId() != QMetaType::QString)
                return {};
        devices.append(map);
    }
    return devices;
}

void PlayerCore::open(const QUrl& url, const std::optional<QUrl>& fallback) {
    lastPlayerUrl = url;
    fallbackMediaURL = fallback;
    if (fallback)
        isTryFallbackMediaURL = false;
    m_info.hdrEnabled = SettingsStore::read(MPreference::enableHdrSupport);
    m_info.setCurrentURL(url);
    m_info.currentFolder.reset();
    m_info.fileLoading = true;
    m_info.justOpenedFile = true;
    isStopping = false;
    isStopped = false;

    QPointer<PlayerCore> self(this);
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const quint64 opening = ++m_openings;
    auto load = [self, path, opening] {
        if (!self || self->isShuttingDown || self->m_openings != opening)
            return;
        if (!isTransportStream(path)) {
            self->m_mpv->command(MpvName::loadfile, {path, QStringLiteral("replace"), QStringLiteral("pause=yes")});
            return;
        }
        // Its groups of pictures are read off this thread; a later open
        // while they are read leaves this file unloaded.
        QThreadPool::globalInstance()->start([self, path, opening] {
            const double lead = transportSeekLead(path);
            QMetaObject::invokeMethod(
                qApp,
                [self, path, opening, lead] {
                    if (!self || self->isShuttingDown || self->m_openings != opening)
                        return;
                    self->m_mpv->command(MpvName::loadfile, {path, QStringLiteral("replace"),
                                                             QStringLiteral("pause=yes,hr-seek-demuxer-offset=") +
                                                                 QString::number(lead, 'f', 3)});
                },
                Qt::QueuedConnection);
        });
    };
    if (!mainVideoView) {
        load(); // no picture wanted (vo "null")
        return;
    }
    if (isLinkedDisplayLayer) {
        mainVideoView->startDisplayLink();
        load();
        return;
    }
    // mpv needs the render context before the file, or it plays without video.
    mainVideoView->linkThen([self, load] {
        if (!self)
            return;
        self->isLinkedDisplayLayer = true;
        if (self->mainVideoView)
            self->mainVideoView->startDisplayLink();
        load();
    });
}

void PlayerCore::openFailed() {
    queue([this] {
        LogMan::app().error(QStringLiteral("can't open the video %1 -> %2")
                                .arg(optionalUrlDescription(lastPlayerUrl),
                                     isTryFallbackMediaURL ? QStringLiteral("true") : QStringLiteral("false")));
        isStopped = true;
        if (!fallbackMediaURL || isTryFallbackMediaURL) {
            emit failedToOpen(lastPlayerUrl.value_or(QUrl()), m_mpv->lastLoadError());
            return;
        }
        PlayerConsole::print(QStringLiteral("✅✅✅ try fallbackurl"));
        open(*fallbackMediaURL, std::nullopt);
        fallbackMediaURL.reset();
        isTryFallbackMediaURL = true;
    });
}

bool PlayerCore::isPausedNow() const {
    return m_mpv->getFlag(MpvName::pause);
}

void PlayerCore::togglePause() {
    // mpv's own flag, not the one its events have brought so far: just after
    // a load (which pauses) or a resume, those events may still be on their way.
    const bool paused = isPausedNow();
    if (paused && m_mpv->getFlag(MpvName::eofReached))
        seekToSeconds(0);
    const bool pause = !paused;
    m_mpv->setFlag(MpvName::pause, pause);
    emit playStateSynced(pause);
}

double PlayerCore::clampedSeekPercent(double percent, bool durationKnown) {
    if (!durationKnown)
        return percent;
    if (percent < 0)
        return 0;
    if (percent >= 100)
        return 99.99999999999999;
    return percent;
}

void PlayerCore::seekToPercent(double percent, bool forceExact) {
    percent = clampedSeekPercent(percent, m_info.videoDuration && m_info.videoDuration->second() > 0);
    seekedSinceLoad = true;
    m_exactSeekTarget.reset();
    m_standsOnSeekTarget = false;
    const bool exact = forceExact || SettingsStore::read(MPreference::useExactSeek).value_or(false);
    // A video's place is sought by its time, so that it shows the frame on
    // screen at that time (see exactSeekPosition).
    if (exact && m_info.videoDuration && m_info.videoDuration->second() > 0 && shownFrameDuration()) {
        const double seconds = percent / 100.0 * m_info.videoDuration->second();
        m_mpv->command(MpvName::seek, {QString::number(exactSeekPosition(seconds), 'g', 17),
                                       QString::fromLatin1(MpvName::seekAbsoluteExact)});
        return;
    }
    m_mpv->command(MpvName::seek,
                   {QString::number(percent, 'g', 17),
                    QString::fromLatin1(exact ? MpvName::seekAbsolutePercentExact : MpvName::seekAbsolutePercent)},
                   false);
}

void PlayerCore::seekToSeconds(double seconds) {
    seekedSinceLoad = true;
    m_exactSeekTarget = seconds;
    m_standsOnSeekTarget = false;
    m_mpv->command(MpvName::seek, {QString::number(exactSeekPosition(seconds), 'g', 17),
                                   QString::fromLatin1(MpvName::seekAbsoluteExact)});
}

void PlayerCore::seekToCue(double start, double end) {
    seekedSinceLoad = true;
    m_exactSeekTarget = start;
    m_standsOnSeekTarget = false;
    m_mpv->command(MpvName::seek, {QString::number(cueSeekPosition(start, end), 'g', 17),
                                   QString::fromLatin1(MpvName::seekAbsoluteExact)});
}

double PlayerCore::cueSeekPosition(double start, double end) const {
    // A subtitle is drawn on the frames that start within it (at whole
    // milliseconds: one starting less than half a millisecond before it
    // counts as at its start). The frame on screen at a start that falls
    // between two frames is the one before it, without the subtitle; mpv's
    // exact seek keeps the first frame that starts up to 5 ms before the
    // target, so aimed 4.5 ms after the start it shows the first frame the
    // subtitle is drawn on.
    const std::optional<double> frame = shownFrameDuration();
    if (!frame || *frame <= 0 || end - start < *frame)
        return exactSeekPosition(start);
    return start + 0.0045;
}

std::optional<double> PlayerCore::shownFrameDuration() const {
    for (const MPVTrackPtr& track : m_info.videoTracks)
        if (track->isSelected && !track->isAlbumart && track->demuxFps && *track->demuxFps > 0)
            return 1.0 / *track->demuxFps;
    return std::nullopt;
}

double PlayerCore::exactSeekPosition(double seconds) const {
    // mpv's exact seek shows the first frame that starts at the target or
    // later (it keeps one starting up to 5 ms before it). Asked for a time
    // inside a frame, it showed the next frame, not the one a person sees at
    // that time while the video plays. Aimed a frame's length less 6 ms
    // before the time, the first frame it keeps is the one whose span holds
    // the time, whatever the times the frames start at. Frames shorter than
    // 12 ms, or a video without a frame rate, are sought as asked.
    const std::optional<double> frame = shownFrameDuration();
    if (!frame || *frame <= 0.012)
        return seconds;
    return std::max(0.0, seconds - *frame + 0.006);
}

void PlayerCore::stop() {
    if (m_mpv->isStartPending()) {
        // Never started: nothing plays, and stopping starts nothing.
        isStopped = true;
        if (isPreShutdown)
            shutdown();
        return;
    }
    if (m_info.fileLoading)
        return;
    if (!isStopped)
        m_mpv->command(MpvName::writeWatchLaterConfig);
    if (mainVideoView && mainVideoView->isDisplayLinkRunning())
        mainVideoView->stopDisplayLink();
    invalidateSyncUITimer();
    m_info.currentFolder.reset();
    if (isStopped)
        return;
    isStopping = true;
    m_mpv->command(MpvName::stop);
}

void PlayerCore::playbackStopped() {
    isStopped = true;
    isStopping = false;
    if (isPreShutdown && !isShutdown) {
        PlayerConsole::print(QStringLiteral("player stopped. auto shutdown now"));
        shutdown();
    }
}

void PlayerCore::savePlaybackPosition() {
    if (!isStopped && !m_mpv->isStartPending())
        m_mpv->command(MpvName::writeWatchLaterConfig);
    invalidateSyncUITimer();
    if (mainVideoView) {
        if (mainVideoView->isDisplayLinkRunning())
            mainVideoView->stopDisplayLink();
        mainVideoView->uninit();
    }
}

void PlayerCore::shutdown() {
    if (isShuttingDown)
        return;
    PlayerConsole::print(QStringLiteral("shutdown player, please wait"));
    isShuttingDown = true;
    if (m_mpv->isStartPending()) {
        // mpv never started: there is nothing to end, and it stays unstarted.
        m_mpv->markEnding();
        queue([this] {
            isStopped = true;
            isShutdown = true;
            emit shutdownComplete();
        });
        return;
    }
    savePlaybackPosition();
    m_mpv->removeOptionObservers();
    m_mpv->unobserveProperties();
    // What still reports (a late track list, a subtitle loaded late, the
    // view's refresh) writes nothing to the mpv that quits.
    m_mpv->markEnding();
    m_mpv->command(MpvName::quit);
}

void PlayerCore::setLastUsedDate(const QString& path, const QDateTime& date) {
    const qint64 msecs = date.toMSecsSinceEpoch();
    qint64 seconds = msecs / 1000;
    qint64 nanos = (msecs % 1000) * 1000000;
    if (nanos < 0) {
        nanos += 1000000000;
        --seconds;
    }
    unsigned char bytes[16];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>((quint64(seconds) >> (8 * i)) & 0xFF);
        bytes[8 + i] = static_cast<unsigned char>((quint64(nanos) >> (8 * i)) & 0xFF);
    }
    const QByteArray file = path.toLocal8Bit();
    setxattr(file.constData(), "user.com.apple.lastuseddate#PS", bytes, sizeof bytes, 0);
}

void PlayerCore::fileStarted(const QString& path) {
    m_info.justStartedFile = true;
    currentMediaIsAudio = CurrentMediaIsAudioStatus::unknown;
    m_info.setCurrentURL(urlOfPath(path));
    if (m_info.currentURL()->isLocalFile())
        setLastUsedDate(m_info.currentURL()->toLocalFile(), QDateTime::currentDateTimeUtc());
}

void PlayerCore::fileLoaded() {
    invalidateSyncUITimer();
    seekedSinceLoad = false;
    m_exactSeekTarget.reset();
    m_standsOnSeekTarget = false;
    triedUsingExactSeekForCurrentFile = false;
    m_info.fileLoading = false;
    isStopping = false;
    isStopped = false;
    trackListChanged();
    queue([this] { publishTracks(); });
}

void PlayerCore::onVideoReconfig() {
    if (m_info.fileLoading || isShuttingDown || isShutdown)
        return;
    qint64 w = m_mpv->getInt(MpvName::dwidth);
    qint64 h = m_mpv->getInt(MpvName::dheight);
    if (m_info.rotation == 90 || m_info.rotation == 270)
        std::swap(w, h);
    if (m_info.displayWidth == w && m_info.displayHeight == h)
        return;
    if (w == 0 && h == 0 && m_mpv->getFlag(MpvName::coreIdle))
        return;
    m_info.displayWidth = w;
    m_info.displayHeight = h;
    queue([this] {
        const auto [width, height] = videoSizeForDisplay();
        emit videoSizeReady(double(width), double(height));
    });
}

std::pair<qint64, qint64> PlayerCore::videoSizeForDisplay() const {
    qint64 width = 640;
    qint64 height = 480;
    if (!m_info.displayWidth || !m_info.displayHeight) {
        PlayerConsole::print(QStringLiteral("videoSizeForDisplay: Cannot get dwidth and dheight"));
    } else {
        width = *m_info.displayWidth == 0 ? 640 : *m_info.displayWidth;
        height = *m_info.displayHeight == 0 ? 480 : *m_info.displayHeight;
    }
    qint64 rotation = m_mpv->getInt(MpvName::videoParamsRotate) - m_mpv->getInt(MpvName::videoRotate);
    if (rotation < 0)
        rotation += 360;
    if (rotation == 90 || rotation == 270)
        return {height, width};
    return {width, height};
}

void PlayerCore::createSyncUITimer() {
    // Also while no view model follows the player (one editor hands it to
    // the next): the timer only reports the time to whoever listens.
    invalidateSyncUITimer();
    m_syncPlayTimeTimer.start();
}

void PlayerCore::invalidateSyncUITimer() {
    m_syncPlayTimeTimer.stop();
}

void PlayerCore::syncUI(SyncUIOption option) {
    // Asked of mpv: the events that call this (a seek, a restart) come before
    // mpv reports the position they led to.
    if (option == SyncUIOption::time)
        return syncTime(m_mpv->getDouble(MpvName::timePos), m_mpv->getFlag(MpvName::eofReached));
    queue([this] { emit playStateSynced(m_info.isPaused); });
}

void PlayerCore::syncTime(double position, bool atEnd) {
    if (m_info.videoPosition)
        m_info.videoPosition = VideoTime(m_standsOnSeekTarget && m_info.isPaused ? *m_exactSeekTarget : position);
    if (atEnd && m_info.videoDuration && m_info.videoPosition)
        m_info.videoPosition = *m_info.videoDuration;
    if (m_info.videoDuration && m_info.videoPosition)
        m_info.videoPosition =
            VideoTime(std::clamp(m_info.videoPosition->second(), 0.0, std::max(0.0, m_info.videoDuration->second())));
    emit timeSynced();
}

void PlayerCore::refreshEdrMode() {
    queue([this] {
        if (isStopping || isStopped || isShuttingDown || isShutdown)
            return;
        if (mainVideoView)
            mainVideoView->refreshEdrMode();
    });
}

void PlayerCore::markStopped() {
    queue([this] { isStopped = true; });
}

void PlayerCore::refreshDisplaySleep() {
    emit playbackActivityChanged();
}
