// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ProjectSettingsFields.h"
#include "data/RModel.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"
#include "platform/objectstore/Record.h"
#include "vocab/AudioTrack.h"
#include "vocab/PersistedEnums.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class MFileBook;
struct RProject;
struct RTask;
struct RFile;
struct RSubtitle;

// The operations of a project on its own fields, and the paths of its project
// folder: the folder named after projectId inside the projects folder of the
// data root. Only the operations that say so create the folder.
template <> struct RecordOps<RProject> {
    bool isWhisperEngine() const;
    // Made from a subtitle file (its kind srt or fcpxml): its rows are read,
    // not transcribed, so it has no audio to decode and needs no model.
    bool isSubtitleFile() const;
    bool isAutoDetectLang() const;
    AudioTrack selectedAudioTrack() const;
    bool isLocalWhisperStream() const;
    // The oldest live task of the project that does not import subtitles.
    std::optional<RTask> firstTranscriptionTask() const;
    std::optional<QUrl> fileFolderURL() const;
    // The folder of the media file as a local path; empty when the media is no local file.
    QString mediaFolderPath() const;
    QList<QUrl> autoExportedURLList() const;
    QString audioLenRatioText() const;
    std::optional<QString> wordTimestampsPath() const;
    QString defaultExportSrtPath() const;
    QString defaultExportAssPath() const;
    QString default1ExportSrtPath() const;
    QString default1ExportAssPath() const;
    std::optional<QString> favIconPath() const;
    QString waveformLogPath() const;
    QString waveformDataPath() const;
    std::optional<QString> audioWavPath() const;
    // The local files the project's outputs are made from: its media file,
    // its audio and video files and the extracted audio. No output of the
    // program may replace them (OutputTarget). A subtitle file the project
    // was read from is none of them (subtitleSourceFile): saving the rows back
    // over it is a save the person may agree to.
    QStringList mediaFiles() const;
    // The subtitle file a project of that kind was read from, as a local
    // path; none for other projects. Writing over it is asked first, the
    // question saying whose file it is (OutputTarget::KnownMedia::readFrom).
    std::optional<QString> subtitleSourceFile() const;
    // Throws DomainError when the folder cannot be created (an item already at
    // the path is not an error: the later file operations fail instead).
    QString makeProjectFolder() const;
    QString thumbnailsFolder() const;
    QString projectFolder() const;
    // The address to open the media through: a file outside the data root
    // through its bookmark in the book.
    std::optional<QUrl> getPermissionURL(const MFileBook& book) const;
    QString displayTitle() const;
    // The live rows of the latest task in cue order, as copies for background work.
    QList<RSubtitle> frozenSortedSubtitles() const;
    // Up to three non-live projects that have a task, newest first, for the user
    // to pick from: deleted projects and the system's own projects are left out.
    static QList<RProject> recentProjectsWithTask();

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RProject& self() const;
};

// One project: a media source with every per-project choice of the pipeline,
// the editor, the recorder and the automation.
// clang-format off
#define RPROJECT_FIELDS(X) \
    X(QString, projectId, QString()) \
    X(Link<RProjectPreset>, preset, {}) \
    X(ProjectState, state, ProjectState::inited) \
    QUILLON_PROJECT_ENGINE_FIELDS(X) \
    X(std::optional<QString>, extraState, std::nullopt) \
    X(std::optional<QString>, exportState, std::nullopt) \
    X(QString, fileName, QString()) \
    X(QString, fileUrl, QString()) \
    X(qint64, fileSize, 0) \
    X(std::optional<double>, playerSecond, std::nullopt) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(QDateTime, activeTime, QDateTime::currentDateTime()) \
    X(std::optional<QDateTime>, finishTime, std::nullopt) \
    X(std::optional<QString>, audioUrl, std::nullopt) \
    X(qint64, audioUrlFileSize, 0) \
    X(std::optional<QString>, videoUrl, std::nullopt) \
    X(qint64, audioLen, 0) \
    X(qint64, audioAssetLen, 0) \
    X(ProjectType, type, ProjectType::user) \
    X(Link<RTask>, latestTask, {}) \
    X(Link<RTask>, latestImportedSubTask, {}) \
    QUILLON_PROJECT_MODEL_FIELDS(X) \
    X(std::optional<QString>, modelAppleLang2, std::nullopt) \
    QUILLON_PROJECT_CJK_FIELDS(X) \
    QUILLON_PROJECT_LANGUAGE_FIELDS(X) \
    X(std::optional<QString>, langDetected, std::nullopt) \
    QUILLON_PROJECT_ENGLISH_FIELDS(X) \
    X(bool, showDetectedLang, false) \
    QUILLON_PROJECT_DECODING_FIELDS(X) \
    X(QString, pyannote, QString()) \
    X(qint64, audioChannels, 0) \
    X(QString, audioChannelsMeta, QStringLiteral("0")) \
    X(QString, channelsMeta, QString()) \
    X(bool, isNoVideoStream, false) \
    X(bool, isAddingVideoStream, false) \
    X(bool, isPreviewMaskAudio, false) \
    X(std::optional<QString>, stateMsg, std::nullopt) \
    X(qint64, audioSelected, -1) \
    X(ProjectFileKind, fileKind, ProjectFileKind::file) \
    X(LinkList<RFile>, streams, {}) \
    X(std::optional<qint64>, fromSid, std::nullopt) \
    X(std::optional<QString>, fromPid, std::nullopt) \
    X(bool, fromMonitor, false) \
    X(bool, archived, false) \
    X(bool, marked, false) \
    QUILLON_PROJECT_LIVE_FIELDS(X) \
    X(bool, exportedWordTiming, false) \
    X(QString, url, QString()) \
    X(QString, urlFileName, QString()) \
    X(bool, urlInfoParsed, false) \
    X(URLProjectState, urlState, URLProjectState::inited) \
    X(URLProjectStateDownloading, urlStateDownloading, URLProjectStateDownloading::normal) \
    X(double, urlPercent, 0) \
    X(std::optional<QString>, urlPercentStr, std::nullopt) \
    X(QString, urlStreamDownId, QString()) \
    X(std::optional<QString>, urlStreamDownFormat, std::nullopt) \
    X(QString, urlDownSubLang, QString()) \
    X(qint64, urlStreamsCount, 1) \
    X(bool, urlFavIcon, false) \
    X(std::optional<QString>, urlPrefixSelect, std::nullopt) \
    X(QString, urlSaveFolder, QString()) \
    X(std::optional<QString>, urlUuid, std::nullopt) \
    X(std::optional<QString>, urlTitle, std::nullopt) \
    X(std::optional<QString>, urlTitle1, std::nullopt) \
    X(std::optional<qint64>, urlViewCount, std::nullopt) \
    X(std::optional<QString>, urlDescription, std::nullopt) \
    X(std::optional<QString>, urlDescription1, std::nullopt) \
    X(std::optional<double>, urlDuration, std::nullopt) \
    X(std::optional<QString>, urlThumbnail, std::nullopt) \
    X(std::optional<QString>, urlUploader, std::nullopt) \
    X(std::optional<QString>, urlUploadDate, std::nullopt) \
    X(bool, urlAudioOnly, false) \
    X(std::optional<QString>, urlSubLangs, std::nullopt) \
    X(bool, urlConvertToMP4, true) \
    X(bool, urlIsLive, false) \
    X(bool, urlWasLive, false) \
    X(std::optional<QString>, errMsg, std::nullopt) \
    QUILLON_PROJECT_EDITOR_LAYOUT_FIELDS(X) \
    X(double, inspectorLeftWidth, 0) \
    X(double, editorUpHeight, 0) \
    QUILLON_PROJECT_EDITOR_VIEW_FIELDS(X) \
    X(QString, memo, QString()) \
    X(bool, showMemo, false) \
    X(double, videoWidth, 0) \
    X(double, videoHeight, 0) \
    X(double, videoFps, 0) \
    QUILLON_PROJECT_PIPELINE_FIELDS(X) \
    X(std::optional<QString>, qcConf, std::nullopt) \
    X(std::optional<double>, chunkT0, std::nullopt) \
    X(std::optional<double>, chunkT1, std::nullopt) \
    QUILLON_PROJECT_AUTOMATION_FIELDS(X) \
    X(QString, autoExportedUrls, QString()) \
    QUILLON_PROJECT_OUTPUT_FIELDS(X, true) \
    X(bool, recordLiveOutput, false) \
    X(QString, recordLiveOutputTemplate, QStringLiteral("OBS")) \
    QUILLON_PROJECT_COREML_FIELDS(X) \
    X(std::optional<QString>, ffSubInfos, std::nullopt) \
    X(qint64, ffSubCount, 0) \
    X(std::optional<QString>, ffSubFiles, std::nullopt) \
    X(bool, srcContainChapter, false) \
    X(QList<double>, scenes, {}) \
    X(QString, scenesThreshold, QString()) \
    QUILLON_PROJECT_EXPORT_VIDEO_FIELDS(X) \
    X(Link<RProjectGroup>, group, {}) \
    QUILLON_PROJECT_WINDOW_FIELDS(X) \
    X(bool, preprocessVAD, false) \
    X(bool, preprocessDenoise, false) \
    X(QString, audioSourceStamp, QString())
// clang-format on
QUILLON_RECORD(RProject, "RProject", RPROJECT_FIELDS, projectId)

// The folder of a project's files, named after its key (not created).
QString projectFolderPath(const QString& projectId);
