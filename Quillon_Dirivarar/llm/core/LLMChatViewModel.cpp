// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMChatViewModel.h"

#include "llm/core/LLMChatContext.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

namespace {

// Keeps the state of one chat in step with its stored channel and connection, and takes a typed
// question as far as the request. A setter writes to the store first and then reads the channel
// back, so the copy held here is what was stored; edits made elsewhere come in through
// followStore. Rows are paged from the store by the top row's id, and appending trims them at the
// other end. send stores the question, appends it and hands only its id to requestChat, so those
// steps must keep their order. Views redraw on changed.
double boxHeight(RLLMChatBoxSize size) {
    switch (size) {
    case RLLMChatBoxSize::small:
        return 40;
    case RLLMChatBoxSize::normal:
        return 100;
    case RLLMChatBoxSize::large:
        return 200;
    }
    return 40;
}

} // namespace

// The connection comes first, then the newest page of rows, then the values derived from the
// channel. Observers are registered last, so followStore never meets a half-filled model.
LLMChatViewModel::LLMChatViewModel(RLLMChannel channel, LLMChatServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_channel(std::move(channel)) {
    m_connect = LLMDBHelper::connectOf(m_channel);
    if (m_connect) {
        m_connectKey = m_connect->connectKey;
        loadConnectModels();
    }
    loadRows();
    updateChatBoxHeight();
    updateSysPromptStyle();
    m_channelModelKey = m_channel.model;
    m_channelTemper = m_channel.temper;
    // Several chat models may show one channel (the common chat, a chat
    // window over it) and the configuration edits connections under them.
    const QString channelKey = m_channel.convKey;
    // Changes to other channels are filtered out by key. The key is captured as a copy, so the
    // filter does not depend on m_channel, which followStore replaces.
    ObjectStore::observe<RLLMChannel>(this, [this, channelKey](const RecordChange& change) {
        const QVariant key(channelKey);
        if (change.modifications.contains(key) || change.insertions.contains(key) || change.deletions.contains(key))
            followStore();
    });
    // No key filter here, because the connection in use can change during the model's life.
    // followStore compares before and after, so an unrelated edit ends without a signal from its
    // final check.
    ObjectStore::observe<RLLMConnect>(this, [this](const RecordChange&) { followStore(); });
}

const QList<qint64>& LLMChatViewModel::contextSize() {
    static const QList<qint64> sizes{0, 1, 2, 3, 4, 5, 6, 7, 8, 99};
    return sizes;
}

// Eleven values from 0.0 to 1.0. Each is divided out of its index (3 gives 3 / 10) instead of
// adding 0.1 repeatedly, so rounding errors do not pile up.
const QList<float>& LLMChatViewModel::temperature() {
    static const QList<float> values = [] {
        QList<float> v;
        for (int i = 0; i <= 10; ++i)
            v.append(float(i) / 10.0f);
        return v;
    }();
    return values;
}

void LLMChatViewModel::setUserText(const QString& text) {
    m_userText = text;
    emit changed();
}

void LLMChatViewModel::setLoadingPrev(bool loading) {
    m_isLoadingPrev = loading;
    emit changed();
}

// Changes only the key that is shown. Nothing is stored and no connection is loaded;
// selectConnection does that, and followStore sets the key again from m_connect.
void LLMChatViewModel::setConnectKey(const QString& key) {
    m_connectKey = key;
    emit changed();
}

void LLMChatViewModel::setChannelModelKey(const std::optional<QString>& model) {
    m_channelModelKey = model;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RLLMChannel>(m_channel.convKey, [&](RLLMChannel& stored) { stored.model = model; });
    });
    refreshChannel();
    emit changed();
}

void LLMChatViewModel::setChannelTemper(float temper) {
    m_channelTemper = temper;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RLLMChannel>(m_channel.convKey, [&](RLLMChannel& stored) { stored.temper = temper; });
    });
    refreshChannel();
    emit changed();
}

// An unchanged value returns before the write, so nothing is walked or signalled. Otherwise the
// channel must be refreshed before trimContext, which reads the new context size from m_channel.
void LLMChatViewModel::setChannelContext(qint64 context) {
    if (m_channel.context == context)
        return;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RLLMChannel>(m_channel.convKey, [&](RLLMChannel& stored) { stored.context = context; });
    });
    refreshChannel();
    trimContext();
    emit changed();
}

void LLMChatViewModel::setChannelMaxSendTokens(RLLMNodeMaxTokens tokens) {
    if (m_channel.maxSendTokens == tokens)
        return;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RLLMChannel>(m_channel.convKey, [&](RLLMChannel& stored) { stored.maxSendTokens = tokens; });
    });
    refreshChannel();
    emit changed();
}

// No emit of its own: updateChatBoxHeight signals once the height has been worked out from the
// refreshed channel.
void LLMChatViewModel::setChannelChatBoxSize(RLLMChatBoxSize size) {
    if (m_channel.chatBoxSize == size)
        return;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RLLMChannel>(m_channel.convKey, [&](RLLMChannel& stored) { stored.chatBoxSize = size; });
    });
    refreshChannel();
    updateChatBoxHeight();
}

void LLMChatViewModel::setChannelSysPromptStyle(RLLMSysPromptStyle style) {
    if (m_channel.sysPromptStyle == style)
        return;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RLLMChannel>(m_channel.convKey, [&](RLLMChannel& stored) { stored.sysPromptStyle = style; });
    });
    refreshChannel();
    updateSysPromptStyle();
}

void LLMChatViewModel::setWinCloseMark(bool mark) {
    if (m_winCloseMark == mark)
        return;
    m_winCloseMark = mark;
    emit changed();
}

void LLMChatViewModel::updateChatBoxHeight() {
    m_chatBoxMaxHeight = boxHeight(m_channel.chatBoxSize);
    emit changed();
}

void LLMChatViewModel::updateSysPromptStyle() {
    m_sysPromptStyle = m_channel.sysPromptStyle;
    emit changed();
}

// Splits at semicolons and keeps empty parts: "a;;b" gives "a", "" and "b", and an empty text
// gives one empty entry. pairModelWithConnection therefore drops the empty ones before it picks a
// model.
void LLMChatViewModel::loadConnectModels() {
    m_connectModels = m_connect ? m_connect->models.split(QLatin1Char(';')) : QStringList();
}

// When the channel is no longer stored, the last known copy stays, so m_channel is always usable.
void LLMChatViewModel::refreshChannel() {
    if (auto stored = ObjectStore::object<RLLMChannel>(m_channel.convKey))
        m_channel = *stored;
}

// Takes snapshots, reads everything again and signals only on a difference. A channel that has
// been deleted leaves the whole state as it was.
void LLMChatViewModel::followStore() {
    const auto stored = ObjectStore::object<RLLMChannel>(m_channel.convKey);
    if (!stored)
        return;
    const RLLMChannel before = m_channel;
    const std::optional<RLLMConnect> connectBefore = m_connect;
    const QStringList modelsBefore = m_connectModels;
    const std::optional<QString> modelBefore = m_channelModelKey;
    const float temperBefore = m_channelTemper;
    m_channel = *stored;
    // A channel without a link may still be using a connection that resolveConnection chose for
    // it. That one is read again by its key, so edits to it are followed as well.
    if (m_channel.connect.key())
        m_connect = LLMDBHelper::connectOf(m_channel);
    else if (m_connect)
        m_connect = ObjectStore::object<RLLMConnect>(m_connect->connectKey);
    m_connectKey = m_connect ? m_connect->connectKey : QString();
    loadConnectModels();
    m_channelModelKey = m_channel.model;
    m_channelTemper = m_channel.temper;
    // This may write the channel's model and so bring the observer round again. The second pass
    // finds the model in the list and writes nothing, which ends the loop.
    pairModelWithConnection();
    if (m_channel.chatBoxSize != before.chatBoxSize)
        updateChatBoxHeight();
    if (m_channel.sysPromptStyle != before.sysPromptStyle)
        updateSysPromptStyle();
    if (m_connect != connectBefore || m_connectModels != modelsBefore || m_channelModelKey != modelBefore ||
        m_channelTemper != temperBefore || !(m_channel == before))
        emit changed();
}

std::optional<RLLMConnect> LLMChatViewModel::resolveConnection() {
    refreshChannel();
    std::optional<RLLMConnect> current;
    if (m_channel.connect.key())
        current = LLMDBHelper::connectOf(m_channel);
    else if (m_connect)
        current = ObjectStore::object<RLLMConnect>(m_connect->connectKey);
    if (!current) {
        // Last resort for a channel with no usable connection. The choice is kept in m_connect but
        // not written to the channel, so the next call finds it through the branch above while it
        // is still stored.
        const QList<RLLMConnect> validated = LLMDBHelper::fetchValidatedConnections();
        if (!validated.isEmpty())
            current = validated.first();
    }
    if (current != m_connect) {
        m_connect = current;
        m_connectKey = current ? current->connectKey : QString();
        loadConnectModels();
        emit changed();
    }
    pairModelWithConnection();
    return current;
}

// With models "a;b" and a channel on "c", "a" is stored on the channel. A channel with no model or
// an empty one is left alone, and so is one whose model is in the list.
void LLMChatViewModel::pairModelWithConnection() {
    if (!m_connect || m_connect->proto == RLLMAPIProtocol::apple)
        return;
    // A connection that names no model leaves the choice to the channel.
    QStringList named = m_connectModels;
    named.removeAll(QString());
    const std::optional<QString>& model = m_channel.model;
    if (named.isEmpty() || !model || model->isEmpty() || m_connectModels.contains(*model))
        return;
    const QString first = named.first();
    // A failed write is logged and the old model stays. The exception must not get out, as this
    // runs inside store notifications and at the start of a request.
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RLLMChannel>(m_channel.convKey, [&](RLLMChannel& stored) { stored.model = first; });
        });
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("storing the channel's model failed: ") + QString::fromUtf8(e.what()));
        return;
    }
    refreshChannel();
    m_channelModelKey = m_channel.model;
    emit changed();
}

// An empty key, or one that is not stored, unlinks the channel. The OpenAI client is dropped so
// that the next request builds one for the new connection.
void LLMChatViewModel::selectConnection(const QString& key) {
    std::optional<RLLMConnect> chosen;
    if (!key.isEmpty())
        chosen = ObjectStore::object<RLLMConnect>(key);
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RLLMChannel>(m_channel.convKey, [&](RLLMChannel& stored) {
            stored.connect = chosen ? Link<RLLMConnect>::to(*chosen) : Link<RLLMConnect>();
        });
    });
    refreshChannel();
    m_connect = chosen;
    m_connectKey = chosen ? chosen->connectKey : QString();
    m_openAI.reset();
    m_openAIConnectKey.clear();
    loadConnectModels();
    // The previous model belonged to another connection, so the first of the new list replaces it:
    // "x;y" selects "x". Without a connection the list is empty and the stored model stays.
    if (!m_connectModels.isEmpty()) {
        m_channelModelKey = m_connectModels.first();
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RLLMChannel>(m_channel.convKey,
                                    [&](RLLMChannel& stored) { stored.model = m_connectModels.first(); });
        });
        refreshChannel();
    }
    emit changed();
}

// Loads the page before the rows already held. With ids 1 to 25, the first call loads 16 to 25 and
// leaves 15 earlier ones, the second loads 6 to 15 and leaves 5, the third loads the rest. The
// page is cut by id but ordered by createTime, so ids have to rise with time.
void LLMChatViewModel::loadRows() {
    Query older = Query()
                      .where(QStringLiteral("state"), Query::Op::ne, RLLMChatState::deleted)
                      .where(QStringLiteral("channel"), m_channel.convKey);
    if (m_lastestTopRowId > 0)
        older.where(QStringLiteral("id"), Query::Op::lt, m_lastestTopRowId);
    // A long channel is counted, not read: only the page itself is fetched.
    const qint64 available = ObjectStore::count<RLLMChat>(older);
    Query pageQuery = older;
    pageQuery.orderBy(QStringLiteral("createTime"), Query::Order::descending).limit(kPageSize);
    const QList<RLLMChat> found = ObjectStore::objects<RLLMChat>(pageQuery);
    m_prevLastestTopRowId = m_lastestTopRowId;
    // The page arrives newest first, so prepending each chat leaves the rows oldest first and the
    // last one handled, the oldest, as the new top.
    for (const RLLMChat& chat : found) {
        m_rows.prepend(chat);
        m_lastestTopRowId = chat.id;
    }
    if (!m_rows.isEmpty())
        m_bottomRowId = m_rows.last().id;
    m_prevRowsCount = available > kPageSize ? available - kPageSize : 0;
    m_isHasPrev = available > kPageSize;
    emit changed();
}

// Marks chats as deleted instead of removing them; loadRows skips that state. The query names no
// channel, so it covers the active chats of every channel. Memory is cleared only after the write
// succeeded.
void LLMChatViewModel::clearChat() {
    const Query active = Query().where(QStringLiteral("state"), RLLMChatState::active);
    const QList<QList<SqlValue>> ids = ObjectStore::fieldValues<RLLMChat>({QStringLiteral("id")}, active);
    LogMan::app().info(QStringLiteral("preparing to soft delete %1 chat messages").arg(ids.size()));
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            for (const QList<SqlValue>& id : ids)
                txn.setFields<RLLMChat>(std::get<qint64>(id.first()),
                                        {WriteTxn::assign(&RLLMChat::state, RLLMChatState::deleted)});
        });
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        LogMan::app().error(QStringLiteral("failed to clean chat messages: ") + text);
        LLMPort& port = m_services.global.port();
        LLMMain::post(this, [&port, text] { port.showError(text); });
        return;
    }
    LogMan::app().info(QStringLiteral("successfully soft deleted all %1 chat messages").arg(ids.size()));
    m_isHasPrev = false;
    m_aiVisibleRChat.reset();
    m_sendingRChat.reset();
    m_rows.clear();
    // Zero removes the id limit in loadRows, so the next load starts from the newest chat again.
    m_lastestTopRowId = 0;
    m_prevLastestTopRowId = 0;
    m_bottomRowId = 0;
    m_prevRowsCount = 0;
    emit changed();
}

// Past kMaxKeptRows the oldest rows leave memory only. At 121 rows one goes, the top id moves to
// the next row and the earlier count grows by one, so loadRows can fetch the dropped row again.
void LLMChatViewModel::appendRow(const RLLMChat& chat) {
    m_rows.append(chat);
    m_bottomRowId = chat.id;
    if (m_rows.size() > kMaxKeptRows) {
        const qsizetype dropped = m_rows.size() - kMaxKeptRows;
        m_rows.remove(0, dropped);
        m_lastestTopRowId = m_rows.first().id;
        m_prevRowsCount += dropped;
        m_isHasPrev = true;
    }
    emit changed();
}

void LLMChatViewModel::toggleScrollToBottom() {
    m_scrollToBottomMark = !m_scrollToBottomMark;
    emit changed();
}

void LLMChatViewModel::send() {
    // Called on each return path below, whether the question was sent or turned down.
    const auto track = [this] {
        if (SettingsStore::read(SettingsKey::enable_analytics))
            m_services.global.port().track(QStringLiteral("LLM Chat Box Send"));
    };
    if (m_userText.isEmpty()) {
        LogMan::app().trace(QStringLiteral("llm text is empty"));
        track();
        return;
    }
    const QString text = m_userText;
    LogMan::app().trace(QStringLiteral("send llm text: ") + text + QStringLiteral(" from: chatbox"));
    // Counts the typed text alone, without the context sent along with it. A text over the limit
    // stays in the box for the user to shorten.
    const qint64 tokens = m_services.global.encoder().count(text);
    if (tokens > storedCode(m_channel.maxSendTokens)) {
        m_services.global.port().showError(Texts::textContentIsMoreThenTheMaxUser());
        track();
        return;
    }
    // One question at a time: m_sendingRChat stays set until the reply handler or a stop clears
    // it.
    if (m_sendingRChat) {
        LogMan::app().warning(QStringLiteral("has uncomplete message. send message skip"));
        track();
        return;
    }
    RLLMChat chat;
    chat.id = LLMDBHelper::nextChatId();
    chat.userContent = text;
    chat.channel = Link<RLLMChannel>::to(m_channel);
    chat.loadingState = RLLMChatLoadingState::loading;
    chat.promptTokens = tokens;
    chat.createTime = QDateTime::currentDateTime();
    // Stored before anything else changes, since the request reads the chat back by its id. If the
    // write throws, the text is still in the box and no question counts as being sent.
    ObjectStore::write([&](WriteTxn& txn) { txn.add(chat); });
    m_sendingRChat = chat;
    m_userText.clear();
    // The row must be in m_rows before requestChat, because the context for the request is
    // gathered from those rows.
    appendRow(chat);
    toggleScrollToBottom();
    LLMDBHelper::modifyChat(chat.id, [](RLLMChat& c) { c.setLoadingState(RLLMChatLoadingState::loading); });
    requestChat(ServiceCallFrom::chatbox, chat.id, false, {});
    m_userText.clear();
    emit changed();
    track();
}

void LLMChatViewModel::trimContext() {
    if (m_rows.isEmpty())
        return;
    // A locked context starts at the locked chat. If that chat is not among the loaded rows, no
    // start is marked.
    if (m_channel.contextLockToChatId != 0) {
        m_aiVisibleRChat.reset();
        for (const RLLMChat& row : m_rows) {
            if (row.id == m_channel.contextLockToChatId) {
                m_aiVisibleRChat = row;
                break;
            }
        }
        emit changed();
        return;
    }
    const QList<RLLMChat> context =
        LLMChatContext::contextChats(m_rows, m_rows.last().id, m_channel, m_channel, std::nullopt, false);
    if (context.isEmpty())
        m_aiVisibleRChat.reset();
    else
        m_aiVisibleRChat = context.first();
    emit changed();
}

// Replaces both copies of the chat, the row and the one being sent. A chat already trimmed from
// the rows is passed over, and changed is not emitted here.
void LLMChatViewModel::refreshRow(const RLLMChat& chat) {
    for (RLLMChat& row : m_rows) {
        if (row.id == chat.id) {
            row = chat;
            break;
        }
    }
    if (m_sendingRChat && m_sendingRChat->id == chat.id)
        m_sendingRChat = chat;
}
