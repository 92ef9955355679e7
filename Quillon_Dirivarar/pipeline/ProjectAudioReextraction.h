// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct PipelineServices;

// A new choice of audio track or cleaning extracts a project's audio again
// at once. An extraction of the same project still running from an earlier
// choice is cancelled first and reports nothing; the new WAV replaces the
// project's "audio.wav" only when it is complete. Main thread only.
namespace ProjectAudioReextraction {

// Nothing happens for a project that is not a media file or a web address.
void start(PipelineServices& services, const QString& projectId);

// Whether an extraction started here is still running for the project.
bool isRunning(const QString& projectId);

} // namespace ProjectAudioReextraction
