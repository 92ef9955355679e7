// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's tools, guards and argument lists.
#include "download/UniYT.h"

#include "download/UniTexts.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace OnlineMedia::UniYT {

// Only the home folder of the current user is put in: "~/bin/yt-dlp" gives the home path plus
// "/bin/yt-dlp", since mid(1) drops the "~" and keeps the slash. "~name/x" and an empty path come
// back as they are. The expansion is needed because the tools start without a shell, which would
// otherwise do it.
QString expandTilde(const QString& path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

namespace {

// Asked anew at each call and kept nowhere here, so a changed mode applies from the next argument
// list or check on.
bool isCustom() {
    return SettingsStore::read(SettingsKey::plugin_downloader_mode) == YTDLPMode::custom;
}

// The ffmpeg in use: the custom one, or the packaged one.
std::optional<QString> ffmpegInUse() {
    // The modes don't mix: in custom mode a missing custom ffmpeg gives none, even when one is on
    // PATH. The availability test, the arguments and the tools report all ask here, so they agree
    // on which ffmpeg counts.
    return isCustom() ? customToolFolder() : embeddedToolURL(QStringLiteral("ffmpeg"));
}

} // namespace

// File extensions for which downloadArguments asks yt-dlp to embed the thumbnail and chapters when
// MP4 is not forced. The comparison is case-sensitive, so entries must stay in lower case. As a
// global built at start-up, the list must not be read from another file's static initializer.
const QStringList embeddableExtensions{
    QStringLiteral("mp3"),  QStringLiteral("mkv"), QStringLiteral("mka"), QStringLiteral("ogg"), QStringLiteral("opus"),
    QStringLiteral("flac"), QStringLiteral("m4a"), QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov")};

std::optional<QString> ytdlpExecutableURL() {
    if (isCustom()) {
        const QString path = expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_custom_path));
        // An empty setting means no yt-dlp; there is no falling back to the one on PATH. Whether a
        // non-empty path can run is for ytdlpProblem to tell.
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    return embeddedToolURL(QStringLiteral("yt-dlp"));
}

// Reads the same settings as ytdlpExecutableURL but also tests the file. The custom checks go from
// absent to unusable, so the text names the first thing that stands in the way.
std::optional<QString> ytdlpProblem() {
    if (!isCustom()) {
        if (embeddedToolURL(QStringLiteral("yt-dlp")))
            return std::nullopt;
        return Texts::textYtDlpNotInstalled() + QLatin1Char('\n') +
               Texts::textInstallItWithYourPackageManagerOrSetThePathO();
    }
    const QString path = expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_custom_path));
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Texts::textYtDlpNotInstalled() + QStringLiteral(": ") + path;
    // The folder test is needed beside the permission test, because folders normally carry the
    // execute permission too and would pass as executable.
    if (info.isDir() || !info.isExecutable())
        return Texts::textYtDlpCannotBeRunTheFileIsNotExecutable() + QStringLiteral(": ") + path;
    return std::nullopt;
}

// The answer is the absolute path of the entry itself, such as "/opt/ff/ffmpeg"; callers cut it
// down to "/opt/ff" with absolutePath(). Only existence is tested, not whether it may be executed.
std::optional<QString> customToolFolder() {
    const QString path = expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_custom_ffmpeg));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return QFileInfo(path).absoluteFilePath();
}

std::optional<QString> embeddedToolURL(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty() || !QFileInfo(found).isFile())
        return std::nullopt;
    return found;
}

bool isFFmpegAvailable() {
    return ffmpegInUse().has_value();
}

// Adds nothing when no ffmpeg is in use, leaving yt-dlp to its own search. The option gets the
// folder and not the program, for instance "/usr/bin" for "/usr/bin/ffmpeg", so ffprobe beside it
// can be found as well.
void appendToolArguments(QStringList& arguments) {
    const auto ffmpeg = ffmpegInUse();
    if (!ffmpeg)
        return;
    const QString folder = QFileInfo(*ffmpeg).absolutePath();
    arguments << QStringLiteral("--ffmpeg-location") << folder;
    LogMan::download().info(QStringLiteral("using embedded ffmpeg dir: ") + folder);
}

// Adds at most one cookie source. The switch has no default, so a new cookie mode adds no
// arguments until it gets a case of its own. The log gets the file's path or the mode, not the
// cookies.
void appendCookieArguments(QStringList& arguments) {
    switch (SettingsStore::read(SettingsKey::plugin_downloader_cookie_mode)) {
    case YTDLCookieMode::disable:
        return;
    case YTDLCookieMode::cookie_file: {
        const QString path = expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_cookie_file_path));
        arguments << QStringLiteral("--cookies") << path;
        LogMan::download().info(QStringLiteral("> use custom cookie file: ") + path);
        return;
    }
    case YTDLCookieMode::browser_chrome:
        arguments << QStringLiteral("--cookies-from-browser") << QStringLiteral("chrome");
        LogMan::download().info(QStringLiteral("> using browser_chrome cookie mode"));
        return;
    case YTDLCookieMode::browser_firefox:
        arguments << QStringLiteral("--cookies-from-browser") << QStringLiteral("firefox");
        LogMan::download().info(QStringLiteral("> using browser_firefox cookie mode"));
        return;
    }
}

ToolsReport checkTools(int timeoutMs) {
    // Without a yt-dlp that can run, the report is this reason alone; the other tools are not
    // looked at.
    if (const auto problem = ytdlpProblem())
        return {*problem, false};
    const auto ytDlp = ytdlpExecutableURL();
    // The settings are read a second time here, so the optional is tested again before it is
    // dereferenced below.
    if (!ytDlp)
        return {Texts::textYtDlpNotInstalled(), false};
    QStringList lines;
    bool ok = true;
    const auto ffmpeg = ffmpegInUse();
    const QString folder = ffmpeg ? QFileInfo(*ffmpeg).absolutePath() : QString();
    for (const QString& name : {QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("deno")}) {
        std::optional<QString> path;
        if (name == QLatin1String("ffmpeg"))
            path = ffmpeg;
        else if (isCustom()) {
            // Beside the custom ffmpeg, also when that one is missing.
            const QString beside =
                QFileInfo(expandTilde(SettingsStore::read(SettingsKey::plugin_downloader_custom_ffmpeg)))
                    .absolutePath() +
                QLatin1Char('/') + name;
            // Existence is enough in custom mode, while the packaged tools must be executable
            // files on PATH.
            if (QFileInfo::exists(beside))
                path = beside;
        } else
            path = embeddedToolURL(name);
        // deno is optional: nothing passes it to yt-dlp.
        const bool optional = name == QLatin1String("deno");
        if (path)
            lines << QStringLiteral("✅ %1 → %2").arg(name, *path);
        else
            lines << (optional ? QStringLiteral("➖ %1 not exist (optional)") : QStringLiteral("❌ %1 not exist"))
                         .arg(name);
        if (!path && !optional)
            ok = false;
    }
    lines << QStringLiteral("yt-dlp → ") + *ytDlp;
    QProcess process;
    QStringList arguments{QStringLiteral("--version")};
    appendToolArguments(arguments);
    process.setProgram(*ytDlp);
    process.setArguments(arguments);
    process.start();
    // The two waits each have the full timeout, and ending a hung process may take 2 s more. With
    // the default of 15000 ms the caller can be blocked for about 32 s.
    if (!process.waitForStarted(timeoutMs)) {
        lines << process.errorString();
        ok = false;
    } else if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Gives the killed process time to end before the QProcess goes out of scope.
        process.waitForFinished(2000);
        lines << Texts::textYtDlpDidNotAnswerInTime();
        ok = false;
    } else {
        const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (!out.isEmpty())
            lines << out;
        // Error output alone doesn't make the report fail, as yt-dlp prints warnings there; the
        // exit status below decides. It is shown to a person, so header values are hidden first.
        if (!err.isEmpty())
            lines << redactSecrets(err);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            ok = false;
    }
    return {lines.join(QLatin1Char('\n')), ok};
}

void warmUpYTDLP(QObject* context, std::function<void(const QString&)> done) {
    const auto ytDlp = ytdlpExecutableURL();
    if (!ytDlp) {
        LogMan::download().debug(QStringLiteral("yt not found in bundle"));
        // Queued, so that the caller gets its answer after this function has returned, as it does
        // when a process runs.
        if (done)
            QMetaObject::invokeMethod(
                context, [done] { done(QString()); }, Qt::QueuedConnection);
        return;
    }
    LogMan::download().info(QStringLiteral("ready to run yt-dlp"));
    auto* process = new QProcess(context);
    // On the heap because the handlers use it after this function has returned. The end lambda
    // deletes it, so that lambda must run only once.
    auto* clock = new QElapsedTimer;
    clock->start();
    auto end = [process, clock, done](const QString& version) {
        delete clock;
        // Deleted later and not at once, because this runs inside a signal of the process itself.
        process->deleteLater();
        if (done)
            done(version);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [process, end](QProcess::ProcessError error) {
        // Only a failed start ends the run here, since no finished signal follows it. A crash
        // reports an error and then finished as well; ending on both would delete the clock twice.
        if (error != QProcess::FailedToStart)
            return;
        LogMan::download().error(QStringLiteral("yt-dlp test error: ") + process->errorString());
        end(QString());
    });
    QObject::connect(process, &QProcess::finished, process, [process, clock, end](int code, QProcess::ExitStatus) {
        // Must be read before end() deletes the clock. Runs over 2 s are logged with the warning
        // sign: 2.35 s gives "⚠️ … time: 2.35s", while exactly 2 s still gets the check mark.
        const double elapsed = double(clock->elapsed()) / 1000.0;
        const QString out = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        const QString err = QString::fromUtf8(process->readAllStandardError()).trimmed();
        if (!out.isEmpty())
            LogMan::download().info(QStringLiteral("yt-dlp output: ") + out);
        if (!err.isEmpty())
            LogMan::download().error(QStringLiteral("yt-dlp error: ") + redactSecrets(err));
        if (process->exitStatus() != QProcess::NormalExit || code != 0)
            LogMan::download().error(QStringLiteral("yt-dlp process failed with exit code: %1").arg(code));
        else
            LogMan::download().info((elapsed > 2.0 ? QStringLiteral("⚠️") : QStringLiteral("✅")) +
                                    QStringLiteral(" yt-dlp process completed successfully, time: ") +
                                    QString::asprintf("%.2f", elapsed) + QStringLiteral("s"));
        // Comes last, because the clock is gone afterwards.
        end(code == 0 ? out : QString());
    });
    // Started only after both handlers are connected, so that a start failing at once is still
    // noticed.
    process->start(*ytDlp, {QStringLiteral("--version")});
}

QString fullPackUnavailableText() {
    return UniTexts::textThereIsNoToolPackToDownloadInstallFfmpegWith();
}

// Nothing is fetched, and the progress callback is left unnamed because it has no use here. The
// text is captured by value, as the queued call runs after this function has returned.
void downloadFullPack(QObject* context, std::function<void(double)>, std::function<void(const QString&)> done) {
    const QString text = fullPackUnavailableText();
    LogMan::download().error(QStringLiteral("failed to download ffmpeg-deno.zip: ") + text);
    QMetaObject::invokeMethod(
        context,
        [done, text] {
            if (done)
                done(text);
        },
        Qt::QueuedConnection);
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

QString failureText(const QString& errorOutput) {
    // yt-dlp's last "ERROR:" line says what failed; the lines before are
    // warnings. Its words are English, and a person reads the reason in the
    // program's words: the callers put the line itself in the download log.
    QString line;
    // No break on a hit: each "ERROR:" line replaces the one before, so the last one stays.
    for (const QString& candidate : errorOutput.split(u'\n', Qt::SkipEmptyParts))
        if (candidate.trimmed().startsWith(QLatin1String("ERROR:")))
            line = candidate.trimmed();
    // Without an "ERROR:" line the last line of the output is searched instead. Empty output
    // leaves an empty line, which matches no mark and ends in the general reason.
    if (line.isEmpty())
        line = errorOutput.trimmed().section(u'\n', -1);
    struct Known {
        QStringList marks;
        // A function and not a text, so the wording is fetched when a failure is reported and not
        // when this static table is first built.
        const QString& (*reason)();
    };
    static const Known known[] = {
        {{QStringLiteral("Connection refused"), QStringLiteral("Errno 111")},
         &Texts::textTheServerAtTheAddressRefusedTheConnection},
        {{QStringLiteral("Name or service not known"), QStringLiteral("Temporary failure in name resolution"),
          QStringLiteral("getaddrinfo failed"), QStringLiteral("No address associated")},
         &Texts::textTheServerNameOfTheAddressIsNotKnownCheckTheA},
        {{QStringLiteral("timed out")}, &Texts::textTheServerDidNotAnswerInTime},
        {{QStringLiteral("HTTP Error 404")}, &Texts::textThePageOfTheAddressIsNotThereHttp404},
        {{QStringLiteral("HTTP Error 403"), QStringLiteral("HTTP Error 401")},
         &Texts::textTheServerDoesNotAllowThisPageToBeRead},
        {{QStringLiteral("Unsupported URL")}, &Texts::textTheDownloaderFindsNoMediaAtThisAddress},
    };
    // The first matching entry wins, so order matters if a line could hold marks of two entries.
    // The line only selects the reason; it is not part of the returned text.
    for (const Known& k : known)
        for (const QString& mark : k.marks)
            if (line.contains(mark, Qt::CaseInsensitive))
                return k.reason();
    return Texts::textTheDownloaderCouldNotFetchTheMediaAtThisAddr();
}

QString redactSecrets(const QString& text) {
    // A header name (starting a word, or right after an escaped line break),
    // its colon, and the value up to the end of the line or to the escaped
    // line break of a printed request ("\r\n" as four characters).
    static const QRegularExpression header(
        QStringLiteral(
            R"(((?:(?<=\\[rn])|(?<![A-Za-z0-9_-]))(?:set-cookie|cookie|proxy-authorization|authorization)\s*:[ \t]*)((?:(?!\\r|\\n)[^\r\n])*))"),
        QRegularExpression::CaseInsensitiveOption);
    // Copies the text piece by piece: everything up to a value, then the marker in place of the
    // value. In "Cookie: a=1" the value spans positions 8 to 11, so "Cookie: " is kept and the
    // result is "Cookie: <redacted>". A header with an empty value stays as it is.
    QString result;
    qsizetype last = 0;
    for (auto it = header.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart(2) - last);
        if (match.capturedLength(2) > 0)
            result += QStringLiteral("<redacted>");
        last = match.capturedEnd(2);
    }
    // The rest after the last match; with no match at all, last is still 0 and the whole text is
    // copied.
    result += text.mid(last);
    return result;
}

QStringList infoArguments(const QString& url, bool isDebug, bool isShowTraffic) {
    QStringList arguments;
    if (isDebug)
        arguments << QStringLiteral("-v");
    // Traffic is printed only in debug mode; asking for it alone has no effect.
    if (isDebug && isShowTraffic)
        arguments << QStringLiteral("--print-traffic");
    arguments << QStringLiteral("-j") << QStringLiteral("--skip-download") << QStringLiteral("--no-playlist");
    appendToolArguments(arguments);
    appendCookieArguments(arguments);
    // The address last, after "--", so that it can never be read as an option.
    arguments << QStringLiteral("--") << url.trimmed();
    return arguments;
}

DownloadPlan downloadArguments(const YTDownloadTask& task, bool ff, bool isDebug, bool isShowTraffic,
                               const std::function<QString(const QStringList&)>& probe) {
    DownloadPlan plan;
    // The chosen format's kind; without a format it counts as neither audio nor video alone.
    const YTFormatType kind = task.downFormat ? task.downFormat->formatType() : YTFormatType::videoWithAudio;
    if (!task.downFormat) {
        // With ffmpeg the best picture and sound may come as two files to be merged, hence two
        // parts. Without it nothing can be merged, so a single ready-made file is asked for.
        plan.formatSelector = ff ? QStringLiteral("bestvideo*+bestaudio/best") : QStringLiteral("best");
        plan.totalFiles = ff ? 2 : 1;
    } else if (kind == YTFormatType::video && ff) {
        // Falls back to the picture alone when no audio stream can be had.
        const QString& id = task.downFormat->formatId;
        // For the id "137" this gives "137+bestaudio/137"; yt-dlp tries the part after the slash
        // when the first can't be met.
        plan.formatSelector = id + QStringLiteral("+bestaudio/") + id;
        plan.totalFiles = 2;
        LogMan::download().info(QStringLiteral("video-only format detected, using format string: ") +
                                plan.formatSelector);
    } else {
        // Taken alone when the format already has sound, is sound only, or when there is no ffmpeg
        // to merge with. In the last case a video-only format stays without sound.
        plan.formatSelector = task.downFormat->formatId;
        plan.totalFiles = 1;
    }
    QStringList& a = plan.arguments;
    // "--newline" puts each progress update on a line of its own. Printing the path makes yt-dlp
    // quiet, so "--progress" is needed to keep the updates coming. The path is printed after the
    // final move and so names the finished file, which extractFilePath looks for in the output.
    a << QStringLiteral("-f") << plan.formatSelector << QStringLiteral("--no-playlist")
      << QStringLiteral("--newline")
      // A file already at the name (the person's, a project's media) is never
      // written over, not even by the merge or remux after the download.
      << QStringLiteral("--progress") << QStringLiteral("--continue") << QStringLiteral("--no-overwrites")
      << QStringLiteral("--sleep-interval") << QStringLiteral("5") << QStringLiteral("--max-sleep-interval")
      << QStringLiteral("10") << QStringLiteral("--print") << QStringLiteral("after_move:filepath")
      << QStringLiteral("-o") << QDir(task.outputDir).filePath(QStringLiteral("%(title)s.%(ext)s"));
    // Subtitles are embedded into the media, which takes ffmpeg; without it the wish is dropped.
    // Each non-empty code counts as one more part: "en,,de" adds 2, so a merged download with it
    // expects 4.
    if (!task.downSubLang.isEmpty() && ff) {
        for (const QString& piece : task.downSubLang.split(QLatin1Char(',')))
            if (!piece.isEmpty())
                ++plan.totalFiles;
        a << QStringLiteral("--write-subs") << QStringLiteral("--write-auto-subs") << QStringLiteral("--sub-langs")
          << task.downSubLang << QStringLiteral("--sub-format") << QStringLiteral("srt")
          << QStringLiteral("--embed-subs");
        // This yt-dlp has no "-t" preset: the mp4 remux is asked for by name.
        if (kind == YTFormatType::audio)
            a << QStringLiteral("--remux-video") << QStringLiteral("mp4");
    }
    const QStringList merge{QStringLiteral("--merge-output-format"), QStringLiteral("mp4")};
    const QStringList embed{QStringLiteral("--embed-thumbnail"), QStringLiteral("--embed-chapters")};
    // A forced MP4 sets the merge container, except for an audio-only format, where there is
    // nothing to merge. Without ffmpeg neither merging nor embedding is asked for. The probe in
    // the last branch gets the list as built up to there, so an option moved above or below this
    // block changes what it sees.
    if (task.forceExtMp4) {
        if (ff && kind == YTFormatType::audio)
            a << embed;
        else if (ff)
            a << merge << embed;
    } else if (task.downFormat) {
        // A format with the extension "webm", for example, isn't in the list and is downloaded
        // without thumbnail and chapters.
        if (ff && embeddableExtensions.contains(task.downFormat->ext))
            a << embed;
    } else {
        // The probe runs whether or not ffmpeg is there.
        const QString ext = probe ? probe(a) : QStringLiteral("mp4");
        if (ff && embeddableExtensions.contains(ext))
            a << embed;
    }
    if (isDebug)
        a << QStringLiteral("-v");
    if (isDebug && isShowTraffic)
        a << QStringLiteral("--print-traffic");
    appendToolArguments(a);
    appendCookieArguments(a);
    // New options must be added before this line: after "--" yt-dlp would take them for addresses.
    a << QStringLiteral("--") << task.url.trimmed();
    return plan;
}

} // namespace OnlineMedia::UniYT
