// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMTypes.h"

// Turns a request's origin into a fixed word, as used in the trace log, and lists the protocols
// offered for new connections.
QString serviceCallFromName(ServiceCallFrom from) {
    switch (from) {
    case ServiceCallFrom::chatbox:
        return QStringLiteral("chatbox");
    case ServiceCallFrom::regenerate:
        return QStringLiteral("regenerate");
    case ServiceCallFrom::directText:
        return QStringLiteral("directText");
    }
    // Reached only by a value outside the enum, which gives a null string.
    return {};
}

QList<RLLMAPIProtocol> protocolsForNewConnections() {
    return {RLLMAPIProtocol::chatgpt, RLLMAPIProtocol::ollama};
}
