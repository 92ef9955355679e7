// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitsFixture.h"

#include "editor/kits/ExportKit_Editor.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "subtitles/SubtitlesCoder.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A failed open is a non-fatal EXPECT, so the test goes on with empty text and the comparison that
// follows fails too. The file is opened without the Text flag, so a CRLF ending would show up as a
// difference.
QString readText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Each test hands rows to ExportKit and compares the produced text character by character, so
// numbering, blank lines and trailing newlines are all pinned. What varies between tests is the
// settings, the task flags and the rows passed in.
class EditorSrtTexts : public KitsTest {
protected:
    void SetUp() override {
        // The base opens the store and fills m_task and m_project, which addRows needs.
        KitsTest::SetUp();
        // The second row has no translation on purpose: it shows what each layout does when one of
        // the two texts is missing.
        m_rows = addRows({{1000, 2000, "Hello", "Hallo"}, {2000, 3500, "World", ""}});
        // Set after addRows has written the rows and not written again, so the speaker reaches
        // ExportKit through m_rows alone.
        m_rows[0].speaker = QStringLiteral("Ann");
    }
    QList<RSubtitle> m_rows;
};

TEST_F(EditorSrtTexts, PreviewSrtFollowsTheLayout) {
    struct Case {
        PlayerSubtitleLayout layout;
        QString text;
    };
    // Times come from milliseconds, so 3500 becomes 00:00:03,500. The speaker is put before both
    // texts of a cue. A blank line separates cues and nothing follows the last one, and World
    // appears once even in the bilingual layouts.
    const Case cases[] = {
        {PlayerSubtitleLayout::bottomSrcTrans,
         "1\n00:00:01,000 --> 00:00:02,000\nAnn: Hello\nAnn: Hallo\n\n2\n00:00:02,000 --> 00:00:03,500\nWorld"},
        {PlayerSubtitleLayout::bottomTransSrc,
         "1\n00:00:01,000 --> 00:00:02,000\nAnn: Hallo\nAnn: Hello\n\n2\n00:00:02,000 --> 00:00:03,500\nWorld"},
        {PlayerSubtitleLayout::bottomSrc,
         "1\n00:00:01,000 --> 00:00:02,000\nAnn: Hello\n\n2\n00:00:02,000 --> 00:00:03,500\nWorld"},
        // A row not yet translated keeps its source text, so the cue is not cut short.
        {PlayerSubtitleLayout::bottomTrans,
         "1\n00:00:01,000 --> 00:00:02,000\nAnn: Hallo\n\n2\n00:00:02,000 --> 00:00:03,500\nWorld"},
    };
    for (const Case& c : cases) {
        SettingsStore::write(SettingsKey::player_subtitle_layout, c.layout);
        // The file name is the same for each layout, so the export must replace older content and
        // read the setting anew on each call.
        const QString path = ExportKit::exportPreviewSubtitleFiles(m_task, m_project, m_rows,
                                                                   SubtitleExportTarget::preview, std::nullopt);
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("sub1.srt"));
        EXPECT_EQ(readText(path), c.text) << int(c.layout);
    }
}

TEST_F(EditorSrtTexts, PreviewWithoutRowsIsThePlaceholderCue) {
    auto erased = m_rows;
    for (auto& r : erased)
        r.erased = true;
    // Erased rows count as no rows: a list holding nothing else gives the same placeholder cue as
    // an empty list.
    for (const auto& rows : {QList<RSubtitle>{}, erased}) {
        const QString path =
            ExportKit::exportPreviewSubtitleFiles(m_task, m_project, rows, SubtitleExportTarget::preview, std::nullopt);
        EXPECT_EQ(readText(path), ExportKit::kPlaceholderCue);
    }
}

TEST_F(EditorSrtTexts, AssPreviewAndGivenDestination) {
    SettingsStore::write(SettingsKey::previewer_subtitle_style, PreviewerSubtitleStyle::ass);
    const QString ass =
        ExportKit::exportPreviewSubtitleFiles(m_task, m_project, m_rows, SubtitleExportTarget::preview, std::nullopt);
    EXPECT_EQ(QFileInfo(ass).fileName(), QStringLiteral("ass1.ass"));
    const QString script = readText(ass);
    // The layout setting is untouched here, and the ORI line carries the translation while TRA
    // carries the source. Times have centiseconds, so 3500 ms ends as 0:00:03.50.
    EXPECT_TRUE(script.contains("Dialogue: 0,0:00:01.00,0:00:02.00,ORI,,0,0,0,,Ann: Hallo\n"
                                "Dialogue: 1,0:00:01.00,0:00:02.00,TRA,,0,0,0,,Ann: Hello"))
        << script.toStdString();
    EXPECT_TRUE(script.endsWith("Dialogue: 0,0:00:02.00,0:00:03.50,ORI,,0,0,0,,World")) << script.toStdString();

    // Removed so that the last check can tell whether the export to a given path writes the
    // default file again.
    QFile::remove(ass);
    const QString given = m_dir.filePath(QStringLiteral("live.srt"));
    // The ASS style is still set, yet the given file receives SRT cues, and the path handed in is
    // the path returned.
    EXPECT_EQ(ExportKit::exportPreviewSubtitleFiles(m_task, m_project, m_rows, SubtitleExportTarget::preview, given),
              given);
    EXPECT_TRUE(readText(given).startsWith(QStringLiteral("1\n00:00:01,000 --> ")));
    EXPECT_FALSE(QFileInfo::exists(ass));
}

TEST_F(EditorSrtTexts, SaveAndMailTexts) {
    RTask bilingual = m_task;
    bilingual.showText1 = true;
    // Eight newlines are four for the first cue (number, times, two texts), one blank line and
    // three for the second cue. A missing translation therefore adds no empty line.
    EXPECT_EQ(ExportKit::saveSrtText(bilingual, m_rows, SubtitleExportTarget::file, false).count(u'\n'), 8);
    // With this task the last argument picks the text: false gives the source, true the
    // translation. Unlike the preview, the saved text ends with a newline.
    EXPECT_EQ(ExportKit::saveSrtText(m_task, m_rows, SubtitleExportTarget::file, false),
              "1\n00:00:01,000 --> 00:00:02,000\nAnn: Hello\n\n2\n00:00:02,000 --> 00:00:03,500\nWorld\n");
    EXPECT_EQ(ExportKit::saveSrtText(m_task, m_rows.mid(0, 1), SubtitleExportTarget::file, true),
              "1\n00:00:01,000 --> 00:00:02,000\nAnn: Hallo\n");

    // Two kinds of empty differ: a project without a latest task gives the placeholder cue, while
    // a task whose rows are gone gives an empty string.
    EXPECT_EQ(ExportKit::projectSrtText(m_project, SubtitleExportTarget::file), ExportKit::kPlaceholderCue);
    RProject withTask = m_project;
    withTask.latestTask = Link<RTask>(m_task.taskId);
    EXPECT_TRUE(ExportKit::projectSrtText(withTask, SubtitleExportTarget::file).startsWith("1\n00:00:01,000"));
    ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
    EXPECT_EQ(ExportKit::projectSrtText(withTask, SubtitleExportTarget::file), QString());
}

TEST_F(EditorSrtTexts, BlocksAndLines) {
    QStringList blocks;
    qint64 counter = 5;
    // The counter holds the last number used and is advanced in place: from 5, the two rows become
    // 6 and 7. This call leaves the speaker out of the block.
    ExportKit::appendSrtBlocks(m_rows, counter, false, std::nullopt, false, SubtitleExportTarget::file, 20, blocks);
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(blocks.first(), "6\n00:00:01,000 --> 00:00:02,000\nHello");

    // appendTextLine still writes the speaker with this setting on.
    SettingsStore::write(SettingsKey::subtitle_hide_speaker, true);
    QStringList lines;
    ExportKit::appendTextLine(m_rows[0], lines, m_task);
    ExportKit::appendTextLine(m_rows[1], lines, m_task);
    EXPECT_EQ(lines, QStringList({"Ann: Hello", "World"}));
}

TEST_F(EditorSrtTexts, CopyContinuesTheTaskNumberingAndReadsBack) {
    // Drops the rows from SetUp, since addRows starts its oids at 1 again and the two sets would
    // overlap.
    ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
    QList<RowSpec> specs;
    for (int i = 0; i < 10; ++i)
        specs.append({i * 1000, i * 1000 + 900, QStringLiteral("row %1").arg(i + 1)});
    auto rows = addRows(specs);
    rows[3].speaker = QStringLiteral("Ann");
    rows[5].erased = true;
    // The first copied row takes its place in the task, 4, and the rest count on from there. Row 6
    // is erased and uses no number, so row 7 becomes cue 5.
    const QString copy = ExportKit::copyRowsSrtText(m_task, rows, {rows[3], rows[5], rows[6]});
    EXPECT_EQ(copy, "4\n00:00:03,000 --> 00:00:03,900\nAnn: row 4\n\n5\n00:00:06,000 --> 00:00:06,900\nrow 7");

    const Subtitles pasted = Subtitles::Coder::SRT().decode(copy);
    ASSERT_EQ(pasted.cues.size(), 2u);
    EXPECT_EQ(pasted.cues[0].position, 4);
    EXPECT_EQ(pasted.cues[1].position, 5);
    EXPECT_EQ(pasted.cues[1].startTime.timeInMillisecond, 6000u);
    EXPECT_EQ(pasted.cues[1].text, QStringLiteral("row 7"));

    EXPECT_EQ(ExportKit::copyRowsSrtText(m_task, rows, {rows[5]}), QString());
    EXPECT_TRUE(ExportKit::copyRowsSrtText(m_task, rows, rows).startsWith("1\n"));
}
