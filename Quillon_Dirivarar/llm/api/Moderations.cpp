// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/Moderations.h"

#include "llm/api/JSONCoding.h"

#include <array>

using namespace JSONCoding;

namespace {

using CategoryResult = ModerationsResult::CategoryResult;

// The seven categories in their order, with their keys.
template <class Fields, class Value> struct CategoryField {
    // The JSON key and the struct member it belongs to, held as a pointer to member so that one
    // loop can read or write every category.
    const char* key;
    Value Fields::*field;
};

// Serves both the flags (bool) and the scores (double), so the two structs must spell their
// members alike. Decoder and encoder both walk this table: a new category needs a member in each
// struct, an entry here and a larger array size. The order here is the key order of the written
// objects.
template <class Fields, class Value> constexpr std::array<CategoryField<Fields, Value>, 7> categoryFields() {
    return {{{"hate", &Fields::hate},
             {"hate/threatening", &Fields::hateThreatening},
             {"self-harm", &Fields::selfHarm},
             {"sexual", &Fields::sexual},
             {"sexual/minors", &Fields::sexualMinors},
             {"violence", &Fields::violence},
             {"violence/graphic", &Fields::violenceGraphic}}};
}

// Decodes one entry of "results". Every table key is required in both nested objects, so the
// members' default values never stand in for something the service left out.
CategoryResult categoryResultFromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    CategoryResult result;
    const QString flagsPath = childPath(path, "categories");
    const json& flags = required(value, "categories", path);
    expectObject(flags, flagsPath);
    // Looks the key up in the nested object but reports trouble under flagsPath, so the message
    // points inside "categories" and not at the whole entry.
    for (const auto& [key, field] : categoryFields<CategoryResult::Categories, bool>())
        result.categories.*field = requiredBoolean(flags, key, flagsPath);
    const QString scoresPath = childPath(path, "category_scores");
    const json& scores = required(value, "category_scores", path);
    expectObject(scores, scoresPath);
    for (const auto& [key, field] : categoryFields<CategoryResult::CategoryScores, double>())
        result.categoryScores.*field = requiredNumber(scores, key, scoresPath);
    result.flagged = requiredBoolean(value, "flagged", path);
    return result;
}

} // namespace

ordered_json ModerationsQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["input"] = text(input);
    if (model)
        out["model"] = text(*model);
    return out;
}

ModerationsQuery ModerationsQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return ModerationsQuery(requiredString(value, "input", path), optionalString(value, "model", path));
}

ordered_json ModerationsResult::toJSON() const {
    ordered_json out = ordered_json::object();
    out["id"] = text(id);
    out["model"] = text(model);
    // Starting from an explicit array makes an empty result list encode as [] and not as null.
    ordered_json list = ordered_json::array();
    for (const CategoryResult& result : results) {
        ordered_json item = ordered_json::object();
        ordered_json flags = ordered_json::object();
        for (const auto& [key, field] : categoryFields<CategoryResult::Categories, bool>())
            flags[key] = result.categories.*field;
        item["categories"] = std::move(flags);
        ordered_json scores = ordered_json::object();
        // JSON has no form for NaN or infinity, so each score passes through finite with its key;
        // the flags need no such step.
        for (const auto& [key, field] : categoryFields<CategoryResult::CategoryScores, double>())
            scores[key] = finite(result.categoryScores.*field, key);
        item["category_scores"] = std::move(scores);
        item["flagged"] = result.flagged;
        list.push_back(std::move(item));
    }
    out["results"] = std::move(list);
    return out;
}

ModerationsResult ModerationsResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ModerationsResult result;
    result.id = requiredString(value, "id", path);
    result.model = requiredString(value, "model", path);
    const QString resultsPath = childPath(path, "results");
    const json& list = array(required(value, "results", path), resultsPath);
    // Entries keep the order of the array, and one that fails to decode ends the whole decoding.
    for (std::size_t i = 0; i < list.size(); ++i)
        result.results.push_back(categoryResultFromJSON(list[i], elementPath(resultsPath, i)));
    return result;
}
