// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "data/RTask.h"
#include "media/WavFile.h"
#include "pipeline/WhisperContextApi.h"
#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

class MSysKit;
class RunEvents;

// What a whisper.cpp run is given when it starts: plain values and copies of
// records, nothing it must share with the main thread.
struct WhisperCppRunInputs {
    QString taskId;
    QString modelPath;
    QString wavPath;
    QString projectFolder;
    QString lang;
    // The task is a range or translation task, not a base one.
    bool isSubTask = false;
    RTask task;
    bool useGPU = false;
    bool flashAttn = false;
    bool chunkMode = false;
    QString promptRange;
    bool promptRangeActive = false;
    // The voice chunks still to transcribe, in order.
    QList<RChunk> chunks;
    WhisperOptions options;
};

// The chunk's audio file in the project folder: "chunk_" + its order + ".wav".
QString chunkAudioPath(const QString& projectFolder, const RChunk& chunk);

// The whisper.cpp run of one task, on a worker thread: loads the model,
// prepares the chunk audio files, transcribes chunk by chunk (or the whole
// file), and sends rows, chunk states and its ending to the main thread
// through events. It writes nothing to the database and never throws: a
// failure ends in a clean-up event carrying the error, a cancellation in one
// without. The keep-awake activity is held for the whole run.
void runWhisperCpp(const WhisperCppRunInputs& inputs, WhisperContextFactory* contexts, MSysKit& sleepPrevention,
                   RunEvents& events, const CancelToken& cancel);

// Writes the span from startSec to endSec (each held to the nearest
// millisecond) of a 16-bit PCM WAV file into a new WAV file (its folder made,
// an existing file replaced); only the span is read, a block at a time.
// Throws DomainError of kExportAudioSegmentDomain: 1 when the source is no
// such file, 2 when the copy fails (logged), 3 when no file is there after
// it; a folder that cannot be made throws the media error of that.
inline constexpr const char* kExportAudioSegmentDomain = "Quillon.ExportAudioSegment";
void exportAudioSegment(const QString& sourcePath, const QString& targetPath, double startSec, double endSec);

// A 16-bit PCM WAV file whose headers were read and checked.
struct PcmWavSource {
    QString path;
    WavLayout layout;
};
// The same from a file checked already.
void exportAudioSegment(const PcmWavSource& source, const QString& targetPath, double startSec, double endSec);
// Reads and checks the headers of a 16-bit PCM WAV file; throws DomainError.
PcmWavSource readPcmWav(const QString& sourcePath);
