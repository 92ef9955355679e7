// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/Collections.h"

namespace Data {
// Turns bytes into hex texts, so that 0x0A and 0xFF give "0a" and "ff", and reads version texts
// from an information dictionary through one shared lookup.
QStringList hexPairs(const QByteArray& bytes) {
    QStringList pairs;
    pairs.reserve(bytes.size());
    for (const char byte : bytes)
        pairs << QString::asprintf("%02hhx", static_cast<unsigned char>(byte));
    return pairs;
}
} // namespace Data

namespace Bundle {
namespace {
std::optional<QString> textValue(const QVariantMap& info, const QString& key) {
    // The type must be exactly text: a number 12 gives none, although QVariant could convert it to
    // "12".
    const auto found = info.constFind(key);
    if (found == info.constEnd() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}
} // namespace

std::optional<QString> shortVersionString(const QVariantMap& info) {
    return textValue(info, QStringLiteral("CFBundleShortVersionString"));
}
std::optional<QString> bundleVersionString(const QVariantMap& info) {
    return textValue(info, QStringLiteral("CFBundleVersion"));
}
} // namespace Bundle
