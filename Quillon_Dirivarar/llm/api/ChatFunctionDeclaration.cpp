// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/ChatFunctionDeclaration.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

// Writes the functions offered to a chat model as JSON, each with the JSON Schema of its
// parameters. The calls nest as the schema does: a declaration writes its JSONSchema, propertyMap
// writes each Property, a Property writes its Items, and Items may call propertyMap again, until a
// level has no further properties. Two templates write the rules that several levels share. Fields
// are not checked against each other, so a minimum set on a string type is written all the same.
QString jsonTypeName(JSONSchema::JSONType type) {
    switch (type) {
    case JSONSchema::JSONType::integer:
        return QStringLiteral("integer");
    case JSONSchema::JSONType::string:
        return QStringLiteral("string");
    case JSONSchema::JSONType::boolean:
        return QStringLiteral("boolean");
    case JSONSchema::JSONType::array:
        return QStringLiteral("array");
    case JSONSchema::JSONType::object:
        return QStringLiteral("object");
    case JSONSchema::JSONType::number:
        return QStringLiteral("number");
    case JSONSchema::JSONType::null:
        break;
    }
    return QStringLiteral("null");
}

namespace {

// The map is sorted by name, so properties come out in that order and not as they were added:
// "city" precedes "unit" whichever was inserted first. Equal schemas therefore give equal text.
ordered_json propertyMap(const std::map<QString, JSONSchema::Property>& properties) {
    ordered_json out = ordered_json::object();
    for (const auto& [name, property] : properties)
        out[name.toStdString()] = property.toJSON();
    return out;
}

// The keys every level shares, after its own leading ones.
template <class Schema> void writeValueRules(ordered_json& out, const Schema& s) {
    if (s.pattern)
        out["pattern"] = text(*s.pattern);
    if (s.const_)
        out["const"] = text(*s.const_);
    if (s.enumValues)
        out["enum"] = strings(*s.enumValues);
    if (s.multipleOf)
        out["multipleOf"] = *s.multipleOf;
}

// Serves Items and Property only. The top level has no item counts and would not compile with this
// template, so it writes its own bounds.
template <class Schema> void writeFractionalBoundsAndItems(ordered_json& out, const Schema& s) {
    // These bounds are doubles and could be NaN or infinite, which JSON cannot express; the
    // integer counts below need no such check.
    if (s.minimum)
        out["minimum"] = finite(*s.minimum, "minimum");
    if (s.maximum)
        out["maximum"] = finite(*s.maximum, "maximum");
    if (s.minItems)
        out["minItems"] = *s.minItems;
    if (s.maxItems)
        out["maxItems"] = *s.maxItems;
    // Tests whether the flag is set, not its value, so an explicit false is written as false.
    if (s.uniqueItems)
        out["uniqueItems"] = *s.uniqueItems;
}

} // namespace

ordered_json JSONSchema::Items::toJSON() const {
    ordered_json out = ordered_json::object();
    out["type"] = text(jsonTypeName(type));
    if (properties)
        out["properties"] = propertyMap(*properties);
    writeValueRules(out, *this);
    writeFractionalBoundsAndItems(out, *this);
    return out;
}

ordered_json JSONSchema::Property::toJSON() const {
    ordered_json out = ordered_json::object();
    out["type"] = text(jsonTypeName(type));
    if (description)
        out["description"] = text(*description);
    if (format)
        out["format"] = text(*format);
    // An array's element schema is a full object of its own, nested under this key.
    if (items)
        out["items"] = items->toJSON();
    if (required)
        out["required"] = strings(*required);
    writeValueRules(out, *this);
    writeFractionalBoundsAndItems(out, *this);
    return out;
}

ordered_json JSONSchema::toJSON() const {
    ordered_json out = ordered_json::object();
    out["type"] = text(jsonTypeName(type));
    if (properties)
        out["properties"] = propertyMap(*properties);
    if (required)
        out["required"] = strings(*required);
    writeValueRules(out, *this);
    // Whole numbers here, so they go in directly without finite.
    if (minimum)
        out["minimum"] = *minimum;
    if (maximum)
        out["maximum"] = *maximum;
    return out;
}

// All three keys are written every time, even when the description is empty.
ordered_json ChatFunctionDeclaration::toJSON() const {
    ordered_json out = ordered_json::object();
    out["name"] = text(name);
    out["description"] = text(description);
    out["parameters"] = parameters.toJSON();
    return out;
}
