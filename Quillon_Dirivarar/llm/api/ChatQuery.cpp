// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/ChatQuery.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

// Builds the JSON body of a chat request, and converts messages and function calls in both
// directions. ChatQuery::toJSON drives the writing: it calls toJSON on each message and function,
// then on the function choice and response format where set. Optional fields are tested for being
// set, not for their value, so zero, false or an empty text still gets its key. Reading starts at
// Chat::fromJSON, which hands the role to roleFromJSON and a call to ChatFunctionCall::fromJSON.
ordered_json ChatFunctionCall::toJSON() const {
    ordered_json out = ordered_json::object();
    if (name)
        out["name"] = text(*name);
    if (arguments)
        out["arguments"] = text(*arguments);
    return out;
}

// Both fields may be missing. The arguments stay one string and are not parsed, so JSON inside
// them is left for the caller to decode. Braces evaluate left to right, so a bad name is reported
// before bad arguments.
ChatFunctionCall ChatFunctionCall::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return {optionalString(value, "name", path), optionalString(value, "arguments", path)};
}

// Goes through a temporary ChatFunctionCall so that both types are written with the same keys by
// the same code.
ordered_json ChatQueryFunctionCall::toJSON() const {
    return ChatFunctionCall{name, arguments}.toJSON();
}

QString roleName(Chat::Role role) {
    switch (role) {
    case Chat::Role::system:
        return QStringLiteral("system");
    case Chat::Role::assistant:
        return QStringLiteral("assistant");
    case Chat::Role::user:
        return QStringLiteral("user");
    case Chat::Role::function:
        break;
    }
    return QStringLiteral("function");
}

// Reads a role by comparing with roleName, case included, so "User" is refused. A new role has to
// be added to roleName, to this list and to the error text.
Chat::Role roleFromJSON(const json& value, const QString& path) {
    const QString name = string(value, path);
    for (Chat::Role role : {Chat::Role::system, Chat::Role::assistant, Chat::Role::user, Chat::Role::function})
        if (roleName(role) == name)
            return role;
    throw DecodingFailure{OpenAIErrors::dataCorrupted, path,
                          QStringLiteral("\"%1\" is not one of the roles system, assistant, user, function").arg(name)};
}

ordered_json Chat::toJSON() const {
    ordered_json out = ordered_json::object();
    out["role"] = text(roleName(role));
    if (name)
        out["name"] = text(*name);
    if (functionCall)
        out["function_call"] = functionCall->toJSON();
    // Three outcomes: content that is set is written, even ""; an assistant message with a
    // function call but no content gets "content": null; any other message without content has no
    // such key.
    if (content)
        out["content"] = text(*content);
    else if (role == Role::assistant && functionCall)
        out["content"] = nullptr;
    return out;
}

Chat Chat::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    Chat chat;
    // The role is the one key a message must have; passing the child path makes a failure point at
    // "role" and not at the whole message.
    chat.role = roleFromJSON(required(value, "role", path), childPath(path, "role"));
    chat.content = optionalString(value, "content", path);
    chat.name = optionalString(value, "name", path);
    // With no call the field stays unset, which also decides whether toJSON writes a null content
    // for an assistant.
    if (const json* call = member(value, "function_call"))
        chat.functionCall = ChatFunctionCall::fromJSON(*call, childPath(path, "function_call"));
    return chat;
}

ordered_json ResponseFormat::toJSON() const {
    ordered_json out = ordered_json::object();
    out["type"] = type == ResponseFormatType::jsonObject ? "json_object" : "text";
    return out;
}

// The result has two shapes: a bare JSON string for none and auto, or an object such as {"name":
// "lookup"} that picks one function. The name is used only in the second.
ordered_json ChatQuery::FunctionCall::toJSON() const {
    switch (kind) {
    case Kind::none:
        return "none";
    case Kind::auto_:
        return "auto";
    case Kind::function:
        break;
    }
    ordered_json out = ordered_json::object();
    out["name"] = text(name);
    return out;
}

// Stores the values without checking ranges. Neighbours such as temperature and topP, or the two
// penalties, share a type, so arguments given in the wrong order still compile.
ChatQuery::ChatQuery(QString model, std::vector<Chat> messages, std::optional<ResponseFormat> responseFormat,
                     std::optional<std::vector<ChatFunctionDeclaration>> functions,
                     std::optional<FunctionCall> functionCall, std::optional<double> temperature,
                     std::optional<double> topP, std::optional<qint64> n, std::optional<QStringList> stop,
                     std::optional<qint64> maxTokens, std::optional<double> presencePenalty,
                     std::optional<double> frequencyPenalty, std::optional<std::map<QString, qint64>> logitBias,
                     std::optional<QString> user, bool stream)
    : m_model(std::move(model)), m_responseFormat(std::move(responseFormat)), m_messages(std::move(messages)),
      m_functions(std::move(functions)), m_functionCall(std::move(functionCall)), m_temperature(temperature),
      m_topP(topP), m_n(n), m_stop(std::move(stop)), m_maxTokens(maxTokens), m_presencePenalty(presencePenalty),
      m_frequencyPenalty(frequencyPenalty), m_logitBias(std::move(logitBias)), m_user(std::move(user)),
      m_stream(stream) {}

ordered_json ChatQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["model"] = text(m_model);
    // Created as an array before the loop, so a query without messages writes [] and not null.
    ordered_json messages = ordered_json::array();
    for (const Chat& message : m_messages)
        messages.push_back(message.toJSON());
    out["messages"] = std::move(messages);
    // Unset functions leave the key out, whereas a set but empty list writes [].
    if (m_functions) {
        ordered_json functions = ordered_json::array();
        for (const ChatFunctionDeclaration& function : *m_functions)
            functions.push_back(function.toJSON());
        out["functions"] = std::move(functions);
    }
    if (m_functionCall)
        out["function_call"] = m_functionCall->toJSON();
    // The fractional settings go through finite because JSON has no NaN or infinity; the integer
    // ones are written directly.
    if (m_temperature)
        out["temperature"] = finite(*m_temperature, "temperature");
    if (m_topP)
        out["top_p"] = finite(*m_topP, "top_p");
    if (m_n)
        out["n"] = *m_n;
    // A plain bool and not an optional, so the key is present in every body, also when false.
    out["stream"] = m_stream;
    if (m_stop)
        out["stop"] = strings(*m_stop);
    if (m_maxTokens)
        out["max_tokens"] = *m_maxTokens;
    if (m_presencePenalty)
        out["presence_penalty"] = finite(*m_presencePenalty, "presence_penalty");
    if (m_frequencyPenalty)
        out["frequency_penalty"] = finite(*m_frequencyPenalty, "frequency_penalty");
    // Token keys become JSON object keys and so stay text, in the map's text order: "100" comes
    // before "20". A set but empty map writes {}.
    if (m_logitBias) {
        ordered_json bias = ordered_json::object();
        for (const auto& [token, value] : *m_logitBias)
            bias[token.toStdString()] = value;
        out["logit_bias"] = std::move(bias);
    }
    if (m_user)
        out["user"] = text(*m_user);
    if (m_responseFormat)
        out["response_format"] = m_responseFormat->toJSON();
    return out;
}
