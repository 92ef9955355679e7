// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/ChatStreamResult.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

namespace {

// Converts one chunk of a streamed chat answer between JSON and ChatStreamResult. Reading goes
// from the chunk to its choices and from each choice to its delta, where the fields are optional
// because a piece may carry any part of a message. Each chunk is decoded alone, with no state kept
// from the one before, and writing rebuilds the same nesting without the absent fields.
ChatStreamResult::Choice::Delta chunkDeltaFromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ChatStreamResult::Choice::Delta delta;
    delta.content = optionalString(value, "content", path);
    if (const json* role = member(value, "role"))
        delta.role = roleFromJSON(*role, childPath(path, "role"));
    delta.name = optionalString(value, "name", path);
    if (const json* call = member(value, "function_call"))
        delta.functionCall = ChatFunctionCall::fromJSON(*call, childPath(path, "function_call"));
    return delta;
}

// Unlike a choice of a whole answer, this one may lack its index, and the optional then stays
// empty rather than becoming 0. The delta itself must be there, but {} is enough and gives a Delta
// with no field set.
ChatStreamResult::Choice chunkChoiceFromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ChatStreamResult::Choice choice;
    choice.index = optionalInteger(value, "index", path);
    choice.delta = chunkDeltaFromJSON(required(value, "delta", path), childPath(path, "delta"));
    choice.finishReason = optionalString(value, "finish_reason", path);
    return choice;
}

} // namespace

ChatStreamResult ChatStreamResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ChatStreamResult chunk;
    chunk.id = optionalString(value, "id", path);
    chunk.object = optionalString(value, "object", path);
    chunk.created = optionalNumber(value, "created", path);
    chunk.model = optionalString(value, "model", path);
    const QString choicesPath = childPath(path, "choices");
    const json& choices = array(required(value, "choices", path), choicesPath);
    // An empty array passes and gives a chunk without choices; a missing key has already failed in
    // required().
    for (std::size_t i = 0; i < choices.size(); ++i)
        chunk.choices.push_back(chunkChoiceFromJSON(choices[i], elementPath(choicesPath, i)));
    return chunk;
}

ordered_json ChatStreamResult::toJSON() const {
    ordered_json out = ordered_json::object();
    if (id)
        out["id"] = text(*id);
    if (object)
        out["object"] = text(*object);
    if (created)
        out["created"] = finite(*created, "created");
    if (model)
        out["model"] = text(*model);
    ordered_json list = ordered_json::array();
    for (const Choice& choice : choices) {
        ordered_json c = ordered_json::object();
        if (choice.index)
            c["index"] = *choice.index;
        // The delta is built apart and stored below without a condition. With no field set it is
        // written as {}, which fromJSON accepts, while leaving the key out would make the output
        // unreadable to it.
        ordered_json d = ordered_json::object();
        if (choice.delta.role)
            d["role"] = text(roleName(*choice.delta.role));
        if (choice.delta.content)
            d["content"] = text(*choice.delta.content);
        if (choice.delta.name)
            d["name"] = text(*choice.delta.name);
        if (choice.delta.functionCall)
            d["function_call"] = choice.delta.functionCall->toJSON();
        c["delta"] = std::move(d);
        if (choice.finishReason)
            c["finish_reason"] = text(*choice.finishReason);
        list.push_back(std::move(c));
    }
    out["choices"] = std::move(list);
    return out;
}
