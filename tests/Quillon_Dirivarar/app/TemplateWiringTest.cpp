// SPDX-License-Identifier: GPL-3.0-or-later
// The templates as the launch wires them: the steps after a run export a
// stored template into the project's export folder and render one for the
// result mail; a template that fails is shown and writes nothing.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "data/RTemplate.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/ResultDelivery.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Drives the export that follows a run, with projects whose settings name a stored template and a
// temporary folder. A test stores the template, builds a view model from the stored project and
// starts the export, then turns the event loop until the callback sets a flag. Only after that
// does it look at the folder, the result URL on the view model and, for templates that fail, the
// alert. The template id links the two stored objects, so the template has to be in the store
// before the export starts.
class TemplateWiringTest : public AppSessionTest {
protected:
    static void storeTemplate(const QString& id, const QString& content) {
        RTemplate t;
        t.id = id;
        t.content = content;
        t.suffix = QStringLiteral("md");
        ObjectStore::write([&](WriteTxn& txn) { txn.put(t); });
    }

    // A transcribed project that exports the template into the folder after its run.
    static std::shared_ptr<ProjectViewModel> exportingProject(const QString& name, const QString& templateId,
                                                              const QString& folder) {
        const QString id = addTranscribedProject(name);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(id, [&](RProject& p) {
                p.autoExport = true;
                p.autoExportTemplate = templateId;
                p.autoExportFolder = QUrl::fromLocalFile(folder).toString();
            });
        });
        // Read back after the write has ended, so the view model starts with the export settings.
        // A project that is not found becomes a default RProject here.
        const RProject p = ObjectStore::object<RProject>(id).value_or(RProject());
        return ProjectViewModel::make(session().pipeline().global().services(), p);
    }

    // A file that is missing or cannot be opened reads as empty bytes, so a missing export shows
    // up as a failed text check in the caller.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(TemplateWiringTest, TheStepsAfterARunExportAndRenderStoredTemplates) {
    QTemporaryDir folder;
    storeTemplate(QStringLiteral("notes"),
                  QStringLiteral("# {{ projectName }}\n{% for st in subtitles %}{{ st.t0f1 }} {{ st.text }}\n"
                                 "{% endfor %}"));
    const auto vm = exportingProject(QStringLiteral("template-notes"), QStringLiteral("notes"), folder.path());
    bool done = false;
    ResultDelivery::autoExportResults(*vm, [&done] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 30000)) << "the render comes back from the runner";

    const QString written = QDir(folder.path()).filePath(QStringLiteral("template-notes.md"));
    const QByteArray text = contents(written);
    EXPECT_TRUE(text.startsWith("# template-notes\n00:00:00,000 ")) << text.toStdString();
    // One newline ends the heading and one ends each subtitle line, so three means the project's
    // two rows were both rendered.
    EXPECT_EQ(text.count('\n'), 3);
    EXPECT_EQ(vm->autoExportResultURL, QUrl::fromLocalFile(written));

    PipelineNeighbours& neighbours = session().pipeline().neighbours();
    EXPECT_EQ(neighbours.renderTemplate(QStringLiteral("notes"), vm->freshProject()), QString::fromUtf8(text));
    // An unknown id gives an empty string.
    EXPECT_EQ(neighbours.renderTemplate(QStringLiteral("no-such-template"), vm->freshProject()), QString());
}

// A template that fails, also one that would never end, is shown with the
// reason and its place, and writes nothing.
TEST_F(TemplateWiringTest, AFailingTemplateIsShownAndWritesNothing) {
    struct Case {
        QString id;
        QString content;
        QString reason;
    };
    // The nested loops would take about 10^12 turns, far past the 5000000 steps. The outer tag
    // fills columns 1 to 25, so column 26 in the reason is where the inner loop starts.
    const Case cases[] = {
        {"broken", "{{ duration|msFormat }}", "msFormat"},
        {"endless", "{% for i in 1...999999 %}{% for j in 1...999999 %}{% endfor %}{% endfor %}done",
         "render too long: the template did not finish within 5000000 steps (line 1, column 26)"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        storeTemplate(c.id, c.content);
        const auto vm = exportingProject("template-" + c.id, c.id, folder.path());
        // The alert is modal, or a sheet on the main window when it is the key window.
        QStringList shown;
        // Notes the text of each visible alert, then closes it, so the same alert is not counted
        // again on the next pass.
        const auto takeAlerts = [&shown] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && alert->isVisible()) {
                    shown << alert->messageText() + alert->informativeText();
                    alert->done(0);
                }
        };
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, takeAlerts);
        // The timer also fires inside the event loop a modal alert runs, so the alert gets closed
        // and the export can go on to its callback.
        poll.start(20);
        bool done = false;
        ResultDelivery::autoExportResults(*vm, [&done] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 30000)) << c.id.toStdString();
        // An alert that appears only around the callback is still caught by this extra turn and
        // the last pass, before the count is checked.
        QCoreApplication::processEvents();
        takeAlerts();
        ASSERT_EQ(shown.size(), 1) << c.id.toStdString();
        EXPECT_TRUE(shown.first().contains("Failed to export template " + c.id + ": ")) << shown.first().toStdString();
        EXPECT_TRUE(shown.first().contains(c.reason)) << shown.first().toStdString();
        // Hidden files count too, so a leftover dot file would also fail the check.
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(vm->autoExportResultURL);
    }
}

} // namespace
