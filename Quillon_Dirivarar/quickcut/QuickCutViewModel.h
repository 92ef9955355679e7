// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "media/QCProbeInfo.h"
#include "quickcut/QCCutPointEditor.h"
#include "quickcut/QCKeyMap.h"
#include "quickcut/QuickCutStates.h"
#include "velkkit/WorkHandle.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QCSessionPlayer;

// What a session opened for a project knows of it, read by the opener on the
// main thread: the media, its stored cut list ("qcConf", set even when empty)
// and, in chunk mode, the latest task's chunk records.
struct QCProjectSource {
    QString mediaPath;
    std::optional<QString> qcConf;
    bool chunkMode = false;
    QList<RChunk> undeletedChunks; // ascending mOrder, deleted ones left out
    bool hasNormalChunks = false;  // the latest task still has chunks to run
};

// The state of one QuickCut window: one media file at a time, its session
// folder in the cache folder, the extracted "audio.wav", the media
// information, zoom, speed and the cut points (held by the editor). Lives on
// the main thread; the WAV is prepared on the work runner.
//
// The cache folder is a plain path in quickcut_cache_folder. Every intake
// checks it (missing or not writable: cacheFolderProblem, after which the
// window offers the folder dialog) and checks that the media is a readable
// regular file (else an alert with error 4002), so that no program is started
// on a FIFO or a vanished file.
class QuickCutViewModel : public QObject {
    Q_OBJECT
public:
    explicit QuickCutViewModel(WorkRunner runner, std::optional<QCProjectSource> project = {},
                               QObject* parent = nullptr);
    ~QuickCutViewModel() override;

    // Not owned; set by the window before media is taken in.
    void setPlayer(QCSessionPlayer* player);
    QCSessionPlayer* player() const { return m_player; }
    QCCutPointEditor& editor() { return m_editor; }
    const QCCutPointEditor& editor() const { return m_editor; }

    const std::optional<QString>& mediaPath() const { return m_mediaPath; }
    CutMediaWavState wavState() const { return m_wavState; }
    // The reason of the last failed preparation (wavState failed).
    const QString& wavError() const { return m_wavError; }
    qint64 wavErrorCode() const { return m_wavErrorCode; }
    double wavExtractPercent() const { return m_wavExtractPercent; }
    const std::optional<QString>& mediaWavPath() const { return m_mediaWavPath; }
    double mediaDuration() const { return m_mediaDuration; }
    const QList<QCProbeInfo>& mediaProbeInfos() const { return m_probeInfos; }
    bool isShowManual() const { return m_showManual; }
    bool isShowFromError() const { return m_showFromError; }
    double waveformZoomLevel() const { return m_zoom; }
    double currentSpeed() const { return m_speed; }
    bool isFromProject() const { return m_project.has_value(); }
    const QList<double>& waveZoomLevels() const { return m_zoomLevels; }
    const QList<double>& speeds() const { return m_speeds; }

    // The cache folder setting as a plain path.
    static std::optional<QString> cacheFolder();
    // Stores the chosen folder; the intro page's error form ends.
    void selectCacheFolder(const QString& folder);
    // Forgets the folder and shows the intro page in its error form.
    void resetCacheFolder();
    // The session folder of the current media, created when missing; on
    // failure the alert is raised and, with resetOnFailure, the cache folder
    // forgotten.
    std::optional<QString> sessionFolder(bool resetOnFailure = false);

    // Takes in media chosen in the open panel (only the first path counts).
    // False, with the reason raised, when the cache folder or the media
    // cannot be used.
    bool addMedia(const QStringList& paths);
    // The project's media; false as addMedia.
    bool openFromProject();
    // Prepares "audio.wav" again after a failure.
    void retryWav();
    // One ffprobe run: the information lines and "README.md".
    void loadMediaInfo();

    void setWaveformZoomLevel(double level);
    void stepWaveformZoom(bool down);
    void stepPlaybackSpeed(bool slower);
    // A typed "hh:mm:ss,mmm"; an alert when it does not read.
    void changePlayPosition(const QString& text);
    void showManual(bool shown);
    // Carries out a key of the key map; false when the key is not one of
    // QuickCut's and should go on.
    bool handleKey(const QCKeyMap::Action& action);

signals:
    void mediaChanged();
    void wavStateChanged();
    void wavProgressChanged();
    void probeInfosChanged();
    void manualChanged();
    void zoomChanged();
    void speedChanged();
    // The waveform should draw again / scroll to the playhead.
    void zoomRedrawRequested();
    // An informational alert with an empty title.
    void alertRequested(const QString& message);
    // The cache folder is not usable: the window shows the message, then the
    // folder dialog.
    void cacheFolderProblem(const QString& message);
    void toastRequested(const QString& text);
    // The open panel for media should be shown (the O key).
    void openMediaRequested();
    // The key catcher should take the focus back.
    void focusKeyCatcherRequested();

private:
    bool checkIntake(const QString& mediaPath);
    void startMedia(const QString& mediaPath, bool replacing);
    void prepareWav();
    void wavPrepared(const WorkResult<double>& result);
    void restoreCutPoints();
    void saveCutPointsFile();
    void setWavState(CutMediaWavState state);

    WorkRunner m_runner;
    std::optional<QCProjectSource> m_project;
    QCCutPointEditor m_editor;
    QCSessionPlayer* m_player = nullptr;
    std::optional<QString> m_mediaPath;
    std::optional<QString> m_sessionFolder;
    CutMediaWavState m_wavState = CutMediaWavState::notProcess;
    QString m_wavError;
    qint64 m_wavErrorCode = 0;
    double m_wavExtractPercent = 0;
    std::optional<QString> m_mediaWavPath;
    double m_mediaDuration = -1;
    QList<QCProbeInfo> m_probeInfos;
    bool m_showManual = true;
    bool m_showFromError = false;
    double m_zoom = 1.0;
    double m_speed = 1.0;
    QList<double> m_zoomLevels{1, 4, 8};
    QList<double> m_speeds{1, 2, 4, 8};
    WorkHandle m_wavWork;
    int m_wavGeneration = 0;
};
