// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/Models.h"

#include "llm/api/JSONCoding.h"

#include <algorithm>
#include <cmath>

using namespace JSONCoding;

// Converts the model lookup and listing types to and from JSON and compares embedding vectors.
// Encoders build ordered objects, so keys come out in the order they are set, and an absent
// optional value adds no key. Decoders check for an object first, then read each key with a path
// that says where the value sits. A listing hands each element to the single-model decoder.
ordered_json ModelQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["model"] = text(model);
    return out;
}

ModelQuery ModelQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return ModelQuery(requiredString(value, "model", path));
}

ordered_json ModelResult::toJSON() const {
    ordered_json out = ordered_json::object();
    out["id"] = text(id);
    if (object)
        out["object"] = text(*object);
    out["owned_by"] = text(ownedBy);
    return out;
}

ModelResult ModelResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ModelResult result;
    result.id = requiredString(value, "id", path);
    result.object = optionalString(value, "object", path);
    result.ownedBy = requiredString(value, "owned_by", path);
    return result;
}

ordered_json ModelsResult::toJSON() const {
    ordered_json out = ordered_json::object();
    ordered_json list = ordered_json::array();
    for (const ModelResult& model : data)
        list.push_back(model.toJSON());
    out["data"] = std::move(list);
    if (object)
        out["object"] = text(*object);
    return out;
}

ModelsResult ModelsResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ModelsResult result;
    const QString dataPath = childPath(path, "data");
    const json& list = array(required(value, "data", path), dataPath);
    // The index goes into the path, so trouble in the third entry is reported at element 2 of
    // "data".
    for (std::size_t i = 0; i < list.size(); ++i)
        result.data.push_back(ModelResult::fromJSON(list[i], elementPath(dataPath, i)));
    result.object = optionalString(value, "object", path);
    return result;
}

// For {3, 4} and {3, 4, 12} the dot product is 25 and the norms are 5 and 13, giving 25 / 65,
// about 0.385.
double Vector::cosineSimilarity(const std::vector<double>& a, const std::vector<double>& b) {
    double dot = 0;
    const std::size_t paired = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < paired; ++i)
        dot += a[i] * b[i];
    double sa = 0;
    for (const double x : a)
        sa += x * x;
    double sb = 0;
    for (const double x : b)
        sb += x * x;
    // Taking each root before multiplying avoids an overflow: two sums of 1e200 give 1e200 here,
    // while sa * sb would be infinite.
    return dot / (std::sqrt(sa) * std::sqrt(sb));
}

// About 0 for the same direction, 1 for a right angle and 2 for opposite directions.
double Vector::cosineDifference(const std::vector<double>& a, const std::vector<double>& b) const {
    return 1 - cosineSimilarity(a, b);
}
