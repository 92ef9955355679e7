// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/MediaTypes.h"
#include "velkkit/CancelToken.h"
#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What WAV extraction learned about a project's media, written to the project
// record in one transaction.
struct MediaDescription {
    QString audioChannelsMeta;
    int audioChannels = 0;
    QString channelsMeta;
    bool isNoVideoStream = true;
    std::optional<VideoStreamInfo> video; // absent: 640 x 480, the frame rate unchanged
    std::optional<int> ffSubCount;        // set only when the media holds subtitle streams
    std::optional<QString> ffSubInfos;
    // The non-empty "chapters" array of the chapter probe as JSON text, for the
    // chapter import (MediaKit::importChaptersFromProbe, media/MediaChapters.h)
    // that runs in the same transaction.
    std::optional<QString> chaptersJSON;
};

// The project whose media WAV extraction converts: what it reads of the
// project view model and its frozen record, and the writes it makes on the
// live record. The project pipeline implements it; every write is made on the
// main thread inside a write transaction and returns when it is done, whatever
// thread calls it.
class WavExtractTarget {
public:
    virtual ~WavExtractTarget() = default;

    virtual std::optional<QString> mediaFilePath() const = 0;
    // The address through which access to the media is held (the frozen
    // record's permission address); absent when none can be resolved.
    virtual std::optional<QString> permissionPath() const = 0;
    virtual QString projectId() const = 0;
    virtual QString projectName() const = 0;
    virtual int audioSelected() const = 0;
    virtual RDenoise audioDenoise() const = 0;  // the view model's choice
    virtual RDenoise storedDenoise() const = 0; // the frozen record's
    virtual bool hasLatestImportedSubTask() const = 0;
    // The project's folder, created when missing; throws when it cannot be.
    virtual QString projectFolderPath() = 0;

    virtual void writeMediaDescription(const MediaDescription& description) = 0;
    virtual void writeAudioAssetLen(qint64 ms) = 0;
    // Progress while ffmpeg runs; called on the session's thread.
    virtual void writeAudioLen(qint64 ms) = 0;
    virtual void resetStoredDenoise() = 0;
    // State waitExec (or audioLangDetecting, starting the detection), audioUrl and its size.
    virtual void markAudioExtracted(const QString& wavPath) = 0;
    virtual void markAudioExtractFailed(const QString& message) = 0;

    // The project's short state text of extra work; absent clears it.
    virtual void writeExtraState(const std::optional<QString>& text) = 0;
    // Stores the SRT text of an embedded stream as a new subtitle task of the
    // project (its codec as format, its language as language); false when no
    // task could be made. The first task made becomes latestImportedSubTask.
    virtual bool createSnapshotTask(const TMediaSubtitleInfo& stream, const QString& srtText) = 0;
    // ffSubFiles (the names on separate lines), isPreviewMaskAudio on,
    // stateMsg and extraState cleared, latestImportedSubTask set when a task was made.
    virtual void writeEmbeddedSubtitlesImported(const QStringList& fileNames) = 0;
};

namespace MediaKit {

// Converts the project's media into "audio.wav" (16 kHz, mono, 16-bit PCM) in
// its folder. Blocks until the file exists or the extraction has failed;
// throws DomainError ("MediaKit", 4000/4002/4007/4025/4030/4032/4040).
// Cancelling ends the conversion, which then fails with 4007 and no file.
void extractWav(WavExtractTarget& target, const CancelToken& cancel = {});

// The conversion's arguments between the input and the output for the given
// audio stream text, stream count, selection and cleaning choice.
// channelArguments() picks the channel handling of the chosen stream.
QStringList wavArguments(const QString& audioChannelsMeta, int audioCount, int audioSelected, RDenoise denoise);

// Copies the WAV into the folder of the setting auto_wav_folder as
// "<projectId>.wav" with an empty "<projectId>-<baseName>.md" marker beside it.
// Absent when the folder is not set or anything fails.
std::optional<QString> exportPyannoteWav(const QString& wavPath, const QString& projectId, const QString& baseName);

// Copies the text subtitle streams out of the media as "embed_sub_<index>.srt"
// in the folder and imports them as subtitle tasks. Never throws.
void extractEmbeddedSubtitles(QList<TMediaSubtitleInfo> streams, const QString& mediaPath, const QString& folder,
                              WavExtractTarget& target, const CancelToken& cancel = {});
// The ffmpeg arguments for one stream, or absent for a codec that is not text.
std::optional<QStringList> embeddedSubtitleArguments(const TMediaSubtitleInfo& stream, const QString& mediaPath,
                                                     const QString& outputPath);

// A name made into one path component: separators and control characters
// become "_", and an empty or dot-only name becomes "_".
QString safeFileComponent(const QString& name);

} // namespace MediaKit
