// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QString>

#include <optional>

// Extracts one audio track of a media file into a 16 kHz mono 16-bit PCM WAV
// with the FFmpeg libraries inside the process, without the ffmpeg program:
// the fallback of WAV extraction for files the program cannot convert. Prints
// a short report of the file and its tracks to standard output.
namespace AVFKit {

inline constexpr const char* kErrorDomain = "AudioExtractor";
inline constexpr qint64 kNoAudioTracks = -1;
inline constexpr qint64 kTrackIndexOutOfRange = -2;

// trackIndex: zero-based among the file's audio tracks; absent takes the first.
// Throws DomainError: the codes above, or a libav error (domain "libav"), also
// when the token is cancelled or the file stops answering.
void extractAudioTrack(const QString& input, const QString& output, std::optional<int> trackIndex = std::nullopt,
                       const CancelToken& cancel = {});

// The report's name of an audio codec ("AAC", "MP3", "PCM", ...), upper-cased
// when it has no name of its own.
QString codecDisplayName(const QString& codecName);

} // namespace AVFKit
