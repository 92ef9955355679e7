// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "velkkit/DomainError.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Where a chat request comes from: a message typed in the chat box, a
// regenerated answer (sent like the chat box's), or a role run's message,
// which carries its own system prompt. Not stored.
enum class ServiceCallFrom { chatbox, regenerate, directText };
QString serviceCallFromName(ServiceCallFrom from);

// How a back end ends one chat exchange: the answered chat as stored, or the
// failure; exactly one of the two.
using LLMChatCompletion =
    std::function<void(const std::optional<RLLMChat>& chat, const std::optional<DomainError>& error)>;

// The protocols a new connection may choose: the on-device model has no
// counterpart on this desktop, so only connections stored earlier carry it.
QList<RLLMAPIProtocol> protocolsForNewConnections();
