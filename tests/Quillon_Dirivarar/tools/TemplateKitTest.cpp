// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/pipeline/PostRunRows.h"

#include "tools/TemplateDBHelper.h"
#include "tools/TemplateKit.h"
#include "tools/TemplateRecords.h"

#include "data/RTemplate.h"
#include "pipeline/ProjectKit.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Checks how a project and its rows become a template context, how that context renders, and how
// stored templates are looked up, rendered and written into a folder. TemplateKit does the first
// two steps: makeContext builds the dictionary and render fills the text from it. TemplateDBHelper
// adds the store and the file system on top, so its tests save a template by id before using it.
// Project values held by a test are copies, and one must be read again with project("p") after
// update to see the change.
class TemplateKitTest : public PostRunTest {
protected:
    // Renders the text over the project and the given rows.
    static QString render(const QString& text, const RProject& p, const QList<RSubtitle>& rows) {
        return TemplateKit::render(text, TemplateKit::makeContext(p, rows));
    }

    // Storing under an id already in use replaces the template, which the export test relies on to
    // swap a working one for a failing one.
    static void storeTemplate(const QString& id, const QString& content, const QString& suffix) {
        RTemplate t;
        t.id = id;
        t.content = content;
        t.suffix = suffix;
        ObjectStore::write([&](WriteTxn& txn) { txn.put(t); });
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(TemplateKitTest, ContextWithoutRowsStillListsTheProjectsOwnRows) {
    // The row list handed to makeContext feeds the top-level keys, while each entry of projects
    // reads its own stored rows. An empty list therefore gives 0 and 0 at the top and 2 rows
    // ending at 2500 below.
    const RProject p = projectWithRows({{"one", 0, 1000}, {"two", 1000, 2500}});
    EXPECT_EQ(render("[{{ subtitles.count }}|{{ durationSegLatest }}|{% if speakers %}speakers{% endif %}]"
                     "{% for q in projects %}{{ q.subtitles.count }}:{{ q.durationSegLatest }}:"
                     "{% for st in q.subtitles %}{{ st.idx1 }}{{ st.text }}{% endfor %}{% endfor %}",
                     p, {}),
              "[0|0|]2:2500:1one2two");
    // renderText takes no rows, so its count is 0 although the project has two.
    EXPECT_EQ(TemplateKit::renderText("{{ subtitles.count }} {{ projectName }}", p), "0 p");
}

TEST_F(TemplateKitTest, ContextKeysFollowTheProjectsFields) {
    const RProject p = projectWithRows({{"a", 0, 1}, {"b", 1, 2}, {"c", 2, 3}, {"d", 3, 95999}});
    QList<RSubtitle> rows = ProjectKit::sortedSubtitles(p);
    // The speakers are set on the copies and not stored, so the result comes from the rows passed
    // in. B, A, B and an empty name become "A,B": sorted, without repeats or blanks.
    const char* speakers[] = {"B", "A", "B", ""};
    for (int i = 0; i < 4; ++i)
        rows[i].speaker = QString::fromLatin1(speakers[i]);
    EXPECT_EQ(render("{{ speakers|join:\",\" }}|{{ durationSegLatest }}", p, rows), "A,B|95999");

    // An audio length of 1500 gives durationSecond 2, rounded, and durationSecondOld 1, truncated;
    // 1499 gives 1 for both. A height of 720.5 prints as 720, yet the aspect divides by the full
    // value: 1280 / 720.5 = 1.7765. Without a size the aspect falls back to 1, an integer at the
    // top and a double in projects. Sizes and rates that are not finite turn into 0 where an
    // integer is printed.
    const struct {
        double width, height, fps;
        qint64 audioLen;
        const char* expected;
    } cases[] = {
        {1920, 1080, 25, 1500, "1920x1080 1.7777777777777777/1.7777777777777777 2/1 25.00/25"},
        {0, 0, 29.97, 1499, "0x0 1/1.0 1/1 29.97/30"},
        {1280, 720.5, 23.976, 61500, "1280x720 1.7765440666204024/1.7765440666204024 62/61 23.98/24"},
        {std::nan(""), std::numeric_limits<double>::infinity(), std::nan(""), 0, "0x0 nan/nan 0/0 nan/0"},
    };
    // Sizes and rates that no stored project can hold (not finite) still give a context.
    for (const auto& c : cases) {
        RProject q = p;
        q.videoWidth = c.width;
        q.videoHeight = c.height;
        q.videoFps = c.fps;
        q.audioLen = c.audioLen;
        EXPECT_EQ(render("{{ videoWidth }}x{{ videoHeight }} {{ videoAspect }}/{{ projects.first.videoAspect }} "
                         "{{ durationSecond }}/{{ durationSecondOld }} {{ fps }}/{{ fpsInt }}",
                         q, rows),
                  QString::fromLatin1(c.expected))
            << c.expected;
    }

    // The batch of joined rows takes its duration from the last row, seconds truncated.
    RTemplate batch;
    batch.content = "{{ duration }} {{ durationSecond }}";
    // The last row ends at 95999, and 95.999 seconds become 95, where rounding would give 96.
    EXPECT_EQ(TemplateKit::renderForBatchExport(batch, p, rows, true), "95999 95");
    EXPECT_EQ(TemplateKit::renderForBatchExport(batch, p, rows, false), "2000 2");
}

TEST_F(TemplateKitTest, AddressesAreDecodedAndAGivenFileReplacesTheProjects) {
    const RProject p = projectWithRows({}, [](RProject& stored) {
        stored.fileName = "clip one.mp4";
        stored.fileUrl = "file:///tmp/media/clip%20one.mp4";
    });
    const QString keys = "{{ filePath }}|{{ fileUrl }}|{{ fileName }}|{{ projectName }}";
    // Both address keys are percent-decoded, so the fileUrl key is text for reading, with a plain
    // space in it.
    EXPECT_EQ(render(keys, p, {}), "/tmp/media/clip one.mp4|file:///tmp/media/clip one.mp4|clip one.mp4|clip one");
    // The given file takes over the path, address and name, but projectName still comes from the
    // project.
    EXPECT_EQ(TemplateKit::render(keys, TemplateKit::makeContext(p, {}, std::nullopt, QString("t"),
                                                                 QUrl("file:///notes/Talk%20notes.md"))),
              "/notes/Talk notes.md|file:///notes/Talk notes.md|Talk notes.md|clip one");

    update("p", [](RProject& stored) { stored.fileUrl = "not an address"; });
    // An address that does not parse to a file leaves both address keys empty, while the names,
    // taken from fileName, survive.
    EXPECT_EQ(render(keys, project("p"), {}), "||clip one.mp4|clip one");

    RSubtitle single;
    single.text = "alone";
    single.speaker = "S";
    // With a single row given, st is available outside a loop: index 0, marked as a new speaker,
    // its speaker printed as "S: ". The separate text argument fills the text key and not st.text.
    EXPECT_EQ(TemplateKit::render("{{ st.idx }}{{ st.isNewSpeaker }}{{ st.speakers }}{{ st.text }} {{ text }}",
                                  TemplateKit::makeContext(p, {}, single, QString("given"))),
              "0trueS: alone given");
}

TEST_F(TemplateKitTest, ProjectsContextHoldsOnlyTheProjects) {
    projectWithRows({{"one", 0, 1000}});
    RProject other = addReadyProject("q");
    RTemplate t;
    t.content = "{{ projectName }}{% for q in projects %}[{{ q.projectName }} {{ q.subtitles.count }}]{% endfor %}";
    EXPECT_EQ(TemplateKit::renderForProjects(t, {project("p"), other}), "[p 1][q 0]");
    // One key, projects; the fields of a single project are absent, so projectName at the start of
    // the template above prints nothing.
    EXPECT_EQ(TemplateKit::makeProjectsContext({other}).size(), 1u);
}

TEST_F(TemplateKitTest, StoredTemplatesRenderOrGiveNothing) {
    const RProject p = projectWithRows({{"one", 0, 1000}, {"two", 1000, 2000}});
    storeTemplate("sys-1", "{% for st in subtitles %}{{ st.idx1 }} {{ st.t0f1 }} {{ st.text }}\n{% endfor %}", "txt");
    storeTemplate("broken", "{% for st in subtitles %}", "txt");
    EXPECT_EQ(TemplateDBHelper::renderTemplate(p, "sys-1"), "1 00:00:00,000 one\n2 00:00:01,000 two\n");
    // An unknown id and a template that fails both give an empty text, so a caller of
    // renderTemplate cannot tell them apart. exportTemplateToFolder does: it returns no path for
    // the first and throws for the second.
    EXPECT_EQ(TemplateDBHelper::renderTemplate(p, "missing"), "");
    EXPECT_EQ(TemplateDBHelper::renderTemplate(p, "broken"), "");
}

TEST_F(TemplateKitTest, ExportIntoAFolderReplacesAnEarlierFileOnlyWithACompleteOne) {
    const RProject p =
        projectWithRows({{"one", 0, 1000}}, [](RProject& stored) { stored.fileName = "clip.final.mp4"; });
    storeTemplate("md", "# {{ projectName }}\n{% for st in subtitles %}{{ st.text }}{% endfor %}", "md");
    storeTemplate("pdf", "{{ projectName }}", "pdf");
    // The test does not create this folder; the export has to.
    const QString folder = m_dir.filePath("exports");

    const auto written = TemplateDBHelper::exportTemplateToFolder(p, "md", folder);
    ASSERT_TRUE(written);
    // Just the last extension is dropped: clip.final.mp4 becomes clip.final and then takes the
    // template's suffix.
    EXPECT_EQ(*written, QDir(folder).filePath("clip.final.md"));
    EXPECT_EQ(contents(*written), "# clip.final\none");
    // The pdf suffix selects a real PDF document, recognised by its header, instead of the
    // rendered text as it is.
    EXPECT_TRUE(contents(*TemplateDBHelper::exportTemplateToFolder(p, "pdf", folder)).startsWith("%PDF"));

    // A template that fails says why and leaves the earlier export as it was.
    storeTemplate("md", "{{ 1|add }}", "md");
    try {
        TemplateDBHelper::exportTemplateToFolder(p, "md", folder);
        ADD_FAILURE() << "a failed render was reported as written";
    } catch (const DomainError& error) {
        EXPECT_EQ(error.domain(), TemplateDBHelper::kErrorDomain);
        EXPECT_TRUE(error.localizedDescription().contains(Texts::textMultipleTagMustBeCalled()));
    }
    EXPECT_EQ(contents(*written), "# clip.final\none");
    // The md and the pdf file. Hidden files are counted too, so a temporary file left by the
    // failed export would show up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);

    EXPECT_FALSE(TemplateDBHelper::exportTemplateToFolder(p, "missing", folder));

    // A file name never leads out of the folder.
    update("p", [](RProject& stored) { stored.fileName = "../../escape.mp4"; });
    // Puts back a template that renders, so the export reaches the point where the file name
    // matters.
    storeTemplate("md", "x", "md");
    EXPECT_EQ(QFileInfo(*TemplateDBHelper::exportTemplateToFolder(project("p"), "md", folder)).absolutePath(),
              QFileInfo(folder).absoluteFilePath());
}

// Loops in loops end with the step limit's error and text written without end
// with the output limit's, at their place in the template, also for a stored
// template exported into a folder; a long transcript stays far inside both.
TEST_F(TemplateKitTest, EveryRenderIsBoundedInStepsAndOutput) {
    // The first for tag fills columns 1 to 25, which puts the inner loop at column 26, the place
    // named in the export error below.
    const QString endless = "{% for i in 1...999999 %}{% for j in 1...999999 %}{% endfor %}{% endfor %}done";
    // Each inner pass writes 49 characters, a line break and 48 digits and letters. 684784 passes
    // write 33554416 and the next one crosses 33554432, so the output limit is reached before the
    // step limit.
    const QString flood = "{% for i in 1...999999 %}{% for j in 1...999999 %}"
                          "\n0123456789abcdef0123456789abcdef0123456789abcdef"
                          "{% endfor %}{% endfor %}";
    const QString tooLong = "render too long: the template did not finish within 5000000 steps";
    const QString tooLarge = "render too large: the template wrote more than 33554432 characters";
    for (const auto& [text, reason, line] : {std::tuple(endless, tooLong, 1), std::tuple(flood, tooLarge, 1)}) {
        try {
            TemplateKit::render(text, {});
            ADD_FAILURE() << "the render was not cut: " << text.toStdString();
        } catch (const Template::Error& error) {
            EXPECT_EQ(error.reason(), reason);
            EXPECT_EQ(error.line(), line);
        }
    }

    // A long transcript through the built-in SRT template.
    QList<Row> rows;
    for (int i = 0; i < 5000; ++i)
        rows.append(
            {QString("row %1 of a long talk, with a sentence of ordinary length").arg(i), i * 1000, i * 1000 + 900});
    const RProject p = projectWithRows(rows);
    const QString srt = render(TemplateDBHelper::resourceText("sys-2"), p, ProjectKit::sortedSubtitles(p));
    // Finding the last of the 5000 rows shows that the render ran to its end.
    EXPECT_TRUE(srt.contains("row 4999 of a long talk")) << srt.right(200).toStdString();

    storeTemplate("loop", endless, "txt");
    try {
        TemplateDBHelper::exportTemplateToFolder(p, "loop", m_dir.filePath("exports"));
        ADD_FAILURE() << "a cut render was reported as written";
    } catch (const DomainError& error) {
        // The stored export reports the same reason as the direct render, with the line and column
        // added to the text.
        EXPECT_EQ(error.localizedDescription(), tooLong + " (line 1, column 26)");
    }
}

TEST_F(TemplateKitTest, AFolderThatCannotBeWrittenGivesTheSaveError) {
    const RProject p = projectWithRows({{"one", 0, 1000}});
    storeTemplate("txt", "text", "txt");
    // An ordinary file stands where a parent folder would have to be, so the folder cannot be
    // created whatever rights the test runs with.
    QFile blocker(m_dir.filePath("file-not-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(TemplateDBHelper::exportTemplateToFolder(p, "txt", blocker.fileName() + "/sub"), DomainError);
}

} // namespace
