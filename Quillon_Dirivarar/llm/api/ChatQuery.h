// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/ChatFunctionDeclaration.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <variant>
#include <vector>

// A function call of a message: its name and its arguments (a JSON text the
// model wrote), each possibly absent; in a stream, a piece of one.
struct ChatFunctionCall {
    std::optional<QString> name;
    std::optional<QString> arguments;

    friend bool operator==(const ChatFunctionCall&, const ChatFunctionCall&) = default;
    nlohmann::ordered_json toJSON() const;
    static ChatFunctionCall fromJSON(const nlohmann::json& value, const QString& path);
};

// The same two fields in the request vocabulary; no field uses it yet.
struct ChatQueryFunctionCall {
    std::optional<QString> name;
    std::optional<QString> arguments;

    friend bool operator==(const ChatQueryFunctionCall&, const ChatQueryFunctionCall&) = default;
    nlohmann::ordered_json toJSON() const;
};

// One message of a conversation, sent in queries and read back in results.
struct Chat {
    enum class Role { system, assistant, user, function };

    Role role = Role::user;
    std::optional<QString> content;
    std::optional<QString> name;
    std::optional<ChatFunctionCall> functionCall;

    friend bool operator==(const Chat&, const Chat&) = default;
    // "content" is null only for an assistant's function call without text;
    // otherwise an absent content is left out.
    nlohmann::ordered_json toJSON() const;
    static Chat fromJSON(const nlohmann::json& value, const QString& path);
};

QString roleName(Chat::Role role);
// The role of its exact (case-sensitive) name; a decoding failure otherwise.
Chat::Role roleFromJSON(const nlohmann::json& value, const QString& path);

struct ResponseFormat {
    enum class ResponseFormatType { jsonObject, text };
    ResponseFormatType type = ResponseFormatType::text;

    friend bool operator==(const ResponseFormat&, const ResponseFormat&) = default;
    nlohmann::ordered_json toJSON() const;
};

// The body of a chat-completions request.
class ChatQuery {
public:
    // How the model may call the declared functions: one by name, none, or as it likes.
    struct FunctionCall {
        enum class Kind { function, none, auto_ };
        Kind kind = Kind::auto_;
        QString name; // for Kind::function

        static FunctionCall function(QString name) { return {Kind::function, std::move(name)}; }
        static FunctionCall none() { return {Kind::none, {}}; }
        static FunctionCall automatic() { return {Kind::auto_, {}}; }
        friend bool operator==(const FunctionCall&, const FunctionCall&) = default;
        nlohmann::ordered_json toJSON() const;
    };

    ChatQuery(QString model, std::vector<Chat> messages, std::optional<ResponseFormat> responseFormat = std::nullopt,
              std::optional<std::vector<ChatFunctionDeclaration>> functions = std::nullopt,
              std::optional<FunctionCall> functionCall = std::nullopt, std::optional<double> temperature = std::nullopt,
              std::optional<double> topP = std::nullopt, std::optional<qint64> n = std::nullopt,
              std::optional<QStringList> stop = std::nullopt, std::optional<qint64> maxTokens = std::nullopt,
              std::optional<double> presencePenalty = std::nullopt,
              std::optional<double> frequencyPenalty = std::nullopt,
              std::optional<std::map<QString, qint64>> logitBias = std::nullopt,
              std::optional<QString> user = std::nullopt, bool stream = false);

    const QString& model() const { return m_model; }
    const std::optional<ResponseFormat>& responseFormat() const { return m_responseFormat; }
    const std::vector<Chat>& messages() const { return m_messages; }
    const std::optional<std::vector<ChatFunctionDeclaration>>& functions() const { return m_functions; }
    const std::optional<FunctionCall>& functionCall() const { return m_functionCall; }
    const std::optional<double>& temperature() const { return m_temperature; }
    const std::optional<double>& topP() const { return m_topP; }
    const std::optional<qint64>& n() const { return m_n; }
    const std::optional<QStringList>& stop() const { return m_stop; }
    const std::optional<qint64>& maxTokens() const { return m_maxTokens; }
    const std::optional<double>& presencePenalty() const { return m_presencePenalty; }
    const std::optional<double>& frequencyPenalty() const { return m_frequencyPenalty; }
    const std::optional<std::map<QString, qint64>>& logitBias() const { return m_logitBias; }
    const std::optional<QString>& user() const { return m_user; }
    bool stream() const { return m_stream; }
    void setStream(bool stream) { m_stream = stream; }

    friend bool operator==(const ChatQuery&, const ChatQuery&) = default;
    // Throws JSONCoding::EncodingFailure for a number that is not finite.
    nlohmann::ordered_json toJSON() const;

private:
    QString m_model;
    std::optional<ResponseFormat> m_responseFormat;
    std::vector<Chat> m_messages;
    std::optional<std::vector<ChatFunctionDeclaration>> m_functions;
    std::optional<FunctionCall> m_functionCall;
    std::optional<double> m_temperature;
    std::optional<double> m_topP;
    std::optional<qint64> m_n;
    std::optional<QStringList> m_stop;
    std::optional<qint64> m_maxTokens;
    std::optional<double> m_presencePenalty;
    std::optional<double> m_frequencyPenalty;
    std::optional<std::map<QString, qint64>> m_logitBias;
    std::optional<QString> m_user;
    bool m_stream = false;
};
