// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's tools as the download preferences report them: secrets
// hidden from what the log shows, the addresses that may reach yt-dlp, the
// cookie options, and the tools report against a yt-dlp script written here
// that answers, hangs, or may not be run.
#include "download/UniYT.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Download.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace OnlineMedia;

namespace {

// One text to be logged and the text that must come out of it; both are plain C strings, so the
// table can hold raw literals.
struct RedactionCase {
    const char* text;
    const char* expected;
};

// The header name is matched in any letter case and stays in the text together with the blanks
// after its colon; just the value is replaced. The value runs to the end of its line, so a
// semicolon does not end it: "SID=abc; HSID=def" becomes a single "<redacted>".
TEST(UniYTTools, RedactsCookieAndAuthorizationValues) {
    // The last three rows must come back unchanged: "--cookies" is an option and not a header, a
    // header with an empty value has nothing to hide, and plain text has no header at all.
    const RedactionCase cases[] = {
        {"Cookie: SID=abc; HSID=def", "Cookie: <redacted>"},
        {"header: Set-Cookie: YSC=xyz; path=/; secure", "header: Set-Cookie: <redacted>"},
        {"Authorization: Bearer sk-123", "Authorization: <redacted>"},
        {"proxy-authorization: Basic dXNlcjpwYXNz", "proxy-authorization: <redacted>"},
        // The escaped request dump of --print-traffic: the value ends at the escaped line break.
        {R"(send: b'GET /watch HTTP/1.1\r\nHost: example.org\r\nCookie: SID=abc\r\nAccept: */*\r\n\r\n')",
         R"(send: b'GET /watch HTTP/1.1\r\nHost: example.org\r\nCookie: <redacted>\r\nAccept: */*\r\n\r\n')"},
        {"line one\nCOOKIE:  a=b\nline three", "line one\nCOOKIE:  <redacted>\nline three"},
        {"[debug] Command-line config: ['-v', '--cookies', '~/c.txt']",
         "[debug] Command-line config: ['-v', '--cookies', '~/c.txt']"},
        {"Cookie:", "Cookie:"},
        {"no secrets here", "no secrets here"},
    };
    // Both sides are compared as std::string, so a mismatch prints readable text, and the input is
    // added to name the failing row.
    for (const RedactionCase& c : cases)
        EXPECT_EQ(UniYT::redactSecrets(QString::fromUtf8(c.text)).toStdString(), std::string(c.expected)) << c.text;
}

// addressRefusal() gives an empty optional for an accepted address and the reason for a refused
// one, hence the negation in the check below.
TEST(UniYTTools, OnlyHttpAddressesWithAHostMayReachYtDlp) {
    const std::pair<const char*, bool> cases[] = {
        {"https://www.example.org/watch?v=abc", true},
        {"http://127.0.0.1:8080/clip.mp4", true},
        {"  https://example.org/a  ", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"-o x", false},
        {"--exec rm", false},
        {"file:///etc/passwd", false},
        {"file:///etc", false},
        {"ftp://example.org/a", false},
        {"https://", false},
        {"example.org/watch", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& [address, accepted] : cases) {
        const auto refusal = UniYT::addressRefusal(QString::fromUtf8(address));
        EXPECT_EQ(!refusal.has_value(), accepted) << address;
        // Just the start is compared, so a refusal may add details after the fixed sentence.
        if (refusal) {
            EXPECT_TRUE(refusal->startsWith(Texts::textOnlyHttpAndHttpsAddressesCanBeDownloaded())) << address;
        }
    }
}

// GoogleTest builds a new object of this class for each test, so every test starts with its own
// empty tools folder and freshly written settings.
class UniYTToolsCheck : public testing::Test {
protected:
    UniYTToolsCheck() {
        // Settings are shared by the whole process, so they are cleared here and again in the
        // destructor; otherwise a value written by one test would reach the next.
        UserDefaults::standard().removePersistentDomain();
        // Spaces in the folder: the paths go to the tool as single arguments.
        tools = dir.path() + QStringLiteral("/my tools");
        QDir().mkpath(tools);
        // The custom mode and both paths are stored before any tool exists. Each test then decides
        // with writeTool() which of them are really there.
        SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
        SettingsStore::write(SettingsKey::plugin_downloader_custom_path, tools + QStringLiteral("/yt-dlp"));
        SettingsStore::write(SettingsKey::plugin_downloader_custom_ffmpeg, tools + QStringLiteral("/ffmpeg"));
    }
    ~UniYTToolsCheck() override { UserDefaults::standard().removePersistentDomain(); }

    // Writes a small shell script into the tools folder. The ASSERT inside leaves this helper
    // only, so the test that called it runs on, marked as failed.
    void writeTool(const QString& name, const QByteArray& body, bool executable = true) {
        QFile file(tools + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The "#!" line has to be the first bytes of the file, since the system uses it to find
        // the interpreter.
        file.write("#!/bin/sh\n" + body);
        // The file is closed before it is run: this flushes the text, and Linux refuses to execute
        // a file that is still open for writing.
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        // setPermissions() replaces the whole set, so without ExeOwner the script can be read but
        // not started.
        file.setPermissions(permissions);
    }

    // Deletes the folder and the scripts in it when the test object goes away.
    QTemporaryDir dir;
    QString tools;
};

TEST_F(UniYTToolsCheck, ReportsEachToolAndTheVersionYtDlpPrints) {
    // The script prints its arguments: only "--version" and the FFmpeg folder, never "-vU".
    writeTool(QStringLiteral("yt-dlp"), "echo 2023.03.04\necho \"$@\" >&2\n");
    writeTool(QStringLiteral("ffmpeg"), "exit 0\n");
    writeTool(QStringLiteral("ffprobe"), "exit 0\n");

    // The limit is in milliseconds. Ten seconds leaves a slow machine enough time; the test for a
    // hanging tool uses 300.
    const UniYT::ToolsReport report = UniYT::checkTools(10000);
    EXPECT_TRUE(report.ok) << report.text.toStdString();
    const QStringList lines = report.text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("✅ ffmpeg → ") + tools + QStringLiteral("/ffmpeg"));
    // No setting names ffprobe: it is expected in the same folder as the configured ffmpeg.
    EXPECT_EQ(lines.value(1), QStringLiteral("✅ ffprobe → ") + tools + QStringLiteral("/ffprobe"));
    // A missing deno is listed, yet the report as a whole stays ok.
    EXPECT_EQ(lines.value(2), QStringLiteral("➖ deno not exist (optional)"));
    EXPECT_EQ(lines.value(3), QStringLiteral("yt-dlp → ") + tools + QStringLiteral("/yt-dlp"));
    // The version goes to standard output and the arguments to standard error. Both must be in the
    // report, but they are looked up without a position, because the order of two streams is not
    // fixed.
    EXPECT_TRUE(lines.contains(QStringLiteral("2023.03.04")));
    EXPECT_TRUE(lines.contains(QStringLiteral("--version --ffmpeg-location ") + tools)) << report.text.toStdString();
}

// yt-dlp itself answers here, so the failed report can only come from the FFmpeg tools. The one
// wrong path makes both ffmpeg and ffprobe count as absent.
TEST_F(UniYTToolsCheck, AWrongFFmpegPathIsReportedAndFailsTheCheck) {
    writeTool(QStringLiteral("yt-dlp"), "echo 2023.03.04\n");
    SettingsStore::write(SettingsKey::plugin_downloader_custom_ffmpeg, dir.path() + QStringLiteral("/none/ffmpeg"));

    const UniYT::ToolsReport report = UniYT::checkTools(10000);
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.text.contains(QStringLiteral("❌ ffmpeg not exist")));
    EXPECT_TRUE(report.text.contains(QStringLiteral("❌ ffprobe not exist")));
}

TEST_F(UniYTToolsCheck, AYtDlpThatHangsIsKilled) {
    // "exec" puts sleep in place of the shell, so the process that gets killed is the sleeping
    // one. Without it the child could outlive the shell and keep the output pipes open.
    writeTool(QStringLiteral("yt-dlp"), "exec sleep 30\n");
    writeTool(QStringLiteral("ffmpeg"), "exit 0\n");
    writeTool(QStringLiteral("ffprobe"), "exit 0\n");

    // 300 milliseconds against a sleep of 30 seconds: the check has to return long before the
    // script would end by itself.
    const UniYT::ToolsReport report = UniYT::checkTools(300);
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.text.contains(Texts::textYtDlpDidNotAnswerInTime())) << report.text.toStdString();
}

TEST_F(UniYTToolsCheck, AMissingOrNotExecutableYtDlpIsNamedWithoutRunningAnything) {
    // No script has been written yet, so the configured path leads to nothing.
    UniYT::ToolsReport report = UniYT::checkTools(1000);
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.text.startsWith(Texts::textYtDlpNotInstalled())) << report.text.toStdString();
    EXPECT_TRUE(UniYT::ytdlpProblem());

    writeTool(QStringLiteral("yt-dlp"), "echo 1\n", false);
    report = UniYT::checkTools(1000);
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.text.startsWith(Texts::textYtDlpCannotBeRunTheFileIsNotExecutable()))
        << report.text.toStdString();

    // A folder in place of the tool.
    QFile::remove(tools + QStringLiteral("/yt-dlp"));
    // A folder normally carries the execute bit, which there means it may be entered, so a look at
    // the permissions alone would take it for a runnable tool.
    QDir().mkpath(tools + QStringLiteral("/yt-dlp"));
    EXPECT_TRUE(UniYT::ytdlpProblem());
    EXPECT_TRUE(UniYT::checkTools(1000).text.startsWith(Texts::textYtDlpCannotBeRunTheFileIsNotExecutable()));
}

TEST_F(UniYTToolsCheck, CookieSourcesBecomeOptionsWithTheHomeFolderPutIn) {
    // The path is stored with its "~". No shell expands it on the way to the tool, so the home
    // folder has to be filled in when the options are built. The path stays stored for all four
    // modes, yet only cookie_file may use it.
    SettingsStore::write(SettingsKey::plugin_downloader_cookie_file_path, QStringLiteral("~/cookies/yt.txt"));
    const std::pair<YTDLCookieMode, QStringList> cases[] = {
        {YTDLCookieMode::disable, {}},
        {YTDLCookieMode::cookie_file, {"--cookies", QDir::homePath() + "/cookies/yt.txt"}},
        {YTDLCookieMode::browser_chrome, {"--cookies-from-browser", "chrome"}},
        {YTDLCookieMode::browser_firefox, {"--cookies-from-browser", "firefox"}},
    };
    for (const auto& [mode, options] : cases) {
        SettingsStore::write(SettingsKey::plugin_downloader_cookie_mode, mode);
        // The function appends to the list it is given, so each mode needs a new one.
        QStringList arguments;
        UniYT::appendCookieArguments(arguments);
        EXPECT_EQ(arguments, options) << int(mode);
    }
}

} // namespace
