// SPDX-License-Identifier: GPL-3.0-or-later
// The batch panel as the launch wires it: three selected projects show it in
// the options column with the engine selector of the first one; choices made
// there and Apply give every selected project those settings, with the toast;
// one selected project shows its own options again; online projects not yet
// downloaded show the format section; Batch Translate of subtitle-file
// projects translates their rows against a LibreTranslate stand-in and tells
// once which projects were not translated, and why. Projects put in the run
// queue by Batch Start leave it through the panel and the row menu; in a main
// window 1300 px wide every button of the panel's row is inside the panel.
#include "LibreStub.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppModels.h"
#include "app/AppPipeline.h"
#include "batch/BatchExportKit.h"
#include "batch/views/BatchSetModelView.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "models/views/ModelEngineSelectorView.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectMenuCommands.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Translation.h"
#include "shell/ShellState.h"
#include "shell/views/MainWin.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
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

    // The names of the panel's shown buttons that are not wholly inside the
    // panel and the main window, with the main window made that wide.
    static QStringList buttonsCutOff(int windowWidth) {
        MainWin& window = session().mainWindow();
        window.resize(windowWidth, window.height());
        QStringList cut;
        const bool laidOut = QTest::qWaitFor(
            [&] {
                QApplication::processEvents();
                BatchSetModelView* panel = shownPanel();
                if (window.width() != windowWidth || !panel)
                    return false;
                cut.clear();
                for (QPushButton* b :
                     panel->findChild<QWidget*>(QStringLiteral("batchButtonRow"))->findChildren<QPushButton*>())
                    if (b->isVisibleTo(panel)) {
                        const QRect inPanel(b->mapTo(panel, QPoint(0, 0)), b->size());
                        const QRect inWindow(b->mapTo(&window, QPoint(0, 0)), b->size());
                        if (!panel->rect().contains(inPanel) || !window.rect().contains(inWindow) ||
                            !column()->rect().contains(QRect(b->mapTo(column(), QPoint(0, 0)), b->size())))
                            cut << b->objectName();
                    }
                return cut.isEmpty();
            },
            10000);
        if (!laidOut && cut.isEmpty())
            cut << QStringLiteral("(the window is not %1 px wide or shows no panel)").arg(windowWidth);
        return cut;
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
    // The others' settings are replaced only once the question is answered
    // Replace: Cancel leaves every other project as it was.
    const QString asked = Texts::textReplaceTheSettingsOfTheOtherSelectedProjects().arg(BatchSetModelVM::nameOf(templ));
    {
        ModalCloser cancel(false);
        apply->click();
        // The question itself heads the alert.
        EXPECT_TRUE(cancel.alertTexts().contains(asked)) << cancel.alertTexts().join(u'|').toStdString();
        for (const QString& id : ids)
            if (id != first) {
                EXPECT_NE(stored(id).engine, templ.engine) << id.toStdString();
            }
    }
    ModalCloser replace(true);
    apply->click();
    EXPECT_TRUE(replace.alertTexts().contains(asked)) << replace.alertTexts().join(u'|').toStdString();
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

// Subtitle files added as a person adds them; each becomes a project whose
// rows Batch Translate sends to the LibreTranslate stand-in. One project's
// server refuses a row, one has no target language: the summary names both,
// with why, in the one alert; the others' rows hold the translations.
TEST_F(BatchModelLaunchTest, BatchTranslateTranslatesSubtitleProjectsAndNamesThoseItCouldNot) {
    LibreStubServer libre;
    ASSERT_TRUE(libre.listen());
    SettingsStore::write(SettingsKey::libretranslate_host, libre.address());
    SettingsStore::write(SettingsKey::libretranslate_threads_sleep, 0.0);
    QTemporaryDir folder;
    struct Case {
        QString name;
        QStringList texts;
        QString target;
    };
    const QList<Case> cases{
        {QStringLiteral("bt l'été one.srt"), {QStringLiteral("hello there"), QStringLiteral("general kenobi")}, "de"},
        {QStringLiteral("bt two.srt"), {QStringLiteral("good morning")}, "fr"},
        {QStringLiteral("bt refused.srt"), {QStringLiteral("#400 no pair")}, "de"},
        {QStringLiteral("bt no target.srt"), {QStringLiteral("no target")}, ""},
    };
    for (const Case& c : cases) {
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < c.texts.size(); ++i)
            file.write(
                QStringLiteral("%1\n00:00:0%1,000 --> 00:00:0%1,800\n%2\n\n").arg(i + 1).arg(c.texts[i]).toUtf8());
    }
    QList<QUrl> files;
    for (const Case& c : cases)
        files << QUrl::fromLocalFile(folder.filePath(c.name));
    session().shell().addLocations(files);
    const auto imported = [](const QString& name) -> std::optional<RProject> {
        for (const RProject& p : ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), name)))
            if (p.state == ProjectState::finished && p.latestImportedSubTask.key())
                return p;
        return std::nullopt;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const Case& c : cases)
                if (!imported(c.name))
                    return false;
            return true;
        },
        30000));
    QSet<QString> ids;
    for (const Case& c : cases) {
        const RProject p = *imported(c.name);
        ids.insert(p.projectId);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(p.projectId, [&](RProject& stored) {
                stored.autoTransEngine = TransEngine::libreTranslate;
                stored.autoTransFrom = QStringLiteral("en");
                stored.autoTransTo = c.target;
            });
        });
    }
    session().pipeline().global().reloadProjects();
    session().shell().setProjectOptionsSidebarShow(true);
    // Adding selects the new projects a moment later, maybe before their
    // imports ended: the panel is made afresh for them as they are now.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session().pipeline().global().selection == ids; }, 30000));
    session().shell().setSelection({});
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPanel() == nullptr; }, 30000));
    session().shell().setSelection(ids);
    // The panel of these four, which offers Batch Translate: every one is a subtitle file's.
    const auto translateButton = [&]() -> QPushButton* {
        BatchSetModelView* panel = shownPanel();
        if (!panel || panel->viewModel().projects().size() != ids.size())
            return nullptr;
        return panel->findChild<QPushButton*>(QStringLiteral("batchTranslateButton"));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return translateButton() != nullptr; }, 30000));
    QPushButton* translate = translateButton();
    // All three buttons of the row (Batch Start, Batch Setup, Batch Translate)
    // can be reached in a window of that width.
    {
        const QStringList cut = buttonsCutOff(1300);
        EXPECT_TRUE(cut.isEmpty()) << "cut off: " << cut.join(", ").toStdString();
    }

    ModalCloser alerts(true);
    translate->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.alertTexts().isEmpty(); }, 30000));
    // One summary; nothing else came up, then or later.
    QTest::qWait(300);
    EXPECT_EQ(alerts.seen().size(), 1) << alerts.seen().join(" | ").toStdString();
    ASSERT_EQ(alerts.alertTexts().size(), 1);

    // The server got a request for each row of the projects it could translate.
    EXPECT_EQ(libre.requests.size(), 4) << libre.requests.join(", ").toStdString();
    for (const QString& request : libre.requests)
        EXPECT_EQ(request, "POST /translate");
    for (const Case& c : cases) {
        const RProject p = *imported(c.name);
        const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("taskId"), *p.latestImportedSubTask.key()).orderBy(QStringLiteral("oid")));
        ASSERT_EQ(rows.size(), c.texts.size()) << c.name.toStdString();
        for (const RSubtitle& row : rows) {
            if (c.target.isEmpty() || row.text.startsWith(u'#'))
                EXPECT_TRUE(row.text1.isEmpty()) << c.name.toStdString();
            else
                EXPECT_EQ(row.text1, QStringLiteral("[%1] %2").arg(c.target, row.text)) << c.name.toStdString();
        }
    }

    // Titled by the outcome; every project named, with the language it was for.
    EXPECT_EQ(alerts.alertTexts().first(), Texts::textSomeProjectsWereNotTranslated());
    const QStringList lines = alerts.alertDetails().first().split(u'\n');
    ASSERT_EQ(lines.size(), 7) << alerts.alertDetails().first().toStdString();
    EXPECT_EQ(lines[0], Texts::textProjectsTranslated1Of2().arg(2).arg(4));
    EXPECT_EQ(lines[1], Texts::textTranslated());
    const auto into = [](const QString& name, const QString& code) {
        return name + QStringLiteral(" → ") + languageDisplayName(code, false, false);
    };
    EXPECT_EQ(lines[2], into(QStringLiteral("bt l'été one.srt"), "de"));
    EXPECT_EQ(lines[3], into(QStringLiteral("bt two.srt"), "fr"));
    EXPECT_EQ(lines[4], Texts::textNotTranslatedAndWhy());
    // The two, in the list's order, each by its name with its reason.
    const QStringList named = lines.mid(5);
    const auto line = [&](const QString& name) {
        for (const QString& l : named)
            if (l.startsWith(name + QStringLiteral(": ")))
                return l.mid(name.size() + 2);
        return QString();
    };
    EXPECT_TRUE(
        line(into(QStringLiteral("bt refused.srt"), "de")).startsWith(QStringLiteral("Rows not translated: 1.")))
        << alerts.alertTexts().first().toStdString();
    EXPECT_TRUE(
        line(into(QStringLiteral("bt refused.srt"), "de")).contains(QStringLiteral("unsupported language pair")))
        << alerts.alertTexts().first().toStdString();
    EXPECT_EQ(line(QStringLiteral("bt no target.srt")), Texts::textPleaseSelectLanguage());
}

// Batch Translate is offered for transcribed projects as for imported
// subtitles, and for a selection where one project has no rows, though not
// for one where none has any; while the projects translate a progress window
// counts them, its button stops the batch, and the one summary, titled as
// stopped, names every project (scrolling, so many are they) with its
// language and why those not translated were not.
TEST_F(BatchModelLaunchTest, BatchTranslateOfTranscribedProjectsShowsProgressStopsAndNamesEveryProject) {
    LibreStubServer libre;
    ASSERT_TRUE(libre.listen());
    libre.delayMs = 250;
    SettingsStore::write(SettingsKey::libretranslate_host, libre.address());
    SettingsStore::write(SettingsKey::libretranslate_threads_sleep, 0.0);
    QStringList names;
    QSet<QString> ids;
    for (int i = 1; i <= 22; ++i) {
        const QString id = addTranscribedProject(QStringLiteral("bt talk l'été %1").arg(i, 2, 10, QLatin1Char('0')));
        ids.insert(id);
        names << stored(id).fileName;
    }
    // The last has no task at all, the one before only deleted rows.
    const QString noRows = QStringLiteral("bt talk l'été 22");
    const QString deletedRows = QStringLiteral("bt talk l'été 21");
    ObjectStore::write([&](WriteTxn& t) {
        for (const QString& id : std::as_const(ids))
            t.modify<RProject>(id, [&](RProject& p) {
                p.autoTransEngine = TransEngine::libreTranslate;
                p.autoTransFrom = QStringLiteral("en");
                p.autoTransTo = QStringLiteral("de");
                if (id == noRows)
                    p.latestTask = Link<RTask>();
            });
        for (const RSubtitle& row :
             ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("projectId"), deletedRows)))
            t.modify<RSubtitle>(row.id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
    });
    session().pipeline().global().reloadProjects();
    session().shell().setProjectOptionsSidebarShow(true);
    const auto translateButton = [&](qsizetype count) -> QPushButton* {
        BatchSetModelView* panel = shownPanel();
        if (!panel || panel->viewModel().projects().size() != count)
            return nullptr;
        return panel->findChild<QPushButton*>(QStringLiteral("batchTranslateButton"));
    };
    // None with rows: the button is not offered.
    session().shell().setSelection({});
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPanel() == nullptr; }, 30000));
    session().shell().setSelection({noRows, deletedRows});
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPanel() != nullptr; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPanel()->viewModel().projects().size() == 2; }, 30000));
    EXPECT_EQ(shownPanel()->findChild<QPushButton*>(QStringLiteral("batchTranslateButton")), nullptr);

    session().shell().setSelection({});
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPanel() == nullptr; }, 30000));
    session().shell().setSelection(ids);
    ASSERT_TRUE(QTest::qWaitFor([&] { return translateButton(ids.size()) != nullptr; }, 30000));

    ModalCloser alerts(true);
    alerts.leaveProgressWindows();
    bool scrolls = false;
    alerts.setInspector([&](QWidget* modal) {
        if (auto* scroll = modal->findChild<QScrollArea*>(QStringLiteral("informativeScroll")))
            scrolls = scroll->verticalScrollBar()->isVisible() && scroll->verticalScrollBar()->maximum() > 0;
    });
    translateButton(ids.size())->click();
    QProgressDialog* progress = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
                    progress = p;
            return progress && progress->value() >= 2;
        },
        60000))
        << "no progress window counted two projects";
    EXPECT_EQ(progress->maximum(), ids.size() - 1) << "the project without a task is not sent";
    const int requestsAtStop = int(libre.requests.size());
    QPushButton* stop = progress->findChild<QPushButton*>();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), Texts::textStop());
    stop->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.alertTexts().isEmpty(); }, 30000));
    QTest::qWait(300);
    ASSERT_EQ(alerts.alertTexts().size(), 1) << alerts.seen().join(" | ").toStdString();
    EXPECT_EQ(alerts.alertTexts().first(), Texts::textBatchTranslationStopped());
    // At most the rows already asked for, and the one under way, went out.
    EXPECT_LE(libre.requests.size(), requestsAtStop + 2);
    const QString summary = alerts.alertDetails().first();
    for (const QString& name : std::as_const(names))
        EXPECT_TRUE(summary.contains(name + QStringLiteral(" → ") + languageDisplayName("de", false, false)))
            << name.toStdString() << "\n"
            << summary.toStdString();
    EXPECT_TRUE(summary.contains(Texts::textStoppedBeforeItsTurn())) << summary.toStdString();
    EXPECT_TRUE(summary.contains(Texts::textNoRowsToTranslate())) << summary.toStdString();
    EXPECT_TRUE(scrolls) << "a summary of 22 projects scrolls in its alert";
}

TEST_F(BatchModelLaunchTest, BatchStartedProjectsLeaveTheRunQueueFromThePanelAndTheRowMenu) {
    GlobalViewModel& global = session().pipeline().global();
    ProjectMenuCommands& menu = session().projectArea()->listView()->commands();
    const auto menuEntry = [&]() -> std::optional<ProjectMenuEntry> {
        for (const ProjectMenuEntry& e : menu.plan())
            if (e.action == ProjectMenuAction::leaveRunQueue)
                return e;
        return std::nullopt;
    };
    const auto button = [](const char* name, qsizetype count) -> QPushButton* {
        BatchSetModelView* panel = shownPanel();
        if (!panel || panel->viewModel().projects().size() != count)
            return nullptr;
        return panel->findChild<QPushButton*>(QLatin1String(name));
    };
    const struct {
        const char* where;
        // Whether the way out is offered, and taking it.
        std::function<bool(qsizetype count)> offered;
        std::function<void(qsizetype count)> leave;
    } cases[] = {
        {"the batch panel",
         [&](qsizetype count) {
             QPushButton* b = button("batchLeaveQueueButton", count);
             return b && b->isVisibleTo(shownPanel()) && b->text() == Texts::textExitFromRunQueue();
         },
         [&](qsizetype count) { button("batchLeaveQueueButton", count)->click(); }},
        {"the row menu", [&](qsizetype) { return menuEntry() && menuEntry()->text == Texts::textExitFromRunQueue(); },
         [&](qsizetype) { menu.run(*menuEntry()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // More than are queued at once, so that the start goes a slice at a time.
        QStringList ids;
        for (int i = 0; i < 6; ++i) {
            const QString id =
                addTranscribedProject(QStringLiteral("bq %1 l'été %2").arg(QLatin1String(c.where)).arg(i));
            // Never run, waiting to be started.
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(id, [](RProject& p) {
                    p.state = ProjectState::waitExec;
                    p.latestTask = {};
                });
            });
            ids << id;
        }
        global.reloadProjects();
        session().shell().setProjectOptionsSidebarShow(true);
        session().shell().setSelection(QSet<QString>(ids.begin(), ids.end()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return button("batchStartButton", ids.size()) != nullptr; }, 30000));
        // Nothing of the selection is in the queue yet: nothing to leave.
        EXPECT_FALSE(c.offered(ids.size()));
        session().shell().showToast(QString());
        ASSERT_TRUE(QTest::qWaitFor([] { return session().shell().toastText().isEmpty(); }, 15000));

        // The first may ask about its model or media as it starts: answered.
        ModalCloser alerts(true);
        button("batchStartButton", ids.size())->click();
        const auto inQueue = [&] {
            return std::count_if(ids.begin(), ids.end(), [&](const QString& id) {
                return global.runningProjectMap.contains(id) || stored(id).state == ProjectState::queued;
            });
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !global.isBulkWorkRunning() && inQueue() >= 2; }, 30000))
            << inQueue() << " in the queue";
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.offered(ids.size()); }, 15000));
        // The row with the leave button too is whole in a window of that width.
        {
            const QStringList cut = buttonsCutOff(1300);
            EXPECT_TRUE(cut.isEmpty()) << "cut off: " << cut.join(", ").toStdString();
        }

        // Counted and taken in one turn of the event loop: the queue stands still between.
        const auto expected = inQueue();
        c.leave(ids.size());
        const QString told = QStringLiteral("✅ ") + Texts::counted("textNProjectsLeftTheRunQueue", int(expected));
        EXPECT_TRUE(QTest::qWaitFor([&] { return session().shell().toastText() == told; }, 15000))
            << session().shell().toastText().toStdString();
        for (const QString& id : ids)
            EXPECT_NE(stored(id).state, ProjectState::queued) << id.toStdString();
        // The one running is stopped and nothing of the selection starts again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return inQueue() == 0; }, 30000)) << inQueue() << " still in the queue";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !c.offered(ids.size()); }, 15000));
        ASSERT_TRUE(waitUntilTheRunQueueRests());
        EXPECT_EQ(inQueue(), 0);
        // Each waits to be started again, or had finished before the click.
        for (const QString& id : ids)
            EXPECT_TRUE(stored(id).state == ProjectState::waitExec || stored(id).state == ProjectState::finished)
                << id.toStdString() << " " << caseName(stored(id).state);
    }
}

// One queued project leaves the run queue from its options column as a
// selection does from the batch panel: through the same action, which says so.
TEST_F(BatchModelLaunchTest, AQueuedProjectLeavesTheRunQueueFromItsOptionsColumn) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString id = addTranscribedProject(QStringLiteral("bq column l'été ö"));
    // Waiting in the queue behind a run that is not there: nothing starts it.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(id, [](RProject& p) {
            p.state = ProjectState::queued;
            p.latestTask = {};
        });
    });
    session().pipeline().global().reloadProjects();
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({id});
    session().shell().showToast(QString());
    const auto leave = [&]() -> QPushButton* {
        ProjectOptionsColumn* options = column();
        auto* button = options->findChild<QPushButton*>(QStringLiteral("projectLeaveQueue"));
        return options->shownProjectId() == id && button && button->isVisibleTo(options) ? button : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return leave() != nullptr; }, 15000));

    leave()->click();
    const QString told = QStringLiteral("✅ ") + Texts::counted("textNProjectsLeftTheRunQueue", 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session().shell().toastText() == told; }, 15000))
        << session().shell().toastText().toStdString();
    EXPECT_EQ(stored(id).state, ProjectState::waitExec) << caseName(stored(id).state);
    EXPECT_TRUE(QTest::qWaitFor([&] { return leave() == nullptr; }, 15000));
}

// A run of the system recognizer, started from the options column of its
// project, offers Stop there while it goes on; the stop ends the run, keeps
// the rows it had stored and lets the project be started again.
TEST_F(BatchModelLaunchTest, ARunningProjectStopsFromItsOptionsColumnAndKeepsItsRows) {
    GlobalViewModel& global = session().pipeline().global();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return session().models().locales.localModels.contains(QStringLiteral("en_US")); }, 30000))
        << "the distribution's English recognizer model is needed";
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    // Long enough (some minutes of speech) that the run is still going when stopped.
    const QString id = addSpokenProject(QStringLiteral("stop l'été ö"),
                                        QStringLiteral("Every row that was heard before the stop is kept, and the "
                                                       "project can be started again from where it was left."),
                                        40);
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({id});
    const auto shown = [](const char* name) -> QPushButton* {
        ProjectOptionsColumn* options = column();
        auto* button = options->findChild<QPushButton*>(QLatin1String(name));
        return button && button->isVisibleTo(options) ? button : nullptr;
    };
    const auto rows = [&] {
        const auto task = ObjectStore::resolve(stored(id).latestTask);
        return task ? ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), task->taskId)).size()
                    : qsizetype(0);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return column()->shownProjectId() == id && shown("projectStart"); }, 15000));
    EXPECT_FALSE(shown("projectStop"));

    shown("projectStart")->click();
    // Running, with some of its rows stored: Stop is offered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("projectStop") && rows() > 0; }, 60000))
        << "state " << caseName(stored(id).state) << ", rows " << rows();
    ASSERT_TRUE(global.runningProjectMap.contains(id));
    EXPECT_TRUE(shown("projectStop")->isEnabled());
    const qsizetype before = rows();
    shown("projectStop")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return global.runningProjectMap.isEmpty(); }, 15000));
    const auto task = ObjectStore::resolve(stored(id).latestTask);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->state, TaskState::paused);
    EXPECT_EQ(stored(id).state, ProjectState::waitExec) << caseName(stored(id).state);
    EXPECT_GE(rows(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown("projectStop") && shown("projectStart"); }, 15000));

    // Stop is offered through every state a run's thread works in, its
    // preparation (a model loading, the audio read) included, and Start in
    // none of them.
    const struct {
        TaskState state;
        bool stop;
        bool start;
    } states[] = {{TaskState::preProcessing, true, false}, {TaskState::processingAnalytics, true, false},
                  {TaskState::processing, true, false},    {TaskState::autoTranslating, true, false},
                  {TaskState::uploading, true, false},     {TaskState::waitingRemoteResult, true, false},
                  {TaskState::autoLLMing, true, false},    {TaskState::autoDicting, true, false},
                  {TaskState::finished, false, false},     {TaskState::paused, false, true}};
    for (const auto& s : states) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RTask>(task->taskId, [&](RTask& r) { r.state = s.state; }); });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return (shown("projectStop") != nullptr) == s.stop && (shown("projectStart") != nullptr) == s.start;
            },
            15000))
            << caseName(s.state);
    }
}

} // namespace
