// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MPlayerViewModel.h"

#include "player/MPreference.h"
#include "player/MpvNames.h"
#include "player/PlayerConsole.h"
#include "player/PlayerCore.h"
#include "player/PlayerEditor.h"
#include "player/PlayerPool.h"

#include "settings/SettingsKeys_Editor.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "velkkit/VelkApp.h"

#include <QDir>

#include <cmath>

// Binds one pooled player core to a visible player and, when there is one, to the transcript
// editor. The core's signals drive it: the media kind sets the cover, the tracks fill the lists
// and start playback, the video size settles the proportions and ends loading, and the clock
// refreshes the texts. The core can pass to another view model while these connections stand, so
// each core handler first checks that the core still points here. The media kind must arrive
// before the tracks, because project subtitles load only for a movie cover. Construction only
// claims the core; openMedia starts a load.
MPlayerViewModel::MPlayerViewModel(PlayerPool& pool, std::optional<QUrl> mediaURL, std::optional<QUrl> fallbackMediaURL,
                                   PlayerEditor* editor, MPlayerPlace place, bool autoPlay, double startSeconds,
                                   QObject* parent)
    : QObject(parent), initPlaySeconds(startSeconds), initAutoPlay(autoPlay), m_player(pool.idleOrNewCore()),
      m_editor(editor), m_place(place), m_mediaURL(std::move(mediaURL)),
      m_fallbackMediaURL(std::move(fallbackMediaURL)) {
    m_player.mPlayerViewModel = this;
    // The core's updates reach the view model that uses it now.
    connect(&m_player, &PlayerCore::playStateSynced, this, [this](bool isPaused) {
        if (m_player.mPlayerViewModel == this)
            updatePlayState(isPaused);
    });
    connect(&m_player, &PlayerCore::timeSynced, this, [this] {
        if (m_player.mPlayerViewModel == this)
            updateTime(true, 0, true);
    });
    connect(&m_player, &PlayerCore::videoSizeReady, this, [this](double width, double height) {
        if (m_player.mPlayerViewModel == this)
            updateVideoSize(width, height);
    });
    connect(&m_player, &PlayerCore::mediaKindKnown, this, [this](CoverType cover) {
        if (m_player.mPlayerViewModel == this)
            applyMediaKind(cover);
    });
    connect(&m_player, &PlayerCore::tracksPublished, this, [this] {
        if (m_player.mPlayerViewModel == this)
            takeTracks();
    });
    // The project's stored sizes go straight into the members, without the setters, so no signal
    // is sent and width and height do not adjust each other yet. A size of 0 leaves the default.
    // The rate is height over width: 1920 by 1080 gives 0.5625.
    if (m_editor) {
        const double videoWidth = m_editor->projectVideoWidth();
        const double videoHeight = m_editor->projectVideoHeight();
        if (videoWidth > 0 && videoHeight > 0)
            aspectRate = videoHeight / videoWidth;
        if (m_editor->projectEditorViewWidth() > 0)
            m_viewWidth = m_editor->projectEditorViewWidth();
        if (m_editor->projectEditorViewHeight() > 0)
            m_viewHeight = m_editor->projectEditorViewHeight();
    }

    m_osdClear.setSingleShot(true);
    m_osdClear.setInterval(1000);
    connect(&m_osdClear, &QTimer::timeout, this, [this] {
        m_osdMessage.reset();
        emit osdMessageChanged();
    });

    // The position to come back to when the editor rebuilds its player view.
    const auto savePosition = [this](const auto& change) {
        // Only the notice sent ahead of the change stores the position; one that comes after it is
        // ignored.
        if (change.isPrior)
            savedLatestPlayingSeconds = m_current.second();
    };
    m_layoutObservation = SettingsStore::observe(SettingsKey::editor_layout, SettingsObserveOption::prior, savePosition)
                              .tieToLifetime(this);
    m_showPreviewObservation =
        SettingsStore::observe(SettingsKey::editor_show_preview, SettingsObserveOption::prior, savePosition)
            .tieToLifetime(this);
}

MPlayerViewModel::~MPlayerViewModel() {
    // The observers' callback writes to this object, so both are ended before its members go.
    m_layoutObservation.invalidate();
    m_showPreviewObservation.invalidate();
    // Another view model may have claimed the core since; its claim must not be wiped out.
    if (m_player.mPlayerViewModel == this)
        m_player.mPlayerViewModel = nullptr;
}

int MPlayerViewModel::timeDisplayPrecision() {
    static const int precision = int(SettingsStore::read(MPreference::timeDisplayPrecision));
    return precision;
}

// The early return on an equal value also ends the chain in which width sets height and height
// sets width.
void MPlayerViewModel::setViewWidth(double width) {
    if (width == m_viewWidth)
        return;
    m_viewWidth = width;
    emit viewSizeChanged();
    widthChanged();
}

void MPlayerViewModel::setViewHeight(double height) {
    if (height == m_viewHeight)
        return;
    m_viewHeight = height;
    emit viewSizeChanged();
    heightChanged();
}

// Width leads only in the editor's side-by-side layouts with the preview docked: at a rate of
// 0.5625, a width of 640 sets the height to 360. heightChanged leads in the stacked layout, so in
// a given layout only one side drives the other.
void MPlayerViewModel::widthChanged() {
    if (aspectRate == 0 || m_place != MPlayerPlace::editor || !m_editor)
        return;
    const EditorLayout layout = m_editor->projectEditorLayout();
    if ((layout == EditorLayout::hstack || layout == EditorLayout::hstackLeft) &&
        !m_editor->isFloatPreviewWindowInTaskVM())
        setViewHeight(m_viewWidth * aspectRate);
}

// Outside the editor the width follows the height, and widthChanged does nothing there, so the
// chain stops after one step. A rate of 0 means the video size is not known yet and would divide
// by zero.
void MPlayerViewModel::heightChanged() {
    if (aspectRate == 0)
        return;
    if (m_place == MPlayerPlace::editor) {
        if (m_editor && m_editor->projectEditorLayout() == EditorLayout::vstack)
            setViewWidth(m_viewHeight / aspectRate);
        return;
    }
    if (m_editor && m_editor->isQuickPreviewWindowFullScreen())
        return;
    setViewWidth(m_viewHeight / aspectRate);
}

// The stored second is where updateVideoSize and reloadSubtitles seek back to.
void MPlayerViewModel::editorFullScreenChanged() {
    if (m_place == MPlayerPlace::editor && m_editor)
        savedLatestPlayingSeconds = m_current.second();
}

// The position is saved before the load can move it. The loading state set here lasts until
// updateVideoSize runs.
void MPlayerViewModel::openMedia(const QUrl& url) {
    savedLatestPlayingSeconds = m_current.second();
    setInitState(MPlayerInitState::loading);
    m_player.open(url, m_fallbackMediaURL);
}

void MPlayerViewModel::togglePlayPause() {
    if (m_editor)
        m_editor->clearWaveformSelectedSubtitle();
    m_player.togglePause();
}

void MPlayerViewModel::resumePlayback() {
    // The load's pause may not have been heard yet: ask mpv itself.
    if (!m_player.isPausedNow())
        return;
    // At the end of the file there is nothing left to play, so the position goes back to the start
    // before the pause is lifted.
    if (m_player.mpv().getFlag(MpvName::eofReached))
        m_player.seekToSeconds(0);
    m_player.mpv().setFlag(MpvName::pause, false);
    // The state changes at once; when the core later reports the same state, updatePlayState finds
    // it equal and sends no second signal.
    updatePlayState(false);
}

void MPlayerViewModel::showOSD(const QString& text) {
    m_osdMessage = text;
    emit osdMessageChanged();
    m_osdClear.start(); // a new message always stays the full second
}

void MPlayerViewModel::updateViewWidth(double width) {
    // Fractions are ignored, so 640.2 and 640.9 count as the same width and a resize by less than
    // a pixel does not set off another layout.
    if (std::trunc(m_viewWidth) == std::trunc(width)) {
        PlayerConsole::print(QStringLiteral("same width %1, skip").arg(width));
        return;
    }
    // Tall videos get a narrower view: at a rate of 1.78 a width of 400 becomes 240, and 300
    // becomes 210. Others keep the offered width, but at least 350.
    if (aspectRate > 1.3)
        setViewWidth(width < 350 ? 210 : width * 0.6);
    else
        setViewWidth(width < 350 ? 350 : width);
}

void MPlayerViewModel::fitViewToAspectRatio() {
    if (aspectRate == 0)
        return;
    const double h0 = m_viewHeight;
    // Both sides are set together: the coupling must not run in between.
    double width = m_viewWidth;
    double height = m_viewWidth * aspectRate;
    // The width is tried first and the height is the limit. A 500 by 300 view at a rate of 0.75
    // would need a height of 375, so it becomes 400 by 300; at 0.5625 it becomes 500 by 281.25.
    if (height > h0) {
        height = h0;
        width = h0 / aspectRate;
    }
    m_viewWidth = width;
    m_viewHeight = height;
    emit viewSizeChanged();
}

// A width of 0 keeps the earlier rate. What follows depends on the place: the side that leads in
// the current layout stays and the other is worked out from it.
void MPlayerViewModel::updateVideoSize(double width, double height) {
    if (width > 0)
        aspectRate = height / width;
    switch (m_place) {
    case MPlayerPlace::quickCut:
        // Audio has no picture to take proportions from, so its view gets a fixed height.
        setViewHeight(m_cover == CoverType::audio ? 200 : m_viewWidth * aspectRate);
        break;
    case MPlayerPlace::editor: {
        if (m_editor && !m_editor->isFloatPreviewWindowInTaskVM()) {
            switch (m_editor->projectEditorLayout()) {
            case EditorLayout::hstack:
            case EditorLayout::hstackLeft:
                setViewHeight(m_viewWidth * aspectRate);
                break;
            case EditorLayout::vstack:
                setViewWidth(m_viewHeight / aspectRate);
                break;
            case EditorLayout::largeSizePreview:
                fitViewToAspectRatio();
                break;
            }
        } else {
            // A floating preview, or a player without an editor, has no leading side, so the video
            // is fitted inside the present view.
            fitViewToAspectRatio();
        }
        if (savedLatestPlayingSeconds > 0) {
            LogMan::app().trace(QStringLiteral("viewModel current seconds not zero reset now"));
            // A seek is skipped while the file is still loading.
            if (!m_player.info().fileLoading)
                m_player.seekToSeconds(savedLatestPlayingSeconds);
        }
        if (m_editor)
            m_editor->storeProjectVideoSize(width, height);
        break;
    }
    case MPlayerPlace::quickPlayer:
        break;
    }
    // The first size after openMedia ends the loading state, in every place, quickPlayer included.
    if (m_initState == MPlayerInitState::loading)
        setInitState(MPlayerInitState::inited);
}

void MPlayerViewModel::setInitState(MPlayerInitState state) {
    if (m_initState == state)
        return;
    m_initState = state;
    emit initStateChanged();
}

void MPlayerViewModel::updatePlayState(bool isPaused) {
    if (m_player.isFirstTimeInitPlayer && isPaused) {
        m_player.isFirstTimeInitPlayer = false;
        // The first pause of a new player stands at the start, unless a seek
        // was asked before it was heard of: the pause the load sets comes as
        // an event, after a resume or a seek made at once.
        if (!m_player.seekedSinceLoad)
            m_player.seekToSeconds(0);
    }
    const MPlayState state = isPaused ? MPlayState::paused : MPlayState::playing;
    // Repeated reports of one state send no signal.
    if (state == m_playState)
        return;
    m_playState = state;
    emit playStateChanged();
}

// Nothing changes until a file is loaded and both its length and its position are known. The
// seconds argument counts only when useInfoPosition is false; the core's clock passes 0 for it and
// uses the core's own position.
void MPlayerViewModel::updateTime(bool updatePercentage, double seconds, bool useInfoPosition) {
    if (!m_player.mpv().fileLoaded)
        return;
    const PlaybackInfo& info = m_player.info();
    if (!info.videoDuration) {
        PlayerConsole::print(QStringLiteral("Video duration not available"));
        return;
    }
    if (!info.videoPosition) {
        PlayerConsole::print(QStringLiteral("Video position not available"));
        return;
    }
    m_duration = *info.videoDuration;
    m_current = useInfoPosition ? *info.videoPosition : VideoTime(seconds);
    const int precision = timeDisplayPrecision();
    m_durationText = m_duration.text(precision);
    // The position reads in the length's form: "0:04:01 / 3:00:00", not "04:01".
    m_currentText = m_current.text(precision, m_duration.hasHours(precision));
    // Whole milliseconds, with a negative position read as 0, are split up in the subtitle form:
    // 3723.5 seconds is 3723500 ms and gives 01:02:03.500.
    const qint64 totalMs = std::max<qint64>(0, qint64(m_current.second() * 1000));
    m_currentTextSrt = QString::asprintf("%02d:%02d:%02d.%03d", int(totalMs / 3600000), int(totalMs / 60000 % 60),
                                         int(totalMs / 1000 % 60), int(totalMs % 1000));
    // A file without a length (a live stream, a broken header) keeps the
    // percentage where it is rather than dividing by zero.
    if (updatePercentage && !isManualSeek && m_duration.second() > 0)
        m_percentage = m_current.second() / m_duration.second() * 100;
    emit timeChanged();
    notifyEditorOfTime();
}

// Only the number changes; the player is not moved from here. Outside a manual seek the next
// updateTime may replace it.
void MPlayerViewModel::setPercentage(double percentage) {
    if (m_percentage == percentage)
        return;
    m_percentage = percentage;
    emit timeChanged();
}

void MPlayerViewModel::notifyEditorOfTime() {
    if (m_place != MPlayerPlace::editor || !m_editor)
        return;
    m_editor->playerTimeDidChange(isManualSeek, m_current.second());
    // The manual flag is lowered 100 ms after a time report instead of at once, so reports that
    // come shortly after it still count as part of the seek.
    if (isManualSeek) {
        QPointer<MPlayerViewModel> self(this);
        QTimer::singleShot(100, this, [self] {
            if (self)
                self->isManualSeek = false;
        });
    }
}

// The cover must be set by now, since it decides whether the project's subtitles load. The seek
// and the start of playback are queued on the event loop, so the caller finishes first; takeTracks
// still has a size update to make for media without video.
void MPlayerViewModel::fileReady() {
    if (m_cover == CoverType::movie)
        loadProjectSubtitles();
    QPointer<MPlayerViewModel> self(this);
    if (initPlaySeconds > 0) {
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self)
                    return;
                if (!self->m_player.info().fileLoading)
                    self->m_player.seekToSeconds(self->initPlaySeconds);
                // The seek comes before the resume, so playback begins at the wanted second.
                if (self->initAutoPlay)
                    self->autoPlay();
            },
            Qt::QueuedConnection);
    } else if (initAutoPlay) {
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->autoPlay();
            },
            Qt::QueuedConnection);
    }
}

void MPlayerViewModel::autoPlay() {
    resumePlayback();
    // The editor takes over the speed the core has at this moment, read from mpv.
    if (m_editor)
        m_editor->setCurrentSpeed(m_player.mpv().getDouble(MpvName::speed));
}

void MPlayerViewModel::loadProjectSubtitles() {
    // A core not started yet has no file to show them over (a subtitle file's
    // project before its black video): the file, once ready, loads them.
    if (!m_editor || m_player.mpv().isStartPending())
        return;
    // The delay setting is read anew on each load, before the file is handed over.
    m_player.mpv().setDouble(MpvName::subDelay, SettingsStore::read(SettingsKey::previewer_subtitle_delay));
    const QString folder = QDir(AppPaths::projectsPath()).filePath(m_editor->projectId());
    VelkApp::makePath(folder);
    const bool ass = SettingsStore::read(SettingsKey::previewer_subtitle_style) == PreviewerSubtitleStyle::ass;
    const QString file = QDir(folder).filePath(ass ? QStringLiteral("ass1.ass") : QStringLiteral("sub1.srt"));
    m_player.loadSubtitleFile(QUrl::fromLocalFile(file), MPVTrack::TrackType::sub);
    // 100 marks the project's own subtitles as the current choice, the same number
    // chooseSubtitleTrack takes to load them.
    setSubtitleTrackQuietly(100);
}

// The position is restored only when the caller asks for it, a second has been saved and no file
// is loading.
void MPlayerViewModel::reloadSubtitles(bool restorePosition) {
    m_player.reloadProjectSubtitles();
    if (restorePosition && savedLatestPlayingSeconds > 0) {
        LogMan::app().trace(QStringLiteral("viewModel current seconds not zero reset now"));
        if (!m_player.info().fileLoading)
            m_player.seekToSeconds(savedLatestPlayingSeconds);
    }
}

void MPlayerViewModel::applyMediaKind(CoverType cover) {
    setCover(cover);
    if (cover == CoverType::movie && m_editor)
        m_editor->setIsVideo(true);
}

// The order matters. Subtitle tracks are stored before the audio channels, because
// setAudioChannels may select a channel and pair it with a subtitle track by position. fileReady
// comes after both, so for a movie the project's subtitles can replace the selection read from the
// file.
void MPlayerViewModel::takeTracks() {
    const PlaybackInfo& info = m_player.info();
    if (info.aid != 0) {
        MPVTrackList offered;
        // Preview tracks are left out of the list, so they also take no place when audio and
        // subtitles are paired.
        for (const MPVTrackPtr& track : info.subTracks)
            if (!PlayerCore::isPreviewTrack(*track))
                offered.append(track);
        setSubTracks(offered);
        if (info.sid)
            setSubtitleTrackQuietly(*info.sid);
        setAudioChannels(info.audioTracks);
    }
    fileReady();
    // With no video track selected, the display size is asked for here, which also brings the
    // loading state to its end.
    if (info.vid == 0) {
        const auto [width, height] = m_player.videoSizeForDisplay();
        updateVideoSize(double(width), double(height));
    }
}

void MPlayerViewModel::setCover(CoverType cover) {
    if (m_cover == cover)
        return;
    m_cover = cover;
    emit coverChanged();
}

void MPlayerViewModel::setSubTracks(const MPVTrackList& tracks) {
    m_subTracks = tracks;
    emit tracksChanged();
}

void MPlayerViewModel::setAudioChannels(const MPVTrackList& tracks) {
    m_audioChannels = tracks;
    emit tracksChanged();
    // The core's present selection is taken over first, so that the comparison with the project's
    // choice below is made against what is really playing.
    if (m_player.info().aid)
        setAudioTrackQuietly(*m_player.info().aid);
    if (!m_editor)
        return;
    const qint64 wanted = m_editor->projectAudioSelected();
    if (wanted == m_audioTrackId)
        return;
    // If the project's track is not among the channels, the present one stays.
    for (const MPVTrackPtr& track : m_audioChannels) {
        if (track->id == wanted) {
            selectAudioTrack(track);
            return;
        }
    }
}

// mpv gets the new track first, then the core reads its selections again, and only then do the
// views hear of it.
void MPlayerViewModel::selectAudioTrack(const MPVTrackPtr& track) {
    LogMan::app().info(
        QStringLiteral("switch media audio channel to %1 %2").arg(track->id).arg(track->readableTitle()));
    m_player.mpv().setInt(MpvName::aid, track->id);
    m_player.readSelectedTracks();
    setAudioTrackQuietly(track->id);
    // Audio channels and subtitle tracks pair up by position.
    const qsizetype index = m_audioChannels.indexOf(track);
    if (m_subTracks.isEmpty() || index < 0 || index >= m_subTracks.size())
        return;
    const qint64 subtitleId = m_subTracks.at(index)->id;
    m_player.mpv().setInt(MpvName::sid, subtitleId);
    m_player.readSelectedTracks();
    setSubtitleTrackQuietly(subtitleId);
}

void MPlayerViewModel::chooseSubtitleTrack(qint64 id) {
    if (id == 100) {
        loadProjectSubtitles();
        return;
    }
    m_player.mpv().setInt(MpvName::sid, id);
    m_player.readSelectedTracks();
    setSubtitleTrackQuietly(id);
}

// The flag is false while the signal goes out, so a listener can tell this change from a user's
// choice and need not send it back to the player. It returns to true even when the id was already
// set.
void MPlayerViewModel::setAudioTrackQuietly(qint64 id) {
    m_isUserInteraction = false;
    if (m_audioTrackId != id) {
        m_audioTrackId = id;
        emit audioTrackIdChanged(id, m_isUserInteraction);
    }
    m_isUserInteraction = true;
}

// Works like setAudioTrackQuietly, for the subtitle id; 100 is accepted here as well and is not
// passed on to mpv.
void MPlayerViewModel::setSubtitleTrackQuietly(qint64 id) {
    m_isUserInteraction = false;
    if (m_stTrackId != id) {
        m_stTrackId = id;
        emit stTrackIdChanged(id, m_isUserInteraction);
    }
    m_isUserInteraction = true;
}
