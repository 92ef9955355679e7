// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LLMRTables.h"

#include "platform/keychain/Keychain.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

// ---- RLLMConnect

RLLMConnect& RecordOps<RLLMConnect>::self() {
    // The cast is unchecked: it holds only because this base is part of an RLLMConnect, so never
    // use a RecordOps object on its own.
    return static_cast<RLLMConnect&>(*this);
}

const RLLMConnect& RecordOps<RLLMConnect>::self() const {
    return static_cast<const RLLMConnect&>(*this);
}

// The keychain is asked first. Only when it yields no key is the one held in the record used, and
// moved to the keychain on the way.
QString RecordOps<RLLMConnect>::loadApiKey() {
    RLLMConnect& connect = self();
    if (auto key = Keychain::read(connect.connectKey))
        return *key;

    const QString legacy = connect.apiKey.text;
    if (legacy.isEmpty())
        return {};
    if (!Keychain::write(connect.connectKey, legacy)) {
        // Left in the record: a later call moves it once the keychain accepts it.
        LogMan::app().error(QStringLiteral("LLM connection %1: keychain refused the API key").arg(connect.connectKey));
        return legacy;
    }
    // Cleared only after the keychain took the key, otherwise the only copy could be lost.
    connect.apiKey = {};
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            // Changes just the key of the stored record, so other unsaved edits in this object are
            // not written along with it.
            txn.modify<RLLMConnect>(connect.connectKey, [](RLLMConnect& stored) { stored.apiKey = {}; });
        });
    } catch (const ObjectStoreError& e) {
        // A store failure is logged but not passed on, since the key is already in the keychain
        // and the caller can still use it.
        LogMan::app().error(QStringLiteral("LLM connection %1: clearing the old key column failed: %2")
                                .arg(connect.connectKey, e.message()));
    }
    return legacy;
}

bool RecordOps<RLLMConnect>::saveApiKey(const QString& key) const {
    const QString& account = self().connectKey;
    // An empty key means remove. A failed removal still counts as success when no key can be read
    // afterwards, as when there was none to begin with.
    const bool ok =
        key.isEmpty() ? Keychain::remove(account) || !Keychain::read(account) : Keychain::write(account, key);
    if (!ok)
        LogMan::app().error(QStringLiteral("LLM connection %1: keychain refused the API key").arg(account));
    return ok;
}

// ---- RLLMRole

const RLLMRole& RecordOps<RLLMRole>::self() const {
    return static_cast<const RLLMRole&>(*this);
}

// The rule tests overlap by design: selectedEach is true here and in isSelectedRule,
// projectAllEach here and in isProjectRule.
bool RecordOps<RLLMRole>::isEachRule() const {
    const auto rule = self().rule;
    return rule == RLLMRoleProcessRule::selectedEach || rule == RLLMRoleProcessRule::projectAllEach;
}

bool RecordOps<RLLMRole>::isSrtRule() const {
    const auto rule = self().rule;
    return rule == RLLMRoleProcessRule::selectedSrt || rule == RLLMRoleProcessRule::projectAllSrt;
}

bool RecordOps<RLLMRole>::isProjectRule() const {
    const auto rule = self().rule;
    return rule == RLLMRoleProcessRule::projectAll || rule == RLLMRoleProcessRule::projectAllEach ||
           rule == RLLMRoleProcessRule::projectAllSrt;
}

bool RecordOps<RLLMRole>::isSelectedRule() const {
    const auto rule = self().rule;
    return rule == RLLMRoleProcessRule::selectedAll || rule == RLLMRoleProcessRule::selectedEach ||
           rule == RLLMRoleProcessRule::selectedSrt;
}

// The prompt rule passes this test alone; the four tests above are false for it.
bool RecordOps<RLLMRole>::isProjectSrtOrPromptRule() const {
    const auto rule = self().rule;
    return rule == RLLMRoleProcessRule::projectAllSrt || rule == RLLMRoleProcessRule::prompt;
}

// ---- RLLMChat

RLLMChat& RecordOps<RLLMChat>::self() {
    return static_cast<RLLMChat&>(*this);
}

// Changes only this object: the caller must save the record for the new state and count to last.
void RecordOps<RLLMChat>::markRetry() {
    self().loadingState = RLLMChatLoadingState::retry;
    self().aiRetry += 1;
}

void RecordOps<RLLMChat>::setLoadingState(RLLMChatLoadingState state) {
    self().loadingState = state;
}

// Passing nullopt clears the error; the loading state is left as it is.
void RecordOps<RLLMChat>::setAiError(const std::optional<QString>& error) {
    self().aiError = error;
}
