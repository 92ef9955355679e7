// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "vocab/PersistedEnums.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class SpeechSynthesizer;

// What one synthesis run is handed by the launcher; everything is a copy the
// run may read on its own thread.
struct SpeechRunRequest {
    qsizetype liveRowCount = 0;   // for the log lines only
    std::optional<QString> voice; // none: the default voice
    RSpeechGenStrategy strategy = RSpeechGenStrategy::base;
    QList<RSubtitle> frozenRows; // the rows to speak, in cue order
    qint64 leadingOffsetMs = 0;
    bool useTranslation = false;
    float speed = 1.0f;
    QString baseName; // the save panel's name
    RProject frozenProject;
    bool isAllRows = false;
    QString subtitlePath; // the task's subtitles for the replacement
    std::optional<QString> permissionPath;
    QString runRoot;                  // the private folder that holds run folders
    std::optional<QString> runFolder; // made beforehand (the replacement's), else made by the run
};

// Where a run reports; called on the run's thread, so an implementation
// hands each call to the main thread.
class SpeechRunPort {
public:
    virtual ~SpeechRunPort() = default;
    virtual void setProgress(const std::optional<QString>& text) = 0;
    virtual void offerSave(const QString& path, const QString& baseName) = 0;
    virtual void revealFile(const QString& path) = 0;
    virtual void showError(const QString& text) = 0;
    // The run found nothing to speak.
    virtual void showNothingToSpeak() = 0;
    // Speech longer than its rows made the speech after them start late, at
    // most by that much (milliseconds): told with the file.
    virtual void showLateSpeech(qint64 latestMs) = 0;
    // The end step; called exactly once per run, last.
    virtual void finish() = 0;
};

// The synthesis run: speaks the rows with the synthesiser, lays the speech out
// along the rows' times, writes one 24,000 Hz mono WAV into a private run
// folder and offers it for saving or hands it to the media replacement.
//
// Timing of the per-row strategies: each row's speech starts at its t0 minus
// the origin (0 for the whole media, or with a leading offset before the
// first row; the first spoken row's start for a part of it). Gaps, empty and
// dropped rows are silence. Speech longer than its row is never cut: the
// excess is taken back from the silence before later rows, and the audio runs
// at least to the last spoken row's end. Where that leaves later rows' speech
// starting late by kToldLatenessMs or more, the run says how late at most.
namespace SpeechRun {

// The text a row speaks: its translation or its text, trimmed.
QString rowText(const RSubtitle& row, bool useTranslation);

// The origin of the timeline for a request with these spoken rows.
qint64 origin(const SpeechRunRequest& request, const QList<RSubtitle>& spoken);

// One row's speech on the timeline.
struct PlacedSpeech {
    qint64 t0 = 0;
    qint64 t1 = 0;
    QByteArray wav; // 24,000 Hz mono 16-bit
};
// The pieces of the timeline: silence and speech in order. `latestMs`, when
// given, gets how late the latest row starts after its own time (0 when none
// is late).
QList<QByteArray> layOut(const QList<PlacedSpeech>& rows, qint64 originMs, qint64 leadingOffsetMs,
                         qint64* latestMs = nullptr);
// From how late a row's speech is said to start late (a shift a viewer sees).
inline constexpr qint64 kToldLatenessMs = 250;

// Runs the whole request on the calling (background) thread.
void run(const SpeechRunRequest& request, SpeechSynthesizer& synthesizer, SpeechRunPort& port);

// "<root>/Quillon_TTS/<random id>", made private to the user. Throws DomainError.
QString makeRunFolder(const QString& root);

} // namespace SpeechRun
