// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/ExportKit.h"
#include "subtitles/ChapterKit.h"
#include "subtitles/SubtitlesCoder.h"

#include "data/MDBHelper.h"
#include "data/RChapter.h"
#include "data/RFile.h"
#include "data/RModel.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "velkkit/DomainError.h"

#include "QStringPrinting.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the SRT, ASS and chapter exports and compares what they write with golden files or literal
// texts. The fixture's SetUp opens a new store in a temporary directory, fills it with one
// project, one task and six rows, and resets the settings before a test body runs. The tests then
// export to a file, read it back with readText and compare the text, or decode it again as SRT.
// Store and settings are reached through static calls, so a test that changes a setting and goes
// on puts it back first. The two tests at the end use no fixture: they check line wrapping and row
// order on values in memory.
QString readText(const QString& path) {
    QFile file(path);
    // A non-fatal check, because gtest's ASSERT macros need a function that returns void. If the
    // file does not open, readAll gives nothing and the caller goes on with an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The fixture directory is a macro joined to "/" while compiling, so it has to expand to a string
// literal.
QString golden(const char* name) {
    return readText(QStringLiteral(QUILLON_SUBTITLE_FIXTURES "/") + QLatin1String(name));
}

// A bilingual task with speakers, a CJK row, an erased row, a row far past
// 100 hours and row text that looks like ASS markup.
class ExportKitTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // directory for its store.
        ASSERT_TRUE(m_dir.isValid());
        // The database lies in this fixture object's own directory. gtest builds a new object for
        // each test, so rows never carry over from one test to the next.
        ObjectStore::configure(MDBHelper::configuration(m_dir.filePath(QStringLiteral("store.sqlite"))));
        ObjectStore::open();

        m_project.projectId = QStringLiteral("p1");
        m_project.videoWidth = 1920;
        m_project.videoHeight = 1080;
        m_task.taskId = QStringLiteral("t1");
        // The project refers to its task by id alone, so the id must be set before the link is
        // made.
        m_project.latestTask = Link<RTask>(m_task.taskId);
        struct Row {
            // Milliseconds: 1500 is exported as 00:00:01,500.
            qint64 t0, t1;
            const char* text;
            const char* text1;
            const char* speaker;
            bool erased;
        };
        // Five of the six rows are live. The erased one is the fourth, so in an export
        // "two\nlines" moves up to cue index 3. That row also has no translation, which the
        // translation export test relies on.
        const Row rows[] = {
            {1500, 3000, "Hello", "Hallo", "Ann", false},
            {3000, 4250, "World", "Welt", "", false},
            {5001, 7999, "这是一个很长的中文句子需要换行显示", "A long Chinese sentence", "李", false},
            {8000, 9000, "gone", "weg", "", true},
            {9001, 10001, "two\nlines", "", "", false},
            {360000001, 360001001, "Late {\\i1}brace} \\N", "Spät", "Bob", false},
        };
        qint64 id = 1;
        ObjectStore::write([&](WriteTxn& txn) {
            txn.add(m_project);
            txn.add(m_task);
            for (const Row& r : rows) {
                RSubtitle row;
                row.id = id;
                // The increment happens after both uses, so id and oid of a row are equal: 1 and
                // 1.0, then 2 and 2.0.
                row.oid = double(id++);
                row.taskId = m_task.taskId;
                row.projectId = m_project.projectId;
                row.t0 = r.t0;
                row.t1 = r.t1;
                row.text = QString::fromUtf8(r.text);
                row.text1 = QString::fromUtf8(r.text1);
                row.speaker = QString::fromUtf8(r.speaker);
                row.erased = r.erased;
                txn.add(row);
            }
        });
        // The golden files hold the default styles: no setting another test
        // of the program wrote is kept.
        UserDefaults::standard().removePersistentDomain();
        // These three are written after the reset above, which would otherwise wipe them.
        SettingsStore::write(SettingsKey::subtitle_hide_speaker, false);
        SettingsStore::write(SettingsKey::cjk_options_enable, true);
        // At 20, wrapCjkLines breaks after ten Chinese characters, as the wrapping test below
        // shows.
        SettingsStore::write(SettingsKey::eburn_cjk_line_maxchars, qint64(20));
    }
    // Runs before the members are destroyed, so the connection is closed by the time m_dir deletes
    // the database file.
    void TearDown() override { ObjectStore::closeThreadConnection(); }

    // Passes false and an empty row list, so the rows come from the store through m_project. Every
    // call writes the same out.srt, so a later export replaces the earlier one and the text must
    // be taken from the return value.
    QString exportSrt(ExportContent content, SubtitleExportTarget target, bool translateFirst = false) {
        const QString path = m_dir.filePath(QStringLiteral("out.srt"));
        EXPECT_EQ(ExportKit::exportSrtFile(m_project, false, content, path, {}, translateFirst, target), path);
        return readText(path);
    }

    QTemporaryDir m_dir;
    RProject m_project;
    RTask m_task;
};

TEST_F(ExportKitTest, SrtMatchesTheGoldenFiles) {
    EXPECT_EQ(exportSrt(ExportContent::source, SubtitleExportTarget::file), golden("task-source.srt"));
    EXPECT_EQ(exportSrt(ExportContent::both, SubtitleExportTarget::file), golden("task-both.srt"));
    EXPECT_EQ(exportSrt(ExportContent::translation, SubtitleExportTarget::burn), golden("task-translation-burn.srt"));
    // The content is a raw number cast to the enum, and the export must still give the bilingual
    // text with the translation first.
    EXPECT_EQ(exportSrt(ExportContent(7), SubtitleExportTarget::burn, true),
              golden("task-both-burn-translate-first.srt"));
}

TEST_F(ExportKitTest, SrtSettingsAndTaskChoice) {
    SettingsStore::write(SettingsKey::subtitle_hide_speaker, true);
    EXPECT_FALSE(exportSrt(ExportContent::both, SubtitleExportTarget::file).contains(QLatin1String("Ann:")));
    // Shown again because the next export is expected to start with "Ann: Hallo".
    SettingsStore::write(SettingsKey::subtitle_hide_speaker, false);

    // The editor shows only the translation column: the source export takes it.
    m_task.showText = false;
    m_task.showText1 = true;
    // The export is handed only the project and finds the task by its link, so a change to m_task
    // has no effect until it is stored.
    ObjectStore::write([&](WriteTxn& txn) { txn.update(m_task); });
    // The text comes from the translation column though the source was asked for. The trailing "2"
    // shows that exactly one blank line stands before the next cue.
    EXPECT_TRUE(exportSrt(ExportContent::source, SubtitleExportTarget::file)
                    .startsWith(QStringLiteral("1\n00:00:01,500 --> 00:00:03,000\nAnn: Hallo\n\n2")));

    // Only an imported subtitle task: the SRT export takes it, the ASS export refuses.
    m_project.latestImportedSubTask = m_project.latestTask;
    // Emptied only after the link was copied to the imported task; the other order would leave the
    // project with no task at all.
    m_project.latestTask = {};
    EXPECT_NO_THROW(exportSrt(ExportContent::source, SubtitleExportTarget::file));
    // Caught by hand, since EXPECT_THROW would check the type alone and not the domain and code.
    try {
        ExportKit::exportAssFile(m_project, false, ExportContent::source, m_dir.filePath("x.ass"), {}, false,
                                 SubtitleExportTarget::file);
        FAIL();
    } catch (const DomainError& error) {
        EXPECT_EQ(error.domain(), "ExportKit");
        EXPECT_EQ(error.code(), 4002);
    }
    // The refusal must leave no file behind at the destination.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("x.ass")));
}

TEST_F(ExportKitTest, GivenRowsAndTheDefaultDestination) {
    RSubtitle only;
    only.t0 = 1001;
    only.t1 = 2002;
    only.text = QStringLiteral("given");
    RSubtitle erased = only;
    erased.erased = true;
    // The flag true makes the export take the rows given here. The erased row comes first in the
    // list, yet the live one is numbered 1, so skipped rows use up no number. Without a
    // destination the file goes into a folder named after the project id.
    const QString path = ExportKit::exportSrtFile(m_project, true, ExportContent::source, std::nullopt, {erased, only},
                                                  false, SubtitleExportTarget::preview);
    EXPECT_TRUE(path.endsWith(QLatin1String("/p1/default_export.srt")));
    EXPECT_EQ(readText(path), QStringLiteral("1\n00:00:01,001 --> 00:00:02,002\ngiven\n"));
    // The flag decides, not the list: true with no rows writes an empty file instead of turning to
    // the stored rows. The path still holds the cue from above, so size 0 also shows that the old
    // content is replaced.
    ExportKit::exportSrtFile(m_project, true, ExportContent::source, path, {}, false, SubtitleExportTarget::file);
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST_F(ExportKitTest, BilingualRowWithOneTextReadsBackAsSrt) {
    RSubtitle untranslated;
    untranslated.t0 = 1000;
    untranslated.t1 = 2000;
    untranslated.text = QStringLiteral("only source");
    RSubtitle next = untranslated;
    next.t0 = 3000;
    next.t1 = 4000;
    next.text1 = QStringLiteral("Übersetzung");
    // An empty text must not become an empty line, because a blank line ends an SRT cue. With the
    // translation first it would stand right under the time line, and "only source" would then be
    // read as an index.
    for (bool translateFirst : {false, true}) {
        const QString path = ExportKit::exportSrtFile(m_project, true, ExportContent::both, m_dir.filePath("b.srt"),
                                                      {untranslated, next}, translateFirst, SubtitleExportTarget::file);
        const QString text = readText(path);
        const Subtitles document = Subtitles::Coder::fromContent(text, QStringLiteral("srt"));
        // Fatal, because the next line indexes into the cues.
        ASSERT_EQ(document.cues.size(), 2u) << text.toStdString();
        EXPECT_EQ(document.cues[0].text, "only source");
    }
}

TEST_F(ExportKitTest, UntranslatedRowKeepsItsSourceTextInATranslationExport) {
    const QString text = exportSrt(ExportContent::translation, SubtitleExportTarget::file);
    const Subtitles document = Subtitles::Coder::fromContent(text, QStringLiteral("srt"));
    // Six stored rows less the erased one.
    ASSERT_EQ(document.cues.size(), 5u) << text.toStdString();
    EXPECT_EQ(document.cues[0].text, "Ann: Hallo");
    EXPECT_EQ(document.cues[3].text, "two\nlines");
}

// A path below a regular file cannot be created, so the write has to fail, and the export must
// throw rather than return the path.
TEST_F(ExportKitTest, FailedWriteIsReportedNotReturned) {
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(ExportKit::exportSrtFile(m_project, false, ExportContent::source, blocker.fileName() + "/out.srt", {},
                                          false, SubtitleExportTarget::file),
                 DomainError);
}

TEST_F(ExportKitTest, AssMatchesTheGoldenFileAndEscapesRowText) {
    const QString path = m_dir.filePath(QStringLiteral("out.ass"));
    ExportKit::exportAssFile(m_project, false, ExportContent::both, path, {}, false, SubtitleExportTarget::file);
    EXPECT_EQ(readText(path), golden("task-both.ass"));
    // With AssRowText::markup the braces pass through unchanged and only the line feed is turned
    // into ASS's \N.
    EXPECT_EQ(ExportKit::assDialogueText(QStringLiteral("a{\\i1}b\nc"), AssRowText::markup), "a{\\i1}b\\Nc");
}

TEST_F(ExportKitTest, AssHeaderSizesAndPlaceholders) {
    // Changes m_project on each call, so the sizes stay set for whatever follows.
    const auto styles = [&](double width, double height) {
        m_project.videoWidth = width;
        m_project.videoHeight = height;
        return ExportKit::assScriptHeader(m_project);
    };
    EXPECT_TRUE(styles(3840, 2160).contains(QLatin1String("Style: TRA,Arial,120,")));
    EXPECT_TRUE(styles(3840, 2160).endsWith(QLatin1String(",15,15,140,1")));
    // A placeholder may carry a subtraction. With both sizes 0, FontSize is 60, so ${FontSize-10}
    // gives 50 and ${PlayResY-40} gives -40. ${PlayResX} is not replaced in a style and stays as
    // written.
    SettingsStore::write(SettingsKey::previewer_ass_format,
                         QStringLiteral("Style: X,${FontSize},${FontSize},${FontSize-10},${PlayResY-40},${PlayResX}"));
    const QString header = styles(0, 0);
    EXPECT_TRUE(header.contains(QLatin1String("PlayResX: 0\nPlayResY: 0\n")));
    EXPECT_TRUE(header.endsWith(QLatin1String("Style: X,60,60,50,-40,${PlayResX}")));
    // Put back here because the tests without the fixture do not pass through SetUp's reset.
    SettingsStore::write(SettingsKey::previewer_ass_format, SettingsKey::previewer_ass_format.defaultValue());
}

TEST_F(ExportKitTest, ChapterFileHoldsLiveChaptersInOrder) {
    // A project without chapters gives no path.
    EXPECT_FALSE(ChapterKit::exportChapters(m_project));
    // Start and end are in seconds: 60 is written as START=60000 under a time base of 1/1000.
    const auto chapter = [&](qint64 id, qint64 order, qint64 start, std::optional<qint64> end, const char* title,
                             RChapterState state) {
        RChapter c;
        c.id = id;
        c.projectId = m_project.projectId;
        c.mOrder = order;
        c.startTime = start;
        c.endTime = end;
        c.title = QString::fromUtf8(title);
        c.state = state;
        return c;
    };
    // Ids and order run against each other, so sorting by id would put "Two" first. The deleted
    // chapter has the lowest order and would lead the file if it were not left out.
    ObjectStore::write([&](WriteTxn& txn) {
        txn.add(chapter(1, 2, 60, std::nullopt, "Two; =end", RChapterState::normal));
        txn.add(chapter(2, 1, 0, 60, "One", RChapterState::normal));
        txn.add(chapter(3, 0, 5, 6, "Deleted", RChapterState::deleted));
    });
    // In milliseconds, unlike the chapter times. It closes the chapter that has no end, hence
    // END=90000.
    m_project.audioLen = 90000;
    const auto path = ChapterKit::exportChapters(m_project);
    ASSERT_TRUE(path);
    EXPECT_EQ(readText(*path),
              QStringLiteral(";FFMETADATA1\n\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=60000\ntitle=One\n\n"
                             "[CHAPTER]\nTIMEBASE=1/1000\nSTART=60000\nEND=90000\ntitle=Two\\; \\=end\n"));

    // A write that fails is not reported as a chapter file.
    QFile::remove(*path);
    // A directory with content now stands where the file should go. The file had to be removed
    // first, since no folder can be made below a file.
    QDir().mkpath(*path + "/blocked");
    EXPECT_FALSE(ChapterKit::exportChapters(m_project));

    QTemporaryDir dir;
    QDir(dir.path()).mkpath("folder/inner");
    QFile::link(dir.filePath("nowhere"), dir.filePath("dangling"));
    // A path that does not exist must be accepted quietly.
    ChapterKit::removeFileIfExists(dir.filePath("missing"));
    ChapterKit::removeFileIfExists(dir.filePath("dangling"));
    ChapterKit::removeFileIfExists(dir.filePath("folder"));
    // QFileInfo::exists follows links and is false for a dangling one even while the link is
    // there, so the link itself is tested.
    EXPECT_FALSE(QFileInfo(dir.filePath("dangling")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("folder")));
}

TEST(ExportKitText, CjkWrapping) {
    SettingsStore::write(SettingsKey::cjk_options_enable, true);
    struct Case {
        const char* text;
        qint64 limit;
        const char* expected;
    };
    // The results fit a width of two for a Chinese character and one for a Latin letter, with the
    // break set before the character that would pass the limit. "abc" and eight characters make 3
    // + 16 = 19, and a ninth would make 21. At limit 1 even the first character is too wide, so
    // the text starts with a break. Latin text is not broken.
    const Case cases[] = {
        {"一二三四五六七八九十一二三四五", 20, "一二三四五六七八九十\n一二三四五"},
        {"abc一二三四五六七八九十", 20, "abc一二三四五六七八\n九十"},
        {"一二", 1, "\n一\n二"},
        {"plain latin text that is long", 5, "plain latin text that is long"},
        {"", 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportKit::wrapCjkLines(QString::fromUtf8(c.text), c.limit), QString::fromUtf8(c.expected)) << c.text;
    SettingsStore::write(SettingsKey::cjk_options_enable, false);
    // With the option off, the text of the first case stays on one line.
    EXPECT_EQ(ExportKit::wrapCjkLines(QStringLiteral("一二三四五六七八九十一二三四五"), 20),
              QStringLiteral("一二三四五六七八九十一二三四五"));
}

TEST(ExportKitText, StandardOrderPutsNewerRowsFirstOnEqualOid) {
    RSubtitle older, newer, first;
    older.oid = newer.oid = 2;
    older.createTime = QDateTime::fromSecsSinceEpoch(100);
    newer.createTime = QDateTime::fromSecsSinceEpoch(200);
    first.oid = 1;
    // The older row stands before the newer one, so a sort by oid alone that kept equal rows in
    // place would fail here.
    QList<RSubtitle> rows{older, newer, first};
    RSubtitleOrder::sortStandard(rows);
    EXPECT_EQ(rows[0].oid, 1);
    EXPECT_EQ(rows[1].createTime, newer.createTime);
}

} // namespace
