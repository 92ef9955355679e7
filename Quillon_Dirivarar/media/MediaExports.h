// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/MediaAnalysis.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "shared/OutputTarget.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class WorkRunner;
class MFileBook;

// A project's WAV as a compressed or lossless audio file, with the progress
// ("flac 52.3%") shown through the project's extra state and cleared at the
// end. Each blocks until ffmpeg ends and throws 4009 when it fails or is
// cancelled; a failed export leaves no output file, so an earlier partial file
// is never taken for a finished export.
namespace MediaKit {

void wav2flac(const QString& wavPath, const QString& flacFile, const ExtraStateWriter& extraState = {},
              const CancelToken& cancel = {});
void wav2m4a(const QString& wavPath, const QString& m4aFile, const ExtraStateWriter& extraState = {},
             const CancelToken& cancel = {});
void wav2mp3(const QString& wavPath, const QString& mp3File, const ExtraStateWriter& extraState = {},
             const CancelToken& cancel = {});

// --- Audio-only MP4 of a task ----------------------------------------------
// A black 1280x720 picture at one frame per second, the project's audio.wav as
// AAC and the task's rows as a soft mov_text track tagged with the project's
// ISO 639-2 language code.

// The ISO 639-2 code for a system recognizer locale ("pt_BR" gives "por");
// "eng" for an absent or unlisted locale.
QString appleLocaleIso6392(const std::optional<QString>& locale);
// The subtitle track's code: by the recognizer locale on the system engine,
// else by the language catalogue (the English row for "", "en", "auto" and
// codes the catalogue lacks; "eng" when that row has none).
QString audioMp4LanguageCode(const RProject& project);
// "<folder>/<fileName without extension>.mp4", the name made one clean path
// component so that no project name writes outside the folder.
QString audioMp4OutputPath(const QString& folder, const QString& fileName);
// The ffmpeg arguments; the output is as long as the audio (audioSeconds,
// unknown when 0 or less). Without an SRT (empty srtPath) the file has no
// subtitle track.
QStringList audioMp4Arguments(const QString& wavPath, const QString& srtPath, const QString& languageCode,
                              const QString& outputPath, double audioSeconds);

// Runs on the main thread after exportState was cleared: what the user is told
// of a failure, naming the output file and the reason, else none; with the
// file made, its path (empty after a cancel, which leaves no partial file).
using AudioMp4Finished = std::function<void(const std::optional<QString>& failure, const QString& made)>;

// Main thread. Refuses while the project has an export running, when the SRT
// cannot be written and when the project has no audio.wav: throws a text
// DomainError with the message for the caller to show. The output
// "<folder>/<name>.mp4" is then put to the one target check through asking:
// over the project's media, its audio.wav or the rows' SRT it is refused, a
// file already there is replaced only after the person's Yes; without it
// nothing is exported and nothing marked. Otherwise marks the project as
// exporting and runs ffmpeg on the runner, with the progress as exportState;
// a task without rows gives the picture and the sound alone (an empty SRT is
// no track ffmpeg can read). On success the folder is remembered in
// latest_export_audiomp4_folder; the caller tells of the file (nothing is
// opened by itself).
void exportAudioMP4(const WorkRunner& runner, const RProject& project, const RTask& task, const QString& folder,
                    const OutputTarget::Asking& asking, const AudioMp4Finished& finished = {});
// The folder of the previous export, reached through the book; none while no
// export was ever started, a refusal (a text DomainError) when that folder
// can no longer be reached.
std::optional<QString> latestAudioMp4Folder(const MFileBook& book);
// The export into that folder; false (nothing done) while no export was ever
// started. True when the export was asked for.
bool exportAudioMP4ToLatestFolder(const WorkRunner& runner, const MFileBook& book, const RProject& project,
                                  const RTask& task, const OutputTarget::Asking& asking,
                                  const AudioMp4Finished& finished = {});

} // namespace MediaKit
