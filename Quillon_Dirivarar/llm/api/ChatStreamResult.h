// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/ChatQuery.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// One chunk of a streamed chat answer: per choice, the next piece of the
// message. Only "choices" and each choice's "delta" must be there. Nothing
// here joins the pieces of several chunks; that is the reader's business.
struct ChatStreamResult {
    struct Choice {
        struct Delta {
            std::optional<QString> content;
            std::optional<Chat::Role> role;
            std::optional<QString> name;
            std::optional<ChatFunctionCall> functionCall;

            friend bool operator==(const Delta&, const Delta&) = default;
        };

        std::optional<qint64> index;
        Delta delta;
        std::optional<QString> finishReason;

        friend bool operator==(const Choice&, const Choice&) = default;
    };

    std::optional<QString> id;
    std::optional<QString> object;
    std::optional<double> created;
    std::optional<QString> model;
    std::vector<Choice> choices;

    friend bool operator==(const ChatStreamResult&, const ChatStreamResult&) = default;
    // A delta writes "role", "content", "name", "function_call" in that order.
    nlohmann::ordered_json toJSON() const;
    // Throws JSONCoding::DecodingFailure.
    static ChatStreamResult fromJSON(const nlohmann::json& value, const QString& path);
};
