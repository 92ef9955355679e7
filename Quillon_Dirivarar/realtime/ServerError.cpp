// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/ServerError.h"

#include <QRandomGenerator>

namespace Realtime {

using Wire::Object;
using Wire::Writer;

ordered_json ServerError::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putString("type", type);
    writer.putOptionalString("code", code);
    writer.putString("message", message);
    writer.putOptionalString("param", param);
    writer.putOptionalString("eventId", eventId);
    return writer.take();
}

// type and message are read as required strings; code, param and eventId may be absent and then
// stay nullopt, which is distinct from an empty string.
ServerError ServerError::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    ServerError out;
    out.type = object.string("type");
    out.code = object.optionalString("code");
    out.message = object.string("message");
    out.param = object.optionalString("param");
    out.eventId = object.optionalString("eventId");
    return out;
}

QString randomID(qsizetype length) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // sizeof counts the closing NUL, so 1 comes off: 63 - 1 = 62 characters.
    constexpr quint32 kCount = sizeof(kAlphabet) - 1;
    // The largest multiple of 62 that a byte holds: bytes from 248 up are drawn
    // again, so every character is equally likely.
    constexpr quint32 kLimit = 256 / kCount * kCount;
    QString out;
    if (length <= 0)
        return out;
    out.reserve(length);
    // Qt owns this shared generator, so it is not deleted here.
    QRandomGenerator* source = QRandomGenerator::system();
    // Counts characters kept, not draws, as a rejected byte adds nothing: 6 characters take at
    // least two draws of four bytes.
    while (out.size() < length) {
        quint32 draw = source->generate();
        for (int i = 0; i < 4 && out.size() < length; ++i, draw >>= 8) {
            const quint32 byte = draw & 0xff;
            // Byte 64 gives 64 % 62 = 2, the letter c; byte 250 is skipped.
            if (byte < kLimit)
                out += QLatin1Char(kAlphabet[byte % kCount]);
        }
    }
    return out;
}

} // namespace Realtime
