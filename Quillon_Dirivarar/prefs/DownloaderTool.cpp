// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/DownloaderTool.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace DownloaderTool {

// Turns the download settings into what a yt-dlp run needs: the program to start, options for
// FFmpeg and cookies, a check of the address and a log text with header values hidden. The
// functions hold no state of their own and read the settings store again on each call, so a
// changed setting counts from the next call. Custom paths pass through expandTilde() before use,
// since no shell does it for them. checkTools() joins the pieces: it resolves yt-dlp first, looks
// up the helpers, then runs yt-dlp once and reports what came back.
QString expandTilde(const QString& path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    // The slash stays in the text because mid(1) drops just the tilde: "~/bin/yt-dlp" becomes the
    // home folder plus "/bin/yt-dlp". "~name/x" matches neither test and comes back unchanged.
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

namespace {

bool isCustom() {
    return SettingsStore::read(SettingsKey::plugin_downloader_mode) == YTDLPMode::custom;
}

// A tool next to the custom FFmpeg, or on PATH in the embed mode.
QString toolPath(const QString& name) {
    if (!isCustom())
        return QStandardPaths::findExecutable(name);
    // The custom mode has one setting for FFmpeg and none for its companions: with
    // "/opt/ff/ffmpeg" set, "ffprobe" is looked for as "/opt/ff/ffprobe".
    const QFileInfo ffmpeg(expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_custom_ffmpeg)));
    if (name == QLatin1String("ffmpeg"))
        return ffmpeg.exists() ? ffmpeg.absoluteFilePath() : QString();
    const QFileInfo tool(ffmpeg.absolutePath() + QLatin1Char('/') + name);
    return tool.exists() ? tool.absoluteFilePath() : QString();
}

} // namespace

// Fills exactly one of the two fields, so callers can test `path` for emptiness alone.
Executable ytDlpExecutable() {
    if (!isCustom()) {
        // findExecutable() returns only files that may be executed, so this branch needs no
        // further test, unlike the custom path below.
        const QString found = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        if (found.isEmpty())
            return {QString(), Texts::textYtDlpNotInstalled() + QLatin1Char('\n') +
                                   Texts::textInstallItWithYourPackageManagerOrSetThePathO()};
        return {found, QString()};
    }
    const QString path = expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_custom_path));
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {QString(), Texts::textYtDlpNotInstalled() + QStringLiteral(": ") + path};
    // A folder usually carries the execute permission too, so isExecutable() alone would let it
    // through.
    if (info.isDir() || !info.isExecutable())
        return {QString(), Texts::textYtDlpCannotBeRunTheFileIsNotExecutable() + QStringLiteral(": ") + path};
    return {info.absoluteFilePath(), QString()};
}

QString ffmpegPath() {
    return toolPath(QStringLiteral("ffmpeg"));
}

bool isFFmpegAvailable() {
    const QString path = ffmpegPath();
    // ffmpegPath() in the custom mode only proves that something exists there; isFile() rules out
    // a folder.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QStringList toolLocationOptions() {
    if (!isCustom())
        return {};
    const QFileInfo ffmpeg(expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_custom_ffmpeg)));
    if (!ffmpeg.exists())
        return {};
    // yt-dlp gets a folder in both cases: the setting itself when it is one, otherwise the folder
    // holding the file, so "/opt/ff/ffmpeg" gives "/opt/ff".
    return {QStringLiteral("--ffmpeg-location"), ffmpeg.isDir() ? ffmpeg.absoluteFilePath() : ffmpeg.absolutePath()};
}

QStringList cookieOptions() {
    switch (SettingsStore::read(SettingsKey::plugin_downloader_cookie_mode)) {
    case YTDLCookieMode::disable:
        return {};
    case YTDLCookieMode::cookie_file:
        return {QStringLiteral("--cookies"),
                expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_cookie_file_path))};
    case YTDLCookieMode::browser_chrome:
        return {QStringLiteral("--cookies-from-browser"), QStringLiteral("chrome")};
    case YTDLCookieMode::browser_firefox:
        return {QStringLiteral("--cookies-from-browser"), QStringLiteral("firefox")};
    }
    // Reached when the stored value is none of the cases above; the run then gets no cookies.
    return {};
}

std::optional<QString> addressRefusal(const QString& address) {
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (trimmed.isEmpty() || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return Texts::textOnlyHttpAndHttpsAddressesCanBeDownloaded() + QStringLiteral(": ") + address;
    return std::nullopt;
}

QString redactSecrets(const QString& text) {
    // A header name (starting a word, or right after an escaped line break),
    // its colon, and the value up to the end of the line or to the escaped
    // line break of a printed request ("\r\n" as four characters).
    static const QRegularExpression header(
        QStringLiteral(
            R"(((?:(?<=\\[rn])|(?<![A-Za-z0-9_-]))(?:set-cookie|cookie|proxy-authorization|authorization)\s*:[ \t]*)((?:(?!\\r|\\n)[^\r\n])*))"),
        QRegularExpression::CaseInsensitiveOption);
    // Group 1 is the header name with its colon, group 2 the value; only group 2 is left out. For
    // "Cookie: a=1" the value starts at 8, so 8 characters are copied, the mark is added and
    // `last` becomes 11.
    QString result;
    qsizetype last = 0;
    for (auto it = header.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart(2) - last);
        // A header with an empty value gets no mark, so the log still shows that nothing was sent.
        if (match.capturedLength(2) > 0)
            result += QStringLiteral("<redacted>");
        last = match.capturedEnd(2);
    }
    result += text.mid(last);
    return result;
}

CheckReport checkTools(int timeoutMs) {
    const Executable ytDlp = ytDlpExecutable();
    // Without yt-dlp there is nothing to run, so the report is the problem text alone, with no
    // lines for the other tools.
    if (ytDlp.path.isEmpty())
        return {ytDlp.problem, false};
    QStringList lines;
    bool toolsFound = true;
    for (const QString& name : {QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("deno")}) {
        const QString path = toolPath(name);
        const bool optional = name == QLatin1String("deno");
        // arg() with two strings fills both places in one pass, so a "%1" inside a path is not
        // replaced.
        if (!path.isEmpty())
            lines << QStringLiteral("✅ %1 → %2").arg(name, path);
        else
            lines << (optional ? QStringLiteral("➖ %1 not exist (optional)") : QStringLiteral("❌ %1 not exist"))
                         .arg(name);
        // A missing deno gets a line but leaves `ok` as it is.
        if (!optional && path.isEmpty())
            toolsFound = false;
    }
    lines << QStringLiteral("yt-dlp → ") + ytDlp.path;

    QProcess process;
    process.setProgram(ytDlp.path);
    process.setArguments(QStringList{QStringLiteral("--version")} + toolLocationOptions());
    process.start();
    bool answered = false;
    // The limit counts for the start and for the answer separately, so with 15000 the call can
    // block for about 30 seconds, plus 2 for the kill. `answered` stays false in both failing
    // branches.
    if (!process.waitForStarted(timeoutMs)) {
        lines << process.errorString();
    } else if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        lines << Texts::textYtDlpDidNotAnswerInTime();
    } else {
        const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (!out.isEmpty())
            lines << out;
        if (!err.isEmpty())
            lines << redactSecrets(err);
        // Output alone is no success: a crash or an exit code other than 0 makes the check fail,
        // though its text is still reported.
        answered = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!answered && out.isEmpty() && err.isEmpty())
            lines << Texts::textYtDlpCannotBeRunTheFileIsNotExecutable();
    }
    return {lines.join(QLatin1Char('\n')), toolsFound && answered};
}

} // namespace DownloaderTool
