// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/Whisper.h"

#include "engines/whisper/WhisperContext.h"
#include "engines/whisper/WhisperError.h"
#include "engines/whisper/WhisperModelFile.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/CrashReporter.h"
#include "shared/LogMan.h"

#include <QSysInfo>

#include <whisper.h>

#include <climits>
#include <exception>

namespace {

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool isArm64() {
    return QSysInfo::currentCpuArchitecture() == QLatin1String("arm64");
}

} // namespace

void Whisper::ContextDeleter::operator()(whisper_context* context) const {
    LogMan::app().trace(QStringLiteral("whisper.cpp release"));
    whisper_free(context);
}

Whisper::Whisper(const QString& path) : m_fileSilero(WhisperContext::vadModelPath()) {
    const LogMan& log = LogMan::app();
    const bool useGPU = SettingsStore::read(SettingsKey::is_use_gpu);
    const bool flashRequest = SettingsStore::read(SettingsKey::latest_flash_attention_stream) && isArm64();

    m_context.reset(WhisperModelFile::open(path, useGPU, useGPU && flashRequest));
    if (!m_context && useGPU) {
        log.warning(QStringLiteral("GPU context creation failed for stream, retrying with CPU mode. Metal may be "
                                   "unavailable or incompatible."));
        CrashReporter::captureError(WhisperError::kDomain, WhisperError::kCouldNotInitializeContext,
                                    QStringLiteral("Stream GPU context creation failed, falling back to CPU mode"));
        m_context.reset(WhisperModelFile::open(path, false, false));
        if (m_context)
            log.info(QStringLiteral(u"🔮 Stream: Successfully created context with CPU fallback (original GPU "
                                    u"request failed)"));
    }
    if (m_context)
        return;

    const QString reason = WhisperModelFile::loadFailureReason(path);
    const QString line = QStringLiteral("Stream: couldn't load model: ") + reason + QStringLiteral(", GPU:") +
                         boolText(useGPU) + QStringLiteral(" FA:") + boolText(flashRequest) + QStringLiteral(" size:") +
                         QString::number(WhisperModelFile::fileSize(path) >> 20) + QStringLiteral("MB path:") + path;
    log.error(line);
    CrashReporter::captureError(WhisperError::kDomain, WhisperError::kCouldNotInitializeContext, line);
    throw WhisperError::couldNotInitializeContext(path, reason);
}

Whisper::~Whisper() = default;

std::pair<QString, std::optional<QString>> Whisper::transcribe(std::span<const float> samples, const QString& language,
                                                               bool translate, bool useVAD) {
    const std::lock_guard lock(m_mutex);
    const LogMan& log = LogMan::app();
    const QByteArray languageCode = language.toUtf8();
    const QByteArray silero = m_fileSilero.toUtf8();

    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = 1;
    params.offset_ms = 0;
    params.translate = translate;
    params.no_context = true;
    params.no_timestamps = true;
    params.single_segment = true;
    params.print_special = false;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    params.max_tokens = 0;
    params.language = languageCode.constData();
    params.suppress_blank = true;
    params.temperature_inc = -1.0f;
    if (useVAD && !m_fileSilero.isEmpty()) {
        params.vad = true;
        params.vad_model_path = silero.constData();
        log.trace(QStringLiteral("silero vad load ") + m_fileSilero);
    }

    // An empty piece is nothing heard; the segments of the previous piece must not come back.
    if (samples.empty() || samples.size() > size_t(INT_MAX))
        return {QString(), std::nullopt};
    whisper_context* context = m_context.get();
    int result = -1;
    try {
        result = whisper_full(context, params, samples.data(), int(samples.size()));
    } catch (const std::exception& error) {
        log.error(QStringLiteral("whisper_full threw: ") + QString::fromUtf8(error.what()));
    }
    if (result != 0)
        log.error(QStringLiteral("failed to run the model"));

    // What whisper.cpp left is read all the same: usually nothing after a failure.
    const int count = whisper_full_n_segments(context);
    if (count <= 0)
        return {QString(), std::nullopt};
    std::optional<QString> detected;
    if (language == QLatin1String("auto"))
        if (const char* code = whisper_lang_str(whisper_full_lang_id(context)))
            detected = QString::fromUtf8(code);
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += whisper_full_get_segment_text(context, i);
    return {QString::fromUtf8(text), detected};
}
