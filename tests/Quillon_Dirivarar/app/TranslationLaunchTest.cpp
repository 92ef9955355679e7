// SPDX-License-Identifier: GPL-3.0-or-later
// The table's Translate entry of an editor the application opened, with the
// translation the launch wires, against loopback stand-ins of the services:
// a DeepL-compatible local server and the Ollama server of LLM slot 3 fill
// the rows; a DeepL endpoint that refuses the request leaves every row's
// translation as it was, flags the rows and says so once.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/translation/ServiceStubs.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TableRightContextMenu.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_Translation.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "stubs/LLMStubs.h"
#include "translation/RowTranslator.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

// Triggers the table menu's Translate entry in an editor opened through the session and checks
// what ends up in the stored rows. A test first points the translation settings at the loopback
// server, then opens a project set to one engine, selects all rows and triggers the entry. The
// calls share the server, the id of the open project and the object that records alerts. The
// server has to listen before its base URL goes into the settings, and the editor has to be open
// before anything is translated. Tear down closes the tab again.
class TranslationLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, so no test writes the URL of a
        // server that is not listening.
        ASSERT_TRUE(server.listen());
        ServiceStubs::install(server, QStringLiteral("the-key"));
        LLMStubs::install(server);
    }
    void TearDown() override {
        // The id is empty when a test stopped before it opened an editor, and there is no page
        // when the tab never came up; neither case has anything to close.
        if (!m_project.isEmpty() && session().mainWindow().tabHost()->page(m_project))
            session().mainWindow().tabHost()->closePage(m_project);
        (void)QTest::qWaitFor([this] { return window() == nullptr; }, 3000);
    }

    // A transcribed project that translates with the engine, open in the main window's tabs.
    ProjectEditorWin* openEditor(const QString& name, TransEngine engine) {
        m_project = addTranscribedProject(name);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_project, [&](RProject& p) {
                p.autoTransEngine = engine;
                p.autoTransFrom = QStringLiteral("en");
                p.autoTransTo = QStringLiteral("de");
            });
        });
        const auto project = ObjectStore::object<RProject>(m_project);
        // The task is found by a derived id, the project's id followed by "-task".
        const auto task = ObjectStore::object<RTask>(m_project + QStringLiteral("-task"));
        // The ASSERT macros need a function that returns void, so this one records the failure and
        // then returns null by hand. Callers check for null before they go on.
        EXPECT_TRUE(project && task);
        if (!project || !task)
            return nullptr;
        session().editors().open(*project, *task, false, std::nullopt);
        // The window can exist before its session has a task editor, so the wait is for the
        // editor, which translateAll dereferences.
        EXPECT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
        return window();
    }

    // Null when the project has no tab or its page is of another type; editor() passes that null
    // on.
    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const { return window() ? window()->session().taskEditor() : nullptr; }
    static RSubtitle stored(qint64 id) { return ObjectStore::object<RSubtitle>(id).value_or(RSubtitle{}); }

    // Every row selected, then the table menu's Translate entry; true once
    // every row holds something in the column.
    bool translateAll(const std::function<QString(const RSubtitle&)>& column) {
        // Needs an open editor, so openEditor must have succeeded before this is called.
        TaskEditorViewModel& vm = *editor();
        const QList<RSubtitle> all = vm.sortedRows();
        QSet<qint64> ids;
        for (const RSubtitle& row : all)
            ids.insert(row.id);
        vm.setStSelection(ids);
        QMenu menu;
        TableRightContextMenu::fill(&menu, TableRightContextMenu::plan(vm, ContextMenuEnvironment::read()));
        // Looked up by object name, so the wording of the menu entry does not matter.
        auto* entry = menu.findChild<QAction*>(QStringLiteral("translate"));
        if (!entry || !entry->isEnabled())
            return false;
        entry->trigger();
        // Reads each row anew from the store on every pass, because the list taken above still
        // holds the rows as they were before the translation. Rows that are already filled end the
        // wait at once.
        return QTest::qWaitFor(
            [&] {
                for (const RSubtitle& row : all)
                    if (column(stored(row.id)).isEmpty())
                        return false;
                return true;
            },
            10000);
    }

    // Each test gets its own fixture object and so its own server, whose requests come from that
    // test alone.
    LoopbackHttpServer server;
    QString m_project;
    ModalCloser m_alerts{true};
};

TEST_F(TranslationLaunchTest, DeepLLocalServerFillsTheTranslations) {
    SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::local);
    SettingsStore::write(SettingsKey::deepl_host_local, server.baseUrl().toString() + "/local/translate");
    SettingsStore::write(SettingsKey::deepl_threads_sleep, 0.0);
    ASSERT_NE(openEditor(QStringLiteral("translate-deepl"), TransEngine::deepl), nullptr);
    ASSERT_TRUE(translateAll([](const RSubtitle& row) { return row.text1; }));
    for (const RSubtitle& row : editor()->sortedRows())
        EXPECT_EQ(stored(row.id).text1, "[DE] " + row.text);
    EXPECT_TRUE(m_alerts.seen().isEmpty()) << m_alerts.seen().join(", ").toStdString();
}

TEST_F(TranslationLaunchTest, OllamaSlotFillsTheTranslations) {
    // Host key 3 and engine gpt3 belong to the same slot; changing one without the other would
    // send the request elsewhere.
    SettingsStore::write(SettingsKey::gpt_host_3, server.baseUrl().toString());
    ASSERT_NE(openEditor(QStringLiteral("translate-ollama"), TransEngine::gpt3), nullptr);
    ASSERT_TRUE(translateAll([](const RSubtitle& row) { return row.text1; }));
    for (const RSubtitle& row : editor()->sortedRows()) {
        // translateAll accepts text of any kind, so an error marker in the column has to be ruled
        // out here.
        EXPECT_NE(stored(row.id).text1, kTranslateErrorMarker);
        EXPECT_TRUE(stored(row.id).text1.contains(row.text));
    }
    EXPECT_EQ(server.requests().last().path, "/api/chat");
}

TEST_F(TranslationLaunchTest, RefusedRequestKeepsEveryTranslationAndSaysItOnce) {
    SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::custom);
    SettingsStore::write(SettingsKey::deepl_host_custom, server.baseUrl().toString() + "/v2/translate");
    SettingsStore::write(SettingsKey::deepl_threads_sleep, 0.0);
    ASSERT_NE(openEditor(QStringLiteral("translate-refused"), TransEngine::deepl), nullptr);
    // Each row gets an earlier translation made from its own text, so the check below notices a
    // lost translation as well as one that moved to another row.
    for (const RSubtitle& row : editor()->sortedRows())
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RSubtitle>(row.id, [](RSubtitle& r) { r.text1 = QStringLiteral("earlier ") + r.text; });
        });
    m_alerts.restart(true);
    // The rows hold their earlier translations already: done once the alert has come.
    ASSERT_TRUE(translateAll([](const RSubtitle& row) { return row.text1; }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_alerts.seen().isEmpty(); }, 30000));
    for (const RSubtitle& row : editor()->sortedRows()) {
        EXPECT_EQ(stored(row.id).text1, QStringLiteral("earlier ") + row.text);
        EXPECT_TRUE(stored(row.id).warnMsg.startsWith(QStringLiteral("Not translated: ")))
            << stored(row.id).warnMsg.toStdString();
    }
    // Two rows fail but one alert is expected: the failures are gathered, with their count and the
    // first reason in the text.
    EXPECT_EQ(m_alerts.seen().size(), 1) << m_alerts.seen().join(", ").toStdString();
    // Stops the test when there is no text, since first() must not be called on an empty list.
    ASSERT_EQ(m_alerts.alertTexts().size(), 1);
    EXPECT_TRUE(m_alerts.alertTexts().first().startsWith(
        QStringLiteral("Rows not translated: 2. They keep their earlier translation. The first reason: ")))
        << m_alerts.alertTexts().first().toStdString();
    EXPECT_TRUE(m_alerts.alertTexts().first().contains(QStringLiteral("HTTP 403")))
        << m_alerts.alertTexts().first().toStdString();
}

} // namespace
