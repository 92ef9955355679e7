// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QList>
#include <QString>

#include <optional>

class PipelineNeighbours;
class WhisperContextFactory;
struct PipelineServices;

// Finds the spoken language of a project's extracted audio with the project's
// own engine, before transcription. Reads at most the first 150 s and tries up
// to five 30-second segments in turn: the first guess of 90 % or more wins,
// else the best guess of all. Works on a frozen copy of the project and may
// run on any thread; it holds no state.
namespace AutoLangDetect {

constexpr int kMaxSeconds = 150;
constexpr qsizetype kSegmentSamples = 480000; // 30 s
constexpr int kMaxSegments = 5;
constexpr qsizetype kShortestSegment = 32000; // 2 s
constexpr qsizetype kFewestSamples = 16000;   // 1 s
constexpr double kAcceptedProbability = 0.9;

// What detection uses of the engines: whisper.cpp's contexts, and the
// neighbours for the engines that are not whisper.cpp.
struct Engines {
    WhisperContextFactory* whisper = nullptr;
    PipelineNeighbours* neighbours = nullptr;
};

// Detection asked for from a project's language or engine choice: the
// project is marked as detecting, its language is detected on the work runner
// and the result is stored: the detected code (none when nothing was found)
// and, with a code, the language "autoDetect" and the translation source. The
// project then waits to be started, or stays finished when it was. Nothing
// starts, and false is returned, while the project is busy (running, queued,
// extracting or already detecting) or has no extracted audio yet: the
// extraction detects by itself once the audio exists. Main thread.
bool detectLanguage(const QString& projectId, PipelineServices& services);
// A detection's result on the stored project: the detected code (none when
// nothing was found), the project's state afterwards and, with a code, the
// language "autoDetect" and the translation source. A deleted project is left
// alone. Main thread.
void storeDetection(const QString& projectId, ProjectState stateAfter, const std::optional<QString>& code);

// The language code, or none; engines without detection answer none.
std::optional<QString> detectForEngine(const RProject& project, const Engines& engines);
std::optional<QString> detectWithWhisperCpp(const RProject& project, WhisperContextFactory* contexts);
std::optional<QString> detectWithCoreMLWhisper(const RProject& project, PipelineNeighbours* neighbours);

// The samples of a 16 kHz 16-bit mono WAV file (its first 44 bytes taken as
// the header), at most maxSeconds of them; none when fewer than one second
// can be read.
std::optional<QList<float>> loadAudioSamples(const QString& path, int maxSeconds);

} // namespace AutoLangDetect
