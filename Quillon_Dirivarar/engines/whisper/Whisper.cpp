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
#include "velkkit/TextHead.h"

#include <QSysInfo>

#include <whisper.h>

#include <algorithm>
#include <climits>
#include <exception>

namespace {

// Transcribes short pieces of live audio with one whisper.cpp context that is kept for the
// object's lifetime. The constructor loads the model, on the GPU if the settings ask for it and
// otherwise or as a fallback on the CPU, and throws when neither works. transcribe then runs
// whisper_full on a piece under a lock and turns its tokens into timed sentences through
// timedSegments. With voice detection it takes whisper.cpp's segment times instead.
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

// The Silero path is looked up once here; transcribe later treats an empty one as no voice
// detection.
Whisper::Whisper(const QString& path) : m_fileSilero(WhisperContext::vadModelPath()) {
    const LogMan& log = LogMan::app();
    const bool useGPU = SettingsStore::read(SettingsKey::is_use_gpu);
    const bool flashRequest = SettingsStore::read(SettingsKey::latest_flash_attention_stream) && isArm64();

    // Flash attention is passed on only together with the GPU, even when the setting asks for it.
    m_context.reset(WhisperModelFile::open(path, useGPU, useGPU && flashRequest));
    // A second attempt makes sense only if the first used the GPU; a failed CPU load goes straight
    // to the error below.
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
    // FA shows the request, which can be true although a run without GPU never used it. The size
    // is shifted from bytes to MB: 157286400 gives 150.
    const QString line = QStringLiteral("Stream: couldn't load model: ") + reason + QStringLiteral(", GPU:") +
                         boolText(useGPU) + QStringLiteral(" FA:") + boolText(flashRequest) + QStringLiteral(" size:") +
                         QString::number(WhisperModelFile::fileSize(path) >> 20) + QStringLiteral("MB path:") + path;
    log.error(line);
    CrashReporter::captureError(WhisperError::kDomain, WhisperError::kCouldNotInitializeContext, line);
    throw WhisperError::couldNotInitializeContext(path, reason);
}

Whisper::~Whisper() = default;

// Collects bytes until a mark closes the sentence. Marks 0.0, 1.2 and 2.0 with "Hi" after the
// first and "Bye" after the last, and segmentEnd 3.0, give "Hi" at 0.0 to 1.2 and "Bye" at 2.0 to
// 3.0.
std::vector<WhisperHeard::Segment> Whisper::timedSegments(const std::vector<Token>& tokens, double segmentStart,
                                                         double segmentEnd) {
    std::vector<WhisperHeard::Segment> segments;
    double open = segmentStart;
    QByteArray text;
    const auto close = [&](double end) {
        // Decoded only when the sentence closes, because one token may hold just part of a UTF-8
        // character. An end before the start is raised to the start, so no segment has a negative
        // length.
        if (!TextHead::isBlank(QString::fromUtf8(text)))
            segments.push_back({QString::fromUtf8(text), open, std::max(open, end)});
        text.clear();
    };
    for (const Token& token : tokens) {
        if (!token.timestamp) {
            text += token.bytes;
            continue;
        }
        close(*token.timestamp);
        open = *token.timestamp;
    }
    // Text after the last mark has no closing mark of its own, and without this call it would be
    // lost.
    close(segmentEnd);
    return segments;
}

WhisperHeard Whisper::transcribe(std::span<const float> samples, const QString& language, bool translate,
                                 bool useVAD) {
    // The context keeps the result of its last run, so the lock has to cover both the run and the
    // reading of its segments.
    const std::lock_guard lock(m_mutex);
    const LogMan& log = LogMan::app();
    // params stores bare pointers into these two arrays, so they must outlive whisper_full.
    const QByteArray languageCode = language.toUtf8();
    const QByteArray silero = m_fileSilero.toUtf8();

    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = 1;
    params.offset_ms = 0;
    params.translate = translate;
    // Text from earlier pieces is not used as a prompt for this one.
    params.no_context = true;
    // One segment, so one pass over the piece; its timestamp tokens tell
    // where the speech is. Speech may begin anywhere in a live piece, after
    // seconds of silence, so the first mark is not held to the first second.
    params.no_timestamps = false;
    params.single_segment = true;
    params.max_initial_ts = 0.0f;
    params.print_special = false;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    params.max_tokens = 0;
    params.language = languageCode.constData();
    params.suppress_blank = true;
    // A value not above zero switches off whisper.cpp's repeated decoding at higher temperatures,
    // so a piece is decoded at one temperature only.
    params.temperature_inc = -1.0f;
    const bool vad = useVAD && !m_fileSilero.isEmpty();
    if (vad) {
        params.vad = true;
        params.vad_model_path = silero.constData();
        log.trace(QStringLiteral("silero vad load ") + m_fileSilero);
    }

    WhisperHeard heard;
    // An empty piece is nothing heard; the segments of the previous piece must not come back.
    if (samples.empty() || samples.size() > size_t(INT_MAX))
        return heard;
    whisper_context* context = m_context.get();
    // Stays -1 if whisper_full throws, so an exception is logged as a failed run too.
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
        return heard;
    // The language id is looked up only after a segment came out; for a fixed language
    // detectedLang stays unset.
    if (language == QLatin1String("auto"))
        if (const char* code = whisper_lang_str(whisper_full_lang_id(context)))
            heard.detectedLang = QString::fromUtf8(code);
    // Audio is 16000 samples a second, so 48000 samples last 3 s.
    const double pieceSeconds = double(samples.size()) / 16000.0;
    const whisper_token eot = whisper_token_eot(context);
    const whisper_token beg = whisper_token_beg(context);
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QByteArray segmentText = whisper_full_get_segment_text(context, i);
        // Bytes are joined across segments and decoded once at the end, blank segments included.
        text += segmentText;
        // Centiseconds; with voice detection they are mapped back onto the
        // piece, which the timestamp tokens of the speech-only audio are not.
        const double t0 = double(whisper_full_get_segment_t0(context, i)) / 100.0;
        // The end is held to the piece's length, as whisper.cpp works on padded windows and can
        // report a time past the last sample.
        const double t1 = std::min(double(whisper_full_get_segment_t1(context, i)) / 100.0, pieceSeconds);
        if (vad) {
            if (!TextHead::isBlank(QString::fromUtf8(segmentText)))
                heard.segments.push_back({QString::fromUtf8(segmentText), t0, std::max(t0, t1)});
            continue;
        }
        std::vector<Token> tokens;
        const int n = whisper_full_n_tokens(context, i);
        for (int j = 0; j < n; ++j) {
            const whisper_token id = whisper_full_get_token_id(context, i, j);
            // Ids from beg on are timestamps in steps of 0.02 s, so beg + 50 marks 1.00 s. Ids
            // below eot are text; eot itself and the special tokens between the two are dropped.
            if (id >= beg)
                tokens.push_back({{}, double(id - beg) * 0.02});
            else if (id < eot)
                tokens.push_back({whisper_full_get_token_text(context, i, j), std::nullopt});
        }
        // t0 and t1 bound the text that lies before the first mark or after the last one.
        for (WhisperHeard::Segment& segment : timedSegments(tokens, t0, t1))
            heard.segments.push_back(std::move(segment));
    }
    heard.text = QString::fromUtf8(text);
    return heard;
}
