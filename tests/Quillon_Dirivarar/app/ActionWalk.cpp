// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/app/ActionWalk.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "texts/Texts.h"
#include "velkkit/DesktopGate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

Found asFound(const QList<QPair<QString, QAction*>>& actions) {
    Found found;
    for (const auto& [name, action] : actions)
        found.append({name, action});
    return found;
}

void RefusingStore::refuse() {
    ObjectStore::refuseCommits(ObjectStoreError::Cause::diskFull);
}

void RefusingStore::allow() {
    ObjectStore::refuseCommits(std::nullopt);
}

ActionTable RefusingStore::table(ActionTable entries) {
    for (auto& [name, expected] : entries) {
        expected.effects.insert(Effect::dialog);
        if (expected.prepare)
            expected.prepare = [prepare = expected.prepare] {
                allow();
                prepare();
                refuse();
            };
    }
    return entries;
}

WalkHooks RefusingStore::hooks(WalkHooks hooks) {
    hooks.restore = [restore = hooks.restore] {
        allow();
        restore();
        refuse();
    };
    hooks.takeState = [take = hooks.takeState] {
        allow();
        WorldState state = take();
        refuse();
        return state;
    };
    return hooks;
}

QList<Source> RefusingStore::sources(QList<Source> sources) {
    for (Source& source : sources)
        source.collect = [collect = source.collect] {
            allow();
            Found found = collect();
            refuse();
            return found;
        };
    return sources;
}

void RefusingStore::expectToldInPlainWords(const QStringList& alerts) {
    const QString told = Texts::textTheChangeWasNotSaved1().arg(Texts::textTheDiskHoldingQuillonsDataIsFull());
    EXPECT_TRUE(alerts.contains(told)) << alerts.join(QStringLiteral(" | ")).toStdString();
    for (const QString& alert : alerts)
        for (const char* words : {"UPDATE ", "INSERT ", "SELECT ", "COMMIT", "DELETE FROM", "default.sqlite", "SQL"})
            EXPECT_FALSE(alert.contains(QLatin1String(words))) << alert.toStdString();
}

namespace {

bool isEnabled(QObject* entry) {
    if (auto* action = qobject_cast<QAction*>(entry))
        return action->isEnabled();
    if (auto* shortcut = qobject_cast<QShortcut*>(entry))
        return shortcut->isEnabled();
    return static_cast<QWidget*>(entry)->isEnabled();
}

// Disabled, and the tooltip says why (more than the entry's own words).
bool explainsItself(QObject* entry) {
    if (auto* action = qobject_cast<QAction*>(entry)) {
        const QString text = QString(action->text()).remove(QLatin1Char('&'));
        return !action->toolTip().isEmpty() && action->toolTip() != text;
    }
    if (qobject_cast<QShortcut*>(entry))
        return false; // a key has nowhere to say why it is off
    auto* widget = static_cast<QWidget*>(entry);
    return !widget->toolTip().isEmpty();
}

void activate(QObject* entry) {
    if (auto* action = qobject_cast<QAction*>(entry))
        action->trigger();
    else if (auto* button = qobject_cast<QAbstractButton*>(entry))
        button->click();
    else if (auto* shortcut = qobject_cast<QShortcut*>(entry))
        emit shortcut->activated();
    else if (auto* widget = qobject_cast<QWidget*>(entry))
        QTest::mouseClick(widget, Qt::LeftButton); // a label or a press-and-hold button
}

// Where the keys went as an entry was triggered: an entry that acts on the
// focused widget (Edit's commands) does nothing when the focus is elsewhere.
QString keyboardFocus() {
    const auto describe = [](const QWidget* widget) {
        if (!widget)
            return QStringLiteral("none");
        return QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
    };
    const QWidget* active = QApplication::activeWindow();
    return QStringLiteral("focus %1 in window %2").arg(describe(QApplication::focusWidget()), describe(active));
}

} // namespace

const Expected* ActionWalker::expectedFor(const QString& name) const {
    if (const auto exact = m_table.find(name); exact != m_table.end())
        return &exact->second;
    const QString any = name.left(name.lastIndexOf(u'/')) + QStringLiteral("/*");
    if (const auto menu = m_table.find(any); menu != m_table.end())
        return &menu->second;
    return nullptr;
}

QSet<Effect> ActionWalker::trigger(const Source& source, const QString& name, const Expected& expected) {
    m_hooks.restore();
    QObject* entry = nullptr;
    for (const auto& [found, candidate] : source.collect())
        if (found == name)
            entry = candidate;
    if (!entry) {
        ADD_FAILURE() << name.toStdString() << " is gone when its menu opens again";
        return {};
    }
    if (expected.prepare) {
        expected.prepare();
        QApplication::processEvents();
    }
    const WorldState before = m_hooks.takeState();
    // The alerts since the last entry began, also one that came after its turn.
    m_alerts << m_closer.alertTexts();
    m_closer.restart(expected.confirm);
    int handedToDesktop = 0;
    DesktopGate::setHandlerForTesting([&handedToDesktop](DesktopGate::Request, const QStringList&) {
        ++handedToDesktop;
        return true;
    });
    // Through the event loop, as a click or a key comes: what the entry's
    // handler lets escape meets the application's own boundary.
    QTimer::singleShot(0, entry, [this, entry] {
        m_focusAtTrigger = keyboardFocus();
        activate(entry);
    });
    // Work that runs in the background shows its effect a little later, and
    // a quicker side effect (the table redrawing the rows the preparation
    // added) must not end the wait before it: wait for an expected effect,
    // or for any when nothing is expected (discovery).
    //
    // Only an effect the entry is expected to have ends the wait: an alert
    // that an earlier entry's background work raises late on a loaded
    // machine, during this entry's turn, must not end it before this entry's
    // own effect comes (it is still counted among what was seen).
    // What was seen of the world is kept as the last look found it (a view
    // the entry changes for a moment, a toast, may be gone again after it).
    QSet<Effect> effects;
    const auto witnessed = [&] {
        if (!m_closer.seen().isEmpty())
            effects.insert(Effect::dialog);
        if (handedToDesktop > 0)
            effects.insert(Effect::desktop);
        if (m_hooks.customCheck(name))
            effects.insert(Effect::custom);
    };
    (void)QTest::qWaitFor(
        [&] {
            effects = before.differencesTo(m_hooks.takeState());
            witnessed();
            return expected.effects.isEmpty() ? !effects.isEmpty() : effects.intersects(expected.effects);
        },
        // Generous: a background merge on a loaded two-core machine writes its
        // snapshot first and its rows seconds later; only a failing entry
        // waits this long.
        m_hooks.settleMs);
    QTest::qWait(50);
    witnessed();
    m_accessibility.auditOpenWindows();
    DesktopGate::setHandlerForTesting({});
    return effects;
}

void ActionWalker::walkOne(const Source& source, const QString& name) {
    const Expected& expected = *expectedFor(name);
    const QSet<Effect> effects = trigger(source, name, expected);
    if (!effects.intersects(expected.effects)) {
        QStringList seen;
        for (Effect effect : effects)
            seen << effectName(effect);
        m_silent << name + QStringLiteral(" (seen: ") + seen.join(u',') + QStringLiteral("; ") + m_focusAtTrigger +
                        u')';
    }
}

void ActionWalker::walk(const QList<Source>& sources) {
    m_closer.setInspector([this](QWidget* window) { m_accessibility.audit(window); });
    QList<QPair<Source, QString>> walkLast;
    // The menus are made afresh each time they open, so the first pass notes
    // names and states only; each entry is found again when it is triggered.
    for (const Source& source : sources) {
        struct Seen {
            QString name;
            bool enabled;
            bool explained;
        };
        m_hooks.restore();
        m_accessibility.auditOpenWindows();
        QList<Seen> entries;
        for (const auto& [name, entry] : source.collect())
            entries.append({name, isEnabled(entry), explainsItself(entry)});
        for (const Seen& seen : entries) {
            if (m_walked.contains(seen.name))
                continue;
            m_walked.insert(seen.name);
            if (!seen.enabled) {
                if (!seen.explained)
                    m_unexplained << seen.name;
                continue;
            }
            const Expected* entry = expectedFor(seen.name);
            if (!entry) {
                m_unlisted << seen.name;
                // QUILLON_WALK_DISCOVER=1 triggers unlisted entries and prints
                // what each did, to help write their lines of the table.
                if (qEnvironmentVariableIsSet("QUILLON_WALK_DISCOVER")) {
                    QStringList seenEffects;
                    for (Effect effect : trigger(source, seen.name, Expected{}))
                        seenEffects << effectName(effect);
                    std::printf("discovered %s: %s\n", qPrintable(seen.name), qPrintable(seenEffects.join(u',')));
                }
                continue;
            }
            if (entry->order > 0)
                walkLast.append({source, seen.name});
            else
                walkOne(source, seen.name);
        }
    }
    std::stable_sort(walkLast.begin(), walkLast.end(), [this](const auto& a, const auto& b) {
        return expectedFor(a.second)->order < expectedFor(b.second)->order;
    });
    for (const auto& [source, name] : walkLast)
        walkOne(source, name);
    m_hooks.restore();
    // What the last entry raised, after its turn too.
    (void)QTest::qWaitFor([this] { return QApplication::activeModalWidget() == nullptr; }, 2000);
    m_alerts << m_closer.alertTexts();
    m_closer.restart(false);
}

void ActionWalker::expectEveryEntryAccountedFor(int least) const {
    EXPECT_TRUE(m_unlisted.isEmpty()) << "enabled entries the table does not know:\n  "
                                      << m_unlisted.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_silent.isEmpty()) << "enabled entries that did nothing visible:\n  "
                                    << m_silent.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(m_unexplained.isEmpty()) << "disabled entries without a tooltip saying why:\n  "
                                         << m_unexplained.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_GT(m_walked.size(), least) << "the walk found the menus";
}
