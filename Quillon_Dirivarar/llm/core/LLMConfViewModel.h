// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class LLMChatApple;
class LLMChatOllama;
class LLMGlobalVM;
class QNetworkAccessManager;
class WriteTxn;

// What the configuration model asks the user: a delete confirmation, a role
// file to import, where to export roles (starting from a proposed file
// name). The application answers with the kit's dialogs; tests answer by hand.
struct LLMConfDialogs {
    std::function<bool()> confirmDelete;
    std::function<std::optional<QString>()> chooseRoleFile;
    std::function<std::optional<QString>(const QString& proposedName)> chooseExportFile;
    // Opens a role edit window for the role (a new one on every call).
    std::function<void(const RLLMRole& role)> openRoleEditor;
};

// The model of the LLM configuration window: the stored connections and
// roles (not deleted) with a selection of each, and the window's commands.
// Records are identified by their keys (connectKey, roleKey). A connection's
// API key lives only in the keychain under its connectKey: typed keys go
// there, copies copy it and deletions remove it. One per process, made by the
// launch and lent to every LLM view. Main thread.
class LLMConfViewModel : public QObject {
    Q_OBJECT
public:
    struct Services {
        LLMGlobalVM& global;
        QNetworkAccessManager& network;
        LLMChatOllama& ollama;
        LLMChatApple& apple;
    };
    LLMConfViewModel(Services services, LLMConfDialogs dialogs, QObject* parent = nullptr);

    // --- published state
    const QList<RLLMConnect>& connects() const { return m_connects; }
    const QList<RLLMRole>& roles() const { return m_roles; }
    const QSet<QString>& selectionConnect() const { return m_selectionConnect; }
    const QSet<QString>& selectionRole() const { return m_selectionRole; }
    void setSelectionConnect(const QSet<QString>& keys);
    void setSelectionRole(const QSet<QString>& keys);
    bool isTesting() const { return m_isTesting; }
    const std::optional<QString>& testingConnectID() const { return m_testingConnectID; }

    // --- loading
    void loadConnections();
    void loadRoles();
    QList<RLLMRole> selectedRoles() const;
    QList<RLLMConnect> selectedConnections() const;

    // --- connections
    // A new connection (name "LLM", the public service's address) at the end.
    RLLMConnect addDefaultConnection();
    // Edits of one field, each stored at once. A change of what reaches the
    // service (host, key, models, protocol, the "/v1" switch) clears the
    // connection's validated mark until it is tested again.
    void setName(const QString& connectKey, const QString& name);
    void setHost(const QString& connectKey, const QString& host);
    void setHostOllama(const QString& connectKey, const QString& host);
    void setModels(const QString& connectKey, const QString& models);
    void setProto(const QString& connectKey, RLLMAPIProtocol proto);
    void setNoV1(const QString& connectKey, bool noV1);
    // Stores the key in the keychain (removes it when empty); false when the keychain refused.
    bool setApiKey(const QString& connectKey, const QString& apiKey);
    void duplicateSelectedConnections();
    // After the confirmation: the records go, their keys leave the keychain,
    // and channels that used them are left without a connection.
    void deleteSelectedConnections();
    // Starts the test; the outcome arrives at connectionTestFinished.
    void testConnection(const RLLMConnect& connect);
    // Stops the test under way: its outcome, when it comes, is dropped.
    void stopConnectionTest();
    void connectionTestFinished(bool success, const std::optional<QString>& message);

    // --- roles
    RLLMRole addNewRole();
    // Opens the listed role with that key in a role edit window; nothing for a key not listed.
    void editRole(const QString& roleKey);
    void importRoles(const QString& path);
    void importRolesFromPanel();
    void exportSelectedRoles();
    // The export's proposed file name: the names joined by "_" with ".json",
    // made one clean file-name component.
    static QString exportFileName(const QList<RLLMRole>& roles);
    void duplicateSelectedRoles();
    void toggleQuickAccessOfSelectedRoles();
    void deleteSelectedRoles();

    // The day of duplicate names; tests fix it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

signals:
    void connectsChanged();
    void rolesChanged();
    void testingChanged();

private:
    void editConnection(const QString& connectKey, bool invalidates, const std::function<void(RLLMConnect&)>& change);
    void clearTesting();

    Services m_services;
    LLMConfDialogs m_dialogs;
    QList<RLLMConnect> m_connects;
    QList<RLLMRole> m_roles;
    QSet<QString> m_selectionConnect;
    QSet<QString> m_selectionRole;
    bool m_isTesting = false;
    quint64 m_testRun = 0;
    // Ends the running test's request, its connection closed (the Test's Stop).
    std::function<void()> m_endTest;
    std::optional<QString> m_testingConnectID;
};

// The new records of the window, inside the caller's write.
RLLMRole makeNewLLMRole(WriteTxn& txn);
RLLMConnect makeDefaultLLMConnection(WriteTxn& txn);
