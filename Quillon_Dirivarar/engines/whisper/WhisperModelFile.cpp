// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperModelFile.h"

#include "texts/Texts.h"

#include "engines/whisper/GgmlFileReader.h"
#include "platform/whisper/GgmlBackends.h"
#include "shared/LogMan.h"

#include <QFile>
#include <QFileInfo>

#include <ggml.h>
#include <whisper.h>

#include <cstdint>
#include <exception>

namespace WhisperModelFile {
namespace {

// Checks a model file's structure before whisper.cpp loads it, and works out a readable reason
// when loading fails. open() makes sure of the compute backends, runs layoutProblem() and only
// then calls the loader. Its null result carries no reason, so loadFailureReason() looks at the
// file again by its path.
constexpr qint64 kOneMiB = 1048576;

using GgmlFileReader::inRange;
using GgmlFileReader::Reader;

} // namespace

std::optional<QString> layoutProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Texts::textTheFileCannotBeOpened();
    // The reader moves forward through the file, so the checks below must keep the order of the
    // file's sections.
    Reader in(file);
    // n_vocab, n_audio_ctx, n_audio_state, n_audio_head, n_audio_layer,
    // n_text_ctx, n_text_state, n_text_head, n_text_layer, n_mels, ftype
    int32_t hp[11] = {};
    if (auto problem = GgmlFileReader::headerProblem(in, hp, QStringLiteral("whisper.cpp")))
        return problem;
    // Far beyond every published model, yet small enough that what the loader
    // allocates from them stays within reason.
    const bool sane = inRange(hp[0], 1, 1 << 20) && inRange(hp[1], 1, 1 << 14) && inRange(hp[2], 1, 1 << 14) &&
                      inRange(hp[3], 1, 1024) && inRange(hp[4], 1, 1024) && inRange(hp[5], 1, 1 << 14) &&
                      inRange(hp[6], 1, 1 << 14) && inRange(hp[7], 1, 1024) && inRange(hp[8], 1, 1024) &&
                      inRange(hp[9], 1, 1024) && GgmlFileReader::isKnownFileType(hp[10]) && hp[2] == hp[6] &&
                      hp[2] % hp[3] == 0 && hp[6] % hp[7] == 0;
    // The ranges come first in the condition because they rule out a zero divisor before the
    // remainders are taken. A state of 384 with 6 heads passes; with 7 heads the remainder is 6
    // and the file is refused.
    if (!sane)
        return Texts::textTheHyperParametersAreOutOfRange();

    int32_t melCount = 0, fftCount = 0;
    if (!in.int32(melCount) || !in.int32(fftCount))
        return Texts::textTheMelFiltersAreCutOff();
    // Checked before the product is formed, which limits the skip to 1024 * 4096 * 4 bytes, or 16
    // MiB. For example, 80 by 201 filters skip 64,320 bytes.
    if (!inRange(melCount, 1, 1024) || !inRange(fftCount, 1, 4096))
        return Texts::textTheMelFiltersAreOutOfRange();
    if (!in.skip(qint64(melCount) * fftCount * 4))
        return Texts::textTheMelFiltersAreCutOff();

    // The reader now stands just after the filters; hp[0] is the vocabulary size from the header.
    return GgmlFileReader::vocabularyAndTensorsProblem(in, hp[0]);
}

whisper_context* open(const QString& path, bool useGPU, bool flashAttention) {
    if (!GgmlBackends::load()) {
        LogMan::app().error(QStringLiteral("no whisper.cpp compute backend in ") + GgmlBackends::folder());
        return nullptr;
    }
    // The detail goes only to the log; the caller just gets null.
    if (const auto problem = layoutProblem(path)) {
        LogMan::app().warning(QStringLiteral("model file refused before loading: ") + *problem +
                              QStringLiteral(" --> ") + path);
        return nullptr;
    }
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = useGPU;
    params.flash_attn = flashAttention;
    try {
        // The temporary UTF-8 bytes live until the call returns. A null from the loader is passed
        // on unchanged.
        return whisper_init_from_file_with_params(path.toUtf8().constData(), params);
    } catch (const std::exception& error) {
        // The loader throws on some malformed vocabularies.
        LogMan::app().warning(QStringLiteral("whisper.cpp loader threw: ") + QString::fromUtf8(error.what()));
        return nullptr;
    }
}

qint64 fileSize(const QString& path) {
    const QFileInfo info(path);
    // A missing file and an empty one both give 0, so loadFailureReason() tests for existence
    // first.
    return info.exists() ? info.size() : 0;
}

QString loadFailureReason(const QString& path) {
    // whisper.cpp's libraries are opened with the first model: without them
    // no file could load.
    if (QString missing = GgmlBackends::libraryError(); !missing.isEmpty())
        return missing;
    const QFileInfo info(path);
    if (!info.exists())
        return Texts::textModelFileNotFound();
    if (!info.isReadable())
        return Texts::textModelFileNotReadablePermissionDenied();
    const qint64 size = fileSize(path);
    if (size == 0)
        return Texts::textModelFileIsEmpty0Bytes();
    // 1,048,575 bytes are reported as too small, while 1,048,576 go on to the last reason.
    if (size < kOneMiB)
        return Texts::textModelFileTooSmall1BytesPossiblyCorrupted().arg(size);
    // Also the answer for a file of sufficient size that layoutProblem() refused, as that check is
    // not repeated here.
    return Texts::textWhisperInitFromFileWithParamsReturnedNilMode();
}

} // namespace WhisperModelFile
