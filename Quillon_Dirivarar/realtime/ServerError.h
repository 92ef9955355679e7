// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/WireCoding.h"

#include <QString>

#include <optional>

namespace Realtime {

// The code of the records the client builds itself: a connection that ended,
// lost, failed or closed by the service.
inline constexpr QLatin1StringView kConnectionEndedCode{"444"};

// The protocol's error record: what the service reports in its "error" and
// failed-transcription events, and what the client makes of a failure of its
// own (type "Throw", code kConnectionEndedCode). A value, never thrown.
struct ServerError {
    QString type;
    std::optional<QString> code;
    QString message;
    std::optional<QString> param;
    std::optional<QString> eventId;

    friend bool operator==(const ServerError&, const ServerError&) = default;
    ordered_json toJSON(const QString& path) const;
    static ServerError fromJSON(const json& value, const QString& path);
};

// length characters, each drawn uniformly from [a-zA-Z0-9] with the system's
// secure random source; empty for a length of 0 or less. Thread-safe.
QString randomID(qsizetype length);

} // namespace Realtime
