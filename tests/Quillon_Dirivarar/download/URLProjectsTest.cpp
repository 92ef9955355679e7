// SPDX-License-Identifier: GPL-3.0-or-later
// URL projects over a database of their own: the import of media
// information, one project's turn (information, download, progress, pause,
// failure, hand-over) against a stand-in yt-dlp script, the queue of URL
// projects with its site icons from a loopback server, and the click rule.
#include "download/URLProjects.h"
#include "download/ClickSelection.h"
#include "download/ProjectDownTask.h"
#include "download/UniTexts.h"

#include "data/MDBHelper.h"
#include "data/RChapter.h"
#include "data/RMediaFormat.h"
#include "data/RProjectGroup.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_General.h"
#include "support/LoopbackHttpServer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace OnlineMedia;

namespace {

// Reads media information for addresses with "info" (live for "live", no
// sized format for "nosize"), fails like yt-dlp on "404", hangs on "hang",
// and otherwise "downloads" a few bytes with two progress lines.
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
case "$url" in */404*) echo "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found" >&2; exit 1;; esac
if [ "$info" = 1 ]; then
  live=false; sized=', "filesize": 4096'
  case "$url" in *live*) live=true;; esac
  case "$url" in *nosize*) sized='';; esac
  echo "{\"id\": \"c1\", \"title\": \"My Clip\", \"is_live\": $live, \"duration\": 3.5, \"formats\": [{\"format_id\": \"18\", \"ext\": \"mp4\", \"resolution\": \"640x360\", \"vcodec\": \"avc1\", \"acodec\": \"mp4a\", \"height\": 360 $sized}]}"
  exit 0
fi
case "$url" in *hang*) exec sleep 30;; esac
dir="${out%/*}"
echo "[download]  50.0% of 4.00KiB at 1.00KiB/s ETA 00:01"
printf 'media' > "$dir/My Clip.mp4"
echo "[download] 100% of 4.00KiB in 00:00:01 at 4.00KiB/s"
echo "$dir/My Clip.mp4"
)SH";

// Gives each test a database, download folders and a yt-dlp script in a temporary directory of its
// own, with cleared settings. The members are built before the constructor body runs, so the
// database object exists when the store is opened.
class URLProjectsTest : public testing::Test {
protected:
    // The settings are cleared first, since a later clearing would wipe the downloader settings
    // written below. EXPECT is used because the fatal ASSERT macros return from the function,
    // which a constructor does not allow.
    URLProjectsTest() {
        UserDefaults::standard().removePersistentDomain();
        ObjectStore::open();
        const QString script = dir.filePath(QStringLiteral("yt-dlp"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fakeYtDlp);
        // The script must be closed before it is started: the bytes have to reach the disk, and
        // Linux refuses to execute a file that is still open for writing.
        file.close();
        // A newly created file has no execute permission, and without it the script could not be
        // started as a program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
        SettingsStore::write(SettingsKey::plugin_downloader_custom_path, script);
        // Names a file that the fixture does not create.
        SettingsStore::write(SettingsKey::plugin_downloader_custom_ffmpeg, dir.filePath(QStringLiteral("none")));
        // The space in the folder name brings paths with blanks into the test.
        SettingsStore::write(SettingsKey::plugin_downloader_save_folder, dir.filePath(QStringLiteral("Down loads")));
        // Download starts are not spaced out here.
        UniYT::resetRateLimit();
        // The replacement ignores the requested delay but still goes through a timer, so the
        // continuation runs from the event loop and not inside the call that asked for it.
        UniYT::setRateLimitClock({}, [](double, std::function<void()> then) { QTimer::singleShot(0, then); });
    }
    // The rate limiter's clock is static and would outlive this test, so the default is put back.
    // The store connection is closed here because the database object and the temporary directory
    // are destroyed only after this body.
    ~URLProjectsTest() override {
        UniYT::setRateLimitClock({}, {});
        ObjectStore::closeThreadConnection();
        UserDefaults::standard().removePersistentDomain();
    }

    // Returns the stored state at this moment. Copies held by a test do not follow later writes,
    // so the tests call this again after each step. The project must exist.
    static RProject project(const QString& id) { return *ObjectStore::object<RProject>(id); }

    // Stores a minimal URL project and returns the copy it was stored from. The ids count up
    // within one test: p1, p2 and so on.
    RProject urlProject(const QString& url, ProjectType type = ProjectType::user) {
        RProject p;
        p.projectId = QStringLiteral("p%1").arg(++m_count);
        p.fileKind = ProjectFileKind::url;
        p.type = type;
        p.url = url;
        p.urlSaveFolder = dir.filePath(QStringLiteral("out"));
        ObjectStore::write([&](WriteTxn& t) { t.add(p); });
        return p;
    }

    // An audio format has "none" as its video codec and leaves the height unset, so the height
    // passed for it is ignored.
    static YTVideoFormat format(const char* id, const char* resolution, std::optional<qint64> size, qint64 height,
                                bool audio = false) {
        YTVideoFormat f;
        f.formatId = QString::fromLatin1(id);
        f.ext = audio ? QStringLiteral("m4a") : QStringLiteral("mp4");
        f.resolution = QString::fromLatin1(resolution);
        f.filesize = size;
        f.vcodec = audio ? QStringLiteral("none") : QStringLiteral("avc1");
        f.acodec = QStringLiteral("mp4a");
        if (!audio)
            f.height = height;
        return f;
    }

    // The formats are deliberately not in the order of their height (360, 720, audio), so a test
    // can tell sorting from keeping the given order.
    static YTVideoInfo info() {
        YTVideoInfo i;
        i.id = QStringLiteral("v1");
        i.title = QStringLiteral("Talk");
        i.formats = {format("18", "640x360", 1000, 360), format("22", "1280x720", 5000, 720),
                     format("140", "audio only", 300, 0, true)};
        return i;
    }

    // The directory has to stay declared before the database, whose path is derived from it.
    // Members are built in this order and destroyed in reverse.
    QTemporaryDir dir;
    MDBHelper database{dir.filePath(QStringLiteral("default.sqlite"))};
    int m_count = 0;
};

TEST_F(URLProjectsTest, InformationImportFillsTheProjectItsChaptersAndItsChoices) {
    const RProject p = urlProject(QStringLiteral("https://example.org/v"));
    YTVideoInfo i = info();
    i.subtitles = YTSubtitleMap{{QStringLiteral("fr"), {}}, {QStringLiteral("en"), {}}};
    i.automaticCaptions = YTSubtitleMap{{QStringLiteral("en"), {}}, {QStringLiteral("de"), {}}};
    i.chapters = QList<YTChapter>{{QStringLiteral("Intro \\u0026 more"), 12.9, 65.2}};
    applyVideoInfo(p.projectId, i);

    const RProject stored = project(p.projectId);
    // The import ends in pause: the information is there, and the download waits to be started.
    EXPECT_EQ(stored.urlState, URLProjectState::pause);
    EXPECT_TRUE(stored.urlInfoParsed);
    // The languages of subtitles and automatic captions are merged, sorted and listed once: fr and
    // en with en and de give "de,en,fr".
    EXPECT_EQ(stored.urlSubLangs, QStringLiteral("de,en,fr"));
    EXPECT_EQ(stored.fileName, QStringLiteral("Talk"));
    EXPECT_EQ(stored.urlStreamsCount, 3);
    // No preset and no earlier choice: the first row, the tallest picture.
    EXPECT_EQ(stored.urlStreamDownId, QStringLiteral("22"));
    EXPECT_FALSE(stored.urlAudioOnly);
    const auto chapters = ObjectStore::objects<RChapter>(Query().where(QStringLiteral("projectId"), p.projectId));
    ASSERT_EQ(chapters.size(), 1);
    // The times lose their fraction and are not rounded: 12.9 becomes 12 and 65.2 becomes 65.
    EXPECT_EQ(chapters.first().startTime, 12);
    EXPECT_EQ(chapters.first().endTime, 65);
    // The title came in with a literal backslash escape, which the import turns into the
    // ampersand.
    EXPECT_EQ(chapters.first().title, QStringLiteral("Intro & more"));
    QStringList ids;
    for (const RMediaFormat& row : ObjectStore::objects<RMediaFormat>(
             Query().where(QStringLiteral("projectId"), p.projectId).orderBy(QStringLiteral("mOrder"))))
        ids << row.downId + QLatin1Char(':') + QString::number(qint64(row.state));
    // Each entry is the format id and the number of its state. The order is 720, then 360, then
    // audio, although 360 came first in the information.
    EXPECT_EQ(ids, (QStringList{"22:0", "18:0", "140:0"}));

    // An empty chapter list marks the old chapters deleted; a second import
    // replaces the choices.
    i.chapters = QList<YTChapter>{};
    applyVideoInfo(p.projectId, i);
    const auto again = ObjectStore::objects<RChapter>(Query().where(QStringLiteral("projectId"), p.projectId));
    // The chapter's row is still in the store and only its state has changed, so code that reads
    // chapters has to look at the state.
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.first().state, RChapterState::deleted);
    // Three and not six: the second import does not add its rows to those of the first.
    EXPECT_EQ(ObjectStore::count<RMediaFormat>(Query().where(QStringLiteral("projectId"), p.projectId)), 3);

    // A temporary project's choices are temporary too.
    const RProject tmp = urlProject(QStringLiteral("https://example.org/t"), ProjectType::tmp);
    applyVideoInfo(tmp.projectId, i);
    for (const RMediaFormat& row :
         ObjectStore::objects<RMediaFormat>(Query().where(QStringLiteral("projectId"), tmp.projectId)))
        EXPECT_EQ(row.state, RStreamState::tmp);
}

TEST_F(URLProjectsTest, FormatPreselectionByPresetThenSettingThenFirstRow) {
    // One combination of preset and remembered setting with the format id expected from it. The
    // first of the two that is not empty decides alone. For "audio" with "640x360" the preset wins
    // and gives 140; for a lone "4K", which matches nothing, the result is empty and not the first
    // row.
    struct Case {
        const char* preset;
        const char* latest;
        const char* picked; // "" for none
    };
    const Case cases[] = {
        {"", "", "22"},
        {"", "640x360", "18"},
        {"", "4K", ""},
        {"audio", "640x360", "140"},
        // A preset that matches nothing picks nothing: the setting is not tried.
        {"2160p", "640x360", ""},
    };
    for (const Case& c : cases) {
        // Each case gets a new project, because a format chosen in an earlier case would count as
        // an earlier choice.
        RProject p = urlProject(QStringLiteral("https://example.org/v"));
        // With an empty preset the field is left untouched, so the project is as it would be
        // without one.
        if (*c.preset)
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(p.projectId,
                                   [&](RProject& r) { r.urlPrefixSelect = QString::fromLatin1(c.preset); });
            });
        SettingsStore::write(SettingsKey::plugin_downloader_latest_down_format, QString::fromLatin1(c.latest));
        applyVideoInfo(p.projectId, info());
        EXPECT_EQ(project(p.projectId).urlStreamDownId, QString::fromLatin1(c.picked)) << c.preset << "/" << c.latest;
        // Audio only is expected exactly when the audio format was picked. The QByteArray makes
        // this a comparison of contents; two plain char pointers would be compared by address.
        EXPECT_EQ(project(p.projectId).urlAudioOnly, QByteArray(c.picked) == "140") << c.preset;
    }
    // Information without sized formats offers and picks nothing; a live stream waits as live.
    YTVideoInfo live = info();
    // Formats without a size are not offered, so taking the size from each of them leaves no row
    // to choose.
    for (YTVideoFormat& f : live.formats)
        f.filesize.reset();
    live.isLive = true;
    const RProject p = urlProject(QStringLiteral("https://example.org/live"));
    applyVideoInfo(p.projectId, live);
    EXPECT_EQ(project(p.projectId).urlStreamsCount, 0);
    EXPECT_TRUE(project(p.projectId).urlStreamDownId.isEmpty());
    EXPECT_EQ(project(p.projectId).urlState, URLProjectState::ytLive);
    // Unlike an ordinary import, a live stream does not mark the information as parsed.
    EXPECT_FALSE(project(p.projectId).urlInfoParsed);
}

TEST(URLProjectProgress, PartCountAndPercent) {
    // The text is an optional part count, the size, a space and the percentage with one decimal.
    // The count appears only when the total is above one, and the index is capped at the total:
    // index 3 of 2 shows "2/2". An empty size still leaves its space, hence the two blanks in "2/2
    // 100.0%".
    struct Case {
        double percent;
        const char* size;
        int index, total;
        const char* text;
    };
    const Case cases[] = {
        {45, "12.0MB", 1, 1, "12.0MB 45.0%"},
        {45, "12.0MB", 1, 0, "12.0MB 45.0%"},
        {10, "3.0MB", 1, 2, "1/2 3.0MB 10.0%"},
        // Both parts done: the index runs past the count.
        {100, "", 3, 2, "2/2  100.0%"},
        {100, "", 2, 1, " 100.0%"},
    };
    for (const Case& c : cases) {
        YTDownloadProgress p;
        p.percent = c.percent;
        p.totalSize = QString::fromLatin1(c.size);
        EXPECT_EQ(downloadProgressText(p, c.index, c.total), QString::fromLatin1(c.text)) << c.text;
    }
}

// Runs single turns without a queue. The services record what a turn hands over and which events
// it reports.
class TurnTest : public URLProjectsTest {
protected:
    // Runs one turn; true when it ended in time.
    bool runTurn(ProjectDownTask& task, bool* downloaded = nullptr) {
        bool ended = false;
        task.run([&](bool d) {
            ended = true;
            if (downloaded)
                *downloaded = d;
        });
        // qWaitFor keeps the event loop running, which the process signals and timers need. A
        // plain sleep would hold up the very callback it waits for.
        return QTest::qWaitFor([&] { return ended; }, 20000);
    }
    DownTaskServices services() {
        DownTaskServices s;
        // The script writes five bytes of text and no real media, so the duration has to be given.
        // It is in seconds: 3.25 is stored below as 3250 milliseconds.
        s.mediaDuration = [](const QString&) { return 3.25; };
        s.onDownloaded = [this](const RProject& p) { handedOver << p.projectId; };
        s.track = [this](const QString& event, const QVariantMap&) { tracked << event; };
        return s;
    }
    QStringList handedOver, tracked;
};

TEST_F(TurnTest, InformationThenDownloadWritesTheFileAndHandsOverOnce) {
    const RProject p = urlProject(QStringLiteral("http://127.0.0.1:9/My%20Clip.mp4"));
    {
        // The project has no information yet, so this turn reads it and stops in pause. The block
        // ends the task's life before a second one works on the same project.
        ProjectDownTask task(project(p.projectId), QUrl(p.url), services());
        ASSERT_TRUE(runTurn(task));
    }
    RProject read = project(p.projectId);
    ASSERT_EQ(read.urlState, URLProjectState::pause) << read.errMsg.value_or(QString()).toStdString();
    // The id of the one format the script reports.
    EXPECT_EQ(read.urlStreamDownId, QStringLiteral("18"));

    ProjectDownTask task(read, QUrl(read.url), services());
    // The second task knows nothing of the first, so its format is rebuilt from the row that the
    // first turn stored.
    task.downFormat = YTVideoFormat::fromMediaFormat(
        *ObjectStore::first<RMediaFormat>(Query().where(QStringLiteral("projectId"), p.projectId)));
    bool downloaded = false;
    ASSERT_TRUE(runTurn(task, &downloaded));
    EXPECT_TRUE(downloaded);
    const RProject done = project(p.projectId);
    ASSERT_EQ(done.urlState, URLProjectState::downloaded) << done.errMsg.value_or(QString()).toStdString();
    const QString file = dir.filePath(QStringLiteral("out/My Clip.mp4"));
    // The stored address is percent-encoded: the blank in the file name appears as %20.
    EXPECT_EQ(done.fileUrl, QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    // The length of the word "media" that the script writes. The progress lines speak of 4.00KiB,
    // so the size has to come from the file.
    EXPECT_EQ(done.fileSize, 5);
    EXPECT_EQ(done.audioLen, 3250);
    EXPECT_FALSE(done.errMsg);
    // No part count and an empty size, as in the last case of the progress table.
    EXPECT_EQ(done.urlPercentStr, QStringLiteral(" 100.0%"));
    EXPECT_EQ(handedOver, QStringList{p.projectId});
    // A finished download remembers its format, which later preselects the format of projects
    // without a preset.
    EXPECT_EQ(SettingsStore::read(SettingsKey::plugin_downloader_latest_down_format), task.downFormat->displayName());
}

TEST_F(TurnTest, PauseEndsPausedWithoutErrorAndFailureEndsInError) {
    RProject p = urlProject(QStringLiteral("http://127.0.0.1:9/hang"));
    // With the information marked as parsed, the turn goes straight to the download. Otherwise the
    // script would answer the information request, and its hanging branch would not be reached.
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(p.projectId, [](RProject& r) { r.urlInfoParsed = true; }); });
    {
        ProjectDownTask task(project(p.projectId), QUrl(p.url), services());
        bool ended = false;
        task.run([&](bool) { ended = true; });
        // Gives the script time to start and reach its sleep, so that cancel() meets a running
        // process.
        QTest::qWait(800);
        task.cancel();
        // Cancelling does not end the turn on the spot. The end arrives through the callback, so
        // the event loop must run while the task is still alive.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 30000));
        task.settleStopping();
    }
    RProject read = project(p.projectId);
    EXPECT_EQ(read.urlState, URLProjectState::pause);
    // The state alone would not tell this from a project whose information was just read, which
    // also ends in pause. The second field marks the interrupted download.
    EXPECT_EQ(read.urlStateDownloading, URLProjectStateDownloading::paused);
    EXPECT_FALSE(read.errMsg);
    {
        // Resumed, it is downloading and no longer marked paused.
        ProjectDownTask task(read, QUrl(read.url), services());
        bool ended = false;
        task.run([&](bool) { ended = true; });
        // The event loop does not turn between run() and this read, so run() has to store the new
        // state before it returns.
        const RProject resumed = project(p.projectId);
        EXPECT_EQ(resumed.urlState, URLProjectState::downloading);
        EXPECT_EQ(resumed.urlStateDownloading, URLProjectStateDownloading::normal);
        task.cancel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 30000));
        task.settleStopping();
    }

    // An address that answers 404 ends in error, said in the program's words
    // (yt-dlp's own line goes to the download log).
    const RProject missing = urlProject(QStringLiteral("http://127.0.0.1:9/404"));
    // The script tests for 404 before anything else, so this project fails already while its
    // information is read.
    ProjectDownTask task(missing, QUrl(missing.url), services());
    ASSERT_TRUE(runTurn(task));
    read = project(missing.projectId);
    EXPECT_EQ(read.urlState, URLProjectState::error);
    EXPECT_TRUE(read.errMsg.value_or(QString()).contains(QStringLiteral("HTTP 404"))) << read.errMsg.value_or(QString()).toStdString();
    EXPECT_FALSE(read.errMsg.value_or(QString()).contains(QStringLiteral("ERROR:")));
    // A single event for three turns: the two cancelled ones were not reported as errors.
    EXPECT_EQ(tracked, QStringList{QStringLiteral("YT Error")});
    EXPECT_TRUE(handedOver.isEmpty());
}

// Puts a port of recording callbacks around a real queue. The callbacks capture the fixture, which
// is destroyed after the queue a test creates in its body.
class QueueTest : public URLProjectsTest {
protected:
    QueueTest() {
        // The server has to listen before url() is used, because the links are built from its base
        // address.
        server.listen();
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon.save(&buffer, "PNG");
        server.setRoute(QStringLiteral("/favicon.ico"), LoopbackHttpServer::Reply{200, {}, png});
        // The sound is switched on, so when none is played the queue decided that and not the
        // setting.
        SettingsStore::write(SettingsKey::play_sound_on_finish, true);
        port.showToast = [this](const QString& text) { toasts << text; };
        // Stands in for the project table and its order, here by creation time.
        port.sortedProjects = [] {
            return ObjectStore::objects<RProject>(Query().orderBy(QStringLiteral("createTime")));
        };
        port.selection = [this] { return selection; };
        port.setSelection = [this](const QSet<QString>& ids) { selection = ids; };
        port.playDoneSound = [this] { ++sounds; };
        port.showAlert = [this](const QString& message) { alerts << message; };
        port.task.onDownloaded = [this](const RProject& p) { handedOver << p.projectId; };
        port.network = &network;
        // The fixture does not create this folder. Storing the first icon has to do that.
        port.favIconsFolder = dir.filePath(QStringLiteral("favIcons"));
        // The group is looked up at each call, so a test can set it after the queue has been
        // built.
        port.newProjects.selectedGroup = [this] { return group; };
    }
    QString url(const char* path) const { return server.baseUrl().toString() + QLatin1String(path); }
    // Listens only from the moment it is called and misses a run that ended earlier. Call it right
    // after starting work, before the event loop turns. The connection is cut again because its
    // handler refers to a local variable.
    bool waitForRunEnd(URLProjects& queue) {
        bool ended = false;
        auto c = QObject::connect(&queue, &URLProjects::queueRunEnded, [&] { ended = true; });
        const bool ok = QTest::qWaitFor([&] { return ended; }, 30000);
        QObject::disconnect(c);
        return ok;
    }
    QList<RProject> all() const {
        return ObjectStore::objects<RProject>(Query().orderBy(QStringLiteral("createTime")));
    }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
    URLProjectsPort port;
    QSet<QString> selection;
    QStringList toasts, handedOver, alerts;
    std::optional<RProjectGroup> group;
    int sounds = 0;
};

TEST_F(QueueTest, TwoLinksRunOneAfterTheOtherAndWaitPaused) {
    URLProjects queue(port);
    // Shortens the pause between two turns.
    queue.nextTurnDelayMs = 50;
    // The parentheses, the full stop and the ftp address must not end up in a project, which
    // leaves exactly two.
    queue.addURLProjectsFromText(
        QStringLiteral("see %1 and (%2). ftp://example.org/x").arg(url("/info/a.mp4"), url("/info/b.mp4")));
    QList<RProject> list = all();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).url, url("/info/a.mp4"));
    EXPECT_EQ(list.at(1).urlState, URLProjectState::queued);
    // The project that got the turn becomes the selection; the queued one does not.
    EXPECT_EQ(selection, QSet<QString>{list.at(0).projectId});
    EXPECT_FALSE(queue.isIdle());

    // The signal comes once for the whole run, after both turns.
    ASSERT_TRUE(waitForRunEnd(queue));
    list = all();
    for (const RProject& p : list) {
        EXPECT_EQ(p.urlState, URLProjectState::pause) << p.errMsg.value_or(QString()).toStdString();
        EXPECT_TRUE(p.urlFavIcon);
    }
    // The second turn ran after the first: it became the selection.
    EXPECT_EQ(selection, QSet<QString>{list.at(1).projectId});
    // The icon is named after the host with its dots removed, so projects of one site share the
    // file.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("favIcons/127001.png"))));
    // Only information was read: no sound.
    EXPECT_EQ(sounds, 0);

    // Their main action downloads them; a queued project whose chosen format
    // is gone is marked error and the queue goes on. The sound plays once.
    const RProject broken = list.at(0);
    // No stored format has this id, so the queue will find nothing to download for the project.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(broken.projectId, [](RProject& r) { r.urlStreamDownId = QStringLiteral("gone"); });
    });
    // Its information is read in a run of its own, so that it too is waiting in pause before the
    // downloads start.
    const RProject third = *queue.addURLProject(QUrl(url("/info/c.mp4")));
    ASSERT_TRUE(waitForRunEnd(queue));
    // The first call takes the free turn and the next two have to queue. The check below comes
    // before the event loop turns, so it sees the broken project still waiting.
    queue.startOrQueueURLProject(project(list.at(1).projectId));
    queue.startOrQueueURLProject(project(broken.projectId));
    queue.startOrQueueURLProject(project(third.projectId));
    EXPECT_EQ(project(broken.projectId).urlState, URLProjectState::queued);
    ASSERT_TRUE(waitForRunEnd(queue));
    EXPECT_EQ(project(broken.projectId).urlState, URLProjectState::error);
    EXPECT_EQ(project(broken.projectId).errMsg, UniTexts::textPleaseSelectDownloadFormat());
    // Told at once too, with its name, not only in the row's icon.
    EXPECT_EQ(alerts,
              QStringList{project(broken.projectId).fileName + ": " + UniTexts::textPleaseSelectDownloadFormat()});
    EXPECT_EQ(project(list.at(1).projectId).urlState, URLProjectState::downloaded);
    EXPECT_EQ(project(third.projectId).urlState, URLProjectState::downloaded);
    // In the order they were started, without the broken one.
    EXPECT_EQ(handedOver, (QStringList{list.at(1).projectId, third.projectId}));
    // Two downloads finished but the sound came once, so it belongs to the run and not to each
    // file.
    EXPECT_EQ(sounds, 1);
    // The counter is back at zero after the run, so the next run starts counting afresh.
    EXPECT_EQ(queue.justDownloadedFile, 0);
}

TEST_F(QueueTest, RefusedAddressesPlaylistsPauseAndGroupFolders) {
    URLProjects queue(port);
    queue.nextTurnDelayMs = 10;
    // A bare host name without a scheme does not count as a link.
    queue.addURLProjectsFromText(QStringLiteral("no links here, only example.org"));
    EXPECT_EQ(toasts, QStringList{QStringLiteral("⚠️ ") + UniTexts::textPleaseEnterAValidUrl()});
    toasts.clear();
    // Dropped addresses of other kinds and playlists make no project.
    EXPECT_TRUE(queue
                    .addURLProjects({QUrl(QStringLiteral("ftp://example.org/a")),
                                     QUrl(QStringLiteral("https://www.youtube.com/playlist?list=PL1"))})
                    .isEmpty());
    // One toast for each reason of refusal, with the one about playlists last.
    EXPECT_EQ(toasts.size(), 2);
    EXPECT_TRUE(toasts.last().contains(UniTexts::textPlaylistsCannotBeAddedYet()));
    EXPECT_TRUE(all().isEmpty());
    EXPECT_TRUE(selection.isEmpty());

    // A group with a folder of its own keeps its projects' downloads.
    RProjectGroup g;
    g.groupId = QStringLiteral("g1");
    g.saveToFolder = dir.filePath(QStringLiteral("group"));
    // Without a sub-folder scheme no dated folder is added to the group's own.
    g.subFolderType = RSaveToSubFolderType::none;
    ObjectStore::write([&](WriteTxn& t) { t.add(g); });
    group = g;
    // Despite its address this project does not hang: the script answers the information request
    // before it looks for that word. The run can therefore end by itself at the bottom of the
    // test.
    const RProject running = *queue.addURLProject(QUrl(url("/hang/a")));
    EXPECT_TRUE(running.urlSaveFolder.startsWith(dir.filePath(QStringLiteral("group"))))
        << running.urlSaveFolder.toStdString();
    const RProject waiting = *queue.addURLProject(QUrl(url("/info/b")));
    EXPECT_EQ(project(waiting.projectId).urlState, URLProjectState::queued);
    // Pausing the queued one takes it out of the queue and leaves the running turn alone.
    queue.pauseURLProject(waiting);
    // It returns to inited and not to pause, because its information has not been read.
    EXPECT_EQ(project(waiting.projectId).urlState, URLProjectState::inited);
    EXPECT_FALSE(queue.isIdle());
    // The running task is still the one for the first project, so leaving the queue did not cancel
    // or replace it.
    EXPECT_EQ(queue.runningTask()->projectId, running.projectId);
    ASSERT_TRUE(waitForRunEnd(queue));
}

TEST_F(QueueTest, TheSiteIconComesFromThePageLinkAndAnOversizedOneIsNotKept) {
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    // Replaces the fixture's good icon with a 404, so the icon can only come through the link in
    // the page.
    server.setRoute(QStringLiteral("/favicon.ico"), LoopbackHttpServer::Reply{404, {}, QByteArray("no")});
    // The link is relative to the site's root and has to be resolved against the page's address.
    // The markup breaks off after the link, which must not matter.
    server.setRoute(
        QStringLiteral("/info/page"),
        LoopbackHttpServer::Reply{200, {}, "<html><head><link rel=\"shortcut icon\" href=\"/i/site.png\">"});
    server.setRoute(QStringLiteral("/i/site.png"), LoopbackHttpServer::Reply{200, {}, png});
    const QString iconFile = dir.filePath(QStringLiteral("favIcons/127001.png"));
    {
        // The block destroys this queue before the routes change, so its requests do not mix with
        // those of the second queue.
        URLProjects queue(port);
        const RProject p = *queue.addURLProject(QUrl(url("/info/page")));
        // The icon is fetched apart from the information turn, so the test waits for its flag and
        // for the end of the run separately.
        ASSERT_TRUE(QTest::qWaitFor([&] { return project(p.projectId).urlFavIcon; }, 30000));
        EXPECT_FALSE(QImage(iconFile).isNull());
        ASSERT_TRUE(waitForRunEnd(queue));
    }
    // A "favicon" past the size cap, and a page without an icon link: nothing is written.
    QFile::remove(iconFile);
    // The body begins with a real PNG and is filled up with 700 KiB of zeros, so its size is the
    // reason to refuse it, not a wrong beginning.
    server.setRoute(QStringLiteral("/favicon.ico"),
                    LoopbackHttpServer::Reply{200, {}, png + QByteArray(700 * 1024, 0)});
    server.setRoute(QStringLiteral("/info/page"), LoopbackHttpServer::Reply{200, {}, "<html></html>"});
    URLProjects queue(port);
    const RProject p = *queue.addURLProject(QUrl(url("/info/page")));
    ASSERT_TRUE(waitForRunEnd(queue));
    // There is no signal for an icon that is not stored. The wait gives a late answer the chance
    // to write the file and fail the test.
    QTest::qWait(500);
    EXPECT_FALSE(QFileInfo::exists(iconFile));
    EXPECT_FALSE(project(p.projectId).urlFavIcon);
}

TEST_F(QueueTest, TitleAndDescriptionTranslationsAreStoredAndFailuresAlerted) {
    QStringList alerts;
    // Takes the place of the fixture's alert callback and fills the local list, which hides the
    // member of the same name. It is set before the queue is built from the port.
    port.showAlert = [&](const QString& message) { alerts << message; };
    // Calls back at once, so the results can be checked without waiting. A success passes a text
    // and no error, a failure an error and no text. The brackets show exactly which text was sent.
    port.translateText = [](const QString& text,
                            std::function<void(std::optional<QString>, std::optional<QString>)> done) {
        if (text == QLatin1String("fail"))
            return done(std::nullopt, QStringLiteral("no engine"));
        done(QStringLiteral("[") + text + QStringLiteral("]"), std::nullopt);
    };
    URLProjects queue(port);
    RProject p = urlProject(QStringLiteral("https://example.org/v"));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(p.projectId, [](RProject& r) {
            r.urlTitle = QStringLiteral("Title\n\nline");
            r.urlDescription = QStringLiteral("one\n\ntwo");
        });
    });
    // This copy of the project is older than the write above and has neither title nor
    // description. The method has to read the stored record to find them.
    queue.translateURLProjectInfo(p);
    EXPECT_EQ(project(p.projectId).urlTitle1, QStringLiteral("[Title\n\nline]"));
    // The description's blank line was removed before translating, while the title above kept its
    // own.
    EXPECT_EQ(project(p.projectId).urlDescription1, QStringLiteral("[one\ntwo]"));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(p.projectId, [](RProject& r) { r.urlDescription = QStringLiteral("fail"); });
    });
    queue.translateURLProjectInfo(p);
    // One alert only: the title was translated again without trouble, and just the description
    // failed.
    EXPECT_EQ(alerts, QStringList{QStringLiteral("no engine")});
    // A failed translation leaves the earlier one in place.
    EXPECT_EQ(project(p.projectId).urlDescription1, QStringLiteral("[one\ntwo]"));
}

// Checks how a click with Shift, Control or no key changes the selection over ten rows with the
// ids 0 to 9.
TEST(ClickSelection, ShiftAndControlOnProjectRows) {
    QList<RProject> rows;
    for (int i = 0; i < 10; ++i) {
        RProject p;
        p.projectId = QString::number(i);
        rows << p;
    }
    auto ids = [](std::initializer_list<int> list) {
        QSet<QString> s;
        for (int i : list)
            s.insert(QString::number(i));
        return s;
    };
    // One click. A negative row number stands for a project outside the table, which gets the id
    // 99 below.
    struct Case {
        const char* name;
        QSet<QString> before;
        int clicked;
        bool shift, control;
        QSet<QString> after;
        bool flagsCleared;
    };
    // With 3 and 5 selected, Shift on 9 adds the rows from the end of the span to the click, 6 to
    // 9, and leaves the gap at 4 alone. Shift on 1 does the same from the other side. In the last
    // case the unknown 42 counts as row 0: it leaves the selection, 0 joins it, and 6 and 7 extend
    // the span from 5.
    const Case cases[] = {
        {"empty takes the row even with keys", {}, 4, true, true, ids({4}), true},
        {"shift after the span", ids({3, 5}), 9, true, false, ids({3, 5, 6, 7, 8, 9}), true},
        {"shift before the span", ids({3, 5}), 1, true, false, ids({1, 2, 3, 5}), true},
        {"shift inside the span", ids({3, 5}), 4, true, false, ids({3, 5}), true},
        {"shift wins over control", ids({3, 5}), 9, true, true, ids({3, 5, 6, 7, 8, 9}), true},
        {"control removes", ids({3, 5}), 5, false, true, ids({3}), true},
        {"control adds", ids({3, 5}), 7, false, true, ids({3, 5, 7}), true},
        {"plain click", ids({3, 5}), 7, false, false, ids({7}), true},
        {"shift on a row not in the table", ids({3, 5}), -1, true, false, ids({3, 5}), false},
        {"a selected row not in the table counts as the first", ids({5, 42}), 7, true, false, ids({0, 5, 6, 7}), true},
    };
    for (const Case& c : cases) {
        MSort<RProject> sort;
        sort.isPressingShiftKey = c.shift;
        sort.isPressingCommandKey = c.control;
        QSet<QString> selection = c.before;
        QList<RProject> selected;
        // The selected projects are collected in table order, as the rows stand and not as the set
        // happens to iterate.
        for (const RProject& p : rows)
            if (selection.contains(p.projectId))
                selected << p;
        // The loop above cannot find this id among the rows, so its project is added by hand.
        if (selection.contains(QStringLiteral("42"))) {
            RProject outside;
            outside.projectId = QStringLiteral("42");
            selected << outside;
        }
        RProject clicked;
        clicked.projectId = c.clicked < 0 ? QStringLiteral("99") : QString::number(c.clicked);
        // Changes both the selection and the key flags of the sort object in place.
        tapSelectProjectRow(sort, clicked, selection, rows, selected);
        EXPECT_EQ(selection, c.after) << c.name;
        // A handled click clears both flags, so the next one starts without keys. The click on a
        // row outside the table changes nothing and leaves Shift set.
        EXPECT_EQ(!sort.isPressingShiftKey && !sort.isPressingCommandKey, c.flagsCleared) << c.name;
    }
}

TEST(URLProjectLinks, FindsHttpLinksInTextAndCleanIconNames) {
    // The comma and the full stop after a link are not part of it, the %20 inside one stays, and
    // an address that appears twice is returned twice.
    const QList<QUrl> found =
        extractURLs(QStringLiteral("a https://example.org/watch?v=1, then http://127.0.0.1:8080/My%20Clip.mp4. "
                                   "not ftp://x.org/a nor javascript:alert(1); again https://example.org/watch?v=1"));
    QStringList shown;
    for (const QUrl& u : found)
        shown << u.toString(QUrl::FullyEncoded);
    EXPECT_EQ(shown, (QStringList{"https://example.org/watch?v=1", "http://127.0.0.1:8080/My%20Clip.mp4",
                                  "https://example.org/watch?v=1"}));
    // The name is lower-cased and its dots and slashes are dropped, so "../../etc" gives a plain
    // file name without a path. An empty host gives an empty name, not a bare extension.
    EXPECT_EQ(favIconFileName(QStringLiteral("www.Example.org")), QStringLiteral("wwwexampleorg.png"));
    EXPECT_EQ(favIconFileName(QStringLiteral("../../etc")), QStringLiteral("etc.png"));
    EXPECT_EQ(favIconFileName(QString()), QString());
}

} // namespace
