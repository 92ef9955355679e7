// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <optional>

// Digest algorithms; the codes index the digest length table.
enum class HashType { md5, sha1, sha224, sha256, sha384, sha512 };

enum class HashOutputType { hex, base64 };

// Digest length in bytes: 16, 20, 28, 32, 48, 64.
int digestLength(HashType type);

// The Qt algorithm of a digest type, for hashing data as it arrives.
QCryptographicHash::Algorithm hashAlgorithm(HashType type);

namespace String {

// The digest of the text's UTF-8 bytes: lower-case hex, or Base64 with padding.
// Nothing for a text that has no exact UTF-8 form (an unpaired surrogate).
// The text is hashed as given: callers that need one key for canonically
// equal texts normalise first (QString::normalized).
std::optional<QString> hash(const QString& text, HashType type, HashOutputType output);

} // namespace String

namespace Data {

QString hash(const QByteArray& bytes, HashType type, HashOutputType output);

} // namespace Data
