// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SpeechDiarizer.h"

#include "analysis/DiarizationTrace.h"
#include "media/MAudioKit.h"
#include "shared/AppPaths.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QDir>

namespace {

// Runs speaker diarization over one audio file, and supplies the toolkit for a platform where no
// model can run. runOnDevice reads the samples, then takes the toolkit's steps in a fixed order:
// prepare the models, make a diarizer, initialise it, diarize. With the unavailable toolkit a run
// that is not cancelled ends at prepareModels, whose DomainError passes through to the caller.
DomainError modelUnavailableError() {
    return DomainError(QString::fromLatin1(SpeechDiarization::kErrorDomain), SpeechDiarization::modelUnavailable,
                       Texts::textModelUnavailable());
}

class UnavailableDiarizer : public SpeakerDiarizer {
public:
    void initialize(const DiarizerModels&) override { throw modelUnavailableError(); }
    DiarizationResult performCompleteDiarization(const QList<float>&, int, double) override {
        throw modelUnavailableError();
    }
};

} // namespace

DiarizerModels UnavailableDiarizationToolkit::prepareModels(const QString&, const CancelToken&) {
    throw modelUnavailableError();
}

// Making the diarizer succeeds; the refusal comes from either call on the object.
std::unique_ptr<SpeakerDiarizer> UnavailableDiarizationToolkit::makeDiarizer(const DiarizerConfig&) {
    return std::make_unique<UnavailableDiarizer>();
}

namespace SpeechDiarization {

QString modelsFolder() {
    return QDir(AppPaths::speechToolkitModelsPath()).filePath(QStringLiteral("speaker-diarization-coreml"));
}

DiarizationResult runOnDevice(DiarizationToolkit& toolkit, const QString& audioPath, const QString& folder,
                              const CancelToken& cancel) {
    QList<float> samples;
    try {
        // Read before the models, so an unreadable file fails before the toolkit loads or fetches
        // anything.
        samples = MAudioKit::readFloatSamples(audioPath, cancel);
    } catch (const DomainError& error) {
        qCDebug(diarizationTrace).noquote() << "Error loading audio samples: " + error.localizedDescription();
        throw;
    }
    // A cancelled run's result is dropped by its owner.
    if (cancel.isCancelled())
        return {};
    const DiarizerModels models = toolkit.prepareModels(folder, cancel);
    // Asked again because preparing may have fetched models. From here on the token is not
    // consulted, so a later cancel does not shorten the diarization.
    if (cancel.isCancelled())
        return {};
    const std::unique_ptr<SpeakerDiarizer> diarizer = toolkit.makeDiarizer(DiarizerConfig());
    diarizer->initialize(models);
    // The rate is stated, not taken from the file: sample 32000 counts as 2 s.
    DiarizationResult result = diarizer->performCompleteDiarization(samples, 16000, 0);
    for (const SpeakerSegment& segment : result.segments)
        qCDebug(diarizationTrace).noquote() << segment.speakerId + QStringLiteral(": ") +
                                                   QString::number(segment.startTimeSeconds) + QStringLiteral("s - ") +
                                                   QString::number(segment.endTimeSeconds) + u's';
    return result;
}

} // namespace SpeechDiarization
