// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/Completions.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

namespace {

// Converts text-completion queries and answers between JSON and their C++ types. This table lists
// the query's keys in writing order and drives both the lookup of a key by its text and the loop
// that writes the body. Reading a query does not use it but names its keys directly, so a new key
// has to be added in both places. Answers are read level by level, choices first and then the
// usage, with the path extended at each step for decoding failures.
constexpr CompletionsQuery::CodingKeys kCompletionsKeys[] = {
    CompletionsQuery::CodingKeys::model,
    CompletionsQuery::CodingKeys::prompt,
    CompletionsQuery::CodingKeys::stream,
    CompletionsQuery::CodingKeys::temperature,
    CompletionsQuery::CodingKeys::maxTokens,
    CompletionsQuery::CodingKeys::topP,
    CompletionsQuery::CodingKeys::frequencyPenalty,
    CompletionsQuery::CodingKeys::presencePenalty,
    CompletionsQuery::CodingKeys::stop,
    CompletionsQuery::CodingKeys::user,
};

// Text and index must both be present; only the finish reason may be missing, which leaves its
// optional empty.
CompletionsResult::Choice completionChoiceFromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    CompletionsResult::Choice choice;
    choice.text = requiredString(value, "text", path);
    choice.index = requiredInteger(value, "index", path);
    choice.finishReason = optionalString(value, "finish_reason", path);
    return choice;
}

// All three counts are needed here, so a usage object with just one of them fails the decoding of
// the whole answer. The values follow the order of Usage's fields, which share one type.
CompletionsResult::Usage completionUsageFromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return {requiredInteger(value, "prompt_tokens", path), requiredInteger(value, "completion_tokens", path),
            requiredInteger(value, "total_tokens", path)};
}

} // namespace

// The single source of the key texts for codingKey and toJSON. The literals in fromJSON repeat
// them and must be kept the same by hand.
QString CompletionsQuery::rawValue(CodingKeys key) {
    switch (key) {
    case CodingKeys::model:
        return QStringLiteral("model");
    case CodingKeys::prompt:
        return QStringLiteral("prompt");
    case CodingKeys::stream:
        return QStringLiteral("stream");
    case CodingKeys::temperature:
        return QStringLiteral("temperature");
    case CodingKeys::maxTokens:
        return QStringLiteral("max_tokens");
    case CodingKeys::topP:
        return QStringLiteral("top_p");
    case CodingKeys::frequencyPenalty:
        return QStringLiteral("frequency_penalty");
    case CodingKeys::presencePenalty:
        return QStringLiteral("presence_penalty");
    case CodingKeys::stop:
        return QStringLiteral("stop");
    // Leaves the switch for the return at the end, so every path through the function returns a
    // value. With no default label, a compiler that warns about unhandled enumerators can point
    // out a new key that has no case.
    case CodingKeys::user:
        break;
    }
    return QStringLiteral("user");
}

// Tries the table's keys in turn and compares the JSON text, not the enumerator's name:
// "max_tokens" gives maxTokens, while "maxTokens" gives nothing. A key left out of the table is
// never found.
std::optional<CompletionsQuery::CodingKeys> CompletionsQuery::codingKey(const QString& text) {
    for (const CodingKeys key : kCompletionsKeys)
        if (rawValue(key) == text)
            return key;
    return std::nullopt;
}

// There is no parameter for streaming: a new query has it off until setStream is called or
// fromJSON fills it in.
CompletionsQuery::CompletionsQuery(QString model, QString prompt, std::optional<double> temperature,
                                   std::optional<qint64> maxTokens, std::optional<double> topP,
                                   std::optional<double> frequencyPenalty, std::optional<double> presencePenalty,
                                   std::optional<QStringList> stop, std::optional<QString> user)
    : m_model(std::move(model)), m_prompt(std::move(prompt)), m_temperature(temperature), m_maxTokens(maxTokens),
      m_topP(topP), m_frequencyPenalty(frequencyPenalty), m_presencePenalty(presencePenalty), m_stop(std::move(stop)),
      m_user(std::move(user)) {}

// The loop follows the table, so the table's order decides the order of the keys, and a key
// missing from it is never written even if it has a case below.
ordered_json CompletionsQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    for (const CodingKeys key : kCompletionsKeys) {
        const std::string name = rawValue(key).toStdString();
        switch (key) {
        case CodingKeys::model:
            out[name] = text(m_model);
            break;
        case CodingKeys::prompt:
            out[name] = text(m_prompt);
            break;
        // Written without a condition, false included, because fromJSON insists on the key.
        case CodingKeys::stream:
            out[name] = m_stream;
            break;
        // The numbers that may be fractions pass through finite(), since JSON has no notation for
        // NaN or infinity and the library would write null in their place. The name given is the
        // JSON key; it must match rawValue by hand.
        case CodingKeys::temperature:
            if (m_temperature)
                out[name] = finite(*m_temperature, "temperature");
            break;
        case CodingKeys::maxTokens:
            if (m_maxTokens)
                out[name] = *m_maxTokens;
            break;
        case CodingKeys::topP:
            if (m_topP)
                out[name] = finite(*m_topP, "top_p");
            break;
        case CodingKeys::frequencyPenalty:
            if (m_frequencyPenalty)
                out[name] = finite(*m_frequencyPenalty, "frequency_penalty");
            break;
        case CodingKeys::presencePenalty:
            if (m_presencePenalty)
                out[name] = finite(*m_presencePenalty, "presence_penalty");
            break;
        // An empty list counts as present and still writes the key; only an absent optional leaves
        // it out.
        case CodingKeys::stop:
            if (m_stop)
                out[name] = strings(*m_stop);
            break;
        case CodingKeys::user:
            if (m_user)
                out[name] = text(*m_user);
            break;
        }
    }
    return out;
}

CompletionsQuery CompletionsQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    // Stays empty when the key is missing, so that a query without stop texts is written back
    // without the key too.
    std::optional<QStringList> stop;
    if (const json* list = member(value, "stop"))
        stop = stringList(*list, childPath(path, "stop"));
    // C++ does not fix the order in which these arguments are evaluated, so when several keys are
    // bad, which one the exception reports may differ between compilers.
    CompletionsQuery query(requiredString(value, "model", path), requiredString(value, "prompt", path),
                           optionalNumber(value, "temperature", path), optionalInteger(value, "max_tokens", path),
                           optionalNumber(value, "top_p", path), optionalNumber(value, "frequency_penalty", path),
                           optionalNumber(value, "presence_penalty", path), std::move(stop),
                           optionalString(value, "user", path));
    // Set after construction because the constructor does not take it. A missing key throws here,
    // and the query built so far is discarded.
    query.m_stream = requiredBoolean(value, "stream", path);
    return query;
}

CompletionsResult CompletionsResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    CompletionsResult result;
    result.id = requiredString(value, "id", path);
    result.object = requiredString(value, "object", path);
    result.created = requiredNumber(value, "created", path);
    result.model = requiredString(value, "model", path);
    const QString choicesPath = childPath(path, "choices");
    const json& choices = array(required(value, "choices", path), choicesPath);
    for (std::size_t i = 0; i < choices.size(); ++i)
        result.choices.push_back(completionChoiceFromJSON(choices[i], elementPath(choicesPath, i)));
    // The usage may be missing as a whole, but once present it has to be complete, or the answer
    // is rejected.
    if (const json* usage = member(value, "usage"))
        result.usage = completionUsageFromJSON(*usage, childPath(path, "usage"));
    return result;
}

// Writes the keys in the order of the statements. The four leading fields are plain values, so
// they appear even in a default-constructed result, as empty texts and a zero.
ordered_json CompletionsResult::toJSON() const {
    ordered_json out = ordered_json::object();
    out["id"] = text(id);
    out["object"] = text(object);
    out["created"] = finite(created, "created");
    out["model"] = text(model);
    ordered_json list = ordered_json::array();
    for (const Choice& choice : choices) {
        ordered_json c = ordered_json::object();
        c["text"] = text(choice.text);
        c["index"] = choice.index;
        if (choice.finishReason)
            c["finish_reason"] = text(*choice.finishReason);
        list.push_back(std::move(c));
    }
    out["choices"] = std::move(list);
    // No count needs a test of its own: they are plain integers, and a usage that was read has all
    // of them.
    if (usage) {
        ordered_json u = ordered_json::object();
        u["prompt_tokens"] = usage->promptTokens;
        u["completion_tokens"] = usage->completionTokens;
        u["total_tokens"] = usage->totalTokens;
        out["usage"] = std::move(u);
    }
    return out;
}
