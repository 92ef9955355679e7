// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TinyWhisperModel.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace TinyWhisperModel {
namespace {
void put32(QByteArray& out, int32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((uint32_t(v) >> (8 * i)) & 0xff));
}
void putFloat(QByteArray& out, float f) {
    uint32_t bits;
    static_assert(sizeof bits == sizeof f);
    memcpy(&bits, &f, sizeof f);
    put32(out, int32_t(bits));
}
void putToken(QByteArray& out, const QByteArray& token) {
    put32(out, int32_t(token.size()));
    out.append(token);
}
bool save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}
} // namespace

namespace {
bool writeModel(const QString& path, bool multilingual, qint64 fillerLength) {
    const int32_t nVocab = multilingual ? 51865 : 51864;
    QByteArray out;
    put32(out, 0x67676d6c);
    // n_vocab, n_audio_ctx, n_audio_state, n_audio_head, n_audio_layer,
    // n_text_ctx, n_text_state, n_text_head, n_text_layer, n_mels, ftype
    for (int32_t v : {nVocab, 1500, 64, 2, 4, 448, 64, 2, 4, 80, 1})
        put32(out, v);
    put32(out, 80);
    put32(out, 201);
    for (int i = 0; i < 80 * 201; ++i)
        putFloat(out, 0.0f);

    // The loader needs the single-byte tokens (" " among them); the rest are
    // fillers up to the size of the regular vocabulary (special tokens follow it).
    const int32_t regular = multilingual ? 50257 : 50256;
    put32(out, regular);
    for (int b = 0; b < 256; ++b)
        putToken(out, QByteArray(1, char(b)));
    for (int32_t i = 256; i < regular; ++i) {
        QByteArray token = QByteArray("t") + QByteArray::number(i);
        if (token.size() < fillerLength)
            token += QByteArray(fillerLength - token.size(), 'x');
        putToken(out, token);
    }

    return save(path, out);
}
} // namespace

bool write(const QString& path, bool multilingual) {
    return writeModel(path, multilingual, 0);
}

bool writeAtLeast(const QString& path, qint64 bytes) {
    // About 50,000 filler tokens; each grows by the share of the missing bytes.
    return writeModel(path, true, std::max<qint64>(0, bytes / 50000 + 1));
}

bool writeSileroVad(const QString& path) {
    QByteArray out;
    put32(out, 0x67676d6c);
    putToken(out, "silero-16k");
    // version 6.2.0, window 512, context 64, four encoder layers (in, out, kernel),
    // LSTM input and hidden size, final convolution in and out.
    for (int32_t v : {6, 2, 0, 512, 64, 4, 129, 128, 3, 128, 64, 3, 64, 64, 3, 64, 128, 3, 128, 128, 128, 1})
        put32(out, v);
    return save(path, out);
}
} // namespace TinyWhisperModel
