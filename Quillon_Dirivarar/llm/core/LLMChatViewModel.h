// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "llm/api/OpenAI.h"
#include "llm/core/LLMTypes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LLMChatApple;
class LLMChatOllama;
class LLMClock;
class LLMGlobalVM;
class QNetworkAccessManager;

// What a role run sends along with its message, for the reply handler to put
// the answer where the role's result rule says.
struct LLMRoleTarget {
    RLLMRole role;
    std::optional<RProject> project;
    std::optional<RTask> task;
    QList<RSubtitle> rows;
    std::optional<RSubtitle> row;
    // The batch the request belongs to: once the person stopped it, its
    // answer is dropped (0: no batch).
    quint64 batchRun = 0;
    // For a rule that writes a whole text the person may edit (the memo, the
    // answer panel): that text as the person had it when the request went
    // out; an answer finding it changed keeps the change.
    std::optional<QString> asked;
};

// What a chat model is lent: the LLM core's state, the retry clock, the
// network manager of the OpenAI-compatible clients, the two other back ends,
// and (once the result rules exist) what applies a role's answer.
struct LLMChatServices {
    LLMGlobalVM& global;
    LLMClock& clock;
    QNetworkAccessManager& network;
    LLMChatOllama& ollama;
    LLMChatApple& apple;
    std::function<void(const LLMRoleTarget&, const std::optional<RLLMChat>&, const std::optional<DomainError>&)>
        applyRoleResult;
};

enum class LLMChatOptionMode { oneline, embed };

// The state of one LLM chat over one channel: the chat box, the loaded
// chats in pages of ten (oldest first), the channel's connection and model,
// how far back the model sees, and the sending and answering of messages
// (each exchange ends exactly once through its reply handler). Main thread.
class LLMChatViewModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;
    // A long conversation keeps its latest this many chats in memory and on
    // screen (more than the longest context a channel sends); the earlier
    // ones are behind the load bar again, as at the start.
    static constexpr qsizetype kMaxKeptRows = 120;
    // What the chat keeps of an answer the row it was asked for refused (a
    // page, a flood): its last this many characters after an ellipsis, so
    // the history holds enough to see what came and never the whole.
    static constexpr qsizetype kRefusedAnswerTailChars = 2000;
    static inline const QString kDefaultModel = QStringLiteral("gpt-3.5-turbo-16k");

    LLMChatViewModel(RLLMChannel channel, LLMChatServices services, QObject* parent = nullptr);

    // --- published state
    const std::optional<RLLMChat>& aiVisibleRChat() const { return m_aiVisibleRChat; }
    const std::optional<RLLMChat>& sendingRChat() const { return m_sendingRChat; }
    bool winCloseMark() const { return m_winCloseMark; }
    bool showHideChannelOptionsMark() const { return m_showHideChannelOptionsMark; }
    LLMChatOptionMode optionMode() const { return m_optionMode; }
    const QString& userText() const { return m_userText; }
    void setUserText(const QString& text);
    const QList<RLLMChat>& rows() const { return m_rows; }
    const RLLMChannel& channel() const { return m_channel; }
    const std::optional<RLLMConnect>& connect() const { return m_connect; }
    const QStringList& connectModels() const { return m_connectModels; }
    double chatBoxMaxHeight() const { return m_chatBoxMaxHeight; }
    RLLMSysPromptStyle sysPromptStyle() const { return m_sysPromptStyle; }
    static const QList<qint64>& contextSize();
    static const QList<float>& temperature();
    const std::shared_ptr<OpenAI>& openAI() const { return m_openAI; }
    qint64 lastestTopRowId() const { return m_lastestTopRowId; }
    qint64 prevLastestTopRowId() const { return m_prevLastestTopRowId; }
    qint64 bottomRowId() const { return m_bottomRowId; }
    qint64 prevRowsCount() const { return m_prevRowsCount; }
    bool isHasPrev() const { return m_isHasPrev; }
    bool scrollToBottomMark() const { return m_scrollToBottomMark; }
    bool isLoadingPrev() const { return m_isLoadingPrev; }
    void setLoadingPrev(bool loading);
    const QString& connectKey() const { return m_connectKey; }
    void setConnectKey(const QString& key);
    const std::optional<QString>& channelModelKey() const { return m_channelModelKey; }
    float channelTemper() const { return m_channelTemper; }
    // The channel's model (none allowed) and temperature, each stored on the
    // channel in one write.
    void setChannelModelKey(const std::optional<QString>& model);
    void setChannelTemper(float temper);
    // The chat options of the channel, each stored on the channel in one
    // write when it differs from the stored value, then followed by its
    // reaction: the context walked again, the box height, the prompt style.
    void setChannelContext(qint64 context);
    void setChannelMaxSendTokens(RLLMNodeMaxTokens tokens);
    void setChannelChatBoxSize(RLLMChatBoxSize size);
    void setChannelSysPromptStyle(RLLMSysPromptStyle style);
    // Asks every window over this model to close.
    void setWinCloseMark(bool mark);

    // --- operations
    void selectConnection(const QString& key);
    void clearChat();
    void loadRows();
    void send();
    void trimContext();
    // chatBoxMaxHeight from the channel's box size: 40, 100 or 200 points.
    void updateChatBoxHeight();
    // sysPromptStyle from the channel's.
    void updateSysPromptStyle();
    // A role run's chat appended as the chat box appends its own.
    void appendRow(const RLLMChat& chat);
    void toggleScrollToBottom();

    using ReplyHandler = std::function<void(const std::optional<RLLMChat>&, const std::optional<DomainError>&)>;
    // The first attempt. keepSending: true leaves sendingRChat as it is (role
    // runs); false clears it when the reply has been handled (the chat box).
    void requestChat(ServiceCallFrom from, qint64 chatId, bool keepSending, std::function<void()> completion,
                     std::optional<LLMRoleTarget> target = std::nullopt);
    // The same request again for a chat whose handler exists (automatic retry).
    void retryChat(ServiceCallFrom from, qint64 chatId, ReplyHandler handler);
    // Ends the chat's request (a role run's Stop): its connection is closed,
    // no retry follows, and the chat is finished without an answer.
    void endRequest(qint64 chatId);
    // The chat box's Stop: the question being asked ends as endRequest ends
    // it, and its row says it was stopped. Nothing without one.
    void stopSending();

signals:
    void changed();

private:
    void loadConnectModels();
    // Follows the stored channel and connection: another chat model over the
    // same channel, or an edit of the connection, is taken up here, so what
    // the views show is what the next request uses.
    void followStore();
    // The connection a request goes to now: the channel's, else the one this
    // model took up earlier while it is still stored, else the first
    // validated one; each read as stored now.
    std::optional<RLLMConnect> resolveConnection();
    // The channel's model is one of the connection's models: a model that the
    // connection no longer offers (or another connection's) becomes its first
    // one, stored on the channel.
    void pairModelWithConnection();
    void dispatch(ServiceCallFrom from, qint64 chatId, const ReplyHandler& handler);
    void sendOpenAI(ServiceCallFrom from, qint64 chatId, const ReplyHandler& handler);
    void handleOpenAIOutcome(ServiceCallFrom from, qint64 chatId, const ReplyHandler& handler,
                             const OpenAIResult<ChatResult>& outcome, bool retryOn, qint64 retryMax);
    void failBeforeSending(qint64 chatId, const QString& text, const ReplyHandler& handler);
    void refreshRow(const RLLMChat& chat);
    void refreshChannel();
    // Cuts the stored answer of the chat to its tail (kRefusedAnswerTailChars),
    // and the model's row with it while the model lives.
    static void keepRefusedAnswerTail(const QPointer<LLMChatViewModel>& model, qint64 chatId);

    LLMChatServices m_services;
    std::optional<RLLMChat> m_aiVisibleRChat;
    std::optional<RLLMChat> m_sendingRChat;
    bool m_winCloseMark = false;
    bool m_showHideChannelOptionsMark = true;
    LLMChatOptionMode m_optionMode = LLMChatOptionMode::oneline;
    QString m_userText;
    QList<RLLMChat> m_rows;
    RLLMChannel m_channel;
    std::optional<RLLMConnect> m_connect;
    QStringList m_connectModels;
    double m_chatBoxMaxHeight = 40;
    RLLMSysPromptStyle m_sysPromptStyle = RLLMSysPromptStyle::hidden;
    std::shared_ptr<OpenAI> m_openAI;
    // The connection the client was made for; any change of it makes a new one.
    QString m_openAIConnectKey;
    // Each chat's request in flight: what ends it and what finishes the chat.
    struct InFlight {
        std::function<void()> end;
        ReplyHandler handler;
    };
    QHash<qint64, InFlight> m_inFlight;
    // Chats whose request was ended: a retry waiting for them sends nothing.
    QSet<qint64> m_endedChats;
    qint64 m_lastestTopRowId = 0;
    qint64 m_prevLastestTopRowId = 0;
    qint64 m_bottomRowId = 0;
    qint64 m_prevRowsCount = 0;
    bool m_isHasPrev = false;
    bool m_scrollToBottomMark = false;
    bool m_isLoadingPrev = false;
    QString m_connectKey;
    std::optional<QString> m_channelModelKey;
    float m_channelTemper = 0;
};
