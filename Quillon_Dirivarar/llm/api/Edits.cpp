// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/Edits.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

// Converts edits requests and their answers between JSON and the C++ types. Both directions work
// on a whole object at once: writing adds keys in statement order and skips absent optionals, and
// reading checks for an object before it takes the fields. The answer is stricter than the
// request, as each of its fields is needed.
ordered_json EditsQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["model"] = text(model);
    if (input)
        out["input"] = text(*input);
    out["instruction"] = text(instruction);
    if (n)
        out["n"] = *n;
    if (temperature)
        out["temperature"] = finite(*temperature, "temperature");
    if (topP)
        out["top_p"] = finite(*topP, "top_p");
    return out;
}

// The constructor takes the arguments by position, and the two neighbouring pairs of like type,
// input with instruction and temperature with top_p, could be swapped without a compile error.
EditsQuery EditsQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return EditsQuery(requiredString(value, "model", path), optionalString(value, "input", path),
                      requiredString(value, "instruction", path), optionalInteger(value, "n", path),
                      optionalNumber(value, "temperature", path), optionalNumber(value, "top_p", path));
}

ordered_json EditsResult::toJSON() const {
    ordered_json out = ordered_json::object();
    out["object"] = text(object);
    out["created"] = finite(created, "created");
    ordered_json list = ordered_json::array();
    for (const Choice& choice : choices) {
        ordered_json item = ordered_json::object();
        item["text"] = text(choice.text);
        item["index"] = choice.index;
        list.push_back(std::move(item));
    }
    out["choices"] = std::move(list);
    // The usage is no optional here, so it is always written, with zeros if nothing was set.
    ordered_json counts = ordered_json::object();
    counts["prompt_tokens"] = usage.promptTokens;
    counts["completion_tokens"] = usage.completionTokens;
    counts["total_tokens"] = usage.totalTokens;
    out["usage"] = std::move(counts);
    return out;
}

EditsResult EditsResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    EditsResult result;
    result.object = requiredString(value, "object", path);
    result.created = requiredNumber(value, "created", path);
    const QString choicesPath = childPath(path, "choices");
    const json& list = array(required(value, "choices", path), choicesPath);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Kept in a variable because the object check and both fields report against it.
        const QString itemPath = elementPath(choicesPath, i);
        expectObject(list[i], itemPath);
        result.choices.push_back(
            {requiredString(list[i], "text", itemPath), requiredInteger(list[i], "index", itemPath)});
    }
    const QString usagePath = childPath(path, "usage");
    // Required, unlike the usage of the other answers: without it the edits answer fails to
    // decode, even if its choices were read.
    const json& usage = required(value, "usage", path);
    expectObject(usage, usagePath);
    result.usage = {requiredInteger(usage, "prompt_tokens", usagePath),
                    requiredInteger(usage, "completion_tokens", usagePath),
                    requiredInteger(usage, "total_tokens", usagePath)};
    return result;
}
