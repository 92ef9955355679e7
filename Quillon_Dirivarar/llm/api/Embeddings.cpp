// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/Embeddings.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

// Converts embeddings requests and replies between their structs and JSON. Writing builds ordered
// objects, so the output keeps the order in which the keys are assigned here. Reading checks the
// shape from the outside in and extends the path at each level, and the first value that does not
// fit throws, so no half-filled result leaves a reader.
ordered_json EmbeddingsQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["model"] = text(model);
    out["input"] = text(input);
    return out;
}

EmbeddingsQuery EmbeddingsQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    // Both keys must hold strings. C++ does not fix the order in which these two arguments are
    // evaluated, so when both are bad either one may be named in the failure.
    return EmbeddingsQuery(requiredString(value, "model", path), requiredString(value, "input", path));
}

ordered_json EmbeddingsResult::toJSON() const {
    ordered_json out = ordered_json::object();
    ordered_json list = ordered_json::array();
    for (const Embedding& item : data) {
        ordered_json entry = ordered_json::object();
        entry["object"] = text(item.object);
        ordered_json vector = ordered_json::array();
        // One NaN or infinity in a vector throws an EncodingFailure, and nothing of the result is
        // written.
        for (const double x : item.embedding)
            vector.push_back(finite(x, "embedding"));
        entry["embedding"] = std::move(vector);
        entry["index"] = item.index;
        list.push_back(std::move(entry));
    }
    out["data"] = std::move(list);
    out["model"] = text(model);
    ordered_json counts = ordered_json::object();
    counts["prompt_tokens"] = usage.promptTokens;
    counts["total_tokens"] = usage.totalTokens;
    out["usage"] = std::move(counts);
    return out;
}

EmbeddingsResult EmbeddingsResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    EmbeddingsResult result;
    const QString dataPath = childPath(path, "data");
    const json& list = array(required(value, "data", path), dataPath);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With an empty starting path, a bad third number in the first entry is reported at
        // data[0].embedding[2].
        const QString itemPath = elementPath(dataPath, i);
        expectObject(list[i], itemPath);
        Embedding item;
        item.object = requiredString(list[i], "object", itemPath);
        const QString vectorPath = childPath(itemPath, "embedding");
        const json& vector = array(required(list[i], "embedding", itemPath), vectorPath);
        item.embedding.reserve(vector.size());
        for (std::size_t k = 0; k < vector.size(); ++k)
            item.embedding.push_back(number(vector[k], elementPath(vectorPath, k)));
        item.index = requiredInteger(list[i], "index", itemPath);
        result.data.push_back(std::move(item));
    }
    result.model = requiredString(value, "model", path);
    const QString usagePath = childPath(path, "usage");
    const json& usage = required(value, "usage", path);
    // Checked before the counts are read: looking up a key in a non-object finds nothing, so the
    // failure would wrongly name a missing key.
    expectObject(usage, usagePath);
    result.usage = {requiredInteger(usage, "prompt_tokens", usagePath),
                    requiredInteger(usage, "total_tokens", usagePath)};
    return result;
}
