// SPDX-License-Identifier: GPL-3.0-or-later
// The batch panel on the offscreen platform: the sections and buttons each
// kind of selection shows, and what its buttons do.
#include "Quillon_Dirivarar/editor/EditorFixture.h"

#include "batch/views/BatchSetModelView.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds the batch panel over projects written to the object store and replaces its outside
// effects with hooks that append to plain lists. A test stores projects with add(), hands them to
// panel(), finds widgets by object name with child(), and compares the lists and the store with
// what a click should have caused. The panel receives copies of the projects, so what a test
// changes in the store afterwards shows only where the panel reads the store again.
class BatchSetModelViewTest : public EditorTest {
protected:
    // Writes the project in a transaction of its own and returns the local copy. That copy does
    // not follow later changes in the store, so tests read the object again when they need its
    // present state.
    RProject add(const QString& id, ProjectFileKind kind, URLProjectState urlState = URLProjectState::inited) {
        RProject p;
        p.projectId = id;
        p.fileKind = kind;
        p.urlState = urlState;
        ObjectStore::write([&](WriteTxn& t) { t.add(p); });
        return p;
    }

    // Each call builds a new panel and destroys the former one, so a reference or widget pointer
    // from an earlier call must not be used after it. The recording lists are not cleared here;
    // they go on growing across calls.
    BatchSetModelView& panel(const QList<RProject>& projects) {
        BatchSetModelView::Hooks hooks;
        // Records which project the selector was asked for. The label gets the given parent, so Qt
        // deletes it together with the panel.
        hooks.settingsSection = [this](const QString& projectId, QWidget* parent) {
            sectionsFor << projectId;
            return new QLabel(QStringLiteral("selector"), parent);
        };
        hooks.batchStart = [this] { calls << QStringLiteral("start"); };
        hooks.batchTranslate = [this](const QList<RProject>& chosen) {
            calls << QStringLiteral("translate %1").arg(chosen.size());
        };
        hooks.showToast = [this](const QString& text) { toasts << text; };
        // Reports a running download as soon as one project has been started. With two projects to
        // download, the first therefore goes to startDownload and the second to markQueued.
        hooks.download.isDownloadRunning = [this] { return !started.isEmpty(); };
        hooks.download.startDownload = [this](const RProject& p) {
            started << p.projectId;
            return true;
        };
        // Only the id is noted; nothing is written through the transaction, so the project's
        // stored state stays as it was.
        hooks.download.markQueued = [this](WriteTxn&, const QString& id) { queued << id; };
        hooks.urlSectionTitle = QStringLiteral("Formats");
        view = std::make_unique<BatchSetModelView>(projects, std::move(hooks));
        return *view;
    }
    // Searches the current panel by object name and by type, and gives nullptr when either does
    // not match. Sections are not push buttons, so they have to be asked for as QWidget.
    template <class W = QPushButton> W* child(const char* name) const {
        return view->findChild<W*>(QString::fromLatin1(name));
    }

    QStringList sectionsFor;
    QStringList calls;
    QStringList toasts;
    QStringList started;
    QStringList queued;
    // Declared last, so the panel is destroyed before the lists its hooks write to.
    std::unique_ptr<BatchSetModelView> view;
};

TEST_F(BatchSetModelViewTest, EachSelectionShowsItsSectionsAndButtons) {
    using K = ProjectFileKind;
    const RProject f1 = add(QStringLiteral("f1"), K::file);
    const RProject f2 = add(QStringLiteral("f2"), K::file);
    const RProject u1 = add(QStringLiteral("u1"), K::url);
    const RProject u2 = add(QStringLiteral("u2"), K::url, URLProjectState::downloaded);
    const RProject s1 = add(QStringLiteral("s1"), K::stream);
    // The flags say which parts must be present, and false means the part must be absent. One
    // project still to be downloaded is enough for the online section, while a live selection gets
    // the start button only when a project of another kind is in it.
    const struct {
        const char* name;
        QList<RProject> projects;
        bool start, translate, url, live;
    } cases[] = {
        {"files", {f1, f2, project}, true, false, false, false},
        {"online, one not downloaded", {u1, u2}, true, false, true, false},
        {"online, all downloaded", {u2, u2}, true, false, false, false},
        {"live only", {s1, s1}, false, false, false, true},
        {"live first, mixed", {s1, f1}, true, false, false, true},
    };
    for (const auto& c : cases) {
        // Building a panel already asks for the selector, so ids left from the previous case would
        // break the comparison below.
        sectionsFor.clear();
        panel(c.projects);
        EXPECT_EQ(child("batchStartButton") != nullptr, c.start) << c.name;
        EXPECT_NE(child("batchSetupButton"), nullptr) << c.name;
        EXPECT_EQ(child("batchTranslateButton") != nullptr, c.translate) << c.name;
        EXPECT_EQ(child<QWidget>("batchURLSection") != nullptr, c.url) << c.name;
        // A live first project shows its control panel, which this test
        // lends none of: no section, and never the selector.
        if (c.live) {
            EXPECT_EQ(child<QWidget>("batchLiveSection"), nullptr) << c.name;
            EXPECT_EQ(child<QWidget>("batchSettingsSection"), nullptr) << c.name;
            EXPECT_TRUE(sectionsFor.isEmpty()) << c.name;
        } else {
            // The selector is asked for exactly once, for the first project: the files case yields
            // f1 alone, though three are selected.
            EXPECT_EQ(sectionsFor, QStringList{c.projects.first().projectId}) << c.name;
        }
    }
    const QString header = panel({f1, f2, project}).findChild<QLabel*>("batchSetModelHeader")->text();
    // Laid out with its line spacing as rich text.
    EXPECT_TRUE(header.contains(Texts::textBatchChangeSelectedProjects() + " [3 projects]")) << header.toStdString();
}

TEST_F(BatchSetModelViewTest, ApplyCopiesTheFirstProjectsSettingsAndSaysSo) {
    const RProject f1 = add(QStringLiteral("f1"), ProjectFileKind::file);
    // The settings are changed in the store only; the fixture's own project keeps its old values,
    // which is why the panel below gets a freshly read copy.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.lang = QStringLiteral("ja");
            p.engine = TranscribeEngine::deepgram;
        });
    });
    panel({*ObjectStore::object<RProject>(project.projectId), f1});
    child("batchSetupButton")->click();
    // Read again from the store, because the local f1 still holds what it had before the click.
    const RProject copied = *ObjectStore::object<RProject>(QStringLiteral("f1"));
    EXPECT_EQ(copied.lang, "ja");
    EXPECT_EQ(copied.engine, TranscribeEngine::deepgram);
    // The toast says how many projects took the settings, and whose they were.
    EXPECT_EQ(toasts,
              QStringList{"✅ " + Texts::textBatchProjectParameterConfigurationCompleted() + "\n" +
                          Texts::counted("textNProjectsTookTheSettingsOf1", 1)
                              .arg(BatchSetModelVM::nameOf(*ObjectStore::object<RProject>(project.projectId)))});
    child("batchStartButton")->click();
    EXPECT_EQ(calls, QStringList{"start"});
}

TEST_F(BatchSetModelViewTest, TheOnlineSectionStoresItsKeywordsSetsUpAndDownloads) {
    const RProject u1 = add(QStringLiteral("u1"), ProjectFileKind::url);
    const RProject u2 = add(QStringLiteral("u2"), ProjectFileKind::url);
    const RProject done = add(QStringLiteral("u3"), ProjectFileKind::url, URLProjectState::downloaded);
    // Only u1 gets a format, and its note holds 480p. That makes u1 the one match for the keyword,
    // and leaves u2 and u3 without any.
    ObjectStore::write([&](WriteTxn& t) {
        RMediaFormat f;
        f.id = QStringLiteral("u1---22");
        f.projectId = u1.projectId;
        f.downId = QStringLiteral("22");
        f.formatNote = QStringLiteral("480p");
        t.add(f);
    });
    panel({u1, u2, done});
    EXPECT_EQ(child<QLineEdit>("batchURLKeyword")->text(), "720p");
    child<QLineEdit>("batchURLKeyword")->setText(QStringLiteral("480p"));
    child<QLineEdit>("batchSubLangKeyword")->setText(QStringLiteral("en"));
    // The keyword is stored as soon as the text changes, with no button pressed and no events run
    // in between.
    EXPECT_EQ(SettingsStore::read(SettingsKey::url_prefix_select), "480p");
    EXPECT_EQ(SettingsStore::read(SettingsKey::sublang_prefix_select), "en");

    // Set up now says which projects took the format and which have none holding the keyword.
    child("batchSetupNowButton")->click();
    // The project takes the downId of the matching format, 22, and not the format's own id
    // u1---22.
    EXPECT_EQ(ObjectStore::object<RProject>(u1.projectId)->urlStreamDownId, "22");
    // One project took the format and two did not, and u3 is counted among those although it is
    // downloaded already. The subtitle part is reported even with a count of 0.
    EXPECT_EQ(toasts,
              QStringList{"✅ " + MText::sysDone() + "\n" +
                          Texts::counted("textNProjectsTookTheDownloadFormatHolding1", 1).arg("480p") + " " +
                          Texts::counted("textNProjectsHaveNoFormatHolding1AndWereLeftAsTh", 2).arg("480p", "u2, u3") +
                          " " + Texts::counted("textNProjectsTookTheSubtitleLanguages1", 0).arg("en")});

    // Download says how many are to be downloaded and which were skipped.
    toasts.clear();
    child("batchDownloadButton")->click();
    // u1 finds no download running and is started; by then the hook reports one, so u2 is queued.
    // Together they make the 2 in the toast, and u3 is named as skipped.
    EXPECT_EQ(started, QStringList{"u1"});
    EXPECT_EQ(queued, QStringList{"u2"});
    EXPECT_EQ(toasts, QStringList{"✅ " + Texts::counted("textNProjectsAreToBeDownloaded", 2) + " " +
                                  Texts::counted("textNProjectsWereDownloadedAlreadyAndWereSkipped", 1).arg("u3")});

    // With no keyword at all nothing is changed, and the toast says why.
    toasts.clear();
    // Both keywords have to go: the warning is for the case where neither field holds one.
    child<QLineEdit>("batchURLKeyword")->clear();
    child<QLineEdit>("batchSubLangKeyword")->clear();
    child("batchSetupNowButton")->click();
    EXPECT_EQ(toasts, QStringList{"⚠️ " + Texts::textNoKeywordIsSetSoNoProjectWasChanged()});
}

TEST_F(BatchSetModelViewTest, ImportedSubtitlesOfferTheBatchTranslation) {
    QList<RProject> projects;
    for (const char* id : {"s1", "s2"}) {
        RProject p = add(QString::fromLatin1(id), ProjectFileKind::srt);
        // The task is added and linked in one transaction. The link is set on the local copy as
        // well, so the project appended to the list below already carries it.
        ObjectStore::write([&](WriteTxn& t) {
            RTask task;
            task.taskId = p.projectId + QStringLiteral("-import");
            task.engine = TranscribeEngine::importFromMedia;
            t.add(task);
            p.latestImportedSubTask = Link<RTask>(task.taskId);
            t.update(p);
        });
        projects << p;
    }
    // Without a row in any of them there is nothing to translate.
    panel(projects);
    EXPECT_EQ(child("batchTranslateButton"), nullptr);
    RSubtitle row;
    // A single row under the import task of the second project is enough to offer the button.
    row.projectId = QStringLiteral("s2");
    row.taskId = QStringLiteral("s2-import");
    row.text = QStringLiteral("hello");
    ObjectStore::write([&](WriteTxn& t) { t.add(row); });
    // The panel is built anew to look for rows again; the click then passes on both selected
    // projects, not just the one with a row.
    panel(projects);
    ASSERT_NE(child("batchTranslateButton"), nullptr);
    child("batchTranslateButton")->click();
    EXPECT_EQ(calls, QStringList{"translate 2"});
}

// Projects that get their rows while they are selected (a transcription that
// ends, an import): the panel shown before offers Batch Translate once the
// program's state changes, without the selection being made again.
TEST_F(BatchSetModelViewTest, RowsThatComeWhileSelectedOfferTheBatchTranslation) {
    QList<RProject> projects;
    for (const char* id : {"m1", "m2"})
        projects << add(QString::fromLatin1(id), ProjectFileKind::file);
    // The reference stays valid to the end because panel() is not called again; the changes have
    // to reach this very panel.
    BatchSetModelView& shown = panel(projects);
    shown.show();
    EXPECT_EQ(child("batchTranslateButton"), nullptr);
    shown.refreshRunQueue();
    EXPECT_EQ(child("batchTranslateButton"), nullptr) << "still no rows";
    // The second project's run ends: its task and rows are stored.
    ObjectStore::write([&](WriteTxn& t) {
        RTask task;
        task.taskId = QStringLiteral("m2-run");
        t.add(task);
        // The link is written to the store only. The copies the panel was built from still have no
        // task, so the button can appear only if the refresh looks the projects up again.
        t.modify<RProject>(QStringLiteral("m2"), [&](RProject& p) { p.latestTask = Link<RTask>(task.taskId); });
        RSubtitle row;
        row.projectId = QStringLiteral("m2");
        row.taskId = task.taskId;
        row.text = QStringLiteral("heard");
        t.add(row);
    });
    shown.refreshRunQueue();
    QPushButton* translate = child("batchTranslateButton");
    ASSERT_NE(translate, nullptr);
    // A widget added to a parent that is already shown stays hidden until it is shown itself, so
    // finding the button is not enough.
    EXPECT_TRUE(translate->isVisibleTo(&shown));
    translate->click();
    EXPECT_EQ(calls, QStringList{"translate 2"});
    shown.refreshRunQueue();
    // A further refresh must not add a second button beside the first.
    EXPECT_EQ(shown.findChildren<QPushButton*>(QStringLiteral("batchTranslateButton")).size(), 1);
}

} // namespace
