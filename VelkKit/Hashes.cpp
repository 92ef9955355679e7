// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/Hashes.h"

#include <QCryptographicHash>

namespace {

// Such a text has no exact UTF-8 form: the encoder would put a replacement character in.
bool hasUnpairedSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one forms a single character, so the extra step skips
        // the low half, which would otherwise count as unpaired. A high surrogate at the very end
        // fails the bounds test and falls to the next branch.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

} // namespace

QCryptographicHash::Algorithm hashAlgorithm(HashType type) {
    switch (type) {
    case HashType::md5:
        return QCryptographicHash::Md5;
    case HashType::sha1:
        return QCryptographicHash::Sha1;
    case HashType::sha224:
        return QCryptographicHash::Sha224;
    case HashType::sha256:
        return QCryptographicHash::Sha256;
    case HashType::sha384:
        return QCryptographicHash::Sha384;
    case HashType::sha512:
        return QCryptographicHash::Sha512;
    }
    // Only reached by a value cast from outside the enumerators.
    return QCryptographicHash::Md5;
}

int digestLength(HashType type) {
    // Indexed by enumerator value, so the order must follow HashType: sha256 is 3 and gives 32.
    static constexpr int lengths[] = {16, 20, 28, 32, 48, 64};
    return lengths[static_cast<int>(type)];
}

namespace String {

std::optional<QString> hash(const QString& text, HashType type, HashOutputType output) {
    // Tested before encoding, as replacement characters would give different malformed texts the
    // same digest.
    if (hasUnpairedSurrogate(text))
        return std::nullopt;
    return Data::hash(text.toUtf8(), type, output);
}

} // namespace String

namespace Data {

QString hash(const QByteArray& bytes, HashType type, HashOutputType output) {
    const QByteArray digest = QCryptographicHash::hash(bytes, hashAlgorithm(type));
    // Both forms are plain ASCII: 32 bytes become 64 hex or 44 Base64 characters.
    const QByteArray text = output == HashOutputType::hex ? digest.toHex() : digest.toBase64();
    return QString::fromLatin1(text);
}

} // namespace Data
