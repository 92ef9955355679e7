// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/MPVController.h"
#include "player/MPVTrack.h"
#include "player/PlaybackInfo.h"

#include "vocab/PersistedEnums.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

class VideoOutput;

// One media player of the pool: one mpv client, one playback information
// record and (from the first time a view shows it) one video view. A view
// model drives it on the main thread; the client calls its handlers, also on
// the main thread, as mpv reports events. Cores are reused, not destroyed,
// while the application runs.
class PlayerCore : public QObject {
    Q_OBJECT
public:
    enum class CurrentMediaIsAudioStatus { unknown, isAudio, notAudio };
    enum class SyncUIOption { time, playState };

    PlayerCore(QString label, const MpvLaunchOptions& options);
    ~PlayerCore() override;

    // Starts mpv (options, preferences, observed properties) and checks the
    // saved audio device against mpv's list ("auto" when it is gone).
    void startMPV();
    // mpv's audio devices as name/description maps; empty on any other shape.
    QList<QVariantMap> getAudioDevices() const;

    // Opens the file (paused); the fallback is tried once when it fails.
    void open(const QUrl& url, const std::optional<QUrl>& fallback = std::nullopt);
    void togglePause();
    // Whether mpv stands paused now; info().isPaused is as its events last said.
    bool isPausedNow() const;
    void seekToPercent(double percent, bool forceExact);
    // The percentage a seek sends: within 0 … 99.99999999999999 once the
    // length is known (100 would land past the end), else as given.
    static double clampedSeekPercent(double percent, bool durationKnown);
    void seekToSeconds(double seconds);
    // Where an exact seek to a time of the video is aimed, so that it shows
    // the frame on screen at that time (the time itself without a frame rate).
    double exactSeekPosition(double seconds) const;
    // Seeks to a subtitle's start (times in seconds) so that its subtitle
    // shows over the picture: the first frame that starts within it.
    void seekToCue(double start, double end);
    // Where that seek is aimed; the time on screen at the start (as
    // exactSeekPosition) for a cue too short to hold a frame's start.
    double cueSeekPosition(double start, double end) const;
    // The length of one frame of the video shown, by its frame rate; none for
    // sound alone or a cover picture.
    std::optional<double> shownFrameDuration() const;
    // Writes the watch-later state and sends "stop" (nothing while loading).
    void stop();
    // Saves the state, frees the video output, stops observing and sends "quit".
    void shutdown();
    void savePlaybackPosition();

    // The video's display size, rotation applied; 640 x 480 while unknown.
    std::pair<qint64, qint64> videoSizeForDisplay() const;

    // Project subtitles and tracks.
    void loadSubtitleFile(const QUrl& file, MPVTrack::TrackType type);
    void reloadProjectSubtitles();
    void refreshSubtitleStyle();
    void removeSubtitleTracks();
    void setupAssSubtitleStyle();
    void trackListChanged();
    void reloadTrackList();
    void readSelectedTracks();
    void publishTracks();

    // Handlers the mpv client calls (main thread).
    void fileStarted(const QString& path);
    void fileLoaded();
    void onVideoReconfig();
    void playbackStopped();
    void openFailed();
    void markStopped();
    void refreshEdrMode();
    void syncUI(SyncUIOption option);
    void createSyncUITimer();
    void invalidateSyncUITimer();
    // Tells the pool to look again at whether the display may sleep.
    void refreshDisplaySleep();

    // The preview subtitle files' tracks are the player's own, never offered.
    static bool isPreviewTrack(const MPVTrack& track);

    MPVController& mpv() { return *m_mpv; }
    const MPVController& mpv() const { return *m_mpv; }
    PlaybackInfo& info() { return m_info; }
    const PlaybackInfo& info() const { return m_info; }
    const QString& label() const { return m_label; }
    bool isSyncTimerActive() const { return m_syncPlayTimeTimer.isActive(); }

    // Writes the file's last-used time as the extended attribute
    // "user.com.apple.lastuseddate#PS" (16 bytes: seconds and nanoseconds,
    // little-endian); a failure is ignored.
    static void setLastUsedDate(const QString& path, const QDateTime& date);

    VideoOutput* mainVideoView = nullptr;
    // The view model using the core now; its updates go to that one only.
    QObject* mPlayerViewModel = nullptr;
    bool isLinkedDisplayLayer = false;
    bool isFirstTimeInitPlayer = true;
    // A seek was asked since the file loaded (a resume, the person's).
    bool seekedSinceLoad = false;
    bool isShuttingDown = false;
    bool isShutdown = false;
    bool isStopping = false;
    bool isStopped = true;
    bool isPreShutdown = false;
    // mpv ended without being asked; the pool never hands the core out again.
    bool isDead = false;
    PreviewerSubtitleStyle lastPreviewSubtitleStyleFormat;
    bool triedUsingExactSeekForCurrentFile = false;
    std::optional<QUrl> lastPlayerUrl;
    std::optional<QUrl> fallbackMediaURL;
    bool isTryFallbackMediaURL = false;
    // Counts the files asked to open: a load that comes late checks it is still the last asked.
    quint64 m_openings = 0;
    CurrentMediaIsAudioStatus currentMediaIsAudio = CurrentMediaIsAudioStatus::unknown;

signals:
    // The core's mpv shut down (asked or not).
    void shutdownComplete();
    // mpv ended by itself: the core is dead and leaves the pool.
    void died();
    // mpv could not open the file (nor its fallback); the view shows the reason.
    void failedToOpen(const QUrl& url, const QString& reason);
    // A core started, stopped, paused or resumed playing.
    void playbackActivityChanged();
    // For the view model using the core.
    void playStateSynced(bool isPaused);
    void timeSynced();
    void videoSizeReady(double width, double height);
    void mediaKindKnown(CoverType cover);
    // A loaded file's tracks are read: lists, selections, then the file is ready.
    void tracksPublished();

private:
    // Runs the step on the main thread after the current handler; dropped
    // when the core is gone by then.
    void queue(std::function<void()> step) { QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection); }
    void connectEvents();
    void onMpvFileLoaded();
    void onMpvPropertyChange(const QString& name, const QVariant& value);
    void onMpvShutdown();
    // The time display from a position and whether mpv stands at the end.
    void syncTime(double position, bool atEnd);
    void pauseChanged(bool paused);
    void becameIdle();
    void subtitleAdded(int status, const QUrl& url);
    void mediaKindChanged();

    QString m_label;
    std::unique_ptr<MPVController> m_mpv;
    PlaybackInfo m_info;
    QTimer m_syncPlayTimeTimer;
    // The position and end flag mpv last reported (observed), which the
    // play-time timer shows: it asks mpv for nothing, so the main thread
    // never waits for a core that is busy while the file plays.
    double m_reportedPosition = 0;
    bool m_reportedAtEnd = false;
    // The time of the last exact seek, and whether the paused player stands
    // on it. After a seek, mpv 0.35 reports the audio clock of a paused player
    // that has played before about one sound buffer (0.2 s) early: the delay
    // of its push-based sound outputs is still counted though the seek emptied
    // them. While paused there, the position is the time the seek landed on.
    std::optional<double> m_exactSeekTarget;
    bool m_standsOnSeekTarget = false;
};
