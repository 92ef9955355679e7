// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Quillon_Dirivarar/app/AccessibleAudit.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// What one entry is expected to do. The walk passes an entry when at least
// one of its effects is seen.
struct Expected {
    QSet<Effect> effects;
    // Confirmations it asks for are accepted (the default answers no).
    bool confirm = false;
    // Walked after the others (1), or at the very end (2): it removes or ends
    // something the others need.
    int order = 0;
    // What a person would have done first (put a file on the clipboard, say),
    // before the state to compare with is taken.
    std::function<void()> prepare = {};
};

// The entries, by their path of English texts; "menu/*" stands for every
// entry of a menu of user data (the groups, say).
using ActionTable = std::map<QString, Expected>;

// An entry is a menu or toolbar action, a button or a key, named by its path.
using Found = QList<QPair<QString, QObject*>>;

// Where the walk finds entries, opened afresh for each entry as a person
// would open the menu again.
struct Source {
    QString root;
    std::function<Found()> collect;
};

Found asFound(const QList<QPair<QString, QAction*>>& actions);

// What the walk needs of the test: bring the window back to its resting
// state, take the state of the world, and check effects only the test can see.
struct WalkHooks {
    std::function<void()> restore;
    std::function<WorldState()> takeState;
    std::function<bool(const QString&)> customCheck = [](const QString&) { return false; };
    // How long an entry may take to show its effect.
    int settleMs = 10000;
};

// A walk on a store that takes no write, as on a full disk or a read-only
// data folder. The walk's own work between entries (tidying, opening the
// menus again, preparing, taking the state) writes as the test, not as a
// person: only the entries, triggered from the event loop, meet the refusal.
// An entry that writes shows the refusal as an alert instead of its record.
// Writes are taken again when it goes.
class RefusingStore {
public:
    RefusingStore() { refuse(); }
    ~RefusingStore() { allow(); }
    RefusingStore(const RefusingStore&) = delete;
    RefusingStore& operator=(const RefusingStore&) = delete;

    static void refuse();
    static void allow();
    static ActionTable table(ActionTable entries);
    static WalkHooks hooks(WalkHooks hooks);
    static QList<Source> sources(QList<Source> sources);
    // The sentence every refused write shows, and no alert names SQL or the
    // store's file.
    static void expectToldInPlainWords(const QStringList& alerts);
};

// Triggers every enabled entry of the sources once and compares what changed
// with the table; notes disabled entries that do not say why.
class ActionWalker {
public:
    ActionWalker(const ActionTable& table, WalkHooks hooks) : m_table(table), m_hooks(std::move(hooks)) {}
    // The table is kept by reference: it must outlive the walker.
    ActionWalker(ActionTable&&, WalkHooks) = delete;

    void walk(const QList<Source>& sources);
    // Fails the running test for every entry that broke the rule; `least`
    // guards against a walk that found no menus at all.
    void expectEveryEntryAccountedFor(int least) const;

    const QSet<QString>& walked() const { return m_walked; }
    // What a screen reader found in every window the walk met: the resting
    // windows, and each window and alert an entry opened.
    const AccessibleAudit& accessibility() const { return m_accessibility; }
    // The text of every alert the walk's entries raised, in order.
    const QStringList& alerts() const { return m_alerts; }

private:
    const Expected* expectedFor(const QString& name) const;
    QSet<Effect> trigger(const Source& source, const QString& name, const Expected& expected);
    void walkOne(const Source& source, const QString& name);

    const ActionTable& m_table;
    WalkHooks m_hooks;
    // Lives for the whole walk: an alert may open after its entry's turn.
    ModalCloser m_closer{false};
    QStringList m_unlisted;
    QStringList m_silent;
    // The keyboard's focus when the last entry was triggered.
    QString m_focusAtTrigger;
    QStringList m_unexplained;
    QSet<QString> m_walked;
    QStringList m_alerts;
    AccessibleAudit m_accessibility;
};
