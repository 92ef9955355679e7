// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMDBHelper.h"

#include "platform/objectstore/ObjectStore.h"

namespace LLMDBHelper {

// Compares with inited, which is narrower than the window's list: that one takes every state
// except deleted.
QList<RLLMConnect> fetchValidatedConnections() {
    return ObjectStore::objects<RLLMConnect>(
        Query().where(QStringLiteral("state"), RLLMConnectState::inited).where(QStringLiteral("validated"), true));
}

// Ids 3 and 7 give 8. Nothing is reserved, so two calls with no chat stored in between return the
// same number.
qint64 nextChatId() {
    return ObjectStore::maxOf<RLLMChat, qint64>(QStringLiteral("id")).value_or(0) + 1;
}

std::optional<RLLMChat> chat(qint64 id) {
    return ObjectStore::object<RLLMChat>(id);
}

// The copy is taken after the change and only inside the callback, so the result stays empty when
// the callback does not run.
std::optional<RLLMChat> modifyChat(qint64 id, const std::function<void(RLLMChat&)>& change) {
    std::optional<RLLMChat> changed;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RLLMChat>(id, [&](RLLMChat& stored) {
            change(stored);
            changed = stored;
        });
    });
    return changed;
}

std::optional<RLLMConnect> connectOf(const RLLMChannel& channel) {
    return ObjectStore::resolve(channel.connect);
}

std::optional<RLLMChannel> channelOf(const RLLMChat& chat) {
    return ObjectStore::resolve(chat.channel);
}

} // namespace LLMDBHelper
