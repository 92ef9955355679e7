// SPDX-License-Identifier: GPL-3.0-or-later
// The download settings and their downloader test, driven through the view's
// buttons over the real settings store, with a yt-dlp script written here: it
// prints media information, and "downloads" by fetching the address from a
// loopback HTTP server into the folder it was given.
#include "prefs/views/PrefDownload.h"

#include "download/UniTexts.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "prefs/PrefDownloadState.h"
#include "download/PrefDownloadViewModel.h"
#include "prefs/views/PrefPluginView.h"
#include "settings/SettingsKeys_Download.h"
#include "shared/ui/QuickPreviewKFImage.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Plays the downloader for the tests of the download pane. The fixture writes this script to a
// temporary folder, points the custom path setting at it and builds the view with hooks that
// record their calls. A test then sets an address, clicks a button and waits on the view's state
// while the script runs as a real process. The script looks at the address: "slow" delays the
// information by a second, and "hang" makes the download block. Information is printed without
// contacting the server; a download does fetch the address.
const QByteArray fakeYtDlp = R"SH(#!/bin/sh
url=""; dir=""; info=0; sim=0
while [ $# -gt 0 ]; do
  case "$1" in
    --version) echo 2023.03.04; exit 0;;
    -j) info=1; shift;;
    -o) dir="${2%/*}"; shift 2;;
    --simulate) sim=1; shift;;
    --) url="$2"; shift 2;;
    *) shift;;
  esac
done
if [ "$sim" = 1 ]; then echo mp4; exit 0; fi
if [ "$info" = 1 ]; then
  title=fast
  case "$url" in *slow*) sleep 1; title=slow;; esac
  echo "[debug] Cookie: SID=secret-value" >&2
  echo "{\"id\": \"clip\", \"title\": \" $title \", \"duration\": 75, \"description\": \"A clip\", \"thumbnail\": \"${url%/*}/thumb.png\",
\"subtitles\": {\"en\": []}, \"automatic_captions\": {\"de\": [], \"en\": []},
\"formats\": [
 {\"format_id\": \"18\", \"ext\": \"mp4\", \"resolution\": \"640x360\", \"filesize\": 2048, \"vcodec\": \"avc1\", \"acodec\": \"mp4a\", \"height\": 360},
 {\"format_id\": \"137\", \"ext\": \"mp4\", \"resolution\": \"1920x1080\", \"filesize\": 9000, \"vcodec\": \"avc1\", \"acodec\": \"none\", \"height\": 1080},
 {\"format_id\": \"140\", \"ext\": \"m4a\", \"resolution\": \"audio only\", \"filesize\": 1000, \"vcodec\": \"none\", \"acodec\": \"mp4a\"},
 {\"format_id\": \"sb0\", \"ext\": \"mhtml\", \"vcodec\": \"none\", \"acodec\": \"none\"}]}" | tr -d '\n'
  echo
  exit 0
fi
case "$url" in *hang*) exec sleep 30;; esac
echo "[info] clip: Downloading 1 format(s): 18"
echo "[download] Destination: $dir/clip.mp4"
echo "[download]  50.0% of 2.00KiB at 1.00KiB/s ETA 00:01"
python3 -c 'import sys, urllib.request; open(sys.argv[2], "wb").write(urllib.request.urlopen(sys.argv[1]).read())' "$url" "$dir/clip.mp4" || exit 1
echo "[download] 100% of 2.00KiB at 1.00KiB/s ETA 00:00"
echo "$dir/clip.mp4"
)SH";

// Holds everything that the view works with. The view comes after the folder, the server and the
// hooks in the declarations, so those outlive it; the recording lists come later still and need
// the destructor's help.
class PrefDownloadTest : public testing::Test {
protected:
    // Settings and script must be ready before the view is built at the end. Both folder names
    // have a space, so a path that gets split into two arguments would make the tests fail.
    PrefDownloadTest() {
        UserDefaults::standard().removePersistentDomain();
        const QString tools = dir.path() + QStringLiteral("/my tools");
        downloads = dir.path() + QStringLiteral("/Down loads");
        QDir().mkpath(tools);
        QDir().mkpath(downloads);
        QFile script(tools + QStringLiteral("/yt-dlp"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(fakeYtDlp);
        script.close();
        // The execute right is given after the script is written and closed, because it is started
        // as a program of its own.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Custom mode together with the path makes the pane run the script instead of a real
        // downloader.
        SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
        SettingsStore::write(SettingsKey::plugin_downloader_custom_path, script.fileName());

        EXPECT_TRUE(server.listen());
        // The 2048 bytes agree with the 2.00KiB in the script's progress lines.
        server.setRoute(QStringLiteral("/clip"), LoopbackHttpServer::Reply{200, {}, QByteArray(2048, 'v')});

        hooks.showAlert = [this](const QString& message) { alerts << message; };
        hooks.copyToClipboard = [this](const QString& text) { copied << text; };
        hooks.showToast = [this](const QString& text) { toasts << text; };
        hooks.revealFile = [this](const QString& path) { revealed << path; };
        hooks.openUrl = [this](const QString& url) { opened << url; };
        hooks.outputDir = downloads;
        // Each test's download starts at once.
        OnlineMedia::UniYT::resetRateLimit();
        view = std::make_unique<PrefDownload>(hooks);
    }
    ~PrefDownloadTest() override {
        // The view goes first, explicitly. The lists that its hooks append to are declared after
        // it and would otherwise be destroyed while it still exists.
        view.reset();
        UserDefaults::standard().removePersistentDomain();
    }

    // Taken from the current view each time, because a test may replace the view and with it the
    // state.
    PrefDownloadState& state() const { return view->state(); }
    // The path also selects how the script behaves, so "/slow" and "/hang" need no route on the
    // server.
    QString url(const char* path) const { return server.baseUrl().toString() + QLatin1String(path); }
    // Qt does not emit textEdited for text set by code, so the signal is sent by hand to make the
    // view treat it as typing.
    void setTestUrl(const QString& text) {
        view->testUrlField()->setText(text);
        emit view->testUrlField()->textEdited(text);
    }
    // True means that the request is over, not that it succeeded: a refused address or a missing
    // program ends it too. Tests that need the information check the state afterwards.
    bool getInfo(const QString& address) {
        setTestUrl(address);
        view->getInfoButton()->click();
        return QTest::qWaitFor([this] { return state().testState() != YTTestState::gettingInfo; }, 10000);
    }
    // Processes are looked for at any depth below the view. Waiting for the last one gives late
    // output a chance to arrive before a test claims that it was ignored.
    bool processesEnded() {
        return QTest::qWaitFor([this] { return view->findChildren<QProcess*>().isEmpty(); }, 10000);
    }

    QTemporaryDir dir;
    QString downloads;
    LoopbackHttpServer server;
    PrefDownload::Hooks hooks;
    std::unique_ptr<PrefDownload> view;
    // What each hook was called with, in order, so a test can check the number of calls as well as
    // their content.
    QStringList alerts, copied, toasts, revealed, opened;
};

// The script lists sizes 2048, 9000 and 1000, which gives 137, 18, 140. The entry sb0 has no size
// and neither picture nor sound, so it is left out.
TEST_F(PrefDownloadTest, FetchesTheInformationAndOffersTheSizedFormatsLargestFirst) {
    ASSERT_TRUE(getInfo(url("/clip")));
    ASSERT_EQ(state().testState(), YTTestState::infoGetted) << state().logMessages().join('\n').toStdString();
    ASSERT_TRUE(state().videoInfo());
    EXPECT_EQ(state().videoInfo()->title.trimmed(), QStringLiteral("fast"));
    QStringList ids;
    for (const YTVideoFormat& format : state().videoInfo()->formatChoices())
        ids << format.formatId;
    EXPECT_EQ(ids, (QStringList{"137", "18", "140"}));
    // The languages are merged from both lists without duplicates: en has subtitles and automatic
    // captions, de has captions only.
    EXPECT_EQ(state().videoInfo()->allSubtitleLanguages(), (QStringList{"de", "en"}));
    // No format has been chosen, so the summary shows the general selection and the container.
    EXPECT_EQ(state().formatSummary(), QStringLiteral("bestvideo*+bestaudio/best → .mp4"));
    // The view is never shown in this test, so visibility is asked relative to it; isVisible would
    // be false throughout.
    EXPECT_TRUE(view->lowerPanel()->isVisibleTo(view.get()));

    // The runtime's verbose output reached the log without the cookie's value.
    const QString log = view->logView()->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Cookie: <redacted>"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("secret-value")));
    // The copied text is checked separately, because it comes from the state and not from the log
    // widget.
    state().copyLog();
    ASSERT_EQ(copied.size(), 1);
    EXPECT_FALSE(copied.first().contains(QStringLiteral("secret-value")));
}

TEST_F(PrefDownloadTest, TheInformationShowsTheVideosThumbnailFittedToThePane) {
    // 1280 by 720 is 16:9, so a width of 276 gives 276 × 9 / 16 = 155.25, which is the height of
    // 155 expected below.
    QImage picture(1280, 720, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    server.setRoute(QStringLiteral("/thumb.png"), LoopbackHttpServer::Reply{200, {{"Content-Type", "image/png"}}, png});
    QNetworkAccessManager network;
    RemoteImageCache images(network);
    hooks.images = &images;
    // The image cache is handed over through the hooks, so the view is built again after they
    // change.
    view = std::make_unique<PrefDownload>(hooks);

    ASSERT_TRUE(getInfo(url("/clip")));
    QuickPreviewKFImage* thumbnail = view->thumbnail();
    ASSERT_NE(thumbnail, nullptr);
    // The script derives this address by replacing the last part of the video's address, here
    // "/clip", with "/thumb.png".
    EXPECT_EQ(thumbnail->url(), server.baseUrl().resolved(QUrl(QStringLiteral("/thumb.png"))));
    ASSERT_TRUE(QTest::qWaitFor([thumbnail] { return thumbnail->isLoaded(); }, 30000));
    // 16:9, as wide as the information pane less its margins.
    EXPECT_EQ(thumbnail->size(), QSize(276, 155));
    // The pane is as high as the log beside it, not only as its first lines.
    view->resize(900, 800);
    view->show();
    // Lets the resize and the layout take effect before any height is read.
    QCoreApplication::processEvents();
    // Climbs from the picture to the scroll area around it. The loop ends with null if there is
    // none, which the assertion below catches.
    QWidget* pane = thumbnail;
    while (pane && !qobject_cast<QScrollArea*>(pane))
        pane = pane->parentWidget();
    ASSERT_TRUE(pane);
    EXPECT_GE(pane->height(), 300);

    // A new test drops the picture of the last one.
    setTestUrl(url("/other"));
    view->getInfoButton()->click();
    // Checked right after the click without waiting, so the picture must go when the request
    // starts, not when its answer arrives.
    EXPECT_EQ(view->thumbnail(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().testState() != YTTestState::gettingInfo; }, 30000));
    // The cache and the network manager are local to this test, so the view that uses them must be
    // gone before they are.
    view.reset();
}

// The information has to be fetched first, since the download is started from its result.
TEST_F(PrefDownloadTest, TestDownloadFetchesIntoTheDownloadsFolderAndRevealsTheFile) {
    ASSERT_TRUE(getInfo(url("/clip")));
    view->downloadButton()->click();
    EXPECT_EQ(state().testState(), YTTestState::downloading);
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().testState() != YTTestState::downloading; }, 15000));

    ASSERT_TRUE(state().downloadedFile()) << state().logMessages().join('\n').toStdString();
    // The script takes the folder from its output argument and prints the finished path as its
    // last line, so this shows that the downloads folder reached it unbroken.
    EXPECT_EQ(*state().downloadedFile(), downloads + QStringLiteral("/clip.mp4"));
    QFile file(*state().downloadedFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(2048, 'v'));
    // Just the download reaches the server: the information is printed by the script, and this
    // view was given no image cache.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(state().downloadTask());
    EXPECT_TRUE(view->downloadedFileButton()->isVisibleTo(view.get()));
    view->downloadedFileButton()->click();
    EXPECT_EQ(revealed, QStringList{downloads + QStringLiteral("/clip.mp4")});
}

// "/hang" answers the information request normally and blocks in the download, so the task is
// certain to be running. The script replaces itself with sleep, so stopping the process stops the
// sleep as well.
TEST_F(PrefDownloadTest, OnlyOneTestDownloadRunsAndCancellingLeavesNoLogEntry) {
    ASSERT_TRUE(getInfo(url("/hang")));
    view->downloadButton()->click();
    ASSERT_TRUE(state().downloadTask());
    EXPECT_FALSE(view->downloadButton()->isEnabled());

    // A second start is refused while the first runs.
    YTDownloadTask* first = state().downloadTask();
    // The button is disabled by now, so the second start goes to the state directly to reach its
    // own check.
    state().startTestDownload();
    EXPECT_EQ(state().downloadTask(), first);
    EXPECT_EQ(alerts, QStringList{Texts::textDownloadTaskAlreadyStarted()});

    // The count is taken before cancelling, and compared after the process has ended and its last
    // events were handled. A lower count is fine, a higher one means that cancelling was logged.
    const int entries = int(state().logMessages().size());
    state().cancelDownload();
    // Cancelling goes back to the fetched information and not to idle, so the download can be
    // started again.
    EXPECT_EQ(state().testState(), YTTestState::infoGetted);
    EXPECT_FALSE(state().downloadTask());
    ASSERT_TRUE(processesEnded());
    QCoreApplication::processEvents();
    EXPECT_LE(state().logMessages().size(), entries);
    EXPECT_FALSE(state().downloadedFile());
}

// The first answer needs a second longer than the second, so it arrives when the newer one is
// already in place. The titles "slow" and "fast" tell them apart.
TEST_F(PrefDownloadTest, TheAnswerOfAReplacedRequestIsDropped) {
    setTestUrl(url("/slow"));
    view->getInfoButton()->click();
    // Another view asks for a test meanwhile; the first answer comes last.
    PrefDownloadViewModel::shared().startDownloaderTest(url("/clip"), true, QString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().videoInfo().has_value(); }, 30000));
    // Without this wait the checks could run before the slow process had answered and would prove
    // nothing.
    ASSERT_TRUE(processesEnded());
    QCoreApplication::processEvents();
    ASSERT_TRUE(state().videoInfo());
    EXPECT_EQ(state().videoInfo()->title.trimmed(), QStringLiteral("fast"));
    EXPECT_EQ(state().testState(), YTTestState::infoGetted);
}

TEST_F(PrefDownloadTest, TheChosenFormatIsClearedWhenTheAddressOrInformationChanges) {
    ASSERT_TRUE(getInfo(url("/clip")));
    // The first choice is the largest format, 137, which explains the 1920x1080 in the summary.
    state().setDownloadFormat(state().videoInfo()->formatChoices().first());
    EXPECT_TRUE(state().formatSummary().startsWith(QStringLiteral("1920x1080 | mp4")));

    // Editing the address drops the format and returns to idle, yet keeps the information, which
    // the next step picks a format from.
    setTestUrl(url("/other"));
    EXPECT_EQ(state().testState(), YTTestState::idle);
    EXPECT_FALSE(state().downloadFormat());
    EXPECT_TRUE(state().videoInfo()); // the information stays

    state().setDownloadFormat(state().videoInfo()->formatChoices().last());
    ASSERT_TRUE(getInfo(url("/clip")));
    EXPECT_FALSE(state().downloadFormat());
}

// An empty address is answered with an alert, any other unusable one with a line in the log. Both
// leave the test idle.
TEST_F(PrefDownloadTest, AddressesThatAreNotWebAddressesAreRefusedWithAClearMessage) {
    setTestUrl(QString());
    view->getInfoButton()->click();
    EXPECT_EQ(alerts, QStringList{Texts::textPleaseProvideTheVideoUrlYouWantToDownload()});
    EXPECT_EQ(state().testState(), YTTestState::idle);

    // Two of these look like command line options and one is a local file address, so none has the
    // form of a web address.
    for (const char* address : {"-o x", "file:///etc", "--exec=rm"}) {
        ASSERT_TRUE(getInfo(QString::fromUtf8(address)));
        EXPECT_EQ(state().testState(), YTTestState::idle) << address;
        // Must hold before the last message is read, since last() may not be called on an empty
        // list.
        ASSERT_FALSE(state().logMessages().isEmpty()) << address;
        EXPECT_TRUE(state().logMessages().last().contains(Texts::textOnlyHttpAndHttpsAddressesCanBeDownloaded()))
            << address;
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(PrefDownloadTest, AMissingYtDlpEndsTheTestWithItsReason) {
    // Changed after the view was built, so the request has to work with the new path.
    SettingsStore::write(SettingsKey::plugin_downloader_custom_path, dir.path() + QStringLiteral("/none/yt-dlp"));
    ASSERT_TRUE(getInfo(url("/clip")));
    EXPECT_EQ(state().testState(), YTTestState::idle);
    ASSERT_FALSE(state().logMessages().isEmpty());
    // The reason opens the message, and more text may follow it.
    EXPECT_TRUE(state().logMessages().last().startsWith(UniTexts::textYtDlpFileNotFound()));
}

TEST_F(PrefDownloadTest, TheEnvironmentCheckMarksSuccessAndAModeChangeClearsIt) {
    // ffmpeg and ffprobe beside the custom FFmpeg path.
    const QString tools = dir.path() + QStringLiteral("/my tools");
    // A script with no commands ends with success, which is enough for a tool that is merely
    // checked. The downloader script answers the version question itself.
    for (const char* name : {"ffmpeg", "ffprobe"}) {
        QFile tool(tools + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    SettingsStore::write(SettingsKey::plugin_downloader_custom_ffmpeg, tools + QStringLiteral("/ffmpeg"));
    view->checkButton()->click();
    // The button stays disabled while the check runs, so a second one can't be started from it
    // meanwhile.
    EXPECT_FALSE(view->checkButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state().isCheckingEnv(); }, 30000));
    EXPECT_TRUE(state().isEnvCheckSuccess()) << state().logMessages().join('\n').toStdString();
    EXPECT_TRUE(view->checkButton()->text().startsWith(QStringLiteral("✅ ")));

    // Entry 0 is the embedded mode. As setting the index doesn't count as a user's choice,
    // activated is emitted by hand.
    view->modePicker()->setCurrentIndex(0);
    emit view->modePicker()->activated(0);
    EXPECT_EQ(SettingsStore::read(SettingsKey::plugin_downloader_mode), YTDLPMode::embed);
    // The result belongs to the mode it was made in, so the mark, the log and the lower panel all
    // go with the change.
    EXPECT_FALSE(state().isEnvCheckSuccess());
    EXPECT_TRUE(state().logMessages().isEmpty());
    EXPECT_FALSE(view->lowerPanel()->isVisibleTo(view.get()));
}

// The returned value tells whether the address was passed on, and the list confirms that exactly
// one was. Plain http is refused here, although the download field takes it.
TEST_F(PrefDownloadTest, CtrlClickInTheLogOpensHttpsAddressesOnly) {
    EXPECT_TRUE(view->openLogAddress(QStringLiteral("https://example.org/help")));
    EXPECT_FALSE(view->openLogAddress(QStringLiteral("http://example.org/help")));
    EXPECT_FALSE(view->openLogAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(view->openLogAddress(QStringLiteral("javascript:alert(1)")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/help")});
}

// The trigger is shared and knows nothing of this view, which has to take over the address, the
// conversion choice and the subtitle language, and start the request itself.
TEST_F(PrefDownloadTest, TheSharedTriggerFetchesTheStoredAddressWithTheHandedOverChoices) {
    PrefDownloadViewModel::shared().startDownloaderTest(url("/clip"), false, QStringLiteral("en"));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::plugin_downloader_v2_quick_options));
    // The field is filled before the call returns; only the information has to be waited for.
    EXPECT_EQ(view->testUrlField()->text(), url("/clip"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().testState() == YTTestState::infoGetted; }, 30000));
    EXPECT_FALSE(state().isConvertToMP4());
    EXPECT_EQ(state().downSubLang(), QStringLiteral("en"));
}

TEST(PrefPluginView, TheDownloaderSwitchShowsTheDownloadSettings) {
    // This test has no fixture, so it clears the settings itself, before and after. The first
    // check relies on the switch being on by default.
    UserDefaults::standard().removePersistentDomain();
    PrefPluginView pane({});
    ASSERT_TRUE(pane.downloaderSwitch()->isChecked());
    EXPECT_TRUE(pane.downloadSettings());
    pane.downloaderSwitch()->click();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::plugin_download_v2));
    EXPECT_FALSE(pane.downloadSettings());
    // Written to the store and not clicked, so the pane has to notice the setting by itself. That
    // happens later, hence the wait.
    SettingsStore::write(SettingsKey::plugin_download_v2, true);
    ASSERT_TRUE(QTest::qWaitFor([&pane] { return pane.downloadSettings() != nullptr; }, 15000));
    UserDefaults::standard().removePersistentDomain();
}

} // namespace
