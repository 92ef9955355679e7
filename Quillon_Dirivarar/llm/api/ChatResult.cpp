// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/ChatResult.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

namespace {

// Converts a whole chat answer, one that was not streamed, between JSON and ChatResult. Reading
// goes from the top object down through the choices to their messages, and each level extends the
// path it was given, so a decoding failure can be tied to the place it arose. Writing walks the
// same structure and skips whatever is absent.
ChatResult::Choice resultChoiceFromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ChatResult::Choice choice;
    choice.index = requiredInteger(value, "index", path);
    choice.message = Chat::fromJSON(required(value, "message", path), childPath(path, "message"));
    choice.finishReason = optionalString(value, "finish_reason", path);
    return choice;
}

// Each count is optional by itself, so {"total_tokens": 12} fills just totalTokens. The values
// must stay in the order of Usage's fields: all three have one type, and a swap would compile.
ChatResult::Usage resultUsageFromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return {optionalInteger(value, "prompt_tokens", path), optionalInteger(value, "completion_tokens", path),
            optionalInteger(value, "total_tokens", path)};
}

} // namespace

ChatResult ChatResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ChatResult result;
    result.id = requiredString(value, "id", path);
    result.object = optionalString(value, "object", path);
    result.created = optionalNumber(value, "created", path);
    result.model = optionalString(value, "model", path);
    const QString choicesPath = childPath(path, "choices");
    const json& choices = array(required(value, "choices", path), choicesPath);
    // The loop position serves the error path alone; the choice's own index is read from the JSON
    // and is not compared with it.
    for (std::size_t i = 0; i < choices.size(); ++i)
        result.choices.push_back(resultChoiceFromJSON(choices[i], elementPath(choicesPath, i)));
    if (const json* usage = member(value, "usage"))
        result.usage = resultUsageFromJSON(*usage, childPath(path, "usage"));
    return result;
}

// An ordered_json keeps keys as inserted, so the order of these statements is the order of the
// written text.
ordered_json ChatResult::toJSON() const {
    ordered_json out = ordered_json::object();
    out["id"] = text(id);
    if (object)
        out["object"] = text(*object);
    if (created)
        out["created"] = finite(*created, "created");
    if (model)
        out["model"] = text(*model);
    ordered_json list = ordered_json::array();
    for (const Choice& choice : choices) {
        ordered_json c = ordered_json::object();
        c["index"] = choice.index;
        c["message"] = choice.message.toJSON();
        if (choice.finishReason)
            c["finish_reason"] = text(*choice.finishReason);
        list.push_back(std::move(c));
    }
    // Written even when the list is empty, because fromJSON needs the key.
    out["choices"] = std::move(list);
    if (usage) {
        ordered_json u = ordered_json::object();
        if (usage->promptTokens)
            u["prompt_tokens"] = *usage->promptTokens;
        if (usage->completionTokens)
            u["completion_tokens"] = *usage->completionTokens;
        if (usage->totalTokens)
            u["total_tokens"] = *usage->totalTokens;
        out["usage"] = std::move(u);
    }
    return out;
}
