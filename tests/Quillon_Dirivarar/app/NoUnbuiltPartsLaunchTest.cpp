// SPDX-License-Identifier: GPL-3.0-or-later
// The running application as the launch wires it says nowhere that a part of
// it is still missing: the main window with its menus, the project list's
// context menu and the tray's menu, a project's editor with its toolbar menus
// and its rows' context menu, a live editor and every pane of the preferences. Every widget's and action's text,
// tooltip, status tip and "What's This" is read, in English and in the interface language in force.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppLiveEditor.h"
#include "app/AppPrefs.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TableRightContextMenu.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "prefs/PrefPanes.h"
#include "prefs/views/PrefWinNew.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "shell/views/StatusBarItem.h"
#include "texts/Texts.h"
#include "velkkit/TextCatalogue.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// How an unbuilt part announced itself.
const QStringList kPhrases{QStringLiteral("not available yet"), QStringLiteral("not built yet"),
                           QStringLiteral("still being built")};

// The phrases, and every interface text whose English wording holds one of
// them in English and in the language in force: a translated announcement
// shares no words with the English phrase.
QStringList forbiddenTexts() {
    TextCatalogue english(QStringLiteral("quillon"));
    english.useLanguage(QStringLiteral("en"));
    QStringList keys;
#define QUILLON_TEXT(key) keys << QStringLiteral(#key);
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT
    QStringList forbidden = kPhrases;
    for (const QString& key : keys) {
        const QString wording = english.text(key);
        for (const QString& phrase : kPhrases)
            if (wording.contains(phrase, Qt::CaseInsensitive)) {
                forbidden << wording << Texts::localizedText(key);
                break;
            }
    }
    forbidden.removeDuplicates();
    return forbidden;
}

class NoUnbuiltPartsLaunchTest : public AppSessionTest {
protected:
    void TearDown() override {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Fills the menus that are filled as they open (each once: a menu that
    // fills itself anew drops the entries read before), then reads every text
    // of the widget and its children; `where` names the window in a failure.
    void read(const QString& where, QWidget* root) {
        ASSERT_NE(root, nullptr) << where.toStdString();
        for (bool more = true; more;) {
            more = false;
            // A menu filling itself may delete another (its old submenus).
            QList<QPointer<QMenu>> menus;
            if (auto* menu = qobject_cast<QMenu*>(root))
                menus << menu;
            for (QMenu* menu : root->findChildren<QMenu*>())
                menus << menu;
            for (const QPointer<QMenu>& menu : menus)
                if (menu && !m_menusFilled.contains(menu)) {
                    m_menusFilled.insert(menu);
                    emit menu->aboutToShow();
                    more = true;
                }
            QApplication::processEvents();
        }
        QList<QPointer<QWidget>> widgets{root};
        for (QWidget* widget : root->findChildren<QWidget*>())
            widgets << widget;
        QList<QPointer<QAction>> actions;
        for (QAction* action : root->findChildren<QAction*>())
            actions << action;
        for (const QPointer<QWidget>& widget : widgets) {
            if (!widget)
                continue;
            QStringList texts{widget->toolTip(), widget->statusTip(), widget->whatsThis(), widget->windowTitle(),
                              widget->accessibleName()};
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            if (auto* field = qobject_cast<QLineEdit*>(widget))
                texts << field->placeholderText();
            check(where + u'/' + widget->metaObject()->className(), texts);
            for (QAction* action : widget->actions())
                actions << action;
        }
        for (const QPointer<QAction>& action : actions)
            if (action)
                readAction(where, action);
        ++m_windows;
    }

    void readAction(const QString& where, QAction* action) {
        check(where + u'/' + action->text(),
              {action->text(), action->toolTip(), action->statusTip(), action->whatsThis(), action->iconText()});
        if (QMenu* sub = action->menu(); sub && !m_menusRead.contains(sub)) {
            m_menusRead.insert(sub);
            if (!m_menusFilled.contains(sub)) {
                m_menusFilled.insert(sub);
                emit sub->aboutToShow();
            }
            for (QAction* entry : sub->actions())
                readAction(where + u'/' + action->text(), entry);
        }
        ++m_entries;
    }

    void check(const QString& where, const QStringList& texts) {
        for (const QString& text : texts)
            for (const QString& forbidden : m_forbidden)
                if (!text.isEmpty() && text.contains(forbidden, Qt::CaseInsensitive))
                    m_found << where + QStringLiteral(": ") + text;
    }

    void expectNothingFound(int leastEntries) const {
        EXPECT_TRUE(m_found.isEmpty()) << "texts that say a part is not built:\n  "
                                       << m_found.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_GT(m_entries, leastEntries) << "the walk found the menus";
    }

    QStringList m_forbidden = forbiddenTexts();
    QStringList m_found;
    QSet<QMenu*> m_menusRead;
    QSet<QMenu*> m_menusFilled;
    int m_entries = 0;
    int m_windows = 0;
};

TEST_F(NoUnbuiltPartsLaunchTest, NoWindowMenuOrTipOfTheRunningApplicationSaysAPartIsNotBuilt) {
    MainWin& main = session().mainWindow();
    const QString projectId = addTranscribedProject(QStringLiteral("unbuilt"));

    // The main window, its menus, the project list's context menu and the tray.
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({projectId});
    QApplication::processEvents();
    read(QStringLiteral("main window"), &main);
    const std::unique_ptr<QMenu> projects(session().projectArea()->listView()->makeContextMenu());
    read(QStringLiteral("project list menu"), projects.get());
    ASSERT_NE(session().desktop().tray(), nullptr);
    read(QStringLiteral("tray menu"), session().desktop().tray()->buildStatusMenu());

    // A project's editor: its window with the toolbar menus, and the rows'
    // context menu.
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ProjectEditorWin* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (editor = qobject_cast<ProjectEditorWin*>(main.tabHost()->page(projectId))) != nullptr; }, 30000));
    QApplication::processEvents();
    read(QStringLiteral("editor"), editor);
    TaskEditorViewModel* rows = editor->session().taskEditor();
    ASSERT_NE(rows, nullptr);
    rows->setStSelection({rows->subtitles().first().id});
    QMenu rowsMenu;
    TableRightContextMenu::fill(&rowsMenu, TableRightContextMenu::plan(*rows, ContextMenuEnvironment::read()));
    read(QStringLiteral("rows menu"), &rowsMenu);

    // A live editor on a live project made as the main window's Live button makes one.
    const auto liveProjects = [] {
        QList<RProject> live;
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
                live << p;
        return live;
    };
    const qsizetype liveBefore = liveProjects().size();
    session().shell().setProjectOptionsSidebarShow(false);
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() > liveBefore; }, 30000));
    StreamProjectEditorWin* live = session().liveEditor().open(liveProjects().last());
    ASSERT_NE(live, nullptr);
    QApplication::processEvents();
    read(QStringLiteral("live editor"), live);

    // Every pane of the preferences.
    for (const PrefPane& pane : session().desktop().prefs().panes().panes()) {
        session().desktop().prefs().open(pane.id);
        QApplication::processEvents();
        auto* prefs = qobject_cast<PrefWinNew*>(main.tabHost()->page(QStringLiteral("preferences")));
        ASSERT_NE(prefs, nullptr) << pane.id.toStdString();
        read(QStringLiteral("preferences/") + pane.id, prefs);
    }

    EXPECT_GE(m_windows, 6);
    expectNothingFound(200);
}

} // namespace
