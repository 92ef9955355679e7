// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QString>

#include <optional>

class MFileBook;

// Whether a project's extracted audio (its "audio.wav", written in the
// project's folder, which is found by the project's id) still stands for its
// media. A media file
// replaced or changed since (another device or inode, size or modification
// time than when its audio was extracted), or an audio file missing, emptied
// or not a 16-bit PCM WAV (its project folder renamed, moved or emptied from
// outside), is extracted again from the media before a run reads it.
namespace ExtractedAudio {

enum class State { usable, mediaChanged, audioUnusable };

// What the media file is on its disk, as kept in RProject::audioSourceStamp:
// device, inode, size and modification time; empty when it cannot be read.
QString stampOf(const QString& mediaPath);

// The project's local media file as the run finds it (also by its bookmark
// when moved); none for another kind of project or a file that is gone.
std::optional<QString> mediaPath(const RProject& project, const MFileBook& fileBook);

// Usable also for a project whose audio was never extracted, one that is not
// a local media file, and one whose media is gone (the run says so itself).
State of(const RProject& project, const MFileBook& fileBook);

// What the person is told as the audio is extracted again.
QString told(State state, const RProject& project);

} // namespace ExtractedAudio
