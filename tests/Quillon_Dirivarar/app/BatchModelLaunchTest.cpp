// SPDX-License-Identifier: GPL-3.0-or-later
// The batch panel as the launch wires it: three selected projects show it in
// the options column with the engine selector of the first one; choices made
// there and Apply give every selected project those settings, with the toast;
// one selected project shows its own options again; online projects not yet
// downloaded show the format section.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "batch/BatchExportKit.h"
#include "batch/views/BatchSetModelView.h"
#include "data/RProject.h"
#include "models/views/ModelEngineSelectorView.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

class BatchModelLaunchTest : public AppSessionTest {
protected:
    static ProjectOptionsColumn* column() { return session().projectArea()->optionsColumn(); }
    static BatchSetModelView* shownPanel() {
        QWidget* batch = column()->batchPanel();
        return batch && batch->isVisibleTo(column()) ? batch->findChild<BatchSetModelView*>() : nullptr;
    }
    static RProject stored(const QString& id) { return *ObjectStore::object<RProject>(id); }
    // How far a widget sits in from the column's left and right edges.
    static std::pair<int, int> inset(const QWidget* widget) {
        const int left = widget->mapTo(column(), QPoint(0, 0)).x();
        return {left, column()->width() - left - widget->width()};
    }

    // The demo projects of the first launch go through the run queue before
    // the test chooses its own selection.
    void SetUp() override { ASSERT_TRUE(waitUntilTheRunQueueRests()); }
};

TEST_F(BatchModelLaunchTest, ApplyGivesTheSelectionTheFirstProjectsSettings) {
    const QStringList ids{addTranscribedProject(QStringLiteral("bm-a")), addTranscribedProject(QStringLiteral("bm-b")),
                          addTranscribedProject(QStringLiteral("bm-c"))};
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection(QSet<QString>(ids.begin(), ids.end()));
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPanel() != nullptr; }, 30000));
    BatchSetModelView* panel = shownPanel();
    const QString first = panel->viewModel().projectFirstId();
    ASSERT_TRUE(ids.contains(first));
    auto* selector = panel->findChild<ModelEngineSelectorView*>();
    ASSERT_NE(selector, nullptr);
    QApplication::processEvents();
    const std::pair<int, int> batchInset = inset(selector);

    // The choices of the selector are stored on the first project at once.
    const QList<TranscribeEngine> engines = selector->engineChoices();
    ASSERT_FALSE(engines.isEmpty());
    TranscribeEngine chosen = engines.first();
    // An engine whose language menu lists French (the system recognizer's
    // lists only the installed locales).
    for (TranscribeEngine e : engines)
        if (e != stored(first).engine && e != TranscribeEngine::apple)
            chosen = e;
    selector->chooseEngine(chosen);
    QApplication::processEvents();
    ASSERT_EQ(shownPanel(), panel);
    ASSERT_EQ(stored(first).engine, chosen);
    selector = panel->findChild<ModelEngineSelectorView*>();
    if (ModelLangSelectorNewView* language = selector->languageSelector()) {
        language->choose(QStringLiteral("fr"));
        QApplication::processEvents();
        EXPECT_EQ(stored(first).lang, "fr");
    }
    const RProject templ = stored(first);

    auto* apply = panel->findChild<QPushButton*>(QStringLiteral("batchSetupButton"));
    ASSERT_NE(apply, nullptr);
    apply->click();
    for (const QString& id : ids) {
        const RProject p = stored(id);
        EXPECT_EQ(p.engine, templ.engine) << id.toStdString();
        EXPECT_EQ(p.lang, templ.lang) << id.toStdString();
        EXPECT_EQ(p.model, templ.model) << id.toStdString();
    }
    // The list shows the stored values, not the ones it read before.
    for (const RProject& listed : session().pipeline().global().projects) {
        if (ids.contains(listed.projectId)) {
            EXPECT_EQ(listed.engine, templ.engine) << listed.projectId.toStdString();
        }
    }
    // The toast counts the projects that took the settings.
    const QString applied = QStringLiteral("✅ ") + Texts::textBatchProjectParameterConfigurationCompleted() + u'\n' +
                            Texts::counted("textNProjectsTookTheSettingsOf1", 2).arg(BatchSetModelVM::nameOf(templ));
    EXPECT_TRUE(QTest::qWaitFor([&] { return session().shell().toastText() == applied; }, 15000))
        << session().shell().toastText().toStdString();

    // One project alone shows its own options, with the copied engine.
    session().shell().setSelection({ids.last()});
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPanel() == nullptr; }, 30000));
    EXPECT_EQ(column()->shownProjectId(), ids.last());

    // The batch panel's settings sit as far in from the column's edges as the
    // single project's, the scroll bar aside, so their boxes are never cut there.
    QApplication::processEvents();
    const ModelEngineSelectorView* single = nullptr;
    for (const ModelEngineSelectorView* shown : column()->findChildren<ModelEngineSelectorView*>())
        if (shown->isVisibleTo(column()))
            single = shown;
    ASSERT_NE(single, nullptr);
    const std::pair<int, int> singleInset = inset(single);
    const int scrollBar = column()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(batchInset.first, singleInset.first);
    EXPECT_GE(batchInset.second, singleInset.second - scrollBar);
}

TEST_F(BatchModelLaunchTest, OnlineProjectsNotDownloadedShowTheFormatSection) {
    QStringList ids;
    ObjectStore::write([&](WriteTxn& t) {
        for (const char* id : {"bm-url-1", "bm-url-2"}) {
            RProject p;
            p.projectId = QString::fromLatin1(id);
            p.fileKind = ProjectFileKind::url;
            p.url = QStringLiteral("https://127.0.0.1:9/") + p.projectId;
            if (const auto& group = session().pipeline().groups().selectedGroup)
                p.group = Link<RProjectGroup>::to(*group);
            t.put(p);
            ids << p.projectId;
        }
    });
    session().pipeline().global().reloadProjects();
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection(QSet<QString>(ids.begin(), ids.end()));
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPanel() != nullptr; }, 30000));
    BatchSetModelView* panel = shownPanel();
    EXPECT_NE(panel->findChild<QWidget*>(QStringLiteral("batchURLSection")), nullptr);
    // Neither project offers a format holding the keyword: Set up now says so, by name.
    SettingsStore::write(SettingsKey::url_prefix_select, QStringLiteral("720p"));
    SettingsStore::write(SettingsKey::sublang_prefix_select, QString());
    QStringList names;
    for (const RProject& p : panel->viewModel().projects())
        names << BatchSetModelVM::nameOf(p);
    ASSERT_EQ(names.size(), 2);
    panel->findChild<QPushButton*>(QStringLiteral("batchSetupNowButton"))->click();
    const QString setUp = QStringLiteral("⚠️ ") +
                          Texts::counted("textNProjectsTookTheDownloadFormatHolding1", 0).arg("720p") + u' ' +
                          Texts::counted("textNProjectsHaveNoFormatHolding1AndWereLeftAsTh", 2)
                              .arg("720p", BatchExport::someNames(names));
    EXPECT_TRUE(QTest::qWaitFor([&] { return session().shell().toastText() == setUp; }, 15000))
        << session().shell().toastText().toStdString();
}

} // namespace
