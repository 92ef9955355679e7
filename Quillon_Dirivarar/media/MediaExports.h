#pragma once

#include "media/MediaAnalysis.h"

#include <QString>

// A project's WAV as a compressed or lossless audio file, with the progress
// ("flac 52.3%") shown through the project's extra state and cleared at the
// end. Each blocks until ffmpeg ends and throws 4009 when it fails; a failed
// export leaves no output file, so an earlier partial file is never taken
// for a finished export.
namespace MediaKit {

void wav2flac(const QString& wavPath, const QString& flacFile, const ExtraStateWriter& extraState = {});
void wav2m4a(const QString& wavPath, const QString& m4aFile, const ExtraStateWriter& extraState = {});
void wav2mp3(const QString& wavPath, const QString& mp3File, const ExtraStateWriter& extraState = {});

} // namespace MediaKit
