// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/Response.h"

namespace Realtime {

using Wire::Object;
using Wire::Writer;

// Writes the counts under the keys that fromJSON reads back. The two are kept in step by hand,
// here and in the types below: a field added to one needs the same key in the other, or a round
// trip loses it. take() hands over the finished object, so it comes last.
ordered_json Response::Usage::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putInteger("totalTokens", totalTokens);
    writer.putInteger("inputTokens", inputTokens);
    writer.putInteger("outputTokens", outputTokens);
    return writer.take();
}

// Fills a local value and returns it after the last read, so a read that throws leaves the caller
// with no half-filled Usage.
Response::Usage Response::Usage::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    Usage out;
    out.totalTokens = object.integer("totalTokens");
    out.inputTokens = object.integer("inputTokens");
    out.outputTokens = object.integer("outputTokens");
    return out;
}

ordered_json Response::Config::toJSON(const QString& path) const {
    Writer writer(path);
    writer.encodeList<Session::Modality>("modalities", modalities);
    writer.putString("instructions", instructions);
    writer.encode("voice", voice);
    writer.encode("outputAudioFormat", outputAudioFormat);
    writer.encodeList<Session::Tool>("tools", tools);
    writer.encode("toolChoice", toolChoice);
    writer.putNumber("temperature", temperature);
    // Goes through the optional writer because nullopt, no bound given, must stay distinct from a
    // bound of 0.
    writer.putOptionalInteger("maxOutputTokens", maxOutputTokens);
    return writer.take();
}

// The struct's defaults, such as Voice::alloy and a temperature of 0, are overwritten by what is
// read; they matter for a Config built in code.
Response::Config Response::Config::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    Config out;
    out.modalities = object.decodeList<Session::Modality>("modalities");
    out.instructions = object.string("instructions");
    out.voice = object.decode<Session::Voice>("voice");
    out.outputAudioFormat = object.decode<Session::AudioFormat>("outputAudioFormat");
    out.tools = object.decodeList<Session::Tool>("tools");
    out.toolChoice = object.decode<Session::ToolChoice>("toolChoice");
    out.temperature = object.number("temperature");
    out.maxOutputTokens = object.optionalInteger("maxOutputTokens");
    return out;
}

ordered_json Response::toJSON(const QString& path) const {
    Writer writer(path);
    writer.putString("id", id);
    writer.encode("status", status);
    writer.encodeList<Item>("output", output);
    writer.encodeOptional("usage", usage);
    return writer.take();
}

Response Response::fromJSON(const json& value, const QString& path) {
    const Object object(value, path);
    Response out;
    out.id = object.string("id");
    out.status = object.decode<Status>("status");
    out.output = object.decodeList<Item>("output");
    // Stays nullopt for a response without counts, which is not the same as counts of 0.
    out.usage = object.decodeOptional<Usage>("usage");
    return out;
}

} // namespace Realtime
