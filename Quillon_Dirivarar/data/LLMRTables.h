// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ColumnCoding.h"
#include "platform/objectstore/Record.h"
#include "vocab/LLMEnums.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What older versions left in a connection's apiKey column. It is read so that
// it can be moved to the keychain, and never written: the column always
// receives the empty text, so no key reaches the database through a record.
struct LegacyApiKey {
    QString text;
    bool operator==(const LegacyApiKey&) const = default;
};

template <> struct Column<LegacyApiKey> {
    static constexpr const char* sqlType = "TEXT";
    static constexpr const char* zero = "''";
    static SqlValue toSql(const LegacyApiKey&) { return QString(QLatin1String("")); }
    static LegacyApiKey fromSql(const SqlValue& v, const char* field) { return {Column<QString>::fromSql(v, field)}; }
};

// One connection to an LLM service. Its API key lives in the keychain under
// the connectKey as account name.
struct RLLMConnect;
template <> struct RecordOps<RLLMConnect> {
    // The key from the keychain, empty when there is none. A key still held
    // in the record by an older version is moved to the keychain first (and
    // the stored record cleared), so callers only ever see the keychain's.
    QString loadApiKey();
    // Replaces the keychain item (removes it for an empty key). False when the
    // keychain refused; the key never goes anywhere else.
    bool saveApiKey(const QString& key) const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    RLLMConnect& self();
    const RLLMConnect& self() const;
};

// clang-format off
#define RLLM_CONNECT_FIELDS(X) \
    X(QString, connectKey, QString()) \
    X(QString, name, QString()) \
    X(QString, host, QString()) \
    X(QString, hostOllama, QStringLiteral("http://127.0.0.1:11434")) \
    X(LegacyApiKey, apiKey, {}) \
    X(RLLMConnectState, state, RLLMConnectState::inited) \
    X(std::optional<QString>, organization, std::nullopt) \
    X(qint64, timeout, 180) \
    X(bool, validated, false) \
    X(QString, models, QStringLiteral("gpt-3.5-turbo-16k;gpt-4;gpt-4o;gpt-4-turbo")) \
    X(bool, noV1, false) \
    X(RLLMAPIProtocol, proto, RLLMAPIProtocol::chatgpt)
// clang-format on
QUILLON_RECORD(RLLMConnect, "RLLMConnect", RLLM_CONNECT_FIELDS, connectKey)

// A prompt template with the rule that picks its rows and the rule that says
// where its result goes.
struct RLLMRole;
template <> struct RecordOps<RLLMRole> {
    bool isEachRule() const;
    bool isSrtRule() const;
    bool isProjectRule() const;
    bool isSelectedRule() const;
    bool isProjectSrtOrPromptRule() const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RLLMRole& self() const;
};

// clang-format off
#define RLLM_ROLE_FIELDS(X) \
    X(QString, roleKey, QString()) \
    X(QString, name, QString()) \
    X(QString, instructions, QString()) \
    X(QString, messageTemplate, QString()) \
    X(QString, memo, QString()) \
    X(RLLMRoleState, state, RLLMRoleState::inited) \
    X(RLLMRoleProcessRule, rule, RLLMRoleProcessRule::selectedAll) \
    X(bool, quickAccess, true) \
    X(bool, templateLock, true) \
    X(bool, fullLock, false) \
    X(RLLMRoleResultRule, resultRule, RLLMRoleResultRule::popup) \
    X(QDateTime, createTime, QDateTime::currentDateTime())
// clang-format on
QUILLON_RECORD(RLLMRole, "RLLMRole", RLLM_ROLE_FIELDS, roleKey)

// A chat channel: its connection, model and chat settings.
// clang-format off
#define RLLM_CHANNEL_FIELDS(X) \
    X(QString, convKey, QString()) \
    X(std::optional<QString>, title, std::nullopt) \
    X(Link<RLLMConnect>, connect, {}) \
    X(std::optional<QString>, model, std::nullopt) \
    X(float, temper, 0.7f) \
    X(qint64, context, 4) \
    X(qint64, contextLockToChatId, 0) \
    X(RLLMNodeMaxTokens, maxSendTokens, RLLMNodeMaxTokens::t8192) \
    X(std::optional<QString>, systemPrompt, std::nullopt) \
    X(RLLMChatBoxSize, chatBoxSize, RLLMChatBoxSize::small) \
    X(RLLMSysPromptStyle, sysPromptStyle, RLLMSysPromptStyle::hidden)
// clang-format on
QUILLON_RECORD(RLLMChannel, "RLLMChannel", RLLM_CHANNEL_FIELDS, convKey)

// One exchange of a channel: the user's message, the answer and its
// bookkeeping. The changing operations change this object; the caller stores
// it inside its own write transaction.
struct RLLMChat;
template <> struct RecordOps<RLLMChat> {
    // Selection marks of the chat view; never stored, false on every record read.
    bool isUserRowSelected = false;
    bool isBotRowSelected = false;

    void markRetry();
    void setLoadingState(RLLMChatLoadingState state);
    void setAiError(const std::optional<QString>& error);

    bool operator==(const RecordOps&) const { return true; }

protected:
    RLLMChat& self();
};

// clang-format off
#define RLLM_CHAT_FIELDS(X) \
    X(qint64, id, 0) \
    X(Link<RLLMChannel>, channel, {}) \
    X(std::optional<QString>, sid, std::nullopt) \
    X(RLLMChatState, state, RLLMChatState::active) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(std::optional<QString>, model, std::nullopt) \
    X(qint64, choices, 0) \
    X(QString, userContent, QString()) \
    X(std::optional<QString>, aiContent, std::nullopt) \
    X(std::optional<QString>, aiError, std::nullopt) \
    X(QDateTime, aiTime, QDateTime::currentDateTime()) \
    X(qint64, aiRetry, 0) \
    X(RLLMChatLoadingState, loadingState, RLLMChatLoadingState::finish) \
    X(RLLMChatTypingState, typingState, RLLMChatTypingState::finish) \
    X(std::optional<QString>, finishReason, std::nullopt) \
    X(bool, isStreamModel, false) \
    X(std::optional<QString>, systemPrompt, std::nullopt) \
    X(qint64, promptTokens, 0) \
    X(qint64, completionTokens, 0) \
    X(qint64, totalTokens, 0) \
    X(qint64, consumeTokens, 0)
// clang-format on
QUILLON_RECORD(RLLMChat, "RLLMChat", RLLM_CHAT_FIELDS, id)
