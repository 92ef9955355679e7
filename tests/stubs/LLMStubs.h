// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LoopbackHttpServer.h"

#include <QString>

// Loopback servers that speak the LLM services' real protocols and check what
// they are sent, for the LLM core's tests and for trying the program by hand.
//
// OpenAI-compatible ("/v1/chat/completions", and "/chat/completions" for
// hosts without "/v1"): a POST with a JSON body of "model" and "messages"
// (each a role and a text); server-sent events only when "stream" is true,
// else one chat result echoing the last user message ("Echo: ..."), with
// usage figures 11/30/99. The model "fail-401" is refused with the service's
// error object, "fail-503" is answered as an overloaded server (503, no
// Retry-After), "no-choices" answers without choices, "absurd" answers 3,000
// letters whatever was asked, "blank" a blank text, "huge" the echo and
// 2,000,000 letters more, "silent" never answers, "fail-429" is refused as too
// many requests, "error-200" sends the service's error object with status 200
// and "bare-error-200" an {"error": "..."} text with it. With a key set, any
// other key is refused.
//
// Ollama ("/api/chat"): a POST of "model", "messages", "options" and
// "keep_alive"; one JSON object when "stream" is false, else NDJSON lines,
// so a client that forgets the flag cannot read the reply. The model
// "missing" gets a 404 with {"error": ...}, "html" an HTML page, "ndjson"
// NDJSON lines whatever it asked, "nomessage" a reply without message,
// "error-200" an {"error": ...} with status 200, and
// "think" an answer wrapped in a thinking block.
namespace LLMStubs {

LoopbackHttpServer::Handler openAIChat(const QString& expectedKey = {});
// One chat result (not streamed) whose answer is the content, as written.
LoopbackHttpServer::Reply openAIAnswer(const QString& content, const QString& model = QStringLiteral("gpt-test"));
// The service's error object with the status, and a Retry-After when one is given.
LoopbackHttpServer::Reply openAIRefusal(int status, const QString& message, const QByteArray& retryAfter = {});
LoopbackHttpServer::Handler ollamaChat();
// Both, on their paths.
void install(LoopbackHttpServer& server, const QString& expectedKey = {});

} // namespace LLMStubs
