// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "llm/api/ChatQuery.h"

#include <QList>

#include <optional>
#include <vector>

// Which earlier exchanges of a channel go with a message, and the messages
// they make.
namespace LLMChatContext {

// The chats sent with a message, oldest first, from the loaded rows. With a
// context lock and the marked chat loaded: every row from the mark on.
// Otherwise, walking back from the message's last place in the rows, up to
// the channel's context count (one more when the current message counts),
// skipping deleted chats and chats that weigh no tokens, and stopping at the
// first chat that no longer fits the channel's token budget.
QList<RLLMChat> contextChats(const QList<RLLMChat>& rows, qint64 messageId,
                             const std::optional<RLLMChannel>& messageChannel, const RLLMChannel& viewChannel,
                             const std::optional<qint64>& aiVisibleChatId, bool includeCurrent);

// The messages of a chat-box request: the system prompt (the message's own
// when it has one, even an empty one, else the channel's), then each context
// chat's question and answer as its state allows, those of earlier chats cut
// to kMaxContextChars. Empty without context chats.
inline constexpr qsizetype kMaxContextChars = 16000;
std::vector<Chat> contextMessages(const RLLMChat& message, const QList<RLLMChat>& contextChats,
                                  const std::optional<RLLMChannel>& messageChannel);

// A role run's messages: its system prompt when not empty, then its text.
std::vector<Chat> directMessages(const RLLMChat& message);

} // namespace LLMChatContext
