// SPDX-License-Identifier: GPL-3.0-or-later
// URL projects as the launch wires them: a web address handed to the shell (a
// drop, an open event, a second launch) becomes a URL project that reads its
// information and waits paused; its main action downloads it into the dated
// save folder and hands it on, the State column marking it downloaded, and
// with automatic start on the download is started. A stand-in yt-dlp script
// answers.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "data/RProject.h"
#include "download/UniYT.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Download.h"
#include "shell/ShellState.h"
#include "support/LoopbackHttpServer.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/VelkAlert.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const char* fakeYtDlp = R"SH(#!/bin/sh
url=""; out=""; info=0
while [ $# -gt 0 ]; do
  case "$1" in
    -j) info=1; shift;;
    -o) out="$2"; shift 2;;
    --) url="$2"; shift 2;;
    *) shift;;
  esac
done
if [ "$info" = 1 ]; then
  echo '{"id": "c1", "title": "My Clip", "duration": 3.5, "formats": [{"format_id": "18", "ext": "mp4", "resolution": "640x360", "vcodec": "avc1", "acodec": "mp4a", "height": 360, "filesize": 5}]}'
  exit 0
fi
dir="${out%/*}"
cp "@CLIP@" "$dir/My Clip.mp4"
echo "$dir/My Clip.mp4"
)SH";

// A yt-dlp that fails as a person's does with no server at the address: its
// warnings, then its own English error line, on its error output.
const char* refusedYtDlp = R"SH(#!/bin/sh
echo "WARNING: [generic] Falling back on generic information extractor" >&2
echo "ERROR: @LINE@" >&2
exit 1
)SH";

class URLProjectsLaunchTest : public AppSessionTest {
protected:
    static std::optional<RProject> urlProject() {
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind == ProjectFileKind::url && p.state != ProjectState::deleted)
                return p;
        return std::nullopt;
    }
};

TEST_F(URLProjectsLaunchTest, AHandedAddressBecomesAProjectThatDownloadsOnItsMainAction) {
    QTemporaryDir tools;
    QFile script(tools.filePath(QStringLiteral("yt-dlp")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The download is a second of sound, which the program can read.
    const QString clip = makeTone(QStringLiteral("my-clip.wav"), 1.0);
    script.write(QByteArray(fakeYtDlp).replace("@CLIP@", QFile::encodeName(clip)));
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
    SettingsStore::write(SettingsKey::plugin_downloader_custom_path, script.fileName());
    SettingsStore::write(SettingsKey::plugin_downloader_save_folder, tools.filePath(QStringLiteral("Downloads")));
    SettingsStore::write(SettingsKey::plugin_downloader_save_folder_sub_type, RSaveToSubFolderType::yyyyMMdd);
    OnlineMedia::UniYT::resetRateLimit();
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());

    // Only web addresses become projects.
    session().shell().addLocations({QUrl(QStringLiteral("ftp://127.0.0.1/a.mp4"))});
    QTest::qWait(300);
    EXPECT_FALSE(urlProject());

    const QUrl address(server.baseUrl().toString() + QStringLiteral("/My%20Clip.mp4"));
    session().shell().addLocations({address});
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const auto p = urlProject();
            return p && p->urlState == URLProjectState::pause;
        },
        20000));
    RProject p = *urlProject();
    EXPECT_EQ(p.fileName, QStringLiteral("My Clip"));
    EXPECT_EQ(p.urlStreamDownId, QStringLiteral("18"));
    const QString dated =
        tools.filePath(QStringLiteral("Downloads/")) + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(p.urlSaveFolder, dated);

    session().shell().doMainActionToProject(p);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ObjectStore::object<RProject>(p.projectId)->urlState == URLProjectState::downloaded; }, 30000))
        << ObjectStore::object<RProject>(p.projectId)->errMsg.value_or(QString()).toStdString();
    p = *ObjectStore::object<RProject>(p.projectId);
    EXPECT_EQ(p.fileUrl, QUrl::fromLocalFile(dated + QStringLiteral("/My Clip.mp4")).toString(QUrl::FullyEncoded));
    EXPECT_EQ(p.fileSize, QFileInfo(clip).size());
    // Downloaded, not transcribed: the list's State column says which.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ObjectStore::object<RProject>(p.projectId)->state == ProjectState::waitExec &&
                   shownState(p.projectId).contains(Texts::textDownloaded());
        },
        20000))
        << shownState(p.projectId).toStdString() << "; state "
        << int(ObjectStore::object<RProject>(p.projectId)->state);
    EXPECT_FALSE(ObjectStore::object<RProject>(p.projectId)->latestTask.key());

    // With automatic start on, a finished download is started by itself, as
    // an added file is.
    SettingsStore::write(SettingsKey::auto_start_transcribe, true);
    const QUrl second(server.baseUrl().toString() + QStringLiteral("/Second%20Clip.mp4"));
    session().shell().addLocations({second});
    std::optional<RProject> next;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const RProject& q : ObjectStore::objects<RProject>())
                if (q.url == second.toString() && q.urlState == URLProjectState::pause)
                    next = q;
            return next.has_value();
        },
        20000));
    // On the system recognizer, which needs no model to download.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(next->projectId, [](RProject& stored) {
            stored.engine = TranscribeEngine::apple;
            stored.modelApple = QStringLiteral("en_US");
        });
    });
    session().shell().doMainActionToProject(*next);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Started: its run's task is made.
            const RProject now = *ObjectStore::object<RProject>(next->projectId);
            return now.urlState == URLProjectState::downloaded && now.latestTask.key();
        },
        30000))
        << "state " << int(ObjectStore::object<RProject>(next->projectId)->state) << ", download "
        << int(ObjectStore::object<RProject>(next->projectId)->urlState) << ": "
        << ObjectStore::object<RProject>(next->projectId)->errMsg.value_or(QString()).toStdString();
    SettingsStore::write(SettingsKey::auto_start_transcribe, false);
}

// A download the downloader refuses is told in the interface language, in the
// program's words, under the error icon, in the alert and in the project's
// State cell alike: no line of the downloader's own English reaches either
// (it is in the download log). Each of its kinds of failure, and one it does
// not name, is walked.
TEST_F(URLProjectsLaunchTest, ARefusedDownloadIsToldInTheProgramsWordsNotTheDownloaders) {
    const struct {
        const char* line;
        const QString& (*reason)();
    } cases[] = {
        {"[generic] None: Unable to download webpage: <urlopen error [Errno 111] Connection refused> (caused by "
         "URLError(ConnectionRefusedError(111, 'Connection refused')))",
         &Texts::textTheServerAtTheAddressRefusedTheConnection},
        {"[generic] Unable to download webpage: HTTP Error 404: Not Found",
         &Texts::textThePageOfTheAddressIsNotThereHttp404},
        {"[generic] Unable to download webpage: The read operation timed out", &Texts::textTheServerDidNotAnswerInTime},
        {"Unsupported URL: http://127.0.0.1:9/", &Texts::textTheDownloaderFindsNoMediaAtThisAddress},
        {"[generic] 'NoneType' object is not subscriptable; please report this issue on GitHub",
         &Texts::textTheDownloaderCouldNotFetchTheMediaAtThisAddr},
    };
    const QString language = InterfaceLanguage::inForce();
    QTemporaryDir tools;
    SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
    SettingsStore::write(SettingsKey::plugin_downloader_save_folder, tools.filePath(QStringLiteral("Downloads")));
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QFile script(tools.filePath(QStringLiteral("yt-dlp-%1").arg(++number)));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray(refusedYtDlp).replace("@LINE@", c.line));
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SettingsStore::write(SettingsKey::plugin_downloader_custom_path, script.fileName());
        OnlineMedia::UniYT::resetRateLimit();

        ModalCloser closer(true);
        const QUrl address(QStringLiteral("http://127.0.0.1:9/talk-%1.mp4").arg(number));
        session().shell().addLocations({address});
        std::optional<RProject> p;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const RProject& q : ObjectStore::objects<RProject>())
                    if (q.url == address.toString() && q.urlState == URLProjectState::error)
                        p = q;
                return p && !closer.alertTexts().isEmpty();
            },
            30000))
            << language.toStdString() << ": " << closer.alertTexts().join(u'|').toStdString();
        const QString told = closer.alertTexts().join(u'\n');
        // The State cell follows the stored error a moment after the alert.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownState(p->projectId).contains(c.reason()); }, 10000))
            << shownState(p->projectId).toStdString();
        const QString cell = shownState(p->projectId) + u'\n' + p->errMsg.value_or(QString());
        for (const QString& shown : {told, cell}) {
            EXPECT_TRUE(shown.contains(c.reason())) << language.toStdString() << ": " << shown.toStdString();
            for (const char* raw : {"ERROR", "WARNING", "urlopen", "Errno", "webpage", "NoneType", "Unsupported"})
                EXPECT_FALSE(shown.contains(QLatin1String(raw)))
                    << language.toStdString() << ": the downloader's own words: " << shown.toStdString();
        }
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty()) << told.toStdString();
    }
}

} // namespace
