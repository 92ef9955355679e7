// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The downloader's tools as the download settings name them: which yt-dlp,
// FFmpeg and ffprobe run, the options every yt-dlp run gets, the check of the
// tool environment, and the guards put on what reaches yt-dlp.
//
// In the "embed" mode the tools are the ones the system's package manager
// installed (found on PATH); in the "custom" mode the paths of the settings,
// where a leading "~" stands for the home folder. yt-dlp always runs as a
// child process with an argument list, never through a shell.
namespace DownloaderTool {

// "~" or "~/..." with the home folder put in; other paths unchanged.
QString expandTilde(const QString& path);

// The yt-dlp to run, or the reason there is none: no yt-dlp on PATH, a custom
// path with nothing at it, a folder, or a file that may not be executed.
struct Executable {
    QString path;
    QString problem; // empty when `path` can be run
};
Executable ytDlpExecutable();

// The FFmpeg the downloader hands to yt-dlp: the custom path, or the one on
// PATH; empty when there is none.
QString ffmpegPath();
// True when a file exists where ffmpegPath() points.
bool isFFmpegAvailable();

// The tool-location options of every run ("--ffmpeg-location" and the folder
// of the custom FFmpeg in the custom mode; nothing in the embed mode, where
// yt-dlp finds the packaged tools on PATH itself).
QStringList toolLocationOptions();
// The cookie options of every run: nothing, "--cookies" and the file's path,
// or "--cookies-from-browser" and the browser.
QStringList cookieOptions();

// Why an address may not go to yt-dlp, or nothing when it may: only http and
// https addresses with a host are taken (an option such as "-o x" or a local
// "file:///etc" is refused).
std::optional<QString> addressRefusal(const QString& address);

// The text with the values of Cookie, Set-Cookie, Authorization and
// Proxy-Authorization headers replaced by "<redacted>", in plain lines and in
// the escaped request dumps yt-dlp prints with "--print-traffic".
QString redactSecrets(const QString& text);

// The report of the environment check: one line per tool and then the
// version yt-dlp prints. `ok` is true when ffmpeg and ffprobe exist and
// yt-dlp answered. yt-dlp gets `timeoutMs` to answer; it is killed after
// that. Blocks the calling thread: run it off the main thread.
struct CheckReport {
    QString text;
    bool ok = false;
};
CheckReport checkTools(int timeoutMs = 15000);

} // namespace DownloaderTool
