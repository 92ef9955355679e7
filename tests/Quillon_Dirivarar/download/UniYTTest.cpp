// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/UniYT.h"
#include "download/UniTexts.h"
#include "texts/Texts.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Download.h"
#include "support/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

using namespace OnlineMedia;

namespace {

// A path to stand inside '…' of a shell line: its own quotes closed and reopened.
QString inSingleQuotes(QString path) {
    // Nothing can be escaped within single quotes in the shell, so each quote in the path ends the
    // string, adds an escaped quote and starts the string again. The path it's becomes it'\''s,
    // which the shell reads back as it's.
    return path.replace(QLatin1Char('\''), QLatin1String("'\\''"));
}

// A stand-in for yt-dlp: writes its arguments, one a line, beside itself,
// then runs the test's shell lines.
class FakeYtDlp {
public:
    // Building a fake also points the downloader settings at it, so the one built last is the one
    // that runs. Without withFFmpeg, the ffmpeg setting names a file in the fake's own folder that
    // this class does not create, which stands for a machine without ffmpeg.
    explicit FakeYtDlp(const QString& body, bool withFFmpeg = false) {
        const QString path = dir.filePath(QStringLiteral("yt-dlp"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The arguments are written before the body runs, so they are kept even when the body
        // exits with an error. The redirection empties the file each time, so after several runs
        // only the last run's arguments remain.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + dir.filePath(QStringLiteral("args")).toUtf8() + "\"\n" +
                     body.toUtf8() + "\n");
        // Closing flushes the text to disk before the script is run. Linux also refuses to execute
        // a file that is still open for writing.
        script.close();
        // The script is started by its path, so it needs the owner's execute bit besides the read
        // bit that the shell uses.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
        SettingsStore::write(SettingsKey::plugin_downloader_custom_path, path);
        SettingsStore::write(SettingsKey::plugin_downloader_custom_ffmpeg,
                             withFFmpeg ? QStringLiteral("/usr/bin/ffmpeg") : dir.filePath(QStringLiteral("none")));
    }
    // Gives the arguments of the latest run, or an empty list if the script has not run. Skipping
    // empty parts drops the piece after the last newline, but also any argument that was itself
    // empty, and an argument holding a newline would come back as two.
    QStringList arguments() const {
        QFile file(dir.filePath(QStringLiteral("args")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString folder() const { return dir.path(); }

private:
    // The folder and the script in it are deleted with this object, so a fake must stay in scope
    // until the runs that use it have ended.
    QTemporaryDir dir;
};

// Settings and the rate limit outlive a single test, so the fixture clears both before and after
// each one. It also turns the callback interface of the information fetch into a plain call.
class UniYTTest : public testing::Test {
protected:
    UniYTTest() {
        UserDefaults::standard().removePersistentDomain();
        UniYT::resetRateLimit();
        UniYT::setRateLimitClock({}, {});
    }
    // By now the test body's locals are gone, and a test may have installed clock functions that
    // hold references to them. They are taken out first, before anything else is reset.
    ~UniYTTest() override {
        UniYT::setRateLimitClock({}, {});
        UniYT::resetRateLimit();
        UserDefaults::standard().removePersistentDomain();
    }

    // Runs the event loop until the callback has answered, for at most 60 s. After a timeout the
    // check is recorded as failed and a "no answer" failure is returned, so callers can look at
    // the result without meeting an empty optional.
    YTResult<YTVideoInfo> fetch(const QString& url, bool debug = false, bool traffic = false, LogHandler log = {}) {
        std::optional<YTResult<YTVideoInfo>> result;
        QObject context;
        UniYT::getVideoInfo(url, debug, traffic, log, &context, [&](const YTResult<YTVideoInfo>& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 60000));
        return result.value_or(YTResult<YTVideoInfo>::failure(QStringLiteral("no answer")));
    }
};

// A file that cannot be opened reads as empty, so a comparison with known content fails for a
// missing file too.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Signal 0 delivers nothing and just asks whether the target exists, and a negative id addresses a
// whole process group. The answer stays true while one member is left, so children are covered as
// well as the leader. An id of 0 must be kept out, because kill would take it as the test's own
// group.
bool groupAlive(qint64 pid) {
    return pid > 0 && ::kill(-pid_t(pid), 0) == 0;
}

// Serves one file slowly: the headers at once, then 2 KiB every 50 ms, so
// that a download is still running when the test cancels it. HEAD gets the
// headers alone.
class ThrottledServer : public QObject {
public:
    explicit ThrottledServer(QByteArray body) : m_body(std::move(body)) {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    // No port is given, so the system picks a free one. url() reads that port and is therefore
    // useful only after this has succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int bodiesStarted() const { return m_started; }

private:
    // Answers one request on a connection and then closes it. The reply is driven wholly by socket
    // and timer signals, so it moves on only while the test runs the event loop.
    void serve(QTcpSocket* socket) {
        socket->setParent(this);
        // A request may arrive in several pieces, so the bytes are gathered here. Both handlers
        // share the buffer, and the one for the disconnect frees it.
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Nothing is answered until the blank line that ends the headers has come. The DONE
            // mark at the front shows that the reply has begun, so further bytes on the same
            // connection do not start a second one.
            if (!buffer->contains("\r\n\r\n") || buffer->startsWith("DONE"))
                return;
            // This must be read before the mark goes in, since afterwards the buffer no longer
            // begins with the method.
            const bool head = buffer->startsWith("HEAD");
            buffer->prepend("DONE");
            // The full length is announced for HEAD and GET alike. It gives the client a total
            // from which to work out a percentage while the body trickles in.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: " +
                          QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n");
            if (head) {
                socket->disconnectFromHost();
                return;
            }
            ++m_started;
            // The timer is a child of the socket and is deleted with it, so it cannot fire for a
            // connection that is gone.
            auto* timer = new QTimer(socket);
            // The count has to survive from one tick to the next. A shared pointer captured by
            // value can be changed through the lambda's const copy and is released together with
            // the handler.
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
                // mid() returns whatever is left when fewer than 2048 bytes remain. A body of 5000
                // bytes goes out as 2048, 2048 and 904, after which the count stands at 6144 and
                // the timer stops.
                socket->write(m_body.mid(*sent, 2048));
                *sent += 2048;
                if (*sent >= m_body.size()) {
                    timer->stop();
                    // This closes the connection after the bytes still waiting have been written,
                    // so the last piece is not cut off.
                    socket->disconnectFromHost();
                }
            });
            timer->start(50);
        });
    }

    QTcpServer m_server;
    QByteArray m_body;
    int m_started = 0;
};

} // namespace

TEST_F(UniYTTest, DownloadArgumentsFollowFormatToolsSubtitlesAndContainer) {
    FakeYtDlp fake{QString()}; // custom mode, no ffmpeg: no tool arguments
    // These 13 arguments are expected in every plan, right after "-f" and its selector. They
    // therefore fill positions 2 to 14, and whatever depends on the case starts at position 15.
    const QStringList fixed{"--no-playlist",
                            "--newline",
                            "--progress",
                            "--continue",
                            "--no-overwrites",
                            "--sleep-interval",
                            "5",
                            "--max-sleep-interval",
                            "10",
                            "--print",
                            "after_move:filepath",
                            "-o",
                            "/out/%(title)s.%(ext)s"};
    const QStringList merge{"--merge-output-format", "mp4"};
    const QStringList embed{"--embed-thumbnail", "--embed-chapters"};
    // Two formats that each lack one stream. The webm video has to be joined with a sound track
    // and is expected to take no embedded thumbnail, while the m4a audio is complete by itself and
    // does take one.
    YTVideoFormat videoOnly;
    videoOnly.formatId = QStringLiteral("137");
    videoOnly.ext = QStringLiteral("webm");
    videoOnly.vcodec = QStringLiteral("vp9");
    videoOnly.acodec = QStringLiteral("none");
    YTVideoFormat audioOnly;
    audioOnly.formatId = QStringLiteral("140");
    audioOnly.ext = QStringLiteral("m4a");
    audioOnly.vcodec = QStringLiteral("none");
    audioOnly.acodec = QStringLiteral("mp4a");
    const QStringList subs{"--write-subs", "--write-auto-subs", "--sub-langs", "en,,zh", "--sub-format",
                           "srt",          "--embed-subs"};
    // One row gives the inputs and the whole expected plan. The probed field does two jobs: it is
    // what the probe answers, and when empty it says that the probe must not be called.
    struct Case {
        const char* name;
        std::optional<YTVideoFormat> format;
        bool ff;
        QString langs;
        bool mp4;
        bool debug;
        QString probed; // empty: the probe must not run
        QString selector;
        QStringList tail; // after the fixed block, before the address
        int parts;
    };
    // The rows show when the probe is needed: when no format is chosen and mp4 is not forced,
    // since the container is then unknown. With a chosen format its own ext decides. Without
    // ffmpeg nothing can be merged or embedded, so the tail stays empty even where subtitles are
    // asked for. The audio row counts 3 parts, one for the media and one each for en and zh.
    const Case cases[] = {
        {"best with ffmpeg", std::nullopt, true, {}, true, false, {}, "bestvideo*+bestaudio/best", merge + embed, 2},
        {"best without ffmpeg", std::nullopt, false, {}, true, false, {}, "best", {}, 1},
        {"video-only with ffmpeg", videoOnly, true, {}, true, false, {}, "137+bestaudio/137", merge + embed, 2},
        {"video-only without ffmpeg", videoOnly, false, "en", true, false, {}, "137", {}, 1},
        {"audio with subtitles",
         audioOnly,
         true,
         "en,,zh",
         true,
         false,
         {},
         "140",
         subs + QStringList{"--remux-video", "mp4"} + embed,
         3},
        {"own container, not embeddable", videoOnly, true, {}, false, false, {}, "137+bestaudio/137", {}, 2},
        {"own container, embeddable", audioOnly, true, {}, false, true, {}, "140", embed + QStringList{"-v"}, 1},
        {"probed mkv", std::nullopt, true, {}, false, false, "mkv", "bestvideo*+bestaudio/best", embed, 2},
        {"probed webm", std::nullopt, true, {}, false, false, "webm", "bestvideo*+bestaudio/best", {}, 2},
        {"probed without ffmpeg", std::nullopt, false, {}, false, false, "mp4", "best", {}, 1},
    };
    for (const Case& c : cases) {
        YTDownloadTask task;
        // The spaces around the address are deliberate: the expected list ends with the trimmed
        // address.
        task.url = QStringLiteral(" http://127.0.0.1/v ");
        task.outputDir = QStringLiteral("/out");
        task.downFormat = c.format;
        task.downSubLang = c.langs;
        task.forceExtMp4 = c.mp4;
        bool probed = false;
        // The callback stands in for the probing run. It receives the arguments collected so far,
        // which must already hold the selector and the whole fixed block, so the probe works with
        // the same choices as the download.
        const auto plan = UniYT::downloadArguments(task, c.ff, c.debug, true, [&](const QStringList& sofar) {
            probed = true;
            EXPECT_EQ(sofar.mid(2, fixed.size()), fixed) << c.name;
            return c.probed;
        });
        EXPECT_EQ(probed, !c.probed.isEmpty()) << c.name;
        // The order matters here, not just the content: selector, fixed block, tail, the traffic
        // flag and last the address. The "--" before the address ends the options, so an address
        // that begins with a dash cannot be read as one.
        QStringList expected = QStringList{"-f", c.selector} + fixed + c.tail;
        if (c.debug)
            expected << QStringLiteral("--print-traffic");
        expected << QStringLiteral("--") << QStringLiteral("http://127.0.0.1/v");
        EXPECT_EQ(plan.arguments, expected) << c.name;
        EXPECT_EQ(plan.totalFiles, c.parts) << c.name;
        for (const char* deno : {"--js-runtimes", "--remote-components", "-t"})
            EXPECT_FALSE(plan.arguments.contains(QString::fromLatin1(deno))) << c.name;
    }
}

TEST_F(UniYTTest, ToolAndCookieArguments) {
    FakeYtDlp fake(QString(), true);
    QStringList tools;
    UniYT::appendToolArguments(tools);
    // The setting names the program, but the argument carries its folder.
    EXPECT_EQ(tools, (QStringList{"--ffmpeg-location", "/usr/bin"}));
    SettingsStore::write(SettingsKey::plugin_downloader_cookie_mode, YTDLCookieMode::cookie_file);
    SettingsStore::write(SettingsKey::plugin_downloader_cookie_file_path, QStringLiteral("~/c.txt"));
    QStringList cookies;
    UniYT::appendCookieArguments(cookies);
    // The tilde has to be replaced by the home folder before the path is handed over, as the
    // expected value shows.
    EXPECT_EQ(cookies, (QStringList{"--cookies", QDir::homePath() + "/c.txt"}));
    // A browser mode stored as 11 reads back as Chrome.
    SettingsStore::write(SettingsKey::plugin_downloader_cookie_mode, YTDLCookieMode::browser_chrome);
    cookies.clear();
    UniYT::appendCookieArguments(cookies);
    EXPECT_EQ(cookies, (QStringList{"--cookies-from-browser", "chrome"}));
    EXPECT_TRUE(UniYT::isFFmpegAvailable());
    // The path is set but no such file exists, so the answer must come from looking at the disk
    // and not from the setting being filled in.
    SettingsStore::write(SettingsKey::plugin_downloader_custom_ffmpeg, fake.folder() + QStringLiteral("/gone"));
    EXPECT_FALSE(UniYT::isFFmpegAvailable());
    // The report does not fail for a missing deno, and never asks yt-dlp to update itself.
    FakeYtDlp version(QStringLiteral("echo 2023.03.04"), true);
    // Building the second fake has put the ffmpeg setting back to /usr/bin/ffmpeg, undoing the
    // missing path set above. The report therefore finds both tools.
    const auto report = UniYT::checkTools();
    EXPECT_TRUE(report.text.contains(QStringLiteral("✅ ffmpeg → /usr/bin/ffmpeg"))) << report.text.toStdString();
    EXPECT_TRUE(report.text.contains(QStringLiteral("2023.03.04")));
    // The fake keeps the arguments of its last run, so this shows that yt-dlp was last called for
    // its version.
    EXPECT_EQ(version.arguments().value(0), QStringLiteral("--version"));
    EXPECT_FALSE(version.arguments().contains(QStringLiteral("-vU")));
    // The overall verdict also depends on ffprobe beside ffmpeg. The expectation follows what the
    // machine has instead of requiring it.
    EXPECT_EQ(report.ok, QFileInfo::exists(QStringLiteral("/usr/bin/ffprobe")));
}

TEST_F(UniYTTest, GuardsAddressesAndSecrets) {
    // In turn: text that yt-dlp would read as an option, a local file, a scheme other than http or
    // https, nothing at all, and a scheme without a host.
    for (const char* bad : {"-o /tmp/x", "file:///etc/passwd", "ftp://h/x", "", "http://"})
        EXPECT_TRUE(UniYT::addressRefusal(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(UniYT::addressRefusal(QStringLiteral("https://example.org/v")));
    // The doubled backslashes leave a literal \r\n in the text, the way yt-dlp prints a request as
    // a Python byte string. The cookie and authorization headers thus sit in the middle of one
    // long line, while the Set-Cookie header has a line of its own. Both forms must be hidden and
    // the ordinary line kept.
    const QString dump = UniYT::redactSecrets(
        QStringLiteral("send: b'GET / HTTP/1.1\\r\\nCookie: sid=1\\r\\nAuthorization: Bearer x\\r\\n'\n"
                       "header: Set-Cookie: a=b; path=/\nplain line"));
    EXPECT_FALSE(dump.contains(QStringLiteral("sid=1")));
    EXPECT_FALSE(dump.contains(QStringLiteral("Bearer")));
    EXPECT_FALSE(dump.contains(QStringLiteral("a=b")));
    EXPECT_TRUE(dump.contains(QStringLiteral("plain line")));
    // The path is found although progress output and blank lines follow it, so taking the last
    // line would not be enough.
    EXPECT_EQ(UniYT::extractFilePath(QStringLiteral("[info] x\n/x/Title.mp4\n[download] 100% of 1MiB\n\n")),
              QStringLiteral("/x/Title.mp4"));
    EXPECT_EQ(UniYT::extractFilePath(QStringLiteral("[info] x\n[download] 100%\n")), QString());
}

TEST_F(UniYTTest, InformationFetchOutcomes) {
    const char* json = R"({"id":"v","title":"Clip","formats":[{"format_id":"0","ext":"mp4"}]})";
    {
        // The warning goes to the error stream and the JSON to standard output. The fetch must
        // succeed all the same, so the two streams may not be mixed before parsing.
        FakeYtDlp fake(QStringLiteral("echo 'WARNING: a warning' >&2\necho '%1'").arg(QString::fromLatin1(json)));
        const auto result = fetch(QStringLiteral("http://127.0.0.1/v"));
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.value->title, QStringLiteral("Clip"));
        EXPECT_EQ(fake.arguments(),
                  (QStringList{"-j", "--skip-download", "--no-playlist", "--", "http://127.0.0.1/v"}));
    }
    // An empty error is itself an expectation: the fetch fails and carries no text. That row is
    // also the one that runs with the debug and traffic flags on.
    struct Case {
        const char* body;
        bool debug, traffic;
        QString error;
    };
    // The second row writes two bytes that are not valid UTF-8, so the general message must appear
    // even when the output cannot be decoded. In the third, the format lacks its ext, and the
    // parser has to name the missing key. The last has a valid but empty list of formats.
    const Case cases[] = {
        {"echo 'ERROR: HTTP Error 404: Not Found' >&2; exit 1", false, false,
         Texts::textThePageOfTheAddressIsNotThereHttp404()},
        {"printf '\\377\\376' >&2; exit 2", false, false, Texts::textTheDownloaderCouldNotFetchTheMediaAtThisAddr()},
        {"echo '{\"id\":\"v\",\"title\":\"T\",\"formats\":[{\"format_id\":\"0\"}]}'", false, false,
         QStringLiteral("Failed to parse video info: the key \"ext\" is missing")},
        {"echo '{\"id\":\"v\",\"title\":\"T\",\"formats\":[]}'; echo 'Cookie: secret' >&2", true, true, {}},
    };
    for (const Case& c : cases) {
        // Each row gets a new fake, which points the settings at its own script, so nothing
        // recorded by one row can satisfy the next.
        FakeYtDlp fake(QString::fromLatin1(c.body));
        QStringList logged;
        const auto result = fetch(QStringLiteral("http://127.0.0.1/v"), c.debug, c.traffic,
                                  [&](const QString& text) { logged << text; });
        EXPECT_FALSE(result.ok()) << c.body;
        // Only the beginning is compared, which leaves room for details after the message.
        EXPECT_TRUE(c.error.isEmpty() || result.error.startsWith(c.error))
            << c.body << " -> " << result.error.toStdString();
        if (c.error.isEmpty()) {
            EXPECT_TRUE(result.error.isEmpty());
            EXPECT_EQ(fake.arguments().mid(0, 2), (QStringList{"-v", "--print-traffic"}));
            // The cookie printed by the script must not reach the log, while the JSON of the same
            // run must, so hiding secrets may not mean dropping the output.
            EXPECT_FALSE(logged.join(QString()).contains(QStringLiteral("secret")));
            EXPECT_TRUE(logged.join(QString()).contains(QStringLiteral("\"formats\"")));
        }
    }
    // The last row's fake and its script are gone by now. The settings are pointed at a path that
    // does not exist, to test a program that cannot be started.
    SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
    SettingsStore::write(SettingsKey::plugin_downloader_custom_path, QStringLiteral("/nonexistent/yt-dlp"));
    EXPECT_FALSE(fetch(QStringLiteral("http://127.0.0.1/v")).ok());
    // An address that is refused is quoted back in the error, so the user sees which text was
    // meant.
    EXPECT_TRUE(fetch(QStringLiteral("-o x")).error.contains(QStringLiteral("-o x")));
}

// yt-dlp's failures in the program's words, its own English line left to the log.
TEST(UniYTFailureText, EveryFailureIsToldInTheProgramsWordsNeverInYtDlps) {
    // Each row holds the function that returns the text, not the text itself, so it is looked up
    // when the row is checked. The fourth row puts a warning before the error line, which must not
    // hide the reason.
    const struct {
        const char* output;
        const QString& (*reason)();
    } cases[] = {
        {"ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno 111] Connection refused> (caused by "
         "URLError(ConnectionRefusedError(111, 'Connection refused')))",
         &Texts::textTheServerAtTheAddressRefusedTheConnection},
        {"ERROR: [generic] Unable to download webpage: <urlopen error [Errno -2] Name or service not known>",
         &Texts::textTheServerNameOfTheAddressIsNotKnownCheckTheA},
        {"ERROR: [generic] Unable to download webpage: The read operation timed out",
         &Texts::textTheServerDidNotAnswerInTime},
        {"WARNING: falling back\nERROR: [generic] Unable to download webpage: HTTP Error 403: Forbidden",
         &Texts::textTheServerDoesNotAllowThisPageToBeRead},
        {"ERROR: Unsupported URL: http://example.invalid/", &Texts::textTheDownloaderFindsNoMediaAtThisAddress},
    };
    for (const auto& c : cases) {
        const QString output = QString::fromUtf8(c.output);
        EXPECT_EQ(UniYT::failureText(output), c.reason()) << c.output;
    }
    // Another failure, or none said: the program's own words all the same.
    for (const char* output : {"WARNING: w\nERROR: something else\nmore", "", "Traceback (most recent call last):"})
        EXPECT_EQ(UniYT::failureText(QString::fromUtf8(output)),
                  Texts::textTheDownloaderCouldNotFetchTheMediaAtThisAddr())
            << output;
}

TEST_F(UniYTTest, WithoutYtDlpBothRunsSaySo) {
    // The packaged mode looks on PATH, here an empty folder.
    QTemporaryDir empty;
    // PATH belongs to the whole test process, so its value is kept here and put back below.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toUtf8());
    // No fake is built in this test and the fixture has cleared the settings, so the default mode
    // is in effect.
    EXPECT_EQ(fetch(QStringLiteral("http://127.0.0.1/v")).error, UniTexts::textYtDlpFileNotFound());
    YTDownloadTask task;
    task.url = QStringLiteral("http://127.0.0.1/v");
    task.outputDir = empty.path();
    std::optional<YTResult<QString>> result;
    UniYT::download(&task, false, false, {}, [&](const YTResult<QString>& r) { result = r; });
    const bool answered = QTest::qWaitFor([&] { return result.has_value(); }, 10000);
    // The tools are checked while PATH still names the empty folder.
    const UniYT::ToolsReport report = UniYT::checkTools();
    // PATH is restored before the first ASSERT, because a failing ASSERT leaves the function at
    // once and would pass the empty folder on to later tests.
    qputenv("PATH", path);
    ASSERT_TRUE(answered);
    EXPECT_EQ(result->error, UniTexts::textYtDlpFileNotFound());
    EXPECT_EQ(task.state(), YTDownloadState::failed(UniTexts::textYtDlpFileNotFound()));
    EXPECT_FALSE(report.ok);
}

TEST_F(UniYTTest, DownloadReportsPartsAndTheFile) {
    QTemporaryDir out;
    // The printf and the pause split one progress line into two chunks of output, so the
    // downloader has to join them before parsing. The file is created before its name is echoed,
    // because a name without a file behind it counts as a failure.
    FakeYtDlp fake(QStringLiteral("echo '[download]  50.0%% of 2.00MiB at 1.00MiB/s ETA 00:01'\n"
                                  "printf '[download] 100%% of 2.00MiB'; sleep 0.2; echo ' in 00:01'\n"
                                  "echo '[download] 100%% of 1.00MiB'\n"
                                  "echo x > '%1/Clip.mp4'\necho '%1/Clip.mp4'")
                       .arg(inSingleQuotes(out.path())),
                   true);
    YTDownloadTask task;
    task.url = QStringLiteral("http://127.0.0.1/v");
    task.outputDir = out.path();
    QList<std::tuple<double, int, int>> seen;
    // A line at 100% moves the part number on before it is reported. Of the two parts expected
    // here, the first therefore ends as part 2, and the second as part 3 of 2.
    task.onProgress = [&](const YTDownloadProgress& p, int part, int parts) {
        seen << std::tuple(p.percent, part, parts);
    };
    std::optional<YTResult<QString>> result;
    UniYT::download(&task, false, false, {}, [&](const YTResult<QString>& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    // Stops here on a failure, since the value read below exists only in a successful result.
    ASSERT_TRUE(result->ok()) << result->error.toStdString();
    EXPECT_EQ(*result->value, out.filePath(QStringLiteral("Clip.mp4")));
    EXPECT_EQ(task.state().value, YTDownloadState::Case::completed);
    EXPECT_EQ(task.progress(), YTDownloadProgress::finished());
    EXPECT_EQ(task.downloadedFile(), *result->value);
    // The split line is one line; each finished part moves to the next.
    EXPECT_EQ(seen, (QList<std::tuple<double, int, int>>{{50, 1, 2}, {100, 2, 2}, {100, 3, 2}}));
    EXPECT_EQ(fake.arguments().last(), QStringLiteral("http://127.0.0.1/v"));
    // The separator must stand directly before the address in a real run too, not just in the
    // planned arguments.
    EXPECT_EQ(fake.arguments().at(fake.arguments().size() - 2), QStringLiteral("--"));

    // A second run of the same task is refused.
    std::optional<YTResult<QString>> again;
    UniYT::download(&task, false, false, {}, [&](const YTResult<QString>& r) { again = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.has_value(); }, 30000));
    EXPECT_EQ(again->error, QStringLiteral("Download task already started"));
}

TEST_F(UniYTTest, AnOwnContainerIsProbedBeforeTheDownload) {
    QTemporaryDir out;
    // The script runs twice. With --simulate it answers the probe with mkv and leaves; otherwise
    // it acts as the download. The spaces around $* let the flag match as a whole word, even if it
    // comes first or last.
    FakeYtDlp fake(QStringLiteral("case \" $* \" in *\" --simulate \"*) echo mkv; exit 0;; esac\n"
                                  "echo x > '%1/Clip.mkv'\necho '%1/Clip.mkv'")
                       .arg(inSingleQuotes(out.path())),
                   true);
    YTDownloadTask task;
    task.url = QStringLiteral("http://127.0.0.1/v");
    task.outputDir = out.path();
    task.forceExtMp4 = false;
    std::optional<YTResult<QString>> result;
    UniYT::download(&task, false, false, {}, [&](const YTResult<QString>& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    ASSERT_TRUE(result->ok()) << result->error.toStdString();
    // The download's own arguments: the embedding flags right after the fixed block.
    const QStringList args = fake.arguments();
    // Position 15 follows "-f", its selector and the 13 fixed arguments. The size is checked first
    // because mid() would quietly return fewer items from a shorter list.
    ASSERT_GE(args.size(), 17);
    EXPECT_EQ(args.mid(15, 2), (QStringList{"--embed-thumbnail", "--embed-chapters"}));
    // The download run has overwritten the arguments of the probe, so finding the flag here would
    // mean that it had leaked into the download.
    EXPECT_FALSE(args.contains(QStringLiteral("--simulate")));
}

TEST_F(UniYTTest, DownloadFailures) {
    struct Case {
        const char* body;
        QString error;
    };
    // The second row names a file that does not exist and the third names none, although both
    // scripts exit without an error. A clean exit is thus not enough for success, and the third
    // message is filled with an empty name.
    const Case cases[] = {
        {"echo 'ERROR: Unsupported URL' >&2; exit 1", Texts::textTheDownloaderFindsNoMediaAtThisAddress()},
        {"echo '[download] 100%%'; echo /nowhere/file.mp4",
         Texts::textTheDownloaderEndedWithoutTheFileItNamed1().arg("/nowhere/file.mp4")},
        {"echo '[info] nothing'", Texts::textTheDownloaderEndedWithoutTheFileItNamed1().arg(QString())},
    };
    for (const Case& c : cases) {
        // Without this, each row after the first would wait for the six seconds that must lie
        // between two starts.
        UniYT::resetRateLimit();
        FakeYtDlp fake(QString::fromLatin1(c.body));
        YTDownloadTask task;
        task.url = QStringLiteral("http://127.0.0.1/v");
        task.outputDir = fake.folder();
        std::optional<YTResult<QString>> result;
        UniYT::download(&task, false, false, {}, [&](const YTResult<QString>& r) { result = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        EXPECT_EQ(result->error, c.error);
        // The same text must reach both the callback and the task's state, so that either can be
        // shown.
        EXPECT_EQ(task.state(), YTDownloadState::failed(c.error));
    }
}

TEST_F(UniYTTest, CancelEndsTheWholeGroupAndAnswersOnce) {
    // yt-dlp's child (ffmpeg) stands in as a sleeping grandchild.
    FakeYtDlp fake(QStringLiteral("sleep 30 &\necho '[download]   1.0%% of 9.00MiB at 1.00KiB/s ETA 09:00'\nwait"));
    YTDownloadTask idle;
    idle.cancel(); // never started: nothing
    EXPECT_EQ(idle.state().value, YTDownloadState::Case::idle);

    YTDownloadTask task;
    task.url = QStringLiteral("http://127.0.0.1/v");
    task.outputDir = fake.folder();
    int answers = 0;
    QString error;
    UniYT::download(&task, false, false, {}, [&](const YTResult<QString>& r) {
        ++answers;
        error = r.error;
    });
    // The script starts its child before it prints this progress, so once 1% is seen the group
    // holds both processes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.progress().percent == 1.0; }, 20000));
    // The id is taken while the process runs, because the checks after the cancel still need it.
    // It serves as the group's id as well, so the download must lead a group of its own.
    const qint64 group = task.processId();
    ASSERT_TRUE(groupAlive(group));
    task.cancel();
    task.cancel();
    // No event loop runs between the cancel and this check, so the answer has to come from within
    // cancel() itself. The second call must not add another.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(error, QStringLiteral("Download cancelled"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !groupAlive(group); }, 30000));
    QTest::qWait(300); // the end of the process, after the cancel, changes nothing
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(task.state().value, YTDownloadState::Case::cancelled);
    EXPECT_EQ(task.progress().status, QStringLiteral("cancelled"));
}

TEST_F(UniYTTest, AYtDlpThatIgnoresTheCancelIsEndedOutright) {
    // An ignored signal stays ignored in the programs a shell starts, so setting the trap first
    // makes the sleep deaf to it as well. Neither process then goes away on a terminate signal.
    FakeYtDlp fake(QStringLiteral("trap '' TERM\nsleep 30 &\n"
                                  "echo '[download]   1.0%% of 9.00MiB at 1.00KiB/s ETA 09:00'\nwait"));
    YTDownloadTask task;
    task.url = QStringLiteral("http://127.0.0.1/v");
    task.outputDir = fake.folder();
    int answers = 0;
    UniYT::download(&task, false, false, {}, [&](const YTResult<QString>&) { ++answers; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.progress().percent == 1.0; }, 20000));
    const qint64 group = task.processId();
    task.cancel();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(groupAlive(group)); // the terminate signal is ignored
    // The limit of 15 s is well below the 30 s of the sleep, so a group that is gone in time was
    // killed and did not simply run out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !groupAlive(group); }, 15000));
    QTest::qWait(300);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(task.state().value, YTDownloadState::Case::cancelled);
}

TEST_F(UniYTTest, StartsAreSpacedSixSecondsApart) {
    // This clock moves only when the test moves it. The function below holds it by reference, so
    // each change counts at the next call.
    QDateTime clock = QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
    QList<double> slept;
    // The second function replaces the real delay: it notes the seconds asked for and continues at
    // once. The test can then check the waits without spending them.
    UniYT::setRateLimitClock([&] { return clock; },
                             [&](double s, std::function<void()> then) {
                                 slept << s;
                                 then();
                             });
    std::optional<double> waited;
    UniYT::waitForRateLimit([&](double w) { waited = w; });
    EXPECT_EQ(waited, 0.0); // the first start never waits
    UniYT::markDownloadStart();
    clock = clock.addSecs(2);
    UniYT::waitForRateLimit([&](double w) { waited = w; });
    // Two of the six seconds have passed since the marked start, which leaves 4.
    EXPECT_DOUBLE_EQ(*waited, 4.0);
    EXPECT_EQ(slept, QList<double>{4.0});
    clock = clock.addSecs(5); // 7 s after the start
    // Seven seconds have now passed since the only marked start, more than the six required. The
    // wait in between did not count as a start; only markDownloadStart() sets one.
    UniYT::waitForRateLimit([&](double w) { waited = w; });
    EXPECT_EQ(waited, 0.0);
    // A wait of zero must not go through the delay function at all, so the list still holds just
    // the 4 s entry.
    EXPECT_EQ(slept.size(), 1);
}

TEST(UniYTToolPack, FailsAtOnceWithTheInstallHint) {
    QObject context;
    std::optional<QString> error;
    bool progressed = false;
    UniYT::downloadFullPack(
        &context, [&](double) { progressed = true; }, [&](const QString& e) { error = e; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 30000));
    EXPECT_TRUE(error->contains(QStringLiteral("package manager")));
    // The failure must come without any progress report first, or a caller could show a download
    // that has not begun.
    EXPECT_FALSE(progressed);
}

// Debian's yt-dlp against a loopback server serving a short MP4 that ffmpeg makes.
class RealYtDlpTest : public UniYTTest {
protected:
    // Makes the clip, serves it and moves yt-dlp into its own environment, in that order. If a
    // tool is missing the test is skipped before any variable is changed, and TearDown then finds
    // nothing to restore.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            GTEST_SKIP() << "yt-dlp or ffmpeg is not installed";
        const QString clip = work.filePath(QStringLiteral("clip.mp4"));
        QProcess ffmpeg;
        // One second of test picture at 10 frames a second with a tone, so the clip is small and
        // has both a video and a sound stream.
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=1:size=160x120:rate=10", "-f", "lavfi",
                      "-i", "sine=duration=1", "-shortest", "-pix_fmt", "yuv420p", "-y", clip});
        ASSERT_TRUE(ffmpeg.waitForFinished(60000));
        QFile file(clip);
        // waitForFinished() does not look at the exit code, so a run that made no file is caught
        // here.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray body = file.readAll();
        ASSERT_TRUE(server.listen());
        // HEAD, and "bytes=N-" ranges answered 206 from N to the end.
        server.setRoute(QStringLiteral("/media/clip.mp4"), [body](const LoopbackHttpServer::Request& request) {
            LoopbackHttpServer::Reply reply{200, {{"Content-Type", "video/mp4"}, {"Accept-Ranges", "bytes"}}, body};
            const QByteArray range = request.header("Range");
            // For "bytes=500-", 10 characters long, mid(6, 3) yields 500. A range with an end,
            // such as "bytes=0-99", does not match and gets the whole file with status 200.
            if (range.startsWith("bytes=") && range.endsWith('-')) {
                const qint64 from = range.mid(6, range.size() - 7).toLongLong();
                // A start of 0, or one at or past the end, also falls back to the whole file. Text
                // that is not a number converts to 0 and goes the same way.
                if (from > 0 && from < body.size()) {
                    reply.status = 206;
                    // The header gives the first byte, the last byte and the full size. For a body
                    // of 1000 bytes resumed at 500 it reads "bytes 500-999/1000".
                    reply.headers.append({"Content-Range", "bytes " + QByteArray::number(from) + '-' +
                                                               QByteArray::number(body.size() - 1) + '/' +
                                                               QByteArray::number(body.size())});
                    reply.body = body.mid(from);
                }
            }
            // The length is noted before the body is cleared, so HEAD announces the size that GET
            // would send.
            if (request.method == "HEAD")
                reply.declaredLength = reply.body.size(), reply.body.clear();
            return reply;
        });
        // The packaged yt-dlp (embed mode), with a home, configuration and
        // cache of its own: nothing of the user's reaches it or is left there.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            // The old value is stored before it is replaced. qgetenv gives a null array for a
            // variable that is not set, which TearDown tells apart from one that is set but empty.
            saved.append({name, qgetenv(name)});
            qputenv(name, work.filePath(QString::fromLatin1(name).toLower()).toUtf8());
        }
    }
    // A variable that did not exist before is removed again instead of being left behind as an
    // empty one.
    void TearDown() override {
        for (const auto& [name, value] : saved)
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
    }
    QString address() const { return server.baseUrl().toString() + QStringLiteral("/media/clip.mp4"); }

    QTemporaryDir work;
    LoopbackHttpServer server;
    // The names are pointers to string literals, which last for the whole program, so they need no
    // copies.
    QList<std::pair<const char*, QByteArray>> saved;
};

TEST_F(RealYtDlpTest, FetchesAndDownloadsFromLoopback) {
    const auto info = fetch(address());
    ASSERT_TRUE(info.ok()) << info.error.toStdString();
    ASSERT_EQ(info.value->formats.size(), 1);
    EXPECT_EQ(info.value->formats[0].ext, QStringLiteral("mp4"));

    YTDownloadTask task;
    task.url = address();
    task.outputDir = work.filePath(QStringLiteral("out"));
    QDir().mkpath(task.outputDir);
    task.downFormat = info.value->formats[0];
    // Half of the file arrived in an earlier attempt: "--continue" asks for the rest.
    const QByteArray body = read(work.filePath(QStringLiteral("clip.mp4")));
    {
        // yt-dlp keeps an unfinished download under the final name plus ".part". The file must
        // have exactly this name to be taken up again.
        QFile part(QDir(task.outputDir).filePath(QStringLiteral("clip.mp4.part")));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(body.left(body.size() / 2));
    }
    std::optional<YTResult<QString>> result;
    UniYT::download(&task, false, false, {}, [&](const YTResult<QString>& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 120000));
    ASSERT_TRUE(result->ok()) << result->error.toStdString();
    EXPECT_EQ(*result->value, QDir(task.outputDir).filePath(QStringLiteral("clip.mp4")));
    // The first half came from the earlier attempt and the rest from the server. Equality shows
    // that they were joined at the right byte, with nothing lost or repeated.
    EXPECT_EQ(read(*result->value), body);
    EXPECT_EQ(task.state().value, YTDownloadState::Case::completed);
    // The whole file could also have arrived by a fresh download, so the requests are searched for
    // one that starts at the half. Others may carry ranges of their own, hence a search and not an
    // exact list.
    QByteArrayList ranges;
    for (const auto& request : server.requests())
        if (!request.header("Range").isEmpty())
            ranges << request.header("Range");
    EXPECT_TRUE(ranges.contains("bytes=" + QByteArray::number(body.size() / 2) + '-'))
        << ranges.join(' ').toStdString();

    // A file of the person's already at the download's name is not written over.
    YTDownloadTask again;
    again.url = task.url;
    again.downFormat = task.downFormat;
    again.outputDir = work.filePath(QStringLiteral("taken"));
    QDir().mkpath(again.outputDir);
    const QString taken = QDir(again.outputDir).filePath(QStringLiteral("clip.mp4"));
    {
        QFile mine(taken);
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("the person's own clip.mp4");
    }
    // The answer of the first download is still in here, and with it the wait below would end at
    // once.
    result.reset();
    UniYT::download(&again, false, false, {}, [&](const YTResult<QString>& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 120000));
    // What counts is the content of the file, so nothing is demanded of the result of this second
    // download.
    EXPECT_EQ(read(taken), QByteArray("the person's own clip.mp4"));

    // The server has a route only for the clip, so this address brings a real 404 through yt-dlp.
    const auto missing = fetch(server.baseUrl().toString() + QStringLiteral("/gone.mp4"));
    EXPECT_TRUE(missing.error.startsWith(Texts::textThePageOfTheAddressIsNotThereHttp404()))
        << missing.error.toStdString();
    EXPECT_TRUE(missing.error.contains(QStringLiteral("404")));
}

TEST_F(RealYtDlpTest, CancellingAThrottledDownloadLeavesNoProcess) {
    QByteArray body = read(work.filePath(QStringLiteral("clip.mp4")));
    // At 2048 bytes every 50 ms, these 400000 bytes alone take 196 ticks, or nearly ten seconds.
    body.append(QByteArray(400000, '\0')); // long enough to still be arriving when cancelled
    ThrottledServer slow(body);
    ASSERT_TRUE(slow.listen());
    YTDownloadTask task;
    task.url = slow.url(QStringLiteral("/slow/clip.mp4"));
    task.outputDir = work.filePath(QStringLiteral("slow"));
    QDir().mkpath(task.outputDir);
    std::optional<YTResult<QString>> result;
    UniYT::download(&task, false, false, {}, [&](const YTResult<QString>& r) { result = r; });
    // Cancelled while yt-dlp is receiving the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.progress().percent > 0 && task.progress().percent < 100; }, 60000))
        << task.progress().status.toStdString();
    // Read before the cancel, as the group is still looked for after the process has ended.
    const qint64 group = task.processId();
    ASSERT_TRUE(groupAlive(group));
    task.cancel();
    // There is no wait here, so the cancel must have answered before it returned, with the real
    // yt-dlp just as with the fake.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, QStringLiteral("Download cancelled"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !groupAlive(group); }, 30000));
    QTest::qWait(300);
    EXPECT_EQ(task.state().value, YTDownloadState::Case::cancelled);
    // A cancelled task must not name a file, although part of one had already arrived.
    EXPECT_TRUE(task.downloadedFile().isEmpty());
}
