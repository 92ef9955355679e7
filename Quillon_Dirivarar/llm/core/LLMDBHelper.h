// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"

#include <QList>

#include <functional>
#include <optional>

// The LLM core's reads and writes of its records. Main thread.
namespace LLMDBHelper {

// Every connection that is not deleted and was validated, in database order.
QList<RLLMConnect> fetchValidatedConnections();
// The greatest chat id of all channels plus 1; 1 when there is none.
qint64 nextChatId();
std::optional<RLLMChat> chat(qint64 id);
// Changes the stored chat in one write; none when it is not stored.
std::optional<RLLMChat> modifyChat(qint64 id, const std::function<void(RLLMChat&)>& change);
// The channel's own connection, when it names one that is stored.
std::optional<RLLMConnect> connectOf(const RLLMChannel& channel);
std::optional<RLLMChannel> channelOf(const RLLMChat& chat);

} // namespace LLMDBHelper
