// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMChatContext.h"

#include "shared/LogMan.h"
#include "velkkit/TextHead.h"

namespace LLMChatContext {

namespace {

Chat message(Chat::Role role, const QString& content) {
    Chat chat;
    chat.role = role;
    chat.content = content;
    return chat;
}

} // namespace

QList<RLLMChat> contextChats(const QList<RLLMChat>& rows, qint64 messageId,
                             const std::optional<RLLMChannel>& messageChannel, const RLLMChannel& viewChannel,
                             const std::optional<qint64>& aiVisibleChatId, bool includeCurrent) {
    // The lock only switches this path on; the start is the row with aiVisibleChatId. Rows from
    // there on are returned without looking at state, count or token budget. When the mark is not
    // among the rows, the normal selection below applies.
    if (viewChannel.contextLockToChatId > 0 && aiVisibleChatId) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].id == *aiVisibleChatId)
                return rows.mid(i);
        }
    }
    if (!messageChannel)
        return {};
    // A context count of 3 allows 4 rows when the current message counts, else 3. With 0 and no
    // current message the loop below takes nothing.
    const qint64 wanted = messageChannel->context + (includeCurrent ? 1 : 0);
    qsizetype at = -1;
    // The search runs from the end, so if an id occurs twice the later row is used.
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (rows[i].id == messageId) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return {};
    const qint64 budget = storedCode(messageChannel->maxSendTokens);
    qint64 sum = 0;
    QList<RLLMChat> taken;
    // The limit counts rows taken, not rows visited: skipped rows use up no place, and the walk
    // goes further back to fill it.
    for (qsizetype i = at; i >= 0 && qint64(taken.size()) < wanted; --i) {
        const RLLMChat& row = rows[i];
        if (row.state == RLLMChatState::deleted)
            continue;
        // Only the halves that will be sent count. A chat with 40 prompt and 60 completion tokens
        // weighs 100 when active, 40 when its answer was deleted and 60 when its question was.
        qint64 weight = 0;
        if (row.state != RLLMChatState::botDeleted)
            weight += row.completionTokens;
        if (row.state != RLLMChatState::userDeleted)
            weight += row.promptTokens;
        if (weight == 0)
            continue;
        // Stopping, not skipping, keeps an older small chat from being sent after a newer one was
        // left out. With a budget of 1000 and weights 400, 500, 200, 50 from the newest back, the
        // first two are taken (900); 200 would make 1100, so the 50 is not tried either. An exact
        // fit is still taken.
        if (sum + weight > budget)
            break;
        sum += weight;
        // The walk goes from new to old, so prepending restores the oldest-first order the
        // messages need.
        taken.prepend(row);
    }
    return taken;
}

std::vector<Chat> contextMessages(const RLLMChat& current, const QList<RLLMChat>& chats,
                                  const std::optional<RLLMChannel>& messageChannel) {
    std::vector<Chat> messages;
    if (chats.isEmpty() || !messageChannel)
        return messages;
    // A prompt that is present but empty ends the choice here: no system message is sent, and the
    // channel's prompt is not used in its place.
    if (current.systemPrompt) {
        if (!current.systemPrompt->isEmpty())
            messages.push_back(message(Chat::Role::system, *current.systemPrompt));
    } else if (messageChannel->systemPrompt && !messageChannel->systemPrompt->isEmpty()) {
        messages.push_back(message(Chat::Role::system, *messageChannel->systemPrompt));
    }
    // The exchanges before the current one go back as context at most
    // kMaxContextChars each: a runaway answer of megabytes is not sent again
    // with every later question. The question asked now goes whole.
    for (const RLLMChat& chat : chats) {
        const bool earlier = chat.id != current.id;
        const auto bounded = [earlier](const QString& text) {
            return earlier ? TextHead::head(text, kMaxContextChars) : text;
        };
        // A chat in the deleted state passes neither test and adds nothing. That matters for the
        // locked selection, which does not filter by state.
        if (chat.state == RLLMChatState::active || chat.state == RLLMChatState::botDeleted)
            messages.push_back(message(Chat::Role::user, bounded(chat.userContent)));
        // A chat not answered yet has no aiContent and adds only its question, as is usual for the
        // current one.
        if (chat.aiContent && (chat.state == RLLMChatState::active || chat.state == RLLMChatState::userDeleted))
            messages.push_back(message(Chat::Role::assistant, bounded(*chat.aiContent)));
    }
    const QString line(41, QLatin1Char('-'));
    QStringList listed;
    for (const Chat& m : messages)
        listed << roleName(m.role) + QStringLiteral(": ") + TextHead::forMessage(m.content.value_or(QString()));
    LogMan::app().trace(line + QLatin1Char('\n') + listed.join(QLatin1Char('\n')) + QLatin1Char('\n') + line);
    return messages;
}

std::vector<Chat> directMessages(const RLLMChat& current) {
    std::vector<Chat> messages;
    if (current.systemPrompt && !current.systemPrompt->isEmpty())
        messages.push_back(message(Chat::Role::system, *current.systemPrompt));
    // The question is added even when it is empty, so the list has at least one message.
    messages.push_back(message(Chat::Role::user, current.userContent));
    return messages;
}

} // namespace LLMChatContext
