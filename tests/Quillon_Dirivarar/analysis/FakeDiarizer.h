// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/SpeechDiarizer.h"
#include "media/WavFile.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <vector>

// A diarization toolkit that answers with scripted segments, or fails at the
// step a test names, and records what it was handed. Any thread.
class FakeDiarizationToolkit : public DiarizationToolkit {
public:
    // The step that throws. Each one raises a DomainError of its own code: 1 from prepareModels, 2
    // from initialize, 3 from performCompleteDiarization. With nothing, the scripted segments come
    // back.
    enum class Fail { nothing, prepare, initialize, diarize };

    QList<SpeakerSegment> segments;
    Fail fail = Fail::nothing;
    bool available = true;

    // What the toolkit was handed. These two are plain members, so a test reads them once the run
    // has ended; the two atomics below may be read while it goes on.
    QString preparedIn;
    DiarizerConfig config;
    std::atomic<int> sampleRate{0};
    std::atomic<qsizetype> sampleCount{0};

    bool isAvailable() const override { return available; }
    DiarizerModels prepareModels(const QString& folder, const CancelToken&) override {
        // Noted before the failure check, so a run that fails here still shows its folder.
        preparedIn = folder;
        if (fail == Fail::prepare)
            throw DomainError(QStringLiteral("Fake"), 1, QStringLiteral("model unavailable"));
        return {folder, {}, {}};
    }
    std::unique_ptr<SpeakerDiarizer> makeDiarizer(const DiarizerConfig& made) override {
        config = made;
        // The diarizer holds a reference to this toolkit and writes its records through it, so the
        // toolkit must outlive it.
        return std::make_unique<Diarizer>(*this);
    }

private:
    class Diarizer : public SpeakerDiarizer {
    public:
        explicit Diarizer(FakeDiarizationToolkit& owner) : m_owner(owner) {}
        void initialize(const DiarizerModels&) override {
            if (m_owner.fail == Fail::initialize)
                throw DomainError(QStringLiteral("Fake"), 2, QStringLiteral("cannot initialise"));
        }
        DiarizationResult performCompleteDiarization(const QList<float>& samples, int rate, double) override {
            // Both are kept before the failure check: a failing diarization still shows what audio
            // reached it.
            m_owner.sampleRate = rate;
            m_owner.sampleCount = samples.size();
            if (m_owner.fail == Fail::diarize)
                throw DomainError(QStringLiteral("Fake"), 3, QStringLiteral("diarizer failed"));
            return {m_owner.segments};
        }

    private:
        FakeDiarizationToolkit& m_owner;
    };
};

inline SpeakerSegment speakerSegment(const QString& speaker, float start, float end) {
    SpeakerSegment s;
    s.speakerId = speaker;
    s.startTimeSeconds = start;
    s.endTimeSeconds = end;
    // Not empty, so that a test can see merging drop it.
    s.embedding = {0.5f};
    return s;
}

// A silent 16 kHz mono WAV file of that many samples, in a folder kept for the
// test program's run.
inline QString writeTestWav(int samples, const QString& path = {}) {
    // One folder for the whole program. Calls without a path all name the same audio.wav in it; a
    // test that needs two files at once has to give paths.
    static QTemporaryDir dir;
    const QString target = path.isEmpty() ? QDir(dir.path()).filePath(QStringLiteral("audio.wav")) : path;
    WavWriter writer(target, 16000, 1);
    const std::vector<int16_t> silence(size_t(samples), 0);
    writer.append(silence.data(), silence.size());
    writer.finish();
    return target;
}
