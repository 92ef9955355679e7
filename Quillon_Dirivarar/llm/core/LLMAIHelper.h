// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "llm/api/OpenAI.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QObject;

// The LLM core's tools for OpenAI-compatible connections: an API address from
// a host and a path, a client from a stored connection (its key from the
// keychain, never from the record), and the connection test. Keeps no state.
namespace LLMAIHelper {

// The model a test asks when the connection names none first.
inline const QString kDefaultModel = QStringLiteral("gpt-3.5-turbo-16k");
inline const QString kTestPrompt = QStringLiteral("Please say what i say, the first sentence is:  Connect success");

// A host starting with "http" (any case) is read whole and its path replaced;
// any other host gets "https" and the path. None when no address results.
std::optional<QUrl> makeURL(const QString& host, const QString& path);

// The client configuration of a connection: its keychain key, organisation,
// host without one trailing "/", time-out in seconds and the no-"/v1" flag.
OpenAI::Configuration configuration(RLLMConnect& connect);
std::shared_ptr<OpenAI> makeClient(RLLMConnect& connect, QNetworkAccessManager& network);

// The first name of the connection's models, or kDefaultModel when it is empty.
QString firstModel(const QString& models, const QString& fallback);

using TestResult = std::function<void(bool success, const std::optional<QString>& message)>;
// One short chat exchange with the connection's first model; records
// validated (true on any answer, false on a failure) and reports on the
// context's thread: the answer's text, or the failure's description. What
// it returns ends the test's request (the Test's Stop): nothing is reported.
std::function<void()> testConnection(const RLLMConnect& connect, QNetworkAccessManager& network, QObject* context,
                                     TestResult done);

} // namespace LLMAIHelper
