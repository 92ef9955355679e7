// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/Item.h"
#include "realtime/Session.h"

#include <optional>
#include <vector>

namespace Realtime {

namespace ResponseCases {
struct Status {
    enum Case { failed, completed, cancelled, incomplete, inProgress };
    static constexpr std::array<const char*, 5> raw{"failed", "completed", "cancelled", "incomplete", "in_progress"};
};
} // namespace ResponseCases

// One turn of output as the service reports it.
struct Response {
    using Status = WireEnum<ResponseCases::Status>;

    struct Usage {
        qint64 totalTokens = 0;
        qint64 inputTokens = 0;
        qint64 outputTokens = 0;

        friend bool operator==(const Usage&, const Usage&) = default;
        ordered_json toJSON(const QString& path) const;
        static Usage fromJSON(const json& value, const QString& path);
    };

    // The settings of one response the client asks for.
    struct Config {
        std::vector<Session::Modality> modalities;
        QString instructions;
        Session::Voice voice = Session::Voice::alloy;
        Session::AudioFormat outputAudioFormat = Session::AudioFormat::pcm16;
        std::vector<Session::Tool> tools;
        Session::ToolChoice toolChoice;
        double temperature = 0;
        std::optional<qint64> maxOutputTokens;

        friend bool operator==(const Config&, const Config&) = default;
        // Throws Wire::EncodingFailure for a temperature or bound that is not finite.
        ordered_json toJSON(const QString& path) const;
        static Config fromJSON(const json& value, const QString& path);
    };

    QString id;
    Status status = Status::inProgress;
    std::vector<Item> output;
    std::optional<Usage> usage;

    friend bool operator==(const Response&, const Response&) = default;
    ordered_json toJSON(const QString& path) const;
    static Response fromJSON(const json& value, const QString& path);
};

} // namespace Realtime
