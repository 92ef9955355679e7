// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMConfViewModel.h"

#include "editor/ServiceAnswers.h"

#include "llm/core/LLMAIHelper.h"
#include "llm/core/LLMChatApple.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "llm/core/LLMRoleFile.h"
#include "llm/core/OnDeviceModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"

#include <QPointer>

namespace {

// The base address of the public service, the host of a new connection.
const QString kPublicServiceHost = QStringLiteral("https://api.openai.com");

} // namespace

// Opens no write of its own: the caller passes its transaction, as addNewRole does. The record is
// returned by value so the caller learns the key generated here.
RLLMRole makeNewLLMRole(WriteTxn& txn) {
    RLLMRole role;
    role.roleKey = UIDKit::dateId();
    role.name = MText::sysUntitled();
    role.state = RLLMRoleState::inited;
    role.createTime = QDateTime::currentDateTime();
    txn.add(role);
    return role;
}

// Sets only key, host, name and state; every other field keeps the default of the record type. The
// state matters beyond the window, since LLMDBHelper::fetchValidatedConnections asks for exactly
// inited.
RLLMConnect makeDefaultLLMConnection(WriteTxn& txn) {
    RLLMConnect connect;
    connect.connectKey = UIDKit::dateId();
    connect.host = kPublicServiceHost;
    connect.name = QStringLiteral("LLM");
    connect.state = RLLMConnectState::inited;
    txn.add(connect);
    return connect;
}

LLMConfViewModel::LLMConfViewModel(Services services, LLMConfDialogs dialogs, QObject* parent)
    : QObject(parent), m_services(services), m_dialogs(std::move(dialogs)) {
    // Both lists are filled here, so the getters have content as soon as the object exists. The
    // signals these loads emit reach nobody yet, so a view reads the lists once itself after
    // connecting.
    loadConnections();
    loadRoles();
}

// Takes the keys without checking that they name stored records: selectedConnections matches them
// against the store later, so a stale key yields nothing. There is no separate selection signal;
// connectsChanged covers the list and its selection.
void LLMConfViewModel::setSelectionConnect(const QSet<QString>& keys) {
    m_selectionConnect = keys;
    emit connectsChanged();
}

void LLMConfViewModel::setSelectionRole(const QSet<QString>& keys) {
    m_selectionRole = keys;
    emit rolesChanged();
}

// Replaces the whole list from the store and leaves the selection alone. No order is asked for,
// whereas loadRoles sorts by name.
void LLMConfViewModel::loadConnections() {
    m_connects = ObjectStore::objects<RLLMConnect>(
        Query().where(QStringLiteral("state"), Query::Op::ne, RLLMConnectState::deleted));
    emit connectsChanged();
}

// Deleted roles stay in the store with the state deleted, so this filter is what keeps them out of
// the list.
void LLMConfViewModel::loadRoles() {
    m_roles = ObjectStore::objects<RLLMRole>(
        Query().where(QStringLiteral("state"), Query::Op::ne, RLLMRoleState::deleted).orderBy(QStringLiteral("name")));
    emit rolesChanged();
}

// Walks the store and not m_roles, so the result has the store's order and needs no earlier load.
// No state filter is applied: a deleted role whose key stayed selected would still be returned,
// and deleteSelectedRoles therefore has to empty the selection.
QList<RLLMRole> LLMConfViewModel::selectedRoles() const {
    QList<RLLMRole> out;
    for (const RLLMRole& role : ObjectStore::objects<RLLMRole>())
        if (m_selectionRole.contains(role.roleKey))
            out << role;
    return out;
}

QList<RLLMConnect> LLMConfViewModel::selectedConnections() const {
    QList<RLLMConnect> out;
    for (const RLLMConnect& connect : ObjectStore::objects<RLLMConnect>())
        if (m_selectionConnect.contains(connect.connectKey))
            out << connect;
    return out;
}

// ---- connections

RLLMConnect LLMConfViewModel::addDefaultConnection() {
    // The write hands back what the lambda returns, which is how the new key gets out. The reload
    // comes after it, so the list already holds the record when the caller receives it.
    const RLLMConnect made = ObjectStore::write([](WriteTxn& txn) { return makeDefaultLLMConnection(txn); });
    loadConnections();
    return made;
}

// The common path of the field setters: the change runs inside a write, the result is compared
// with the record before it, and the list is reloaded only when something differed. Setting a host
// to the value it already has keeps the validated mark and emits nothing.
void LLMConfViewModel::editConnection(const QString& connectKey, bool invalidates,
                                      const std::function<void(RLLMConnect&)>& change) {
    bool changed = false;
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RLLMConnect>(connectKey, [&](RLLMConnect& connect) {
                // The change edits the record in place, so the comparison needs this copy from
                // before it.
                const RLLMConnect before = connect;
                change(connect);
                changed = !(before == connect);
                if (changed && invalidates)
                    connect.validated = false;
            });
        });
    } catch (const std::exception& e) {
        // After a failed write the list is not reloaded and no signal goes out, so a view keeps
        // what the user entered. setNoV1 checks the store afterwards for this reason.
        m_services.global.port().showError(StoreFailure::reason(e));
        return;
    }
    if (changed)
        loadConnections();
}

// A rename passes false for invalidates, so a validated connection stays among those
// fetchValidatedConnections returns.
void LLMConfViewModel::setName(const QString& key, const QString& name) {
    editConnection(key, false, [&](RLLMConnect& c) { c.name = name; });
}
void LLMConfViewModel::setHost(const QString& key, const QString& host) {
    editConnection(key, true, [&](RLLMConnect& c) { c.host = host; });
}
void LLMConfViewModel::setHostOllama(const QString& key, const QString& host) {
    editConnection(key, true, [&](RLLMConnect& c) { c.hostOllama = host; });
}
void LLMConfViewModel::setModels(const QString& key, const QString& models) {
    editConnection(key, true, [&](RLLMConnect& c) { c.models = models; });
}
void LLMConfViewModel::setProto(const QString& key, RLLMAPIProtocol proto) {
    editConnection(key, true, [&](RLLMConnect& c) { c.proto = proto; });
}
void LLMConfViewModel::setNoV1(const QString& key, bool noV1) {
    // When this write succeeds the stored value equals noV1, so the check below does not load the
    // list a second time.
    editConnection(key, true, [&](RLLMConnect& c) { c.noV1 = noV1; });
    // A refused write: the table shows the box as stored again, not as clicked.
    if (const auto stored = ObjectStore::object<RLLMConnect>(key); stored && stored->noV1 != noV1)
        loadConnections();
}

bool LLMConfViewModel::setApiKey(const QString& key, const QString& apiKey) {
    auto connect = ObjectStore::object<RLLMConnect>(key);
    if (!connect)
        return false;
    // An unchanged key counts as kept: neither the keychain nor the validated mark is touched.
    if (connect->loadApiKey() == apiKey)
        return true;
    // Refused by the keychain, the key is still used for this session.
    const bool kept = connect->saveApiKey(apiKey);
    if (!kept)
        m_services.global.port().showError(connect->name + QStringLiteral(": ") +
                                           Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil());
    // The API key is no field of the record, so editConnection cannot notice that it changed. With
    // invalidates set and an empty change, before and after would be equal and the mark would
    // stay; the change therefore clears it itself. This runs after a refusal too, because the new
    // key is in use for the session.
    editConnection(key, false, [](RLLMConnect& c) { c.validated = false; });
    return kept;
}

void LLMConfViewModel::duplicateSelectedConnections() {
    const QList<RLLMConnect> sources = selectedConnections();
    if (sources.isEmpty())
        return;
    QSet<QString> copies;
    for (RLLMConnect source : sources) {
        RLLMConnect copy = source;
        // The new key has to be set before anything is saved. It identifies the record and also
        // the keychain entry, so with the old one saveApiKey would write to the source's entry.
        copy.connectKey = UIDKit::dateId();
        copy.validated = false;
        ObjectStore::write([&](WriteTxn& txn) { txn.add(copy); });
        const QString apiKey = source.loadApiKey();
        // A source without an API key causes no keychain write. A refusal does not end the loop:
        // the copied record stays and the next source is still duplicated.
        if (!apiKey.isEmpty() && !copy.saveApiKey(apiKey)) {
            LogMan::app().warning(QStringLiteral("the keychain refused the key of a copied connection"));
            m_services.global.port().showError(copy.name + QStringLiteral(": ") +
                                               Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil());
        }
        copies.insert(copy.connectKey);
    }
    // Assigned directly and not through setSelectionConnect, which would signal while m_connects
    // still lacks the copies. The load that follows announces list and selection together.
    m_selectionConnect = copies;
    loadConnections();
}

// The tests run in this order so that the user is not asked when nothing is selected. Without a
// confirmDelete callback nothing is deleted.
void LLMConfViewModel::deleteSelectedConnections() {
    if (m_selectionConnect.isEmpty() || !m_dialogs.confirmDelete || !m_dialogs.confirmDelete())
        return;
    // Read before the write, because the records are still needed to clear their keychain entries
    // once they have left the store.
    const QList<RLLMConnect> doomed = selectedConnections();
    QSet<QString> keys;
    for (const RLLMConnect& connect : doomed)
        keys.insert(connect.connectKey);
    try {
        // Removal and unlinking share one write. Connections are removed outright, unlike roles,
        // which are only marked as deleted.
        ObjectStore::write([&](WriteTxn& txn) {
            for (const QString& key : keys)
                txn.remove<RLLMConnect>(key);
            // A channel is not left pointing at a connection that is gone.
            for (const RLLMChannel& channel : ObjectStore::objects<RLLMChannel>())
                if (keys.contains(channel.connect.key().value_or(QString())))
                    txn.modify<RLLMChannel>(channel.convKey,
                                            [](RLLMChannel& stored) { stored.connect = Link<RLLMConnect>(); });
        });
    } catch (const std::exception& e) {
        m_services.global.port().showError(StoreFailure::reason(e));
        return;
    }
    // Reached only when the write went through: after a failed one the connections remain and must
    // keep their API keys. Saving an empty key removes the entry.
    for (const RLLMConnect& connect : doomed)
        connect.saveApiKey(QString());
    loadConnections();
}

// Drops m_endTest without calling it, so a caller that wants the request ended must take the
// function out first, as stopConnectionTest does. m_testRun is not touched here.
void LLMConfViewModel::clearTesting() {
    m_endTest = nullptr;
    m_isTesting = false;
    m_testingConnectID.reset();
    emit testingChanged();
}

// The protocol decides who performs the test. Each early return after a failed check calls
// clearTesting first, so isTesting does not stay true for a test that never started.
void LLMConfViewModel::testConnection(const RLLMConnect& connect) {
    m_isTesting = true;
    m_testingConnectID = connect.connectKey;
    emit testingChanged();
    LLMPort& port = m_services.global.port();
    // The reply may come after this model was destroyed. The QPointer is null then, and the
    // callback does nothing.
    QPointer<LLMConfViewModel> self(this);
    // A test stopped by the person answers nothing when its reply comes.
    const quint64 run = ++m_testRun;
    // The first test has run 1; stopping it raises m_testRun to 2, and the next test gets 3. A
    // late reply to the first still carries 1, matches neither and is ignored.
    const auto finished = [self, run](bool success, const QString& message) {
        if (self && self->m_testRun == run)
            self->connectionTestFinished(success, message);
    };
    switch (connect.proto) {
    case RLLMAPIProtocol::ollama: {
        m_services.ollama.makeClient(connect);
        // Whether makeClient succeeded is read from client(), which is null when there is nothing
        // to test with.
        if (!m_services.ollama.client()) {
            clearTesting();
            port.showError(Texts::textFailedToInitializeTheOllamaClient());
            return;
        }
        m_endTest = m_services.ollama.testConnect(connect, m_services.ollama.client(), finished);
        return;
    }
    case RLLMAPIProtocol::apple: {
        // Unavailability arrives in two ways: a false result ends the test without a message from
        // here, a DomainError is shown to the user.
        try {
            if (!checkAppleModelAvailability(m_services.apple.model())) {
                clearTesting();
                return;
            }
        } catch (const DomainError& unavailable) {
            clearTesting();
            port.showError(unavailable.localizedDescription());
            return;
        }
        // No function to end this test is kept, so stopping it only makes its reply count as
        // outdated.
        m_services.apple.testConnect(connect, finished);
        return;
    }
    case RLLMAPIProtocol::chatgpt:
        break;
    }
    // An empty host is told apart from a malformed one: the first gets a notice, the second an
    // error.
    if (connect.host.isEmpty()) {
        clearTesting();
        port.showAlert(QString(), Texts::textHostCantBeEmpty());
        return;
    }
    if (!LLMAIHelper::makeURL(connect.host, QString())) {
        clearTesting();
        port.showError(Texts::textHostIsInvalidate());
        return;
    }
    // Uses a callback of its own because the message is optional here, while finished takes a
    // plain QString.
    m_endTest = LLMAIHelper::testConnection(connect, m_services.network, this,
                                            [self, run](bool success, const std::optional<QString>& message) {
                                                if (self && self->m_testRun == run)
                                                    self->connectionTestFinished(success, message);
                                            });
}

void LLMConfViewModel::stopConnectionTest() {
    if (!m_isTesting)
        return;
    // Advanced before the request is ended: should ending it trigger a reply at once, that reply
    // already belongs to an old run. std::exchange empties m_endTest before the call, so the
    // function cannot be run a second time from here.
    ++m_testRun;
    if (const std::function<void()> end = std::exchange(m_endTest, {}))
        end();
    clearTesting();
}

void LLMConfViewModel::connectionTestFinished(bool success, const std::optional<QString>& message) {
    // Copied first, because clearTesting resets the id and the record is still needed below if the
    // answer is rejected.
    const std::optional<QString> tested = m_testingConnectID;
    clearTesting();
    // The answer is judged as the translation slots' Test judges its own,
    // against what the test asked: an absurd one (a page, a flood) is no
    // answer, the connection is not taken as working, and only the reason
    // is shown, in the alert every other failed test shows its reason in.
    if (success && message && tested)
        if (const std::optional<QString> problem = ServiceAnswers::answerProblem(LLMAIHelper::kTestPrompt, *message)) {
            try {
                ObjectStore::write([&](WriteTxn& txn) {
                    txn.modify<RLLMConnect>(*tested, [](RLLMConnect& c) { c.validated = false; });
                });
            } catch (const std::exception& e) {
                // A failed store is only logged, so that the user still gets the one message that
                // matters here, the problem with the answer.
                LogMan::app().error(QStringLiteral("storing the connection test failed: ") +
                                    QString::fromUtf8(e.what()));
            }
            loadConnections();
            m_services.global.port().showError(*problem);
            return;
        }
    // This class only ever clears the validated mark, so one set during the test becomes visible
    // just by reading the store again. An outcome without a message shows nothing else.
    loadConnections();
    // A failed test tells its reason as a failure, a passed one as a notice.
    if (message && success)
        m_services.global.port().showAlert(QString(), *message);
    else if (message)
        m_services.global.port().showError(*message);
}

// ---- roles

RLLMRole LLMConfViewModel::addNewRole() {
    const RLLMRole made = ObjectStore::write([](WriteTxn& txn) { return makeNewLLMRole(txn); });
    loadRoles();
    return made;
}

void LLMConfViewModel::editRole(const QString& roleKey) {
    for (const RLLMRole& role : std::as_const(m_roles))
        if (role.roleKey == roleKey) {
            // The callback may lead to a reload that replaces m_roles, so the loop returns right
            // after it and does not walk on.
            if (m_dialogs.openRoleEditor)
                m_dialogs.openRoleEditor(role);
            return;
        }
}

void LLMConfViewModel::importRoles(const QString& path) {
    const auto imported = LLMRoleFile::importFile(path);
    if (!imported) {
        m_services.global.port().showError(MText::sysNotAValidJsonFile());
        return;
    }
    // Loaded before the selection is set, so that the imported roles are already in the list when
    // setSelectionRole signals.
    loadRoles();
    QSet<QString> keys;
    for (const RLLMRole& role : *imported)
        keys.insert(role.roleKey);
    setSelectionRole(keys);
}

void LLMConfViewModel::importRolesFromPanel() {
    if (!m_dialogs.chooseRoleFile)
        return;
    if (const auto path = m_dialogs.chooseRoleFile())
        importRoles(*path);
}

// Roles named "Q/A" and "Fix" are joined to "Q/A_Fix", and replacing the separator gives
// "Q_A_Fix.json".
QString LLMConfViewModel::exportFileName(const QList<RLLMRole>& roles) {
    QStringList names;
    for (const RLLMRole& role : roles)
        names << role.name;
    QString name = names.join(u'_');
    // One component: no separator, no control character, no leading dot.
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c == QChar(0x7f))
            c = u'_';
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = name.trimmed();
    // A single role named "..." loses all its dots and leaves nothing, so the result is
    // "roles.json" and not a bare extension.
    if (name.isEmpty())
        name = QStringLiteral("roles");
    return name + QStringLiteral(".json");
}

void LLMConfViewModel::exportSelectedRoles() {
    if (m_selectionRole.isEmpty() || !m_dialogs.chooseExportFile)
        return;
    const QList<RLLMRole> roles = selectedRoles();
    // A cancelled dialog gives no path, and then nothing is converted or written.
    const auto path = m_dialogs.chooseExportFile(exportFileName(roles));
    if (!path)
        return;
    QList<JLLMRole> file;
    for (const RLLMRole& role : roles)
        file << JLLMRole(role);
    try {
        LLMRoleFile::writeFile(file, *path);
    } catch (const DomainError& failed) {
        m_services.global.port().showError(failed.localizedDescription());
    }
}

void LLMConfViewModel::duplicateSelectedRoles() {
    const QList<RLLMRole> sources = selectedRoles();
    if (sources.isEmpty())
        return;
    QSet<QString> copies;
    for (const RLLMRole& source : sources) {
        RLLMRole copy = source;
        copy.roleKey = UIDKit::dateId();
        copy.fullLock = false;
        // The day is appended as eight digits, year first. Duplicating twice on one day gives
        // equal names; only roleKey tells those copies apart.
        copy.name = source.name + u' ' + today().toString(QStringLiteral("yyyyMMdd"));
        ObjectStore::write([&](WriteTxn& txn) { txn.add(copy); });
        copies.insert(copy.roleKey);
    }
    m_selectionRole = copies;
    loadRoles();
}

void LLMConfViewModel::toggleQuickAccessOfSelectedRoles() {
    if (m_selectionRole.isEmpty())
        return;
    // Each role flips its own mark, so a mixed selection is swapped and not evened out: of two
    // roles with on and off, the first ends off and the second on.
    ObjectStore::write([&](WriteTxn& txn) {
        for (const QString& key : std::as_const(m_selectionRole))
            txn.modify<RLLMRole>(key, [](RLLMRole& role) { role.quickAccess = !role.quickAccess; });
    });
    // Cleared only after the write, which walks this very set. loadRoles then signals the new list
    // and the empty selection at once.
    m_selectionRole.clear();
    loadRoles();
}

void LLMConfViewModel::deleteSelectedRoles() {
    if (m_selectionRole.isEmpty() || !m_dialogs.confirmDelete || !m_dialogs.confirmDelete())
        return;
    // Only the state changes: the record stays in the store under its key, and loadRoles filters
    // it out.
    ObjectStore::write([&](WriteTxn& txn) {
        for (const QString& key : std::as_const(m_selectionRole))
            txn.modify<RLLMRole>(key, [](RLLMRole& role) { role.state = RLLMRoleState::deleted; });
    });
    m_selectionRole.clear();
    loadRoles();
}
