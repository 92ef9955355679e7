// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class MFileBook;

// A copy of a project's media whose audio is the generated speech, with the
// task's subtitles as a stream: the whole media in one ffmpeg run, or the
// spoken stretch (cut first, then given the speech). The copy lands beside the
// media under a free name, "<name>_tts.<extension>" unless that is taken; an
// existing file is never replaced. ffmpeg gets argument lists with absolute
// paths and writes under a hidden name that becomes the final one when whole.
//
// Errors are DomainErrors of the domain "TaskEditorViewModel": 4002 the media
// cannot be reached, 4032 no permission address, 4017 a part without rows,
// 4037 the whole-media run failed, 4038 the cut failed, 4039 the speech could
// not be put into the cut; "FluidAudioSpeech" -1 for a stretch of no length.
namespace MediaAudioReplace {

inline constexpr const char* kDomain = "TaskEditorViewModel";

struct Paths {
    QString media;   // the media file, absolute
    QString audio;   // the speech WAV
    QString srt;     // the task's subtitles
    QString output;  // where the copy goes
    QString trimmed; // the cut stretch of partial mode
};

// The subtitle codec of an output: "mov_text" for .mp4, else "srt".
QString subtitleCodec(const QString& outputPath);
// Whether the media holds a video stream (cover pictures aside), by the probe.
bool hasVideo(const QString& mediaPath);

QStringList fullModeArguments(const Paths& paths, bool video);
QStringList trimArguments(const Paths& paths, bool video, const QString& start, const QString& end);
QStringList replaceTrimmedArguments(const Paths& paths, bool video);

// One path component made of a title: no separators, control characters or
// leading dots; "speech" when nothing is left.
QString cleanFileComponent(const QString& text);
// The copy's base name: the project's file name without its extension, or
// for a URL project its online title.
QString outputBaseName(const RProject& project);
// A name in folder made of stem + suffix + "." + extension (extension may be
// empty) that no file holds yet: "<stem><suffix>", then "<stem><suffix>-2", ...
// Always a direct child of folder.
QString freePath(const QString& folder, const QString& stem, const QString& extension);

// Where a run's status texts go ("textMerging", "textTrimming").
using Status = std::function<void(const QString&)>;

struct Request {
    RProject project;
    QString srtPath;    // every live row of the task (the subtitle stream), in the run folder
    qint64 startMs = 0; // the spoken stretch (partial mode)
    qint64 endMs = 0;
    bool hasRows = true; // partial mode had rows to cut
    QString audioPath;
    bool isAllRows = true;
    std::optional<QString> permissionPath; // the media as the bookmark store reaches it
};

// Runs the replacement; the path of the finished copy. Throws DomainError.
QString replaceMediaAudio(const Request& request, const Status& status);

// The two modes on prepared paths (output and trimmed are the names wanted);
// each gives the copy's final path.
QString replaceAudioInFullMedia(const Paths& paths, const Status& status);
QString replaceAudioInPartialMedia(const Paths& paths, const QString& start, const QString& end, const Status& status);

} // namespace MediaAudioReplace
