// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/GgmlFileReader.h"

#include "texts/Texts.h"

#include <ggml.h>

namespace GgmlFileReader {

// Checks the structure of a ggml model file without loading it. A Reader walks forward through the
// file: headerProblem takes the magic and parameters, then vocabularyAndTensorsProblem steps over
// the tokens and calls tensorProblem until the end. All of them share the Reader's file position,
// so they must run in file order, and the first problem found ends the walk.
bool Reader::int32(int32_t& value) {
    unsigned char bytes[4];
    if (m_size - m_file.pos() < 4 || m_file.read(reinterpret_cast<char*>(bytes), 4) != 4)
        return false;
    // Assembled byte by byte, so the result does not depend on the host's byte order: 6c 6d 67 67
    // gives 0x67676d6c.
    value = int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
    return true;
}

bool Reader::skip(qint64 bytes) {
    // The remaining size is compared first because QFile can seek beyond the end of a file without
    // failing.
    return bytes >= 0 && m_size - m_file.pos() >= bytes && m_file.seek(m_file.pos() + bytes);
}

bool inRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

std::optional<QString> headerProblem(Reader& in, std::span<int32_t> values, const QString& kind) {
    int32_t magic = 0;
    if (!in.int32(magic) || uint32_t(magic) != kMagic)
        return Texts::textNotA1ModelBadMagic().arg(kind);
    for (int32_t& value : values)
        if (!in.int32(value))
            return Texts::textTheHeaderIsCutOff();
    return std::nullopt;
}

bool isKnownFileType(int32_t ftype) {
    if (ftype < 0)
        return false;
    // Dropping the version leaves the type: 2007 with a factor of 1000 gives 7.
    const int32_t type = ftype % GGML_QNT_VERSION_FACTOR;
    // 4 (Q4_1 with some F16) and the retired 5 and 6 have no weight type.
    return inRange(type, GGML_FTYPE_ALL_F32, GGML_FTYPE_MOSTLY_Q4_1) ||
           inRange(type, GGML_FTYPE_MOSTLY_Q8_0, GGML_FTYPE_MOSTLY_MXFP4);
}

std::optional<QString> tensorProblem(Reader& in) {
    int32_t dims = 0, nameLength = 0, type = 0;
    if (!in.int32(dims) || !in.int32(nameLength) || !in.int32(type))
        return Texts::textATensorHeaderIsCutOff();
    if (!inRange(dims, 1, 4) || !inRange(nameLength, 1, 1024) || !inRange(type, 0, GGML_TYPE_COUNT - 1))
        return Texts::textATensorHeaderIsOutOfRange();
    const auto ggmlType = ggml_type(type);
    const qint64 typeSize = qint64(ggml_type_size(ggmlType));
    const qint64 blockSize = qint64(ggml_blck_size(ggmlType));
    if (typeSize <= 0 || blockSize <= 0)
        return Texts::textATensorHasAnUnknownElementType();
    qint64 elements = 1;
    for (int i = 0; i < dims; ++i) {
        int32_t extent = 0;
        if (!in.int32(extent))
            return Texts::textATensorHeaderIsCutOff();
        if (!inRange(extent, 1, 1 << 24))
            return Texts::textATensorHasAnImpossibleShape();
        // Checked after every factor, so the product cannot overflow: at most 2^36 times 2^24 is
        // 2^60, which fits 64 bits.
        elements *= extent;
        if (elements > (qint64(1) << 36))
            return Texts::textATensorHasAnImpossibleShape();
    }
    // Data size is counted in whole blocks: 64 Q4_0 elements, at 32 per block of 18 bytes, take 36
    // bytes.
    if (!in.skip(nameLength) || !in.skip(elements / blockSize * typeSize))
        return Texts::textTheTensorDataIsCutOff();
    return std::nullopt;
}

std::optional<QString> vocabularyAndTensorsProblem(Reader& in, int32_t maxTokens) {
    int32_t tokens = 0;
    if (!in.int32(tokens))
        return Texts::textTheVocabularyIsCutOff();
    if (!inRange(tokens, 0, maxTokens))
        return Texts::textTheVocabularyIsOutOfRange();
    for (int32_t i = 0; i < tokens; ++i) {
        int32_t length = 0;
        if (!in.int32(length) || !inRange(length, 0, 1 << 16) || !in.skip(length))
            return Texts::textTheVocabularyIsCutOff();
    }
    // Ends for any input, since each tensor either moves the position forward or returns a
    // problem.
    while (!in.atEnd())
        if (auto problem = tensorProblem(in))
            return problem;
    return std::nullopt;
}

} // namespace GgmlFileReader
