// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <memory>

// The on-device speech toolkit's diarization, as the runs use it: prepare the
// models in a folder, make a diarizer with a configuration, initialise it
// with the models, and diarize 16 kHz mono samples into timed speaker
// segments. Every operation may throw a DomainError. Called on a worker.

// One speaker segment of a result, in the toolkit's order.
struct SpeakerSegment {
    QString segmentId;
    QString speakerId; // may contain spaces
    QList<float> embedding;
    float startTimeSeconds = 0;
    float endTimeSeconds = 0;
    float qualityScore = 0;
};

struct DiarizationResult {
    QList<SpeakerSegment> segments;
};

// The configuration the runs hand the toolkit; the defaults are the values in force.
struct DiarizerConfig {
    float clusteringThreshold = 0.7f;
    float minSpeechDuration = 1.0f;          // seconds
    float minEmbeddingUpdateDuration = 2.0f; // seconds before a speaker's embedding is updated
    float minSilenceGap = 0.5f;              // seconds
    int numClusters = -1;                    // no fixed number of speakers
    int minActiveFramesCount = 10;
    bool debugMode = false;
    float chunkDuration = 10.0f; // seconds
    float chunkOverlap = 0.0f;
};

// What the toolkit loaded from the models folder.
struct DiarizerModels {
    QString folder;
    std::shared_ptr<const void> segmentation;
    std::shared_ptr<const void> embedding;
};

class SpeakerDiarizer {
public:
    virtual ~SpeakerDiarizer() = default;
    virtual void initialize(const DiarizerModels& models) = 0;
    virtual DiarizationResult performCompleteDiarization(const QList<float>& samples, int sampleRate,
                                                         double atTime) = 0;
};

class DiarizationToolkit {
public:
    virtual ~DiarizationToolkit() = default;
    // Whether diarization can run on this machine at all; the speaker bar
    // and the pipeline fall back to the outside script when it cannot.
    virtual bool isAvailable() const = 0;
    // Loads the models of the folder, fetching them when missing.
    virtual DiarizerModels prepareModels(const QString& modelsFolder, const CancelToken& cancel) = 0;
    virtual std::unique_ptr<SpeakerDiarizer> makeDiarizer(const DiarizerConfig& config) = 0;
};

// The toolkit on this platform: no diarization model can run here, so it
// reports itself unavailable and preparing the models fails with "model
// unavailable".
class UnavailableDiarizationToolkit : public DiarizationToolkit {
public:
    bool isAvailable() const override { return false; }
    DiarizerModels prepareModels(const QString& modelsFolder, const CancelToken& cancel) override;
    std::unique_ptr<SpeakerDiarizer> makeDiarizer(const DiarizerConfig& config) override;
};

namespace SpeechDiarization {

inline constexpr const char* kErrorDomain = "Quillon.Diarization";
inline constexpr int modelUnavailable = 1;

// "speaker-diarization-coreml" in the speech toolkit's models folder.
QString modelsFolder();

// The whole on-device run on a worker: reads the first channel of the audio
// file (the project's 16 kHz mono "audio.wav"), prepares the models, makes and
// initialises the diarizer and diarizes the samples at 16000 Hz from 0 s.
// Throws the first failure's DomainError. Each segment is traced, before any
// merging, as "<speaker>: <start>s - <end>s".
DiarizationResult runOnDevice(DiarizationToolkit& toolkit, const QString& audioPath, const QString& modelsFolder,
                              const CancelToken& cancel);

} // namespace SpeechDiarization
