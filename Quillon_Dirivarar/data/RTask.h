// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct RProject;
struct RTask;

template <> struct RecordOps<RTask> {
    // The name as the interface shows it: a name the program gave (an
    // imported subtitle file's "auto") in the interface language, a typed
    // one as typed; empty when the task has none.
    QString snapshotTitle() const;
    // snapshotTitle, or the default's name when there is none.
    QString snapshotDisplayName() const;
    QString snapshotFromDisplayName() const;
    QString rangeDurationText() const;
    // The task's own WAV file in its project's folder (not checked); none without a project.
    std::optional<QString> audioPath() const;
    bool hidesSidebar() const;
    // Whether a run cut short (stopped, failed, or the program ended) goes on
    // from where it stopped, keeping the rows it stored: whisper.cpp does,
    // from the position it reached, and so does the system recognizer, after
    // its last stored row, and Parakeet, after its last stored row too;
    // every other engine runs the whole file again.
    bool resumesWhereItStopped() const;
    QString shortLabel(qint64 number) const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RTask& self() const;
};

// One run of work on a project: a transcription, a range re-transcription, a
// translation, an import or a live recording's transcript. Its rows, chunks
// and files point back to it. sourceTextForm is how the subtitle file the task
// was read from stored its text (TextFileDecoding::Form::storedText: charset,
// byte-order mark, line ending), so that saving it writes that form again; ""
// for UTF-8 with line feeds and for every task not read from a file.
// clang-format off
#define RTASK_FIELDS(X) \
    X(QString, taskId, QString()) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(Link<RProject>, project, {}) \
    X(QString, modelKey, QString()) \
    X(QString, modelKeyWk, QString()) \
    X(QString, modelKeyParakeet, QString()) \
    X(QString, modelKeyApple, QString()) \
    X(std::optional<QString>, modelKeyAppleLang2, std::nullopt) \
    X(QString, lang, QString()) \
    X(std::optional<QString>, langTranslate, std::nullopt) \
    X(qint64, maxThreads, 0) \
    X(RTaskType, taskType, RTaskType::base) \
    X(QString, taskRangePreprompt, QString()) \
    X(bool, taskRangePrepromptActive, false) \
    X(RTaskViewStyle, taskViewStyle, RTaskViewStyle::table) \
    X(bool, taskViewTextResult1Show, false) \
    X(qint64, taskViewTextResultOnRows, 0) \
    X(bool, taskViewTextTemplateEdit, false) \
    X(QString, taskViewTextTemplate, QString()) \
    X(QString, taskViewTextResult, QString()) \
    X(QString, taskViewTextAssiatant, QString()) \
    X(bool, taskViewTextResultFinished, false) \
    X(bool, subWhisperEnglish, false) \
    X(QString, subPrompt, QString()) \
    X(float, subTemperatureInc, 0.1f) \
    X(float, subBeamSize, 5.0f) \
    X(float, subEntropyThold, 2.8f) \
    X(qint64, subNMaxTextCtx, 64) \
    X(bool, subSuppressSilentAhead, false) \
    X(bool, subSuppressNonSpeechToken, false) \
    X(bool, subFlashAttention, false) \
    X(qint64, subRangeStart, 0) \
    X(qint64, subRangeEnd, 0) \
    X(QString, subRangeIds, QString()) \
    X(Link<RTask>, subRefillTask, {}) \
    X(std::optional<QString>, subRangeIdsRefilled, std::nullopt) \
    X(qint64, audioLen, 0) \
    X(qint64, currentT1, 0) \
    X(qint64, currentPrecentFromC, 0) \
    X(float, currentPrecent, 0.0f) \
    X(float, currentChunkPrecent, 0.0f) \
    X(std::optional<double>, currentSpeed, std::nullopt) \
    X(std::optional<double>, currentRemainTime, std::nullopt) \
    X(std::optional<QDateTime>, finishTime, std::nullopt) \
    X(TaskState, state, TaskState::inited) \
    X(TaskStreamState, streamState, TaskStreamState::inited) \
    X(QString, transcription, QString()) \
    X(qint64, totalUseTime, 0) \
    X(bool, showText, true) \
    X(bool, showText1, false) \
    X(bool, showText2, false) \
    X(bool, showText3, false) \
    X(bool, showSpeaker, false) \
    X(bool, showSpeech, false) \
    X(bool, showThumbnail, false) \
    X(bool, showTransBox, false) \
    X(bool, shortSegment, false) \
    X(TaskFileKind, fileKind, TaskFileKind::file) \
    X(bool, useCoreML, false) \
    X(QString, snapshotName, QString()) \
    X(QString, snapshotFrom, QString()) \
    X(std::optional<QString>, chunkState, std::nullopt) \
    X(TranscribeEngine, engine, TranscribeEngine::localWhisper) \
    X(DeepGramTier, dgTier, DeepGramTier::nova) \
    X(DeepGramModel, dgModel, DeepGramModel::general) \
    X(bool, dgDiarize, false) \
    X(DeepGramWhisperSize, dgWhisperSize, DeepGramWhisperSize::medium) \
    X(qint64, threads, 0) \
    X(qint64, segmentMaxLen, 0) \
    X(RWrap, wrap, RWrap::noWrap) \
    X(RRemoteState, remoteState, RRemoteState::normal) \
    X(QString, remoteErr, QString()) \
    X(QString, pyannote, QString()) \
    X(std::optional<QString>, pyannoteSpeakers, std::nullopt) \
    X(std::optional<QString>, taskSpeakers, std::nullopt) \
    X(qint64, mergeGroupFirstCount, 0) \
    X(bool, dictTranslateEnable, false) \
    X(qint64, dictTranslateGroup, 0) \
    X(bool, wordLevel, false) \
    X(RWKState, wkState, RWKState::inited) \
    X(bool, isFFExtractSub, false) \
    X(bool, isDisableTableView, false) \
    X(ThumbnailShowIn, thumbnailShowIn, ThumbnailShowIn::hide) \
    X(bool, thumbnailGenerated, false) \
    X(QString, llmUserInput, QString()) \
    X(QString, llmResponse, QString()) \
    X(bool, isUseGPU, false) \
    X(bool, isUseFlashAttn, false) \
    X(qint64, finishSTCount, 0) \
    X(QString, sourceTextForm, QString())
// clang-format on
QUILLON_RECORD(RTask, "RTask", RTASK_FIELDS, taskId)

// What a run cut short leaves of its task: paused, and, for a run that will
// start over, its progress taken back to none, so no share shows as done.
void pauseCutShortRun(RTask& task);
