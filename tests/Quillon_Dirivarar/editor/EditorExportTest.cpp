// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "data/RFile.h"
#include "editor/EditorKeys.h"
#include "pipeline/SnapshotTask.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
// An unreadable file gives a marker text instead of stopping the test. A check that some text is
// absent would pass on that marker, so it needs a check on present text beside it.
QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}
} // namespace

// Saves rows through the panel, to the preview file and per recording, and compares the files
// written. SetUp changes the project and erases row 1 before opening, so the model starts with
// three stored rows of which two are exported. Row 2 has a speaker and row 3 has none, which
// covers both forms of a text line.
class ExportTest : public EditorTest {
protected:
    void SetUp() override {
        updateProject([](RProject& p) { p.fileName = "/media/talk.final.mp4"; });
        rows = addRows({{1, 0, 1000, "gone", "", "weg"},
                        {2, 1000, 2500, "two", "Anna", "Hello"},
                        {3, 2500, 4000, "three", "", "Drei"}});
        writeRow(rows[0].id, [](RSubtitle& r) { r.erased = true; });
        open();
    }
    // The preview lies in the project's folder under a fixed name and is written without a save
    // panel.
    QString previewFile() const { return QDir(project.projectFolder()).filePath("sub1.srt"); }
    QList<RSubtitle> rows;
};

TEST_F(ExportTest, SavingProposesTheMediaNameAndWritesEveryRowDespiteASearch) {
    // Narrows the model to one row; the saved file must still hold both rows that are not erased.
    vm->narrowRows({Query::cond(QStringLiteral("text"), Query::Op::containsNoCase, QStringLiteral("three"))});
    ASSERT_EQ(vm->subtitles().size(), 1);
    port.savePath = m_dir.filePath("out.srt");
    vm->saveRowsAsSrtFile(1);
    // Only the last extension is replaced: "talk.final.mp4" becomes "talk.final.srt".
    EXPECT_EQ(port.savePanels, QStringList{"talk.final.srt"});
    EXPECT_EQ(readFile(*port.savePath), "1\n00:00:01,000 --> 00:00:02,500\nAnna: two\n\n"
                                        "2\n00:00:02,500 --> 00:00:04,000\nthree\n");
    EXPECT_EQ(port.revealed, QStringList{*port.savePath});
}

TEST_F(ExportTest, TheTranslationSrtNumbersTheKeptRowsAndHonoursTheSpeakerSetting) {
    port.savePath = m_dir.filePath("translation.srt");
    // The argument 2 saves the translations, and 1 saves the main text. Numbers start at 1 with
    // row 2, since the erased row 1 takes none.
    vm->saveRowsAsSrtFile(2);
    EXPECT_EQ(readFile(*port.savePath), "1\n00:00:01,000 --> 00:00:02,500\nAnna: Hello\n\n"
                                        "2\n00:00:02,500 --> 00:00:04,000\nDrei\n");
    SettingsStore::write(SettingsKey::subtitle_hide_speaker, true);
    vm->saveRowsAsSrtFile(2);
    EXPECT_TRUE(readFile(*port.savePath).startsWith("1\n00:00:01,000 --> 00:00:02,500\nHello\n\n"));
}

// The translations' SRT never proposes the file the rows came from: its name
// carries the target language, and every save opens beside the media.
TEST_F(ExportTest, TheTranslationIsProposedUnderItsLanguageBesideTheMedia) {
    const QString media = m_dir.filePath("talks");
    QDir().mkpath(media);
    updateProject([&](RProject& p) { p.fileUrl = QUrl::fromLocalFile(media + "/talk.final.mp4").toString(); });
    // The task's language wins over the project's, and the project's steps in when the task has
    // none. "../x" would put a path into the file name, so the general label for a translation is
    // used instead.
    const struct {
        std::optional<QString> taskLanguage;
        QString projectLanguage;
        QString proposed;
    } cases[] = {
        {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("talk.final.de.srt")},
        {std::nullopt, QStringLiteral("es"), QStringLiteral("talk.final.es.srt")},
        {QStringLiteral("../x"), QString(), QStringLiteral("talk.final.") + Texts::textTranslate() + ".srt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed.toStdString());
        updateTask([&](RTask& t) { t.langTranslate = c.taskLanguage; });
        updateProject([&](RProject& p) { p.autoTransTo = c.projectLanguage; });
        reopen();
        port.savePanels.clear();
        port.saveFolders.clear();
        // Without a path the panel counts as cancelled, so this test compares the proposals and
        // writes no file.
        port.savePath.reset();
        vm->saveRowsAsSrtFile(2);
        vm->saveRowsAsSrtFile(1);
        EXPECT_EQ(port.savePanels, (QStringList{c.proposed, QStringLiteral("talk.final.srt")}));
        EXPECT_EQ(port.saveFolders, (QStringList{media, media}));
    }
}

// Rows read from a file go back in the file's charset, byte-order mark, line
// endings and final line breaks; a character the charset lacks makes it
// UTF-8, and says so. A form stored before the ending was kept leaves the
// text's end as the writer ends it.
TEST_F(ExportTest, SavingRowsReadFromAFileKeepsItsEncodingMarkAndLineEndings) {
    struct Case {
        const char* form;
        const char* third; // the last row's text
        QByteArray bytes;
        QString note;
    };
    // Both blocks up to the last row's text, which each case adds in its own charset together with
    // the file's ending.
    const QByteArray lf = "1\n00:00:01,000 --> 00:00:02,500\nAnna: two\n\n2\n00:00:02,500 --> 00:00:04,000\n";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    // Each byte followed by a zero byte is UTF-16LE here, because the characters used lie below
    // 256, where Latin-1 and Unicode agree: 0xE9 becomes E9 00.
    QByteArray utf16;
    for (const char c : crlf + "caf\xE9")
        utf16 += QByteArray(1, c) + '\0';
    // A form kept before the file's ending was (no "end"): the writer's own
    // ending, one line break.
    const QList<Case> cases{
        {"", "three", lf + "three\n", {}},
        {"UTF-8;bom;crlf", "three", "\xEF\xBB\xBF" + crlf + "three\r\n", {}},
        {"UTF-16LE;bom;crlf", "caf\u00e9", "\xFF\xFE" + utf16 + QByteArray("\r\0\n\0", 4), {}},
        {"WINDOWS-1252;crlf;guessed", "Caf\u00e9 \u20ac", crlf + "Caf\xE9 \x80\r\n", {}},
        {"WINDOWS-1252;crlf;guessed", "\u0141\u00f3d\u017a",
         crlf + "\xC5\x81\xC3\xB3"
                "d\xC5\xBA\r\n",
         "out.srt: Some characters have no place in Windows-1252, so the file was saved as UTF-8."},
        {"UTF-8;end1", "three", lf + "three\n", {}},
        {"ISO-8859-2;crlf;end2",
         "\u0141\u00f3d\u017a",
         crlf + "\xA3\xF3"
                "d\xBC\r\n\r\n",
         {}},
        {"windows-1252;guessed;end1", "\u0141\u00f3d\u017a",
         lf + "\xC5\x81\xC3\xB3"
              "d\xC5\xBA\n",
         "out.srt: Some characters have no place in Windows-1252, so the file was saved as UTF-8."},
    };
    port.savePath = m_dir.filePath("out.srt");
    for (const Case& c : cases) {
        // The form is a list split by semicolons. "end1" and "end2" give the number of final line
        // breaks, so "crlf;end2" closes the file with CR LF twice.
        updateTask([&](RTask& t) { t.sourceTextForm = QString::fromLatin1(c.form); });
        writeRow(rows[2].id, [&](RSubtitle& r) { r.text = QString::fromUtf8(c.third); });
        reopen();
        // Emptied in each round, so a notice from one case cannot be taken for the next one's.
        port.alerts.clear();
        vm->saveRowsAsSrtFile(1);
        // Reads raw bytes, since readFile() decodes as UTF-8 and would hide the charset and
        // byte-order mark under test.
        QFile saved(*port.savePath);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), c.bytes) << c.form << " " << c.third;
        // The notice has an empty title, so the port records it as "|" and the message. The
        // fallback to UTF-8 changes only the charset: the file keeps its CR LF and gets no
        // byte-order mark.
        EXPECT_EQ(port.alerts, c.note.isEmpty() ? QStringList() : QStringList{"|" + c.note}) << c.form;
    }
    // A translation is a file of its own: UTF-8 with line feeds.
    vm->saveRowsAsSrtFile(2);
    EXPECT_EQ(readFile(*port.savePath), "1\n00:00:01,000 --> 00:00:02,500\nAnna: Hello\n\n"
                                        "2\n00:00:02,500 --> 00:00:04,000\nDrei\n");
}

// The file is replaced only once the new text is written in full; a write
// that cannot happen says so and leaves the old file as it was.
TEST_F(ExportTest, AFailedSaveShowsAnErrorAndKeepsTheOldFile) {
    // A plain file stands where the save path needs a folder, so out.srt cannot be created below
    // it.
    const QString blocker = m_dir.filePath("not-a-folder");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    port.savePath = blocker + "/out.srt";
    vm->saveRowsAsSrtFile(1);
    ASSERT_EQ(port.alerts.size(), 1);
    // A file is shown to the user only after a successful save.
    EXPECT_TRUE(port.revealed.isEmpty());
    EXPECT_EQ(readFile(blocker), "old");

    port.savePath = std::nullopt; // cancelled
    vm->saveRowsAsSrtFile(1);
    // Cancelling is no error: the count stays at the one alert from the failed save.
    EXPECT_EQ(port.alerts.size(), 1);
}

TEST_F(ExportTest, ThePreviewFileFollowsTheRowsAndIgnoresTheSearch) {
    EXPECT_GE(vm->exportSRTToProjectSandboxCount, 1);
    // This count includes the erased row, although the file leaves it out.
    EXPECT_EQ(vm->exportSRTToProjectSandboxRowsCount, 3);
    EXPECT_TRUE(readFile(previewFile()).contains("two")) << readFile(previewFile()).toStdString();
    vm->narrowRows({Query::cond(QStringLiteral("text"), Query::Op::containsNoCase, QStringLiteral("two"))});
    // Taken after the narrowing, so the later comparison sees only a rewrite caused by the row
    // change.
    const qint64 before = vm->exportSRTToProjectSandboxCount;
    writeRow(rows[1].id, [](RSubtitle& r) { r.text = "two changed"; });
    settle();
    // The rewrite may wait on the clock, so time has to move before the file is read.
    clock.advance(3000);
    EXPECT_GT(vm->exportSRTToProjectSandboxCount, before);
    EXPECT_EQ(vm->exportSRTToProjectSandboxRowsCount, 3) << "the search does not narrow the preview";
    const QString preview = readFile(previewFile());
    EXPECT_TRUE(preview.contains("two changed")) << preview.toStdString();
    EXPECT_TRUE(preview.contains("three"));
    EXPECT_FALSE(preview.contains("gone")) << "erased rows are not previewed";
}

TEST_F(ExportTest, EachRecordingFileGetsItsOwnRowsAndOnlyPlainIdsNameAFile) {
    // A row belongs to the recording whose id equals its sid, so row 2 goes to rec-a and row 3 to
    // rec-b.
    writeRow(rows[1].id, [](RSubtitle& r) { r.sid = 7; });
    writeRow(rows[2].id, [](RSubtitle& r) { r.sid = 8; });
    RFile first;
    first.id = 7;
    first.fileId = "rec-a";
    RFile second;
    second.id = 8;
    second.fileId = "rec-b";
    vm->exportStreamFileSubtitles(first);
    vm->exportStreamFileSubtitles(second);
    const QDir folder(project.projectFolder());
    EXPECT_TRUE(readFile(folder.filePath("stream_rec-a.srt")).contains("two"));
    EXPECT_FALSE(readFile(folder.filePath("stream_rec-a.srt")).contains("three"));
    EXPECT_TRUE(readFile(folder.filePath("stream_rec-b.srt")).contains("three"));

    // Keeps id 7, which has a row to export, so only the fileId can be the reason that no file
    // appears.
    RFile escaping = first;
    escaping.fileId = "../../escape";
    vm->exportStreamFileSubtitles(escaping);
    EXPECT_FALSE(QFile::exists(folder.filePath("stream_../../escape.srt")));
}

TEST_F(ExportTest, PreviewStyleChangesRewriteTheFileAndReloadOnlyTheProjectTrack) {
    vm->attachPlayer(&player);
    // Track 3 is not the project's own subtitle track, so the file is rewritten but the player is
    // left alone. Track 100, set below, is the one that must reload.
    player.trackId = 3;
    const qint64 before = vm->exportSRTToProjectSandboxCount;
    vm->setPreviewFontSize(72);
    EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_size), 72);
    // Exactly one more export, with no move of the clock: a style change writes at once.
    EXPECT_EQ(vm->exportSRTToProjectSandboxCount, before + 1);
    EXPECT_FALSE(player.calls.contains("load subtitles"));
    player.trackId = 100;
    vm->setPreviewLineSpacing(4);
    EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_line_spacing), 4);
    EXPECT_TRUE(player.calls.contains("load subtitles"));
}

// A subtitle file imported as rows and saved with Command+S, untouched, gives
// back its cues as written: formatting tags, position tags and line breaks.
class ImportedSrtSaveTest : public EditorTest {};

TEST_F(ImportedSrtSaveTest, SavingWithoutEditsGivesBackTheFilesTextLines) {
    const QString srt = "1\n00:00:01,000 --> 00:00:02,500\n<i>Hello there</i>\n\n"
                        "2\n00:00:03,000 --> 00:00:04,200\n{\\an8}Top line\n<b>Bold</b> word\n\n"
                        "3\n00:00:05,000 --> 00:00:06,000\n<i>Two</i> {\\an8}<i>tags</i>";
    // The fixture's task is replaced by the imported one, and open() then loads the model by its
    // taskId.
    task = createSnapshotTask(importedSubtitleFileInfo(), project, srt, true);
    open();
    ASSERT_EQ(vm->subtitles().size(), 3);
    port.savePath = m_dir.filePath("saved.srt");
    // Qt reports the Command key as ControlModifier on macOS, so this one check stands for both
    // shortcuts.
    EXPECT_EQ(vm->handleKeyDown({Qt::Key_S, Qt::ControlModifier, false}), KeyResult::consumed);
    // Text given with no file's form ends as the SRT writer ends a file.
    EXPECT_EQ(readFile(*port.savePath), srt + "\n");
}
