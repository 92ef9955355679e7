// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperModelFile.h"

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

constexpr uint32_t kMagic = 0x67676d6c; // "ggml"
constexpr qint64 kOneMiB = 1048576;

// Reads little-endian values and skips ranges, never past the end of the file.
class Reader {
public:
    explicit Reader(QFile& file) : m_file(file), m_size(file.size()) {}

    bool int32(int32_t& value) {
        unsigned char bytes[4];
        if (m_size - m_file.pos() < 4 || m_file.read(reinterpret_cast<char*>(bytes), 4) != 4)
            return false;
        value =
            int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
        return true;
    }
    bool skip(qint64 bytes) {
        return bytes >= 0 && m_size - m_file.pos() >= bytes && m_file.seek(m_file.pos() + bytes);
    }
    bool atEnd() const { return m_file.pos() >= m_size; }

private:
    QFile& m_file;
    qint64 m_size;
};

bool inRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

std::optional<QString> tensorProblem(Reader& in) {
    int32_t dims = 0, nameLength = 0, type = 0;
    if (!in.int32(dims) || !in.int32(nameLength) || !in.int32(type))
        return QStringLiteral("a tensor header is cut off");
    if (!inRange(dims, 1, 4) || !inRange(nameLength, 1, 1024) || !inRange(type, 0, GGML_TYPE_COUNT - 1))
        return QStringLiteral("a tensor header is out of range");
    const auto ggmlType = ggml_type(type);
    const qint64 typeSize = qint64(ggml_type_size(ggmlType));
    const qint64 blockSize = qint64(ggml_blck_size(ggmlType));
    if (typeSize <= 0 || blockSize <= 0)
        return QStringLiteral("a tensor has an unknown element type");
    qint64 elements = 1;
    for (int i = 0; i < dims; ++i) {
        int32_t extent = 0;
        if (!in.int32(extent))
            return QStringLiteral("a tensor header is cut off");
        if (!inRange(extent, 1, 1 << 24))
            return QStringLiteral("a tensor has an impossible shape");
        elements *= extent;
        if (elements > (qint64(1) << 36))
            return QStringLiteral("a tensor has an impossible shape");
    }
    if (!in.skip(nameLength) || !in.skip(elements / blockSize * typeSize))
        return QStringLiteral("the tensor data is cut off");
    return std::nullopt;
}

} // namespace

std::optional<QString> layoutProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be opened");
    Reader in(file);
    int32_t magic = 0;
    if (!in.int32(magic) || uint32_t(magic) != kMagic)
        return QStringLiteral("not a whisper.cpp model (bad magic)");

    // n_vocab, n_audio_ctx, n_audio_state, n_audio_head, n_audio_layer,
    // n_text_ctx, n_text_state, n_text_head, n_text_layer, n_mels, ftype
    int32_t hp[11] = {};
    for (int32_t& value : hp)
        if (!in.int32(value))
            return QStringLiteral("the header is cut off");
    // Far beyond every published model, yet small enough that what the loader
    // allocates from them stays within reason.
    const bool sane = inRange(hp[0], 1, 1 << 20) && inRange(hp[1], 1, 1 << 14) && inRange(hp[2], 1, 1 << 14) &&
                      inRange(hp[3], 1, 1024) && inRange(hp[4], 1, 1024) && inRange(hp[5], 1, 1 << 14) &&
                      inRange(hp[6], 1, 1 << 14) && inRange(hp[7], 1, 1024) && inRange(hp[8], 1, 1024) &&
                      inRange(hp[9], 1, 1024) && inRange(hp[10] % GGML_QNT_VERSION_FACTOR, 0, 64) && hp[10] >= 0 &&
                      hp[2] == hp[6] && hp[2] % hp[3] == 0 && hp[6] % hp[7] == 0;
    if (!sane)
        return QStringLiteral("the hyper-parameters are out of range");

    int32_t melCount = 0, fftCount = 0;
    if (!in.int32(melCount) || !in.int32(fftCount))
        return QStringLiteral("the mel filters are cut off");
    if (!inRange(melCount, 1, 1024) || !inRange(fftCount, 1, 4096))
        return QStringLiteral("the mel filters are out of range");
    if (!in.skip(qint64(melCount) * fftCount * 4))
        return QStringLiteral("the mel filters are cut off");

    int32_t tokens = 0;
    if (!in.int32(tokens))
        return QStringLiteral("the vocabulary is cut off");
    if (!inRange(tokens, 0, hp[0]))
        return QStringLiteral("the vocabulary is out of range");
    for (int32_t i = 0; i < tokens; ++i) {
        int32_t length = 0;
        if (!in.int32(length) || !inRange(length, 0, 1 << 16) || !in.skip(length))
            return QStringLiteral("the vocabulary is cut off");
    }

    while (!in.atEnd())
        if (auto problem = tensorProblem(in))
            return problem;
    return std::nullopt;
}

whisper_context* open(const QString& path, bool useGPU, bool flashAttention) {
    if (!GgmlBackends::load()) {
        LogMan::app().error(QStringLiteral("no whisper.cpp compute backend in ") + GgmlBackends::folder());
        return nullptr;
    }
    if (const auto problem = layoutProblem(path)) {
        LogMan::app().warning(QStringLiteral("model file refused before loading: ") + *problem +
                              QStringLiteral(" --> ") + path);
        return nullptr;
    }
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = useGPU;
    params.flash_attn = flashAttention;
    try {
        return whisper_init_from_file_with_params(path.toUtf8().constData(), params);
    } catch (const std::exception& error) {
        // The loader throws on some malformed vocabularies.
        LogMan::app().warning(QStringLiteral("whisper.cpp loader threw: ") + QString::fromUtf8(error.what()));
        return nullptr;
    }
}

qint64 fileSize(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

QString loadFailureReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("model file not found");
    if (!info.isReadable())
        return QStringLiteral("model file not readable (permission denied)");
    const qint64 size = fileSize(path);
    if (size == 0)
        return QStringLiteral("model file is empty (0 bytes)");
    if (size < kOneMiB)
        return QStringLiteral("model file too small (%1 bytes), possibly corrupted").arg(size);
    return QStringLiteral("whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)");
}

} // namespace WhisperModelFile
