// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/ParakeetEngine.h"

#include "texts/Texts.h"

#include "engines/whisper/GgmlFileReader.h"
#include "platform/whisper/GgmlBackends.h"
#include "shared/LogMan.h"
#include "velkkit/DomainError.h"

#include <QFile>
#include <QFileInfo>

#include <parakeet.h>

#include <climits>
#include <exception>

namespace {

// Loads a ggml model into a parakeet context and runs recognitions on it. The constructor screens
// the file in stages, from its presence through its layout to the compute backend, before the
// library sees it; a stage that fails throws a DomainError with code 1. recognize passes the
// samples to the owned context and then reads text and token times back from that same context, so
// calls on one object must not overlap.
const QString kDomain = QStringLiteral("ParakeetEngine");

DomainError loadFailed(const QString& path, const QString& reason) {
    return DomainError(kDomain, 1, Texts::textCouldNotLoadTheParakeetModel1Path2().arg(reason, path));
}

// An empty result means no obstacle was found. Existence is asked first, since a missing file
// would also count as unreadable and get the wrong message.
QString loadFailureReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return Texts::textModelFileNotFound();
    if (!info.isReadable())
        return Texts::textModelFileNotReadablePermissionDenied();
    if (info.size() == 0)
        return Texts::textModelFileIsEmpty0Bytes();
    return QString();
}

} // namespace

// Reads the file front to back with one reader, so the order of the blocks is fixed: header, mel
// filters, window, durations, then vocabulary and tensors. A block measured wrongly would shift
// all that follow.
std::optional<QString> ParakeetEngine::layoutProblem(const QString& path) {
    using namespace GgmlFileReader;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Texts::textTheFileCannotBeOpened();
    Reader in(file);
    // n_vocab, n_audio_ctx, n_audio_state, n_audio_head, n_audio_layer,
    // n_mels, ftype, n_fft, subsampling_factor, n_subsampling_channels,
    // n_conv_kernel, n_pred_dim, n_pred_layers, n_tdt_durations, n_max_tokens
    int32_t hp[15] = {};
    if (auto problem = headerProblem(in, hp, QStringLiteral("Parakeet")))
        return problem;
    // The chain stops at its first failure, so hp[3] is at least 1 when the remainder is taken. A
    // state of 512 with 8 heads passes; with 7 heads it leaves 1 and is refused.
    const bool sane = inRange(hp[0], 1, 1 << 20) && inRange(hp[1], 1, 1 << 16) && inRange(hp[2], 1, 1 << 14) &&
                      inRange(hp[3], 1, 1024) && inRange(hp[4], 1, 1024) && inRange(hp[5], 1, 1024) &&
                      isKnownFileType(hp[6]) && inRange(hp[7], 1, 1 << 14) && inRange(hp[8], 1, 64) &&
                      inRange(hp[9], 1, 1 << 12) && inRange(hp[10], 1, 1024) && inRange(hp[11], 1, 1 << 14) &&
                      inRange(hp[12], 1, 64) && inRange(hp[13], 1, 64) && inRange(hp[14], 1, 1 << 16) &&
                      hp[2] % hp[3] == 0;
    if (!sane)
        return Texts::textTheHyperParametersAreOutOfRange();

    int32_t melCount = 0, bins = 0, window = 0;
    if (!in.int32(melCount) || !in.int32(bins))
        return Texts::textTheMelFiltersAreCutOff();
    // Both counts are bounded before they are multiplied, so a damaged header can't ask for a
    // negative or huge skip: the most is 1024 * 16384 * 4 = 67108864 bytes.
    if (!inRange(melCount, 1, 1024) || !inRange(bins, 1, 1 << 14) || !in.skip(qint64(melCount) * bins * 4))
        return Texts::textTheMelFiltersAreCutOffOrOutOfRange();
    if (!in.int32(window) || !inRange(window, 1, 1 << 16) || !in.skip(qint64(window) * 4))
        return Texts::textTheWindowIsCutOffOrOutOfRange();
    if (!in.skip(qint64(hp[13]) * 4))
        return Texts::textTheDurationsAreCutOff();

    return vocabularyAndTensorsProblem(in, hp[0]);
}

void ParakeetEngine::ContextDeleter::operator()(parakeet_context* context) const {
    parakeet_free(context);
}

ParakeetEngine::ParakeetEngine(const QString& modelFile) {
    if (const QString reason = loadFailureReason(modelFile); !reason.isEmpty())
        throw loadFailed(modelFile, reason);
    if (const auto problem = layoutProblem(modelFile))
        throw loadFailed(modelFile, Texts::textNotAUsableParakeetModel1().arg(*problem));
    // The backend's own error is preferred; when it has none, the message names the folder
    // instead.
    if (!GgmlBackends::load()) {
        const QString missing = GgmlBackends::libraryError();
        throw loadFailed(modelFile,
                         missing.isEmpty() ? Texts::textNoComputeBackendIn1().arg(GgmlBackends::folder()) : missing);
    }
    parakeet_context_params params = parakeet_context_default_params();
    params.use_gpu = false;
    // A throwing loader is logged and leaves m_context null, so it ends in the same error as a
    // loader that returns null.
    try {
        m_context.reset(parakeet_init_from_file_with_params(modelFile.toUtf8().constData(), params));
    } catch (const std::exception& error) {
        LogMan::app().warning(QStringLiteral("Parakeet loader threw: ") + QString::fromUtf8(error.what()));
    }
    if (!m_context)
        throw loadFailed(modelFile, Texts::textTheParakeetLibraryRefusedTheModel());
}

ParakeetEngine::~ParakeetEngine() = default;

std::optional<ParakeetResult> ParakeetEngine::recognize(std::span<const float> samples, int threads,
                                                        const CancelToken& cancel) {
    // The library takes the sample count as an int, so a longer span can't be passed on whole.
    if (samples.size() > size_t(INT_MAX))
        throw DomainError(kDomain, 2, Texts::textTheAudioIsTooLongForOneParakeetRun());
    parakeet_full_params params = parakeet_full_default_params(PARAKEET_SAMPLING_GREEDY);
    params.n_threads = std::max(1, threads);
    // The two callbacks have opposite senses: this one returns true to go on, abort_callback
    // returns true to stop.
    params.encoder_begin_callback = [](parakeet_context*, parakeet_state*, void* user) {
        return !static_cast<const CancelToken*>(user)->isCancelled();
    };
    // The cast only fits the token into a void pointer; the callbacks read it as const again. The
    // token must live until parakeet_full returns.
    params.encoder_begin_callback_user_data = const_cast<CancelToken*>(&cancel);
    params.abort_callback = [](void* user) { return static_cast<const CancelToken*>(user)->isCancelled(); };
    params.abort_callback_user_data = const_cast<CancelToken*>(&cancel);

    // Stays -1 when the call throws, which leads to the failure branch below.
    int status = -1;
    try {
        status = parakeet_full(m_context.get(), params, samples.data(), int(samples.size()));
    } catch (const std::exception& error) {
        LogMan::app().error(QStringLiteral("parakeet_full threw: ") + QString::fromUtf8(error.what()));
    }
    // Asked before the status, because a stopped run may also report failure and must give none,
    // not an error. A cancel that comes just after success drops the result too.
    if (cancel.isCancelled())
        return std::nullopt;
    if (status != 0) {
        LogMan::app().error(QStringLiteral("failed to run the Parakeet model: %1").arg(status));
        throw DomainError(kDomain, 2, Texts::textParakeetRecognitionFailed());
    }

    ParakeetResult result;
    std::vector<ParakeetTokenTiming> timings;
    parakeet_context* ctx = m_context.get();
    const int segments = parakeet_full_n_segments(ctx);
    for (int s = 0; s < segments; ++s) {
        result.text += QString::fromUtf8(parakeet_full_get_segment_text(ctx, s));
        const int tokens = parakeet_full_n_tokens(ctx, s);
        for (int t = 0; t < tokens; ++t) {
            // The times count hundredths of a second: a t0 of 150 is stored as 1.5.
            const parakeet_token_data data = parakeet_full_get_token_data(ctx, s, t);
            char piece[256] = {};
            const char* raw = parakeet_full_get_token_text(ctx, s, t);
            // timings.empty() marks the first piece kept, so a skipped token does not use up that
            // role. One byte is held back to keep the piece zero-terminated.
            if (!raw || parakeet_token_to_text(raw, timings.empty(), piece, int(sizeof(piece)) - 1) < 0)
                continue;
            // Token times are in frames of 10 ms.
            timings.push_back({QString::fromUtf8(piece), double(data.t0) / 100.0, double(data.t1) / 100.0});
        }
    }
    // Set even when the list is empty, so ParakeetRows then still takes its token path.
    result.tokenTimings = std::move(timings);
    return result;
}
