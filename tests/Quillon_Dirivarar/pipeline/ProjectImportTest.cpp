// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "../media/MediaFixtures.h"
#include "pipeline/ProjectMediaPreparation.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_General.h"
#include "subtitles/ExportKit.h"
#include "subtitles/SubtitlesCoder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

class ProjectImportTest : public PipelineTest {
protected:
    // A new project of the file, prepared as an added file is; waits for the end.
    RProject prepare(const QString& path, const std::function<void(RProject&)>& adjust = {}) {
        RProject p = addReadyProject("p", [&](RProject& r) {
            r.fileName = QFileInfo(path).fileName();
            r.fileUrl = QUrl::fromLocalFile(path).toString();
            r.audioUrl.reset();
            r.audioLen = 0;
            r.channelsMeta.clear();
            r.state = ProjectState::inited;
            r.fileKind = ProjectFileKind::file;
            if (adjust)
                adjust(r);
        });
        bool prepared = false;
        prepareAddedProjects(services, {p}, [&] { prepared = true; });
        EXPECT_TRUE(waitFor([&] { return prepared; }, 60000));
        // The mask video of an import is made after the preparation.
        EXPECT_TRUE(waitFor([&] { return !project("p").isAddingVideoStream; }, 60000));
        return project("p");
    }
    QString write(const QString& name, const QByteArray& text) {
        QFile file(media.path(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    }

    MediaFixtures media;
};

TEST(SubtitleFileKind, ComesFromTheExtensionInAnyCase) {
    const struct {
        QString url;
        std::optional<ProjectFileKind> kind;
    } cases[] = {
        {"file:///m/a.srt", ProjectFileKind::srt},
        {"file:///m/a.SRT", ProjectFileKind::srt},
        {"file:///m/a.FcpXml", ProjectFileKind::fcpxml},
        {"file:///m/a.mp4", std::nullopt},
        {"file:///m/srt", std::nullopt},
        {"", std::nullopt},
        {"http://[::1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectMediaPreparation::subtitleFileKind(c.url), c.kind) << c.url.toStdString();
}

TEST_F(ProjectImportTest, ASubtitleFileBecomesAFinishedProjectWithoutAVideo) {
    const struct {
        const char* name;
        QString file;
        QByteArray text;
        ProjectFileKind kind;
        QStringList rows;
        qint64 length;
    } cases[] = {
        {"SRT in capitals, tags kept",
         "talk.SRT",
         "1\n00:00:01,000 --> 00:00:02,500\n<i>Hello</i> {\\an8}there\n\n2\n00:00:03,000 --> "
         "00:00:04,200\n<b>Bye</b>\n",
         ProjectFileKind::srt,
         {"<i>Hello</i> {\\an8}there", "<b>Bye</b>"},
         4200},
        {"FCPXML",
         "cut.fcpxml",
         "<fcpxml version=\"1.5\"><title offset=\"1.5s\" duration=\"1.5s\"><text>Hi</text></title></fcpxml>",
         ProjectFileKind::fcpxml,
         {"Hi"},
         3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RProject p = prepare(write(c.file, c.text));
        EXPECT_EQ(p.state, ProjectState::finished);
        EXPECT_EQ(p.fileKind, c.kind);
        ASSERT_FALSE(p.latestTask.isNull());
        EXPECT_EQ(p.latestImportedSubTask.key(), p.latestTask.key());
        const RTask t = task(*p.latestTask.key());
        EXPECT_EQ(t.engine, TranscribeEngine::importFromMedia);
        EXPECT_EQ(t.lang, QString("auto"));
        EXPECT_EQ(t.audioLen, c.length);
        EXPECT_EQ(p.audioLen, c.length);
        QStringList texts;
        for (const RSubtitle& row : rows(t.taskId))
            texts << row.text;
        EXPECT_EQ(texts, c.rows);

        // No video is made at the import: the editor makes one when asked.
        EXPECT_FALSE(p.videoUrl);
        EXPECT_FALSE(p.isPreviewMaskAudio);
        EXPECT_FALSE(p.isAddingVideoStream);
        EXPECT_FALSE(p.stateMsg);
    }
}

// The cue text of a subtitle file written by another program (a byte-order
// mark, CRLF line ends) goes into the rows as written and out again through
// every writer: SRT and the WebVTT coder carry the tags as they are, and ASS
// keeps its override blocks and writes the other tags as its own overrides.
TEST_F(ProjectImportTest, FormattingTagsSurviveTheImportAndEveryWriter) {
    const QByteArray srt = "\xEF\xBB\xBF"
                           "1\r\n00:00:01,000 --> 00:00:02,500\r\n<i>Hello there</i>\r\n\r\n"
                           "2\r\n00:00:03,000 --> 00:00:04,200\r\n{\\an8}Top line\r\n<b>Bold</b> word\r\n\r\n"
                           "3\r\n00:00:05,000 --> 00:00:06,000\r\n<i>Two</i> {\\an8}<i>tags</i>\r\n";
    const QList<QStringList> cues = {
        {"<i>Hello there</i>"}, {"{\\an8}Top line", "<b>Bold</b> word"}, {"<i>Two</i> {\\an8}<i>tags</i>"}};
    const RProject p = prepare(write("other-program.srt", srt));
    ASSERT_EQ(p.state, ProjectState::finished);
    const QList<RSubtitle> imported = rows(*p.latestTask.key());
    ASSERT_EQ(imported.size(), cues.size());
    for (qsizetype i = 0; i < cues.size(); ++i)
        EXPECT_EQ(imported[i].text, cues[i].join(u'\n'));

    const QString out = m_dir.filePath(QStringLiteral("out"));
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const struct {
        const char* writer;
        std::function<QString()> write;
        // How a cue's text lines stand in the written text.
        std::function<QString(const QStringList&)> cueText;
    } writers[] = {
        {"SRT",
         [&] {
             // The last block ends without a line feed.
             return read(ExportKit::exportSrtFile(p, false, ExportContent::source, out + ".srt", {}, false,
                                                  SubtitleExportTarget::file)) +
                    u'\n';
         },
         [](const QStringList& lines) { return u'\n' + lines.join(u'\n') + u'\n'; }},
        {"WebVTT",
         [&] {
             Subtitles document;
             for (const RSubtitle& row : imported) {
                 Subtitles::Cue cue;
                 cue.startTime = Subtitles::Time::fromMilliseconds(row.t0);
                 cue.endTime = Subtitles::Time::fromMilliseconds(row.t1);
                 cue.text = row.text;
                 document.cues.push_back(cue);
             }
             return Subtitles::Coder::encode(document, QStringLiteral("vtt"));
         },
         [](const QStringList& lines) { return u'\n' + lines.join(u'\n') + QStringLiteral("\n\n"); }},
        {"ASS",
         [&] {
             return read(ExportKit::exportAssFile(p, false, ExportContent::source, out + ".ass", {}, false,
                                                  SubtitleExportTarget::file));
         },
         [](const QStringList& lines) {
             // ASS writes the tags as its own overrides.
             static const QHash<QString, QString> ass{
                 {"<i>Hello there</i>", "{\\i1}Hello there{\\i0}"},
                 {"{\\an8}Top line", "{\\an8}Top line"},
                 {"<b>Bold</b> word", "{\\b1}Bold{\\b0} word"},
                 {"<i>Two</i> {\\an8}<i>tags</i>", "{\\i1}Two{\\i0} {\\an8}{\\i1}tags{\\i0}"}};
             QStringList written;
             for (const QString& line : lines)
                 written << ass.value(line);
             return QStringLiteral(",ORI,,0,0,0,,") + written.join(QStringLiteral("\\N"));
         }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.writer);
        const QString text = w.write();
        for (const QStringList& lines : cues)
            EXPECT_TRUE(text.contains(w.cueText(lines))) << text.toStdString();
    }
}

// A file that cannot be read, that the SRT reader refuses or that holds no
// subtitle is told with its name and the reason (the line, for a broken cue);
// the project is marked with that reason and has no task.
TEST_F(ProjectImportTest, ARefusedSubtitleFileIsToldAndMarkedFailed) {
    QByteArray broken;
    for (int cue = 1; cue <= 3; ++cue)
        broken += QByteArray::number(cue) + "\n00:00:0" + QByteArray::number(cue) + ",000 --> 00:00:0" +
                  QByteArray::number(cue) + ",500\nline " + QByteArray::number(cue) + "\n\n";
    broken += "4\n00:00:06,907 -> 00:00:07.5\nbad arrow\n";
    const struct {
        const char* name;
        QString path;
        QString reason;
    } cases[] = {
        {"a time line the reader refuses", write("broken.srt", broken), "broken.srt: Unreadable time line on line 14"},
        {"a file that is gone", media.path("gone.srt"), "gone.srt: "},
        // Nothing to edit: no empty project is made.
        {"an empty SRT", write("empty.srt", ""), "empty.srt: The file is empty: it holds no subtitles."},
        {"an SRT of blank lines", write("blank.srt", "\xEF\xBB\xBF\r\n\r\n \n"),
         "blank.srt: The file is empty: it holds no subtitles."},
        {"an FCPXML without titles", write("cut.fcpxml", "<fcpxml version=\"1.5\"></fcpxml>"),
         "cut.fcpxml: The file is empty: it holds no subtitles."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        port.alerts.clear();
        const RProject p = prepare(c.path);
        EXPECT_EQ(p.state, ProjectState::audioExtractFail);
        EXPECT_TRUE(ProjectViewModel::isRefusedSubtitleImport(p));
        EXPECT_TRUE(p.latestTask.isNull());
        EXPECT_FALSE(p.videoUrl);
        ASSERT_TRUE(p.errMsg);
        EXPECT_TRUE(p.errMsg->startsWith(c.reason)) << p.errMsg->toStdString();
        EXPECT_EQ(port.alerts, QStringList{"|" + *p.errMsg});
        EXPECT_EQ(ObjectStore::count<RTask>(), 0);
    }
}

TEST_F(ProjectImportTest, MediaGetsItsWavAndWaitsToRun) {
    const RProject p = prepare(media.tone("voice.m4a", 3));
    EXPECT_EQ(p.state, ProjectState::waitExec);
    ASSERT_TRUE(p.audioUrl);
    const QString wav = QUrl(*p.audioUrl).toLocalFile();
    EXPECT_EQ(wav, *p.audioWavPath());
    EXPECT_EQ(p.audioUrlFileSize, QFileInfo(wav).size());
    EXPECT_NEAR(double(p.audioLen), 3000, 100);
    EXPECT_FALSE(p.channelsMeta.isEmpty());
    EXPECT_TRUE(p.latestTask.isNull());
}

// The reason is kept on the row and told at once, once, with the file's name.
TEST_F(ProjectImportTest, MediaThatCannotBeExtractedIsMarkedWithItsErrorAndTold) {
    port.failures.clear();
    const RProject p = prepare(write("notes.mp4", "this is no media"));
    EXPECT_EQ(p.state, ProjectState::audioExtractFail);
    ASSERT_TRUE(p.errMsg);
    EXPECT_FALSE(p.errMsg->isEmpty());
    EXPECT_FALSE(p.audioUrl);
    EXPECT_EQ(port.failures, QStringList{"notes.mp4: " + *p.errMsg});
    EXPECT_TRUE(port.alerts.isEmpty()) << "told under the error icon";
}

} // namespace

namespace {

// The demo projects of a first launch are not prepared until opened; their
// media's lengths are read beside the launch, so the list shows a duration
// instead of 0:00:00. A file that is no media keeps none.
TEST_F(ProjectImportTest, MediaLengthsAreReadWithoutPreparingTheProjects) {
    const QString voice = media.tone("demo-voice.m4a", 3);
    const QString broken = write("demo-broken.mp4", "this is no media");
    for (const auto& [id, path] : {std::pair{QStringLiteral("demo-a"), voice}, {QStringLiteral("demo-b"), broken}})
        addReadyProject(id, [&](RProject& r) {
            r.fileUrl = QUrl::fromLocalFile(path).toString();
            r.audioUrl.reset();
            r.audioLen = 0;
            r.audioAssetLen = 0;
            r.state = ProjectState::inited;
        });
    global->readMediaLengths({QStringLiteral("demo-a"), QStringLiteral("demo-b"), QStringLiteral("gone")});
    ASSERT_TRUE(waitFor([&] { return project("demo-a").audioAssetLen > 0; }, 30000));
    EXPECT_NEAR(double(project("demo-a").audioAssetLen), 3000, 100);
    EXPECT_EQ(project("demo-a").state, ProjectState::inited) << "nothing extracted";
    EXPECT_FALSE(project("demo-a").audioUrl);
    EXPECT_EQ(project("demo-b").audioAssetLen, 0);
}

} // namespace
