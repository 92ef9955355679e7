#pragma once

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

struct RProject;
struct RTask;
struct RFile;
struct RSubtitle;

// The operations of a project on its own fields, and the paths of its project
// folder: the folder named after projectId inside the projects folder of the
// data root. Only the operations that say so create the folder.
template <> struct RecordOps<RProject> {
    bool isWhisperEngine() const;
    bool isAutoDetectLang() const;
    AudioTrack selectedAudioTrack() const;
    bool isLocalWhisperStream() const;
    // The oldest live task of the project that does not import subtitles.
    std::optional<RTask> firstTranscriptionTask() const;
    std::optional<QUrl> fileFolderURL() const;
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
    // Throws DomainError when the folder cannot be created (an item already at
    // the path is not an error: the later file operations fail instead).
    QString makeProjectFolder() const;
    QString thumbnailsFolder() const;
    QString projectFolder() const;
    std::optional<QUrl> getPermissionURL() const;
    QString displayTitle() const;
    // The live rows of the latest task in cue order, as copies for background work.
    QList<RSubtitle> frozenSortedSubtitles() const;
    // Up to three non-live projects that have a task, newest first.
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
    X(TranscribeEngine, engine, TranscribeEngine::localWhisper) \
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
    X(Link<RModel>, model, {}) \
    X(std::optional<QString>, modelWK, std::nullopt) \
    X(std::optional<QString>, modelParakeet, std::nullopt) \
    X(std::optional<QString>, modelApple, std::nullopt) \
    X(std::optional<QString>, modelAppleLang2, std::nullopt) \
    X(bool, cjkRemoveTrailingComma, true) \
    X(bool, cjkRemoveTrailingPeriod, true) \
    X(bool, cjkMoreBreaks, false) \
    X(qint64, mSize, 0) \
    X(QString, lang, QStringLiteral("auto")) \
    X(std::optional<QString>, langDetected, std::nullopt) \
    X(bool, whisperEnglish, false) \
    X(bool, showDetectedLang, false) \
    X(bool, suppressSilentAhead, false) \
    X(bool, suppressNonSpeechToken, false) \
    X(bool, flashAttention, false) \
    X(QString, prompt, QString()) \
    X(float, temperatureInc, 0.4f) \
    X(float, beamSize, -1.0f) \
    X(float, entropyThold, 2.4f) \
    X(qint64, nMaxTextCtx, 16384) \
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
    X(RecordSource, recordSource, RecordSource::app) \
    X(QString, recordAppId, QString()) \
    X(QString, recordAppName, QString()) \
    X(bool, recordTranscribe, true) \
    X(RRecordAccuracy, recordAccuracy, RRecordAccuracy::default_) \
    X(bool, recordAutoTranslate, false) \
    X(bool, recordAutoScroll, true) \
    X(QString, recordMicDeviceName, QString()) \
    X(bool, tinyRecordShowTranslateOnly, false) \
    X(qint64, tinyStFontSize, 14) \
    X(std::optional<double>, tinyWinWidth, std::nullopt) \
    X(std::optional<double>, tinyWinHeight, std::nullopt) \
    X(std::optional<double>, tinyWinX, std::nullopt) \
    X(std::optional<double>, tinyWinY, std::nullopt) \
    X(bool, editorOrderOid, false) \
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
    X(std::optional<EditorLayout>, editorLayout, std::nullopt) \
    X(double, editorLeftWidth, 0) \
    X(double, inspectorLeftWidth, 0) \
    X(double, editorUpHeight, 0) \
    X(bool, showWaveform, false) \
    X(bool, editorShowPreview, true) \
    X(double, editorViewWidth, 0) \
    X(double, editorViewHeight, 0) \
    X(QString, memo, QString()) \
    X(bool, showMemo, false) \
    X(double, videoWidth, 0) \
    X(double, videoHeight, 0) \
    X(double, videoFps, 0) \
    X(bool, chunkMode, false) \
    X(bool, vad, true) \
    X(RDenoise, denoise, RDenoise::none) \
    X(qint64, priority, 0) \
    X(std::optional<QString>, qcConf, std::nullopt) \
    X(std::optional<double>, chunkT0, std::nullopt) \
    X(std::optional<double>, chunkT1, std::nullopt) \
    X(DeepGramTier, dgTier, DeepGramTier::nova) \
    X(DeepGramModel, dgModel, DeepGramModel::general) \
    X(bool, dgDiarize, false) \
    X(DeepGramWhisperSize, dgWhisperSize, DeepGramWhisperSize::medium) \
    X(qint64, threads, 0) \
    X(bool, autoSnapshot, false) \
    X(bool, autoMergeRepeat, false) \
    X(bool, autoRetrans, false) \
    X(QString, autoRetransState, QString()) \
    X(bool, autoMergeMark, true) \
    X(bool, autoDict, false) \
    X(qint64, autoDictGroup, 0) \
    X(QString, autoDictState, QString()) \
    X(bool, autoTranslate, false) \
    X(TransEngine, autoTransEngine, TransEngine::googleWeb) \
    X(QString, autoTransFrom, QString()) \
    X(QString, autoTransTo, QString()) \
    X(QString, autoTransState, QString()) \
    X(bool, autoTransInstant, false) \
    X(bool, autoJsProcessor, false) \
    X(QString, autoJsName, QString()) \
    X(bool, autoAIProcessor, false) \
    X(QString, autoAIName, QString()) \
    X(bool, autoExport, false) \
    X(QString, autoExportTemplate, QString()) \
    X(QString, autoExportFolder, QString()) \
    X(QString, autoExportedUrls, QString()) \
    X(bool, autoExportSameLoc, false) \
    X(bool, autoExportExtractWav, false) \
    X(bool, autoDiarization, false) \
    X(bool, autoEmail, false) \
    X(bool, autoEmailOnRunning, false) \
    X(QString, autoEmailToBox, QString()) \
    X(QString, autoEmailBodyTemplate, QString()) \
    X(RSendMailState, autoEmailState, RSendMailState::idle) \
    X(bool, autoSlack, false) \
    X(qint64, segmentMaxLen, 0) \
    X(RWrap, wrap, RWrap::noWrap) \
    X(bool, recordMonitor, false) \
    X(RRecordMonitorTarget, recordMonitorTarget, RRecordMonitorTarget::transcribe) \
    X(QString, recordMonitorKeys, QString()) \
    X(bool, recordMonitorMail, false) \
    X(bool, recordMonitorSound, false) \
    X(bool, recordMonitorSlack, false) \
    X(bool, recordMonitorSys, false) \
    X(QString, recordMonitorMailTo, QString()) \
    X(bool, recordVideo, false) \
    X(bool, recordMic, false) \
    X(bool, recordVideoPreview, true) \
    X(RFileVideoSize, recordVideoSize, RFileVideoSize::original) \
    X(RFileVideoAudioFormat, recordVideoAudioFormat, RFileVideoAudioFormat::aac) \
    X(QString, recordVideoAppWinTitle, QString()) \
    X(qint64, recordVideoDisplayID, 0) \
    X(RRecordVideoQuality, recordVideoQuality, RRecordVideoQuality::low) \
    X(bool, recordLiveOutput, false) \
    X(QString, recordLiveOutputTemplate, QStringLiteral("OBS")) \
    X(bool, dictTranslateEnable, false) \
    X(qint64, dictTranslateGroup, 0) \
    X(RMLComputeUnits, wkAudioEncoder, RMLComputeUnits::cpuAndNeuralEngine) \
    X(RMLComputeUnits, wkTextDecoder, RMLComputeUnits::cpuAndNeuralEngine) \
    X(bool, wkPromptPrefill, true) \
    X(bool, wkCachePrefill, true) \
    X(qint64, wkWorkers, 0) \
    X(float, wkStartTemperature, 0.0f) \
    X(qint64, wkMaxFallbackCount, 5) \
    X(double, wkCompressionCheckTokens, 60) \
    X(qint64, wkMaxTokensPerLoop, 224) \
    X(std::optional<QString>, ffSubInfos, std::nullopt) \
    X(qint64, ffSubCount, 0) \
    X(std::optional<QString>, ffSubFiles, std::nullopt) \
    X(bool, srcContainChapter, false) \
    X(QList<double>, scenes, {}) \
    X(QString, scenesThreshold, QString()) \
    X(QString, exportVideoWidth, QString()) \
    X(QString, exportVideoHeight, QString()) \
    X(bool, exportVideoIsResize, false) \
    X(Link<RProjectGroup>, group, {}) \
    X(bool, zenMode, false) \
    X(bool, floatingWin, false) \
    X(bool, preprocessVAD, false) \
    X(bool, preprocessDenoise, false)
// clang-format on
QUILLON_RECORD(RProject, "RProject", RPROJECT_FIELDS, projectId)

// The folder of a project's files, named after its key (not created).
QString projectFolderPath(const QString& projectId);
