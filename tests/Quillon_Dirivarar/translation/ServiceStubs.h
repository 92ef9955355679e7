// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LoopbackHttpServer.h"

#include <QString>

// Loopback stand-ins of the translation services, answering like them and
// refusing a request whose credential arrives in the wrong place (in the
// address, or a wrong key) the way the service would. A translation is the
// text with the target code before it ("[DE] Hello"). A text asks for a bad
// answer by its start:
//
// DeepL ("/v2/translate", a form of text and target_lang): "#456" the quota
// reply, "#empty" no translations, "#two" two translations, "#broken" an
// object without translations; a wrong or missing key 403. Its local
// counterpart ("/local/translate", JSON): "#busy" {"code": 500, "msg":
// "busy"}, "#nodata" {"code": 200}.
// Microsoft ("/translate?api-version=3.0&from&to", [{"text"}]): "#empty" [],
// a wrong key {"error": {"code": 401000}}.
// Google's page ("/m?tl&sl&q"): "#consent" a consent page, "#ins" the page
// form with <ins> fragments.
// Google Cloud ("/language/translate/v2..." with "X-goog-api-key"): "#empty"
// no translations, "#error200" the service's error object with status 200;
// "key" in the address 400, a wrong key 403 with the service's error object.
namespace ServiceStubs {

LoopbackHttpServer::Handler deepl(const QString& expectedKey);
LoopbackHttpServer::Handler deeplLocal();
LoopbackHttpServer::Handler microsoft(const QString& expectedKey);
LoopbackHttpServer::Handler googleWeb();
LoopbackHttpServer::Handler googleCloud(const QString& expectedKey);
// All of them on their paths.
void install(LoopbackHttpServer& server, const QString& expectedKey);

} // namespace ServiceStubs
