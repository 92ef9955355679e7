// SPDX-License-Identifier: GPL-3.0-or-later
// Every entry a person can reach in the main window, its tray menu and the
// project list's context menus, found at run time and triggered through the
// application's own wiring: an enabled entry must visibly do something, a
// disabled one must say why. An entry added later is walked without editing
// this file, and fails until the table below says what it does.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectGroupSidebar.h"
#include "projectlist/views/ProjectListView.h"
#include "settings/SettingsKeys_General.h"
#include "shared/ui/NotYetAvailable.h"
#include "shell/ShellState.h"
#include "shell/views/MainWin.h"
#include "shell/views/StatusBarItem.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/VelkApp.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <map>
#include <memory>

namespace {

// What one entry is expected to do. The walk passes an entry when at least
// one of its effects is seen.
struct Expected {
    QSet<Effect> effects;
    // Confirmations it asks for are accepted (the default answers no).
    bool confirm = false;
    // Walked after the others (1), or at the very end (2): it removes or ends
    // something the others need.
    int order = 0;
    // What a person would have done first (put a file on the clipboard, say).
    std::function<void()> prepare = {};
};

// A file's path on the clipboard, as a file manager's copy leaves it.
void copyFileToClipboard() {
    QApplication::clipboard()->setText(AppSessionTest::makeTone(QStringLiteral("pasted.wav")));
}

using E = Effect;

// The entries, by their path of English texts. Keep it in the order the
// menus show them.
const std::map<QString, Expected>& table() {
    static const std::map<QString, Expected> entries{
        // The main window's menus.
        {"Menu/File/Add Media", {{E::dialog}}},
        {"Menu/File/Quit", {{E::mainWindow}, false, 2}},
        {"Menu/Edit/Select All", {{E::custom}}},
        {"Menu/View/Toggle Sidebar", {{E::setting}}},
        {"Menu/View/Search", {{E::setting}}},
        {"Menu/View/Enter Full Screen", {{E::mainWindow}}},
        {"Menu/View/Light / Dark Theme Switch", {{E::setting}}},
        {"Menu/Window/Close", {{E::mainWindow}}},
        {"Menu/Window/Minimize", {{E::mainWindow}}},
        {"Menu/Window/Zoom", {{E::mainWindow}}},
        {"Menu/Window/Move to New Window", {{E::mainWindow, E::window}}},
        {"Menu/Help/Logs", {{E::desktop}}},
        {"Menu/Help/Feedback", {{E::window}}},
        {"Menu/Help/About", {{E::dialog}}},
        // The toolbar.
        {"Toolbar/Media", {{E::dialog}}},
        {"Toolbar/Search", {{E::setting}}},
        // The tray menu: its first entry brings the main window back.
        {"Tray/Quillon", {{E::mainWindow, E::custom}}},
        {"Tray/Quit", {{E::mainWindow}, false, 2}},
        // The project list's context menu, over one transcribed project.
        {"Project/Editor", {{E::mainWindow, E::window}}},
        {"Project/Finder", {{E::desktop}}},
        {"Project/Copy URL", {{E::clipboard}}},
        {"Project/Mark", {{E::record}}},
        {"Project/Group/New Group", {{E::record}}},
        {"Project/Group/*", {{E::custom}}},
        {"Project/Priority/*", {{E::custom}}},
        {"Project/Audio File/wav", {{E::dialog}}},
        {"Project/Audio File/flac", {{E::dialog}}},
        {"Project/Audio File/mp3", {{E::dialog}}},
        {"Project/Audio File/m4a", {{E::dialog}}},
        {"Project/Duplicate", {{E::record}}},
        {"Project/Reset", {{E::record}, true}},
        {"Project/Pyannote WAV", {{E::dialog, E::file}}},
        {"Project/Pyannote Shell", {{E::clipboard, E::dialog}}},
        {"Project/Batch Start", {{E::record, E::dialog}}},
        {"Project/Delete", {{E::record}, true, 1}},
        // The group sidebar's context menu.
        {"Groups/Add Group", {{E::record}}},
        {"Groups/Add Files", {{E::dialog}}},
        {"Groups/Edit Group Name", {{E::custom}}},
        {"Groups/Show All Projects", {{E::setting, E::record, E::mainWindow}}},
        {"Groups/Tips", {{E::dialog, E::window}}},
        {"Groups/Delete Group", {{E::record}, true, 1}},
        // The main window's own keys.
        {"Shortcut/Ctrl+V", {{E::record}, false, 0, copyFileToClipboard}},
        {"Shortcut/Ctrl+=", {{E::setting}}},
        {"Shortcut/Ctrl+-", {{E::setting}}},
        // The buttons of the status bar.
        {"StatusBar/privacy", {{E::window, E::dialog}}},
        {"StatusBar/autoStart", {{E::setting}}},
        {"StatusBar/theme", {{E::setting}}},
    };
    return entries;
}

// The table's entry for a name: its own, else its menu's "/*" entry (for
// menus of user data, such as the groups).
const Expected* expectedFor(const QString& name) {
    if (const auto exact = table().find(name); exact != table().end())
        return &exact->second;
    const QString any = name.left(name.lastIndexOf(u'/')) + QStringLiteral("/*");
    if (const auto menu = table().find(any); menu != table().end())
        return &menu->second;
    return nullptr;
}

// Where the walk finds entries, opened afresh for each entry as a person
// would open the menu again.
// An entry is a menu or toolbar action, or a button of the status bar.
using Found = QList<QPair<QString, QObject*>>;

struct Source {
    QString root;
    std::function<Found()> collect;
};

Found asFound(const QList<QPair<QString, QAction*>>& actions) {
    Found found;
    for (const auto& [name, action] : actions)
        found.append({name, action});
    return found;
}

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
        return NotYetAvailable::isMarked(action) || (!action->toolTip().isEmpty() && action->toolTip() != text);
    }
    if (qobject_cast<QShortcut*>(entry))
        return false; // a key has nowhere to say why it is off
    auto* widget = static_cast<QWidget*>(entry);
    return NotYetAvailable::isMarked(widget) || !widget->toolTip().isEmpty();
}

void activate(QObject* entry) {
    if (auto* action = qobject_cast<QAction*>(entry))
        action->trigger();
    else if (auto* button = qobject_cast<QAbstractButton*>(entry))
        button->click();
    else if (auto* shortcut = qobject_cast<QShortcut*>(entry))
        emit shortcut->activated();
}

class ActionWalkTest : public AppSessionTest {
protected:
    QList<Source> sources() {
        MainWin& window = session().mainWindow();
        QList<Source> all;
        all.append({QStringLiteral("Menu"), [&window] {
                        Found found;
                        for (QAction* top : window.menuBar()->actions())
                            if (QMenu* menu = top->menu())
                                found << asFound(reachableActions(
                                    QStringLiteral("Menu/") + QString(top->text()).remove(QLatin1Char('&')), menu));
                        return found;
                    }});
        all.append({QStringLiteral("Toolbar"), [&window] {
                        auto* bar = window.findChild<QToolBar*>(QStringLiteral("mainToolbar"));
                        Found found;
                        if (!bar)
                            return found;
                        for (QAction* action : bar->actions())
                            if (!action->isSeparator() && !action->text().isEmpty())
                                found.append({QStringLiteral("Toolbar/") + action->text(), action});
                        return found;
                    }});
        all.append({QStringLiteral("Tray"), [this] {
                        StatusBarItem* tray = session().desktop().tray();
                        return tray ? asFound(reachableActions(QStringLiteral("Tray"), tray->buildStatusMenu()))
                                    : Found();
                    }});
        all.append({QStringLiteral("Project"), [this] {
                        // The sidebar shows the project's group, as a person
                        // would look for the project there after moving it.
                        ProjectGroupViewModel& groups = session().pipeline().groups();
                        if (const auto project = ObjectStore::object<RProject>(m_project))
                            if (const auto key = project->group.key<RProjectGroup>())
                                if (!groups.selectedGroup || groups.selectedGroup->groupId != *key)
                                    groups.selectGroup(ObjectStore::object<RProjectGroup>(*key));
                        QApplication::processEvents();
                        session().shell().setSelection({m_project});
                        m_menus.clear();
                        ProjectArea* area = session().projectArea();
                        auto menu = area->listView()->makeContextMenu();
                        const Found found = asFound(reachableActions(QStringLiteral("Project"), menu.get()));
                        m_menus.push_back(std::move(menu));
                        return found;
                    }});
        all.append({QStringLiteral("Groups"), [this] {
                        // The group menu belongs to the sidebar, shown here.
                        SettingsStore::write(SettingsKey::plugin_project_sidebar, true);
                        SettingsStore::write(SettingsKey::project_sidebar_show, true);
                        QApplication::processEvents();
                        ProjectArea* area = session().projectArea();
                        auto menu = area->groupSidebar()->makeContextMenu();
                        const Found found = asFound(reachableActions(QStringLiteral("Groups"), menu.get()));
                        m_menus.push_back(std::move(menu));
                        return found;
                    }});
        all.append(
            {QStringLiteral("Shortcut"), [&window] {
                 Found found;
                 for (QShortcut* key : window.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
                     found.append({QStringLiteral("Shortcut/") + key->key().toString(QKeySequence::PortableText), key});
                 return found;
             }});
        all.append({QStringLiteral("StatusBar"), [&window] {
                        Found found;
                        for (QAbstractButton* button : window.statusBar()->findChildren<QAbstractButton*>())
                            if (button->isVisible())
                                found.append({QStringLiteral("StatusBar/") + button->objectName(), button});
                        return found;
                    }});
        return all;
    }

    // Brings the main window back after an entry hid, minimised or filled it.
    void restoreMainWindow() {
        MainWin& window = session().mainWindow();
        window.setWindowState(Qt::WindowNoState);
        window.showNormal();
        window.raise();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window, 2000);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &window && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        // The keyboard focus in the project table, where a person works.
        if (auto* table = session().projectArea()->listView()->findChild<QAbstractItemView*>())
            table->setFocus();
        QApplication::processEvents();
    }

    // Triggers the entry found under `name` and gives what it did.
    QSet<Effect> trigger(const Source& source, const QString& name, const Expected& expected) {
        restoreMainWindow();
        QObject* entry = nullptr;
        for (const auto& [found, candidate] : source.collect())
            if (found == name)
                entry = candidate;
        if (!entry) {
            ADD_FAILURE() << name.toStdString() << " is gone when its menu opens again";
            return {};
        }
        const QStringList folders{VelkApp::containerDataPath(), VelkApp::documentsURL()};
        const WorldState before = WorldState::take(database(), &session().mainWindow(), folders);
        if (expected.prepare)
            expected.prepare();
        ModalCloser& closer = m_closer;
        closer.restart(expected.confirm);
        int handedToDesktop = 0;
        DesktopGate::setHandlerForTesting([&handedToDesktop](DesktopGate::Request, const QStringList&) {
            ++handedToDesktop;
            return true;
        });
        activate(entry);
        // Work that runs in the background shows its effect a little later.
        QSet<Effect> effects;
        (void)QTest::qWaitFor(
            [&] {
                effects = before.differencesTo(WorldState::take(database(), &session().mainWindow(), folders));
                return !effects.isEmpty() || !closer.seen().isEmpty() || handedToDesktop > 0 || customCheck(name);
            },
            3000);
        QTest::qWait(50);
        DesktopGate::setHandlerForTesting({});
        if (!closer.seen().isEmpty())
            effects.insert(Effect::dialog);
        if (handedToDesktop > 0)
            effects.insert(Effect::desktop);
        if (customCheck(name))
            effects.insert(Effect::custom);
        return effects;
    }

    // Entries whose effect leaves the process (a file manager, a browser, the
    // focused widget's own state) and is checked here.
    bool customCheck(const QString& name) {
        const auto project = ObjectStore::object<RProject>(m_project);
        // A choice of a value shows as that value on the project.
        if (name.startsWith(QLatin1String("Project/Priority/")))
            return project && QString::number(project->priority) == name.section(u'/', -1);
        if (name.startsWith(QLatin1String("Project/Group/")) && project)
            if (const auto group = project->group.key<RProjectGroup>())
                if (const auto stored = ObjectStore::object<RProjectGroup>(*group))
                    return name.section(u'/', -1) == stored->groupName;
        // The group's name opens for editing in the sidebar.
        if (name == QLatin1String("Groups/Edit Group Name"))
            return session().projectArea()->groupSidebar()->findChild<QLineEdit*>() != nullptr;
        // The project table has the focus: every project listed is chosen.
        if (name == QLatin1String("Menu/Edit/Select All"))
            return session().shell().global().selection.size() > 1;
        if (name == QLatin1String("Tray/Show Main Window"))
            return session().mainWindow().isVisible();
        return false;
    }

    QString m_project;
    // Lives for the whole walk: an alert may open after its entry's turn.
    ModalCloser m_closer{false};
    std::vector<std::unique_ptr<QMenu>> m_menus;
};

TEST_F(ActionWalkTest, EveryEnabledEntryDoesSomethingAndEveryDisabledOneSaysWhy) {
    m_project = addTranscribedProject(QStringLiteral("walk"));
    QStringList unlisted;
    QStringList silent;
    QStringList unexplained;
    QList<QPair<Source, QString>> walkLast;
    QSet<QString> walked;
    const auto walk = [&](const Source& source, const QString& name) {
        const Expected& expected = *expectedFor(name);
        const QSet<Effect> effects = trigger(source, name, expected);
        if (!effects.intersects(expected.effects)) {
            QStringList seen;
            for (Effect effect : effects)
                seen << effectName(effect);
            silent << name + QStringLiteral(" (seen: ") + seen.join(u',') + u')';
        }
    };
    // The menus are made afresh each time they open, so the first pass notes
    // names and states only; each entry is found again when it is triggered.
    const QList<Source> all = sources();
    for (const Source& source : all) {
        struct Seen {
            QString name;
            bool enabled;
            bool explained;
        };
        QList<Seen> entries;
        for (const auto& [name, entry] : source.collect())
            entries.append({name, isEnabled(entry), explainsItself(entry)});
        for (const Seen& seen : entries) {
            if (walked.contains(seen.name))
                continue;
            walked.insert(seen.name);
            if (!seen.enabled) {
                if (!seen.explained)
                    unexplained << seen.name;
                continue;
            }
            const Expected* entry = expectedFor(seen.name);
            if (!entry) {
                unlisted << seen.name;
                continue;
            }
            if (entry->order > 0)
                walkLast.append({source, seen.name});
            else
                walk(source, seen.name);
        }
    }
    std::stable_sort(walkLast.begin(), walkLast.end(), [](const auto& a, const auto& b) {
        return expectedFor(a.second)->order < expectedFor(b.second)->order;
    });
    for (const auto& [source, name] : walkLast)
        walk(source, name);
    restoreMainWindow();

    EXPECT_TRUE(unlisted.isEmpty()) << "enabled entries the table does not know:\n  "
                                    << unlisted.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(silent.isEmpty()) << "enabled entries that did nothing visible:\n  "
                                  << silent.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(unexplained.isEmpty()) << "disabled entries without a tooltip saying why:\n  "
                                       << unexplained.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_GT(walked.size(), 30) << "the walk found the menus";
}

} // namespace
