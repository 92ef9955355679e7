// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/MPVTrack.h"

#include "platform/settings/SettingsStore.h"
#include "vocab/PersistedEnums.h"
#include "vocab/VideoTime.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <optional>

class PlayerCore;
class PlayerEditor;
class PlayerPool;

// The state of one visible player: binds a pooled core to the views that show
// it and to the transcript editor, turns the play position into texts and a
// percentage, keeps the view in the video's proportions and carries the track
// choices. Main thread only.
class MPlayerViewModel : public QObject {
    Q_OBJECT
public:
    MPlayerViewModel(PlayerPool& pool, std::optional<QUrl> mediaURL, std::optional<QUrl> fallbackMediaURL,
                     PlayerEditor* editor, MPlayerPlace place, bool initAutoPlay, double initPlaySeconds,
                     QObject* parent = nullptr);
    ~MPlayerViewModel() override;

    PlayerCore& player() const { return m_player; }
    PlayerEditor* taskEditorViewModel() const { return m_editor; }
    // The editor is going: the player reports to it no more.
    void detachEditor() { m_editor = nullptr; }
    MPlayerPlace place() const { return m_place; }
    const std::optional<QUrl>& mediaURL() const { return m_mediaURL; }
    // The media this player shows from now on (a black video made for audio).
    void setMediaURL(const QUrl& url) { m_mediaURL = url; }
    const std::optional<QUrl>& fallbackMediaURL() const { return m_fallbackMediaURL; }

    // Operations.
    void openMedia(const QUrl& url);
    void togglePlayPause();
    void resumePlayback();
    void showOSD(const QString& text);
    void updateViewWidth(double width);
    void fitViewToAspectRatio();
    void selectAudioTrack(const MPVTrackPtr& track);
    void setAudioTrackQuietly(qint64 id);
    void setSubtitleTrackQuietly(qint64 id);
    // A choice from the track menus: 100 is the project's own subtitles.
    void chooseSubtitleTrack(qint64 id);
    void loadProjectSubtitles();
    void reloadSubtitles(bool restorePosition);
    // The editor went in or out of full screen.
    void editorFullScreenChanged();

    // Called by the core.
    void setAudioChannels(const MPVTrackList& tracks);
    void setSubTracks(const MPVTrackList& tracks);
    void setCover(CoverType cover);
    void applyMediaKind(CoverType cover);
    // The core read a loaded file's tracks: lists and selections, then ready.
    void takeTracks();
    void fileReady();
    void updateVideoSize(double width, double height);
    void updatePlayState(bool isPaused);
    void updateTime(bool updatePercentage, double seconds, bool useInfoPosition);

    // Observable state.
    double viewWidth() const { return m_viewWidth; }
    double viewHeight() const { return m_viewHeight; }
    void setViewWidth(double width);
    void setViewHeight(double height);
    CoverType cover() const { return m_cover; }
    MPlayState playState() const { return m_playState; }
    const std::optional<QString>& osdMessage() const { return m_osdMessage; }
    const VideoTime& duration() const { return m_duration; }
    const VideoTime& current() const { return m_current; }
    const QString& durationText() const { return m_durationText; }
    const QString& currentText() const { return m_currentText; }
    const QString& currentTextSrt() const { return m_currentTextSrt; }
    double percentage() const { return m_percentage; }
    // Written by navigation sliders (two-way binding).
    void setPercentage(double percentage);
    const MPVTrackList& audioChannels() const { return m_audioChannels; }
    const MPVTrackList& subTracks() const { return m_subTracks; }
    qint64 audioTrackId() const { return m_audioTrackId; }
    qint64 stTrackId() const { return m_stTrackId; }
    MPlayerInitState initState() const { return m_initState; }
    void setInitState(MPlayerInitState state);
    bool isUserInteraction() const { return m_isUserInteraction; }
    bool isHoverLargeLayoutControlBar = false;

    bool isManualSeek = false;
    double savedLatestPlayingSeconds = 0;
    double initPlaySeconds = 0;
    double aspectRate = 0;
    bool initAutoPlay = false;

    // The preference timeDisplayPrecision, read once per process.
    static int timeDisplayPrecision();

signals:
    void viewSizeChanged();
    void coverChanged();
    void playStateChanged();
    void osdMessageChanged();
    // durationText, currentText, currentTextSrt and percentage.
    void timeChanged();
    void tracksChanged();
    void audioTrackIdChanged(qint64 id, bool isUserInteraction);
    void stTrackIdChanged(qint64 id, bool isUserInteraction);
    void initStateChanged();

private:
    void notifyEditorOfTime();
    void autoPlay();
    void widthChanged();
    void heightChanged();

    PlayerCore& m_player;
    PlayerEditor* m_editor;
    MPlayerPlace m_place;
    std::optional<QUrl> m_mediaURL;
    std::optional<QUrl> m_fallbackMediaURL;

    double m_viewWidth = 500;
    double m_viewHeight = 300;
    CoverType m_cover = CoverType::unknow;
    MPlayState m_playState = MPlayState::paused;
    std::optional<QString> m_osdMessage;
    QTimer m_osdClear;
    VideoTime m_duration;
    VideoTime m_current;
    QString m_durationText;
    QString m_currentText;
    QString m_currentTextSrt;
    double m_percentage = 0;
    MPVTrackList m_audioChannels;
    MPVTrackList m_subTracks;
    qint64 m_audioTrackId = 1;
    qint64 m_stTrackId = 0;
    MPlayerInitState m_initState = MPlayerInitState::loading;
    bool m_isUserInteraction = true;
    SettingsObservation m_layoutObservation;
    SettingsObservation m_showPreviewObservation;
};
