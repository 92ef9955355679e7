// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/Session.h"

#include "texts/Texts.h"

namespace Realtime {

using Wire::Object;
using Wire::Writer;
using Property = Session::Tool::FunctionParameters::Property;
using PropertyMap = std::map<QString, Property>;

namespace {

// A string map's keys are names of the caller's, written and read as they are.
ordered_json propertiesToJSON(const PropertyMap& properties, const QString& path) {
    // Starting from an explicit object makes an empty map come out as {}, where a
    // default-constructed value would come out as null.
    ordered_json out = ordered_json::object();
    for (const auto& [name, property] : properties)
        out[name.toStdString()] = property.toJSON(Wire::childPath(path, name));
    return out;
}

// Keeps "no properties" apart from "an empty set": an absent or null key gives nullopt, {} gives
// an engaged empty map. Each entry goes to Property::fromJSON, and a property's items come back
// here for their own properties, so the recursion follows the nesting of the message.
std::optional<PropertyMap> optionalProperties(const Object& object) {
    const json* value = object.find("properties");
    if (!value)
        return std::nullopt;
    const QString path = object.pathOf("properties");
    // mismatch throws, so the loop below runs on an object; it.key() has no meaning for other
    // kinds of value.
    if (!value->is_object())
        Object::mismatch(*value, path, "an object");
    PropertyMap out;
    for (auto it = value->begin(); it != value->end(); ++it) {
        // The entries are walked directly instead of through an Object, which would run the keys
        // through fromSnakeCase: an argument named user_id would turn into userId and no longer
        // match the names listed in "required".
        const QString name = QString::fromStdString(it.key());
        out.emplace(name, Property::fromJSON(it.value(), Wire::childPath(path, name)));
    }
    return out;
}

// An unset map leaves the key out entirely, so reading the result back gives nullopt again, while
// an empty map is written and read back as empty.
void putOptionalProperties(Writer& writer, const std::optional<PropertyMap>& properties) {
    if (properties)
        writer.put("properties", propertiesToJSON(*properties, writer.pathOf("properties")));
}

} // namespace

ordered_json Session::InputAudioTranscription::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putString("model", model);
    return writer.take();
}

// The model must be present and not null, or Object::string throws; an empty string is accepted.
Session::InputAudioTranscription Session::InputAudioTranscription::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    return {object.string("model")};
}

// Fields are named here as the members are, and Writer turns the names into wire keys:
// prefixPaddingMs is written as prefix_padding_ms.
ordered_json Session::TurnDetection::toJSON(const QString& path) const {
    Writer writer(path);
    writer.encode("type", type);
    writer.putNumber("threshold", threshold);
    writer.putInteger("prefixPaddingMs", prefixPaddingMs);
    writer.putInteger("silenceDurationMs", silenceDurationMs);
    return writer.take();
}

// The three numbers are required: a missing or null one throws, and the zeros set in the struct do
// not stand in for it. No range is checked, so a negative padding or a threshold above 1 is taken
// as it comes.
Session::TurnDetection Session::TurnDetection::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    TurnDetection out;
    out.type = object.decode<TurnDetectionType>("type");
    out.threshold = object.number("threshold");
    out.prefixPaddingMs = object.integer("prefixPaddingMs");
    out.silenceDurationMs = object.integer("silenceDurationMs");
    return out;
}

// Compares member by member, so a field added to Items must be added here too or differences in it
// go unnoticed; the neighbouring types have defaulted comparisons that pick up new fields by
// themselves. Comparing properties leads through Property's operator and its items back to this
// one. An engaged minimum or maximum that is NaN makes an object unequal even to itself.
bool operator==(const Property::Items& a, const Property::Items& b) {
    return a.type == b.type && a.properties == b.properties && a.pattern == b.pattern && a.const_ == b.const_ &&
           a.enum_ == b.enum_ && a.multipleOf == b.multipleOf && a.minimum == b.minimum && a.maximum == b.maximum &&
           a.minItems == b.minItems && a.maxItems == b.maxItems && a.uniqueItems == b.uniqueItems;
}

// const_ and enum_ carry an underscore because the bare words are C++ keywords; the wire keys are
// the bare words. A minimum or maximum that is not finite throws, since putOptionalNumber checks
// it.
ordered_json Property::Items::toJSON(const QString& path) const {
    Writer writer(path);
    writer.encode("type", type);
    putOptionalProperties(writer, properties);
    writer.putOptionalString("pattern", pattern);
    writer.putOptionalString("const", const_);
    writer.putOptionalStrings("enum", enum_);
    writer.putOptionalInteger("multipleOf", multipleOf);
    writer.putOptionalNumber("minimum", minimum);
    writer.putOptionalNumber("maximum", maximum);
    writer.putOptionalInteger("minItems", minItems);
    writer.putOptionalInteger("maxItems", maxItems);
    writer.putOptionalBoolean("uniqueItems", uniqueItems);
    return writer.take();
}

// Every field after the type may be missing or null, and both read as nullopt, so a null in the
// message is not written back as a null. A value of the wrong kind still throws.
Property::Items Property::Items::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    Items out;
    out.type = object.decode<JSONType>("type");
    out.properties = optionalProperties(object);
    out.pattern = object.optionalString("pattern");
    out.const_ = object.optionalString("const");
    out.enum_ = object.optionalStrings("enum");
    out.multipleOf = object.optionalInteger("multipleOf");
    out.minimum = object.optionalNumber("minimum");
    out.maximum = object.optionalNumber("maximum");
    out.minItems = object.optionalInteger("minItems");
    out.maxItems = object.optionalInteger("maxItems");
    out.uniqueItems = object.optionalBoolean("uniqueItems");
    return out;
}

// Nesting is carried by items: an array property describes its elements there, and those may hold
// properties that are written by this method again. The path grows with each level, so a failure
// deep inside names the whole way down.
ordered_json Property::toJSON(const QString& path) const {
    Writer writer(path);
    writer.encode("type", type);
    writer.putOptionalString("description", description);
    writer.putOptionalString("format", format);
    writer.encodeOptional("items", items);
    writer.putOptionalStrings("required", required);
    writer.putOptionalString("pattern", pattern);
    writer.putOptionalString("const", const_);
    writer.putOptionalStrings("enum", enum_);
    writer.putOptionalInteger("multipleOf", multipleOf);
    writer.putOptionalNumber("minimum", minimum);
    writer.putOptionalNumber("maximum", maximum);
    writer.putOptionalInteger("minItems", minItems);
    writer.putOptionalInteger("maxItems", maxItems);
    writer.putOptionalBoolean("uniqueItems", uniqueItems);
    return writer.take();
}

// Bounds and counts are read by different rules. A minimum of 0.5 is fine because it is a double,
// but a minItems of 0.5 throws as corrupted data, and a minItems of 2.0 reads as 2.
Property Property::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    Property out;
    out.type = object.decode<JSONType>("type");
    out.description = object.optionalString("description");
    out.format = object.optionalString("format");
    out.items = object.decodeOptional<Items>("items");
    out.required = object.optionalStrings("required");
    out.pattern = object.optionalString("pattern");
    out.const_ = object.optionalString("const");
    out.enum_ = object.optionalStrings("enum");
    out.multipleOf = object.optionalInteger("multipleOf");
    out.minimum = object.optionalNumber("minimum");
    out.maximum = object.optionalNumber("maximum");
    out.minItems = object.optionalInteger("minItems");
    out.maxItems = object.optionalInteger("maxItems");
    out.uniqueItems = object.optionalBoolean("uniqueItems");
    return out;
}

// Here minimum and maximum are 64-bit integers, unlike the doubles in Property and Items, so they
// go through putOptionalInteger and need no check for being finite.
ordered_json Session::Tool::FunctionParameters::toJSON(const QString& path) const {
    Writer writer(path);
    writer.encode("type", type);
    putOptionalProperties(writer, properties);
    writer.putOptionalStrings("required", required);
    writer.putOptionalString("pattern", pattern);
    writer.putOptionalString("const", const_);
    writer.putOptionalStrings("enum", enum_);
    writer.putOptionalInteger("multipleOf", multipleOf);
    writer.putOptionalInteger("minimum", minimum);
    writer.putOptionalInteger("maximum", maximum);
    return writer.take();
}

// Since the bounds are integers at this level, a minimum of 1.5 is rejected here although the same
// value is accepted on a single property.
Session::Tool::FunctionParameters Session::Tool::FunctionParameters::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    FunctionParameters out;
    out.type = object.decode<JSONType>("type");
    out.properties = optionalProperties(object);
    out.required = object.optionalStrings("required");
    out.pattern = object.optionalString("pattern");
    out.const_ = object.optionalString("const");
    out.enum_ = object.optionalStrings("enum");
    out.multipleOf = object.optionalInteger("multipleOf");
    out.minimum = object.optionalInteger("minimum");
    out.maximum = object.optionalInteger("maximum");
    return out;
}

// The type is written as plain text and not through an enum, so whatever fromJSON read comes out
// unchanged.
ordered_json Session::Tool::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putString("type", type);
    writer.putString("name", name);
    writer.putString("description", description);
    writer.encode("parameters", parameters);
    return writer.take();
}

// All three strings must be present; a tool without a description throws, but an empty description
// passes.
Session::Tool Session::Tool::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    Tool out;
    out.type = object.string("type");
    out.name = object.string("name");
    out.description = object.string("description");
    out.parameters = object.decode<FunctionParameters>("parameters");
    return out;
}

// The path goes unused because nothing in here can fail.
ordered_json Session::ToolChoice::toJSON(const QString&) const {
    // Without a default, a compiler that warns about unhandled enum values points here when a Kind
    // is added. The last case leaves the switch so that every way through the function ends in a
    // return.
    switch (kind) {
    case Kind::function:
        // The doubled braces around the name matter: a list of key and value pairs becomes an
        // object, while a single pair of braces would give the array ["name", …].
        return ordered_json{{"type", "function"}, {"function", {{"name", name.toStdString()}}}};
    case Kind::auto_:
        return "auto";
    case Kind::none:
        return "none";
    case Kind::required:
        break;
    }
    return "required";
}

// The kind of JSON value decides the form: text is a mode, an object is a function choice.
Session::ToolChoice Session::ToolChoice::fromJSON(const json& value, const QString& path) {
    if (value.is_string()) {
        // A reference into value, so the text is compared without a copy.
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "none")
            return none();
        if (text == "auto")
            return automatic();
        if (text == "required")
            return required();
        Wire::fail(DecodingError::Kind::dataCorrupted, path, Texts::textInvalidValueForEnum());
    }
    // Anything that is neither text nor an object, such as null or a number, throws a type
    // mismatch in this constructor.
    const Object object(value, path);
    // The map's keys are read as they are; every value must be a string.
    const json& function = object.required("function");
    const QString functionPath = object.pathOf("function");
    if (!function.is_object())
        Object::mismatch(function, functionPath, "an object");
    // Being optional, it tells a missing name from an empty one: {"name":""} is accepted, {} is
    // not.
    std::optional<QString> functionName;
    for (auto it = function.begin(); it != function.end(); ++it) {
        // The check covers entries whose key is not "name" as well. With path tool_choice,
        // {"name":"f","strict":true} throws a type mismatch at tool_choice.function.strict.
        const QString entry = Wire::string(it.value(), Wire::childPath(functionPath, QString::fromStdString(it.key())));
        if (it.key() == "name")
            functionName = entry;
    }
    if (!functionName)
        Wire::fail(DecodingError::Kind::dataCorrupted, functionPath, Texts::textMissingFunctionName());
    return ToolChoice::function(*functionName);
}

// An unset id or token limit is left out of the object. The path is the prefix for errors in the
// fields below, and is empty when the session is itself the message.
ordered_json Session::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putOptionalString("id", id);
    writer.putString("model", model);
    writer.encodeList<Modality>("modalities", modalities);
    writer.putString("instructions", instructions);
    writer.encode("voice", voice);
    writer.encode("inputAudioFormat", inputAudioFormat);
    writer.encode("outputAudioFormat", outputAudioFormat);
    writer.encodeOptional("inputAudioTranscription", inputAudioTranscription);
    writer.encodeOptional("turnDetection", turnDetection);
    writer.encodeList<Tool>("tools", tools);
    writer.encode("toolChoice", toolChoice);
    writer.putNumber("temperature", temperature);
    writer.putOptionalInteger("maxOutputTokens", maxOutputTokens);
    return writer.take();
}

// Fields are read one after another and the first bad one throws, so a caller gets a complete
// session or none. Keys that are not asked for here are ignored, and so are lost when the session
// is written again.
Session Session::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    Session out;
    out.id = object.optionalString("id");
    out.model = object.string("model");
    out.modalities = object.decodeList<Modality>("modalities");
    out.instructions = object.string("instructions");
    out.voice = object.decode<Voice>("voice");
    out.inputAudioFormat = object.decode<AudioFormat>("inputAudioFormat");
    out.outputAudioFormat = object.decode<AudioFormat>("outputAudioFormat");
    out.inputAudioTranscription = object.decodeOptional<InputAudioTranscription>("inputAudioTranscription");
    out.turnDetection = object.decodeOptional<TurnDetection>("turnDetection");
    out.tools = object.decodeList<Tool>("tools");
    out.toolChoice = object.decode<ToolChoice>("toolChoice");
    out.temperature = object.number("temperature");
    out.maxOutputTokens = object.optionalInteger("maxOutputTokens");
    return out;
}

} // namespace Realtime
