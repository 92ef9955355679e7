// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/ChatQuery.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The answer of one chat-completions request that was not streamed. Only
// "id" and "choices" must be there; each choice needs its index and a whole
// message. Other keys the service sends are dropped.
struct ChatResult {
    struct Choice {
        qint64 index = 0;
        Chat message;
        std::optional<QString> finishReason; // as sent

        friend bool operator==(const Choice&, const Choice&) = default;
    };

    struct Usage {
        std::optional<qint64> promptTokens;
        std::optional<qint64> completionTokens;
        std::optional<qint64> totalTokens;

        friend bool operator==(const Usage&, const Usage&) = default;
    };

    QString id;
    std::optional<QString> object;
    std::optional<double> created; // as sent; nothing reads it
    std::optional<QString> model;
    std::vector<Choice> choices;
    std::optional<Usage> usage;

    friend bool operator==(const ChatResult&, const ChatResult&) = default;
    nlohmann::ordered_json toJSON() const;
    // Throws JSONCoding::DecodingFailure.
    static ChatResult fromJSON(const nlohmann::json& value, const QString& path);
};
