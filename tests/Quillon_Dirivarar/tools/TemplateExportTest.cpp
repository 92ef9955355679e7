// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/pipeline/PostRunRows.h"
#include "RecordingExportPort.h"
#include "pipeline/ProjectKit.h"

#include "tools/TemplateExport.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>

namespace {

// Exports templates through TemplateExport with a recording port in place of the dialogs, the
// clipboard and the notices, then checks what the port was asked and what landed on disk. The
// fixture holds a project of three one-second rows, the row lists handed to the export, and the
// port. A test sets the port's answers (savePath, folder), calls the export, and compares the
// recorded lists. Those lists grow from run to run, so a later run is checked after clearing a
// list or by counting the entries of both runs.
class TemplateExportTest : public PostRunTest {
protected:
    TemplateExportTest() {
        // The latest export folder is a stored setting. Clearing it lets the first folder question
        // be recorded as "folder:" with nothing after the colon.
        SettingsStore::write(SettingsKey::latest_export_template_folder, std::optional<QUrl>());
        project = projectWithRows({{"one", 0, 1000}, {"two", 1000, 2000}, {"three", 2000, 3000}},
                                  [](RProject& r) { r.fileName = "talk.mp4"; });
        rows.all = ProjectKit::sortedSubtitles(project);
        rows.selectedOrAll = rows.all;
    }

    // The stored template and the returned one are separate copies. Tests change fields of the
    // returned one without storing it again, and the export follows those changes.
    static RTemplate templateOf(const QString& content, RTemplateOutputType type = RTemplateOutputType::file) {
        RTemplate t;
        t.id = "t";
        t.menuName = "Mine";
        t.suffix = "txt";
        t.mOrder = 4;
        t.content = content;
        t.outputType = type;
        ObjectStore::write([&](WriteTxn& txn) { txn.put(t); });
        return t;
    }
    // Without a type the template's own outputType decides the delivery; a given type overrides
    // it. A successful test render comes back as the value, while the other deliveries are seen
    // through the port.
    std::optional<TemplateExport::TestResult> run(const RTemplate& t,
                                                  std::optional<RTemplateOutputType> type = std::nullopt) {
        return TemplateExport::exportWithTemplate(t, type, project, rows, port);
    }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        // The marker text keeps a file that does not exist apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void makeThumbnail(const QString& name) {
        QFile file(QDir(project.thumbnailsFolder()).filePath(name));
        // A fatal assertion leaves this helper but not the calling test, which would go on without
        // the thumbnail.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png:" + name.toUtf8());
    }

    RProject project;
    TemplateExport::Rows rows;
    RecordingExportPort port;
};

const QString kTexts = "{% for st in subtitles %}{{ st.text }},{% endfor %}";

TEST_F(TemplateExportTest, DeliversByOutputTypeOverTheRowsItsApplyWithNames) {
    rows.all[1].erased = true;
    // The two lists now differ, so the output shows which one was used: "one,three," comes from
    // all rows with the erased second one skipped, "three," from the selection.
    rows.selectedOrAll = {rows.all[2]};
    RTemplate t = templateOf(kTexts);

    const auto test = run(t, RTemplateOutputType::testResult);
    ASSERT_TRUE(test);
    EXPECT_EQ(test->text, "one,three,");
    EXPECT_EQ(test->suffix, "txt");
    // The template's mOrder, set to 4 by templateOf.
    EXPECT_EQ(test->fromTab, 4);
    EXPECT_EQ(port.events, QStringList{"Test Template"});

    t.applyWith = RTemplateApplyWith::selected;
    t.outputType = RTemplateOutputType::clipboard;
    EXPECT_FALSE(run(t));
    EXPECT_EQ(port.clipboard, QStringList{"three,"});
    EXPECT_EQ(port.toasts, QStringList{MText::sysCopyToClipboardDone()});

    // A file goes through the save dialog under the template's own name pattern.
    t.outputType = RTemplateOutputType::file;
    t.customFileName = true;
    t.fileName = "{{ projectName }}-notes";
    port.savePath = m_dir.filePath("saved.txt");
    run(t);
    // The media name talk.mp4 loses its extension to become projectName, the pattern adds
    // "-notes", and the template's suffix ends the name.
    EXPECT_EQ(port.asked, QStringList{"save:talk-notes.txt"});
    EXPECT_EQ(contents(*port.savePath), "three,");
    EXPECT_EQ(port.revealed, QStringList{*port.savePath});
    EXPECT_TRUE(port.events.contains("Custom Export|txt,Mine"));

    // A name pattern that fails falls back to the media name; a cancelled dialog writes nothing.
    t.fileName = "{{ 1|add }}";
    port.savePath.reset();
    port.asked.clear();
    run(t);
    EXPECT_EQ(port.asked, QStringList{"save:talk.txt"});
}

TEST_F(TemplateExportTest, ARenderThatFailsIsShownAndDeliversNothing) {
    const RTemplate t = templateOf("{% for st in subtitles %}", RTemplateOutputType::clipboard);
    EXPECT_FALSE(run(t, RTemplateOutputType::testResult));
    run(t);
    // One error for each of the two runs: the failure is shown for a test render and for a real
    // delivery alike. The second run adds no event and leaves the clipboard alone.
    ASSERT_EQ(port.errors.size(), 2);
    EXPECT_TRUE(port.errors[0].contains("endfor")) << port.errors[0].toStdString();
    EXPECT_TRUE(port.clipboard.isEmpty());
    EXPECT_EQ(port.events, QStringList{"Test Template"});
}

// The template editor's test of a template with loops in loops ends, and
// the user is told which template stopped where.
TEST_F(TemplateExportTest, ARunawayTestRenderEndsWithTheLimitsError) {
    const RTemplate t = templateOf("{{ projectName }}\n{% for i in 1...999999 %}{% for j in 1...999999 %}"
                                   "{% endfor %}{% endfor %}done");
    EXPECT_FALSE(run(t, RTemplateOutputType::testResult));
    EXPECT_EQ(port.errors, QStringList{"Template \"Mine\": render too long: the template did not finish within "
                                       "5000000 steps (line 2, column 26)"});
    EXPECT_TRUE(port.asked.isEmpty());
}

TEST_F(TemplateExportTest, ThumbnailsTheTextNamesAreCopiedOnceAndOnlyIntoTheFolder) {
    makeThumbnail("00_00_00_000.png");
    makeThumbnail("00_00_01_000.png");
    // This file exists in the thumbnails folder, so when the paths below fail to copy it, the
    // reason is where they lead and not a source that is absent.
    makeThumbnail("secret.png");
    const QString folder = m_dir.filePath("export");
    QDir().mkpath(folder);
    const RTemplate t =
        templateOf("{% for st in subtitles %}![](./_images/{{ st.thumbnail }})\n{% endfor %}"
                   "![x](./_images/00_00_00_000.png) <img src=\"./_images/00_00_01_000.png\"> <IMG alt=a "
                   "SRC='_images/00_00_01_000.PNG'>"
                   "![](../escape/secret.png) ![](/tmp/secret.png) ![](a/../../secret.png) ![](missing.png)",
                   RTemplateOutputType::file);
    port.folder = folder;
    run(t);
    EXPECT_EQ(port.asked, QStringList{"folder:"});
    // The 30 characters are 4 of "![](", 10 of "./_images/" and 16 of the first row's thumbnail
    // name. The text keeps its references as written.
    EXPECT_EQ(contents(QDir(folder).filePath("talk.txt")).left(30), "![](./_images/00_00_00_000.png");
    EXPECT_EQ(contents(QDir(folder).filePath("_images/00_00_00_000.png")), "png:00_00_00_000.png");
    EXPECT_EQ(contents(QDir(folder).filePath("_images/00_00_01_000.png")), "png:00_00_01_000.png");
    // Two files, although the text refers to both thumbnails repeatedly, in Markdown and in img
    // tags.
    EXPECT_EQ(QDir(folder + "/_images").entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(QFile::exists(m_dir.filePath("escape/secret.png")));
    EXPECT_FALSE(QFile::exists("/tmp/secret.png"));
    EXPECT_EQ(port.revealed, QStringList{QDir(folder).filePath("talk.txt")});
    EXPECT_TRUE(port.errors.isEmpty());

    // The next such export starts in the same folder.
    port.folder.reset();
    port.asked.clear();
    // With no folder to return, this run stands for a cancelled dialog; it still records the
    // folder it was offered.
    run(t);
    EXPECT_EQ(port.asked, QStringList{"folder:" + folder});
}

TEST_F(TemplateExportTest, ReferencesAndTheirPlacesInTheFolder) {
    const auto refs = TemplateExport::imageReferences("![a](./_images/x.png) ![b](./_images/x.png) <img "
                                                      "src=\"./_images/x.png\"> <img class=c src='y.JPEG'> ![](z.txt)");
    // Five references give two entries: x.png is named three times and kept once, and z.txt has no
    // image extension. The upper-case JPEG counts, and order follows first appearance.
    ASSERT_EQ(refs.size(), 2);
    EXPECT_EQ(refs[0].path, "./_images/x.png");
    EXPECT_EQ(refs[0].fileName, "x.png");
    EXPECT_EQ(refs[1].path, "y.JPEG");

    const QString folder = m_dir.filePath("dest");
    QDir().mkpath(folder);
    // The link lies inside the folder but points to its parent, so "outside/a.png" looks contained
    // as text and is refused because of where it leads.
    QFile::link(m_dir.path(), folder + "/outside");
    // "a/../b.png" would end inside the folder and is still refused, so a parent step is enough to
    // reject a path. The last two cases name no file.
    const std::pair<const char*, bool> cases[] = {
        {"./_images/a.png", true},
        {"a.png", true},
        {"deep/er/a.png", true},
        {"../a.png", false},
        {"/etc/a.png", false},
        {"a/../../a.png", false},
        {"a/../b.png", false},
        {"file:/a.png", false},
        {"outside/a.png", false},
        {"", false},
        {"./", false},
    };
    for (const auto& [path, accepted] : cases) {
        const auto destination = TemplateExport::destinationInFolder(folder, QString::fromUtf8(path));
        EXPECT_EQ(destination.has_value(), accepted) << path;
        if (destination) {
            EXPECT_TRUE(destination->startsWith(folder + "/")) << destination->toStdString();
        }
    }
}

TEST_F(TemplateExportTest, TheThumbnailPageNeedsThumbnailsFirst) {
    // No row is marked as having a thumbnail yet, so the export throws before it asks for a
    // folder.
    EXPECT_THROW(TemplateExport::exportThumbnailHTML(project, rows.all, port), DomainError);
    EXPECT_TRUE(port.asked.isEmpty());

    // The page needs the row's flag, and the copy needs the image file, so the test sets up both.
    rows.all[0].thumbnail = true;
    makeThumbnail("00_00_00_000.png");
    port.folder = m_dir.filePath("page");
    QDir().mkpath(*port.folder);
    TemplateExport::exportThumbnailHTML(project, rows.all, port);
    const QByteArray page = contents(QDir(*port.folder).filePath("talk.html"));
    EXPECT_TRUE(page.contains("<img src=\"./_images/00_00_00_000.png\"")) << page.toStdString();
    EXPECT_EQ(contents(QDir(*port.folder).filePath("_images/00_00_00_000.png")), "png:00_00_00_000.png");
}

} // namespace
