// SPDX-License-Identifier: GPL-3.0-or-later
// A launch after a run that was killed while recording: the database already
// holds the live project with its file row left recording and rows pointing
// at it, and the file on the disk was cut off mid-fragment. The launch keeps
// the file, the row and the rows, and tells the person once.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "data/MDBHelper.h"
#include "data/RFile.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

constexpr qint64 kFileId = 7001;
const QString kProject = QStringLiteral("killedlive");

ModalCloser* s_closer = nullptr;

QString probe(const QString& path, const QString& entries) {
    return MediaFixtures::ffprobe(path, {"-v", "error", "-show_entries", entries, "-of", "csv=p=0"});
}

// Eight seconds of speech as a recording writes it (AAC 48 kHz stereo in
// fragments of a second), cut off in the middle of a fragment as a kill
// leaves it.
QString cutOffRecording(const QString& folder) {
    QDir().mkpath(folder);
    const QString speech = QDir(folder).filePath("speech.wav");
    QProcess::execute("espeak-ng", {"-w", speech,
                                    "Recording goes on and on until the program is killed, and then "
                                    "what reached the disk must still play."});
    const QString path = QDir(folder).filePath("stream_20260101120000.m4a");
    QProcess::execute("ffmpeg", {"-v",
                                 "error",
                                 "-y",
                                 "-i",
                                 speech,
                                 "-af",
                                 "apad",
                                 "-t",
                                 "8",
                                 "-ac",
                                 "2",
                                 "-ar",
                                 "48000",
                                 "-c:a",
                                 "aac",
                                 "-movflags",
                                 "frag_keyframe+empty_moov+default_base_moof",
                                 "-frag_duration",
                                 "1000000",
                                 "-f",
                                 "ipod",
                                 path});
    QFile::remove(speech);
    QFile file(path);
    const qint64 cut = file.size() * 3 / 4 + 77;
    file.resize(cut);
    return path;
}

class RecordingRecoveryLaunchTest : public AppSessionTest {
protected:
    static void SetUpTestSuite() {
        // What the killed run left, before this launch opens the database.
        VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
        {
            MDBHelper database(MDBHelper::databaseFilePath());
            ObjectStore::open();
            RProject project;
            project.projectId = kProject;
            project.fileKind = ProjectFileKind::stream;
            project.fileName = "Killed live";
            const QString path = cutOffRecording(project.makeProjectFolder());
            RFile file;
            file.id = kFileId;
            file.projectId = kProject;
            file.url = path;
            file.source = StreamSource::mic;
            file.state = RFileState::recording;
            ObjectStore::write([&](WriteTxn& t) {
                t.put(file);
                project.streams.append(file);
                t.put(project);
                for (int i = 0; i < 2; ++i) {
                    RSubtitle row;
                    row.id = 7100 + i;
                    row.projectId = kProject;
                    row.text = QString("spoken %1").arg(i);
                    row.sid = kFileId;
                    t.put(row);
                }
            });
        }
        s_closer = new ModalCloser(true);
        AppSessionTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        AppSessionTest::TearDownTestSuite();
        delete std::exchange(s_closer, nullptr);
    }
};

} // namespace

TEST_F(RecordingRecoveryLaunchTest, TheLaunchKeepsTheCutOffRecordingWithItsRowsAndSaysSoOnce) {
    const QString text =
        Texts::textARecordingWasCutOffWhenTheProgramLastEndedWh().arg(QStringLiteral("stream_20260101120000.m4a"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !s_closer->alertTexts().isEmpty(); }, 10000));
    QTest::qWait(500);
    EXPECT_EQ(s_closer->alertTexts(), QStringList{text});

    const auto file = ObjectStore::object<RFile>(kFileId);
    ASSERT_TRUE(file) << "the row of a file on the disk stays";
    EXPECT_EQ(file->state, RFileState::inited);
    ASSERT_TRUE(QFile::exists(file->url));
    EXPECT_EQ(file->fileSize, QFileInfo(file->url).size());
    const double seconds = probe(file->url, "format=duration").toDouble();
    EXPECT_GT(seconds, 3.0);
    EXPECT_LT(seconds, 7.5);
    EXPECT_NEAR(file->audioLen / 1000.0, seconds, 0.1);
    EXPECT_EQ(probe(file->url, "stream=codec_name,sample_rate,channels"), "aac,48000,2");
    for (qint64 id : {7100, 7101})
        EXPECT_EQ(ObjectStore::object<RSubtitle>(id)->sid, std::optional<qint64>(kFileId));
    EXPECT_TRUE(ObjectStore::object<RProject>(kProject)->streams.keys().contains(kFileId));
}
