// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/AutoLangDetect.h"

#include "data/EnumDisplayTexts.h"
#include "data/RModel.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelineServices.h"
#include "pipeline/WhisperContextApi.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace AutoLangDetect {

namespace {

// Guesses the language spoken in a project's extracted audio and stores the answer on the project.
// detectLanguage marks the project as detecting, hands a frozen copy to the work runner and lets
// storeDetection write the outcome and the next state. On the runner, detectForEngine picks the
// route by engine: whisper.cpp is fed here, segment by segment, while the other supported engine
// is left to the neighbours once audio and model are known to be there. A missing file, model or
// context gives no language rather than an error, so callers must expect none.
constexpr qint64 kHeaderBytes = 44;

QString percent(double probability) {
    return QString::asprintf("%.1f%%", probability * 100);
}

int detectionThreads() {
    // Two processors are left free from four upwards, and eight threads are the most: 3 processors
    // give 1 thread, 4 give 2, 8 give 6 and 16 give 8.
    const int processors = QThread::idealThreadCount();
    return std::min(processors >= 4 ? processors - 2 : 1, 8);
}

std::optional<QString> extractedWav(const RProject& project) {
    const auto path = project.audioWavPath();
    if (!path || !QFileInfo::exists(*path)) {
        LogMan::app().warning(QStringLiteral("Audio file not found for language detection"));
        return std::nullopt;
    }
    return path;
}

void logSegmentPlan(qsizetype count, qsizetype segments, int tries) {
    // The division drops fractions, so 40000 samples are logged as 2 s.
    LogMan::app().debug(QStringLiteral("Loaded %1s audio, has %2 segments, will try up to %3")
                            .arg(count / 16000)
                            .arg(segments)
                            .arg(tries));
}

// Work of the project in hand: detecting now would clobber its state.
bool isBusy(ProjectState state) {
    // States are listed when they are free, so a state added later counts as busy until it is
    // named here.
    switch (state) {
    case ProjectState::waitExec:
    case ProjectState::finished:
    case ProjectState::inited:
    case ProjectState::audioExtractFail:
        return false;
    default:
        return true;
    }
}

} // namespace

void storeDetection(const QString& projectId, ProjectState stateAfter, const std::optional<QString>& code) {
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& p) {
            // The project can be deleted while the detection runs, and writing a state then would
            // bring it back from deleted.
            if (p.state == ProjectState::deleted)
                return;
            // Stored even when there is no code, so that an earlier result does not linger; the
            // language and translation source are changed only with a code.
            p.langDetected = code;
            p.state = stateAfter;
            if (!code)
                return;
            if (p.lang != QLatin1String("autoDetect"))
                p.lang = QStringLiteral("autoDetect");
            p.autoTransFrom = *code;
        });
    });
}

bool detectLanguage(const QString& projectId, PipelineServices& services) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project || project->state == ProjectState::deleted || isBusy(project->state))
        return false;
    const auto wav = project->audioWavPath();
    if (!wav || !QFileInfo::exists(*wav)) {
        LogMan::app().info(QStringLiteral("language detection waits for the extracted audio of ") + projectId);
        return false;
    }
    // Must be read before the write below, which replaces the state; the callback needs it to tell
    // a finished project from the others.
    const ProjectState stateBefore = project->state;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [](RProject& p) {
            p.langDetected = std::nullopt;
            p.state = ProjectState::audioLangDetecting;
        });
    });
    // Read again after the write, so the copy carries the detecting state and no old code. If the
    // project has gone meanwhile, the earlier copy serves.
    const RProject frozen = ObjectStore::object<RProject>(projectId).value_or(*project);
    const Engines engines{services.whisperContexts, &services.neighbours};
    // No context: the result is stored even when the view that asked is gone,
    // so the project never stays marked as detecting.
    services.runner.run(
        nullptr, [frozen, engines] { return detectForEngine(frozen, engines); },
        std::function<void(const WorkResult<std::optional<QString>>&)>(
            [projectId, stateBefore](const WorkResult<std::optional<QString>>& result) {
                if (result.error)
                    LogMan::app().error(QStringLiteral("language detection failed: ") +
                                        result.error->localizedDescription());
                // Runs after an error too, with no code, and so always takes the project out of
                // detecting. A finished project stays finished; an inited one, or one whose
                // extraction had failed, becomes waitExec.
                storeDetection(projectId,
                               stateBefore == ProjectState::finished ? ProjectState::finished : ProjectState::waitExec,
                               result.value ? *result.value : std::nullopt);
            }));
    return true;
}

std::optional<QString> detectForEngine(const RProject& project, const Engines& engines) {
    const LogMan& log = LogMan::app();
    const QString name = label(project.engine);
    std::optional<QString> result;
    // Only these two engines detect; any other logs the fact and gives none, which is stored like
    // a detection that found nothing.
    switch (project.engine) {
    case TranscribeEngine::localWhisper:
        result = detectWithWhisperCpp(project, engines.whisper);
        break;
    case TranscribeEngine::whisperkit:
        result = detectWithCoreMLWhisper(project, engines.neighbours);
        break;
    default:
        log.debug(QStringLiteral("Language detection not supported for engine: ") + name);
        break;
    }
    if (result)
        log.trace(QStringLiteral(u"🌍 AutoLangDetect final result: '") + *result + QStringLiteral("' (engine: ") + name +
                  QLatin1Char(')'));
    else
        log.trace(QStringLiteral(u"🌍 AutoLangDetect final result: nil (engine: ") + name + QLatin1Char(')'));
    return result;
}

std::optional<QList<float>> loadAudioSamples(const QString& path, int maxSeconds) {
    const LogMan& log = LogMan::app();
    if (!QFileInfo::exists(path)) {
        log.debug(QStringLiteral("Audio file not found for language detection: ") + path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log.debug(QStringLiteral("Failed to open audio file for language detection"));
        return std::nullopt;
    }
    const qint64 size = file.size();
    // One 16-bit sample needs two bytes after the header, so 46 bytes is the smallest size let
    // through.
    if (size <= kHeaderBytes + 1) {
        log.debug(QStringLiteral("Audio file too small for language detection: %1 bytes").arg(size));
        return std::nullopt;
    }
    // Widened to 64 bits before multiplying so that a large maxSeconds cannot overflow. For 150 s
    // this asks for 4,800,044 bytes, or the whole file if it is shorter.
    const qint64 wanted = std::min(qint64(maxSeconds) * 16000 * 2 + kHeaderBytes, size);
    const QByteArray bytes = file.read(wanted);
    if (bytes.size() <= kHeaderBytes + 1) {
        log.debug(QStringLiteral("Failed to read audio file or insufficient data"));
        return std::nullopt;
    }
    // Counted from the bytes really read, not from those wanted; an odd last byte is dropped.
    const qsizetype count = (bytes.size() - kHeaderBytes) / 2;
    QList<float> samples;
    samples.reserve(count);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + kHeaderBytes;
    for (qsizetype i = 0; i < count; ++i) {
        // Samples are little-endian, and the bytes are read as unsigned so that a low byte of 0x80
        // or more does not spread its sign into the high one. The bytes 00 80 make -32768, which
        // divided by 32767 falls just below -1 and is clamped.
        const auto value = qint16(quint16(data[2 * i]) | quint16(data[2 * i + 1]) << 8);
        samples.append(std::clamp(float(value) / 32767.0f, -1.0f, 1.0f));
    }
    if (count < kFewestSamples) {
        log.debug(QStringLiteral("Insufficient audio samples for language detection: %1").arg(count));
        return std::nullopt;
    }
    log.debug(QStringLiteral("Loaded %1s of %2s audio for language detection (%3 samples)")
                  .arg(count / 16000)
                  .arg((size - kHeaderBytes) / 32000)
                  .arg(count));
    return samples;
}

std::optional<QString> detectWithWhisperCpp(const RProject& project, WhisperContextFactory* contexts) {
    const LogMan& log = LogMan::app();
    const auto wav = extractedWav(project);
    if (!wav)
        return std::nullopt;
    const auto model = ObjectStore::resolve(project.model);
    if (!model) {
        log.warning(QStringLiteral("Model not set for language detection"));
        return std::nullopt;
    }
    const QString modelPath = QDir(AppPaths::modelsPath()).filePath(model->fileName);
    if (!QFileInfo::exists(modelPath)) {
        log.warning(QStringLiteral("Model file not found at: ") + modelPath);
        return std::nullopt;
    }
    // An English-only model has one possible answer, so neither samples nor a context are loaded.
    // The audio and model files must still exist to get this far.
    if (model->lang == ModelLang::en) {
        log.debug(QStringLiteral("English-only model, returning 'en'"));
        return QStringLiteral("en");
    }
    const auto samples = loadAudioSamples(*wav, kMaxSeconds);
    if (!samples)
        return std::nullopt;
    const qsizetype count = samples->size();
    // Rounds up so that a partial last segment counts: 1,000,000 samples make 3 segments, the last
    // of 40,000. The loader's 150 s limit already keeps this at 5 or fewer.
    const qsizetype segments = (count + kSegmentSamples - 1) / kSegmentSamples;
    const int tries = int(std::min<qsizetype>(segments, kMaxSegments));
    logSegmentPlan(count, segments, tries);

    const bool useGPU = SettingsStore::read(SettingsKey::is_use_gpu);
    // Flash attention needs the GPU in use, its own setting and an arm64 machine, all three.
    const bool flashAttn = useGPU && SettingsStore::read(SettingsKey::latest_flash_attention) && VelkApp::isArm64();
    std::unique_ptr<WhisperLanguageDetector> detector;
    try {
        // Without a factory the detector stays null and ends in the same way as one that could not
        // be created.
        if (contexts)
            detector = contexts->createLanguageDetector(modelPath, useGPU, flashAttn);
    } catch (const DomainError&) {
        detector.reset();
    }
    if (!detector) {
        log.debug(QStringLiteral("Failed to create whisper context for language detection"));
        return std::nullopt;
    }

    // Only a strictly higher probability replaces the best, so on a tie the earlier segment wins
    // and a guess of 0 is never kept.
    double best = 0;
    std::optional<QString> bestCode;
    const int threads = detectionThreads();
    for (int i = 0; i < tries; ++i) {
        const qsizetype start = i * kSegmentSamples;
        const qsizetype end = std::min(count, start + kSegmentSamples);
        // Only the last segment can be short. With 970,000 samples it has 10,000, under the 32,000
        // needed, and is skipped; a recording of 1.5 s therefore loads but gives no guess.
        if (end - start < kShortestSegment) {
            log.debug(QStringLiteral("Segment %1 too short, skipping").arg(i));
            continue;
        }
        log.debug(QStringLiteral("Trying segment %1: %2s - %3s").arg(i).arg(i * 30).arg(end / 16000));
        const auto guess = detector->detect(samples->mid(start, end - start), threads);
        if (!guess) {
            log.debug(QStringLiteral("Segment %1: detection failed (langId: -1)").arg(i));
            continue;
        }
        const float p = guess->probability;
        log.trace(QStringLiteral("Segment %1: detected '%2' with confidence %3").arg(i).arg(guess->code, percent(p)));
        if (p > best) {
            best = p;
            bestCode = guess->code;
        }
        // The limit is narrowed to float to match p: 0.9 as a float is slightly below 0.9 as a
        // double, so a guess of exactly 0.9f would otherwise be turned down.
        if (p >= float(kAcceptedProbability)) {
            log.trace(QStringLiteral("Detected language (whisper.cpp): ") + guess->code +
                      QStringLiteral(" (confidence: ") + percent(p) + QLatin1Char(')'));
            return guess->code;
        }
        log.debug(QStringLiteral("Confidence too low (") + percent(p) + QStringLiteral(" < ") +
                  percent(kAcceptedProbability) + QStringLiteral("), trying next segment"));
    }
    // No segment reached the limit, so the best one answers however unsure it is: 55 %, 70 % and
    // 60 % give the second segment's code.
    if (bestCode) {
        log.debug(QStringLiteral("All segments tried, returning best result: ") + *bestCode +
                  QStringLiteral(" (confidence: ") + percent(best) + QLatin1Char(')'));
        return bestCode;
    }
    log.debug(QStringLiteral("Language detection failed after trying all segments"));
    return std::nullopt;
}

std::optional<QString> detectWithCoreMLWhisper(const RProject& project, PipelineNeighbours* neighbours) {
    // Only the file's existence matters here; the neighbours get the whole project, not the path.
    if (!extractedWav(project))
        return std::nullopt;
    if (!project.modelWK || project.modelWK->isEmpty()) {
        LogMan::app().warning(QStringLiteral("Whisper variant model not set for language detection"));
        return std::nullopt;
    }
    return neighbours ? neighbours->detectLanguageWithWhisperKit(project) : std::nullopt;
}

} // namespace AutoLangDetect
