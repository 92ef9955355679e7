// SPDX-License-Identifier: GPL-3.0-or-later
// A launch after a run that was killed while recording and transcribing: the
// database already holds the live project with its file row left recording
// and rows pointing at it, the file on the disk was cut off mid-fragment, a
// file project's task was mid-run, and the session's marker says the run
// crashed. The launch keeps the file, the row and the rows and tells the
// person once; the file project's row says its run was cut off and offers to
// start it; the crash feedback window waits until that alert is answered.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "data/MDBHelper.h"
#include "data/RFile.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "exchange/views/FeedBackWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_General.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr qint64 kFileId = 7001;
const QString kProject = QStringLiteral("killedlive");
const QString kRunProject = QStringLiteral("killedrun");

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

// The program's alert on screen (the modal one), null when none.
VelkAlert* shownAlert() {
    return qobject_cast<VelkAlert*>(QApplication::activeModalWidget());
}

bool feedbackShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<FeedBackWin*>(widget) && widget->isVisible())
            return true;
    return false;
}

// An alert runs a loop of its own, from the launch on: it is watched from a
// timer, each held open past the six seconds after which the crash feedback
// window is due, and answered then, as a person reading it slowly would.
struct AlertWatch {
    AlertWatch() {
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start(50);
    }
    void look() {
        VelkAlert* alert = shownAlert();
        if (!alert)
            return;
        if (alert != current) {
            current = alert;
            up.start();
            alerts << (alert->messageText().isEmpty() ? alert->informativeText() : alert->messageText());
        }
        feedbackWhileAlertUp = feedbackWhileAlertUp || feedbackShown();
        if (up.elapsed() > 8000) {
            answered = true;
            alert->buttons().first()->click();
        }
    }
    QTimer timer;
    QPointer<VelkAlert> current;
    QElapsedTimer up;
    QStringList alerts;
    bool feedbackWhileAlertUp = false;
    bool answered = false;
};
AlertWatch* s_watch = nullptr;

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
                // A file project whose run the kill cut short, before its first row.
                RProject run;
                run.projectId = kRunProject;
                run.fileName = QStringLiteral("talk.m4a");
                run.fileKind = ProjectFileKind::file;
                run.engine = TranscribeEngine::localWhisper;
                run.state = ProjectState::running;
                run.channelsMeta = QStringLiteral("stream|index=0");
                RTask task;
                task.taskId = kRunProject + QStringLiteral("-task");
                task.project = Link<RProject>::to(run);
                task.state = TaskState::processing;
                task.engine = TranscribeEngine::localWhisper;
                run.latestTask = Link<RTask>::to(task);
                t.put(task);
                t.put(run);
            });
        }
        // The killed run's session marker: its end was a crash.
        QDir().mkpath(VelkApp::containerDataPath());
        QFile marker(QDir(VelkApp::containerDataPath()).filePath(QStringLiteral("session.running")));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("1");
        marker.close();
        s_watch = new AlertWatch;
        // The killed run left its settings file too.
        SettingsStore::write(SettingsKey::firstTimeStart, false);
        AppSessionTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        AppSessionTest::TearDownTestSuite();
        delete std::exchange(s_watch, nullptr);
    }
};

} // namespace

TEST_F(RecordingRecoveryLaunchTest, TheLaunchKeepsTheCutOffRecordingWithItsRowsAndSaysSoOnce) {
    const QString text =
        Texts::textARecordingWasCutOffWhenTheProgramLastEndedWh().arg(QStringLiteral("stream_20260101120000.m4a"));
    ASSERT_TRUE(QTest::qWaitFor([] { return s_watch->answered && feedbackShown(); }, 60000));
    EXPECT_EQ(s_watch->alerts, QStringList{text}) << "said once";
    EXPECT_FALSE(s_watch->feedbackWhileAlertUp) << "one window at a time";
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<FeedBackWin*>(widget))
            widget->close();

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

// The file project's row says its run was cut off; its task waits paused,
// and the options offer to start it again.
TEST_F(RecordingRecoveryLaunchTest, AProjectWhoseRunWasCutOffSaysSoAndOffersToStartAgain) {
    const auto task = ObjectStore::object<RTask>(kRunProject + QStringLiteral("-task"));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->state, TaskState::paused);
    ProjectListModel* model = session().projectArea()->listView()->model();
    QString shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->index(row, 0).data(ProjectListModel::projectIdRole).toString() == kRunProject)
                    shown = model->index(row, ProjectListModel::state).data().toString();
            return !shown.isEmpty();
        },
        10000));
    EXPECT_TRUE(shown.contains(QStringLiteral("The last run was cut off when the program ended. Start it to run it "
                                              "again.")))
        << shown.toStdString();
    session().shell().setSelection({kRunProject});
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            for (QPushButton* button : session().projectArea()->optionsColumn()->findChildren<QPushButton*>())
                if (button->toolTip() == Texts::textStartToRunAiConvertProc() && button->isVisibleTo(button->window()))
                    return true;
            return false;
        },
        10000));
}
