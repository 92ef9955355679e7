// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// Walking the ggml model files of whisper.cpp and its Parakeet library before
// their loaders see them: the loaders trust every size in the file, so a
// truncated or foreign file would make them read past its end, allocate from
// garbage or stop the process on an assertion.
namespace GgmlFileReader {

inline constexpr uint32_t kMagic = 0x67676d6c; // "ggml"

// Reads little-endian values and skips ranges, never past the end of the file.
class Reader {
public:
    explicit Reader(QFile& file) : m_file(file), m_size(file.size()) {}

    bool int32(int32_t& value);
    bool skip(qint64 bytes);
    bool atEnd() const { return m_file.pos() >= m_size; }

private:
    QFile& m_file;
    qint64 m_size;
};

bool inRange(int32_t value, int32_t low, int32_t high);

// The magic and the hyper-parameters that follow it, one int32 each; what is
// wrong ("not a <kind> model (bad magic)", a cut-off header) or none.
std::optional<QString> headerProblem(Reader& in, std::span<int32_t> values, const QString& kind);

// Whether ggml knows the weight type of a file's "ftype" (its quantisation
// version taken off): ggml stops the process on any other value.
bool isKnownFileType(int32_t ftype);

// One tensor: header, shape and data, all inside the file.
std::optional<QString> tensorProblem(Reader& in);

// What follows the header: the vocabulary (a count of at most maxTokens, then
// each token's length and bytes) and every tensor to the end of the file.
std::optional<QString> vocabularyAndTensorsProblem(Reader& in, int32_t maxTokens);

} // namespace GgmlFileReader
