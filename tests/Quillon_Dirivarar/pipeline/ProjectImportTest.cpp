// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "../media/MediaFixtures.h"
#include "pipeline/ProjectMediaPreparation.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_General.h"

#include <QFile>
#include <QFileInfo>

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
    static double seconds(const QString& path) {
        return MediaFixtures::ffprobe(path, {"-show_entries", "format=duration", "-of", "csv=p=0"}).toDouble();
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

TEST_F(ProjectImportTest, ASubtitleFileBecomesAFinishedProjectWithABlackVideo) {
    const struct {
        const char* name;
        QString file;
        QByteArray text;
        ProjectFileKind kind;
        QStringList rows;
        qint64 length;
    } cases[] = {
        {"SRT in capitals, tags removed",
         "talk.SRT",
         "1\n00:00:01,000 --> 00:00:02,500\n<i>Hello</i> {\\an8}there\n\n2\n00:00:03,000 --> "
         "00:00:04,200\n<b>Bye</b>\n",
         ProjectFileKind::srt,
         {"Hello there", "Bye"},
         4200},
        {"FCPXML",
         "cut.fcpxml",
         "<fcpxml version=\"1.5\"><title offset=\"1.5s\" duration=\"1.5s\"><text>Hi</text></title></fcpxml>",
         ProjectFileKind::fcpxml,
         {"Hi"},
         3000},
        // No cues: the task has no length, the video lasts a second.
        {"an empty SRT", "empty.srt", "", ProjectFileKind::srt, {}, 0},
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

        ASSERT_TRUE(p.videoUrl);
        const QString video = QUrl(*p.videoUrl).toLocalFile();
        EXPECT_EQ(QFileInfo(video).fileName(), QString("srt.mp4"));
        EXPECT_NEAR(seconds(video), std::max(1.0, double(c.length) / 1000), 0.6);
        EXPECT_TRUE(p.isPreviewMaskAudio);
        EXPECT_FALSE(p.stateMsg);
    }
}

TEST_F(ProjectImportTest, AnUnreadableSubtitleFileStillFinishesWithoutATask) {
    const RProject p = prepare(media.path("gone.srt"));
    EXPECT_EQ(p.state, ProjectState::finished);
    EXPECT_TRUE(p.latestTask.isNull());
    EXPECT_FALSE(p.videoUrl);
    EXPECT_EQ(ObjectStore::count<RTask>(), 0);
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

TEST_F(ProjectImportTest, MediaThatCannotBeExtractedIsMarkedWithItsError) {
    const RProject p = prepare(write("notes.mp4", "this is no media"));
    EXPECT_EQ(p.state, ProjectState::audioExtractFail);
    ASSERT_TRUE(p.errMsg);
    EXPECT_FALSE(p.errMsg->isEmpty());
    EXPECT_FALSE(p.audioUrl);
}

} // namespace
